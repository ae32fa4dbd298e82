/*
 * Implements ProfileFile by reading the whole file into a list of lines on every call and finding
 * the section and key with locate. Writes edit that list and write it back through QSaveFile.
 * Names are compared with a Windows-1252 case fold and trimmed of spaces and tabs only, and text
 * after a NUL in any argument is ignored. Reads treat a missing or unreadable file as empty, while
 * writes refuse to replace a file that exists but cannot be read.
 */
#include "ProfileFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <limits>
#include <optional>
#include <utility>

namespace platform {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArray trimBlanks(const QByteArray& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Only space and tab count as blanks; any other whitespace, such as a stray CR, stays part of
    // the text.
    while (begin < end && isBlank(text.at(begin))) {
        ++begin;
    }
    while (end > begin && isBlank(text.at(end - 1))) {
        --end;
    }
    return text.mid(begin, end - begin);
}

// The callers hand us C strings on Windows; a NUL ends the text there.
QByteArray cString(const QByteArray& text) {
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? text : text.left(nul);
}

// Lower case over Windows-1252: ASCII, the Latin-1 letters and the four
// pairs that live in 0x80..0x9F (Š, Œ, Ž, Ÿ).
unsigned char foldCase(unsigned char c) {
    // ASCII capitals, and the range 0xC0..0xDE except 0xD7, lie 0x20 below their lower-case forms.
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c + 0x20);
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return static_cast<unsigned char>(c + 0x20);
    }
    switch (c) {
    // Š, Œ and Ž lie 0x10 below their lower-case forms (0x8A pairs with 0x9A), while Ÿ at 0x9F
    // pairs with ÿ at 0xFF.
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<unsigned char>(c + 0x10);
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

bool equalNoCase(const QByteArray& a, const QByteArray& b) {
    // Folding keeps the byte count, so texts of different lengths can never match.
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldCase(static_cast<unsigned char>(a.at(i))) !=
            foldCase(static_cast<unsigned char>(b.at(i)))) {
            return false;
        }
    }
    return true;
}

bool hasLineBreak(const QByteArray& text) {
    return text.contains('\n') || text.contains('\r');
}

enum class ReadResult { Ok, Missing, Failed };

// Lines without their ends; LF and CR LF are both accepted.
ReadResult readLines(const QString& path, QList<QByteArray>& lines) {
    lines.clear();
    const QFileInfo info(path);
    // A missing file is told apart from an unreadable one. Readers treat both as empty, but
    // writeString creates a missing file and refuses to replace an unreadable one.
    if (!info.exists()) {
        return ReadResult::Missing;
    }
    if (info.isDir()) {
        return ReadResult::Failed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return ReadResult::Failed;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return ReadResult::Failed;
    }
    qsizetype start = 0;
    while (start < data.size()) {
        // A final newline starts no empty line: "a\r\nb\r\n" gives [a, b], while "a\n\n" gives [a,
        // ""].
        qsizetype end = data.indexOf('\n', start);
        const qsizetype next = end < 0 ? data.size() : end + 1;
        if (end < 0) {
            end = data.size();
        }
        qsizetype lineEnd = end;
        // Only a CR directly before the LF is dropped; a CR anywhere else stays in the line.
        if (lineEnd > start && data.at(lineEnd - 1) == '\r') {
            --lineEnd;
        }
        lines.append(data.mid(start, lineEnd - start));
        start = next;
    }
    return ReadResult::Ok;
}

bool writeLines(const QString& path, const QList<QByteArray>& lines) {
    QByteArray data;
    for (const QByteArray& line : lines) {
        data += line;
        // Every line, the last one included, ends in CR LF, whatever line ends the file had when
        // it was read.
        data += "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // QSaveFile writes to a temporary file. Cancelling on a short write and committing only on
    // success leaves the old file in place on any failure.
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The name of a section header line ("[name]"), or nothing for other lines.
std::optional<QByteArray> sectionOf(const QByteArray& line) {
    const QByteArray trimmed = trimBlanks(line);
    if (!trimmed.startsWith('[')) {
        return std::nullopt;
    }
    // A missing ']' takes the rest of the line as the name, so "[abc" names section abc; text
    // after ']' is ignored, so "[ abc ] x" names abc too.
    qsizetype close = trimmed.indexOf(']', 1);
    if (close < 0) {
        close = trimmed.size();
    }
    return trimBlanks(trimmed.mid(1, close - 1));
}

struct KeyLine {
    QByteArray key;
    QByteArray value;
};

std::optional<KeyLine> keyLineOf(const QByteArray& line) {
    // The first '=' splits the line, so the value may contain more: "a=b=c" is key a with value
    // b=c. Lines without '=' are not keys and are passed over.
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) {
        return std::nullopt;
    }
    return KeyLine{trimBlanks(line.left(eq)), trimBlanks(line.mid(eq + 1))};
}

struct Location {
    qsizetype keyLine = -1;       // the first line of the key, in any section of that name
    qsizetype sectionHeader = -1; // the first section of that name
    qsizetype sectionEnd = -1;    // one past its last line
};

Location locate(const QList<QByteArray>& lines, const QByteArray& section, const QByteArray& key) {
    Location where;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionOf(lines.at(i))) {
            // A new header closes the matching section the scan was in; only the first matching
            // section gets its end recorded.
            if (inSection && where.sectionEnd < 0) {
                where.sectionEnd = i;
            }
            inSection = equalNoCase(*name, section);
            if (inSection && where.sectionHeader < 0) {
                where.sectionHeader = i;
            }
            continue;
        }
        if (!inSection || where.keyLine >= 0) {
            continue;
        }
        const auto keyLine = keyLineOf(lines.at(i));
        if (keyLine && equalNoCase(keyLine->key, key)) {
            where.keyLine = i;
        }
    }
    // A first matching section with no later header runs to the end of the file.
    if (where.sectionHeader >= 0 && where.sectionEnd < 0) {
        where.sectionEnd = lines.size();
    }
    return where;
}

std::optional<QByteArray> lookup(const QString& path, const QByteArray& section,
                                 const QByteArray& key) {
    QList<QByteArray> lines;
    if (readLines(path, lines) != ReadResult::Ok) {
        return std::nullopt;
    }
    const Location where = locate(lines, trimBlanks(cString(section)), trimBlanks(cString(key)));
    if (where.keyLine < 0) {
        return std::nullopt;
    }
    QByteArray value = keyLineOf(lines.at(where.keyLine))->value;
    // One pair of enclosing quotes is removed; a lone quote, or a quote on only one side, stays as
    // it is.
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
        value = value.mid(1, value.size() - 2);
    }
    return value;
}

} // namespace

ProfileFile::ProfileFile(QString path) : path_(std::move(path)) {}

QByteArray ProfileFile::readString(const QByteArray& section, const QByteArray& key,
                                   const QByteArray& defaultValue, int maxBytes) const {
    // A zero or negative size returns empty text, not the default.
    if (maxBytes <= 0) {
        return {};
    }
    // The default is cut at its first NUL and then, like a found value, truncated to maxBytes.
    QByteArray value = lookup(path_, section, key).value_or(cString(defaultValue));
    value.truncate(maxBytes);
    return value;
}

int ProfileFile::readInt(const QByteArray& section, const QByteArray& key, int defaultValue) const {
    const auto value = lookup(path_, section, key);
    if (!value) {
        return defaultValue;
    }
    const QByteArray& text = *value;
    qsizetype i = 0;
    // For example, "  -12abc" gives -12, while "abc" and "-" give 0, since without digits the
    // magnitude stays 0.
    while (i < text.size() && isBlank(text.at(i))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && text.at(i) == '-') {
        negative = true;
        ++i;
    }
    // Digits past the range of int stop counting, so that a long run of
    // digits gives the nearest int instead of overflowing.
    constexpr qint64 kLimit = qint64{std::numeric_limits<int>::max()} + 1;
    qint64 magnitude = 0;
    for (; i < text.size() && text.at(i) >= '0' && text.at(i) <= '9'; ++i) {
        // Clamping at INT_MAX + 1 lets "-2147483648" come out as INT_MIN, while positive values
        // are capped one lower: "99999999999" gives 2147483647.
        magnitude = std::min(kLimit, magnitude * 10 + (text.at(i) - '0'));
    }
    if (negative) {
        return static_cast<int>(-magnitude);
    }
    return static_cast<int>(std::min<qint64>(magnitude, std::numeric_limits<int>::max()));
}

bool ProfileFile::writeString(const QByteArray& section, const QByteArray& key,
                              const QByteArray& value) {
    const QByteArray sectionName = trimBlanks(cString(section));
    const QByteArray keyName = trimBlanks(cString(key));
    const QByteArray text = cString(value);
    // Names and values that would read back as something else, or break the
    // file's lines, are refused rather than written.
    if (keyName.isEmpty() || keyName.contains('=') || keyName.startsWith('[') ||
        hasLineBreak(keyName) || sectionName.contains(']') || hasLineBreak(sectionName) ||
        hasLineBreak(text)) {
        return false;
    }

    QList<QByteArray> lines;
    // Missing passes through with no lines, so the file is created holding just the new section
    // and key.
    if (readLines(path_, lines) == ReadResult::Failed) {
        return false; // never replace a file whose content we could not see
    }
    const Location where = locate(lines, sectionName, keyName);
    if (where.keyLine >= 0) {
        // Keep the spelling the file already uses for the key.
        lines[where.keyLine] = keyLineOf(lines.at(where.keyLine))->key + '=' + text;
    } else if (where.sectionHeader >= 0) {
        qsizetype insertAt = where.sectionEnd;
        // The key goes after the section's last non-blank line, so blank lines separating sections
        // stay below it. With the lines [A], x=1, a blank and [B], y=2 is inserted right after
        // x=1. An all-blank section gets the key right after its header.
        while (insertAt > where.sectionHeader + 1 && trimBlanks(lines.at(insertAt - 1)).isEmpty()) {
            --insertAt;
        }
        lines.insert(insertAt, keyName + '=' + text);
    } else {
        // A new section is set off by one blank line, unless the file is empty or already ends
        // with a blank line.
        if (!lines.isEmpty() && !trimBlanks(lines.constLast()).isEmpty()) {
            lines.append(QByteArray());
        }
        lines.append('[' + sectionName + ']');
        lines.append(keyName + '=' + text);
    }
    return writeLines(path_, lines);
}

bool ProfileFile::writeInt(const QByteArray& section, const QByteArray& key, int value) {
    // Plain decimal text, which readInt reads back as the same number.
    return writeString(section, key, QByteArray::number(value));
}

bool ProfileFile::removeKey(const QByteArray& section, const QByteArray& key) {
    QList<QByteArray> lines;
    switch (readLines(path_, lines)) {
    case ReadResult::Missing:
        return true;
    case ReadResult::Failed:
        return false;
    case ReadResult::Ok:
        break;
    }
    const QByteArray sectionName = trimBlanks(cString(section));
    const QByteArray keyName = trimBlanks(cString(key));
    bool removed = false;
    // Every line of the key goes, so that no later duplicate shows through.
    for (Location where = locate(lines, sectionName, keyName); where.keyLine >= 0;
         where = locate(lines, sectionName, keyName)) {
        lines.removeAt(where.keyLine);
        removed = true;
    }
    // The file is rewritten only when a line was removed; a key that is not there leaves the file
    // untouched and reports success.
    return !removed || writeLines(path_, lines);
}

} // namespace platform
