/*
 * Keeps per-line font heights, widths and shifts for clue cells; the edit operations reach entries
 * through forLine, where 0 means every entry, and the metrics turn an entry into whole pixels for
 * a given cell height.
 */
#include "RelaFont.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Entry indices outside 0..9 come from line numbers the callers did not
// check; they read the nearest entry instead of memory beyond the table.
int clampEntry(int i) {
    return std::clamp(i, 0, RelaFont::kEntries - 1);
}

// trunc() toward zero, kept inside int for values no real cell produces.
int truncToInt(double v) {
    // NaN compares unequal to itself and gives 0; clamping before the cast keeps the conversion
    // defined for huge values.
    if (!(v == v))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(v, lo, hi)));
}

} // namespace

RelaFont::RelaFont() : Reserve(0.0) {
    for (int i = 0; i < kEntries; ++i) {
        Hoj[i] = kDefaultHeight;
        DefVaegt[i] = 0;
        Vaegt[i] = kDefaultWidth;
        // Entry 0 holds the shift of the first line, which starts unshifted; the other entries
        // start 0.1 cell heights upwards.
        Op[i] = i == 0 ? 0.0 : kDefaultShift;
    }
}

// Line n (1..10) addresses entry n-1, 0 addresses all; anything else nothing.
template <typename F> void RelaFont::forLine(int n, F&& apply) {
    if (n == 0) {
        for (int i = 0; i < kEntries; ++i)
            apply(i);
    } else if (n >= 1 && n <= kEntries) {
        apply(n - 1);
    }
}

void RelaFont::SetEntry(int a, int b, int c, int i) {
    if (i < 0 || i >= kEntries)
        return;
    // Height in percent of the cell: a = 10 and c = 50 give 20; a width b = 5 then gives Vaegt 5 /
    // 10 = 0.5.
    Hoj[i] = static_cast<double>(a) * 100.0 / static_cast<double>(c);
    if (b != 0) {
        DefVaegt[i] = 1;
        Vaegt[i] = static_cast<double>(b) / static_cast<double>(a);
    } else {
        DefVaegt[i] = 0;
        Vaegt[i] = kDefaultWidth;
    }
}

void RelaFont::SetLines(int a, int b, int c, int n) {
    if (n == 0) {
        for (int i = 0; i < kEntries; ++i)
            SetEntry(a, b, c, i);
    } else {
        // With one line chosen, every other entry falls back to 20 percent and an unset width; all
        // shifts are cleared afterwards in either case.
        for (int i = 0; i < kEntries; ++i) {
            if (i == n - 1)
                SetEntry(a, b, c, i);
            else
                SetEntry(10, 0, 50, i);
        }
    }
    for (double& op : Op)
        op = 0.0;
    Reserve = 0.0;
}

void RelaFont::SetLine(int a, int b, int c, int n) {
    forLine(n, [&](int i) { SetEntry(a, b, c, i); });
}

void RelaFont::SetShift(int a, int b, int n) {
    forLine(n, [&](int i) { Op[i] = static_cast<double>(b) / static_cast<double>(a); });
}

void RelaFont::ShiftDown(int n) {
    forLine(n, [&](int i) { Op[i] += 0.03; });
}

void RelaFont::ShiftUp(int n) {
    forLine(n, [&](int i) { Op[i] -= 0.03; });
}

void RelaFont::Grow(int n) {
    if (n == 0) {
        for (double& h : Hoj)
            h *= 1.02;
    } else if (n >= 1 && n < kEntries) {
        Hoj[n] *= 1.02;
    }
}

void RelaFont::Shrink(int n) {
    if (n == 0) {
        for (double& h : Hoj)
            h *= 0.98;
    } else if (n >= 1 && n < kEntries) {
        Hoj[n] *= 0.98;
    }
}

// A width that was never set is not scaled: it becomes the explicit default.
void RelaFont::scaleWidth(int i, double factor) {
    // The first Widen or Narrow of an unset width only marks the default 0.36 as set; the next one
    // scales it, to 0.3672 for Widen.
    if (DefVaegt[i] == 0) {
        DefVaegt[i] = 1;
        Vaegt[i] = kDefaultWidth;
    } else {
        Vaegt[i] *= factor;
    }
}

void RelaFont::Widen(int n) {
    forLine(n, [&](int i) { scaleWidth(i, 1.02); });
}

void RelaFont::Narrow(int n) {
    forLine(n, [&](int i) { scaleWidth(i, 0.98); });
}

void RelaFont::ClearWidth(int n) {
    forLine(n, [&](int i) {
        DefVaegt[i] = 0;
        Vaegt[i] = kDefaultWidth;
    });
}

int RelaFont::LineHeight(int a, int n) const {
    const int k = clampEntry(n);
    // Height comes from entry n itself: a = 40 with 45 percent gives 18 + 0.5 = 18.5, truncated to
    // 18.
    return truncToInt(a * Hoj[k] * 0.01 + 0.5);
}

int RelaFont::LineWidth(int a, int n) const {
    const int k = clampEntry(n - 1);
    // Width comes from entry n-1: 40 * 0.45 * 0.36 = 6.48, plus 0.5 gives 6.98, truncated to 6.
    return truncToInt(a * Hoj[k] * 0.01 * Vaegt[k] + 0.5);
}

int RelaFont::LineOffset(int a, int n) const {
    // Lines below 1 use entry 0; a shift of -0.1 in a 40-pixel cell gives -4, truncated toward
    // zero without rounding.
    const int k = n >= 1 ? clampEntry(n - 1) : 0;
    return truncToInt(a * Op[k]);
}
