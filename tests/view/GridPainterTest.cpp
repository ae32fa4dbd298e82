/*
 * Tests that GridPainter draws a crossword into a recording DC. Each test builds a grid with the
 * helpers below, paints it or calls the size functions directly, and then checks the recorded
 * lines, fills, texts and pictures. With zoom 1, the worked numbers in the tests give a cell
 * height of c = clientHeight / (rows + 2) and a cell width of f = c * squeeze. The grid's top-left
 * line sits at (10, 10).
 */
#include "view/GridPainter.h"
#include "model/KrydsDokument.h"
#include "platform/dc/RecordingDc.h"

#include <gtest/gtest.h>

using platform::Pen;
using platform::RecordingDc;
using Line = RecordingDc::Line;

namespace {

// These are the pens the tests expect under default PaintSettings: thin black for inner lines and
// thick red for the outer frame.
const Pen kInner{Qt::black, 1};
const Pen kFrame{QColor(200, 0, 0), 3};

// Client height 600 and 10 rows at zoom 100: cells 50 high.
KrydsDokument crossword(int w, int h, double squeeze = 1.0) {
    // Zoom 1.0 keeps c at clientHeight / (rows + 2), so 10 rows in 600 give 50.
    KrydsDokument doc;
    doc.resetGrid(w, h);
    doc.zoom = 1.0;
    doc.squeeze = squeeze;
    return doc;
}

PaintView view(int height = 600) {
    PaintView v;
    v.clientHeight = height;
    return v;
}

// Each call records into a fresh DC, so strokes from separate paints never mix.
RecordingDc paint(const KrydsDokument& doc, const PaintView& v = view(),
                  const PaintSettings& s = PaintSettings()) {
    RecordingDc dc;
    GridPainter::paint(dc, doc, v, s);
    return dc;
}

// The endpoints, their order and the pen must all match, so the same segment drawn in reverse does
// not count.
bool hasLine(const RecordingDc& dc, QPoint from, QPoint to, const Pen& pen) {
    return dc.lines().contains(Line{from, to, pen});
}

} // namespace

TEST(GridPainter, CellSizeFollowsHeightZoomAndSqueezeAndNeverDropsBelowOne) {
    const struct {
        int height;
        double zoom, squeeze;
        CellSize size;
    } cases[] = {
        {600, 1.0, 0.8, {50, 40}}, {600, 2.0, 1.0, {100, 100}},      {599, 1.0, 1.0, {49, 49}},
        {600, 0.0, 1.0, {1, 1}},   {600, 1.0, 0.0, {50, 1}},         {600, -3.0, -1.0, {1, 1}},
        {5, 1.0, 1.0, {1, 1}},     {600, 1e12, 1.0, {20000, 20000}},
    };
    // For example, 600 / 12 = 50 high and 50 * 0.8 = 40 wide. 599 / 12 = 49.9 truncates to 49.
    // Zero or negative factors clamp each side to 1, and zoom 1e12 caps them at 20000.
    for (const auto& c : cases) {
        KrydsDokument doc = crossword(13, 10, c.squeeze);
        doc.zoom = c.zoom;
        EXPECT_EQ(GridPainter::cellSize(doc, c.height), c.size) << c.height << " " << c.zoom;
    }
    // The extent is 13 columns * 40 and 10 rows * 50 = 500, each plus 2.
    EXPECT_EQ(GridPainter::gridExtent(crossword(13, 10, 0.8), 600), QSize(13 * 40 + 2, 502));
}

TEST(GridPainter, HighlightsTheCursorCellOnScreenOnly) {
    const KrydsDokument doc = crossword(13, 10, 0.8);
    PaintView v = view();
    v.cursorColumn = 3;
    v.cursorRow = 2;
    const RecordingDc dc = paint(doc, v);
    // With f = 40 and c = 50, column 3 starts at 10 + 2 * 40 = 90 and row 2 at 10 + 50 = 60,
    // giving the fill below.
    ASSERT_EQ(dc.fills().size(), 1);
    // One unit inside the left grid line, up to the others.
    EXPECT_EQ(dc.fills()[0].rect, QRect(QPoint(91, 60), QPoint(129, 109)));
    EXPECT_EQ(dc.fills()[0].colour, QColor(255, 255, 0));

    // With highlighting off, the same cursor position gives no fill at all.
    v.highlightCursor = false;
    EXPECT_TRUE(paint(doc, v).fills().isEmpty());
}

TEST(GridPainter, DividerLeavesAGapOneCellHighAndTheFrameIsWhole) {
    KrydsDokument doc = crossword(3, 2, 0.8);
    // Cells are addressed as (column, row). Clearing HojreKant removes only that cell's share of
    // the line to its right.
    doc.grid.Cell(1, 1).HojreKant = false;
    doc.grid.Cell(2, 2).BundKant = false; // on the border: the frame ignores it
    doc.grid.Cell(3, 1).HojreKant = false;
    doc.grid.Cell(2, 1).BundKant = false;
    // 2 rows + 2 in 600: c = 150, f = 120.
    const RecordingDc dc = paint(doc);
    // Between columns 1 and 2: only the second row's segment.
    EXPECT_FALSE(hasLine(dc, {130, 10}, {130, 160}, kInner));
    EXPECT_TRUE(hasLine(dc, {130, 160}, {130, 310}, kInner));
    EXPECT_TRUE(hasLine(dc, {250, 10}, {250, 160}, kInner));
    // Under row 1: cells 1 and 3, not 2.
    EXPECT_TRUE(hasLine(dc, {10, 160}, {130, 160}, kInner));
    EXPECT_FALSE(hasLine(dc, {130, 160}, {250, 160}, kInner));
    EXPECT_TRUE(hasLine(dc, {250, 160}, {370, 160}, kInner));
    // The frame: four whole strokes with the frame pen.
    for (const auto& [from, to] :
         {std::pair{QPoint(10, 10), QPoint(10, 310)}, std::pair{QPoint(370, 10), QPoint(370, 310)},
          std::pair{QPoint(10, 10), QPoint(370, 10)}, std::pair{QPoint(10, 310), QPoint(370, 310)}})
        EXPECT_TRUE(hasLine(dc, from, to, kFrame)) << from.x() << "," << from.y();
    EXPECT_EQ(dc.currentPen(), Pen{}); // the DC's own pen is back
}

TEST(GridPainter, OneByOneGridIsFourFrameLines) {
    const RecordingDc dc = paint(crossword(1, 1));
    // 1 row + 2 in 600: c = 200.
    const QList<Line> expected = {{{10, 10}, {10, 210}, kFrame},
                                  {{210, 10}, {210, 210}, kFrame},
                                  {{10, 10}, {210, 10}, kFrame},
                                  {{10, 210}, {210, 210}, kFrame}};
    // An exact list: the two verticals come before the two horizontals, and no inner line is
    // drawn.
    EXPECT_EQ(dc.lines(), expected);
}

TEST(GridPainter, ThicknessZeroLeavesOutGridAndFrameButNotTheCells) {
    KrydsDokument doc = crossword(2, 1);
    doc.grid.Cell(1, 1).SetLetter('K');
    doc.grid.Cell(2, 1).SetClue("LEDE");
    PaintSettings s;
    s.gridPenWidth = 0;
    const RecordingDc dc = paint(doc, view(), s);
    // Width 0 removes every stroke, yet the letter, the clue and one fill are still recorded.
    EXPECT_TRUE(dc.lines().isEmpty());
    EXPECT_EQ(dc.texts().size(), 2);
    EXPECT_EQ(dc.fills().size(), 1);
}

TEST(GridPainter, LettersAreCentredByTheirWidthsAndOverhangNarrowCells) {
    KrydsDokument doc = crossword(4, 10, 0.4); // c = 50, f = 20
    doc.grid.Cell(1, 1).SetLetter('W');
    doc.grid.Cell(2, 1).SetLetter('\xc6'); // Æ: as wide as W
    doc.grid.Cell(3, 1).SetLetter('\xd8'); // Ø: as wide as A
    doc.grid.Cell(4, 1).SetLetter('I');
    RecordingDc dc;
    dc.setAbcWidth('W', {2, 60, 2});
    dc.setAbcWidth('A', {1, 10, 1});
    dc.setAbcWidth('I', {3, 4, 3});
    GridPainter::paint(dc, doc, view(), PaintSettings());
    ASSERT_EQ(dc.texts().size(), 4);
    // d = floor((f - (A + B + C)) / 2 + 0.5), signed.
    EXPECT_EQ(dc.texts()[0].at, QPoint(10 - 22, 10));
    EXPECT_EQ(dc.texts()[1].at, QPoint(30 - 22, 10));
    EXPECT_EQ(dc.texts()[2].at, QPoint(50 + 4, 10));
    EXPECT_EQ(dc.texts()[3].at, QPoint(70 + 5, 10));
    // The letters are a whole cell high in the solution font.
    EXPECT_EQ(dc.texts()[0].font.lfHeight, 50);
    EXPECT_EQ(dc.texts()[0].font.faceName(), QByteArray("Arial"));
}

TEST(GridPainter, CluesStartATwentiethOfTheCellRightOfTheirLine) {
    for (double squeeze : {1.0, 0.5}) {
        KrydsDokument doc = crossword(3, 10, squeeze); // c = 50
        doc.grid.Cell(2, 3).SetClue("LEDE");
        const RecordingDc dc = paint(doc);
        ASSERT_EQ(dc.texts().size(), 1);
        // Column 2's left line is at 10 + f, plus 50 / 20 = 2. Row 3 starts two cells down at 10 +
        // 100.
        const int f = int(50 * squeeze);
        EXPECT_EQ(dc.texts()[0].at, QPoint(10 + f + 50 / 20, 10 + 2 * 50)) << squeeze;
    }
}

TEST(GridPainter, HiddenSolutionShowsOnlyClues) {
    KrydsDokument doc = crossword(2, 1);
    doc.grid.Cell(1, 1).SetLetter('K');
    doc.grid.Cell(2, 1).SetClue("LEDE");
    // showSolution 0 suppresses letter cells but keeps clue text.
    doc.showSolution = 0;
    const RecordingDc dc = paint(doc);
    ASSERT_EQ(dc.texts().size(), 1);
    EXPECT_EQ(dc.texts()[0].text, QByteArray("LEDE"));
}

TEST(GridPainter, PicturesAreDrawnLastOverTheirCells) {
    KrydsDokument doc = crossword(4, 10, 0.8); // c = 50, f = 40
    Tegning picture;
    picture.Kol = 0;
    picture.Raekke = 0;
    picture.BreddeFelter = 2.0f;
    picture.Dib = QByteArray(40, 'x');
    doc.tegninger.push_back(picture);
    // This picture has no Dib, and the test expects it to produce no recorded picture.
    Tegning unloaded;
    unloaded.Kol = 1;
    doc.tegninger.push_back(unloaded);
    const RecordingDc dc = paint(doc);
    ASSERT_EQ(dc.pictures().size(), 1);
    // BreddeFelter 2 spans 2 * 40 = 80 units across and one cell of 50 down. The rectangle is
    // inclusive, hence the -1.
    EXPECT_EQ(dc.pictures()[0].dest, QRect(QPoint(10, 10), QPoint(10 + 80 - 1, 10 + 50 - 1)));
}
