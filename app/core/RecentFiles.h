#pragma once

#include <QStringList>

namespace platform {
class ProfileFile;
}

// The last crosswords opened, newest first, kept in the settings file so
// that the next start offers them again in the Filer menu.
class RecentFiles {
public:
    static constexpr int kMaxEntries = 4;
    static constexpr int kFirstId = 32500; // identifier of the newest entry

    explicit RecentFiles(platform::ProfileFile& file);

    QStringList entries() const;
    // Puts path first, dropping an older copy of it and the oldest beyond four.
    void add(const QString& path);
    // The entry an identifier stands for, or empty.
    QString entry(int id) const;

private:
    platform::ProfileFile& file_;
};
