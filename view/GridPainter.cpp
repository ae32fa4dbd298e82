#include "GridPainter.h"

#include "CluePainter.h"
#include "model/KrydsDokument.h"
#include "platform/dc/Dc.h"

#include <algorithm>
#include <array>
#include <cmath>

using platform::AbcWidth;
using platform::Dc;
using platform::LogFont;
using platform::Pen;

namespace GridPainter {
namespace {

const QColor kHighlight(255, 255, 0); // light yellow

int truncClamped(double v) {
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::trunc(std::clamp(v, -1e9, 1e9)));
}

using GlyphWidths = std::array<AbcWidth, 26>;

GlyphWidths measureLetters(Dc& dc) {
    GlyphWidths widths{};
    for (int i = 0; i < 26; ++i) {
        if (const auto w = dc.abcWidth(static_cast<unsigned char>('A' + i)))
            widths[size_t(i)] = *w;
    }
    return widths;
}

// Æ is as wide as W; letters outside A..Z are centred as if they were A.
AbcWidth widthOf(const GlyphWidths& widths, unsigned char letter) {
    if (letter >= 'A' && letter <= 'Z')
        return widths[letter - 'A'];
    if (letter == 0xC6)
        return widths['W' - 'A'];
    return widths[0];
}

struct Fonts {
    LogFont clue;   // what every clue cell starts from
    LogFont letter; // the solution letters, a whole cell high
};

void drawCells(Dc& dc, const KrydsDokument& doc, const PaintView& view,
               const PaintSettings& settings, CellSize size, const Fonts& fonts,
               const GlyphWidths& widths) {
    const int m = view.margin;
    for (int k = 1; k <= doc.grid.Bredde(); ++k) {
        for (int j = 1; j <= doc.grid.Hojde(); ++j) {
            const KPoint& cell = doc.grid.Cell(k, j);
            const int left = m + (k - 1) * size.f;
            const int top = m + (j - 1) * size.c;
            if (cell.isClue()) {
                dc.setTextColour(settings.clueColour);
                CluePainter::paint(dc, cell, size.c, left + size.c / 20, top, fonts.clue, settings);
                continue;
            }
            const char letter = cell.LetterOf();
            if (!doc.showSolution || letter == 0)
                continue;
            platform::DcSelection restore(dc);
            restore.font(fonts.letter);
            dc.setTextColour(settings.letterColour);
            const AbcWidth w = widthOf(widths, static_cast<unsigned char>(letter));
            const double s = double(w.a) + w.b + w.c;
            // Signed: a letter wider than its cell overhangs both sides evenly.
            const int d = static_cast<int>(std::floor((size.f - s) / 2.0 + 0.5));
            dc.textOut(QPoint(left + d, top), QByteArray(1, letter));
        }
    }
}

// Inner lines segment by segment, where the cell asks for its edge; the
// frame in one stroke per side, whatever the border cells say.
void drawGridLines(Dc& dc, const KrydsDokument& doc, int m, CellSize size, int thickness,
                   QColor frameColour) {
    const int W = doc.grid.Bredde();
    const int H = doc.grid.Hojde();
    const int c = size.c;
    const int f = size.f;
    const Pen inner{Qt::black, thickness};
    const Pen frame{frameColour, thickness + 2};
    platform::DcSelection restore(dc);

    for (int k = 0; k <= W; ++k) {
        dc.moveTo({m + k * f, m});
        if (k == 0 || k == W)
            restore.pen(frame);
        else if (k == 1)
            restore.pen(inner);
        if (k == 0 || k == W) {
            dc.lineTo({m + k * f, m + H * c});
            continue;
        }
        for (int j = 1; j <= H; ++j) {
            const QPoint point{m + k * f, m + j * c};
            if (doc.grid.Cell(k, j).HojreKant)
                dc.lineTo(point);
            else
                dc.moveTo(point);
        }
    }
    for (int k = 0; k <= H; ++k) {
        dc.moveTo({m, m + k * c});
        if (k == H)
            restore.pen(frame);
        else if (k == 1)
            restore.pen(inner);
        if (k == 0 || k == H) {
            dc.lineTo({m + W * f, m + k * c});
            continue;
        }
        for (int j = 1; j <= W; ++j) {
            const QPoint point{m + j * f, m + k * c};
            if (doc.grid.Cell(j, k).BundKant)
                dc.lineTo(point);
            else
                dc.moveTo(point);
        }
    }
}

} // namespace

CellSize cellSize(const KrydsDokument& doc, int clientHeight) {
    // Cells stay between 1 and kMaxCell units: a zoom or squeeze of 0 or
    // less, or a window too small, must not give the mouse a cell of 0 to
    // divide by, and a huge zoom must not overflow the grid's coordinates.
    constexpr int kMaxCell = 20000;
    const int c = truncClamped(clientHeight * doc.zoom / (doc.grid.Hojde() + 2));
    CellSize size;
    size.c = std::clamp(c, 1, kMaxCell);
    size.f = std::clamp(truncClamped(size.c * doc.squeeze), 1, kMaxCell);
    return size;
}

QSize gridExtent(const KrydsDokument& doc, int clientHeight) {
    const CellSize size = cellSize(doc, clientHeight);
    return {doc.grid.Bredde() * size.f + 2, doc.grid.Hojde() * size.c + 2};
}

CellSize paint(Dc& dc, const KrydsDokument& doc, const PaintView& view,
               const PaintSettings& settings) {
    // 1. Cell size and the two font descriptions.
    const CellSize size = cellSize(doc, view.clientHeight);
    Fonts fonts{doc.clueFont, doc.solutionFont};
    fonts.clue.lfWeight = settings.letterWeight;
    fonts.letter.lfHeight = size.c;
    fonts.letter.lfWidth = 0;

    // 2. The letters' widths, measured in the letter font.
    GlyphWidths widths;
    {
        platform::DcSelection restore(dc);
        restore.font(fonts.letter);
        widths = measureLetters(dc);
    }
    dc.setBackgroundMode(platform::BackgroundMode::Transparent);

    // 4. The cursor cell, on screen only.
    const int m = view.margin;
    if (view.highlightCursor) {
        const int x = view.cursorColumn;
        const int y = view.cursorRow;
        dc.fillRect(QRect(QPoint(m + (x - 1) * size.f + 1, m + (y - 1) * size.c),
                          QPoint(m + x * size.f - 1, m + y * size.c - 1)),
                    kHighlight);
    }

    // 5. Cells, column by column.
    drawCells(dc, doc, view, settings, size, fonts, widths);

    // 7. Grid lines and frame; thickness 0 leaves both out.
    if (settings.gridPenWidth > 0)
        drawGridLines(dc, doc, m, size, settings.gridPenWidth, view.frameColour);

    // 8. Pictures over everything.
    drawPictures(dc, doc, m, size);
    return size;
}

void drawPictures(Dc& dc, const KrydsDokument& doc, int m, CellSize size) {
    const double f = size.f;
    const double c = size.c;
    for (const Tegning& picture : doc.tegninger) {
        const int left = truncClamped(f * picture.ForskydX + (m + f * picture.Kol));
        const int top = truncClamped(c * picture.ForskydY + (m + c * picture.Raekke));
        const int right = truncClamped(left + f * picture.BreddeFelter);
        const int bottom = truncClamped(top + c * picture.HojdeFelter);
        const QRect rect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        if (!picture.hasBitmap() || !dc.rectVisible(rect))
            continue;
        dc.stretchDib(rect, picture.Dib);
    }
}

} // namespace GridPainter
