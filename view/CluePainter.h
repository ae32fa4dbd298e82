#pragma once

#include "PaintSettings.h"

struct KPoint;

namespace platform {
class Dc;
}

// Draws the text of a clue cell: lines separated by '|', LF or CR, each in
// its own size, width and shift, and the one-byte markers at the start of a
// line that stand for arrows and rules.
namespace CluePainter {

// The cell is a pixels high; x is the left edge of the text, y0 the cell's
// top. clueFont is the clue font description every cell starts from.
void paint(platform::Dc& dc, const KPoint& cell, int a, int x, int y0,
           const platform::LogFont& clueFont, const PaintSettings& settings);

// The line (or marker) of a drawing made at offset 2 that contains height t.
struct Part {
    int line = 1;
    int height = 0;
    int bottom = 0;
    friend bool operator==(const Part&, const Part&) = default;
};
Part measure(const KPoint& cell, int a, int t);

} // namespace CluePainter
