#pragma once

#include <QTreeWidget>

namespace installer {

// The folders of a drive as a list: the path from the drive's root down to
// the current folder, open, and the current folder's sub-folders below it.
// Double-click or Enter on a folder makes it current. Paths are Windows
// paths; the folders shown are those of the host folder behind the drive.
// A path that does not exist yet is shown all the same (the installer
// creates it), only without sub-folders.
class DirectoryListBox : public QTreeWidget {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    // "C:\Program Files"; a drive's root is "C:\".
    QString directory() const { return directory_; }
    QChar drive() const;

    // False, leaving the list as it was, when the path names no drive or a
    // drive that is not there.
    bool setDirectory(const QString& windowsPath);

signals:
    void directoryChanged(const QString& directory);

private:
    void fill(const QString& drive, const QStringList& parts);

    QString directory_;
};

} // namespace installer
