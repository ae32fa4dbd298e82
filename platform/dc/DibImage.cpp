#include "DibImage.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

namespace {

// Larger sides are damage, not pictures, and would ask for gigabytes.
constexpr std::int64_t kMaxSide = 30000;
constexpr std::int64_t kCoreHeaderSize = 12;
constexpr std::int64_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr QRgb kBlack = 0xFF000000u;

// Little-endian fields; callers have checked that they lie in the buffer.
std::uint32_t u16(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t u32(const unsigned char* p) {
    return u16(p) | (u16(p + 2) << 16);
}

std::int64_t s32(const unsigned char* p) {
    return static_cast<std::int32_t>(u32(p));
}

struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    int bits = 0;
    std::int64_t paletteEntries = 0; // entries stored in the buffer
    std::int64_t paletteEntrySize = 4;
};

// Reads either header kind; nothing else is sure about the buffer yet.
std::optional<Layout> readHeader(const unsigned char* data, std::int64_t size) {
    if (size < 4) {
        return std::nullopt;
    }
    const std::int64_t headerSize = u32(data);
    Layout layout;
    if (headerSize == kCoreHeaderSize) {
        if (size < kCoreHeaderSize) {
            return std::nullopt;
        }
        layout.width = u16(data + 4);
        layout.height = u16(data + 6);
        layout.bits = static_cast<int>(u16(data + 10));
        if (layout.bits != 1 && layout.bits != 4 && layout.bits != 8 && layout.bits != 24) {
            return std::nullopt;
        }
        layout.paletteEntrySize = 3;
        layout.paletteEntries = layout.bits <= 8 ? std::int64_t{1} << layout.bits : 0;
        return layout;
    }
    if (headerSize < kInfoHeaderSize || headerSize > size) {
        return std::nullopt;
    }
    layout.width = s32(data + 4);
    layout.height = s32(data + 8);
    if (layout.height < 0) {
        // Held in 64 bits, so even the most negative height negates safely.
        layout.topDown = true;
        layout.height = -layout.height;
    }
    layout.bits = static_cast<int>(u16(data + 14));
    if (u32(data + 16) != kUncompressed) {
        return std::nullopt;
    }
    if (layout.bits != 1 && layout.bits != 4 && layout.bits != 8 && layout.bits != 24 &&
        layout.bits != 32) {
        return std::nullopt;
    }
    // Colours used: the palette's length, or for deeper bitmaps an optional
    // table that the pixels follow.
    const std::int64_t coloursUsed = u32(data + 32);
    if (layout.bits <= 8) {
        layout.paletteEntries = coloursUsed != 0 ? coloursUsed : std::int64_t{1} << layout.bits;
    } else {
        layout.paletteEntries = coloursUsed;
    }
    return layout;
}

} // namespace

std::optional<QImage> dibToImage(const QByteArray& packedDib) {
    const auto* data = reinterpret_cast<const unsigned char*>(packedDib.constData());
    const std::int64_t size = packedDib.size();
    const std::optional<Layout> header = readHeader(data, size);
    if (!header) {
        return std::nullopt;
    }
    const Layout& l = *header;
    if (l.width <= 0 || l.height <= 0 || l.width > kMaxSide || l.height > kMaxSide) {
        return std::nullopt;
    }

    // Every count below is at most 2^32 times a small number: no overflow in
    // 64 bits, and each part is checked against what remains.
    const std::int64_t paletteOffset = u32(data);
    const std::int64_t paletteBytes = l.paletteEntries * l.paletteEntrySize;
    if (paletteBytes > size - paletteOffset) {
        return std::nullopt;
    }
    const std::int64_t pixelOffset = paletteOffset + paletteBytes;
    const std::int64_t stride = (l.width * l.bits + 31) / 32 * 4;
    if (stride * l.height > size - pixelOffset) {
        return std::nullopt;
    }

    std::array<QRgb, 256> palette;
    palette.fill(kBlack);
    if (l.bits <= 8) {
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
        const std::int64_t row = l.topDown ? y : l.height - 1 - y;
        const unsigned char* src = data + pixelOffset + row * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        switch (l.bits) {
        case 1:
            for (int x = 0; x < width; ++x) {
                out[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1u];
            }
            break;
        case 4:
            for (int x = 0; x < width; ++x) {
                out[x] = palette[(src[x >> 1] >> ((x & 1) != 0 ? 0 : 4)) & 0xFu];
            }
            break;
        case 8:
            for (int x = 0; x < width; ++x) {
                out[x] = palette[src[x]];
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
                const unsigned char* p = src + 4 * x;
                out[x] = qRgb(p[2], p[1], p[0]);
            }
            break;
        }
    }
    return image;
}

} // namespace platform
