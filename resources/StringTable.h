#pragma once

#include <QString>

// The program's string table: status-bar hints by command number, the
// popups' hints one below their first item, the window menu's hints by the
// system command numbers, and the texts of the lock indicators.
namespace StringTable {

// The string, or an empty one when the table has none for the number.
QString text(int id);

// System commands of a window's own menu.
enum SystemCommand : int {
    ScSize = 61440,
    ScMove = 61456,
    ScMinimize = 61472,
    ScMaximize = 61488,
    ScNextWindow = 61504,
    ScClose = 61536,
    ScRestore = 61728,
    ScTaskList = 61744,
};

// Messages about printing.
enum PrintMessage : int {
    PrintOn = 32590,         // " på "
    PrintNotPrinted = 32591, // "'%s' ikke udskrevet. %s."
    PrintNoMemory = 32592,
    PrintNoDiskSpace = 32593,
    PrintAborted = 32594,
    PrintAbortedInManager = 32595,
    PrintFailed = 32596,  // "Fejl opstod under print"
    PrintError = 32597,   // "Print fejl"
    PrinterError = 32742, // "Printerfejl"
};

// Messages of the series export.
enum SeriesMessage : int { SeriesFromNotBelowTo = 101 }; // "Fra skal være mindre end til"

// Indicator texts of the status bar.
enum Indicator : int { CapsLock = 32530, NumLock = 32531, ScrollLock = 32532 };

} // namespace StringTable
