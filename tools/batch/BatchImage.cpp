// The picture commands: a crossword as BMP or TIFF, a BMP file as TIFF, and
// numbered series of crosswords as pictures or PDF files.

#include "BatchCommands.h"
#include "BatchOptions.h"

#include "export/ImageExport.h"
#include "export/SeriesExport.h"
#include "export/TiffDia.h"
#include "export/TiffWriter.h"
#include "model/DibFile.h"
#include "platform/DibLayout.h"
#include "platform/Messages.h"
#include "view/GridPainter.h"
#include "view/PagePrint.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace batch {
namespace {

// A new crossword window's drawing area. Without a screen a fixed area stands
// for it: its height sets the cell size, and so how large the clue text comes
// out against the cells; its width only what the image dialog shows as
// filled.
constexpr QSize kWindowArea(1000, 1000);

// The image dialog's limits: it refuses a width below 16 and names 100000 as
// the largest, and takes 10 to 9999 dpi. Larger pictures than the writers
// can hold pass here, so that the writers refuse them with their own message.
constexpr int kMinWidth = 16;
constexpr int kMaxSize = 100000;
constexpr int kMinDpi = 10;
constexpr int kMaxDpi = 9999;
// The window ignores a zoom of 20 % or less as a typing slip; here it is
// refused instead, so that the picture never differs from what was asked.
constexpr int kMinZoom = 21;
constexpr int kMaxZoom = 5000;
// The series dialog takes numbers of at most three digits.
constexpr int kMaxNumber = 999;

// The image dialog opens at the window's zoom for "Gem som image", and at
// 100 % for a series.
constexpr double kSeriesDialogZoom = 1.0;

const QString kCaution = u"Pas På"_s;

// What the image dialog would be given on the command line.
struct ImageOptions {
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> dpi;
    std::optional<int> zoomPercent;
    bool colour = false;
    QColor background = Qt::white;
};

std::vector<Option> imageOptions(ImageOptions& o) {
    return {
        wholeNumber(u"--width"_s, kMinWidth, kMaxSize, o.width),
        wholeNumber(u"--height"_s, 1, kMaxSize, o.height),
        flag(u"--colour"_s, o.colour),
        wholeNumber(u"--dpi"_s, kMinDpi, kMaxDpi, o.dpi),
        colour(u"--background"_s, o.background),
        wholeNumber(u"--zoom"_s, kMinZoom, kMaxZoom, o.zoomPercent),
    };
}

// What OK in the image dialog hands the window: the export settings and the
// zoom to draw at.
struct ImageChoice {
    ImageExport::Settings settings;
    double zoom = 1.0;
};

// The dialog as it opens for doc at dialogZoom, with the options typed in.
// The proposed height comes from the zoom the dialog opened with, as the
// dialog's own proposal does, not from a zoom typed into it.
ImageChoice chooseImage(const KrydsDokument& doc, const ImageOptions& options, bool tiff,
                        double dialogZoom) {
    ImageChoice choice;
    ImageExport::Settings& s = choice.settings;
    const TiffDia::Crossword crossword{doc.grid.Bredde(), doc.grid.Hojde(),
                                       GridPainter::cellSize(doc, kWindowArea.height()).c,
                                       dialogZoom, kWindowArea.width()};
    const int width = options.width.value_or(s.size.width());
    s.size = QSize(width, options.height.value_or(TiffDia::proposedHeight(crossword, width)));
    s.dpi = options.dpi.value_or(s.dpi);
    s.tiff = tiff;
    s.colours = options.colour ? 256 : 2;
    s.background = options.background;
    choice.zoom = options.zoomPercent ? *options.zoomPercent * 0.01 : dialogZoom;
    return choice;
}

bool isTiffName(const QString& name) {
    return !name.endsWith(u".bmp"_s, Qt::CaseInsensitive);
}

bool writeImage(KrydsDokument& doc, const ImageChoice& choice, const QString& path) {
    doc.zoom = choice.zoom;
    return ImageExport::renderToFile(doc, kWindowArea.height(), choice.settings,
                                     programSettings().paintSettings(),
                                     TiffDia::withExtension(path, choice.settings.tiff))
        .written;
}

// Why the TIFF writers cannot take this bitmap, or nothing. They refuse
// some bitmaps without a word, and read colour index 0 as black without
// looking, which would turn a picture stored the other way round into its
// negative.
std::optional<QString> unfitForTiff(const platform::DibLayout& layout, QByteArrayView dib,
                                    bool cmyk) {
    // Older bitmaps have a shorter header the writers do not read.
    if (layout.headerSize < 40)
        return u"Bitmap-hovedet er %1 bytes; TIFF kræver et hoved på mindst 40 bytes."_s.arg(
            layout.headerSize);
    if (cmyk)
        return layout.bits == 32 ? std::nullopt
                                 : std::optional(u"CMYK-TIFF kræver 32 bits pr. punkt, "
                                                 u"ikke %1."_s.arg(layout.bits));
    if (layout.bits != 1 && layout.bits != 4)
        return u"Sort-hvid TIFF kræver 1 eller 4 bits pr. punkt, ikke %1%2."_s.arg(layout.bits)
            .arg(layout.bits == 32 ? u" (brug --cmyk)"_s : QString());
    // The row is cut to whole bytes: less than eight points leaves none.
    if (layout.width < 8)
        return u"Et sort-hvid TIFF-billede skal være mindst 8 punkter bredt, ikke %1."_s.arg(
            layout.width);
    if (layout.paletteEntries > 0) {
        const auto* entry =
            reinterpret_cast<const unsigned char*>(dib.data() + layout.paletteOffset);
        // Entries are blue, green, red.
        if (qGray(entry[2], entry[1], entry[0]) >= 128)
            return u"Farve 0 i bitmappens palet skal være sort: den bliver sort i TIFF-filen, "
                   u"alle andre hvide."_s;
    }
    return std::nullopt;
}

} // namespace

int image(const QStringList& args) {
    ImageOptions options;
    QStringList files;
    if (const auto wrong = parse(args, imageOptions(options), files))
        return wrongArguments(*wrong);
    if (files.size() != 2)
        return wrongArguments(u"image takes IN and OUT and the image options"_s);
    auto doc = readCrossword(files[0]);
    if (!doc)
        return Failed;
    const bool tiff = isTiffName(files[1]);
    return writeImage(*doc, chooseImage(*doc, options, tiff, doc->zoom), files[1]) ? Ok : Failed;
}

int tiff(const QStringList& args) {
    bool cmyk = false;
    std::optional<int> dpi;
    QStringList files;
    if (const auto wrong = parse(
            args, {flag(u"--cmyk"_s, cmyk), wholeNumber(u"--dpi"_s, kMinDpi, kMaxDpi, dpi)}, files))
        return wrongArguments(*wrong);
    if (files.size() != 2)
        return wrongArguments(u"tiff takes IN.bmp and OUT.tif"_s);
    const QString& in = files[0];
    // Load reports a file it cannot open, and nothing else.
    const auto loaded = DibFile::Load(in);
    const auto layout = loaded ? platform::parseDib(loaded->dib) : std::nullopt;
    if (!layout) {
        const QFileInfo info(in);
        if (info.isFile() && info.isReadable())
            platform::showMessage(u"%1 er ikke en bitmap-fil, der kan læses"_s.arg(in), u"Fejl"_s);
        return Failed;
    }
    if (const auto why = unfitForTiff(*layout, loaded->dib, cmyk)) {
        platform::showMessage(u"%1: %2"_s.arg(in, *why), kCaution);
        return Failed;
    }
    // The layout caps both sides far below the int range.
    TiffWriter::Options options{QSize(int(layout->width), int(layout->height))};
    options.dpi = dpi.value_or(options.dpi);
    const bool written = cmyk ? TiffWriter::saveCmyk(files[1], loaded->dib, options)
                              : TiffWriter::saveBlackAndWhite(files[1], loaded->dib, options);
    return written ? Ok : Failed;
}

int series(const QStringList& args) {
    // With --printer the series prints; the image options have no place there.
    const bool printing = args.contains(u"--printer"_s);
    ImageOptions imageChoices;
    std::optional<int> from;
    std::optional<int> to;
    QString pdfPattern;
    std::vector<Option> options = {
        wholeNumber(u"--from"_s, 0, kMaxNumber, from),
        wholeNumber(u"--to"_s, 0, kMaxNumber, to),
    };
    if (printing)
        options.push_back(text(u"--printer"_s, pdfPattern));
    else
        std::ranges::copy(imageOptions(imageChoices), std::back_inserter(options));
    QStringList patterns;
    if (const auto wrong = parse(args, options, patterns))
        return wrongArguments(*wrong);
    if (patterns.size() != (printing ? 1 : 2))
        return wrongArguments(printing ? u"series with --printer takes one SOURCE pattern"_s
                                       : u"series takes a SOURCE and an IMAGE pattern"_s);
    const auto pdfRun = SeriesExport::findPlusRun(pdfPattern);
    if (printing && !pdfRun)
        return wrongArguments(
            u"--printer needs a file name with a run of '+' where each number goes"_s);

    SeriesExport::BunkTrans trans;
    trans.sourcePattern = patterns[0];
    trans.from = from ? QString::number(*from) : QString();
    trans.to = to ? QString::number(*to) : QString();
    trans.printer = printing;
    trans.imagePattern = printing ? QString() : patterns[1];

    // One window for the whole series: a crossword that cannot be read
    // leaves the one before it, and the first leaves a new window's.
    KrydsDokument doc(programSettings().documentDefaults());
    QString source;
    ImageChoice choice;
    const auto sourceRun = SeriesExport::findPlusRun(trans.sourcePattern);
    int printed = 0;

    SeriesExport::Hooks hooks;
    hooks.load = [&doc, &source](const QString& path) {
        source = path;
        auto read = readCrossword(path);
        if (read)
            doc = std::move(*read);
        return read.has_value();
    };
    // A PDF carries the crossword's number, or its place in the series when
    // the source names carry none.
    hooks.print = [&] {
        ++printed;
        const int number =
            sourceRun ? SeriesExport::fileNumber(QFileInfo(source).fileName(), sourceRun) : printed;
        return PagePrint::printToPdf(doc, programSettings().paintSettings(),
                                     SeriesExport::numberedName(pdfPattern, pdfRun, number),
                                     source);
    };
    hooks.chooseImageSettings = [&] {
        choice = chooseImage(doc, imageChoices, isTiffName(trans.imagePattern), kSeriesDialogZoom);
        return true;
    };
    hooks.writeImage = [&doc, &choice](const QString& path) {
        return writeImage(doc, choice, path);
    };

    const SeriesExport::Outcome outcome = SeriesExport::run(trans, hooks);
    if (outcome.failed > 0 || outcome.stopped)
        return Failed;
    if (outcome.processed == 0) {
        platform::showMessage(u"Intet krydsord i serien blev udskrevet eller gemt"_s, u"Serie"_s);
        return Failed;
    }
    return Ok;
}

} // namespace batch
