/*
 * Builds the raw bytes of test files and writes and reads them: a 24-bit grey bitmap, a one-colour
 * bitmap at several depths, and crossword text turned into CR LF lines. The bitmap builders write
 * a 14-byte file header and a 40-byte info header in little-endian at fixed offsets, then a
 * palette where one is needed, then pixel rows padded to 4 bytes. write and read report trouble
 * through an added test failure or an "<unreadable>" sentinel instead of stopping the test.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace testfiles {

QString write(const QString& path, const QByteArray& bytes) {
    // The parent folders are made first, so a test can write straight into a nested path.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // ADD_FAILURE does not stop the test, and the path is returned either way.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("<unreadable>");
}

QByteArray bitmap(int w, int h) {
    // Each row is w * 3 bytes rounded up to a multiple of 4: w = 5 gives 15, rounded to 16.
    const int stride = (w * 3 + 3) & ~3;
    const int bits = stride * h;
    QByteArray b(14 + 40 + bits, '\0');
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<quint32>(b.size()));
    // Pixels start right after the two headers, at 14 + 40 = 54.
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<quint32>(w));
    // The height is positive, so rows are stored bottom-up. Compression at offset 30 is left at 0.
    put32(22, static_cast<quint32>(h));
    put16(26, 1);
    put16(28, 24);
    // Every byte after the headers is 0x80, the row padding included, so each pixel is the same
    // mid grey.
    for (int i = 54; i < b.size(); ++i)
        b[i] = static_cast<char>(0x80);
    return b;
}

QByteArray solidBitmap(int bits, int w, int h, QRgb colour, bool topDown) {
    // Only depths of 8 or less have a palette, with 2^bits entries: 2, 16 or 256.
    const int paletteEntries = bits <= 8 ? 1 << bits : 0;
    // The row length is rounded up to whole 32-bit words: w = 3 at 4 bits gives 12 bits, so 4
    // bytes.
    const int stride = (w * bits + 31) / 32 * 4;
    const int offset = 14 + 40 + paletteEntries * 4;
    QByteArray b(offset + stride * h, '\0');
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<quint32>(b.size()));
    put32(10, static_cast<quint32>(offset));
    put32(14, 40);
    put32(18, static_cast<quint32>(w));
    // A negative height marks top-down rows. Every row is identical, so topDown changes only this
    // field and not the pixel bytes.
    put32(22, static_cast<quint32>(topDown ? -h : h));
    put16(26, 1);
    put16(28, static_cast<quint16>(bits));
    // Palettes: the colour sits at the last index, which every pixel uses.
    const int index = paletteEntries - 1;
    // A palette entry is blue, green, red and a zero byte, starting right after the info header at
    // 54.
    if (paletteEntries) {
        const int at = 54 + index * 4;
        b[at] = static_cast<char>(qBlue(colour));
        b[at + 1] = static_cast<char>(qGreen(colour));
        b[at + 2] = static_cast<char>(qRed(colour));
    }
    for (int y = 0; y < h; ++y) {
        char* row = b.data() + offset + y * stride;
        for (int x = 0; x < w; ++x) {
            switch (bits) {
            case 1:
            case 4:
            case 8:
                // The whole row is filled with set bits, which at 1, 4 or 8 bits selects the last
                // palette index, the one holding the colour.
                std::memset(row, 0xFF, size_t(stride)); // all bits set: the last index
                break;
            case 16:
                // 16 bits holds five bits per channel: red shifted left 10, green shifted left 5,
                // then blue, each channel taken from its top five bits.
                qToLittleEndian<quint16>(quint16((qRed(colour) >> 3) << 10 |
                                                 (qGreen(colour) >> 3) << 5 | qBlue(colour) >> 3),
                                         row + 2 * x);
                break;
            case 24:
                row[3 * x] = static_cast<char>(qBlue(colour));
                row[3 * x + 1] = static_cast<char>(qGreen(colour));
                row[3 * x + 2] = static_cast<char>(qRed(colour));
                break;
            // The 32-bit case sets blue, green and red and leaves the fourth byte of each point at
            // zero.
            default:
                row[4 * x] = static_cast<char>(qBlue(colour));
                row[4 * x + 1] = static_cast<char>(qGreen(colour));
                row[4 * x + 2] = static_cast<char>(qRed(colour));
                break;
            }
        }
    }
    return b;
}

QByteArray crlf(QByteArray text) {
    // Every '\n' becomes "\r\n"; a '\n' that already follows '\r' gains another '\r'.
    return text.replace("\n", "\r\n");
}

} // namespace testfiles
