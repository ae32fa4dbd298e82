#include "Win1252.h"

#include <array>

namespace platform {

namespace {

// Bytes 0x80..0x9F are where Windows-1252 differs from Latin-1. The five
// bytes it leaves undefined keep their C1 value so that they survive a trip
// through QString; every other byte is the Latin-1 character of its value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

char16_t toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80u];
    }
    return byte;
}

// The byte for a UTF-16 code unit outside the surrogate range, or '?' when
// Windows-1252 has no such character.
char toByte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<char>(unit);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

QString fromWin1252(const char* bytes, qsizetype length) {
    if (bytes == nullptr || length <= 0) {
        return {};
    }
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < length; ++i) {
        out[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    }
    return text;
}

QString fromWin1252(const QByteArray& bytes) {
    return fromWin1252(bytes.constData(), bytes.size());
}

QByteArray toWin1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = text.at(i).unicode();
        if (QChar::isHighSurrogate(unit)) {
            // A character beyond the BMP is one character, so one '?', even
            // though it takes two code units.
            if (i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
                ++i;
            }
            bytes.append('?');
        } else if (QChar::isLowSurrogate(unit)) {
            bytes.append('?');
        } else {
            bytes.append(toByte(unit));
        }
    }
    return bytes;
}

} // namespace platform
