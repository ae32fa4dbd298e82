#pragma once

#include "KodeFelt.h"
#include "Samling.h"
#include "Tegning.h"
#include "WKryds.h"

#include "platform/FileDialogData.h"
#include "platform/LogFont.h"

#include <vector>

// The program-wide values a new crossword copies when its window opens.
struct KrydsDefaults {
    WKryds size{13, 10};
    platform::LogFont solutionFont;
    platform::LogFont clueFont;
    double squeeze = 1.0; // cell width = cell height x squeeze
    int showSolution = 1;
    double zoom = 1.09; // 1.0 = 100 %

    // The defaults of a program that found no settings file.
    static KrydsDefaults builtIn();
};

// One crossword: its grid, code fields and pictures, with the display
// settings and flags of its window. Fonts, squeeze, zoom and the
// show-solution flag belong to the window and are not stored in files.
class KrydsDokument {
public:
    static constexpr int kMaxSide = 100; // what the size dialog allows

    explicit KrydsDokument(const KrydsDefaults& defaults = KrydsDefaults::builtIn());

    WKryds size;
    Samling grid;
    platform::LogFont solutionFont;
    platform::LogFont clueFont;
    double squeeze;
    int showSolution;
    double zoom;
    platform::FileDialogData fileDialog;
    std::vector<KodeFelt> kodeFelter;
    std::vector<Tegning> tegninger;
    int modified = 0;
    int untitled = 1;

    // Swaps columns and rows: new cell (y, x) is old cell (x, y). Code
    // fields, pictures and clue texts stay as they are.
    void Transpose();
    // New size; cells inside both sizes keep their contents.
    void Resize(int bredde, int hojde);
    // Replaces size and grid with a new grid of default cells and drops the pictures.
    void resetGrid(int bredde, int hojde);

    static platform::FileDialogData crosswordFileDialog();
};
