/*
 * Shows and edits the settings for saving the crossword as a picture. Size fields, dpi, format and
 * colour sit on the left; a file name box and a listing of the current folder and its subfolders
 * sit on the right. The constructor copies the crossword's measures, correcting any that would
 * divide by zero, and fills the fields from the last settings. The format buttons set the
 * listing's wildcard, and every folder or mode change rebuilds both lists through refill().
 * "Opdater" recomputes height, millimetres and fill from the typed width and zoom, and OK reads
 * every field into values_ once the dpi passes its check.
 */
#include "TiffDia.h"

#include "platform/Messages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

// Longest file name taken from the name box, both as typed and as read back.
constexpr int kMaxName = 125;

// Leading digits (after an optional sign) as a number, like atoi; anything
// else is 0. Capped so that a long row of digits cannot overflow.
int readInt(const QString& text) {
    // Unlike SeriesExport::leadingInt, any Unicode blank and any Unicode digit count here. The
    // value also stops growing at 1,000,000,000 rather than at the int limit.
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negative = t[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < t.size() && t[i].isDigit(); ++i)
        value = std::min<long long>(value * 10 + t[i].digitValue(), 1'000'000'000LL);
    return static_cast<int>(negative ? -value : value);
}

// Truncated towards zero and kept within int.
int truncated(double value) {
    // NaN and infinities become 0. Other values are clamped to ±1e9 first, because converting a
    // double outside int's range is undefined behaviour.
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::trunc(std::clamp(value, -1e9, 1e9)));
}

// Tenths of a millimetre, written as "161.8".
QString millimetres(int pixels, int dpi) {
    // A dpi of 0, as an empty or non-numeric field reads, is taken as 1 so the division below is
    // defined.
    if (dpi == 0)
        dpi = 1;
    // pixels / dpi gives inches, and 254 is tenths of a millimetre per inch. Example: 1912 pixels
    // at 300 dpi give 6.373 × 254 = 1618.8, truncated to 1618 and shown as "161.8".
    const int g = truncated(static_cast<double>(pixels) / dpi * 254.0);
    return QString::number(g / 10) + u'.' + QString::number(std::abs(g % 10));
}

// The id becomes the object name, which is what control() looks up.
QLineEdit* field(int id, int maxLength) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::number(id));
    edit->setMaxLength(maxLength);
    return edit;
}

template <typename T> T* named(T* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

void rangeMessage(const QString& what, int low, int high) {
    platform::showMessage(
        u"Værdien for %1 skal være mellem %2 og %3"_s.arg(what).arg(low).arg(high),
        u"Indtastet forkert værdi"_s);
}

// Little-endian reads; the caller makes sure the bytes are there.
quint16 le16(const QByteArray& b, qsizetype at) {
    return static_cast<quint16>(static_cast<quint8>(b[at]) | (static_cast<quint8>(b[at + 1]) << 8));
}

quint32 le32(const QByteArray& b, qsizetype at) {
    return static_cast<quint32>(le16(b, at)) | (static_cast<quint32>(le16(b, at + 2)) << 16);
}

} // namespace

TiffDia::TiffDia(const Crossword& crossword, const ImageExport::Settings& settings, QWidget* parent)
    : QDialog(parent), crossword_(crossword), folder_(QDir::currentPath()), wildcard_(u"*.tif"_s),
      zoom_(field(105, 5)), width_(field(106, 5)), height_(field(107, 5)), widthMm_(field(113, 5)),
      heightMm_(field(115, 5)), dpi_(field(110, 9)), fill_(field(114, 5)),
      bmp_(named(new QRadioButton(u"BMP"_s), 109)), tiff_(named(new QRadioButton(u"TIFF"_s), 108)),
      all_(named(new QRadioButton(u"Alle"_s), 104)),
      blackWhite_(named(new QRadioButton(u"SH"_s), 102)),
      colour_(named(new QRadioButton(u"Farve"_s), 103)), files_(named(new QComboBox, 301)),
      folders_(named(new QListWidget, 302)), pattern_(named(new QLabel, 303)) {
    setWindowTitle(u"Gem kryds som image-fil"_s);
    // The copy is corrected so that proposedHeight() and the fill in recalculate() never divide by
    // zero. A NaN zoom also fails the test below and becomes 1.
    crossword_.columns = std::max(crossword_.columns, 1);
    crossword_.clientWidth = std::max(crossword_.clientWidth, 1);
    if (!(crossword_.zoom > 0.0))
        crossword_.zoom = 1.0;
    values_.size = settings.size;
    values_.tiff = settings.tiff;
    values_.colours = settings.colours;
    values_.dpi = settings.dpi;
    // Rounds the zoom factor to the nearest percent: 1.25 gives 125.5, truncated to 125, and 0.999
    // gives 100.4, truncated to 100.
    values_.zoomPercent = truncated((crossword.zoom + 0.005) * 100.0);

    zoom_->setText(QString::number(values_.zoomPercent));
    width_->setText(QString::number(settings.size.width()));
    const int height = proposedHeight(crossword_, settings.size.width());
    height_->setText(QString::number(height));
    showMillimetres(settings.size.width(), height, settings.dpi);
    // Until "Opdater" is pressed the fill field holds the grid height plus 4; recalculate()
    // replaces it with a percentage.
    fill_->setText(QString::number(crossword_.rows * crossword_.cellHeight + 4));
    // Shown modulo 10000, so a dpi of 12000 appears as 2000.
    dpi_->setText(QString::number(settings.dpi % 10000));
    files_->setEditable(true);
    // A typed name lives only in the edit text and is never added to the list, which lets refill()
    // restore it after clearing.
    files_->setInsertPolicy(QComboBox::NoInsert);
    files_->lineEdit()->setMaxLength(kMaxName);

    // "Alle" only changes the listing; the format stays what BMP/TIFF say.
    for (QRadioButton* radio : {bmp_, tiff_, all_})
        radio->setAutoExclusive(false);
    // enterMode() does the exclusion these three buttons no longer do themselves, and it unchecks
    // "Alle" every time, so "Alle" acts as a one-shot command.
    connect(tiff_, &QRadioButton::clicked, this, [this] { enterMode(Mode::Tiff); });
    connect(bmp_, &QRadioButton::clicked, this, [this] { enterMode(Mode::Bmp); });
    connect(all_, &QRadioButton::clicked, this, [this] { enterMode(Mode::All); });
    // Each list entry keeps its full path under Qt::UserRole; the shown text is only a label.
    connect(folders_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { setFolder(item->data(Qt::UserRole).toString()); });
    connect(folders_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setFolder(item->data(Qt::UserRole).toString()); });

    auto* sizes = new QGridLayout;
    sizes->addWidget(new QLabel(u"Zoom"_s), 0, 0);
    sizes->addWidget(zoom_, 0, 1);
    sizes->addWidget(new QLabel(u"%"_s), 0, 2);
    sizes->addWidget(new QLabel(u"Size Points x: "_s), 1, 0);
    sizes->addWidget(width_, 1, 1);
    sizes->addWidget(new QLabel(u" y: "_s), 1, 2);
    sizes->addWidget(height_, 1, 3);
    sizes->addWidget(new QLabel(u"Size i mm   x: "_s), 2, 0);
    sizes->addWidget(widthMm_, 2, 1);
    sizes->addWidget(new QLabel(u" y: "_s), 2, 2);
    sizes->addWidget(heightMm_, 2, 3);
    sizes->addWidget(new QLabel(u"Fyldt %"_s), 3, 0);
    sizes->addWidget(fill_, 3, 1);

    auto* tiffInfo = new QGroupBox(u"Tiff oplysninger:"_s);
    auto* tiffLayout = new QHBoxLayout(tiffInfo);
    tiffLayout->addWidget(new QLabel(u"Dpi:"_s));
    tiffLayout->addWidget(dpi_);

    auto* format = new QGroupBox(u" Format:"_s);
    auto* formatLayout = new QHBoxLayout(format);
    formatLayout->addWidget(bmp_);
    formatLayout->addWidget(tiff_);
    formatLayout->addWidget(all_);

    auto* colours = new QGroupBox(u"Farver ? "_s);
    auto* coloursLayout = new QHBoxLayout(colours);
    coloursLayout->addWidget(blackWhite_);
    coloursLayout->addWidget(colour_);

    auto button = [this](const QString& text, int id) {
        auto* b = named(new QPushButton(text), id);
        // Not auto-default, so Enter in a field triggers OK, the one default button, rather than
        // whichever tool button last had focus.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* update = button(u"Opdater"_s, 118);
    QPushButton* header = button(u"Se Header"_s, 112);
    QPushButton* newDir = button(u"Nyt Dir"_s, 116);
    QPushButton* remove = button(u"Slet Fil"_s, 117);
    QPushButton* help = button(u"Hjælp"_s, 9);
    // Hidden but still built, so its id can be found through control().
    help->hide();
    connect(update, &QPushButton::clicked, this, &TiffDia::recalculate);
    connect(header, &QPushButton::clicked, this, &TiffDia::showHeader);
    connect(newDir, &QPushButton::clicked, this, &TiffDia::newFolder);
    connect(remove, &QPushButton::clicked, this, &TiffDia::deleteFile);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = named(buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole), 1);
    named(buttons->addButton(u"Cancel"_s, QDialogButtonBox::RejectRole), 2);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TiffDia::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {update, header, newDir, remove, help})
        tools->addWidget(b);

    auto* left = new QVBoxLayout;
    left->addLayout(sizes);
    left->addWidget(tiffInfo);
    left->addWidget(format);
    left->addWidget(colours);
    auto* right = new QVBoxLayout;
    right->addWidget(pattern_);
    right->addWidget(files_);
    right->addWidget(folders_);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(tools);
    layout->addWidget(buttons);

    // It always opens on TIFF in black and white, whatever was chosen last.
    enterMode(Mode::Tiff);
    blackWhite_->setChecked(true);
}

// Searches all descendants for the id given as object name. It returns null when none has it, and
// the first one found if several do.
QWidget* TiffDia::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

int TiffDia::proposedHeight(const Crossword& crossword, int width) {
    // Callers without a dialog get the corrections the constructor makes.
    const int columns = std::max(crossword.columns, 1);
    const double zoom = crossword.zoom > 0.0 ? crossword.zoom : 1.0;
    // Example: width 1912 with 13 rows and 15 columns at zoom 1 gives 1912 × 13 / 15 = 1657.07, so
    // 1657; at zoom 2 it is 828.
    return truncated(static_cast<double>(width) * crossword.rows / (columns * zoom));
}

void TiffDia::showMillimetres(int width, int height, int dpi) {
    widthMm_->setText(millimetres(width, dpi));
    heightMm_->setText(millimetres(height, dpi));
}

void TiffDia::enterMode(Mode mode) {
    switch (mode) {
    case Mode::Tiff:
        tiff_->setChecked(true);
        bmp_->setChecked(false);
        wildcard_ = u"*.tif"_s;
        break;
    case Mode::Bmp:
        bmp_->setChecked(true);
        tiff_->setChecked(false);
        wildcard_ = u"*.bmp"_s;
        break;
    case Mode::All:
        wildcard_ = u"*"_s;
        break;
    }
    all_->setChecked(false);
    refill();
}

void TiffDia::setFolder(const QString& folder) {
    const QDir dir(folder);
    // A folder that does not exist is ignored, leaving the current folder and both lists as they
    // are.
    if (!dir.exists())
        return;
    // absolutePath() drops redundant "." and ".." parts, so choosing "[..]" stores the plain
    // parent path.
    folder_ = dir.absolutePath();
    refill();
}

void TiffDia::refill() {
    const QDir dir(folder_);
    // The root folder already ends in '/', so no second one is added.
    pattern_->setText(folder_.endsWith(u'/') ? folder_ + wildcard_ : folder_ + u'/' + wildcard_);

    // clear() empties the edit text as well, so the typed name is saved here and put back after
    // the new items.
    const QString typed = files_->currentText();
    files_->clear();
    files_->addItems(dir.entryList({wildcard_}, QDir::Files | QDir::Hidden, QDir::Name));
    files_->setEditText(typed);

    folders_->clear();
    auto addFolder = [this](const QString& shown, const QString& path) {
        auto* item = new QListWidgetItem(shown, folders_);
        item->setData(Qt::UserRole, path);
    };
    // The root has no parent, so "[..]" is left out there.
    if (!dir.isRoot())
        addFolder(u"[..]"_s, dir.absoluteFilePath(u".."_s));
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        addFolder(u'[' + sub + u']', dir.absoluteFilePath(sub));
    // Where a user keeps files: the home folder and the root, in place of drives.
    addFolder(u"[-~-]"_s, QDir::homePath());
    addFolder(u"[-/-]"_s, QDir::rootPath());
}

void TiffDia::recalculate() {
    // Only the first five characters of the dpi are read here, while accept() reads the whole
    // field.
    const int dpi = readInt(dpi_->text().left(5));
    const int width = readInt(width_->text());
    if (width < 16) {
        rangeMessage(u"Vandret størrelse"_s, 16, 100000);
        return;
    }
    const int zoomPercent = readInt(zoom_->text());
    if (zoomPercent < 10 || zoomPercent > 5000) {
        rangeMessage(u"Zoom"_s, 10, 5000);
        return;
    }
    const int height = proposedHeight(crossword_, width);
    height_->setText(QString::number(height));
    showMillimetres(width, height, dpi);
    // The fill is width / clientWidth × zoom percent. A picture 1912 wide for a drawing area 956
    // wide at 100% zoom gives 1912 × 100 / 956 × 100 × 0.01 = 200.0.
    const double fill =
        static_cast<double>(width) * 100.0 / crossword_.clientWidth * zoomPercent * 0.01;
    fill_->setText(QString::number(fill, 'f', 1));
}

void TiffDia::newFolder() {
    const auto name = platform::askText({u"Ny mappe"_s, u"Skriv navn på nyt dir"_s, {}, 11});
    if (!name)
        return;
    const QString trimmed = name->trimmed();
    // An empty name, or one containing '/', cannot be a single new folder directly inside the
    // current one, so it is dropped without a message.
    if (trimmed.isEmpty() || trimmed.contains(u'/'))
        return;
    QDir(folder_).mkdir(trimmed);
    // Returns to TIFF mode and its listing; the refill this causes makes the new folder appear.
    enterMode(Mode::Tiff);
}

void TiffDia::deleteFile() {
    const QString name = files_->currentText().left(kMaxName);
    if (name.isEmpty())
        return;
    if (platform::showMessage(name, u"Vil du slette ?"_s, platform::Icon::Question,
                              platform::Buttons::YesNo) == platform::Answer::Yes) {
        std::error_code error;
        const QString path = QDir(folder_).absoluteFilePath(name);
        // The UTF-16 form keeps non-ASCII names intact. remove() returns false with no error set
        // when the file did not exist, and that case is reported as ENOENT; any other failure
        // reports the system's error value.
        if (!std::filesystem::remove(std::filesystem::path(path.toStdU16String()), error)) {
            const int code = error ? error.value() : ENOENT;
            platform::showMessage(u"Du forsøger at slette en fil, der ikke umiddelbart kan "
                                  u"slettes\n - Ingen sletning\nErr_kode %1"_s.arg(code),
                                  u"Fejl fra Slet"_s);
        }
    }
    // Refilled even when the answer is No.
    refill();
}

void TiffDia::showHeader() {
    const QString name = files_->currentText().left(kMaxName);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    // The extension is compared case-sensitively, so ".TIF" or ".BMP" shows nothing.
    const bool tiff = extension == u".tif"_s;
    if (!tiff && extension != u".bmp"_s)
        return;
    QFile file(QDir(folder_).absoluteFilePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (tiff) {
        // The count and up to 20 entries of 12 bytes after the 8-byte header.
        const QByteArray b = file.read(8 + 2 + 20 * 12);
        if (b.size() < 10)
            return;
        // The count is read at byte 8, right after the 8-byte header, in little-endian order.
        const int count = le16(b, 8);
        QStringList lines{u"EntryCount %1"_s.arg(count)};
        // Up to three slots past the count are shown, holding whatever bytes follow the directory.
        // The total is capped at 20 and at the bytes read: a count of 12 shows 15 rows, a count of
        // 30 shows 20.
        const int shown = std::min(count + 3, 20);
        for (int i = 0; i < shown; ++i) {
            const qsizetype at = 10 + qsizetype(i) * 12;
            if (at + 12 > b.size())
                break;
            // Each 12-byte entry holds tag, type, value count, and value or offset; the last two
            // are shown signed.
            lines << u"%1: Tag: %2, Type: %3, len: %4, val: %5"_s.arg(i)
                         .arg(le16(b, at))
                         .arg(le16(b, at + 2))
                         .arg(static_cast<qint32>(le32(b, at + 4)))
                         .arg(static_cast<qint32>(le32(b, at + 8)));
        }
        platform::showMessage(lines.join(u'\n'), u"IFD"_s);
    } else {
        // The 14-byte BMP file header: two type letters, the file size, two reserved words, and
        // the offset of the pixel data.
        const QByteArray b = file.read(14);
        if (b.size() < 14)
            return;
        platform::showMessage(u"Type %1%2\nSize %3\nRes1 %4\nRes2 %5\nOffbit %6"_s
                                  .arg(QChar(static_cast<char16_t>(static_cast<quint8>(b[0]))))
                                  .arg(QChar(static_cast<char16_t>(static_cast<quint8>(b[1]))))
                                  .arg(static_cast<qint32>(le32(b, 2)))
                                  .arg(le16(b, 6))
                                  .arg(le16(b, 8))
                                  .arg(le32(b, 10)),
                              u"BITMAPFILEHEADER"_s);
    }
}

QString TiffDia::withExtension(const QString& name, bool tiff) {
    const QString extension = tiff ? u".tif"_s : u".bmp"_s;
    // Examples in TIFF mode: "kryds" and "kryds." both become "kryds.tif", "kryds.png" is kept,
    // and "a.b/kryds" becomes "a.b/kryds.tif".
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype slash = name.lastIndexOf(u'/');
    // A point before the last '/' belongs to a folder name, so the file itself has no extension.
    if (dot < 0 || dot < slash)
        return name + extension;
    if (dot == name.size() - 1)
        return name.left(dot) + extension;
    return name;
}

void TiffDia::accept() {
    // The whole field is read here; a non-numeric entry reads as 0 and is refused.
    const int dpi = readInt(dpi_->text());
    // The field shows the dpi modulo 10000, so 10000 itself would come back
    // as 0: the limit is the 9999 that the message names.
    if (dpi < 10 || dpi > 9999) {
        rangeMessage(u"DPI"_s, 10, 9999);
        return;
    }
    values_.dpi = dpi;
    values_.zoomPercent = readInt(zoom_->text());
    // The size is taken from the fields as they stand, including a height the user typed, and is
    // not recomputed from the width.
    values_.size = QSize(readInt(width_->text()), readInt(height_->text()));
    values_.tiff = tiff_->isChecked();
    values_.colours = blackWhite_->isChecked() ? 2 : 256;
    // An empty name box yields just ".tif" or ".bmp" as the file name.
    values_.fileName = withExtension(files_->currentText().left(kMaxName), values_.tiff);
    // A relative name is joined to the dialog's folder; an absolute one is used as it is.
    values_.path = QDir(folder_).absoluteFilePath(values_.fileName);
    QDialog::accept();
}
