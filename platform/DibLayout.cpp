#include "DibLayout.h"

namespace platform {
namespace {

constexpr std::int64_t kCoreHeaderSize = 12;
constexpr std::int64_t kInfoHeaderSize = 40;
constexpr std::int64_t kHeaderWithMasks = 52;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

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

bool readInfoHeader(const unsigned char* data, std::int64_t size, DibLayout& l) {
    l.width = s32(data + 4);
    l.height = s32(data + 8);
    if (l.height < 0) {
        // Held in 64 bits, so even the most negative height negates safely.
        l.topDown = true;
        l.height = -l.height;
    }
    l.bits = static_cast<int>(u16(data + 14));
    const std::uint32_t compression = u32(data + 16);
    const std::int64_t coloursUsed = u32(data + 32);
    std::int64_t afterHeader = l.headerSize;
    if (l.bits == 16 || l.bits == 32) {
        if (compression == kBitFields) {
            // The masks follow a plain info header, or are part of a longer one.
            const std::int64_t masksAt = kInfoHeaderSize;
            if (l.headerSize == kInfoHeaderSize) {
                if (size < kInfoHeaderSize + 12)
                    return false;
                afterHeader += 12;
            } else if (l.headerSize < kHeaderWithMasks) {
                return false;
            }
            l.redMask = u32(data + masksAt);
            l.greenMask = u32(data + masksAt + 4);
            l.blueMask = u32(data + masksAt + 8);
        } else if (compression == kUncompressed) {
            l.redMask = l.bits == 16 ? 0x7C00 : 0xFF0000;
            l.greenMask = l.bits == 16 ? 0x03E0 : 0x00FF00;
            l.blueMask = l.bits == 16 ? 0x001F : 0x0000FF;
        } else {
            return false;
        }
    } else if (compression != kUncompressed) {
        return false; // run-length and embedded formats are not kept
    } else if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 24) {
        return false;
    }
    // Colours used: the palette's length, or for deeper bitmaps an optional
    // table that the pixels follow.
    l.paletteOffset = afterHeader;
    if (l.bits <= 8)
        l.paletteEntries = coloursUsed != 0 ? coloursUsed : std::int64_t{1} << l.bits;
    else
        l.paletteEntries = coloursUsed;
    return true;
}

} // namespace

std::optional<DibLayout> parseDib(QByteArrayView dib) {
    const auto* data = reinterpret_cast<const unsigned char*>(dib.data());
    const std::int64_t size = dib.size();
    if (size < 4)
        return std::nullopt;
    DibLayout l;
    l.headerSize = u32(data);
    if (l.headerSize == kCoreHeaderSize) {
        if (size < kCoreHeaderSize)
            return std::nullopt;
        l.width = u16(data + 4);
        l.height = u16(data + 6);
        l.bits = static_cast<int>(u16(data + 10));
        if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 24)
            return std::nullopt;
        l.paletteEntrySize = 3;
        l.paletteOffset = kCoreHeaderSize;
        l.paletteEntries = l.bits <= 8 ? std::int64_t{1} << l.bits : 0;
    } else if (l.headerSize < kInfoHeaderSize || l.headerSize > size ||
               !readInfoHeader(data, size, l)) {
        return std::nullopt;
    }
    if (l.width <= 0 || l.height <= 0 || l.width > DibLayout::kMaxSide ||
        l.height > DibLayout::kMaxSide)
        return std::nullopt;

    // Every count below is at most 2^32 times a small number: no overflow in
    // 64 bits, and each part is checked against what remains.
    const std::int64_t paletteBytes = l.paletteEntries * l.paletteEntrySize;
    if (paletteBytes > size - l.paletteOffset)
        return std::nullopt;
    l.pixelOffset = l.paletteOffset + paletteBytes;
    l.stride = (l.width * l.bits + 31) / 32 * 4;
    if (l.stride * l.height > size - l.pixelOffset)
        return std::nullopt;
    return l;
}

} // namespace platform
