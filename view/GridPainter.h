#pragma once

#include "PaintSettings.h"

#include <QSize>

class KrydsDokument;

namespace platform {
class Dc;
}

// Draws a whole crossword into a device context: the cursor highlight, the
// letters, the clue cells, the grid lines with their dividers, the frame and
// the pictures. The same drawing serves the window, the printer and images;
// callers size and map the device, the painter fits the grid to the height.
namespace GridPainter {

// The cell size for a drawing area clientHeight high. Never below 1, so that
// a window made very small, or a zoom or squeeze of 0 or less, still gives
// cells the mouse can be mapped onto.
CellSize cellSize(const KrydsDokument& doc, int clientHeight);

// The area the grid covers, margin not included: W x f + 2 by H x c + 2.
QSize gridExtent(const KrydsDokument& doc, int clientHeight);

CellSize paint(platform::Dc& dc, const KrydsDokument& doc, const PaintView& view,
               const PaintSettings& settings);

// The pictures over the cells, in list order, with margin m.
void drawPictures(platform::Dc& dc, const KrydsDokument& doc, int m, CellSize size);

} // namespace GridPainter
