/*
 * Sets a cell's letter or clue and its Led flag, and reads Tekst back up to its NUL.
 */
#include "KPoint.h"

#include <cstring>

void KPoint::SetLetter(char ch) {
    Led = 0;
    Tekst[0] = ch;
    Tekst[1] = 0;
}

void KPoint::SetClue(const char* text) {
    Led = 1;
    // Null gives an empty clue; longer text is cut at 1999 bytes so the NUL always fits.
    const size_t n = text ? strnlen(text, kTextSize - 1) : 0;
    if (n)
        std::memcpy(Tekst, text, n);
    Tekst[n] = 0;
}

void KPoint::SetClue(const QByteArray& text) {
    SetClue(text.constData());
}

void KPoint::SetClueWithLayout(int a, int b, int c, int n, const QByteArray& text) {
    SetLine(a, b, c, n);
    SetClue(text);
}

QByteArray KPoint::text() const {
    return QByteArray(Tekst, static_cast<qsizetype>(strnlen(Tekst, kTextSize)));
}
