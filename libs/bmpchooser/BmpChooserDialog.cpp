#include "BmpChooserDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The dialog's own result code beside Accepted and Rejected.
constexpr int kFindOnDiskCode = 2;

// Files looked at while listing, pictures or not; enough for any picture
// library, and a bound when the folder is a whole drive.
constexpr int kMaxEntriesVisited = 200000;

int bounded(int value, int low, int high) {
    return std::clamp(value, low, high);
}

QSize bounded(const QSize& size, const QSize& low, const QSize& high) {
    return {bounded(size.width(), low.width(), high.width()),
            bounded(size.height(), low.height(), high.height())};
}

// The picture fitted into box with its proportions kept, centred on a
// transparent box-sized image so that every item of the grid lines up. Null
// when the file cannot be read as a picture. The reader scales while reading,
// and refuses sizes that would not fit in memory, so a huge or lying header
// costs nothing.
QImage thumbnail(const QString& path, const QSize& box) {
    QImageReader reader(path);
    // Extra extensions such as "dib" are no format names; the content says
    // what the file is.
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    if (full.isValid()) {
        if (full.isEmpty()) {
            return {};
        }
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    if (image.width() > box.width() || image.height() > box.height() || !full.isValid()) {
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QImage framed(box, QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::transparent);
    QPainter painter(&framed);
    painter.drawImage(
        QPoint((box.width() - image.width()) / 2, (box.height() - image.height()) / 2), image);
    return framed;
}

// A quiet grey card with a cross: the file is there but shows no picture.
QImage placeholder(const QSize& box) {
    QImage image(box, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal margin = std::min(box.width(), box.height()) / 8.0;
    const QRectF card =
        QRectF(QPointF(0, 0), QSizeF(box)).adjusted(margin, margin, -margin, -margin);
    painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1.0));
    painter.setBrush(QColor(0xF2, 0xF2, 0xF2));
    painter.drawRoundedRect(card, 3.0, 3.0);
    const qreal inset = std::min(card.width(), card.height()) / 4.0;
    const QRectF cross = card.adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(QColor(0xC4, 0xC4, 0xC4), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    return image;
}

} // namespace

BmpChooserDialog::BmpChooserDialog(const BmpChooserOptions& options, QWidget* parent)
    : QDialog(parent), folderLabel_(new QLabel), list_(new QListWidget),
      ok_(new QPushButton(options.okText)), cancel_(new QPushButton(options.cancelText)),
      findOnDisk_(new QPushButton(options.findOnDiskText)), helpContext_(options.helpContext) {
    setWindowTitle(options.caption);

    const QSize thumbSize = bounded(options.thumbSize, {16, 16}, {512, 512});
    const int columns = bounded(options.columns, 1, 20);
    const int rows = bounded(options.rows, 1, 20);
    const int spacing = bounded(options.spacing, 0, 64);

    folderLabel_->setObjectName(u"folderLabel"_s);
    // A long folder must not widen the dialog; the whole of it is in the tip.
    folderLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    list_->setObjectName(u"pictures"_s);
    list_->setViewMode(QListView::IconMode);
    list_->setFlow(QListView::LeftToRight);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setWordWrap(false);
    list_->setTextElideMode(Qt::ElideMiddle);
    list_->setIconSize(thumbSize);

    ok_->setObjectName(u"ok"_s);
    cancel_->setObjectName(u"cancel"_s);
    findOnDisk_->setObjectName(u"findOnDisk"_s);
    ok_->setDefault(true);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(ok_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel_, QDialogButtonBox::RejectRole);
    buttons->addButton(findOnDisk_, QDialogButtonBox::ActionRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folderLabel_);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);

    connect(list_, &QListWidget::itemSelectionChanged, this, &BmpChooserDialog::updateOk);
    connect(list_, &QListWidget::itemDoubleClicked, this, &BmpChooserDialog::takeItem);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(findOnDisk_, &QPushButton::clicked, this, [this] { done(kFindOnDiskCode); });

    QStringList extensions = options.extensions;
    if (extensions.isEmpty()) {
        extensions.append(u"bmp"_s);
    }
    const QString folder = QDir::cleanPath(QFileInfo(options.folder).absoluteFilePath());
    const QString shown =
        options.folderText.isEmpty() ? QDir::toNativeSeparators(folder) : options.folderText;
    folderLabel_->setToolTip(shown);
    const bool more = fill(folder, extensions, thumbSize);
    QString labelText = u"Mappe: %1"_s.arg(shown);
    if (list_->count() == 0) {
        labelText += u"  (ingen tegninger)"_s;
    } else if (more) {
        labelText += u"  (kun de første %1 tegninger)"_s.arg(kMaxPictures);
    }
    folderLabel_->setText(labelText);

    // A grid cell holds the thumbnail, its name below and the spacing; with a
    // grid the view's own spacing does not apply. Cells widen for the names
    // where they can (up to twice a thumbnail), so that "B/blomst.bmp" is read
    // in full rather than cut in the middle.
    const QFontMetrics metrics(list_->font());
    int nameWidth = 0;
    for (int i = 0; i < list_->count(); ++i) {
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(list_->item(i)->text()) + 8);
    }
    const int cellWidth = std::max(thumbSize.width(), std::min(nameWidth, 2 * thumbSize.width()));
    const QSize cell(cellWidth + spacing, thumbSize.height() + metrics.height() + 6 + spacing);
    list_->setGridSize(cell);
    const int frame = 2 * list_->frameWidth();
    const int scrollBar = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    list_->setMinimumSize(columns * cell.width() + frame + scrollBar + 2,
                          rows * cell.height() + frame + 2);

    updateOk();
    resize(options.dialogSize.expandedTo(sizeHint()).boundedTo(QSize(4000, 4000)));
}

QStringList BmpChooserDialog::pictureFiles(const QString& folder, const QStringList& extensions,
                                           int limit) {
    QStringList suffixes;
    for (const QString& extension : extensions) {
        if (!extension.isEmpty()) {
            suffixes.append(u'.' + extension);
        }
    }
    const QDir base(folder);
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    for (int visited = 0; it.hasNext() && visited < kMaxEntriesVisited && files.size() < limit;
         ++visited) {
        const QString path = it.next();
        const QString name = it.fileName();
        const bool isPicture =
            std::any_of(suffixes.cbegin(), suffixes.cend(), [&](const QString& s) {
                return name.size() > s.size() && name.endsWith(s, Qt::CaseInsensitive);
            });
        if (isPicture) {
            files.append(base.relativeFilePath(path));
        }
    }
    // Case only decides between names that are otherwise equal, so that the
    // order is the same on every run.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return files;
}

bool BmpChooserDialog::fill(const QString& folder, const QStringList& extensions,
                            const QSize& thumbSize) {
    const QIcon missing(QPixmap::fromImage(placeholder(thumbSize)));
    const QDir base(folder);
    QStringList files = pictureFiles(folder, extensions, kMaxPictures + 1);
    const bool more = files.size() > kMaxPictures;
    files = files.mid(0, kMaxPictures);
    for (const QString& relative : std::as_const(files)) {
        const QImage image = thumbnail(base.filePath(relative), thumbSize);
        const bool readable = !image.isNull();
        auto* item =
            new QListWidgetItem(readable ? QIcon(QPixmap::fromImage(image)) : missing, relative);
        item->setData(kPathRole, relative);
        item->setData(kReadableRole, readable);
        item->setToolTip(readable ? relative : u"%1\nKan ikke vises"_s.arg(relative));
        list_->addItem(item);
    }
    return more;
}

void BmpChooserDialog::updateOk() {
    ok_->setEnabled(!list_->selectedItems().isEmpty());
}

void BmpChooserDialog::takeItem(QListWidgetItem* item) {
    if (item == nullptr) {
        return;
    }
    list_->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    accept();
}

void BmpChooserDialog::done(int r) {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (r == QDialog::Accepted && !selected.isEmpty()) {
        choice_ = Result::Chosen;
        chosen_ = selected.first()->data(kPathRole).toString();
    } else if (r == kFindOnDiskCode) {
        choice_ = Result::FindOnDisk;
        chosen_.clear();
    } else {
        // Accepting with nothing selected chooses nothing.
        choice_ = Result::Cancelled;
        chosen_.clear();
        r = QDialog::Rejected;
    }
    QDialog::done(r);
}
