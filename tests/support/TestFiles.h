#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>

// Small helpers for the file tests.
namespace testfiles {

// Writes bytes to a file, creating folders; fails the test when it cannot.
// Returns the path.
QString write(const QString& path, const QByteArray& bytes);
// The file's bytes, or "<unreadable>" when it cannot be read.
QByteArray read(const QString& path);

// A valid Windows bitmap of w x h pixels, 24 bits per pixel.
QByteArray bitmap(int w, int h);

// A bitmap of one colour at 1, 4, 8, 16, 24 or 32 bits per pixel, rows
// stored bottom-up or (topDown) from the top; with the 14-byte file header.
QByteArray solidBitmap(int bits, int w, int h, QRgb colour, bool topDown = false);

// A crossword file from lines written with '\n': turns them into the file's
// CR LF form, as the program writes it.
QByteArray crlf(QByteArray text);

} // namespace testfiles
