/*
 * Builds complete TIFF files in memory from a packed bitmap and saves them only after a writer has
 * succeeded. Each writer checks the wanted size and the bitmap, then emits the eight-byte header
 * and one eleven-entry directory through putHeaderAndDirectory, then the values too long for an
 * entry, then the pixel rows from the top down through rowStart. The fixed offsets
 * kBlackAndWhitePixels and kCmykPixels must equal the number of bytes written before the pixels.
 * Adding an entry or a long value therefore means recomputing them and kAfterDirectory.
 */
#include "TiffWriter.h"

#include "platform/DibLayout.h"
#include "platform/Messages.h"

#include <QSaveFile>
#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TiffWriter {
namespace {

// The TIFF field types used here: 16-bit SHORT, 32-bit LONG, and RATIONAL, which is two LONGs
// (numerator, then denominator) stored outside the entry.
enum FieldType : std::uint16_t { kShort = 3, kLong = 4, kRational = 5 };

// One 12-byte directory entry. When the data fits in four bytes, value holds the data itself.
// Otherwise it holds the file offset of the data, as for the rationals and the CMYK BitsPerSample
// list.
struct Entry {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    std::uint32_t value; // a SHORT sits in the low two bytes
};

// The first directory starts right after the 8-byte header (byte order, version, this offset).
constexpr std::uint32_t kFirstDirectory = 8;
// The fixed number every TIFF header carries after its byte-order mark.
constexpr std::uint16_t kTiffVersion = 42;
constexpr std::uint32_t kBlackAndWhiteResolution = 300;
// Directory at 8: the count, 11 entries and the next-directory offset end at
// 146; the values too long for an entry follow, then the pixels.
constexpr std::uint32_t kAfterDirectory = 146;
// 146 plus the two 8-byte resolution rationals of the black-and-white file.
constexpr std::uint32_t kBlackAndWhitePixels = 162;
// 146 plus 8 bytes for four 16-bit BitsPerSample values and 16 bytes for the two rationals.
constexpr std::uint32_t kCmykPixels = 170;

// The size of a BITMAPINFOHEADER. Smaller headers are refused because the fields at offsets 14 and
// 16 are read directly.
constexpr std::int64_t kInfoHeaderSize = 40;
// The biCompression value of an uncompressed (BI_RGB) bitmap.
constexpr std::uint32_t kUncompressed = 0;

// Writes the low 16 bits, low byte first, to match the "II" byte order; 0x1234 becomes 34 12.
void put16(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Writes the low half first, so 0x00000092 becomes 92 00 00 00.
void put32(QByteArray& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Entries are written in the order given. TIFF readers expect ascending tags, and both callers
// list them sorted. The entry count is stored as 16 bits.
void putHeaderAndDirectory(QByteArray& out, std::initializer_list<Entry> entries) {
    out.append("II", 2);
    put16(out, kTiffVersion);
    put32(out, kFirstDirectory);
    put16(out, static_cast<std::uint32_t>(entries.size()));
    for (const Entry& e : entries) {
        put16(out, e.tag);
        put16(out, e.type);
        put32(out, e.count);
        put32(out, e.value);
    }
    put32(out, 0); // no further directory
}

// Little-endian fields of the bitmap; callers have checked the bounds.
std::uint32_t u16(const unsigned char* p) {
    // Assembles two bytes, low byte first. The pointer is unsigned so that bytes above 127 do not
    // sign-extend into the shift.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t u32(const unsigned char* p) {
    // Combines two 16-bit halves, the lower address holding the low half.
    return u16(p) | (u16(p + 2) << 16);
}

// Gives the view as unsigned bytes for u16 and u32.
const unsigned char* bytes(QByteArrayView dib) {
    return reinterpret_cast<const unsigned char*>(dib.data());
}

// Where the picture's row r (0 at the top) begins in the bitmap.
std::int64_t rowStart(const platform::DibLayout& l, std::int64_t r) {
    // A bottom-up bitmap stores the picture's last row first. With height 10, picture row 0 is
    // memory row 9.
    const std::int64_t memoryRow = l.topDown ? r : l.height - 1 - r;
    return l.pixelOffset + memoryRow * l.stride;
}

// The caption of every warning box this file shows.
const QString kCaution = u"Pas På"_s;

// The info header field by field and then as bytes, so that a bitmap the
// writer cannot take can be looked at by whoever made it.
void showBitmapHeader(const unsigned char* h) {
    // Reads fields as signed, so a negative biHeight (a top-down bitmap) shows with its sign.
    const auto s32 = [h](int at) {
        return QString::number(static_cast<std::int32_t>(u32(h + at)));
    };
    QString text = u"biSize "_s + s32(0) + u"\nbiWidth "_s + s32(4) + u"\nbiHeight "_s + s32(8) +
                   u"\nbiPlanes "_s + QString::number(u16(h + 12)) + u"\nbiBitCount "_s +
                   QString::number(u16(h + 14)) + u"\nbiCompression "_s + s32(16) +
                   u"\nbiSizeImage "_s + s32(20) + u"\nbiXPelsPerMeter "_s + s32(24) +
                   u"\nbiYPelsPerMeter "_s + s32(28) + u"\nbiClrUsed "_s + s32(32) +
                   u"\nbiClrImportant "_s + s32(36) + u"\nMed følgende bit-struktur:\n"_s;
    // Each byte is shown in hex without padding, so 0x0A appears as "a".
    for (std::int64_t i = 0; i + 1 < kInfoHeaderSize; ++i)
        text += u' ' + QString::number(h[i], 16);
    platform::showMessage(text, u"BITMAPINFOHEADER"_s);
}

// QSaveFile writes to a temporary file and replaces path only on commit, so a failed or short
// write leaves any existing file untouched. Every failure is reported with the file's own error
// text.
bool save(const QString& path, const QByteArray& bytesToWrite) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytesToWrite) == bytesToWrite.size() &&
        file.commit())
        return true;
    platform::showMessage(u"Filen %1 kunne ikke skrives: %2"_s.arg(path, file.errorString()),
                          kCaution, platform::Icon::Exclamation);
    return false;
}

} // namespace

// Both sides must lie in 1..65535. For example, 0x100 and 65536x10 are both refused.
bool fitsTiff(QSize size) {
    return size.width() >= 1 && size.height() >= 1 && size.width() <= kMaxSide &&
           size.height() <= kMaxSide;
}

// The same test as fitsTiff, plus a message giving the limit and the wanted size.
bool checkFits(QSize size) {
    if (fitsTiff(size))
        return true;
    platform::showMessage(u"Et TIFF-billede skal være mellem 1 og %1 punkter bredt og højt.\n"
                          u"Det ønskede billede er %2 x %3 punkter."_s.arg(kMaxSide)
                              .arg(size.width())
                              .arg(size.height()),
                          kCaution, platform::Icon::Exclamation);
    return false;
}

// Reads the bitmap through parseDib and writes one bit per pixel with PhotometricInterpretation 0
// (WhiteIsZero). out is changed only when true is returned.
bool writeBlackAndWhite(QByteArrayView dib, const Options& options, QByteArray& out) {
    if (!checkFits(options.size))
        return false;
    const auto layout = platform::parseDib(dib);
    // Besides the layout refusing the bitmap, only 1-bit and 4-bit bitmaps with at least a 40-byte
    // header are taken.
    if (!layout || layout->headerSize < kInfoHeaderSize || (layout->bits != 1 && layout->bits != 4))
        return false;
    const std::int64_t w = std::min<std::int64_t>(options.size.width(), layout->width);
    const std::int64_t rows = std::min<std::int64_t>(options.size.height(), layout->height);
    // Whole output bytes only. A width of 21 gives w8 16 and rowBytes 2, and the last 5 columns
    // are dropped.
    const std::int64_t w8 = w / 8 * 8;
    const std::int64_t rowBytes = w8 / 8;
    // Narrower than one byte leaves no pixels: a file of width 0 is no picture.
    if (w8 == 0 || rows <= 0)
        return false;

    QByteArray result;
    result.reserve(kBlackAndWhitePixels + rows * rowBytes);
    const auto w8Value = static_cast<std::uint32_t>(w8);
    const auto rowsValue = static_cast<std::uint32_t>(rows);
    // The tags are SubfileType, ImageWidth, ImageLength, BitsPerSample 1, Compression 1 (none),
    // Photometric 0, StripOffsets, SamplesPerPixel 1, X/YResolution pointing to 146 and 154, and
    // PlanarConfiguration 1.
    putHeaderAndDirectory(result, {
                                      {255, kShort, 1, 1},
                                      {256, kShort, 1, w8Value},
                                      {257, kShort, 1, rowsValue},
                                      {258, kShort, 1, 1},
                                      {259, kShort, 1, 1},
                                      {262, kShort, 1, 0},
                                      {273, kLong, 1, kBlackAndWhitePixels},
                                      {277, kShort, 1, 1},
                                      {282, kRational, 1, kAfterDirectory},
                                      {283, kRational, 1, kAfterDirectory + 8},
                                      {284, kShort, 1, 1},
                                  });
    // The X and Y resolutions, each 300/1, at offsets 146 and 154.
    for (int i = 0; i < 2; ++i) {
        put32(result, kBlackAndWhiteResolution);
        put32(result, 1);
    }

    // The row length comes from the layout rather than the header's image
    // size, which may be 0 for an uncompressed bitmap.
    const unsigned char* data = bytes(dib);
    for (std::int64_t r = 0; r < rows; ++r) {
        const unsigned char* row = data + rowStart(*layout, r);
        for (std::int64_t b = 0; b < rowBytes; ++b) {
            // A 1-bit row already has the TIFF's packing: one source byte per output byte, only
            // inverted.
            if (layout->bits == 1) {
                // Index 0 is black, and WhiteIsZero makes black a 1.
                result.append(static_cast<char>(~row[b] & 0xFF));
            } else {
                // Eight 4-bit pixels come from four source bytes, high nibble first. Index 0
                // becomes a 1 and any other index a 0. For example, source bytes 01 10 00 22 give
                // indices 0,1,1,0,0,0,2,2, which gives bits 10011100, or 0x9C.
                unsigned int packed = 0;
                for (int px = 0; px < 8; ++px) {
                    const unsigned char pair = row[b * 4 + px / 2];
                    const unsigned int index = px % 2 == 0 ? pair >> 4 : pair & 0x0F;
                    packed = (packed << 1) | (index == 0 ? 1U : 0U);
                }
                result.append(static_cast<char>(packed));
            }
        }
    }
    // Assigned only now, so a refusal anywhere above leaves the caller's buffer as it was.
    out = result;
    return true;
}

// Takes 32-bit pixels and writes four 8-bit ink samples per pixel, converted by pixelToCmyk, at
// the dpi from options.
bool writeCmyk(QByteArrayView dib, const Options& options, QByteArray& out) {
    if (!checkFits(options.size))
        return false;
    // The header is read by hand first: the messages below are about bitmaps
    // that the layout would simply refuse.
    const unsigned char* data = bytes(dib);
    // u32(data) is biSize. The 40-byte minimum makes the reads at offsets 14 and 16 stay inside
    // the view.
    if (dib.size() < kInfoHeaderSize || u32(data) < kInfoHeaderSize)
        return false;
    // Offset 16 is biCompression.
    if (u32(data + 16) != kUncompressed) {
        platform::showMessage(u"Compression != BI_RGB"_s, kCaution);
        showBitmapHeader(data);
        return false;
    }
    // Offset 14 is biBitCount.
    if (u16(data + 14) != 32) {
        platform::showMessage(u"Color tiff CMYK needs 32 bits true color. Try BMP"_s, kCaution);
        showBitmapHeader(data);
        return false;
    }
    const auto layout = platform::parseDib(dib);
    // The dpi becomes the numerator of a dpi/1 rational, so zero or a negative value is refused.
    if (!layout || options.dpi < 1)
        return false;
    // Never more than the bitmap holds, so the header always describes the
    // pixels that follow it.
    const std::int64_t width = std::min<std::int64_t>(options.size.width(), layout->width);
    const std::int64_t height = std::min<std::int64_t>(options.size.height(), layout->height);
    const auto dpi = static_cast<std::uint32_t>(options.dpi);

    QByteArray result;
    result.reserve(kCmykPixels + width * height * 4);
    // PhotometricInterpretation 5 marks separated (CMYK) samples. The four BitsPerSample SHORTs do
    // not fit in four bytes, so the entry points to them at 146, and the rationals move on to 154
    // and 162.
    putHeaderAndDirectory(result, {
                                      {255, kShort, 1, 1},
                                      {256, kShort, 1, static_cast<std::uint32_t>(width)},
                                      {257, kShort, 1, static_cast<std::uint32_t>(height)},
                                      {258, kShort, 4, kAfterDirectory},
                                      {259, kShort, 1, 1},
                                      {262, kShort, 1, 5},
                                      {273, kLong, 1, kCmykPixels},
                                      {277, kShort, 1, 4},
                                      {282, kRational, 1, kAfterDirectory + 8},
                                      {283, kRational, 1, kAfterDirectory + 16},
                                      {284, kShort, 1, 1},
                                  });
    // The BitsPerSample list: 8 for each of the four samples, filling 146 to 153.
    for (int i = 0; i < 4; ++i)
        put16(result, 8);
    // X and Y resolution, dpi/1 each, at 154 and 162, ending at 170.
    for (int i = 0; i < 2; ++i) {
        put32(result, dpi);
        put32(result, 1);
    }

    for (std::int64_t r = 0; r < height; ++r) {
        const unsigned char* row = data + rowStart(*layout, r);
        for (std::int64_t x = 0; x < width; ++x) {
            // Reads each pixel's four bytes as a little-endian word, so the lowest byte is the
            // first byte in memory.
            const auto samples = pixelToCmyk(u32(row + x * 4));
            // Samples are interleaved, in cyan, magenta, yellow, black order per pixel, as
            // PlanarConfiguration 1 declares.
            result.append(reinterpret_cast<const char*>(samples.data()), 4);
        }
    }
    out = result;
    return true;
}

// The && means save is never called, and no file is touched, when the writer refuses.
bool saveBlackAndWhite(const QString& path, QByteArrayView dib, const Options& options) {
    QByteArray tiff;
    return writeBlackAndWhite(dib, options, tiff) && save(path, tiff);
}

bool saveCmyk(const QString& path, QByteArrayView dib, const Options& options) {
    QByteArray tiff;
    return writeCmyk(dib, options, tiff) && save(path, tiff);
}

// Tuned by eye on the colours the grid uses, so that a crossword printed from
// the file looks as it did on the screen; the first rule that applies wins.
std::array<std::uint8_t, 4> pixelToCmyk(std::uint32_t pixel) {
    // The rules below set entries of o, and result() narrows them to bytes. Every path returns
    // through result().
    std::array<unsigned int, 4> o{0, 0, 0, 0};
    // p0 is the lowest byte of the pixel, p1 the next and p2 the third. The top byte is not used
    // apart from the test against 0.
    const unsigned int p0 = pixel & 0xFF;
    const unsigned int p1 = (pixel >> 8) & 0xFF;
    const unsigned int p2 = (pixel >> 16) & 0xFF;
    const auto result = [&o] {
        return std::array<std::uint8_t, 4>{
            static_cast<std::uint8_t>(o[0]), static_cast<std::uint8_t>(o[1]),
            static_cast<std::uint8_t>(o[2]), static_cast<std::uint8_t>(o[3])};
    };
    // Masks off the low bits. With 0xF8 the values 0..7 compare equal, as do 8..15, and so on.
    const auto top = [](unsigned int v, unsigned int mask) { return v & mask; };

    // Only a word that is entirely zero gets full black ink.
    if (pixel == 0) {
        o[3] = 255;
        return result();
    }
    // White takes no ink at all.
    if (p0 == 255 && p1 == 255 && p2 == 255)
        return result();
    // Greys (all three bytes close) take black ink only.
    if (top(p0, 0xF8) == top(p1, 0xF8)) {
        // For example, all three bytes 128 give black 127 and nothing else.
        if (top(p2, 0xF8) == top(p0, 0xF8)) {
            o[3] = 255 - p0;
            return result();
        }
        // p0 and p1 are close while p2 is under 20. Magenta takes the value of p0.
        if (p2 < 20) {
            o[1] = p0;
            return result();
        }
    }
    // p1 equals p2 and p0 is nearly zero. Yellow takes that shared value.
    if (p1 == p2 && p0 < 5) {
        o[2] = p1;
        return result();
    }
    if (p0 < 2) {
        if (p2 < 2) {
            o[0] = o[2] = p1;
            return result();
        }
        if (p1 < 2) {
            o[1] = o[2] = 255;
            return result();
        }
    } else if (p1 < 2 && p2 < 2) {
        o[1] = o[2] = p0;
        return result();
    }
    // Only one of the three branches is tried: the first byte above 250 decides which one, even
    // when its other tests fail.
    if (p0 > 250) {
        if (p1 < 100 && p2 < 100) {
            o[1] = o[2] = p0;
            return result();
        }
    } else if (p1 > 250) {
        if (p0 < 100 && p2 < 100) {
            o[0] = o[2] = p1;
            return result();
        }
    } else if (p2 > 250) {
        if (p0 < 100 && p1 < 100) {
            o[1] = o[2] = p2;
            return result();
        }
    }
    // Two narrow colour bands are matched on the high four bits of each byte and get fixed ink
    // mixes.
    if ((p0 >> 4) == 0x4 && (p1 >> 4) == 0xB && (p2 >> 4) == 0x3) {
        o[0] = 170;
        o[2] = 220;
        return result();
    }
    if ((p0 >> 4) == 0x3 && (p1 >> 4) == 0x9 && (p2 >> 4) == 0xB) {
        o = {60, 90, 200, 30};
        return result();
    }
    if (p1 > 160 && p0 < 70 && p2 < 70) {
        o[0] = 188;
        o[2] = 234;
        return result();
    }
    // The fallback removes the smallest byte from each. For example, p0 100, p1 50 and p2 150 give
    // {50, 100, 0, 250}. A minimum of 10 or less, or of 200 or more, leaves no ink at all.
    const unsigned int m = std::min({p0, p1, p2});
    if (m > 10 && m < 200) {
        o = {p0 - m, (p2 - m) % 255, p1 - m, 250};
    }
    return result();
}

} // namespace TiffWriter
