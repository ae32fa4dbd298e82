/*
 * Tests dibToImage, which turns a device-independent bitmap (a header, an optional colour table
 * and pixel rows) into a QImage, or returns nothing when it refuses the input. Hex fixtures are
 * compared pixel by pixel against letter grids, covering both header kinds, each supported depth,
 * bottom-up and top-down rows, colour masks and headers longer than 40 bytes. The remaining tests
 * cut every valid fixture short and feed broken headers, and expect a refusal rather than a crash
 * or an out-of-bounds read.
 */
#include "platform/dc/DibImage.h"

#include <QList>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Fixtures are hex with spaces between fields; pixels are letters, top row
// first, rows separated by '/'.
QByteArray hex(const char* text) {
    // QByteArray::fromHex skips characters that are not hex digits, so the spaces between fields
    // fall away.
    return QByteArray::fromHex(QByteArray(text));
}

// Maps each fixture letter to an opaque colour; an unknown letter fails the test instead of
// matching nothing silently.
QRgb colourOf(char letter) {
    switch (letter) {
    case 'K':
        return qRgb(0, 0, 0);
    case 'W':
        return qRgb(255, 255, 255);
    case 'R':
        return qRgb(255, 0, 0);
    case 'G':
        return qRgb(0, 255, 0);
    case 'B':
        return qRgb(0, 0, 255);
    case 'Y':
        return qRgb(255, 255, 0);
    case 'M':
        return qRgb(255, 0, 255);
    default:
        ADD_FAILURE() << "unknown colour letter " << letter;
        return 0;
    }
}

// One bitmap that has to decode: a label for failure messages, its hex bytes and the expected
// pixel letters.
struct ValidCase {
    const char* name;
    const char* dib;
    const char* pixels;
};

// Header fields, in order: core = size, width, height, planes, bits;
// info = size, width, height, planes, bits, compression, image size,
// x and y resolution, colours used, colours important.
const ValidCase kValid[] = {
    {"core 1 bit, bottom-up, 3-byte palette",
     "0c000000 0200 0200 0100 0100"
     " 0000ff 00ff00"
     " 80000000"  // bottom row: 1 0
     " 40000000", // top row: 0 1
     "RG/GR"},
    {"core 24 bit", "0c000000 0100 0100 0100 1800 00ff00 00", "G"},
    {"info 1 bit, two palette entries by default, row across a byte",
     "28000000 09000000 01000000 0100 0100 00000000 00000000 00000000 00000000 00000000 00000000"
     " 00000000 ffffff00"
     " aa800000",
     "WKWKWKWKW"},
    {"info 4 bit, top-down, short palette, index past it is black",
     "28000000 03000000 feffffff 0100 0400 00000000 00000000 00000000 00000000 03000000 00000000"
     " 0000ff00 00ff0000 ff000000"
     " 01200000"  // 0 1 2
     " 25000000", // 2 5 0
     "RGB/BKR"},
    {"info 8 bit, bottom-up",
     "28000000 02000000 02000000 0100 0800 00000000 00000000 00000000 00000000 02000000 00000000"
     " ffffff00 00000000"
     " 01000000"  // bottom: 1 0
     " 00010000", // top: 0 1
     "WK/KW"},
    {"info 24 bit, bottom-up, rows padded",
     "28000000 02000000 02000000 0100 1800 00000000 00000000 00000000 00000000 00000000 00000000"
     " ff0000 00ffff 0000"  // bottom: blue yellow
     " 0000ff ffffff 0000", // top: red white
     "RW/BY"},
    {"info 24 bit after an optional colour table",
     "28000000 01000000 01000000 0100 1800 00000000 00000000 00000000 00000000 02000000 00000000"
     " 11223300 44556600"
     " ff0000 00",
     "B"},
    {"info 32 bit, top-down, fourth byte ignored",
     "28000000 01000000 feffffff 0100 2000 00000000 00000000 00000000 00000000 00000000 00000000"
     " 0000ff7f"
     " ff00ff00",
     "R/M"},
};

// The letter rows are top row first, like QImage rows, so a bottom-up fixture lists the last
// stored row first.
void expectPixels(const QImage& image, const char* pixels, const char* name) {
    const QList<QByteArray> rows = QByteArray(pixels).split('/');
    // The size checks are ASSERTs so that a mismatch stops the loops before rows[y] or row[x]
    // could run past the end.
    ASSERT_EQ(image.height(), rows.size()) << name;
    for (int y = 0; y < image.height(); ++y) {
        const QByteArray& row = rows[y];
        ASSERT_EQ(image.width(), row.size()) << name;
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_EQ(image.pixel(x, y), colourOf(row[x]))
                << name << " at " << x << "," << y << " wanted " << row[x];
        }
    }
}

// Every valid case has to come out as Format_RGB32, whatever its bit depth.
TEST(DibImage, DecodesEveryDepthAndHeaderKind) {
    for (const ValidCase& c : kValid) {
        const std::optional<QImage> image = dibToImage(hex(c.dib));
        ASSERT_TRUE(image.has_value()) << c.name;
        EXPECT_EQ(image->format(), QImage::Format_RGB32) << c.name;
        expectPixels(*image, c.pixels, c.name);
    }
}

// 16 bits (5-5-5 by default) and colour masks for 16 and 32 bits.
TEST(DibImage, MaskedPixelsAreSpreadToEightBitsAChannel) {
    const struct {
        const char* name;
        const char* dib;
        QRgb pixel;
    } cases[] = {
        {"16 bits, red",
         "28000000 01000000 01000000 0100 1000 00000000 00000000 00000000 00000000"
         " 00000000 00000000 007c0000",
         qRgb(255, 0, 0)},
        {"32 bits with masks, green",
         "28000000 01000000 01000000 0100 2000 03000000 00000000 00000000 00000000 00000000"
         " 00000000 0000ff00 00ff0000 ff000000 00ff0000",
         qRgb(0, 255, 0)},
        {"16 bits 5-6-5 masks, blue",
         "28000000 01000000 01000000 0100 1000 03000000 00000000 00000000 00000000 00000000"
         " 00000000 00f80000 e0070000 1f000000 1f000000",
         qRgb(0, 0, 255)},
    };
    // Each case is a single pixel with one channel at full value, which checks that its mask was
    // found and the channel scaled up to 255.
    for (const auto& c : cases) {
        const std::optional<QImage> image = dibToImage(hex(c.dib));
        ASSERT_TRUE(image.has_value()) << c.name;
        EXPECT_EQ(image->pixel(0, 0), c.pixel) << c.name;
    }
}

TEST(DibImage, LaterHeadersAreReadLikeTheInfoHeader) {
    // The same 24-bit picture with a 124-byte header: the fields past the
    // first 40 bytes are not needed for an uncompressed bitmap.
    QByteArray dib = hex(kValid[5].dib);
    // Inserting zeros at byte 40 moves the palette and pixels back by the extra header length, and
    // setting the low byte of the size field to 124 makes the decoder take the longer header.
    dib.insert(40, QByteArray(124 - 40, '\0'));
    dib[0] = static_cast<char>(124);
    const std::optional<QImage> image = dibToImage(dib);
    ASSERT_TRUE(image.has_value());
    expectPixels(*image, kValid[5].pixels, "124-byte header");
}

// Every proper prefix of each valid bitmap, down to the empty one, has to be refused, so sizes
// have to be checked before each read rather than only at the end.
TEST(DibImage, EveryTruncationIsRefused) {
    for (const ValidCase& c : kValid) {
        const QByteArray dib = hex(c.dib);
        for (qsizetype n = 0; n < dib.size(); ++n) {
            // A copy of exactly n bytes, so that the sanitizer sees any read
            // past them.
            const QByteArray prefix(dib.constData(), n);
            EXPECT_FALSE(dibToImage(prefix).has_value()) << c.name << " cut to " << n;
        }
    }
}

// Each case is broken in one way: a cut or unknown header size, a compressed format, an
// unsupported depth, a side that is zero, negative or outside the accepted range, pixel rows or a
// palette larger than the data, or a colours-used count far beyond the buffer.
TEST(DibImage, BrokenOnesAreRefused) {
    const struct {
        const char* name;
        const char* dib;
    } cases[] = {
        {"nothing", ""},
        {"header size cut", "0c0000"},
        {"unknown header size", "14000000 0100 0100 0100 1800 00000000 00000000 000000 00"},
        {"header longer than the buffer",
         "7c000000 01000000 01000000 0100 1800 00000000 00000000 00000000 00000000 00000000"
         " 00000000 ff0000 00"},
        {"header size absurd", "ffffffff 01000000 01000000 0100 1800"},
        {"RLE8", "28000000 02000000 02000000 0100 0800 01000000 00000000 00000000 00000000 02000000"
                 " 00000000 ffffff00 00000000 0200 0001"},
        {"RLE4", "28000000 02000000 02000000 0100 0400 02000000 00000000 00000000 00000000 02000000"
                 " 00000000 ffffff00 00000000 0200 0001"},
        {"2 bits", "28000000 01000000 01000000 0100 0200 00000000 00000000 00000000 00000000"
                   " 00000000 00000000 00000000 00000000 00000000 00000000 00000000"},
        {"core 32 bits", "0c000000 0100 0100 0100 2000 ffffffff"},
        {"width 0", "28000000 00000000 01000000 0100 1800 00000000 00000000 00000000 00000000"
                    " 00000000 00000000 00000000"},
        {"width negative", "28000000 ffffffff 01000000 0100 1800 00000000 00000000 00000000"
                           " 00000000 00000000 00000000 00000000"},
        {"height 0", "28000000 01000000 00000000 0100 1800 00000000 00000000 00000000 00000000"
                     " 00000000 00000000 00000000"},
        {"width past the limit",
         "28000000 31750000 01000000 0100 0100 00000000 00000000 00000000 00000000 00000000"
         " 00000000 00000000 ffffff00 00000000"},
        {"height past the limit",
         "28000000 01000000 409c0000 0100 0100 00000000 00000000 00000000 00000000 00000000"
         " 00000000 00000000 ffffff00 00000000"},
        {"most negative height",
         "28000000 01000000 00000080 0100 0100 00000000 00000000 00000000 00000000 00000000"
         " 00000000 00000000 ffffff00 00000000"},
        {"largest allowed sides without their rows",
         "28000000 30750000 30750000 0100 2000 00000000 00000000 00000000 00000000 00000000"
         " 00000000 00000000"},
        {"core largest sides without their rows", "0c000000 ffff ffff 0100 1800 00000000"},
        {"palette past the end (256 entries by default)",
         "28000000 01000000 01000000 0100 0800 00000000 00000000 00000000 00000000 00000000"
         " 00000000 ffffff00 00000000 00000000"},
        {"colours used absurd",
         "28000000 01000000 01000000 0100 0800 00000000 00000000 00000000 00000000 ffffffff"
         " 00000000 ffffff00 00000000 00000000"},
        {"colours used absurd at 24 bits",
         "28000000 01000000 01000000 0100 1800 00000000 00000000 00000000 00000000 ffffffff"
         " 00000000 ff000000"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = hex(c.dib);
        // Copied to exactly its own size, as in EveryTruncationIsRefused, so that a sanitizer
        // catches any read past the end.
        const QByteArray exact(bytes.constData(), bytes.size());
        EXPECT_FALSE(dibToImage(exact).has_value()) << c.name;
    }
}

} // namespace
