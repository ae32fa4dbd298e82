#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A settings file with the semantics of a Windows profile (INI) file:
// [sections] of key=value lines, section and key names compared without regard
// to case, values trimmed of surrounding blanks and of one pair of enclosing
// quotes, CR LF line ends and Windows-1252 text. Every call reads the file
// anew and every write rewrites it whole, so that two programs sharing a file
// see each other's changes, as they would on Windows.
class ProfileFile {
public:
    explicit ProfileFile(QString path);

    const QString& path() const { return path_; }

    // The value, or defaultValue when the file, section or key is missing.
    // At most maxBytes bytes are returned (the Windows buffer size less the NUL).
    QByteArray readString(const QByteArray& section, const QByteArray& key,
                          const QByteArray& defaultValue, int maxBytes = 4095) const;

    // Leading blanks, an optional '-' and the decimal digits that follow;
    // defaultValue when the key is missing, 0 when its value is no number.
    int readInt(const QByteArray& section, const QByteArray& key, int defaultValue) const;

    // Sets a key, creating the file and the section when needed and keeping
    // every other line as it was. Returns false when the file cannot be written.
    bool writeString(const QByteArray& section, const QByteArray& key, const QByteArray& value);
    bool writeInt(const QByteArray& section, const QByteArray& key, int value);

    // Removes a key; true also when it was not there.
    bool removeKey(const QByteArray& section, const QByteArray& key);

private:
    QString path_;
};

} // namespace platform
