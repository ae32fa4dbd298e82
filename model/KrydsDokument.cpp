/*
 * Builds crosswords from the program defaults and reshapes their grid. The constructor copies
 * size, fonts, squeeze, show-solution and zoom from KrydsDefaults and sizes the grid to match.
 * Transpose and Resize keep size and grid in step and set modified, while resetGrid, which the
 * file reader calls before filling the grid, leaves modified alone.
 */
#include "KrydsDokument.h"

using namespace Qt::StringLiterals;

KrydsDefaults KrydsDefaults::builtIn() {
    KrydsDefaults d;
    d.solutionFont.lfHeight = 20;
    d.solutionFont.lfWeight = 400;
    d.solutionFont.lfOutPrecision = 2;
    d.solutionFont.lfPitchAndFamily = 0x32;
    d.solutionFont.setFaceName(QByteArrayLiteral("Arial"));
    // The clue font starts as a copy of the solution font, so only weight and face name differ.
    d.clueFont = d.solutionFont;
    d.clueFont.lfWeight = 600;
    d.clueFont.setFaceName(QByteArrayLiteral("Technical"));
    return d;
}

KrydsDokument::KrydsDokument(const KrydsDefaults& defaults)
    : size(defaults.size), grid(defaults.size.Bredde, defaults.size.Hojde),
      solutionFont(defaults.solutionFont), clueFont(defaults.clueFont), squeeze(defaults.squeeze),
      showSolution(defaults.showSolution), zoom(defaults.zoom), fileDialog(crosswordFileDialog()) {}

platform::FileDialogData KrydsDokument::crosswordFileDialog() {
    using platform::FileDialogData;
    FileDialogData data;
    data.filter = u"Kryds Filer (*.ktd)|*.ktd|All Files (*.*)|*.*|"_s;
    data.defaultExtension = u"KTD"_s;
    data.options = FileDialogData::Explorer | FileDialogData::FileMustExist |
                   FileDialogData::HideReadOnly | FileDialogData::OverwritePrompt;
    return data;
}

void KrydsDokument::Transpose() {
    const int oldBredde = grid.Bredde();
    const int oldHojde = grid.Hojde();
    // Width and height are swapped, so a 13 by 10 grid becomes 10 by 13; both loops count from 1
    // as Cell does.
    Samling turned(oldHojde, oldBredde);
    for (int x = 1; x <= oldBredde; ++x) {
        for (int y = 1; y <= oldHojde; ++y)
            turned.Cell(y, x) = grid.Cell(x, y);
    }
    // The size is set after the grid so that both describe the turned shape.
    grid = std::move(turned);
    size = WKryds(oldHojde, oldBredde);
    modified = 1;
}

void KrydsDokument::Resize(int bredde, int hojde) {
    size = WKryds(bredde, hojde);
    grid.Resize(bredde, hojde);
    modified = 1;
}

void KrydsDokument::resetGrid(int bredde, int hojde) {
    grid = Samling(bredde, hojde);
    size = WKryds(bredde, hojde);
    // Code fields are not cleared here; the reader clears them itself in readSections.
    tegninger.clear();
}
