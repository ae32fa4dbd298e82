#pragma once

#include "platform/LogFont.h"

#include <QColor>

// The program-wide values that change how crosswords are drawn.
struct PaintSettings {
    int gridPenWidth = 1;     // "Stregtyk": grid lines and the clue cell pen; 0 = no grid
    int letterWeight = 400;   // "Bogstavtyk": weight of the clue text
    int arrowPenWidth = 1;    // "Piltyk"
    int clueFontHeight = 20;  // "LedStor": scales every clue line's font height
    int clueSqueeze = 100;    // "MasFont": width of clue text in percent
    bool centreClues = false; // "Midtstil"
    QColor clueColour = Qt::black;
    QColor letterColour = Qt::black;
};

// What the view adds: where the cursor is, how tall the drawing area is.
struct PaintView {
    int clientHeight = 0; // the bottom of the area the grid is fitted into
    int cursorColumn = 1; // from 1
    int cursorRow = 1;
    int margin = 10;
    QColor frameColour = QColor(200, 0, 0);
    // Off for printed pages, print preview and exported images.
    bool highlightCursor = true;
};

// Cell height c and cell width f in logical units.
struct CellSize {
    int c = 1;
    int f = 1;
    friend bool operator==(const CellSize&, const CellSize&) = default;
};
