/*
 * Checks the Windows-1252 pair fromWin1252 and toWin1252: each byte decodes to one UTF-16
 * character and encodes back to itself, and each other character, including a surrogate pair,
 * encodes to a single '?'. The pointer overload reads exactly the given length and returns an
 * empty string for a null pointer or a length below one.
 */
#include "platform/Win1252.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// All 256 byte values in order, so one conversion covers the whole table.
QByteArray allBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        bytes.append(static_cast<char>(b));
    }
    return bytes;
}

} // namespace

TEST(Win1252, EveryByteBecomesOneCharacterAndComesBackUnchanged) {
    const QByteArray bytes = allBytes();
    const QString text = fromWin1252(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toWin1252(text), bytes);
}

// Spot checks in both directions, including bytes from 0x80 to 0x9F, the range where Windows-1252
// differs from Latin-1.
TEST(Win1252, BytesMapToTheirCharacters) {
    const struct {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {
        {0x00, 0x0000}, {0x41, u'A'},   {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
        {0x82, 0x201A}, {0x8A, 0x0160}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018}, {0x96, 0x2013}, {0x99, 0x2122},
        {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xC6, 0x00C6},
        {0xD8, 0x00D8}, {0xE5, 0x00E5}, {0xFF, 0x00FF},
    };
    for (const auto& c : cases) {
        const char byte = static_cast<char>(c.byte);
        const QString text = fromWin1252(QByteArray(1, byte));
        ASSERT_EQ(text.size(), 1) << int{c.byte};
        EXPECT_EQ(text.at(0).unicode(), c.unicode) << "byte " << int{c.byte};
        EXPECT_EQ(toWin1252(QString(QChar(c.unicode))), QByteArray(1, byte)) << int{c.byte};
    }
}

// Each BMP character either has its byte, which leads back to the same
// character, or becomes '?'; exactly 256 characters have a byte.
TEST(Win1252, EveryBmpCharacterMapsToItsByteOrToQuestionMark) {
    int mapped = 0;
    // Walks all 65536 code units; surrogates are skipped because alone they are not characters,
    // and the test below covers them.
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QChar c(static_cast<char16_t>(u));
        if (c.isSurrogate()) {
            continue;
        }
        const QByteArray byte = toWin1252(QString(c));
        ASSERT_EQ(byte.size(), 1) << u;
        // '?' is itself a real mapping, so it is counted even though its byte equals the
        // replacement.
        if (u == '?' || byte != QByteArrayLiteral("?")) {
            ++mapped;
            EXPECT_EQ(fromWin1252(byte), QString(c)) << u;
        }
    }
    EXPECT_EQ(mapped, 256);
}

TEST(Win1252, UnmappableCharactersBecomeOneQuestionMarkEach) {
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {u"a\u20acb"_s, QByteArrayLiteral("a\x80"
                                          "b")},
        {QString(QChar(0x0080)), QByteArrayLiteral("?")}, // C1 control that 0x80 does not carry
        {u"\u4e2d\u6587"_s, QByteArrayLiteral("??")},
        {u"x\U0001F600y"_s, QByteArrayLiteral("x?y")},              // one character, two code units
        {QString(QChar(0xD800)) + u"z"_s, QByteArrayLiteral("?z")}, // lone high surrogate
        {QString(QChar(0xDC00)) + u"z"_s, QByteArrayLiteral("?z")}, // lone low surrogate
        {QString(QChar(0xD800)), QByteArrayLiteral("?")},           // high surrogate at the end
        {QString(), QByteArray()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toWin1252(c.text), c.bytes) << c.text.toStdString();
    }
}

TEST(Win1252, PointerOverloadHonoursLengthAndRejectsBadArguments) {
    const char data[] = {'a', '\0', static_cast<char>(0xE6), 'z'};
    const QString expected = QString(QChar(u'a')) + QChar(0) + QChar(0x00E6);
    // Length 3 stops before 'z', and the zero byte is kept as a character rather than ending the
    // input.
    EXPECT_EQ(fromWin1252(data, 3), expected);
    EXPECT_TRUE(fromWin1252(data, 0).isEmpty());
    EXPECT_TRUE(fromWin1252(data, -1).isEmpty());
    EXPECT_TRUE(fromWin1252(nullptr, 5).isEmpty());
}
