/*
 * Holds the grid as columns of cells and reads words along a row or a column from a starting cell.
 */
#include "Samling.h"

#include <algorithm>

Samling::Samling(int bredde, int hojde) {
    Resize(bredde, hojde);
}

void Samling::Resize(int bredde, int hojde) {
    // Negative sizes give an empty grid.
    bredde_ = std::max(bredde, 0);
    hojde_ = std::max(hojde, 0);
    kolonner_.resize(static_cast<size_t>(bredde_));
    for (auto& kolonne : kolonner_)
        kolonne.resize(static_cast<size_t>(hojde_));
}

QByteArray Samling::word(int x, int y, int dx, int dy) const {
    QByteArray result;
    while (contains(x, y)) {
        const char ch = Cell(x, y).LetterOf();
        // Stops before a blank, '#' or 0x7F cell or outside the grid, so WordAcross at the start
        // of a row reading K, A, T, # yields KAT.
        if (ch == 0 || ch == ' ' || ch == '#' || ch == '\x7f')
            break;
        result.append(ch);
        x += dx;
        y += dy;
    }
    return result;
}

QByteArray Samling::WordAcross(int x, int y) const {
    return word(x, y, 1, 0);
}

QByteArray Samling::WordDown(int x, int y) const {
    return word(x, y, 0, 1);
}
