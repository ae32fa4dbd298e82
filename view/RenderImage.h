#pragma once

#include "PaintSettings.h"

#include <QImage>

class KrydsDokument;

// Draws a crossword into a new white image of the given size, as the grid
// painter draws it in a window of that size, without the cursor highlight.
QImage renderImage(const KrydsDokument& doc, QSize size, const PaintSettings& settings);
