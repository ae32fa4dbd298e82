// vorkel-batch: the drawing program's file and export work from the command
// line, without a display. Messages go to standard error as "caption: text".

#include "export/ImageExport.h"
#include "model/KtdReader.h"
#include "model/KtdWriter.h"
#include "view/GridPainter.h"
#include "view/PagePrint.h"
#include "view/RenderImage.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

enum Exit { Ok = 0, Failed = 1, Usage = 2 };

void printUsage() {
    std::fputs(
        "usage: vorkel-batch COMMAND ARGS...\n"
        "\n"
        "commands:\n"
        "  convert IN OUT   read the crossword IN (.KTD or raw) and write it to OUT as .KTD\n",
        stderr);
}

int convert(const QString& in, const QString& out) {
    KrydsDokument doc;
    if (KtdReader::Read(doc, in, KtdReader::Context::forCurrentFolder()) != KtdReader::Result::Read)
        return Failed;
    return KtdWriter::Write(doc, out) ? Ok : Failed;
}

int png(const QString& in, const QString& out, int height) {
    KrydsDokument doc;
    if (KtdReader::Read(doc, in, KtdReader::Context::forCurrentFolder()) != KtdReader::Result::Read)
        return Failed;
    doc.zoom = 1.0;
    const QSize grid = GridPainter::gridExtent(doc, height);
    const QImage image = renderImage(doc, QSize(grid.width() + 20, height), PaintSettings());
    if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "Fejl: Kan ikke skrive filen %s\n", qPrintable(out));
        return Failed;
    }
    return Ok;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts, and fonts a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == u"convert")
        return convert(args[1], args[2]);
    if (args.size() == 3 && args[0] == u"pdf") {
        KrydsDokument doc;
        if (KtdReader::Read(doc, args[1], KtdReader::Context::forCurrentFolder()) !=
            KtdReader::Result::Read)
            return Failed;
        return PagePrint::printToPdf(doc, PaintSettings(), args[2], args[1]) ? Ok : Failed;
    }
    if ((args.size() == 5 || args.size() == 6) && args[0] == u"image") {
        KrydsDokument doc;
        if (KtdReader::Read(doc, args[1], KtdReader::Context::forCurrentFolder()) !=
            KtdReader::Result::Read)
            return Failed;
        ImageExport::Settings settings;
        settings.size = QSize(args[3].toInt(), args[4].toInt());
        settings.tiff = args[2].endsWith(u".tif"_s, Qt::CaseInsensitive);
        settings.colours = args.size() == 6 && args[5] == u"colour" ? 256 : 2;
        if (settings.size.width() < 16 || settings.size.height() < 16)
            return Usage;
        // A window 1000 pixels high stands for the drawing area.
        return ImageExport::renderToFile(doc, 1000, settings, PaintSettings(), args[2]).written
                   ? Ok
                   : Failed;
    }
    if ((args.size() == 3 || args.size() == 4) && args[0] == u"png") {
        bool ok = true;
        const int height = args.size() == 4 ? args[3].toInt(&ok) : 1000;
        if (ok && height >= 50 && height <= 20000)
            return png(args[1], args[2], height);
    }
    printUsage();
    return Usage;
}
