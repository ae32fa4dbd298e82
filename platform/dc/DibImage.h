#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace platform {

// Decodes a packed device-independent bitmap: a bitmap file without its
// 14-byte file header, as pictures are kept in crossword files. Takes the
// core and the info headers (and the later ones, which begin like the info
// header), 1, 4, 8, 24 and 32 bits per pixel, uncompressed only. Anything
// else, and any bitmap whose parts do not fit the bytes given, is refused:
// the bytes come from files and may be damaged or hostile.
// The result is Format_RGB32; palette indexes beyond the palette are black.
std::optional<QImage> dibToImage(const QByteArray& packedDib);

} // namespace platform
