#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

// Uncompressed, single-strip, little-endian TIFF files from a packed
// device-independent bitmap (info header, colour table, bits), as the image
// export renders it. Two writers: black and white at one bit per pixel
// (WhiteIsZero, always 300 dpi) and CMYK at four bytes per pixel with our own
// rules for turning screen colours into printing inks. They write only what a
// print shop's tools need to place the image, and keep nothing between calls.
namespace TiffWriter {

// The size fields are SHORTs: nothing larger can be described.
inline constexpr int kMaxSide = 65535;

struct Options {
    QSize size;    // the wanted width and height in pixels
    int dpi = 300; // CMYK only; black-and-white files are always 300 dpi
};

// Whether an image of this size can be written; check before rendering.
bool fitsTiff(QSize size);
// Shows the refusal ("Pas På") when the size does not fit; returns fitsTiff.
bool checkFits(QSize size);

// Width and height are the smaller of the wanted and the bitmap's; the width
// is then rounded down to whole bytes, and nothing under 8 wide is written. The bitmap must be
// uncompressed with 1 or 4 bits per pixel, colour index 0 being black. Fails, writing nothing, for
// any other bitmap and for a size that does not fit.
bool writeBlackAndWhite(QByteArrayView dib, const Options& options, QByteArray& out);

// The bitmap must be uncompressed with 32 bits per pixel; otherwise the
// user is told, the bitmap's header is shown and nothing is written. The
// size is the smaller of the wanted and the bitmap's.
bool writeCmyk(QByteArrayView dib, const Options& options, QByteArray& out);

// The same, into a file that is only replaced once it is complete. Nothing is
// created when the writer refuses; a file that cannot be written is reported.
bool saveBlackAndWhite(const QString& path, QByteArrayView dib, const Options& options);
bool saveCmyk(const QString& path, QByteArrayView dib, const Options& options);

// The four samples (cyan, magenta, yellow, black) for one 32-bit pixel whose
// bytes from the lowest are blue, green and red.
std::array<std::uint8_t, 4> pixelToCmyk(std::uint32_t pixel);

} // namespace TiffWriter
