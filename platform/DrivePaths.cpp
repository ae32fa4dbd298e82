/*
 * Translates between Windows paths and host paths. A drive letter maps to a folder named drive_
 * plus the lower-case letter under systemPrefix(), except Z:, which is the host root. hostPath and
 * windowsPath both flatten the path with normalizedParts before mapping, so "." and ".." never
 * reach the result. windowsPath tries the prefix as given and as resolved through links, and falls
 * back to Z: for any other absolute path. mappedDriveLetters creates the C: folder on each call
 * and reports the letters whose folders exist.
 */
#include "DrivePaths.h"

#include "SystemPrefix.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform {

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QChar asciiLower(QChar c) {
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 0x20) : c;
}

QChar asciiUpper(QChar c) {
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 0x20) : c;
}

// The components of a '/'-separated path with "." dropped and ".." taking
// away the component before it; as on a Windows drive, ".." at the top stays
// at the top.
QStringList normalizedParts(const QString& path) {
    QStringList parts;
    // SkipEmptyParts drops doubled and trailing slashes, so "/a//b/" gives [a, b].
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".") {
            continue;
        }
        if (part == u"..") {
            if (!parts.isEmpty()) {
                parts.removeLast();
            }
            continue;
        }
        parts.append(part);
    }
    return parts;
}

QString folderOf(const QString& prefix, QChar letter) {
    if (!isAsciiLetter(letter)) {
        return {};
    }
    const QChar lower = asciiLower(letter);
    // Z: maps to the host root whatever the prefix, for both 'z' and 'Z'.
    if (lower == u'z') {
        return QStringLiteral("/");
    }
    return prefix + QStringLiteral("/drive_") + lower;
}

// The drive letter of a "drive_x" folder name, or a null QChar.
QChar letterOfDriveFolder(const QString& name) {
    const QLatin1String stem("drive_");
    // Exactly one character must follow the stem: "drive_c" passes, while "drive_cd" and "drive_"
    // do not.
    if (name.size() != stem.size() + 1 || !name.startsWith(stem)) {
        return {};
    }
    const QChar letter = name.at(stem.size());
    // Only lower-case letters qualify, so a folder named "drive_C" is not taken as a drive.
    if (letter < u'a' || letter >= u'z') { // Z: is the host root, never a folder
        return {};
    }
    return asciiUpper(letter);
}

} // namespace

QString driveFolder(QChar letter) {
    if (!isAsciiLetter(letter)) {
        return {};
    }
    return folderOf(systemPrefix(), letter);
}

bool hasDriveLetter(const QString& path) {
    return path.size() >= 2 && isAsciiLetter(path.at(0)) && path.at(1) == u':';
}

QString withBackslash(const QString& folder) {
    return folder.endsWith(u'\\') ? folder : folder + u'\\';
}

QString withoutBackslash(const QString& folder) {
    return folder.endsWith(u'\\') ? folder.chopped(1) : folder;
}

QString hostPath(const QString& windowsPath) {
    QString path = windowsPath;
    path.replace(u'\\', u'/');
    if (!hasDriveLetter(path)) {
        return path;
    }
    const QString folder = driveFolder(path.at(0));
    // mid(2) drops "X:" and the rest is normalized as if rooted, so "C:\a\..\b" yields [b] and
    // then "<prefix>/drive_c/b"; ".." cannot climb out of the drive folder.
    const QStringList parts = normalizedParts(path.mid(2));
    // A bare drive such as "D:" or "D:\" maps to the drive folder itself.
    if (parts.isEmpty()) {
        return folder;
    }
    const QString joined = parts.join(u'/');
    // Z:'s folder is "/", and joining with another '/' would give "//etc"; this way "Z:\etc"
    // becomes "/etc".
    if (folder == u"/") {
        return u'/' + joined;
    }
    return folder + u'/' + joined;
}

QString windowsPath(const QString& hostPath) {
    if (!hostPath.startsWith(u'/')) {
        QString path = hostPath;
        path.replace(u'/', u'\\');
        return path;
    }
    // Normalizing first lets "/p/./drive_d/../drive_d/x" match the prefix just as "/p/drive_d/x"
    // does.
    const QStringList parts = normalizedParts(hostPath);

    // The prefix as given and, where it differs, as the file system resolves
    // it, so that paths reached through a link still find their drive.
    const QString prefix = systemPrefix();
    QStringList prefixes{prefix};
    // canonicalFilePath is empty when the prefix does not exist; then only the given form is
    // tried.
    const QString canonical = QFileInfo(prefix).canonicalFilePath();
    if (!canonical.isEmpty() && canonical != prefix) {
        prefixes.append(canonical);
    }
    for (const QString& candidate : std::as_const(prefixes)) {
        const QStringList prefixParts = normalizedParts(candidate);
        // The path needs at least one component past the prefix, the drive folder's name; the
        // prefix itself or a shorter path falls through to Z:.
        if (parts.size() <= prefixParts.size() || parts.first(prefixParts.size()) != prefixParts) {
            continue;
        }
        const QChar letter = letterOfDriveFolder(parts.at(prefixParts.size()));
        if (letter.isNull()) {
            continue;
        }
        // With prefix "/p", "/p/drive_d/x/y" gives "D:\x\y" and "/p/drive_d" gives "D:\".
        return letter + QStringLiteral(":\\") + parts.mid(prefixParts.size() + 1).join(u'\\');
    }
    return QStringLiteral("Z:\\") + parts.join(u'\\');
}

QString mappedDriveLetters() {
    const QString prefix = systemPrefix();
    // C: is always reported, so its folder is created here; the result of mkpath is not checked.
    QDir().mkpath(folderOf(prefix, u'C'));
    QString letters;
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        const QChar letter(c);
        // C: and Z: are listed without looking at the disk; other letters only when their folder
        // is a directory, so a plain file named drive_d does not count.
        if (c == u'C' || c == u'Z' || QFileInfo(folderOf(prefix, letter)).isDir()) {
            letters.append(letter);
        }
    }
    return letters;
}

} // namespace platform
