#pragma once

#include "KrydsDokument.h"

#include <QString>

// Writes a document as a crossword file (.KTD).
namespace KtdWriter {

// The file's bytes, CR LF line ends included.
QByteArray Bytes(const KrydsDokument& doc);

// How doubles are written: six significant digits as in crossword files,
// or six decimals as in the function-key setups file.
enum class NumberStyle { SixDigits, SixDecimals };

// One cell record, as it stands in a crossword file: a line end, then
// "\tBOGSTAV\t..." or "\tLEDEORD\t..." with both edge flags.
QByteArray CellRecord(const KPoint& cell, NumberStyle style);

// Writes through a temporary file beside the target that replaces it only
// when every byte is on disk, so a failed save never costs the old file.
// On success clears modified and untitled; on failure shows a message with
// the path and leaves the flags alone.
bool Write(KrydsDokument& doc, const QString& path);

} // namespace KtdWriter
