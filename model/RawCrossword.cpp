/*
 * Turns the builder's raw rows into cells: each byte becomes a letter cell or an empty clue cell,
 * read row by row into a grid that is already sized.
 */
#include "RawCrossword.h"

#include "KtdInput.h"
#include "LetterTable.h"

namespace RawCrossword {

void SetCellFromByte(KPoint& cell, unsigned char b) {
    // Both '+' and 0xA5 stand for Ø; the 0 byte given for a position past a short line is no
    // letter and so makes a clue cell.
    if (b == '+' || b == 0xA5)
        cell.SetLetter(static_cast<char>(0xD8)); // Ø
    else if (LetterTable::IsLetter(b))
        cell.SetLetter(static_cast<char>(b)); // kept as it is, not upper-cased
    else
        cell.SetClue("");
}

void ReadGrid(KtdInput& in, Samling& grid) {
    in.rewind();
    in.line(); // the size line
    for (int y = 1; y <= grid.Hojde(); ++y) {
        const QByteArray row = in.line().value_or(QByteArray());
        for (int x = 1; x <= grid.Bredde(); ++x) {
            const unsigned char b = x <= row.size() ? static_cast<unsigned char>(row[x - 1]) : 0;
            SetCellFromByte(grid.Cell(x, y), b);
        }
    }
}

} // namespace RawCrossword
