/*
 * Paints the picture strip beside the wizard pages. The strip has a vertical blue gradient and a
 * white glow, and over them a small crossword sheet drawn from kGrid. The sheet is tilted about a
 * point near the strip's centre and sized from the strip's width. drawGrid walks the grid cell by
 * cell and hands each '#' cell to drawClueCell.
 */
#include "WizardPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// The crossword corner: '#' a clue cell, '.' an empty letter cell, any
// other character a filled-in letter. The suite's name runs down the
// second column.
constexpr std::array<const char16_t*, 9> kGrid = {
    u"#####", u"#TERN", u"#A#O#", u"#VISE", u"#L#E.", u"#IDE.", u"#X#..", u"#..#.", u"#.#..",
};

// Ink is used for letters, cell borders and arrows; paper fills letter cells; the clue colour
// fills '#' cells.
const QColor kInk(0x12, 0x24, 0x4a);
const QColor kPaper(0xfb, 0xfa, 0xf4);
const QColor kClue(0xc9, 0xdc, 0xee);

void drawClueCell(QPainter& p, const QRectF& cell, int row, int column) {
    p.fillRect(cell, kClue);
    // Two short lines of clue text, and an arrow out of the cell now and
    // then, enough to read as an arrow-word.
    p.setPen(QPen(kInk.lighter(260), qMax(1.0, cell.height() * 0.06)));
    const qreal inset = cell.width() * 0.22;
    // The two lines sit at 40% and 60% of the cell's height, and the lower one stops an extra 15%
    // of the width short.
    for (const qreal y : {0.4, 0.6})
        p.drawLine(QPointF(cell.left() + inset, cell.top() + cell.height() * y),
                   QPointF(cell.right() - inset - (y > 0.5 ? cell.width() * 0.15 : 0),
                           cell.top() + cell.height() * y));
    // An arrow is drawn only where row plus column is even, so row 2, column 0 gets one and row 1,
    // column 0 does not.
    if ((row + column) % 2 != 0)
        return;
    const qreal s = cell.width() * 0.12;
    // The arrow's tip sits 1 pixel inside the right edge at mid height, with its base 12% of the
    // cell's width back.
    const QPointF tip(cell.right() - 1, cell.center().y());
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(-s, -s * 0.8));
    arrow.lineTo(tip + QPointF(-s, s * 0.8));
    arrow.closeSubpath();
    p.fillPath(arrow, kInk);
}

void drawGrid(QPainter& p, qreal cellSize) {
    QFont letters(u"serif"_s);
    letters.setBold(true);
    // The letter size is 62% of the cell, never below 6 pixels; a 20-pixel cell gives 12-pixel
    // letters.
    letters.setPixelSize(qMax(6, qRound(cellSize * 0.62)));
    p.setFont(letters);
    for (int row = 0; row < int(kGrid.size()); ++row) {
        const QString line = QString::fromUtf16(kGrid[std::size_t(row)]);
        for (int column = 0; column < line.size(); ++column) {
            // Cells are placed in the painter's current coordinates, so the translation and
            // rotation set in paintEvent apply to them.
            const QRectF cell(column * cellSize, row * cellSize, cellSize, cellSize);
            const QChar c = line.at(column);
            if (c == u'#') {
                drawClueCell(p, cell, row, column);
            } else {
                p.fillRect(cell, kPaper);
                if (c != u'.') {
                    p.setPen(kInk);
                    p.drawText(cell, Qt::AlignCenter, QString(c));
                }
            }
            // The border is drawn after the fill and the letter so it lies on top, and the brush
            // is cleared so drawRect only outlines.
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell);
        }
    }
}

} // namespace

WizardPicture::WizardPicture(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
}

void WizardPicture::paintEvent(QPaintEvent* event) {
    const QRectF area = contentsRect();
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Clipping to the contents rectangle keeps the picture off the frame.
        p.setClipRect(area);

        QLinearGradient ground(area.topLeft(), area.bottomLeft());
        ground.setColorAt(0, QColor(0x0b, 0x1d, 0x45));
        ground.setColorAt(1, QColor(0x2b, 0x6c, 0x99));
        p.fillRect(area, ground);

        // The glow is centred 80% across and 12% down, with a radius of 0.9 of the width, and
        // fades from translucent white to nothing.
        QRadialGradient glow(area.left() + area.width() * 0.8, area.top() + area.height() * 0.12,
                             area.width() * 0.9);
        glow.setColorAt(0, QColor(255, 255, 255, 70));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(area, glow);

        // The sheet, turned a little, well inside the strip.
        const qreal cellSize = area.width() / 6.6;
        // Each grid row has five cells; for a 132-pixel strip the cell is 20, so the sheet is 100
        // by 180, leaving 1.6 cells of width spare.
        const QSizeF sheetSize(5 * cellSize, qreal(kGrid.size()) * cellSize);
        // The origin moves to the strip's centre line at 44% of its height, turns 8 degrees, then
        // steps back half the sheet, so the sheet's centre sits on that point.
        p.translate(area.center().x(), area.top() + area.height() * 0.44);
        p.rotate(-8);
        p.translate(-sheetSize.width() / 2, -sheetSize.height() / 2);

        // A soft shadow under the sheet, then the sheet.
        p.fillRect(QRectF(QPointF(4, 6), sheetSize), QColor(0, 0, 0, 90));
        drawGrid(p, cellSize);
    }
    QFrame::paintEvent(event);
}

} // namespace installer
