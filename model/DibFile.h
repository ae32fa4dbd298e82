#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Loading a Windows bitmap file into memory as a packed device-independent
// bitmap: the file without its 14-byte file header.
namespace DibFile {

struct Loaded {
    QByteArray dib;
    std::int32_t size = 0; // file size less the file header
};

// Reports a file that cannot be opened (the path / "Fejl - Kan ikke åbne");
// a file that is no bitmap is refused silently.
std::optional<Loaded> Load(const QString& hostPath);

// The checks of Load on a bitmap already in memory (the file without its
// file header): a header size the format knows, and a layout that fits.
std::optional<Loaded> fromBytes(QByteArray dib);

} // namespace DibFile
