#pragma once

#include <QByteArray>
#include <array>

// A code table: names for the numeric codes inside a word record (sources
// of synonyms, sources of words, grammar classes). Codes 0 and 1 both mean
// "Ukendt"; the others come from a text file, one name per line, read once.
class Kilde {
public:
    static constexpr int kMaxEntries = 256;
    static constexpr int kMaxLineBytes = 199;

    // fileName is looked for in the working folder.
    Kilde(QByteArray fileName, int capacity);

    // Reads the table's file: at most capacity - 2 lines, each naming one
    // entry unless it is empty or the end marker "**SLUT**". A file that
    // cannot be opened leaves only the two "Ukendt" entries. Returns whether
    // the file was read.
    bool read();

    // The name of a code, or empty when the entry is empty or out of range.
    QByteArray name(int code) const;
    // The smallest code from 1 up whose name is exactly this, or -1.
    int code(const QByteArray& name) const;
    // The code of a name, entering it at the first empty entry when new;
    // -1 when the table is full.
    int findOrAdd(const QByteArray& name);

    int capacity() const { return capacity_; }
    const QByteArray& fileName() const { return fileName_; }

private:
    std::array<QByteArray, kMaxEntries> names_;
    QByteArray fileName_;
    int capacity_;
};
