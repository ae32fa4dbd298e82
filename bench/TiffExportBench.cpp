// Saving a 13 x 10 crossword as a 1912 x 1912 TIFF, in black and white and in
// CMYK, each beside only writing a file of the same size with fwrite: the
// floor the rendering and conversion are measured against. And a series of
// 100 crosswords written as TIFF files, in crosswords per second.

#include "export/ImageExport.h"
#include "export/SeriesExport.h"
#include "model/KtdReader.h"
#include "model/KtdWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSeriesLength = 100;
// A window's drawing area, as the command-line tool uses it.
constexpr int kClientHeight = 1000;

// Letters everywhere but a clue cell of two lines and an arrow in every
// third cell, as in a real crossword of the size new windows get.
KrydsDokument crossword() {
    KrydsDokument doc;
    doc.resetGrid(13, 10);
    const char* arrows = "]>[^";
    for (int x = 1; x <= 13; ++x) {
        for (int y = 1; y <= 10; ++y) {
            KPoint& cell = doc.grid.Cell(x, y);
            if ((x + 2 * y) % 3 == 0) {
                QByteArray text("LEDE|ORD|");
                text.append(arrows[(x + y) % 4]);
                cell.SetClue(text);
            } else {
                cell.SetLetter(char('A' + (x * 7 + y) % 26));
            }
        }
    }
    return doc;
}

ImageExport::Settings settings(int colours) {
    ImageExport::Settings s; // 1912 x 1912 TIFF
    s.colours = colours;
    return s;
}

struct Fixture {
    QTemporaryDir dir;
    KrydsDokument doc = crossword();
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_RenderAndWriteTiff(benchmark::State& state) {
    Fixture& f = fixture();
    const ImageExport::Settings s = settings(int(state.range(0)));
    const QString path = f.dir.filePath(u"render.tif"_s);
    for (auto _ : state) {
        if (!ImageExport::renderToFile(f.doc, kClientHeight, s, PaintSettings(), path).written)
            state.SkipWithError("the TIFF file was not written");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

// As many bytes as the TIFF file of the same settings holds, written in one
// go into a file of its own.
void BM_FwriteSameBytes(benchmark::State& state) {
    Fixture& f = fixture();
    const QString sized = f.dir.filePath(u"sized.tif"_s);
    if (!ImageExport::renderToFile(f.doc, kClientHeight, settings(int(state.range(0))),
                                   PaintSettings(), sized)
             .written) {
        state.SkipWithError("the TIFF file to measure was not written");
        return;
    }
    const std::vector<char> bytes(size_t(QFileInfo(sized).size()), '\x55');
    const QByteArray path = QFile::encodeName(f.dir.filePath(u"plain.bin"_s));
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.constData(), "wb");
        if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
            state.SkipWithError("the plain file was not written");
        if (file)
            std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * qint64(bytes.size()));
}

// 100 numbered crossword files read and written as black-and-white TIFF
// files through the series, with the settings chosen once.
void BM_SeriesToTiff(benchmark::State& state) {
    Fixture& f = fixture();
    const QString folder = f.dir.filePath(u"series"_s);
    QDir().mkpath(folder);
    QDir().mkpath(folder + u"/out"_s);
    const QByteArray bytes = KtdWriter::Bytes(f.doc);
    for (int i = 1; i <= kSeriesLength; ++i) {
        QFile file(folder + u"/k%1.ktd"_s.arg(i, 3, 10, QChar(u'0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("the crossword files were not written");
            return;
        }
    }
    KrydsDokument doc;
    ImageExport::Settings chosen;
    const KtdReader::Context context = KtdReader::Context::forCurrentFolder();
    SeriesExport::Hooks hooks;
    hooks.load = [&doc, &context](const QString& path) {
        return KtdReader::Read(doc, path, context) == KtdReader::Result::Read;
    };
    hooks.chooseImageSettings = [&chosen] {
        chosen = settings(2);
        return true;
    };
    hooks.writeImage = [&doc, &chosen](const QString& path) {
        return ImageExport::renderToFile(doc, kClientHeight, chosen, PaintSettings(), path).written;
    };
    for (auto _ : state) {
        SeriesExport::BunkTrans trans;
        trans.sourcePattern = folder + u"/k+++.ktd"_s;
        trans.imagePattern = folder + u"/out/b+++.tif"_s;
        const SeriesExport::Outcome outcome = SeriesExport::run(trans, hooks);
        if (outcome.processed != kSeriesLength)
            state.SkipWithError("not every crossword of the series was written");
    }
    state.SetItemsProcessed(state.iterations() * kSeriesLength);
}

} // namespace

// 2: black and white, 256: CMYK.
BENCHMARK(BM_RenderAndWriteTiff)->Arg(2)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwriteSameBytes)->Arg(2)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesToTiff)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Fonts need a GUI application; offscreen is enough.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
