/*
 * Checks the letter table byte by byte: letters map to their upper-case byte, the bracket, brace
 * and bar bytes and some high bytes fold onto upper-case letter bytes, and every other byte maps
 * to zero. IsLetter must agree with Map, being true exactly where Map is non-zero.
 */
#include "model/LetterTable.h"

#include <gtest/gtest.h>

TEST(LetterTable, MapsLettersAndOldDanishSpellings) {
    const struct {
        unsigned char in;
        unsigned char out;
    } cases[] = {
        {'A', 'A'},   {'q', 'Q'},   {'z', 'Z'},   {'[', 0xC6},  {'{', 0xC6},  {'\\', 0xD8},
        {'|', 0xD8},  {']', 0xC5},  {'}', 0xC5},  {0x8F, 0xC5}, {0x92, 0xC6}, {0x9D, 0xD8},
        {0xC0, 0xC0}, {0xDD, 0xDD}, {0xE6, 0xC6}, {0xF7, 0xD7}, {0xFD, 0xDD}, {0xDE, 0},
        {0xDF, 0},    {0xFE, 0},    {0xFF, 0},    {'1', 0},     {'+', 0},     {' ', 0},
        {0, 0},       {'@', 0},     {'`', 0},     {0xA5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LetterTable::Map(c.in), c.out) << int(c.in);
        EXPECT_EQ(LetterTable::IsLetter(c.in), c.out != 0) << int(c.in);
    }
}

TEST(LetterTable, UpperCasesInPlaceKeepingOtherBytes) {
    // Only letter bytes change, and braces and the bar count as letters; digits, spaces and the
    // hyphen pass through untouched.
    QByteArray text("s{ster 1-2 \xe5r|");
    LetterTable::UpperCaseInPlace(text);
    EXPECT_EQ(text, QByteArray("S\xc6STER 1-2 \xc5R\xd8"));
}
