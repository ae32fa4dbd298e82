#include "WizardState.h"

#include "platform/DrivePaths.h"
#include "platform/Registry.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// A Windows path made absolute: "." and ".." resolved (".." stops at the
// root, as on Windows), separators made single backslashes, no trailing
// backslash except on the root. The installer has no current folder on the
// Windows side, so a path without a drive is taken from the root of C:,
// the drive its InstallDrive then names as well.
QString fullPath(const QString& path) {
    QString drive = u"C:"_s;
    QString rest = path;
    if (platform::hasDriveLetter(path)) {
        drive = path.left(2);
        rest = path.mid(2);
    }
    rest.replace(u'/', u'\\');
    QStringList parts;
    for (const QString& part : rest.split(u'\\', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return drive + u'\\' + parts.join(u'\\');
}

// A registry string, or nothing when the key itself is missing. A missing
// value reads as empty, as the key's query would have left it.
std::optional<QString> readString(const platform::Registry& registry, platform::RegistryRoot root,
                                  const QString& key, const QString& name) {
    if (!registry.keyExists(root, key))
        return std::nullopt;
    const std::optional<platform::RegistryValue> value = registry.value(root, key, name);
    return value ? value->text : QString();
}

} // namespace

void WizardState::setInstallLocation(const QString& path, const QString& name) {
    installDrive = platform::hasDriveLetter(path) ? path.at(0) : QChar(u'c');
    installBase = platform::withBackslash(fullPath(path));
    installFolder = name;
    if (installFolder.startsWith(u'\\'))
        installFolder.remove(0, 1);
    if (installFolder.endsWith(u'\\'))
        installFolder.chop(1);
}

QString WizardState::shortInstallPath(int limit) const {
    const QString full = installPath();
    if (full.size() <= limit)
        return full;
    const qsizetype cut = installBase.indexOf(u'\\', 3);
    if (cut < 0)
        return full;
    return installBase.left(cut) + u"\\...\\"_s + installFolder;
}

void WizardState::chooseDrawerAlone(int edition) {
    solverSelected = false;
    solverCompact = false;
    generatorSelected = false;
    drawerSelected = true;
    generatorLanguage = edition;
    drawerLanguage = edition;
    solverMainLanguage = edition;
    solverHelpLanguage = edition;
    solverDictionaryLanguage = edition;
}

QString programFilesDir(const platform::Registry& registry) {
    // Only a missing key counts as unreadable: a key without the value
    // gives an empty base, which the install location takes as the root of
    // drive C:.
    return readString(registry, platform::RegistryRoot::LocalMachine,
                      u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion"_s, u"ProgramFilesDir"_s)
        .value_or(u"C:\\Program Files"_s);
}

QString programsFolder(const platform::Registry& registry) {
    // An empty folder would put the program icons at the root of the
    // current drive, so an empty value counts as unreadable here.
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"_s;
    QString folder = readString(registry, platform::RegistryRoot::CurrentUser, key, u"Programs"_s)
                         .value_or(QString());
    if (folder.isEmpty())
        folder = u"C:\\Windows\\Start Menu\\Programs"_s;
    return platform::withBackslash(folder);
}

} // namespace installer
