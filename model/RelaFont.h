#pragma once

#include <cstdint>

// The layout of up to ten text lines in a cell, relative to the cell size.
// Entry n holds the height of line n but the width and vertical shift of
// line n+1: the line metrics below read heights from entry n and widths and
// shifts from entry n-1. Plain data, copied bitwise with its cell.
struct RelaFont {
    static constexpr int kEntries = 10;
    static constexpr double kDefaultHeight = 45.0;
    static constexpr double kDefaultWidth = 0.36;
    static constexpr double kDefaultShift = -0.1;

    double Hoj[kEntries];            // font height in percent of the cell height
    std::int32_t DefVaegt[kEntries]; // 1 = Vaegt was set explicitly
    double Vaegt[kEntries];          // character width as a fraction of the font height
    double Op[kEntries];             // vertical shift in cell heights, positive downwards
    double Reserve;                  // carried through files only

    RelaFont();

    // a = font height, b = font width (0 = not set), c = cell size, one unit.
    void SetEntry(int a, int b, int c, int i);
    // In the operations below n = 0 means every entry and n = 1..10 line n.
    void SetLines(int a, int b, int c, int n);
    void SetLine(int a, int b, int c, int n);
    void SetShift(int a, int b, int n);
    void ShiftDown(int n);
    void ShiftUp(int n);
    // Height of line n lives in entry n itself (not n-1).
    void Grow(int n);
    void Shrink(int n);
    void Widen(int n);
    void Narrow(int n);
    void ClearWidth(int n);

    // Metrics of clue line n in a cell a pixels high; whole pixels.
    int LineHeight(int a, int n) const;
    int LineWidth(int a, int n) const;
    int LineOffset(int a, int n) const;

private:
    template <typename F> void forLine(int n, F&& apply);
    void scaleWidth(int i, double factor);
};
