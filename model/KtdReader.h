#pragma once

#include "DibFile.h"
#include "KrydsDokument.h"

class KtdInput;

#include <QString>
#include <functional>

// Reads a crossword file (.KTD) or a raw crossword from the builder into a
// document. Every failure is reported through the platform's messages.
namespace KtdReader {

struct Context {
    // The folder the program started in: "help.bmp" there stands in for a
    // picture that cannot be loaded.
    QString startDirectory;
    // Loads the bitmap of a picture path as stored in the file (Windows-1252,
    // maybe a Windows path). By default: the path mapped to the host, loaded
    // from disk.
    std::function<std::optional<DibFile::Loaded>(const QByteArray& path)> loadPicture;

    static Context forCurrentFolder();
};

enum class Result {
    Read,       // the document holds the file (perhaps after warnings)
    CannotOpen, // nothing changed
    BadSize,    // nothing changed
};

// The size a file may have on each side. The program makes crosswords up to
// 100 x 100, so the reader must take them back.
constexpr int kMaxSide = 100;

Result Read(KrydsDokument& doc, const QString& path, const Context& context);
Result ReadBytes(KrydsDokument& doc, QByteArrayView bytes, const Context& context);

// Reads one cell record ("BOGSTAV" or "LEDEORD" and its fields) into cell;
// a wrong keyword is reported and leaves the cell as it was.
void ReadCell(KtdInput& in, KPoint& cell);

// Loads a picture path from a file: Windows paths are mapped to the host.
std::optional<DibFile::Loaded> loadPictureFromDisk(const QByteArray& path);

} // namespace KtdReader
