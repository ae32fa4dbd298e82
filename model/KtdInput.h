#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// A crossword file opened in text mode, read the way the file format
// expects: CR LF counts as LF, words and numbers are extracted like C++
// stream extraction, and the format's own field reader for layout numbers.
// As with a stream, the first read that runs past the end or finds no number
// puts the input into a failed state in which every later read fails; the
// callers rely on that to leave the rest of a crossword default.
class KtdInput {
public:
    explicit KtdInput(QByteArrayView data) : data_(data) {}

    bool failed() const { return failed_; }
    // Puts the input into its failed state, as a stream extraction that
    // found a value out of its range does.
    void fail() { failed_ = true; }
    bool atEnd() const { return pos_ >= data_.size(); }
    // Offset in the file, counted in bytes as they are on disk.
    qsizetype position() const { return pos_; }
    void rewind();

    // The next byte (0..255), or -1 after the end.
    int get() {
        if (failed_ || pos_ >= data_.size()) {
            failed_ = true;
            return -1;
        }
        lastPos_ = pos_;
        const auto b = static_cast<unsigned char>(data_[pos_]);
        if (b == '\r' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n') {
            pos_ += 2;
            return '\n';
        }
        ++pos_;
        return b;
    }
    int peek();
    // Puts back the byte the last get() returned.
    void unget();

    // Blanks skipped, then the bytes up to the next blank.
    std::optional<QByteArray> word();
    // Decimal integer with optional sign; fails on overflow.
    std::optional<long long> integer();
    // Decimal number with optional sign, fraction and exponent.
    std::optional<double> real();
    // The layout-number reader: skips to the first digit or '.', takes a '-'
    // among the skipped bytes as the sign, reads digits with one decimal
    // point (further points are ignored) and leaves the byte after them.
    // No exponent, no '+'. Very large values are kept at the largest double.
    std::optional<double> field();

    // Bytes up to the next LF; the LF is consumed, not returned.
    std::optional<QByteArray> line();
    // Consumes bytes up to and including the next double-quote byte.
    bool skipPast(char delimiter);
    // Skips blanks other than LF.
    void skipBlanksInLine();

    static bool isBlank(int c);

private:
    // Offset of the byte after the one at pos, folding CR LF.
    qsizetype next(qsizetype pos) const {
        if (data_[pos] == '\r' && pos + 1 < data_.size() && data_[pos + 1] == '\n')
            return pos + 2;
        return pos + 1;
    }

    QByteArrayView data_;
    qsizetype pos_ = 0;
    qsizetype lastPos_ = 0;
    bool failed_ = false;
};
