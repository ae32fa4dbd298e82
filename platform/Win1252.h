#pragma once

#include <QByteArray>
#include <QString>

// Files and the crossword model keep Windows-1252 bytes exactly; only the
// user interface works in Unicode. These two functions are the one place where
// the two meet. Qt has no Windows-1252 codec of its own, hence our table.
namespace platform {

// Every byte maps to one character. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters
// of the same value, so that no byte is ever lost on the way through Unicode.
QString fromWin1252(const QByteArray& bytes);
QString fromWin1252(const char* bytes, qsizetype length);

// Characters outside Windows-1252 become '?'.
QByteArray toWin1252(const QString& text);

} // namespace platform
