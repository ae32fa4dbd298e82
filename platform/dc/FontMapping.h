#pragma once

#include "platform/LogFont.h"

#include <QFont>
#include <QRawFont>
#include <QString>
#include <array>
#include <memory>

// Turns the Windows font record into a Qt font the way GDI would size it:
// by the face's OS/2 metrics, at whole-pixel ems, with hinted whole-pixel
// advances and no kerning. Faces the system lacks fall back to a fixed face,
// so that the same record looks the same on every machine.
namespace platform {

struct MappedFont {
    QFont font;         // pixel-sized, full hinting, no kerning
    QRawFont raw;       // the same face and size, for tables, glyphs and drawing
    qreal emPixels = 0; // device pixels per em; a whole number, as with GDI
    int rotation = 0;   // degrees clockwise; 90 for text that runs downwards

    // Device-pixel metrics from the OS/2 table at emPixels, as GDI reports
    // them: ascent + descent is the cell height.
    int ascent = 0;
    int descent = 0;
    int averageCharWidth = 0;

    // Each Windows-1252 byte's glyph (0, the face's default glyph, when the
    // face lacks the character) and hinted advance, so that text can be laid
    // out without shaping.
    std::array<quint32, 256> glyphs{};
    std::array<int, 256> advances{};
};

// The font for font at scale device pixels per logical unit (vertically).
MappedFont mapFont(const LogFont& font, qreal scale = 1.0);

// The same, shared from a small per-thread cache: painting a large crossword
// selects the same few fonts thousands of times.
std::shared_ptr<const MappedFont> cachedFont(const LogFont& font, qreal scale = 1.0);

// The family a Windows face name is drawn with: the face itself when it is
// installed, a metric-compatible face for the common Windows faces, else
// Liberation Sans. Never whatever the font configuration happens to prefer.
QString resolveFamily(const QString& face);

// The face missing faces fall back to.
QString fallbackFamily();

// Empties this thread's cache (the fonts it holds belong to the running
// application). Also done when the application object goes away.
void clearFontCache();
int fontCacheSize();

} // namespace platform
