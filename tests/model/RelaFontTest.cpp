#include "model/RelaFont.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(RelaFont, DefaultsHeightWidthAndShifts) {
    const RelaFont f;
    for (int i = 0; i < RelaFont::kEntries; ++i) {
        EXPECT_EQ(f.Hoj[i], 45.0);
        EXPECT_EQ(f.DefVaegt[i], 0);
        EXPECT_EQ(f.Vaegt[i], 0.36);
        EXPECT_EQ(f.Op[i], i == 0 ? 0.0 : -0.1);
    }
    EXPECT_EQ(f.Reserve, 0.0);
}

TEST(RelaFont, SetEntryDerivesPercentAndWidthRatio) {
    RelaFont f;
    // 30 of 60 gives 50 percent; a width of 12 on height 30 gives ratio 0.4 and marks the width
    // defined.
    f.SetEntry(30, 12, 60, 4);
    EXPECT_DOUBLE_EQ(f.Hoj[4], 50.0);
    EXPECT_EQ(f.DefVaegt[4], 1);
    EXPECT_DOUBLE_EQ(f.Vaegt[4], 0.4);
    // A zero width clears the flag and puts the default ratio 0.36 back.
    f.SetEntry(30, 0, 60, 4);
    EXPECT_EQ(f.DefVaegt[4], 0);
    EXPECT_EQ(f.Vaegt[4], 0.36);
    f.SetEntry(30, 0, 60, 10); // no entry 10: nothing happens
    EXPECT_EQ(f.Hoj[9], 45.0);
}

TEST(RelaFont, SetLinesGivesOtherEntriesTwentyPercentAndClearsShifts) {
    RelaFont f;
    f.Reserve = 3.0;
    f.SetLines(38, 0, 100, 3);
    for (int i = 0; i < RelaFont::kEntries; ++i) {
        EXPECT_DOUBLE_EQ(f.Hoj[i], i == 2 ? 38.0 : 20.0) << i;
        EXPECT_EQ(f.Op[i], 0.0);
    }
    EXPECT_EQ(f.Reserve, 0.0);

    RelaFont all;
    all.SetLines(25, 10, 50, 0);
    for (int i = 0; i < RelaFont::kEntries; ++i) {
        EXPECT_DOUBLE_EQ(all.Hoj[i], 50.0);
        EXPECT_DOUBLE_EQ(all.Vaegt[i], 0.4);
        EXPECT_EQ(all.Op[i], 0.0);
    }
}

TEST(RelaFont, SetLineLeavesShiftsAndOtherEntries) {
    RelaFont f;
    f.SetLine(20, 0, 40, 2);
    EXPECT_DOUBLE_EQ(f.Hoj[1], 50.0);
    EXPECT_EQ(f.Hoj[0], 45.0);
    EXPECT_EQ(f.Op[1], -0.1);
}

// Heights live in entry n, widths and shifts in entry n-1.
TEST(RelaFont, LineOperationsAddressTheirEntries) {
    RelaFont f;
    f.Grow(1);
    EXPECT_DOUBLE_EQ(f.Hoj[1], 45.0 * 1.02);
    EXPECT_EQ(f.Hoj[0], 45.0);
    f.Shrink(0);
    EXPECT_DOUBLE_EQ(f.Hoj[0], 45.0 * 0.98);
    EXPECT_DOUBLE_EQ(f.Hoj[1], 45.0 * 1.02 * 0.98);

    f.Widen(1);
    EXPECT_EQ(f.DefVaegt[0], 1);
    EXPECT_EQ(f.DefVaegt[1], 0);
    f.ClearWidth(1);
    EXPECT_EQ(f.DefVaegt[0], 0);

    f.ShiftDown(2);
    EXPECT_DOUBLE_EQ(f.Op[1], -0.07);
    f.ShiftUp(0);
    EXPECT_DOUBLE_EQ(f.Op[0], -0.03);
    EXPECT_DOUBLE_EQ(f.Op[1], -0.1);

    f.SetShift(50, 5, 3);
    EXPECT_DOUBLE_EQ(f.Op[2], 0.1);
    // Line numbers past the table change nothing.
    const RelaFont before = f;
    f.Grow(10);
    f.Widen(11);
    f.ShiftDown(-1);
    EXPECT_EQ(std::memcmp(&before, &f, sizeof f), 0);
}

TEST(RelaFont, WidenFirstDefinesThenScales) {
    RelaFont f;
    // The first Widen marks entry 1 defined at the default ratio; later calls scale it by 1.02
    // (0.36 x 1.02 = 0.3672) and Narrow by 0.98.
    f.Widen(2);
    EXPECT_EQ(f.DefVaegt[1], 1);
    EXPECT_EQ(f.Vaegt[1], 0.36);
    f.Widen(2);
    EXPECT_DOUBLE_EQ(f.Vaegt[1], 0.3672);
    f.Narrow(2);
    EXPECT_DOUBLE_EQ(f.Vaegt[1], 0.3672 * 0.98);
}

TEST(RelaFont, LineMetrics) {
    RelaFont f;
    f.Hoj[1] = 33.3;
    f.Vaegt[0] = 0.5;
    f.Op[2] = 0.255;
    const struct {
        const char* what;
        int got;
        int expected;
    } cases[] = {
        {"height of line 1 from entry 1", f.LineHeight(100, 1), 33},
        {"height rounds half up", f.LineHeight(10, 2), 5},         // 4.5 + 0.5
        {"width of line 1 from entry 0", f.LineWidth(100, 1), 23}, // 45 * 0.5 = 22.5
        {"width of line 0 uses entry 0", f.LineWidth(100, 0), 23},
        {"offset of line 1 is entry 0", f.LineOffset(100, 1), 0},
        {"offset of line 2 is entry 1", f.LineOffset(100, 2), -10},
        {"offset truncates toward zero", f.LineOffset(100, 3), 25},
        {"offset of line 0 uses entry 0", f.LineOffset(100, 0), 0},
        {"line past the table reads the last entry", f.LineHeight(100, 12), 45},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}
