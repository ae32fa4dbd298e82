#pragma once

#include "Samling.h"

class KtdInput;

// The raw crossword that the builder leaves: a size line and one line of
// bytes per row, a letter for a letter cell and anything else for an empty
// clue cell.
namespace RawCrossword {

// What one byte of a row line makes of a cell.
void SetCellFromByte(KPoint& cell, unsigned char b);

// Reads the grid again from the start of the input: skips the size line and
// fills every row of the already sized grid from the lines that follow.
// Positions past a short or missing line become empty clue cells. Leaves the
// input after the last row line.
void ReadGrid(KtdInput& in, Samling& grid);

} // namespace RawCrossword
