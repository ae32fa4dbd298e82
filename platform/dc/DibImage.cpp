/*
 * Converts a packed device-independent bitmap into a 32-bit RGB QImage. parseDib supplies the
 * layout: size, bit depth, palette and pixel offsets, row stride and channel masks. dibToImage
 * then fills a palette for indexed depths and decodes each stored row into one scanline, flipping
 * bottom-up bitmaps. A layout that parseDib rejects, or an image that Qt cannot allocate, gives
 * nothing.
 */
#include "DibImage.h"

#include "platform/DibLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

namespace {

// Little-endian read, the byte order DIB fields are stored in.
std::uint32_t u16(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

constexpr QRgb kBlack = 0xFF000000u;

// One colour channel of a masked pixel, spread to eight bits.
int channel(std::uint32_t pixel, std::uint32_t mask) {
    // A zero mask also keeps the shift loop below from running forever.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0)
        ++shift;
    const std::uint32_t field = mask >> shift;
    const std::uint32_t value = (pixel >> shift) & field;
    // Scales the field to 0..255: mask 0xF800 gives shift 11 and field 31, so a value of 16
    // becomes 16*255/31 = 131.
    return static_cast<int>(value * 255u / field);
}

} // namespace

std::optional<QImage> dibToImage(const QByteArray& packedDib) {
    const std::optional<DibLayout> layout = parseDib(packedDib);
    if (!layout)
        return std::nullopt;
    const DibLayout& l = *layout;
    const auto* data = reinterpret_cast<const unsigned char*>(packedDib.constData());
    const std::int64_t paletteOffset = l.paletteOffset;
    const std::int64_t pixelOffset = l.pixelOffset;
    const std::int64_t stride = l.stride;

    std::array<QRgb, 256> palette;
    // Indices past the entries actually read come out opaque black.
    palette.fill(kBlack);
    if (l.bits <= 8) {
        // Reads no more entries than the depth can index, at most 16 for 4 bits, even when the
        // header declares more; each entry is stored blue, green, red.
        const std::int64_t usable = std::min<std::int64_t>(l.paletteEntries, 1 << l.bits);
        for (std::int64_t i = 0; i < usable; ++i) {
            const unsigned char* p = data + paletteOffset + i * l.paletteEntrySize;
            palette[static_cast<std::size_t>(i)] = qRgb(p[2], p[1], p[0]);
        }
    }

    QImage image(static_cast<int>(l.width), static_cast<int>(l.height), QImage::Format_RGB32);
    if (image.isNull()) {
        return std::nullopt;
    }
    const auto width = static_cast<int>(l.width);
    for (int y = 0; y < image.height(); ++y) {
        // Bottom-up bitmaps store the last row first, so output row 0 reads stored row height-1.
        const std::int64_t row = l.topDown ? y : l.height - 1 - y;
        const unsigned char* src = data + pixelOffset + row * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        switch (l.bits) {
        case 1:
            for (int x = 0; x < width; ++x) {
                // The most significant bit is the leftmost pixel: x=10 reads byte 1, bit 5.
                out[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1u];
            }
            break;
        case 4:
            for (int x = 0; x < width; ++x) {
                // The high nibble holds the even pixel and the low nibble the odd one.
                out[x] = palette[(src[x >> 1] >> ((x & 1) != 0 ? 0 : 4)) & 0xFu];
            }
            break;
        case 8:
            for (int x = 0; x < width; ++x) {
                out[x] = palette[src[x]];
            }
            break;
        case 16:
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = u16(src + 2 * x);
                out[x] =
                    qRgb(channel(p, l.redMask), channel(p, l.greenMask), channel(p, l.blueMask));
            }
            break;
        case 24:
            for (int x = 0; x < width; ++x) {
                const unsigned char* p = src + 3 * x;
                out[x] = qRgb(p[2], p[1], p[0]);
            }
            break;
        default: // 32: the fourth byte is not alpha in an uncompressed bitmap
            for (int x = 0; x < width; ++x) {
                // Two little-endian halves form the pixel; the masks then pick the channels.
                const std::uint32_t p = u16(src + 4 * x) | (u16(src + 4 * x + 2) << 16);
                out[x] =
                    qRgb(channel(p, l.redMask), channel(p, l.greenMask), channel(p, l.blueMask));
            }
            break;
        }
    }
    return image;
}

} // namespace platform
