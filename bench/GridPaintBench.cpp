// Painting a 50 x 50 crossword of clue cells (three lines and an arrow each)
// onto a 1920 x 1080 image, beside only filling that image: a screen paint
// should fit one frame of a 60 Hz display.

#include "model/KrydsDokument.h"
#include "platform/dc/QPainterDc.h"
#include "view/GridPainter.h"
#include "view/RenderImage.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

KrydsDokument fullClueCrossword() {
    KrydsDokument doc;
    doc.resetGrid(50, 50);
    doc.zoom = 1.0;
    const char* arrows = "]>[^!#";
    for (int x = 1; x <= 50; ++x) {
        for (int y = 1; y <= 50; ++y) {
            KPoint& cell = doc.grid.Cell(x, y);
            QByteArray text("ORD|LEDE|TEKST|");
            text.append(arrows[(x + y) % 6]);
            cell.SetClue(text);
            cell.SetLines(30, 0, 100, 0);
        }
    }
    return doc;
}

void BM_PaintFullClueCrossword(benchmark::State& state) {
    const KrydsDokument doc = fullClueCrossword();
    QImage image(1920, 1080, QImage::Format_RGB32);
    PaintView view;
    view.clientHeight = 1080;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::QPainterDc dc(painter, QSize(96, 96));
        GridPainter::paint(dc, doc, view, PaintSettings());
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_FillImageOnly(benchmark::State& state) {
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_PaintFullClueCrossword)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillImageOnly)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Fonts need a GUI application; offscreen is enough.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
