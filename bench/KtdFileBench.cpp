// Reading and writing a full 50 x 50 crossword of three-line clue cells,
// beside reading and writing the same bytes without parsing, which is the
// floor the file code is measured against.

#include "model/KtdReader.h"
#include "model/KtdWriter.h"
#include "platform/MessageRecorder.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

KrydsDokument fullClueCrossword() {
    KrydsDokument doc;
    doc.resetGrid(50, 50);
    for (int x = 1; x <= 50; ++x) {
        for (int y = 1; y <= 50; ++y) {
            KPoint& cell = doc.grid.Cell(x, y);
            // The clue text holds a byte above 127 beside the line separators, so the file code is
            // timed on non-ASCII bytes too.
            cell.SetClue("HOVED-|STAD I|\xd8STRIG");
            // The arguments vary with x and y, so neighbouring cells differ in the file.
            cell.SetLines(30 + x % 7, y % 3 ? 11 : 0, 100, 0);
            cell.SetShift(100, -(x % 5), 2);
            cell.Grow(3);
        }
    }
    return doc;
}

// Built once through fixture() and shared by all four benchmarks. Members initialize in
// declaration order, so dir must stay before path, which names a file inside it.
struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(u"full.ktd"_s);
    KrydsDokument doc = fullClueCrossword();
    // The writer's bytes set the byte counts and are the payload of the plain benchmark.
    QByteArray bytes = KtdWriter::Bytes(doc);
    KtdReader::Context context = KtdReader::Context::forCurrentFolder();
    platform::MessageRecorder quiet;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_KtdWriteAndRead(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        KtdWriter::Write(f.doc, f.path);
        // A fresh document each pass, so every read starts from empty.
        KrydsDokument back;
        KtdReader::Read(back, f.path, f.context);
        benchmark::DoNotOptimize(back.grid.Cell(50, 50).Hoj[0]);
    }
    // Each pass writes the file once and reads it once, hence twice the bytes.
    state.SetBytesProcessed(state.iterations() * f.bytes.size() * 2);
}

void BM_KtdWrite(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        KtdWriter::Write(f.doc, f.path);
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_KtdRead(benchmark::State& state) {
    Fixture& f = fixture();
    // Written once before timing so there is a file to read.
    KtdWriter::Write(f.doc, f.path);
    // Reused, so each read fills the same document again.
    KrydsDokument back;
    for (auto _ : state) {
        KtdReader::Read(back, f.path, f.context);
        benchmark::DoNotOptimize(back.grid.Cell(50, 50).Hoj[0]);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

// The same bytes written the same safe way and read back, without any
// formatting or parsing.
void BM_PlainBytesWriteAndRead(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // QSaveFile writes to a temporary file that commit puts in place of the target.
        QSaveFile out(f.path);
        out.open(QIODevice::WriteOnly);
        out.write(f.bytes);
        out.commit();
        QFile in(f.path);
        in.open(QIODevice::ReadOnly);
        const QByteArray back = in.readAll();
        benchmark::DoNotOptimize(back.constData());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size() * 2);
}

} // namespace

BENCHMARK(BM_KtdWriteAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBytesWriteAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KtdWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KtdRead)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
