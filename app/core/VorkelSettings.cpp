/*
 * Converts section "Opsat" of the settings file to and from the settings struct. It also derives
 * what a new crossword window and the painter take from those settings. read starts from the
 * built-in defaults, takes each stored key and resets any value that is out of range. write stores
 * every field again, turning floats back into the whole tenths or hundredths they were read from.
 */
#include "VorkelSettings.h"

#include "platform/ProfileFile.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxFace = 63;
constexpr int kMaxPix = 511;

// Settings are stored in whole tenths or hundredths; the float they are kept
// in makes 29 % come back as 28.999..., which plain truncation would turn
// into 28 on every save. Values that are whole up to float noise stay whole;
// everything else is truncated.
int truncKeepingWholeNumbers(double v) {
    // Non-finite input gives 0. The clamp keeps the later cast within the range of int.
    if (!std::isfinite(v))
        return 0;
    v = std::clamp(v, -2147483648.0, 2147483647.0);
    const double nearest = std::round(v);
    // For example, 28.99998 lies within 1e-4 of 29 and gives 29, while 28.7 truncates to 28 and
    // -3.7 to -3.
    return static_cast<int>(std::fabs(v - nearest) < 1e-4 ? nearest : std::trunc(v));
}

} // namespace

VorkelSettings VorkelSettings::read(const platform::ProfileFile& file,
                                    const QByteArray& pixDefault) {
    const QByteArray section = kSection;
    auto readInt = [&](const char* key, int def) { return file.readInt(section, key, def); };

    VorkelSettings s;
    const KrydsDefaults builtIn = KrydsDefaults::builtIn();
    s.solutionFont = builtIn.solutionFont;
    s.solutionFont.setFaceName(file.readString(section, "LosFont", "Arial", kMaxFace));
    // The clue font copies the solution font's other fields, then takes weight 600 and a face of
    // its own.
    s.clueFont = s.solutionFont;
    s.clueFont.lfWeight = 600;
    s.clueFont.setFaceName(file.readString(section, "LedFont", "Technical", kMaxFace));

    s.defaultSize = WKryds(readInt("Bredde", 13), readInt("Hojde", 10));
    // A width or height that is out of range resets both to 13 x 10.
    if (s.defaultSize.Bredde < 1 || s.defaultSize.Bredde > KrydsDokument::kMaxSide ||
        s.defaultSize.Hojde < 1 || s.defaultSize.Hojde > KrydsDokument::kMaxSide)
        s.defaultSize = WKryds(13, 10);
    s.showSolution = readInt("Losning", 1) != 0 ? 1 : 0;
    // Zoom is stored in tenths of a percent, so 1090 becomes 109.0 %.
    s.zoomPercent = static_cast<float>(readInt("Zoom", 1090)) / 10.0f;
    if (s.zoomPercent < kMinZoomPercent || s.zoomPercent > kMaxZoomPercent)
        s.zoomPercent = 109.0f;
    s.clueFont.lfHeight = readInt("LedStor", 20);
    s.clueSqueeze = readInt("MasFont", 100);
    if (s.clueSqueeze <= 0)
        s.clueSqueeze = 100;
    s.clueSqueezeFactor = static_cast<float>(s.clueSqueeze);
    s.centreClues = static_cast<unsigned char>(readInt("Midtstil", 0));
    s.arrowPenWidth = readInt("Piltyk", 1);
    s.letterWeight = readInt("Bogstavtyk", 400);
    s.gridPenWidth = readInt("Stregtyk", 1);
    const int squeeze = readInt("Sqeeze", 100);
    // Converts hundredths to a ratio: 100 gives 1.0, and a stored 0 or less counts as 100.
    s.cellSqueeze = static_cast<float>(squeeze > 0 ? squeeze : 100) * 0.01f;
    s.pictureFolder = file.readString(section, "Pix", pixDefault.left(kMaxPix), kMaxPix);
    return s;
}

bool VorkelSettings::write(platform::ProfileFile& file, std::optional<double> activeSqueeze) const {
    const QByteArray section = kSection;
    bool ok = true;
    // The write comes first in the expression, so every later key is still written after a
    // failure; ok only records that one write failed.
    auto putString = [&](const char* key, const QByteArray& value) {
        ok = file.writeString(section, key, value) && ok;
    };
    auto putInt = [&](const char* key, int value) {
        ok = file.writeInt(section, key, value) && ok;
    };
    putString("LosFont", solutionFont.faceName());
    putString("LedFont", clueFont.faceName());
    putInt("LedStor", clueFont.lfHeight);
    putInt("Bredde", defaultSize.Bredde);
    putInt("Hojde", defaultSize.Hojde);
    putInt("Losning", showSolution);
    putInt("Zoom", truncKeepingWholeNumbers(static_cast<double>(zoomPercent) * 10.0));
    putInt("MasFont", clueSqueeze);
    putString("Pix", pictureFolder);
    putInt("Midtstil", centreClues);
    putInt("Piltyk", arrowPenWidth);
    putInt("Bogstavtyk", letterWeight);
    putInt("Stregtyk", gridPenWidth);
    // The squeeze written is the active window's, not cellSqueeze. For example, 0.29 × 100 is
    // 28.999... and is saved as 29; with no window open, 100 is written.
    putInt("Sqeeze", activeSqueeze ? truncKeepingWholeNumbers(*activeSqueeze * 100.0) : 100);
    return ok;
}

KrydsDefaults VorkelSettings::documentDefaults() const {
    KrydsDefaults d;
    d.size = defaultSize;
    d.solutionFont = solutionFont;
    d.clueFont = clueFont;
    d.squeeze = cellSqueeze;
    d.showSolution = showSolution;
    // Converts percent to a factor, so 109 becomes 1.09.
    d.zoom = static_cast<double>(zoomPercent) * 0.01;
    return d;
}

PaintSettings VorkelSettings::paintSettings() const {
    PaintSettings p;
    p.gridPenWidth = gridPenWidth;
    p.letterWeight = letterWeight;
    p.arrowPenWidth = arrowPenWidth;
    p.clueFontHeight = clueFont.lfHeight;
    p.clueSqueeze = clueSqueeze;
    p.centreClues = centreClues != 0;
    p.clueColour = clueColour;
    p.letterColour = letterColour;
    return p;
}
