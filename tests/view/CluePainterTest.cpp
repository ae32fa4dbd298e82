#include "view/CluePainter.h"
#include "model/KPoint.h"
#include "platform/dc/RecordingDc.h"

#include <gtest/gtest.h>

using platform::Pen;
using platform::RecordingDc;
using Line = RecordingDc::Line;

namespace {

const Pen kCellPen{Qt::black, 1};
const Pen kArrowPen{QColor(0, 0, 255), 2};

PaintSettings settings() {
    PaintSettings s;
    s.arrowPenWidth = 2;
    return s;
}

// Draws one cell 100 units high at (0, 0) with a fresh layout.
RecordingDc draw(const QByteArray& text, const PaintSettings& s = settings(), int a = 100) {
    KPoint cell;
    cell.SetClue(text);
    RecordingDc dc;
    platform::LogFont font;
    font.setFaceName("Technical");
    CluePainter::paint(dc, cell, a, 0, 0, font, s);
    return dc;
}

QList<Line> strokes(std::initializer_list<std::pair<QPoint, QPoint>> segments, Pen pen) {
    QList<Line> result;
    for (const auto& [from, to] : segments)
        result.append({from, to, pen});
    return result;
}

} // namespace

// Every marker at the start of line 1 of a 100-unit cell: line 1 has no
// shift, so the markers that follow the text cursor start at 0.
TEST(CluePainter, EveryMarkerDrawsItsStrokes) {
    const struct {
        const char* text;
        QList<Line> lines;
    } cases[] = {
        {"_", strokes({{{0, 0}, {90, 0}}}, kCellPen)},
        {"__", strokes({{{0, 0}, {190, 0}}}, kCellPen)},
        {"^", strokes({{{16, 0}, {16, 33}},
                       {{16, 33}, {50, 33}},
                       {{50, 33}, {33, 27}},
                       {{50, 33}, {33, 39}}},
                      kCellPen)},
        {"~", strokes({{{16, 0}, {16, -33}},
                       {{16, -33}, {50, -33}},
                       {{50, -33}, {33, -39}},
                       {{50, -33}, {33, -27}}},
                      kCellPen)},
        {">", strokes({{{80, -66}, {128, -66}},
                       {{128, -66}, {128, -33}},
                       {{128, -33}, {122, -50}},
                       {{128, -33}, {134, -50}}},
                      kCellPen)},
        {"\xbd", strokes({{{16, -66}, {-32, -66}},
                          {{-32, -66}, {-32, -33}},
                          {{-32, -33}, {-38, -50}},
                          {{-32, -33}, {-26, -50}}},
                         kCellPen)},
        {"<", strokes({{{16, -66}, {-33, -66}},
                       {{-33, -66}, {-33, -33}},
                       {{-33, -33}, {-39, -50}},
                       {{-33, -33}, {-27, -50}}},
                      kCellPen)},
        {"#",
         strokes({{{80, 0}, {128, 0}}, {{128, 0}, {112, 6}}, {{128, 0}, {112, -6}}}, kCellPen)},
        {"!",
         strokes({{{66, 25}, {66, 64}}, {{66, 64}, {72, 48}}, {{66, 64}, {60, 48}}}, kCellPen)},
        {"@", strokes({{{0, 5}, {0, 90}}}, kCellPen)},
        {"[", strokes({{{0, 10}, {0, 80}}, {{0, 80}, {-6, 60}}, {{0, 80}, {6, 60}}}, kArrowPen)},
        {"]", strokes({{{10, 0}, {80, 0}}, {{80, 0}, {60, 6}}, {{80, 0}, {60, -6}}}, kArrowPen)},
        {"{",
         strokes({{{25, 10}, {25, 0}}, {{25, 0}, {80, 0}}, {{80, 0}, {60, 6}}, {{80, 0}, {60, -6}}},
                 kArrowPen)},
        // 100 * LineWidth(100, 1) / 4 would be 400, four cells down: the bar
        // stays at 6/10 of its own cell.
        {"}",
         strokes({{{10, 60}, {0, 60}}, {{0, 60}, {0, 90}}, {{0, 90}, {-6, 60}}, {{0, 90}, {6, 60}}},
                 kArrowPen)},
        {"\xa4",
         strokes({{{90, 25}, {0, 25}}, {{0, 25}, {0, 80}}, {{0, 80}, {-6, 60}}, {{0, 80}, {6, 60}}},
                 kArrowPen)},
    };
    for (const auto& c : cases) {
        const RecordingDc dc = draw(c.text);
        EXPECT_EQ(dc.lines(), c.lines) << c.text;
        EXPECT_TRUE(dc.texts().isEmpty()) << c.text;
    }
}

TEST(CluePainter, LinesAdvanceByTheirShiftAndHeight) {
    const struct {
        const char* text;
        QList<std::pair<QPoint, QByteArray>> texts;
        QList<Line> lines;
    } cases[] = {
        // The arrow takes line 2, whose shift of -0.1 moves it up.
        {"HUND|^",
         {{{0, 0}, "HUND"}},
         strokes({{{16, 35}, {16, 68}},
                  {{16, 68}, {50, 68}},
                  {{50, 68}, {33, 62}},
                  {{50, 68}, {33, 74}}},
                 kCellPen)},
        // An empty line still moves the cursor.
        {"A||B", {{{0, 0}, "A"}, {{0, 70}, "B"}}, {}},
        {"^X",
         {{{0, -10}, "X"}},
         strokes({{{16, 0}, {16, 33}},
                  {{16, 33}, {50, 33}},
                  {{50, 33}, {33, 27}},
                  {{50, 33}, {33, 39}}},
                 kCellPen)},
        // The two-cell rule swallows the line end after it.
        {"|__|TEXT", {{{0, 25}, "TEXT"}}, strokes({{{0, 35}, {190, 35}}}, kCellPen)},
        // A marker inside a line is text.
        {"A>B", {{{0, 0}, "A>B"}}, {}},
        {"EN\nTO\rTRE", {{{0, 0}, "EN"}, {{0, 35}, "TO"}, {{0, 70}, "TRE"}}, {}},
    };
    for (const auto& c : cases) {
        const RecordingDc dc = draw(c.text);
        QList<std::pair<QPoint, QByteArray>> texts;
        for (const auto& t : dc.texts())
            texts.append({t.at, t.text});
        EXPECT_EQ(texts, c.texts) << c.text;
        EXPECT_EQ(dc.lines(), c.lines) << c.text;
    }
}

TEST(CluePainter, FontFollowsEachLinesHeightAndWidth) {
    KPoint cell;
    cell.SetClue("STOR|lille");
    cell.Hoj[1] = 30.0;  // line 1's height
    cell.Hoj[2] = 20.0;  // line 2's height
    cell.Vaegt[1] = 0.5; // line 2's width
    cell.DefVaegt[1] = 1;
    RecordingDc dc;
    PaintSettings s = settings();
    s.letterWeight = 700;
    CluePainter::paint(dc, cell, 100, 0, 0, platform::LogFont{}, s);
    ASSERT_EQ(dc.texts().size(), 2);
    EXPECT_EQ(dc.texts()[0].font.lfHeight, 30);
    EXPECT_EQ(dc.texts()[0].font.lfWidth, 16); // LineWidth(100, 1) = 45 * 0.36
    EXPECT_EQ(dc.texts()[0].font.lfWeight, 700);
    EXPECT_EQ(dc.texts()[1].font.lfHeight, 20);
    EXPECT_EQ(dc.texts()[1].font.lfWidth, 15); // 30 * 0.5

    // LedStor and MasFont scale the font: -20 gives the same magnitude.
    s.clueFontHeight = 40;
    s.clueSqueeze = 50;
    dc.clear();
    CluePainter::paint(dc, cell, 100, 0, 0, platform::LogFont{}, s);
    EXPECT_EQ(dc.texts()[0].font.lfHeight, 60);
    EXPECT_EQ(dc.texts()[0].font.lfWidth, 8);
    // The DC gets its own font and pen back.
    EXPECT_EQ(dc.currentFont(), RecordingDc().currentFont());
    EXPECT_EQ(dc.currentPen(), Pen{});
}

TEST(CluePainter, CentredLinesUseTheBoxAndDownwardTextStartsAtTheRight) {
    PaintSettings s = settings();
    s.centreClues = true;
    const RecordingDc centred = draw("MIDT|TO", s);
    ASSERT_EQ(centred.texts().size(), 2);
    // The box starts a/19 left of x and ends at the cell's right and bottom.
    EXPECT_EQ(centred.texts()[0].box, QRect(QPoint(-5, 0), QPoint(99, 99)));
    EXPECT_EQ(centred.texts()[1].box, QRect(QPoint(-5, 35), QPoint(99, 99)));

    const RecordingDc down = draw("\xa3LODRET|NORMAL");
    ASSERT_EQ(down.texts().size(), 2);
    EXPECT_EQ(down.texts()[0].at, QPoint(90, 0));
    EXPECT_EQ(down.texts()[0].font.lfEscapement, 2700);
    EXPECT_EQ(down.texts()[1].at, QPoint(0, 35)); // the indent is used once
    EXPECT_EQ(down.texts()[1].font.lfEscapement, 2700);
}

// Rules drawn after an arrow keep the cell's pen, not the arrow's.
TEST(CluePainter, CellPenComesBackAfterAnArrow) {
    const RecordingDc dc = draw("]|_");
    ASSERT_FALSE(dc.lines().isEmpty());
    EXPECT_EQ(dc.lines().last().pen, kCellPen);
}

TEST(CluePainter, OddCellsDrawNothingOrStayInsideTheirBuffers) {
    EXPECT_TRUE(draw("TEKST", settings(), 0).texts().isEmpty()); // a < 1

    KPoint cell;
    cell.SetClue("SKJULT");
    RecordingDc clipped;
    clipped.setClip(QRect(500, 500, 10, 10));
    CluePainter::paint(clipped, cell, 100, 0, 0, platform::LogFont{}, settings());
    EXPECT_TRUE(clipped.texts().isEmpty());

    // One line longer than the line buffer is cut at 199 bytes.
    const RecordingDc longLine = draw(QByteArray(600, 'X'));
    ASSERT_EQ(longLine.texts().size(), 1);
    EXPECT_EQ(longLine.texts()[0].text.size(), 199);

    // Twelve lines: the lines past the tenth use the last layout entry.
    const RecordingDc many = draw("1|2|3|4|5|6|7|8|9|10|11|12");
    EXPECT_EQ(many.texts().size(), 12);
}

TEST(CluePainter, MeasurerFindsTheLineUnderAPoint) {
    KPoint cell;
    cell.SetClue("HUND|^");
    const struct {
        int t;
        CluePainter::Part part;
    } cases[] = {
        {10, {1, 45, 47}}, // in "HUND"
        {46, {1, 45, 47}},
        {47, {3, 45, 72}}, // past the arrow (which moved up): below the last line
        {500, {3, 45, 72}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CluePainter::measure(cell, 100, c.t), c.part) << c.t;

    cell.SetClue("@|B");
    EXPECT_EQ(CluePainter::measure(cell, 100, 1), (CluePainter::Part{1, 0, 2}));
    EXPECT_EQ(CluePainter::measure(cell, 100, 5), (CluePainter::Part{2, 45, 37}));
}
