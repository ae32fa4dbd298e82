#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <optional>

namespace platform {

// The layout of a packed device-independent bitmap: the bitmap file without
// its 14-byte file header, as pictures are kept in memory. Bitmaps come from
// files and may be damaged or hostile, so a layout is only returned when
// every part it describes lies inside the bytes given.
struct DibLayout {
    std::int64_t headerSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // rows, always positive
    bool topDown = false;    // rows stored from the top (a negative height)
    int bits = 0;            // 1, 4, 8, 16, 24 or 32
    // Colour masks of 16- and 32-bit pixels (5-5-5 and 8-8-8 when not given).
    std::uint32_t redMask = 0;
    std::uint32_t greenMask = 0;
    std::uint32_t blueMask = 0;
    std::int64_t paletteOffset = 0;
    std::int64_t paletteEntries = 0; // entries stored
    std::int64_t paletteEntrySize = 4;
    std::int64_t pixelOffset = 0;
    std::int64_t stride = 0; // bytes per row, padded to four

    // The largest side taken; larger ones are damage, not pictures.
    static constexpr std::int64_t kMaxSide = 30000;
};

// Reads the core header (12 bytes) or the info header (40 bytes and its
// longer successors): uncompressed 1, 4, 8, 16, 24 and 32 bits, and 16 and
// 32 bits with colour masks. Anything else is refused, as is any bitmap
// whose header, colour table or rows claim more than the bytes hold.
std::optional<DibLayout> parseDib(QByteArrayView dib);

} // namespace platform
