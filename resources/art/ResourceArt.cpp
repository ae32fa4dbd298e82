#include "ResourceArt.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace ResourceArt {
namespace {

// Menu commands that have a toolbar button.
constexpr int kCmNew = 24331;
constexpr int kCmOpen = 24332;
constexpr int kCmSave = 24333;
constexpr int kCmSolution = 23;
constexpr int kCmZoom = 25492;
constexpr int kCmPrint = 24337;
constexpr int kCmPrintPreview = 24340;
constexpr int kCmHelpContents = 2001;

// The palette. Every shape has a dark outline, so its light fill keeps a clear
// edge on a light toolbar; on a dark toolbar the fill itself stands out.
constexpr QRgb kInk = 0xff2b3138;
constexpr QRgb kGridLine = 0xff66727f;
constexpr QRgb kBlackCell = 0xff262a2f;
constexpr QRgb kPaper = 0xffffffff;
constexpr QRgb kPaperShade = 0xffe9edf1;
constexpr QRgb kFold = 0xffcfd6dd;
constexpr QRgb kTextLine = 0xff8d99a6;
constexpr QRgb kYellowLight = 0xffffe680;
constexpr QRgb kYellow = 0xfff5c531;
constexpr QRgb kYellowDark = 0xffd9a11c;
constexpr QRgb kYellowInk = 0xff7a5300;
constexpr QRgb kBlueLight = 0xff6fa0e6;
constexpr QRgb kBlue = 0xff3468bd;
constexpr QRgb kBlueInk = 0xff16346a;
constexpr QRgb kRed = 0xffd7332a;
constexpr QRgb kRedInk = 0xff7e1610;
constexpr QRgb kSteelLight = 0xffe3e7eb;
constexpr QRgb kSteel = 0xffa9b3bd;
constexpr QRgb kHandle = 0xff6b4526;
constexpr QRgb kGlass = 0x80c4ddff;

QColor color(QRgb rgba) {
    return QColor::fromRgba(rgba);
}

QLinearGradient vertical(qreal top, qreal bottom, QRgb from, QRgb to) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, color(from));
    gradient.setColorAt(1, color(to));
    return gradient;
}

// One picture being painted. Icons are designed on a 32-unit square and scaled
// to the size asked for. Outlined edges are put on the middle of a whole
// device pixel, so a one-pixel line at 16 px stays one dark pixel instead of
// smearing into two grey ones; only curves rely on antialiasing.
class Canvas {
public:
    explicit Canvas(QImage& image)
        : painter(&image), size(image.width()), k(size / 32.0),
          lw(std::max(1.0, std::floor(size / 24.0))) {
        painter.setRenderHint(QPainter::Antialiasing);
    }

    QPainter painter;
    const int size;
    const qreal k;  // device pixels per design unit
    const qreal lw; // outline width in device pixels

    // The device pixel a design coordinate falls on.
    qreal at(qreal v) const { return std::round(v * k); }
    // A corner of an outlined shape: the centre of the outline's pixels.
    QPointF corner(qreal x, qreal y) const { return {at(x) + lw / 2, at(y) + lw / 2}; }
    QRectF outlined(qreal x0, qreal y0, qreal x1, qreal y1) const {
        return {corner(x0, y0), corner(x1, y1)};
    }
    // Curves are not snapped.
    QPointF point(qreal x, qreal y) const { return {x * k, y * k}; }
    qreal length(qreal v) const { return v * k; }
    QPainterPath scaled(const QPainterPath& path) const {
        return QTransform::fromScale(k, k).map(path);
    }

    QPen pen(QRgb rgba, qreal width = 0) const {
        QPen result(color(rgba), width > 0 ? width : lw);
        result.setJoinStyle(Qt::MiterJoin);
        return result;
    }
    void draw(const QPainterPath& path, const QBrush& fill, QRgb outline) {
        painter.setPen(pen(outline));
        painter.setBrush(fill);
        painter.drawPath(path);
    }
    void draw(const QRectF& rect, const QBrush& fill, QRgb outline) {
        painter.setPen(pen(outline));
        painter.setBrush(fill);
        painter.drawRect(rect);
    }
    void polygon(std::initializer_list<QPointF> corners, const QBrush& fill, QRgb outline) {
        QPainterPath path;
        path.addPolygon(QPolygonF(corners));
        path.closeSubpath();
        draw(path, fill, outline);
    }
    // A straight stroke across the picture, in design units.
    void stroke(qreal x0, qreal y0, qreal x1, qreal y1, QRgb rgba, qreal width,
                Qt::PenCapStyle cap = Qt::FlatCap) {
        QPen line = pen(rgba, width);
        line.setCapStyle(cap);
        painter.setPen(line);
        painter.drawLine(point(x0, y0), point(x1, y1));
    }
};

template <typename Paint> QPixmap square(int size, Paint paint) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        Canvas canvas(image);
        paint(canvas);
    }
    return QPixmap::fromImage(std::move(image));
}

QIcon icon(std::initializer_list<int> sizes, void (*paint)(Canvas&)) {
    QIcon result;
    for (int size : sizes)
        result.addPixmap(square(size, paint));
    return result;
}

// ---------------------------------------------------------------------------
// Shared parts.

// A sheet of paper with its top right corner folded down.
void sheet(Canvas& c, qreal x0, qreal y0, qreal x1, qreal y1, qreal fold) {
    const QPointF topLeft = c.corner(x0, y0);
    const QPointF bottomRight = c.corner(x1, y1);
    const QPointF foldTop = c.corner(x1 - fold, y0);
    const QPointF foldSide = c.corner(x1, y0 + fold);
    c.polygon({topLeft, foldTop, foldSide, bottomRight, {topLeft.x(), bottomRight.y()}},
              vertical(topLeft.y(), bottomRight.y(), kPaper, kPaperShade), kInk);
    c.polygon({foldTop, {foldTop.x(), foldSide.y()}, foldSide}, color(kFold), kInk);
}

void textLines(Canvas& c, qreal x0, qreal x1, std::initializer_list<qreal> rows) {
    for (qreal y : rows)
        c.painter.fillRect(QRectF(c.at(x0), c.at(y), c.at(x1) - c.at(x0), c.lw), color(kTextLine));
}

// A crossword grid laid out in whole device pixels so that every cell gets the
// same size. The pattern holds one character per cell, row after row:
// '.' a white cell, '#' a black one, '>' a clue cell with an arrow, 'K' a
// letter cell.
class Grid {
public:
    Grid(qreal left, qreal top, int cell, int columns, qreal line)
        : left_(left), top_(top), cell_(cell), columns_(columns), line_(line) {}

    void paint(Canvas& c, std::string_view pattern, QRgb lineColor) const {
        const int rows = static_cast<int>(pattern.size()) / columns_;
        const qreal width = columns_ * cell_ + line_;
        const qreal height = rows * cell_ + line_;
        c.painter.fillRect(QRectF(left_, top_, width, height), color(kPaper));
        for (int i = 0; i < static_cast<int>(pattern.size()); ++i) {
            const int column = i % columns_;
            const int row = i / columns_;
            const QRectF inner = interior(column, row);
            switch (pattern[static_cast<size_t>(i)]) {
            case '#':
                c.painter.fillRect(inner.adjusted(-line_, -line_, line_, line_), color(kBlackCell));
                break;
            case '>':
                clueArrow(c, inner);
                break;
            case 'K':
                letterK(c, inner);
                break;
            default:
                break;
            }
        }
        for (int i = 0; i <= columns_; ++i)
            c.painter.fillRect(QRectF(left_ + i * cell_, top_, line_, height), color(lineColor));
        for (int i = 0; i <= rows; ++i)
            c.painter.fillRect(QRectF(left_, top_ + i * cell_, width, line_), color(lineColor));
    }

private:
    QRectF interior(int column, int row) const {
        return {left_ + column * cell_ + line_, top_ + row * cell_ + line_, cell_ - line_,
                cell_ - line_};
    }

    // The clue cell of an arrow-word: shaded, with a red arrow pointing at
    // the first letter of its answer.
    static void clueArrow(Canvas& c, const QRectF& r) {
        c.painter.fillRect(r, color(0xffdfe7f0));
        const qreal w = r.width();
        // The shaft is whole pixels thick and centred exactly, so it takes
        // the parity of the cell.
        int thick = std::max(1, static_cast<int>(std::lround(r.height() * 0.16)));
        if ((static_cast<int>(std::lround(r.height())) - thick) % 2 != 0)
            ++thick;
        const qreal y = r.center().y();
        const qreal tip = r.right() - std::round(w * 0.1);
        const qreal headLength = std::max(2.0, std::round(w * 0.38));
        const qreal headHalf = thick / 2.0 + std::round(w * 0.2);
        const qreal tail = r.left() + std::round(w * 0.12);
        c.painter.fillRect(QRectF(tail, y - thick / 2.0, tip - headLength - tail + 0.5, thick),
                           color(kRed));
        QPainterPath head;
        head.moveTo(tip, y);
        head.lineTo(tip - headLength, y - headHalf);
        head.lineTo(tip - headLength, y + headHalf);
        head.closeSubpath();
        c.painter.setPen(Qt::NoPen);
        c.painter.setBrush(color(kRed));
        c.painter.drawPath(head);
    }

    static void letterK(Canvas& c, const QRectF& r) {
        const qreal w = r.width();
        const qreal h = r.height();
        if (w < 9) {
            // Too small for strokes: antialiased arms would be grey smudges.
            static constexpr std::string_view kGlyph[] = {"X..X", "X.X.", "XX..", "X.X.", "X..X"};
            const qreal left = r.left() + std::floor((w - 4) / 2);
            const qreal top = r.top() + std::floor((h - 5) / 2);
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 4; ++column)
                    if (kGlyph[row][static_cast<size_t>(column)] == 'X')
                        c.painter.fillRect(QRectF(left + column, top + row, 1, 1),
                                           color(kBlackCell));
            return;
        }
        const qreal stroke = std::max(1.0, std::round(w * 0.18));
        const qreal stem = r.left() + std::round(w * 0.22);
        const qreal top = r.top() + std::round(h * 0.16);
        const qreal bottom = r.bottom() - std::round(h * 0.16);
        const qreal tall = bottom - top;
        c.painter.fillRect(QRectF(stem, top, stroke, tall), color(kBlackCell));
        // The arms run past the top and bottom and are cut there, so they end
        // flush with the stem.
        c.painter.save();
        c.painter.setClipRect(QRectF(stem, top, r.right() - stem, tall));
        QPen arm = c.pen(kBlackCell, stroke * 1.15);
        arm.setCapStyle(Qt::FlatCap);
        c.painter.setPen(arm);
        c.painter.drawLine(QPointF(stem + stroke, top + tall * 0.64),
                           QPointF(r.right() - w * 0.12, top - tall * 0.1));
        c.painter.drawLine(QPointF(stem + stroke + tall * 0.12, top + tall * 0.44),
                           QPointF(r.right() - w * 0.1, bottom + tall * 0.1));
        c.painter.restore();
    }

    qreal left_;
    qreal top_;
    int cell_;
    int columns_;
    qreal line_;
};

// A grid placed at a design position with cells of a design size.
Grid gridAt(const Canvas& c, qreal x, qreal y, qreal cell, int columns) {
    return {c.at(x), c.at(y), std::max(2, static_cast<int>(std::lround(cell * c.k))), columns,
            c.lw};
}

// A four-pointed sparkle.
void sparkle(Canvas& c, qreal cx, qreal cy, qreal radius) {
    QPainterPath star;
    const qreal waist = radius * 0.3;
    star.moveTo(cx, cy - radius);
    star.quadTo(cx + waist * 0.3, cy - waist * 0.3, cx + radius, cy);
    star.quadTo(cx + waist * 0.3, cy + waist * 0.3, cx, cy + radius);
    star.quadTo(cx - waist * 0.3, cy + waist * 0.3, cx - radius, cy);
    star.quadTo(cx - waist * 0.3, cy - waist * 0.3, cx, cy - radius);
    star.closeSubpath();
    QRadialGradient glow(c.point(cx, cy), c.length(radius));
    glow.setColorAt(0, color(0xfffff6c0));
    glow.setColorAt(0.45, color(kYellow));
    glow.setColorAt(1, color(kYellowDark));
    c.draw(c.scaled(star), glow, kYellowInk);
}

// A magnifying glass: a round lens in a steel ring with a handle towards the
// bottom right.
void magnifier(Canvas& c, qreal cx, qreal cy, qreal radius, qreal handleEnd,
               const std::function<void()>& throughGlass = {}) {
    const qreal ring = 2.6;
    const qreal handleStart = radius * 0.707 + 0.8;
    const qreal handleWidth = 4.2;
    QPen outline = c.pen(kInk, c.length(handleWidth) + 2 * c.lw);
    outline.setCapStyle(Qt::RoundCap);
    c.painter.setPen(outline);
    c.painter.drawLine(c.point(cx + handleStart, cy + handleStart),
                       c.point(handleEnd, handleEnd - (cx - cy)));
    c.stroke(cx + handleStart, cy + handleStart, handleEnd, handleEnd - (cx - cy), kHandle,
             c.length(handleWidth), Qt::RoundCap);

    const QPointF centre = c.point(cx, cy);
    const qreal outer = c.length(radius + ring / 2);
    const qreal inner = c.length(radius - ring / 2);
    if (throughGlass) {
        QPainterPath glass;
        glass.addEllipse(centre, inner, inner);
        c.painter.save();
        c.painter.setClipPath(glass);
        c.painter.translate(centre);
        c.painter.scale(1.6, 1.6);
        c.painter.translate(-centre);
        throughGlass();
        c.painter.restore();
    }
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(color(kGlass));
    c.painter.drawEllipse(centre, inner, inner);
    // A glint on the glass, upper left, where the light comes from.
    QPen glint = c.pen(0xe0ffffff, std::max(1.0, c.length(1.4)));
    glint.setCapStyle(Qt::RoundCap);
    c.painter.setPen(glint);
    c.painter.setBrush(Qt::NoBrush);
    const qreal g = inner * 0.62;
    c.painter.drawArc(QRectF(centre.x() - g, centre.y() - g, 2 * g, 2 * g), 100 * 16, 70 * 16);

    QPainterPath rim;
    rim.addEllipse(centre, outer, outer);
    rim.addEllipse(centre, inner, inner);
    QLinearGradient steel(centre - QPointF(outer, outer), centre + QPointF(outer, outer));
    steel.setColorAt(0, color(kSteelLight));
    steel.setColorAt(1, color(0xff76828e));
    c.draw(rim, steel, kInk);
}

// A bold capital A between two strokes and a bar.
void letterA(Canvas& c, const QRectF& cell, QRgb ink) {
    const qreal w = cell.width();
    const qreal h = cell.height();
    const qreal stroke = std::max(1.0, std::round(w * 0.16));
    // Top and foot on whole pixels; the legs are cut off there.
    const qreal top = cell.top() + std::round(h * 0.12);
    const qreal bottom = cell.bottom() - std::round(h * 0.1);
    const qreal x = cell.center().x();
    const qreal spread = w * 0.34;
    QPainterPath legs;
    legs.moveTo(x - spread - spread * 0.1, bottom + h * 0.1);
    legs.lineTo(x, top - stroke);
    legs.lineTo(x + spread + spread * 0.1, bottom + h * 0.1);
    QPen pen = c.pen(ink, stroke * 1.2);
    pen.setCapStyle(Qt::FlatCap);
    c.painter.save();
    c.painter.setClipRect(QRectF(cell.left(), top, w, bottom - top));
    c.painter.setPen(pen);
    c.painter.setBrush(Qt::NoBrush);
    c.painter.drawPath(legs);
    const qreal barTop = top + std::round((bottom - top) * 0.6);
    const qreal barHalf = spread * 0.55;
    c.painter.fillRect(QRectF(x - barHalf, barTop, 2 * barHalf, stroke), color(ink));
    c.painter.restore();
}

// The question mark of the help button and the help pointer, on a 10 x 17
// box whose top left corner is the origin.
QPainterPath questionMark() {
    QPainterPath q;
    q.moveTo(0.4, 4.6);
    q.arcTo(QRectF(0.4, 0.2, 9.2, 8.8), 180, -228);
    q.quadTo(5.0, 8.9, 5.0, 11.0);
    q.lineTo(5.0, 11.8);
    return q;
}

// ---------------------------------------------------------------------------
// The toolbar buttons.

void paintNew(Canvas& c) {
    sheet(c, 6, 2, 28, 30, 7);
    gridAt(c, 10, 13, 4, 3).paint(c, "..#.#....", kGridLine);
    sparkle(c, 6.5, 7, 6.5);
}

void paintOpen(Canvas& c) {
    // Back of the folder with its tab.
    c.polygon({c.corner(2, 5), c.corner(11, 5), c.corner(14, 9), c.corner(27, 9), c.corner(27, 28),
               c.corner(2, 28)},
              vertical(c.at(5), c.at(28), kYellow, kYellowDark), kYellowInk);
    // A sheet inside the folder.
    c.draw(c.outlined(6, 11, 24, 24), color(kPaper), kInk);
    // The front flap, tipped forward.
    c.polygon({c.corner(8, 15), c.corner(30, 15), c.corner(26, 28), c.corner(2, 28)},
              vertical(c.at(15), c.at(28), kYellowLight, kYellow), kYellowInk);
}

void paintSave(Canvas& c) {
    c.polygon({c.corner(3, 3), c.corner(26, 3), c.corner(29, 6), c.corner(29, 29), c.corner(3, 29)},
              vertical(c.at(3), c.at(29), kBlueLight, kBlue), kBlueInk);
    // The metal shutter with its window.
    c.draw(c.outlined(9, 3, 23, 12), vertical(c.at(3), c.at(12), kSteelLight, kSteel), kBlueInk);
    c.painter.fillRect(QRectF(c.corner(18, 5), c.corner(21, 10)), color(0xff46515c));
    // The label.
    c.draw(c.outlined(7, 17, 25, 29), color(kPaper), kBlueInk);
    c.painter.fillRect(QRectF(c.at(10), c.at(21), c.at(22) - c.at(10), c.lw), color(0xff9fb3cc));
    c.painter.fillRect(QRectF(c.at(10), c.at(25), c.at(22) - c.at(10), c.lw), color(0xff9fb3cc));
}

void eye(Canvas& c, qreal cx, qreal cy, qreal halfWidth, qreal halfHeight) {
    QPainterPath lids;
    lids.moveTo(cx - halfWidth, cy);
    lids.quadTo(cx, cy - 2 * halfHeight, cx + halfWidth, cy);
    lids.quadTo(cx, cy + 2 * halfHeight, cx - halfWidth, cy);
    lids.closeSubpath();
    c.draw(c.scaled(lids), color(kPaper), kInk);

    const QPointF centre = c.point(cx, cy);
    const qreal iris = c.length(halfHeight * 0.82);
    QRadialGradient blue(centre - QPointF(iris / 3, iris / 3), iris * 1.3);
    blue.setColorAt(0, color(kBlueLight));
    blue.setColorAt(1, color(kBlue));
    c.painter.save();
    c.painter.setClipPath(c.scaled(lids));
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(blue);
    c.painter.drawEllipse(centre, iris, iris);
    c.painter.setBrush(color(kBlackCell));
    c.painter.drawEllipse(centre, iris * 0.45, iris * 0.45);
    if (iris >= 3) {
        c.painter.setBrush(Qt::white);
        const qreal glint = iris * 0.22;
        c.painter.drawEllipse(centre + QPointF(-iris * 0.35, -iris * 0.35), glint, glint);
    }
    c.painter.restore();
    // The lids again, so the iris does not cover the outline.
    c.draw(c.scaled(lids), Qt::NoBrush, kInk);
}

void paintSolution(Canvas& c) {
    const QRectF cell = c.outlined(2, 2, 23, 23);
    c.draw(cell, vertical(cell.top(), cell.bottom(), 0xfffff8d8, 0xfff8ebb0), kInk);
    letterA(c, cell.adjusted(c.lw / 2, c.lw / 2, -c.lw / 2, -c.lw / 2), kBlueInk);
    eye(c, 22, 24, 8, 5.2);
}

void paintZoom(Canvas& c) {
    // The lens shows the grid beneath it enlarged.
    const Grid grid = gridAt(c, 2, 2, 7, 3);
    const auto paintGrid = [&c, &grid] { grid.paint(c, "#...#...#", kGridLine); };
    paintGrid();
    magnifier(c, 17, 17, 8.5, 29.5, paintGrid);
}

void paintPrint(Canvas& c) {
    // The sheet going in at the back.
    c.draw(c.outlined(9, 2, 23, 13), color(kPaper), kInk);
    // The body.
    QPainterPath body;
    const QRectF box = c.outlined(2, 11, 30, 25);
    body.addRoundedRect(box, c.length(2.5), c.length(2.5));
    c.draw(body, vertical(box.top(), box.bottom(), 0xfff4f6f8, 0xffaab3bc), kInk);
    c.painter.fillRect(QRectF(c.at(7), c.at(15), c.at(25) - c.at(7), c.lw), color(kInk));
    // Power light.
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(color(0xff3fae49));
    c.painter.drawEllipse(c.point(26.5, 19), c.length(1.5), c.length(1.5));
    // The printed sheet coming out at the front.
    c.draw(c.outlined(8, 20, 24, 30), color(kPaper), kInk);
    textLines(c, 11, 21, {23.5, 26.5});
}

void paintPrintPreview(Canvas& c) {
    sheet(c, 3, 2, 24, 30, 6);
    textLines(c, 6, 16, {6, 9});
    textLines(c, 6, 20, {12, 15, 18, 21, 24});
    magnifier(c, 20, 19, 7, 29.5);
}

void paintHelp(Canvas& c) {
    const QPointF centre = c.point(16, 16);
    const qreal radius = c.length(14.2);
    QRadialGradient blue(c.point(11, 9), c.length(24));
    blue.setColorAt(0, color(0xff8cbcf7));
    blue.setColorAt(0.5, color(0xff3a78cf));
    blue.setColorAt(1, color(0xff1d4c97));
    c.painter.setPen(c.pen(kBlueInk));
    c.painter.setBrush(blue);
    c.painter.drawEllipse(centre, radius, radius);

    QTransform place;
    place.translate(c.length(10.8), c.length(6.5));
    place.scale(c.length(1.05), c.length(1.05));
    QPen stroke(Qt::white, c.length(3.8));
    stroke.setCapStyle(Qt::FlatCap);
    c.painter.setPen(stroke);
    c.painter.setBrush(Qt::NoBrush);
    c.painter.drawPath(place.map(questionMark()));
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(Qt::white);
    const qreal dot = c.length(2.3);
    c.painter.drawEllipse(place.map(QPointF(5.0, 15.4)), dot, dot);
}

} // namespace

QIcon toolbarIcon(int commandId) {
    void (*paint)(Canvas&) = nullptr;
    switch (commandId) {
    case kCmNew:
        paint = paintNew;
        break;
    case kCmOpen:
        paint = paintOpen;
        break;
    case kCmSave:
        paint = paintSave;
        break;
    case kCmSolution:
        paint = paintSolution;
        break;
    case kCmZoom:
        paint = paintZoom;
        break;
    case kCmPrint:
        paint = paintPrint;
        break;
    case kCmPrintPreview:
        paint = paintPrintPreview;
        break;
    case kCmHelpContents:
        paint = paintHelp;
        break;
    default:
        return {};
    }
    return icon({16, 24, 32}, paint);
}

QIcon applicationIcon() {
    return icon({16, 32, 48, 64}, [](Canvas& c) {
        // Two by two cells are all a 16 px icon can show legibly.
        const int columns = c.size <= 16 ? 2 : 4;
        const int cell = static_cast<int>((c.size - c.lw) / columns);
        const qreal span = columns * cell + c.lw;
        const qreal origin = std::floor((c.size - span) / 2);
        const Grid grid(origin, origin, cell, columns, c.lw);
        if (columns == 2)
            grid.paint(c, ">K#.", kBlackCell);
        else
            grid.paint(c, ">K...#.....#..#.", kBlackCell);
    });
}

QIcon documentIcon() {
    return icon({16, 32}, [](Canvas& c) {
        sheet(c, 5, 1, 27, 30, 7);
        gridAt(c, 8, 11, 4, 4).paint(c, ".#.....##.......", kGridLine);
    });
}

QPixmap aboutPicture() {
    constexpr int kWidth = 96;
    constexpr int kHeight = 72;
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Window frame and title bar.
    p.setPen(QPen(color(kInk), 1));
    p.setBrush(color(0xffd5dae0));
    p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
    QLinearGradient title(2, 0, kWidth - 2, 0);
    title.setColorAt(0, color(0xff1b4a94));
    title.setColorAt(1, color(0xff5b95e0));
    p.fillRect(QRectF(2, 2, kWidth - 4, 11), title);
    // A little crossword as the window's own icon, and a caption.
    p.fillRect(QRectF(4, 4, 7, 7), Qt::white);
    p.fillRect(QRectF(7.5, 4, 3.5, 3.5), color(kBlackCell));
    p.fillRect(QRectF(14, 6.5, 26, 2), color(0xc0ffffff));
    // Caption buttons.
    for (int i = 0; i < 3; ++i) {
        const QRectF button(kWidth - 30.5 + i * 9, 3.5, 8, 8);
        p.setPen(QPen(color(0xff16346a), 1));
        p.setBrush(i == 2 ? color(0xffd9534a) : color(0xffe6eaee));
        p.drawRoundedRect(button, 1.5, 1.5);
    }
    p.setPen(QPen(Qt::white, 1.2));
    p.drawLine(QPointF(kWidth - 10.5, 5.5), QPointF(kWidth - 6.5, 9.5));
    p.drawLine(QPointF(kWidth - 6.5, 5.5), QPointF(kWidth - 10.5, 9.5));

    // The scene: a wall and a floor.
    const QRectF client(2, 14, kWidth - 4, kHeight - 16);
    constexpr qreal kHorizon = 46;
    p.fillRect(QRectF(client.left(), client.top(), client.width(), kHorizon - client.top()),
               vertical(client.top(), kHorizon, 0xfff7f9fc, 0xffdfe7f1));
    p.fillRect(QRectF(client.left(), kHorizon, client.width(), client.bottom() - kHorizon),
               vertical(kHorizon, client.bottom(), 0xffc9d0d8, 0xffeceff2));
    p.setPen(QPen(color(0xff7a838c), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(client.adjusted(-0.5, -0.5, 0.5, 0.5));

    // Shadows on the floor, cast away from the light at the upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(color(0x38000000));
    p.drawEllipse(QPointF(37, 58), 18, 4.5);
    p.drawEllipse(QPointF(78, 55.5), 14, 4);
    p.drawEllipse(QPointF(56, 66), 11, 3);

    const QPen edge(color(0x99000000), 0.8);
    auto face = [&p, &edge](std::initializer_list<QPointF> corners, QRgb fill) {
        p.setPen(edge);
        p.setBrush(color(fill));
        p.drawPolygon(QPolygonF(corners));
    };

    // The red pyramid, lit from the left.
    const QPointF apex(31, 21);
    face({apex, {15, 53}, {32, 59}}, 0xffe5473b);
    face({apex, {32, 59}, {48, 52}}, 0xff9c1f17);

    // The blue cube.
    face({{62, 33}, {74, 28}, {86, 33}, {74, 38}}, 0xff9cc2f4);
    face({{62, 33}, {74, 38}, {74, 56}, {62, 51}}, 0xff3f7fd9);
    face({{74, 38}, {86, 33}, {86, 51}, {74, 56}}, 0xff22509a);

    // The yellow ball in front.
    const QPointF ball(52, 56);
    constexpr qreal kBallRadius = 9;
    QRadialGradient shine(ball, kBallRadius, ball + QPointF(-3.5, -4));
    shine.setColorAt(0, color(0xfffffbe6));
    shine.setColorAt(0.3, color(0xffffdc3c));
    shine.setColorAt(0.85, color(0xffe0a500));
    shine.setColorAt(1, color(0xffa87600));
    p.setPen(QPen(color(0x807a5300), 0.8));
    p.setBrush(shine);
    p.drawEllipse(ball, kBallRadius, kBallRadius);

    p.end();
    return QPixmap::fromImage(std::move(image));
}

QCursor helpCursor() {
    constexpr int kSize = 32;
    constexpr QPoint kTip(1, 1);
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);

    // The usual arrow pointer, drawn without antialiasing: a pointer must be
    // exactly one black pixel at its tip, and its edges are whole steps.
    const QPoint o = kTip;
    const QPolygon arrow({o, o + QPoint(0, 17), o + QPoint(4, 13), o + QPoint(7, 20),
                          o + QPoint(9, 19), o + QPoint(6, 12), o + QPoint(11, 12)});
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    p.setRenderHint(QPainter::Antialiasing);

    // The question mark: a white stroke with a black rim.
    QTransform place;
    place.translate(16, 3);
    place.scale(1.05, 1.05);
    const QPainterPath mark = place.map(questionMark());
    QPen rim(Qt::black, 5);
    rim.setCapStyle(Qt::SquareCap);
    p.setBrush(Qt::NoBrush);
    p.setPen(rim);
    p.drawPath(mark);
    const QPointF dot = place.map(QPointF(5.0, 15.6));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(dot, 2.6, 2.6);
    QPen fill(Qt::white, 3);
    fill.setCapStyle(Qt::FlatCap);
    p.setPen(fill);
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(dot, 1.6, 1.6);
    p.end();

    return QCursor(QPixmap::fromImage(std::move(image)), kTip.x(), kTip.y());
}

} // namespace ResourceArt
