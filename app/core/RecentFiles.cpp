/*
 * Keeps up to four paths under the keys File1 to File4 of section "Recent Files". Every call reads
 * or rewrites those keys directly, so nothing is cached between calls.
 */
#include "RecentFiles.h"

#include "platform/ProfileFile.h"

namespace {

const QByteArray kSection = "Recent Files";

QByteArray key(int i) {
    return "File" + QByteArray::number(i + 1);
}

} // namespace

RecentFiles::RecentFiles(platform::ProfileFile& file) : file_(file) {}

QStringList RecentFiles::entries() const {
    QStringList result;
    for (int i = 0; i < kMaxEntries; ++i) {
        const QString path = QString::fromUtf8(file_.readString(kSection, key(i), {}));
        // Missing or empty keys are skipped, so a gap in the numbering closes up in the returned
        // list.
        if (!path.isEmpty())
            result.append(path);
    }
    return result;
}

void RecentFiles::add(const QString& path) {
    if (path.isEmpty())
        return;
    QStringList list = entries();
    list.removeAll(path);
    list.prepend(path);
    // Writes the first four paths and removes every key past the list's end, so a fifth path falls
    // off.
    for (int i = 0; i < kMaxEntries; ++i) {
        if (i < list.size())
            file_.writeString(kSection, key(i), list[i].toUtf8());
        else
            file_.removeKey(kSection, key(i));
    }
}

QString RecentFiles::entry(int id) const {
    const QStringList list = entries();
    // Identifier 32500 gives index 0, the newest entry, and 32503 the fourth; any other identifier
    // gives an empty string.
    const int index = id - kFirstId;
    return index >= 0 && index < list.size() ? list[index] : QString();
}
