#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Registry;
}

// Takes an installation away again: the files its uninstall log lists, the
// folders that are empty then, its shortcuts and their desktop entries, and
// the uninstall entry. A file the log does not list stays, and so does its
// folder: what the user made in the installation is the user's.
class Uninstaller {
public:
    // installFolder: the host folder holding the uninstall log.
    Uninstaller(QString installFolder, platform::Registry& registry);

    // False when there is no log to go by; nothing is removed then.
    bool run();

    // What was removed, as Windows paths (desktop entries as host paths), in
    // order.
    const QStringList& removed() const { return removed_; }
    // Files that were listed but could not be removed, and why.
    const QStringList& problems() const { return problems_; }

private:
    void removeLoggedFiles(const QString& logPath);
    void removeShortcuts();
    void removeEmptyFolders(const QString& hostFolder, bool includingItself);
    void removeFile(const QString& hostPath, const QString& shown);
    bool insideInstallation(const QString& windowsPath) const;

    QString hostFolder_;
    QString windowsFolder_; // ends in '\'
    platform::Registry& registry_;
    QStringList removed_;
    QStringList problems_;
};
