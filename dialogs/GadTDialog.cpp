#include "GadTDialog.h"

#include "model/KPoint.h"
#include "platform/dc/QPainterDc.h"
#include "view/CluePainter.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

enum class Shape { Single, Double, Small };

struct Tile {
    int id;
    int x, y; // dialog units, at the picker's template font
    Shape shape;
    const char* marker;
    const char16_t* words;
};

// In id order, which is also the order a click is tested in.
constexpr Tile kTiles[] = {
    {741, 0, 0, Shape::Single, "|@", u"Lodret streg gennem feltet"},
    {742, 0, 48, Shape::Single, "|_", u"Vandret streg gennem feltet"},
    {743, 0, 96, Shape::Double, "|__", u"Vandret streg over to felter"},
    {744, 64, 0, Shape::Single, "|>", u"Pil til højre ind i næste felt, derefter ned"},
    {745, 64, 48, Shape::Single, "|!", u"Kort pil nedad"},
    {746, 124, 48, Shape::Single, "|^", u"Pil ned, derefter til højre"},
    {747, 124, 96, Shape::Single, "|~", u"Pil op, derefter til højre"},
    {748, 184, 0, Shape::Single, "|}", u"Blå pil til højre, derefter ned"},
    {749, 184, 48, Shape::Single, "|[", u"Blå pil lige ned"},
    {750, 184, 96, Shape::Single, "|{", u"Blå pil ned fra toppen, derefter til højre"},
    {751, 184, 144, Shape::Single, "|\xA4", u"Blå pil til venstre, derefter ned"},
    {752, 124, 0, Shape::Single, "|]", u"Blå pil lige til højre"},
    {753, 120, 144, Shape::Single, "|#", u"Kort pil til højre over kanten"},
    {754, 8, 152, Shape::Small, "|\xBD", u"Pil til venstre ind i forrige felt, derefter ned"},
};
static_assert(std::size(kTiles) == GadTDialog::kPictures);

const Tile* tile(int id) {
    if (id < GadTDialog::kFirstPicture || id > GadTDialog::kLastPicture)
        return nullptr;
    return &kTiles[id - GadTDialog::kFirstPicture];
}

// Sizes in pixels at g = 16. A picture shows its cell with room around it
// for the arrows that reach into the neighbours; the rule over two cells
// needs a picture twice as wide, the left arrow a smaller one.
struct Metrics {
    int width, height, cell, cells;
};
constexpr Metrics metrics(Shape shape) {
    switch (shape) {
    case Shape::Double:
        return {232, 88, 56, 2};
    case Shape::Small:
        return {80, 64, 40, 1};
    case Shape::Single:
        break;
    }
    return {112, 88, 56, 1};
}

int scaled(int v, int g) {
    return v * g / 16;
}

// Dialog units of the template font ("System", 8 x 16 base units) are two
// pixels either way at g = 16.
QPoint fromDialogUnits(int x, int y, int g) {
    return {scaled(2 * x, g), scaled(2 * y, g)};
}

// The smallest rectangle holding every pixel something was drawn on.
QRect drawnRect(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// One picture's control. It takes no mouse input itself: the picker tests
// every press against all pictures, as one surface.
class PictureTile final : public QWidget {
public:
    PictureTile(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(image_.size());
    }
    void setHovered(bool hovered) {
        if (hovered_ != hovered) {
            hovered_ = hovered;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image_);
        const QColor edge = hovered_ ? palette().color(QPalette::Highlight) : QColor(176, 176, 176);
        const int w = hovered_ ? 2 : 1;
        p.setPen(QPen(edge, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
    }

private:
    QImage image_;
    bool hovered_ = false;
};

} // namespace

QByteArray GadTDialog::markerString(int id) {
    const Tile* t = tile(id);
    return t ? QByteArray(t->marker) : QByteArray();
}

QString GadTDialog::description(int id) {
    const Tile* t = tile(id);
    return t ? QString::fromUtf16(t->words) : QString();
}

QImage GadTDialog::picture(int id, const PaintSettings& settings, const platform::LogFont& clueFont,
                           int g) {
    const Tile* t = tile(id);
    if (!t)
        return {};
    const Metrics m = metrics(t->shape);
    const int a = std::max(scaled(m.cell, g), 8);
    const QSize size(std::max(scaled(m.width, g), 2 * a), std::max(scaled(m.height, g), a));

    // The marker goes into a fresh cell on a transparent sheet with two cells
    // of room on every side, more than any marker reaches; what it really
    // covers is then centred in the picture together with its cell.
    const int pad = 2 * a;
    QImage sheet(QSize(m.cells * a + 2 * pad, a + 2 * pad), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        QPainter painter(&sheet);
        platform::QPainterDc dc(painter, QSize(96, 96));
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
        dc.setTextColour(settings.clueColour);
        KPoint cell;
        cell.SetClue(markerString(id));
        // As the grid painter places a clue: a twentieth of the cell in.
        CluePainter::paint(dc, cell, a, pad + a / 20, pad, clueFont, settings);
    }
    const QRect cellRect(pad, pad, m.cells * a, a);
    const QRect used = drawnRect(sheet).united(cellRect);
    const QPoint shift((size.width() - used.width()) / 2 - used.left(),
                       (size.height() - used.height()) / 2 - used.top());

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect cellShown = cellRect.translated(shift);
    painter.fillRect(cellShown, QColor(234, 241, 251));
    // The grid around the cell, faint, so that arrows into a neighbour read
    // as such.
    painter.setPen(QColor(200, 200, 200));
    for (int x = cellShown.left() % a; x < size.width(); x += a)
        painter.drawLine(x, 0, x, size.height() - 1);
    for (int y = cellShown.top() % a; y < size.height(); y += a)
        painter.drawLine(0, y, size.width() - 1, y);
    painter.drawImage(shift, sheet);
    return image;
}

GadTDialog::GadTDialog(const PaintSettings& settings, const platform::LogFont& clueFont, int g,
                       QWidget* parent)
    : QDialog(parent) {
    g = std::max(g, 8);
    setWindowTitle(u"Tegn"_s);
    setMouseTracking(true);
    const int margin = scaled(12, g);
    int right = 0, bottom = 0;
    for (const Tile& t : kTiles) {
        auto* w = new PictureTile(picture(t.id, settings, clueFont, g), this);
        w->setObjectName(QString::number(t.id));
        w->move(QPoint(margin, margin) + fromDialogUnits(t.x, t.y, g));
        right = std::max(right, w->geometry().right() + 1);
        bottom = std::max(bottom, w->geometry().bottom() + 1);
        pictures_[size_t(t.id - kFirstPicture)] = w;
    }
    cancel_ = new QPushButton(u"Fortryd"_s, this);
    cancel_->setObjectName(u"102"_s);
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    const QSize button = cancel_->sizeHint().expandedTo(QSize(scaled(88, g), 0));
    cancel_->setGeometry(right - button.width(), bottom + margin, button.width(), button.height());
    setFixedSize(right + margin, bottom + margin + button.height() + margin);
}

QWidget* GadTDialog::pictureWidget(int id) const {
    return tile(id) ? pictures_[size_t(id - kFirstPicture)] : nullptr;
}

int GadTDialog::pictureAt(QPoint global) const {
    for (int id = kFirstPicture; id <= kLastPicture; ++id) {
        const QWidget* w = pictures_[size_t(id - kFirstPicture)];
        const QPoint p = w->mapFromGlobal(global);
        if (p.x() > 0 && p.y() > 0 && p.x() < w->width() && p.y() < w->height())
            return id;
    }
    return 0;
}

void GadTDialog::setHovered(int id) {
    if (id == hovered_)
        return;
    if (QWidget* old = pictureWidget(hovered_))
        static_cast<PictureTile*>(old)->setHovered(false);
    hovered_ = id;
    if (QWidget* now = pictureWidget(id))
        static_cast<PictureTile*>(now)->setHovered(true);
    if (id)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void GadTDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const int id = pictureAt(event->globalPosition().toPoint())) {
            done(id);
            return;
        }
    }
    QDialog::mousePressEvent(event);
}

void GadTDialog::mouseMoveEvent(QMouseEvent* event) {
    setHovered(pictureAt(event->globalPosition().toPoint()));
    QDialog::mouseMoveEvent(event);
}

void GadTDialog::leaveEvent(QEvent* event) {
    setHovered(0);
    QDialog::leaveEvent(event);
}

bool GadTDialog::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const int id = pictureAt(help->globalPos()))
            QToolTip::showText(help->globalPos(), description(id), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QDialog::event(event);
}
