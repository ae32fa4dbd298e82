#pragma once

#include "KPoint.h"

#include <QByteArray>
#include <vector>

// The grid, stored by columns: cell (x, y) is element y-1 of column x-1.
class Samling {
public:
    Samling(int bredde, int hojde);

    int Bredde() const { return bredde_; }
    int Hojde() const { return hojde_; }

    // x and y from 1; the caller keeps them inside the grid.
    KPoint& Cell(int x, int y) { return kolonner_[x - 1][y - 1]; }
    const KPoint& Cell(int x, int y) const { return kolonner_[x - 1][y - 1]; }
    bool contains(int x, int y) const { return x >= 1 && y >= 1 && x <= bredde_ && y <= hojde_; }

    // Cells inside both sizes keep their contents; new cells are default.
    void Resize(int bredde, int hojde);

    // The letters from (x, y) rightwards or downwards up to the first cell
    // that holds no letter, a space, '#' or 0x7F, or the edge.
    QByteArray WordAcross(int x, int y) const;
    QByteArray WordDown(int x, int y) const;

private:
    QByteArray word(int x, int y, int dx, int dy) const;

    std::vector<std::vector<KPoint>> kolonner_;
    int bredde_ = 0;
    int hojde_ = 0;
};
