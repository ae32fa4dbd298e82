/*
 * Tests TiffWriter by building device-independent bitmaps byte by byte with little-endian helpers,
 * passing them to the writer, and comparing the output with expected byte tables or with values
 * read back from the file's directory entries. The black-and-white path is checked for exact
 * output, for width rounding to whole bytes, for 4-bit conversion and for refusing other input
 * without a message. The CMYK path is checked for exact output, for its per-pixel colour rules,
 * and for refusals that report the bitmap header. Size limits, saving to disk and files that
 * cannot be created are checked through the save functions, with a MessageRecorder capturing every
 * message the writer reports. A last test reads the saved files with external tools when they are
 * installed.
 */
#include "export/TiffWriter.h"
#include "platform/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using platform::MessageRecorder;

namespace {

// Appends the low 16 bits of v, least significant byte first; higher bits are dropped, so
// 0x12345678 appends 0x78 0x56.
void put16(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Two put16 calls, low half first, give a little-endian 32-bit value: 40 becomes 28 00 00 00.
void put32(QByteArray& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A packed bitmap with an info header whose rows are given from the top of
// the picture; rows are padded with 0x77 so that a writer copying padding
// shows. Colour index 0 is black, every other index white.
QByteArray makeDib(int bits, int width, int height, const QList<QByteArray>& topRows,
                   bool topDown = false, std::uint32_t compression = 0) {
    // Each stored row is padded to whole 32-bit words: 16 pixels of 1 bit give (16 + 31) / 32 * 4
    // = 4 bytes, and 10 pixels of 4 bits give (40 + 31) / 32 * 4 = 8 bytes.
    const int stride = (width * bits + 31) / 32 * 4;
    QByteArray dib;
    // The header size comes first, followed by the info-header fields in their fixed order: width,
    // height, planes, bit count, compression, image size, the two resolutions per metre, and the
    // two colour counts.
    put32(dib, 40);
    put32(dib, static_cast<std::uint32_t>(width));
    // A negative height marks rows that are stored top row first. A positive height means the
    // bottom row is stored first, which is the order the row loop below follows.
    put32(dib, static_cast<std::uint32_t>(topDown ? -height : height));
    put16(dib, 1);
    put16(dib, static_cast<std::uint32_t>(bits));
    put32(dib, compression);
    put32(dib, static_cast<std::uint32_t>(stride * height));
    put32(dib, 2835);
    put32(dib, 2835);
    put32(dib, 0);
    put32(dib, 0);
    // With compression 3, three colour masks follow the header. The CMYK refusal test relies on
    // this to build a 32-bit bitmap that carries masks.
    if (compression == 3) {
        put32(dib, 0xFF0000);
        put32(dib, 0x00FF00);
        put32(dib, 0x0000FF);
    }
    // Bitmaps of 8 bits or fewer get a full palette of 2^bits entries. Entry 0 is black and every
    // other entry is white, so only index 0 should come out as black.
    if (bits <= 8) {
        for (int i = 0; i < (1 << bits); ++i)
            put32(dib, i == 0 ? 0 : 0xFFFFFF);
    }
    for (int i = 0; i < height; ++i) {
        // Bottom-up storage writes topRows[height - 1] first; for height 2 that is the second
        // given row. QList::value gives an empty row for a missing index, so that row becomes pure
        // padding.
        QByteArray row = topRows.value(topDown ? i : height - 1 - i);
        // A given row longer than the stride would make the padding count below negative, so an
        // oversized test row is flagged here.
        EXPECT_LE(row.size(), stride);
        row.append(QByteArray(stride - row.size(), '\x77'));
        dib.append(row);
    }
    return dib;
}

// A 32-bit bitmap from pixel values given row by row from the top.
QByteArray makeDib32(int width, int height, const std::function<std::uint32_t(int, int)>& pixel) {
    // Each pixel takes four bytes, low byte first, so a value 0x00RRGGBB is stored as blue, green,
    // red, then a zero byte.
    QList<QByteArray> rows;
    for (int y = 0; y < height; ++y) {
        QByteArray row;
        for (int x = 0; x < width; ++x)
            put32(row, pixel(x, y));
        rows.append(row);
    }
    return makeDib(32, width, height, rows);
}

// Reads a little-endian 16-bit value; the caller must keep at + 1 inside b.
std::uint32_t u16At(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint8_t>(b.at(at)) | (static_cast<std::uint8_t>(b.at(at + 1)) << 8);
}

// Combines two 16-bit reads, low half first, into a 32-bit little-endian value.
std::uint32_t u32At(const QByteArray& b, qsizetype at) {
    return u16At(b, at) | (u16At(b, at + 2) << 16);
}

// The value of the directory entry with this tag.
std::uint32_t entryValue(const QByteArray& tiff, std::uint32_t tag) {
    // Scans eleven 12-byte directory entries starting at offset 10, which is the 8-byte header
    // plus the 2-byte entry count. The tag is read from the first two bytes of an entry and the
    // value from its last four.
    for (int i = 0; i < 11; ++i) {
        const qsizetype at = 10 + 12 * i;
        if (u16At(tiff, at) == tag)
            return u32At(tiff, at + 8);
    }
    // A missing tag fails the test but still returns 0, so the caller's own comparison fails as
    // well and prints a readable value.
    ADD_FAILURE() << "no entry " << tag;
    return 0;
}

// The whole expected black-and-white file for oneBit16x2: 162 bytes before the pixels, then two
// rows of two bytes, 166 bytes in all. Calls with resolution 600 and with 300 are both compared
// with it, so the black-and-white bytes must not depend on the resolution passed.
const QByteArray kBlackAndWhite16x2 = QByteArray::fromHex("49492a0008000000"
                                                          "0b00"
                                                          "ff00"
                                                          "0300"
                                                          "01000000"
                                                          "01000000"
                                                          "0001"
                                                          "0300"
                                                          "01000000"
                                                          "10000000"
                                                          "0101"
                                                          "0300"
                                                          "01000000"
                                                          "02000000"
                                                          "0201"
                                                          "0300"
                                                          "01000000"
                                                          "01000000"
                                                          "0301"
                                                          "0300"
                                                          "01000000"
                                                          "01000000"
                                                          "0601"
                                                          "0300"
                                                          "01000000"
                                                          "00000000"
                                                          "1101"
                                                          "0400"
                                                          "01000000"
                                                          "a2000000"
                                                          "1501"
                                                          "0300"
                                                          "01000000"
                                                          "01000000"
                                                          "1a01"
                                                          "0500"
                                                          "01000000"
                                                          "92000000"
                                                          "1b01"
                                                          "0500"
                                                          "01000000"
                                                          "9a000000"
                                                          "1c01"
                                                          "0300"
                                                          "01000000"
                                                          "01000000"
                                                          "00000000"
                                                          "2c01000001000000"
                                                          "2c01000001000000"
                                                          "f00f" // top row 0x0F 0xF0 inverted
                                                          "55aa" // bottom row 0xAA 0x55 inverted
);

// The expected first 170 bytes of a 10x10 CMYK file, which is everything before the pixel data.
// The pixels follow at offset 170 with four bytes each. The resolution sits at offsets 154 and
// 162, as the smaller-size check reads it there.
const QByteArray kCmykHeader10x10At154 = QByteArray::fromHex("49492a0008000000"
                                                             "0b00"
                                                             "ff00"
                                                             "0300"
                                                             "01000000"
                                                             "01000000"
                                                             "0001"
                                                             "0300"
                                                             "01000000"
                                                             "0a000000"
                                                             "0101"
                                                             "0300"
                                                             "01000000"
                                                             "0a000000"
                                                             "0201"
                                                             "0300"
                                                             "04000000"
                                                             "92000000"
                                                             "0301"
                                                             "0300"
                                                             "01000000"
                                                             "01000000"
                                                             "0601"
                                                             "0300"
                                                             "01000000"
                                                             "05000000"
                                                             "1101"
                                                             "0400"
                                                             "01000000"
                                                             "aa000000"
                                                             "1501"
                                                             "0300"
                                                             "01000000"
                                                             "04000000"
                                                             "1a01"
                                                             "0500"
                                                             "01000000"
                                                             "9a000000"
                                                             "1b01"
                                                             "0500"
                                                             "01000000"
                                                             "a2000000"
                                                             "1c01"
                                                             "0300"
                                                             "01000000"
                                                             "01000000"
                                                             "00000000"
                                                             "0800080008000800"
                                                             "9a00000001000000"
                                                             "9a00000001000000");

// The two-row, 16-pixel, 1-bit bitmap behind kBlackAndWhite16x2: top row 0F F0, bottom row AA 55,
// stored bottom-up or top-down.
QByteArray oneBit16x2(bool topDown = false) {
    return makeDib(1, 16, 2, {QByteArray::fromHex("0ff0"), QByteArray::fromHex("aa55")}, topDown);
}

} // namespace

TEST(TiffBlackAndWhite, SixteenByTwoIsWrittenByteForByte) {
    MessageRecorder recorder;
    // Both row orders must give identical bytes, so the writer has to treat a negative height as
    // top-down storage rather than as a size.
    for (const bool topDown : {false, true}) {
        QByteArray tiff;
        ASSERT_TRUE(TiffWriter::writeBlackAndWhite(oneBit16x2(topDown), {{16, 2}, 600}, tiff));
        EXPECT_EQ(tiff.size(), 166);
        EXPECT_EQ(tiff.toHex(), kBlackAndWhite16x2.toHex()) << "topDown " << topDown;
    }
    // Valid input must be written without any message.
    EXPECT_TRUE(recorder.messages().isEmpty());
}

TEST(TiffBlackAndWhite, WidthIsRoundedDownToWholeBytesAndSizeLimitedByTheBitmap) {
    MessageRecorder recorder;
    // Width is the wanted width cut to the bitmap and then rounded down to whole bytes. For
    // example, 2000 is cut to 1001 and then rounded to 1000, and 15 (less than the bitmap's 20) is
    // rounded to 8. Rows are cut to the bitmap's height, so 9 becomes 3.
    const struct {
        int bitmapWidth, bitmapHeight, wantedWidth, wantedHeight;
        std::uint32_t width, rows;
    } cases[] = {
        {1000, 3, 1000, 3, 1000, 3},
        {1001, 3, 1001, 3, 1000, 3},
        {1001, 3, 2000, 9, 1000, 3},
        {20, 4, 15, 2, 8, 2},
    };
    for (const auto& c : cases) {
        // Zero bytes give index 0 for every pixel. A 1001-pixel row holds 125 bytes here, and the
        // last pixel falls in padding, which the rounding to 1000 drops anyway.
        const QByteArray row(c.bitmapWidth / 8, '\x00');
        const QByteArray dib =
            makeDib(1, c.bitmapWidth, c.bitmapHeight, QList<QByteArray>(c.bitmapHeight, row));
        QByteArray tiff;
        ASSERT_TRUE(
            TiffWriter::writeBlackAndWhite(dib, {{c.wantedWidth, c.wantedHeight}, 300}, tiff));
        EXPECT_EQ(entryValue(tiff, 256), c.width) << c.bitmapWidth << " " << c.wantedWidth;
        EXPECT_EQ(entryValue(tiff, 257), c.rows);
        // The file is 162 bytes plus one byte per 8 pixels per row; 1000 x 3 gives 162 + 375 = 537
        // bytes.
        ASSERT_EQ(tiff.size(), 162 + c.rows * (c.width / 8));
        // Index 0 is black, and black is written as 1 bits.
        EXPECT_EQ(tiff.mid(162), QByteArray(tiff.size() - 162, '\xff'));
    }
    // Rounded down to no bytes at all there is no picture: a file of width 0
    // reported as written would be a failure passed off as success.
    QByteArray tiff = "untouched";
    // A width of 7 rounds down to 0, so the writer must return false and leave the output array as
    // it was.
    EXPECT_FALSE(TiffWriter::writeBlackAndWhite(makeDib(1, 7, 1, {QByteArray(1, '\x00')}),
                                                {{7, 1}, 300}, tiff));
    EXPECT_EQ(tiff, QByteArray("untouched"));
}

TEST(TiffBlackAndWhite, FourBitPixelsBecomeOneBitWithIndexZeroBlack) {
    MessageRecorder recorder;
    // 10 pixels: 8 are written, the last two dropped by the width rule.
    const QByteArray dib = makeDib(
        4, 10, 2, {QByteArray::fromHex("01020003f000"), QByteArray::fromHex("111111111100")});
    QByteArray tiff;
    ASSERT_TRUE(TiffWriter::writeBlackAndWhite(dib, {{10, 2}, 300}, tiff));
    // The header matches the 16-pixel one except that the width value 16 becomes 8, the result of
    // rounding down the 10 given pixels.
    EXPECT_EQ(tiff.left(162).toHex(), kBlackAndWhite16x2.left(162).toHex().replace(
                                          "000100000010000000", "000100000008000000"));
    // Indexes 0 1 0 2 0 0 0 3 -> 1 0 1 0 1 1 1 0; the second row has no black.
    EXPECT_EQ(tiff.mid(162).toHex(), "ae00");
}

TEST(TiffBlackAndWhite, OtherBitmapsAreRefusedSilently) {
    MessageRecorder recorder;
    // Bit depths 8, 24 and 32, data cut by one byte, a header cut to 20 bytes, and an empty array
    // must all give false and an untouched output.
    const QByteArray good = oneBit16x2();
    const QByteArray cases[] = {
        makeDib(8, 4, 1, {QByteArray(4, '\0')}),
        makeDib(24, 1, 1, {QByteArray(3, '\0')}),
        makeDib(32, 1, 1, {QByteArray(4, '\0')}),
        good.left(good.size() - 1), // the last row cut short
        good.left(20),
        QByteArray(),
    };
    for (const QByteArray& dib : cases) {
        QByteArray tiff = "untouched";
        EXPECT_FALSE(TiffWriter::writeBlackAndWhite(dib, {{16, 2}, 300}, tiff));
        EXPECT_EQ(tiff, "untouched");
    }
    // Unlike writeCmyk, the black-and-white path refuses these bitmaps without reporting anything.
    EXPECT_TRUE(recorder.messages().isEmpty());
}

TEST(TiffCmyk, TenByTenIsWrittenByteForByteFromTheTopRow) {
    MessageRecorder recorder;
    // Distinct greys: each pixel becomes black ink of 255 minus its level.
    const auto level = [](int x, int y) { return 20 + 2 * (y * 10 + x); };
    const QByteArray dib = makeDib32(
        10, 10, [&](int x, int y) { return static_cast<std::uint32_t>(level(x, y)) * 0x010101U; });
    QByteArray tiff;
    ASSERT_TRUE(TiffWriter::writeCmyk(dib, {{10, 10}, 154}, tiff));
    // 170 bytes before the pixels plus 100 pixels of four bytes each gives 570.
    ASSERT_EQ(tiff.size(), 570);
    EXPECT_EQ(tiff.left(170).toHex(), kCmykHeader10x10At154.toHex());
    EXPECT_EQ(u32At(tiff, 154), 154U);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // The bitmap is stored bottom-up, yet y = 0 is expected right at offset 170, so the
            // writer must put the picture's top row first.
            const qsizetype at = 170 + (y * 10 + x) * 4;
            const QByteArray expected{"\0\0\0", 3};
            EXPECT_EQ(tiff.mid(at, 3), expected) << x << "," << y;
            // Grey pixels become black ink only, for example level 20 at (0,0) gives K = 235.
            EXPECT_EQ(static_cast<std::uint8_t>(tiff.at(at + 3)), 255 - level(x, y));
        }
    }
    EXPECT_TRUE(recorder.messages().isEmpty());

    // A wanted size beyond the bitmap is cut to it, header and pixels alike.
    QByteArray larger;
    ASSERT_TRUE(TiffWriter::writeCmyk(dib, {{12, 11}, 154}, larger));
    // Asking for 12 x 11 from a 10 x 10 bitmap must give exactly the 10 x 10 file.
    EXPECT_EQ(larger, tiff);
    QByteArray smaller;
    ASSERT_TRUE(TiffWriter::writeCmyk(dib, {{3, 2}, 1200}, smaller));
    // 3 x 2 pixels of four bytes each give 170 + 24 = 194 bytes.
    ASSERT_EQ(smaller.size(), 170 + 3 * 2 * 4);
    EXPECT_EQ(entryValue(smaller, 256), 3U);
    EXPECT_EQ(entryValue(smaller, 257), 2U);
    EXPECT_EQ(u32At(smaller, 154), 1200U);
    EXPECT_EQ(u32At(smaller, 162), 1200U);
    // Pixel (1,1) of a 3-wide picture is pixel 1 * 3 + 1 = 4, and byte 3 of it is K. A cut picture
    // therefore keeps the bitmap's top-left corner.
    EXPECT_EQ(static_cast<std::uint8_t>(smaller.at(170 + 4 * 4 + 3)), 255 - level(1, 1));
}

TEST(TiffCmyk, PixelsFollowTheFirstRuleThatApplies) {
    // Pixels as 0x00RRGGBB: p0 is blue, p1 green, p2 red.
    const auto px = [](unsigned p0, unsigned p1, unsigned p2) { return p2 << 16 | p1 << 8 | p0; };
    // Each case is named after the writer's rule that should decide it. "on to N" marks a pixel
    // that a rule's test passes on to a later rule, so the table fixes both what each rule yields
    // and the order in which the rules are tried. The four bytes keep the writer's order, with K
    // last, as the grey cases show.
    const struct {
        const char* rule;
        std::uint32_t pixel;
        std::array<std::uint8_t, 4> cmyk;
    } cases[] = {
        {"1 zero", 0, {0, 0, 0, 255}},
        {"2 white", px(255, 255, 255), {0, 0, 0, 0}},
        {"2 white, top byte set", 0xFFFFFFFF, {0, 0, 0, 0}},
        {"3 grey", px(0x80, 0x80, 0x80), {0, 0, 0, 127}},
        {"3 top five bits agree", px(0x80, 0x87, 0x83), {0, 0, 0, 127}},
        {"3 red below 20", px(0x50, 0x52, 10), {0, 0x50, 0, 0}},
        {"3 neither, on to 11", px(0x50, 0x50, 100), {0, 20, 0, 250}},
        {"4", px(3, 100, 100), {0, 0, 100, 0}},
        {"5 red below 2", px(0, 200, 0), {200, 0, 200, 0}},
        {"5 green below 2", px(0, 0, 200), {0, 255, 255, 0}},
        {"5 neither, on to 7", px(1, 50, 255), {0, 255, 255, 0}},
        {"6", px(255, 0, 0), {0, 255, 255, 0}},
        {"6 not full", px(200, 1, 0), {0, 200, 200, 0}},
        {"7 blue", px(251, 99, 0), {0, 251, 251, 0}},
        {"7 green", px(50, 255, 99), {255, 0, 255, 0}},
        {"7 red", px(50, 60, 251), {0, 251, 251, 0}},
        {"7 companions too light, on to 11", px(251, 150, 20), {231, 0, 130, 250}},
        {"8 before 10", px(0x45, 0xB2, 0x38), {170, 0, 220, 0}},
        {"9", px(0x30, 0x90, 0xB0), {60, 90, 200, 30}},
        {"10", px(10, 200, 60), {188, 0, 234, 0}},
        {"11", px(100, 120, 140), {0, 40, 20, 250}},
        {"11 highest minimum", px(199, 210, 230), {0, 31, 11, 250}},
        {"11 minimum 10", px(10, 100, 150), {0, 0, 0, 0}},
        {"11 minimum 200", px(200, 210, 230), {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TiffWriter::pixelToCmyk(c.pixel), c.cmyk) << "rule " << c.rule;
}

TEST(TiffCmyk, OtherBitmapsAreReportedWithTheirHeaderAndNothingIsWritten) {
    // The header dump lists each info-header field with its value, then the 40 header bytes in hex
    // without leading zeros. For example, 2835 stored as 13 0B appears as "13 b", and biSizeImage
    // 8 is the padded 2-pixel 24-bit row.
    const QString header24 =
        u"biSize 40\nbiWidth 2\nbiHeight 1\nbiPlanes 1\nbiBitCount 24\nbiCompression 0\n"
        u"biSizeImage 8\nbiXPelsPerMeter 2835\nbiYPelsPerMeter 2835\nbiClrUsed 0\n"
        u"biClrImportant 0\nMed følgende bit-struktur:\n"
        u" 28 0 0 0 2 0 0 0 1 0 0 0 1 0 18 0 0 0 0 0 8 0 0 0 13 b 0 0 13 b 0 0 0 0 0 0 0 0 0"_s;
    // The same dump for a 32-bit bitmap with masks: bit count 32 and compression 3 change both in
    // the named fields and in the hex bytes, 18 becoming 20 and 0 becoming 3.
    QString header32Masks = header24;
    header32Masks.replace(u"biBitCount 24\nbiCompression 0"_s, u"biBitCount 32\nbiCompression 3"_s)
        .replace(u" 1 0 18 0 0 0 0 0 8 0"_s, u" 1 0 20 0 3 0 0 0 8 0"_s);
    const struct {
        QByteArray dib;
        QString text;
        QString header;
    } cases[] = {
        {makeDib(24, 2, 1, {QByteArray(6, '\0')}),
         u"Color tiff CMYK needs 32 bits true color. Try BMP"_s, header24},
        {makeDib(32, 2, 1, {QByteArray(8, '\0')}, false, 3), u"Compression != BI_RGB"_s,
         header32Masks},
    };
    for (const auto& c : cases) {
        MessageRecorder recorder;
        QByteArray tiff = "untouched";
        EXPECT_FALSE(TiffWriter::writeCmyk(c.dib, {{2, 1}, 300}, tiff));
        EXPECT_EQ(tiff, "untouched");
        // Each refused but well-formed bitmap yields exactly two messages: a warning first, then
        // the header dump under its own caption.
        ASSERT_EQ(recorder.messages().size(), 2);
        EXPECT_EQ(recorder.messages()[0].text, c.text);
        EXPECT_EQ(recorder.messages()[0].caption, u"Pas På"_s);
        EXPECT_EQ(recorder.messages()[1].caption, u"BITMAPINFOHEADER"_s);
        EXPECT_EQ(recorder.messages()[1].text, c.header);
    }

    // A damaged bitmap is not a bitmap to describe: refused without a word.
    MessageRecorder recorder;
    const QByteArray good = makeDib32(2, 2, [](int, int) { return 0U; });
    // Data cut by one byte, a header cut to 39 bytes, and an empty array must give false without a
    // word, because there is no complete header to dump.
    for (const QByteArray& dib : {good.left(good.size() - 1), good.left(39), QByteArray()}) {
        QByteArray tiff;
        EXPECT_FALSE(TiffWriter::writeCmyk(dib, {{2, 2}, 300}, tiff));
    }
    EXPECT_TRUE(recorder.messages().isEmpty());
}

TEST(TiffSize, SidesAbove65535AreRefusedBeforeAnythingIsWritten) {
    const struct {
        QSize size;
        bool fits;
    } cases[] = {
        {{1, 1}, true},      {{65535, 65535}, true}, {{65536, 1}, false},
        {{1, 65536}, false}, {{0, 10}, false},       {{10, -1}, false},
    };
    for (const auto& c : cases) {
        MessageRecorder recorder;
        // fitsTiff and checkFits must agree; only checkFits reports, with one message for each
        // refusal.
        EXPECT_EQ(TiffWriter::fitsTiff(c.size), c.fits) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(TiffWriter::checkFits(c.size), c.fits);
        EXPECT_EQ(recorder.messages().size(), c.fits ? 0 : 1);
    }

    MessageRecorder recorder;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bw = dir.filePath(u"bw.tif"_s);
    const QString cmyk = dir.filePath(u"cmyk.tif"_s);
    const QByteArray dib32 = makeDib32(2, 2, [](int, int) { return 0U; });
    // Both save functions must check the size before creating the file, so neither path exists
    // afterwards, and each refusal names the wanted size.
    EXPECT_FALSE(TiffWriter::saveBlackAndWhite(bw, oneBit16x2(), {{65536, 2}, 300}));
    EXPECT_FALSE(TiffWriter::saveCmyk(cmyk, dib32, {{2, 70000}, 300}));
    EXPECT_FALSE(QFile::exists(bw));
    EXPECT_FALSE(QFile::exists(cmyk));
    ASSERT_EQ(recorder.messages().size(), 2);
    EXPECT_EQ(recorder.messages()[0].caption, u"Pas På"_s);
    EXPECT_EQ(recorder.messages()[0].text,
              u"Et TIFF-billede skal være mellem 1 og 65535 punkter bredt og højt.\n"
              u"Det ønskede billede er 65536 x 2 punkter."_s);
    EXPECT_EQ(recorder.messages()[1].text,
              u"Et TIFF-billede skal være mellem 1 og 65535 punkter bredt og højt.\n"
              u"Det ønskede billede er 2 x 70000 punkter."_s);
}

TEST(TiffSave, WritesTheSameBytesAndReportsAFileThatCannotBeWritten) {
    MessageRecorder recorder;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"bw.tif"_s);
    // Saving at 300 must give the same bytes that writeBlackAndWhite gives at 600.
    ASSERT_TRUE(TiffWriter::saveBlackAndWhite(path, oneBit16x2(), {{16, 2}, 300}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kBlackAndWhite16x2);
    EXPECT_TRUE(recorder.messages().isEmpty());

    const QString missing = dir.filePath(u"no such folder/cmyk.tif"_s);
    const QByteArray dib32 = makeDib32(2, 2, [](int, int) { return 0U; });
    // A path inside a folder that does not exist must give false and exactly one message, which
    // starts with the path.
    EXPECT_FALSE(TiffWriter::saveCmyk(missing, dib32, {{2, 2}, 300}));
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages()[0].caption, u"Pas På"_s);
    EXPECT_TRUE(recorder.messages()[0].text.startsWith(u"Filen "_s + missing));
}

// libtiff's own reading of our files, where the tools are installed.
TEST(TiffSave, LibtiffReadsOurFiles) {
    const QString tiffinfo = QStandardPaths::findExecutable(u"tiffinfo"_s);
    const QString identify = QStandardPaths::findExecutable(u"identify"_s);
    // The test is skipped only when neither reader is found; tiffinfo is preferred when both are
    // present.
    if (tiffinfo.isEmpty() && identify.isEmpty())
        GTEST_SKIP() << "neither tiffinfo nor identify installed";
    MessageRecorder recorder;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bw = dir.filePath(u"bw.tif"_s);
    const QString cmyk = dir.filePath(u"cmyk.tif"_s);
    ASSERT_TRUE(TiffWriter::saveBlackAndWhite(bw, oneBit16x2(), {{16, 2}, 300}));
    ASSERT_TRUE(TiffWriter::saveCmyk(
        cmyk, makeDib32(10, 10, [](int, int y) { return y == 0 ? 0xFFFFFFU : 0U; }),
        {{10, 10}, 154}));

    // Waits up to 60 seconds and checks the exit code with non-fatal expectations, so a failed run
    // still returns whatever standard output it gave.
    const auto run = [](const QString& program, const QStringList& args) {
        QProcess process;
        process.start(program, args);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    if (!tiffinfo.isEmpty()) {
        const QString info = run(tiffinfo, {bw});
        EXPECT_TRUE(info.contains(u"Image Width: 16 Image Length: 2"_s)) << info.toStdString();
        EXPECT_TRUE(info.contains(u"min-is-white"_s)) << info.toStdString();
        const QString info2 = run(tiffinfo, {cmyk});
        EXPECT_TRUE(info2.contains(u"Image Width: 10 Image Length: 10"_s)) << info2.toStdString();
        EXPECT_TRUE(info2.contains(u"separated"_s)) << info2.toStdString();
    } else {
        // The format prints width, height, colourspace and the x resolution rounded, so both the
        // size and the resolution written are checked.
        EXPECT_EQ(
            run(identify, {u"-format"_s, u"%w %h %[colorspace] %[fx:round(resolution.x)]"_s, bw}),
            u"16 2 Gray 300"_s);
        EXPECT_EQ(
            run(identify, {u"-format"_s, u"%w %h %[colorspace] %[fx:round(resolution.x)]"_s, cmyk}),
            u"10 10 CMYK 154"_s);
        // Black where the bitmap has index 0: the top row 0x0F 0xF0, then 0xAA 0x55.
        const QString convert = QStandardPaths::findExecutable(u"convert"_s);
        ASSERT_FALSE(convert.isEmpty());
        const QStringList lines =
            run(convert, {bw, u"-depth"_s, u"8"_s, u"txt:-"_s}).split(u'\n', Qt::SkipEmptyParts);
        // One cell per pixel of the 16 x 2 picture; a '?' left in place shows a pixel the output
        // never listed.
        QString picture(32, u'?');
        for (const QString& line : lines) {
            const QStringList parts = line.split(u':');
            const QStringList xy = parts.value(0).split(u',');
            const int x = xy.value(0).toInt();
            const int y = xy.value(1).toInt();
            // The header line of the text output starts with '#', and coordinates outside 16 x 2
            // are skipped.
            if (line.startsWith(u'#') || x < 0 || x > 15 || y < 0 || y > 1)
                continue;
            picture[y * 16 + x] = parts.value(1).startsWith(u" (0,0,0)"_s) ? u'B' : u'W';
        }
        // Black must appear exactly where the bitmap has index 0, so each 0 bit reads B and each 1
        // bit reads W.
        EXPECT_EQ(picture, u"BBBBWWWWWWWWBBBBWBWBWBWBBWBWBWBW"_s);
        // The top row white, the rest black. Without StripByteCounts ImageMagick
        // reads through libtiff's RGBA conversion and shows RGB values under
        // the CMYK label; a direct reader shows the samples themselves.
        const QString cmykPixels = run(convert, {cmyk, u"-depth"_s, u"8"_s, u"txt:-"_s});
        const bool viaRgb = cmykPixels.contains(u"0,0: (255,255,255,0)"_s) &&
                            cmykPixels.contains(u"9,9: (0,0,0,0)"_s);
        const bool direct =
            cmykPixels.contains(u"0,0: (0,0,0,0)"_s) && cmykPixels.contains(u"9,9: (0,0,0,255)"_s);
        // Either reading of the file is accepted, as long as it matches the same picture.
        EXPECT_TRUE(viaRgb || direct) << cmykPixels.toStdString();
    }
}
