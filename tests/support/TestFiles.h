#pragma once

#include <QByteArray>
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

// A crossword file from lines written with '\n': turns them into the file's
// CR LF form, as the program writes it.
QByteArray crlf(QByteArray text);

} // namespace testfiles
