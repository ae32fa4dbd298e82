/*
 * Removes one installation, driven by its uninstall log. run removes each listed file that lies
 * under the install folder, then the uninstaller itself, the shortcuts whose target lies inside,
 * the desktop entries that point at those shortcuts, and the uninstall registry entry. Last come
 * the log and every folder left empty. removeFile records each outcome in removed_ or problems_,
 * and insideInstallation decides which paths may be touched at all.
 */
#include "Uninstaller.h"

#include "installer/core/FileCopy.h"
#include "installer/core/InstallPlan.h"
#include "installer/core/SystemIntegration.h"
#include "installer/core/WizardState.h"

#include "platform/DrivePaths.h"
#include "platform/Registry.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using installer::FileCopy;
using installer::SystemIntegration;
using platform::RegistryRoot;
using platform::withBackslash;

namespace {

QByteArray fileBytes(const QString& hostPath) {
    QFile file(hostPath);
    // A file that cannot be opened gives empty bytes, which callers read as text with no matching
    // line.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Splits on LF and drops one trailing CR, so LF and CRLF files read alike; empty text gives one
// empty line.
QStringList lines(const QString& text) {
    QStringList result;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        result.append(line);
    }
    return result;
}

// The value of key= in a link file (Windows-1252) or desktop entry (UTF-8,
// with its string escapes undone).
QString linkValue(const QString& hostPath, const QString& key) {
    for (const QString& line : lines(platform::fromWin1252(fileBytes(hostPath)))) {
        // The key match is case-sensitive, and the first matching line wins.
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return {};
}

QString desktopValue(const QString& hostPath, const QString& key) {
    for (const QString& line : lines(QString::fromUtf8(fileBytes(hostPath)))) {
        if (!line.startsWith(key + u'='))
            continue;
        QString value;
        const QString raw = line.mid(key.size() + 1);
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // A backslash that is the last character is kept as it is.
            if (raw.at(i) != u'\\' || i + 1 == raw.size()) {
                value += raw.at(i);
                continue;
            }
            const QChar escaped = raw.at(++i);
            // For example, "a\sb" becomes "a b"; any other escaped character, such as a backslash,
            // stands for itself.
            value += escaped == u's'   ? u' '
                     : escaped == u'n' ? u'\n'
                     : escaped == u't' ? u'\t'
                     : escaped == u'r' ? u'\r'
                                       : escaped;
        }
        return value;
    }
    return {};
}

} // namespace

// windowsFolder_ is the cleaned absolute host folder in Windows form with a trailing backslash,
// which makes it usable as a prefix.
Uninstaller::Uninstaller(QString installFolder, platform::Registry& registry)
    : hostFolder_(QDir::cleanPath(QFileInfo(installFolder).absoluteFilePath())),
      windowsFolder_(withBackslash(platform::windowsPath(hostFolder_))), registry_(registry) {}

bool Uninstaller::run() {
    const QString logName = windowsFolder_ + installer::plan::kUninstallLog;
    const QString log = FileCopy::hostFile(logName);
    // With no log, return before anything is touched.
    if (!QFileInfo(log).isFile())
        return false;
    removeLoggedFiles(log);
    const QString self = FileCopy::hostFile(windowsFolder_ + installer::plan::kUninstaller);
    if (QFileInfo(self).isFile())
        removeFile(self, windowsFolder_ + installer::plan::kUninstaller);
    removeShortcuts();
    const QString entry = SystemIntegration::kUninstallEntryKey;
    // The two values are deleted before the key, and the key is recorded only when deleteKey
    // reports success.
    if (registry_.keyExists(RegistryRoot::LocalMachine, entry)) {
        registry_.deleteValue(RegistryRoot::LocalMachine, entry, u"DisplayName"_s);
        registry_.deleteValue(RegistryRoot::LocalMachine, entry, u"UninstallString"_s);
        if (registry_.deleteKey(RegistryRoot::LocalMachine, entry) == platform::kErrorSuccess)
            removed_.append(platform::registryRootName(RegistryRoot::LocalMachine) + u'\\' + entry);
    }
    // The log goes after everything else, and folders are emptied last, so folders that the
    // earlier removals left empty are removed too.
    removeFile(log, logName);
    removeEmptyFolders(hostFolder_, true);
    return true;
}

bool Uninstaller::insideInstallation(const QString& windowsPath) const {
    if (!windowsPath.startsWith(windowsFolder_, Qt::CaseInsensitive))
        return false;
    const QStringList parts = windowsPath.split(u'\\');
    return !parts.contains(u".."_s);
}

void Uninstaller::removeLoggedFiles(const QString& logPath) {
    QSet<QString> seen;
    // Installing twice lists every file twice; it is removed once.
    for (const QString& line : lines(platform::fromWin1252(fileBytes(logPath)))) {
        // Empty lines are skipped, and lines compared in lower case count as one file.
        if (line.isEmpty() || seen.contains(line.toLower()))
            continue;
        seen.insert(line.toLower());
        if (!insideInstallation(line)) {
            problems_.append(line + u": not inside "_s + windowsFolder_ + u", left alone"_s);
            continue;
        }
        const QString host = FileCopy::hostFile(line);
        const QFileInfo info(host);
        // A listed file that is already gone is passed over without a problem entry.
        if (info.isFile() || info.isSymLink())
            removeFile(host, line);
    }
}

void Uninstaller::removeFile(const QString& hostPath, const QString& shown) {
    QFile file(hostPath);
    // Each outcome is recorded under the shown name: removed_ on success, or problems_ with the
    // error text.
    if (file.remove())
        removed_.append(shown);
    else
        problems_.append(shown + u": "_s + file.errorString());
}

void Uninstaller::removeShortcuts() {
    const auto group = registry_.value(RegistryRoot::LocalMachine,
                                       SystemIntegration::kUninstallInfoKey, u"FolderLocation"_s);
    // Without a recorded group there are no shortcuts to match, so desktop entries are left alone
    // as well.
    if (!group || group->text.isEmpty())
        return;
    const QString groupFolder = withBackslash(group->text);
    const QString hostGroup = FileCopy::hostFile(groupFolder);
    QSet<QString> links;
    const QStringList names = QDir(hostGroup).entryList({u"*.lnk"_s}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString link = QDir(hostGroup).filePath(name);
        // Only this installation's shortcuts; a group may hold others.
        if (!insideInstallation(linkValue(link, u"Target"_s)))
            continue;
        // The cleaned link paths are kept so that desktop entries can be matched against them
        // below.
        links.insert(QDir::cleanPath(link));
        removeFile(link, groupFolder + name);
    }

    const QString applications =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/applications"_s;
    const QStringList entries =
        QDir(applications).entryList({u"*.desktop"_s}, QDir::Files, QDir::Name);
    for (const QString& name : entries) {
        const QString entry = QDir(applications).filePath(name);
        const QString link = desktopValue(entry, SystemIntegration::kLinkKey);
        // A desktop entry goes only when its link key names a shortcut removed above; it is
        // recorded by its host path.
        if (!link.isEmpty() && links.contains(QDir::cleanPath(link)))
            removeFile(entry, entry);
    }

    // The group is the user's Programs folder itself when it has no name of
    // its own; that folder stays.
    const QString programs = FileCopy::hostFile(installer::programsFolder(registry_));
    // The group folder goes only if it is not the Programs folder, still exists, and holds nothing
    // at all, hidden and system entries included.
    if (QDir::cleanPath(hostGroup) != QDir::cleanPath(programs) && QDir(hostGroup).exists() &&
        QDir(hostGroup).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot) &&
        QDir().rmdir(hostGroup))
        removed_.append(groupFolder);
}

void Uninstaller::removeEmptyFolders(const QString& hostFolder, bool includingItself) {
    const QDir folder(hostFolder);
    // Symlinked folders are not followed, so nothing outside the tree is emptied.
    const QStringList subfolders = folder.entryList(
        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    // Subfolders are handled first, so a parent whose children were all removed is empty by the
    // time it is checked.
    for (const QString& name : subfolders)
        removeEmptyFolders(folder.filePath(name), true);
    if (includingItself &&
        folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) &&
        QDir().rmdir(hostFolder))
        removed_.append(withBackslash(platform::windowsPath(hostFolder)));
}
