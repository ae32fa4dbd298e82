/*
 * Keeps the current Windows path and rebuilds the list from it. setDirectory checks and normalises
 * a path, then fill adds one open item per folder from the drive's root down, and the host
 * folder's sub-folders as closed items under the last. Each item holds its own full Windows path
 * under kPathRole, so activating an item just hands that path back to setDirectory.
 */
#include "DirectoryListBox.h"

#include "platform/DrivePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// Item data role for an item's full Windows path, read back when the item is activated.
constexpr int kPathRole = Qt::UserRole;

bool isDriveLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(12);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { setDirectory(item->data(0, kPathRole).toString()); });
}

QChar DirectoryListBox::drive() const {
    return directory_.isEmpty() ? QChar(u'C') : directory_.at(0);
}

bool DirectoryListBox::setDirectory(const QString& windowsPath) {
    // Anything not starting with a letter and a colon, such as "\x" or "1:", is refused before the
    // list is touched.
    if (windowsPath.size() < 2 || !isDriveLetter(windowsPath.at(0)) || windowsPath.at(1) != u':')
        return false;
    const QChar letter = windowsPath.at(0).toUpper();
    if (!QFileInfo(platform::driveFolder(letter)).isDir())
        return false;
    QString rest = windowsPath.mid(2);
    rest.replace(u'/', u'\\');
    const QStringList parts = rest.split(u'\\', Qt::SkipEmptyParts);
    const QString drive = QString(letter) + u':';
    // Both separators count and empty parts drop out, so "c:/Program Files\\X\" becomes C:\Program
    // Files\X and "c:" alone becomes C:\.
    const QString directory = parts.isEmpty() ? drive + u'\\' : drive + u'\\' + parts.join(u'\\');
    // The list is refilled even when the path is unchanged, so its sub-folders are read afresh;
    // the signal goes out only on a real change.
    fill(drive, parts);
    if (directory == directory_)
        return true;
    directory_ = directory;
    emit directoryChanged(directory_);
    return true;
}

void DirectoryListBox::fill(const QString& drive, const QStringList& parts) {
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    auto* item = new QTreeWidgetItem(this, {drive + u'\\'});
    item->setIcon(0, open);
    item->setData(0, kPathRole, drive + u'\\');
    QString path = drive;
    for (const QString& part : parts) {
        path += u'\\' + part;
        item = new QTreeWidgetItem(item, {part});
        item->setIcon(0, open);
        item->setData(0, kPathRole, path);
    }
    QTreeWidgetItem* current = item;
    // The root's path gets its backslash here and deeper paths get one as a separator, so children
    // read C:\Windows or C:\Program Files\X.
    if (parts.isEmpty())
        path += u'\\';
    const QString separator = parts.isEmpty() ? QString() : u"\\"_s;
    // A host folder that does not exist lists no entries, so a path still to be created shows
    // without sub-folders.
    const QStringList folders =
        QDir(platform::hostPath(path))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& folder : folders) {
        auto* child = new QTreeWidgetItem(current, {folder});
        child->setIcon(0, closed);
        child->setData(0, kPathRole, path + separator + folder);
    }
    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
}

} // namespace installer
