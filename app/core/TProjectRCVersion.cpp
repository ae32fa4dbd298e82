/*
 * Finds a version record inside a program file's bytes and answers its named string values. The
 * constructor reads the whole file, and findRecord keeps the entries that follow a checked marker.
 * The first translation entry sets the language and code page, which value() puts into each key it
 * looks for. If the file cannot be read, or has no record or no translation, the data stays empty
 * and every lookup fails.
 */
#include "TProjectRCVersion.h"

#include "platform/Win1252.h"

#include <QCoreApplication>
#include <QFile>

namespace {

const QByteArray kTranslation = "\\VarFileInfo\\Translation";

// Walks the NUL-terminated name/value pairs; the translation's value is four
// raw bytes. Returns the offset after the empty name that ends the record,
// or -1 when the entries run past the data.
template <typename F> qsizetype forEachEntry(const QByteArray& data, F&& visit) {
    qsizetype at = 0;
    while (at < data.size()) {
        const qsizetype nameEnd = data.indexOf('\0', at);
        if (nameEnd < 0)
            return -1;
        // An empty name ends the record, and the offset returned points just past its NUL.
        if (nameEnd == at)
            return at + 1;
        const QByteArray name = data.mid(at, nameEnd - at);
        at = nameEnd + 1;
        QByteArray value;
        // The translation's four bytes may contain NULs, so they are taken by count rather than up
        // to the next NUL.
        if (name == kTranslation) {
            if (at + 4 > data.size())
                return -1;
            value = data.mid(at, 4);
            at += 4;
        } else {
            const qsizetype valueEnd = data.indexOf('\0', at);
            if (valueEnd < 0)
                return -1;
            value = data.mid(at, valueEnd - at);
            at = valueEnd + 1;
        }
        visit(name, value);
    }
    // Data that runs out before the empty name leaves the record unterminated.
    return -1;
}

} // namespace

QByteArray TProjectRCVersion::marker() {
    QByteArray m("UBWMJY.WFSTJPO.SFDPSE");
    for (char& c : m)
        c = static_cast<char>(c - 1); // "TAVLIX-VERSION-RECORD"
    return m;
}

QByteArray TProjectRCVersion::findRecord(const QByteArray& fileBytes) {
    const QByteArray m = marker();
    for (qsizetype at = fileBytes.indexOf(m); at >= 0; at = fileBytes.indexOf(m, at + 1)) {
        const qsizetype start = at + m.size() + 1; // after the marker's own NUL
        // A match at the very end, or one not followed by a NUL, is a longer string that only
        // starts with the marker; the search goes on from the next byte.
        if (start > fileBytes.size() || fileBytes[start - 1] != '\0')
            continue;
        // At most 4096 bytes after the marker are examined.
        const QByteArray rest = fileBytes.mid(start, 4096);
        const qsizetype end = forEachEntry(rest, [](const QByteArray&, const QByteArray&) {});
        // An end of 1 means the empty name came first, so only a record with at least one entry is
        // accepted.
        if (end > 1)
            return rest.left(end);
    }
    return {};
}

TProjectRCVersion::TProjectRCVersion(const QString& programFile) {
    QFile file(programFile.isEmpty() ? QCoreApplication::applicationFilePath() : programFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    data_ = findRecord(file.readAll());
    bool found = false;
    forEachEntry(data_, [&](const QByteArray& name, const QByteArray& value) {
        if (name == kTranslation && !found) {
            // Stored as the Windows record does: language in the low half.
            const auto raw = static_cast<std::uint32_t>(static_cast<unsigned char>(value[0])) |
                             static_cast<std::uint32_t>(static_cast<unsigned char>(value[1])) << 8 |
                             static_cast<std::uint32_t>(static_cast<unsigned char>(value[2]))
                                 << 16 |
                             static_cast<std::uint32_t>(static_cast<unsigned char>(value[3])) << 24;
            // Swaps the halves: bytes 01 02 03 04 give raw 0x04030201 and then translation
            // 0x02010403.
            translation_ = (raw << 16) | (raw >> 16);
            found = true;
        }
    });
    if (!found)
        data_.clear(); // without a translation the values cannot be named
}

bool TProjectRCVersion::value(const char* name, QString& out) const {
    if (data_.isEmpty())
        return false;
    // The translation is written as lowercase hex padded to eight digits, so 0x4b0 becomes
    // "000004b0".
    const QByteArray key = "\\StringFileInfo\\" +
                           QByteArray::number(translation_, 16).rightJustified(8, '0') + "\\" +
                           name;
    bool found = false;
    forEachEntry(data_, [&](const QByteArray& entryName, const QByteArray& value) {
        // Only the first entry with a matching name is used.
        if (!found && entryName == key) {
            out = platform::fromWin1252(value);
            found = true;
        }
    });
    return found;
}
