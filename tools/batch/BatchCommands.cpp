// The crossword file commands: convert, drawing to PNG and PDF, the files
// for a web page, and the solution words with their synonym counts.

#include "BatchCommands.h"

#include "app/core/SuiteLibraries.h"
#include "export/WebExport.h"
#include "model/KtdReader.h"
#include "model/KtdWriter.h"
#include "platform/Messages.h"
#include "platform/ProfileFile.h"
#include "platform/Win1252.h"
#include "view/GridPainter.h"
#include "view/PagePrint.h"
#include "view/RenderImage.h"
#include "wordbase/SymBase.h"
#include "wordbase/WordCheck.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace batch {

// The static local is read on the first call only. Later calls, and so every command, get the same
// object.
const VorkelSettings& programSettings() {
    // A settings file that does not exist gives every key its default.
    static const VorkelSettings settings =
        VorkelSettings::read(platform::ProfileFile(QString()), QByteArray());
    return settings;
}

std::optional<KrydsDokument> readCrossword(const QString& path) {
    // The document starts from the defaults of programSettings, so reading never depends on a
    // settings file.
    KrydsDokument doc(programSettings().documentDefaults());
    // Any result other than Read counts as failure.
    if (KtdReader::Read(doc, path, KtdReader::Context::forCurrentFolder()) !=
        KtdReader::Result::Read)
        return std::nullopt;
    return doc;
}

int convert(const QStringList& args) {
    // The arguments are the input crossword and the output path.
    if (args.size() != 2)
        return Usage;
    auto doc = readCrossword(args[0]);
    return doc && KtdWriter::Write(*doc, args[1]) ? Ok : Failed;
}

int png(const QStringList& args) {
    bool ok = true;
    // Height is the optional third argument, 1000 when absent. "x.ktd out.png 300" gives 300, and
    // "abc" sets ok to false and so gives Usage.
    const int height = args.size() == 3 ? args[2].toInt(&ok) : 1000;
    if (args.size() < 2 || args.size() > 3 || !ok || height < 50 || height > 20000)
        return Usage;
    auto doc = readCrossword(args[0]);
    if (!doc)
        return Failed;
    // Zoom is fixed at 1, so the image is drawn the same whatever zoom the document held.
    doc->zoom = 1.0;
    const QSize grid = GridPainter::gridExtent(*doc, height);
    // The image is the grid's width plus 20 pixels wide and exactly the requested height.
    const QImage image = renderImage(*doc, QSize(grid.width() + 20, height), PaintSettings());
    if (!image.save(args[1], "PNG")) {
        platform::showMessage(u"Kan ikke skrive filen %1"_s.arg(args[1]), u"Fejl"_s);
        return Failed;
    }
    return Ok;
}

int pdf(const QStringList& args) {
    if (args.size() != 2)
        return Usage;
    const auto doc = readCrossword(args[0]);
    return doc && PagePrint::printToPdf(*doc, PaintSettings(), args[1], args[0]) ? Ok : Failed;
}

int web(const QStringList& args) {
    // An empty output name is rejected before the crossword is read.
    if (args.size() != 2 || args[1].isEmpty())
        return Usage;
    const auto doc = readCrossword(args[0]);
    // Only the grid is written, under the base name taken from args[1].
    return doc && WebExport::write(doc->grid, WebExport::baseName(args[1])) ? Ok : Failed;
}

int words(const QStringList& args) {
    if (args.size() != 1)
        return Usage;
    const auto doc = readCrossword(args[0]);
    if (!doc)
        return Failed;
    // The word base beside the tool, as the program finds it beside itself.
    QString error;
    const auto base = SymBase::start(suiteLibraryPath(u"wordbase"_s), &error);
    // Without the library no count is possible, so this is the only base failure that stops the
    // command.
    if (!base) {
        platform::showMessage(u"Ordbasens bibliotek kan ikke indlæses: %1"_s.arg(error), u"Fejl"_s);
        return Failed;
    }
    // An opening problem is only shown; the words are still listed and counted.
    if (const QString problem = base->openingProblem(); !problem.isEmpty())
        platform::showMessage(problem, u"Ordbase"_s);
    std::vector<WordCheck::WordEntry> entries = WordCheck::collectWords(doc->grid);
    WordCheck::countSynonyms(entries, *base);
    for (const WordCheck::WordEntry& entry : entries)
        std::printf("%s\t%d\t%d\t%d\n", platform::fromWin1252(entry.text).toUtf8().constData(),
                    entry.column, entry.row, entry.synonyms);
    // A flush that reports an error makes the command fail even after every line was printed.
    return std::fflush(stdout) == 0 ? Ok : Failed;
}

} // namespace batch
