#pragma once

#include <QByteArray>

// Which crossword letter a Windows-1252 byte stands for. Old Danish
// keyboards and 7-bit files wrote Æ, Ø and Å as [ \ ] and { | }, and the DOS
// code page left its Å, Æ and Ø at 0x8F, 0x92 and 0x9D; all of them map to
// the upper-case Windows-1252 letter.
namespace LetterTable {

// The upper-case letter for a byte, or 0 when the byte is no letter.
unsigned char Map(unsigned char b);
inline bool IsLetter(unsigned char b) {
    return Map(b) != 0;
}
// Replaces every letter byte by its Map; other bytes stay.
void UpperCaseInPlace(QByteArray& text);
void UpperCaseInPlace(char* text);

} // namespace LetterTable
