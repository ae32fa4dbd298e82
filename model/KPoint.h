#pragma once

#include "RelaFont.h"

#include <QByteArray>

// One cell of the grid: a letter cell ("bogstav") or a clue cell ("ledeord")
// with its per-line layout in the RelaFont base. Plain data, copied bitwise.
struct KPoint : RelaFont {
    static constexpr int kTextSize = 2000; // at most 1999 bytes of clue text and the NUL

    unsigned char Led = 0;      // 1 = clue cell, 0 = letter cell
    char Tekst[kTextSize] = {}; // the letter in Tekst[0], or the clue text
    bool HojreKant = true;      // draw the grid line on the right side
    bool BundKant = true;       // draw the grid line along the bottom

    KPoint() = default;

    void SetLetter(char ch);
    // Copies at most 1999 bytes of text (up to its first NUL).
    void SetClue(const char* text);
    void SetClue(const QByteArray& text);
    void SetClueWithLayout(int a, int b, int c, int n, const QByteArray& text);

    // 0 for a clue cell, else the letter (0 when none has been typed).
    char LetterOf() const { return Led ? '\0' : Tekst[0]; }
    bool isClue() const { return Led != 0; }
    // The clue text (or the letter) as bytes up to the NUL.
    QByteArray text() const;
};
