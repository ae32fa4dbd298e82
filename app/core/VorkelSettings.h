#pragma once

#include "model/KrydsDokument.h"
#include "platform/LogFont.h"
#include "view/PaintSettings.h"

#include <QByteArray>
#include <QString>

namespace platform {
class ProfileFile;
}

// The drawing program's program-wide settings: read once at start from
// section "Opsat" of the settings file, changed by commands, written back
// only when the user saves them.
struct VorkelSettings {
    static constexpr const char* kSection = "Opsat";
    static constexpr int kMinZoomPercent = 10;
    static constexpr int kMaxZoomPercent = 1000;

    platform::LogFont solutionFont;   // "LosFont"
    platform::LogFont clueFont;       // "LedFont", "LedStor"
    WKryds defaultSize{13, 10};       // "Bredde", "Hojde"
    unsigned char showSolution = 1;   // "Losning"
    float zoomPercent = 109.0f;       // "Zoom" in tenths of a percent
    int clueSqueeze = 100;            // "MasFont", width of clue text in percent
    float clueSqueezeFactor = 100.0f; // the same as a float, for the painter
    unsigned char centreClues = 0;    // "Midtstil"
    int arrowPenWidth = 1;            // "Piltyk"
    int letterWeight = 400;           // "Bogstavtyk"
    int gridPenWidth = 1;             // "Stregtyk"
    float cellSqueeze = 1.0f;         // "Sqeeze" / 100: cell width / cell height
    QByteArray pictureFolder;         // "Pix", at most 511 bytes
    QColor clueColour = Qt::black;    // chosen in the clue font dialog, not saved
    QColor letterColour = Qt::black;  // chosen in the solution font dialog, not saved

    // Reads every key with its default. pixDefault is the picture folder the
    // installation recorded in the registry. Values no window could be drawn
    // with (a size outside 1..100, a zoom outside 10..1000 %, a squeeze of 0
    // or less) are replaced by their defaults.
    static VorkelSettings read(const platform::ProfileFile& file, const QByteArray& pixDefault);

    // Writes every key in the program's order. activeSqueeze is the squeeze
    // of the active crossword window, or nothing when none is open.
    bool write(platform::ProfileFile& file, std::optional<double> activeSqueeze) const;

    // What a new crossword window copies.
    KrydsDefaults documentDefaults() const;
    // What the painter needs of them.
    PaintSettings paintSettings() const;
};
