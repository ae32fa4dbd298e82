/*
 * Turns any byte into the upper-case crossword letter it stands for through a 256-entry table
 * built at compile time; Map only indexes that table, and both UpperCaseInPlace overloads rewrite
 * just the bytes whose entry is non-zero.
 */
#include "LetterTable.h"

#include <array>

namespace LetterTable {
namespace {

constexpr std::array<unsigned char, 256> makeTable() {
    // Value-initialised, so every byte not set below maps to 0, which callers read as no letter.
    std::array<unsigned char, 256> t{};
    for (int b = 'A'; b <= 'Z'; ++b)
        t[b] = static_cast<unsigned char>(b);
    for (int b = 'a'; b <= 'z'; ++b)
        t[b] = static_cast<unsigned char>(b - 0x20);
    t['['] = t['{'] = t[0x92] = 0xC6;  // Æ
    t['\\'] = t['|'] = t[0x9D] = 0xD8; // Ø
    t[']'] = t['}'] = t[0x8F] = 0xC5;  // Å
    for (int b = 0xC0; b <= 0xDD; ++b)
        t[b] = static_cast<unsigned char>(b);
    for (int b = 0xE0; b <= 0xFD; ++b)
        t[b] = static_cast<unsigned char>(b - 0x20);
    return t;
}

constexpr auto kTable = makeTable();

} // namespace

unsigned char Map(unsigned char b) {
    return kTable[b];
}

void UpperCaseInPlace(QByteArray& text) {
    for (char& c : text) {
        if (const unsigned char m = Map(static_cast<unsigned char>(c)))
            c = static_cast<char>(m);
    }
}

void UpperCaseInPlace(char* text) {
    for (; text && *text; ++text) {
        if (const unsigned char m = Map(static_cast<unsigned char>(*text)))
            *text = static_cast<char>(m);
    }
}

} // namespace LetterTable
