/*
 * Writes what the installation leaves outside its copied files. That covers registry values
 * through the Registry held by reference, the two fonts, the program group's link files with
 * matching desktop entries, and the packages started at the end. The record and font methods need
 * an instance because they go through that registry. The group, shortcut and launch methods work
 * only on files and processes, so they are static. Windows paths become host paths through
 * FileCopy::hostFile before any file or process is touched.
 */
#include "SystemIntegration.h"

#include "FileCopy.h"
#include "InstallPlan.h"
#include "SystemProbes.h"
#include "WizardState.h"

#include "platform/DrivePaths.h"
#include "platform/Registry.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using platform::RegistryRoot;

namespace installer {

namespace {

const QString kCompanyKey = u"SOFTWARE\\CrossWord Quibo\\"_s;
const QString kFontsKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Fonts"_s;
const QString kShellFolders =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"_s;

// A name for a desktop entry file: ASCII letters and digits, the Nordic and
// German letters spelled out, everything else one '-'.
QString sanitized(const QString& text) {
    QString out;
    // Example: "Mit Spil Å!" is lower-cased to "mit spil å!" and becomes "mit-spil-aa". A run of
    // other characters collapses into one '-', because a '-' is only added when the output does
    // not already end in one.
    for (const QChar c : text.toLower()) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
            out += c;
        else if (u == u'æ' || u == u'ä')
            out += u"ae"_s;
        else if (u == u'ø' || u == u'ö')
            out += u"oe"_s;
        else if (u == u'å')
            out += u"aa"_s;
        else if (u == u'ü')
            out += u"ue"_s;
        else if (u == u'ß')
            out += u"ss"_s;
        else if (!out.endsWith(u'-'))
            out += u'-';
    }
    // Leading and trailing dashes are trimmed, so a text made only of punctuation gives an empty
    // name.
    while (out.startsWith(u'-'))
        out.remove(0, 1);
    while (out.endsWith(u'-'))
        out.chop(1);
    return out;
}

// A string value of a desktop entry: backslashes and line breaks escaped.
QString entryValue(const QString& text) {
    QString out;
    // Only the backslash and three control characters are escaped. Every other character,
    // non-ASCII letters included, is kept as it is, since the entry is written as UTF-8.
    for (const QChar c : text) {
        if (c == u'\\')
            out += u"\\\\"_s;
        else if (c == u'\n')
            out += u"\\n"_s;
        else if (c == u'\r')
            out += u"\\r"_s;
        else if (c == u'\t')
            out += u"\\t"_s;
        else
            out += c;
    }
    return out;
}

// One argument of an Exec line: quoted, with the characters the quoting
// reserves escaped, and '%' doubled so that it is no field code. The whole
// line is then a string value and escapes its backslashes once more.
QString execArgument(const QString& argument) {
    QString quoted = u"\""_s;
    for (const QChar c : argument) {
        // Example: the host path /home/u/50% run.exe becomes "/home/u/50%% run.exe", quotes
        // included, and a '"' inside the path becomes \".
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return quoted + u'"';
}

bool writeFile(const QString& hostPath, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any old file untouched.
    QSaveFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

QString userDataFolder(const QString& sub) {
    // Appends the subfolder to Qt's generic data folder for the user, joined with '/'.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + sub;
}

} // namespace

SystemIntegration::SystemIntegration(platform::Registry& registry) : registry_(registry) {}

void SystemIntegration::recordMedium(const QString& mediumFolder) {
    const QString key = kCompanyKey + u"CDROM\\Install"_s;
    registry_.setString(RegistryRoot::LocalMachine, key, u"Path"_s, mediumFolder);
    registry_.setString(RegistryRoot::LocalMachine, key, u"VersionDate"_s, u"2003-01-05"_s);
}

void SystemIntegration::recordSolver(const QString& mediumFolder, const WizardState& state) {
    const QString solver = kCompanyKey + u"Zolvi\\"_s;
    // The solver's values sit under one company subkey. InstallDir holds the medium, Language
    // holds three numbers from the wizard state, and Quickstart holds a fixed Yes.
    registry_.setString(RegistryRoot::LocalMachine, solver + u"InstallDir"_s, u"Path"_s,
                        mediumFolder);
    const QString language = solver + u"Language"_s;
    registry_.setDword(RegistryRoot::LocalMachine, language, u"MainLanguage"_s,
                       quint32(state.solverMainLanguage));
    registry_.setDword(RegistryRoot::LocalMachine, language, u"HelpLanguage"_s,
                       quint32(state.solverHelpLanguage));
    registry_.setDword(RegistryRoot::LocalMachine, language, u"DictionaryLanguage"_s,
                       quint32(state.solverDictionaryLanguage));
    registry_.setString(RegistryRoot::LocalMachine, solver + u"Quickstart"_s, u"ShowQuickStart"_s,
                        u"Yes"_s);
}

void SystemIntegration::recordUninstallInfo(const QString& installFolder,
                                            const QString& groupFolder) {
    registry_.setString(RegistryRoot::LocalMachine, kUninstallInfoKey, u"InstalledTo"_s,
                        installFolder);
    registry_.setString(RegistryRoot::LocalMachine, kUninstallInfoKey, u"FolderLocation"_s,
                        groupFolder);
}

void SystemIntegration::recordBuilder(const QString& dictionaryPath, const QString& modelPath,
                                      const QString& walkPath, const QString& storePath,
                                      const QString& mediumFolder) {
    // Each value goes into the unnamed default value of its own subkey under the classes root. The
    // medium is stored without its trailing backslash.
    const QString builder = u"Mobar.Application\\"_s;
    const std::pair<QString, QString> values[] = {
        {u"Dictionary"_s, dictionaryPath},
        {u"Skabelon"_s, modelPath},
        {u"ModelOgVej"_s, walkPath},
        {u"Gemmested"_s, storePath},
        {u"CDRom"_s, platform::withoutBackslash(mediumFolder)}};
    for (const auto& [key, value] : values)
        registry_.setString(RegistryRoot::ClassesRoot, builder + key, QString(), value);
}

void SystemIntegration::recordDrawer(const QString& installFolder) {
    registry_.setString(RegistryRoot::ClassesRoot, u"Vorkel.Application\\Tegninger"_s, QString(),
                        installFolder + u"Bmps"_s);
}

void SystemIntegration::recordUninstallEntry(const QString& installFolder) {
    registry_.setString(RegistryRoot::LocalMachine, kUninstallEntryKey, u"DisplayName"_s,
                        u"Tavlix"_s);
    registry_.setString(RegistryRoot::LocalMachine, kUninstallEntryKey, u"UninstallString"_s,
                        installFolder + plan::kUninstaller);
}

void SystemIntegration::installFonts(const QString& mediumFolder, FileCopy& copy) {
    QString fontsFolder;
    // The user's shell-folder value wins. When it is missing or empty, the usual Windows fonts
    // folder is used, and a backslash is appended in both cases.
    if (const auto value = registry_.value(RegistryRoot::CurrentUser, kShellFolders, u"Fonts"_s))
        fontsFolder = value->text;
    if (fontsFolder.isEmpty())
        fontsFolder = u"C:\\Windows\\Fonts"_s;
    fontsFolder = platform::withBackslash(fontsFolder);
    // Windows always has its fonts folder; a fresh system prefix may not yet.
    FileCopy::createDirectoryTree(fontsFolder);

    // Linux programs find fonts through fontconfig, which reads the user's
    // fonts folder; the system's fonts folder is where the suite looks.
    const QString userFonts = userDataFolder(u"fonts"_s);
    bool userFontsChanged = false;
    for (const QString& font : {plan::kRegularFont, plan::kItalicFont}) {
        const QString installed = fontsFolder + font;
        copy.copyFile(mediumFolder + plan::kFontsFolder + font, installed, false, true);
        const QString host = FileCopy::hostFile(installed);
        const QString user = userFonts + u'/' + font;
        // A font is mirrored into the user's fonts folder only when it actually landed on the host
        // and the user folder has no file of that name. A font the user already has is therefore
        // never replaced.
        if (QFileInfo(host).isFile() && !QFileInfo::exists(user)) {
            QDir().mkpath(userFonts);
            // The copy is written first in the expression so that it still runs after an earlier
            // font has already set the flag.
            userFontsChanged = QFile::copy(host, user) || userFontsChanged;
        }
    }
    // The font cache is rebuilt only when a font was added. The call waits at most 60 seconds, and
    // its outcome is not checked.
    if (userFontsChanged) {
        QProcess cache;
        cache.start(u"fc-cache"_s, {userFonts});
        cache.waitForFinished(60000);
    }

    // Without a fonts key the registry step is skipped entirely. Otherwise a font name is set only
    // when it is missing or empty, so an existing value is kept.
    if (!registry_.keyExists(RegistryRoot::LocalMachine, kFontsKey))
        return;
    const std::pair<QString, QString> fonts[] = {
        {u"Technical (TrueType)"_s, plan::kRegularFont},
        {u"Technical Italic (TrueType)"_s, plan::kItalicFont}};
    for (const auto& [name, file] : fonts) {
        const auto value = registry_.value(RegistryRoot::LocalMachine, kFontsKey, name);
        if (!value || value->text.isEmpty())
            registry_.setString(RegistryRoot::LocalMachine, kFontsKey, name, file);
    }
}

void SystemIntegration::createProgramGroup(const QString& groupFolder) {
    FileCopy::createDirectoryTree(groupFolder);
}

QString SystemIntegration::desktopEntryPath(const QString& groupFolder, const QString& title) {
    // Example: group "C:\Windows\Start Menu\Programs\Mit Spil\" with title "Tegn" gives
    // ".../applications/tavlix-mit-spil-tegn.desktop". A group whose last part sanitizes to
    // nothing gives "tavlix-tegn.desktop".
    const QString group = sanitized(platform::withoutBackslash(groupFolder).section(u'\\', -1));
    QString name = u"tavlix-"_s;
    if (!group.isEmpty())
        name += group + u'-';
    return userDataFolder(u"applications/"_s) + name + sanitized(title) + u".desktop"_s;
}

bool SystemIntegration::createShortcut(const Shortcut& shortcut) {
    const QString linkPath = FileCopy::hostFile(shortcut.groupFolder + shortcut.title + u".lnk"_s);
    // The link file is plain text with CRLF line ends in Windows-1252 encoding, not a binary shell
    // link.
    const QString link = u"Target="_s + shortcut.target + u"\r\nDescription="_s +
                         shortcut.description + u"\r\nWorkingFolder="_s + shortcut.workingFolder +
                         u"\r\n"_s;
    // Only this write decides the result. The desktop entry below is written without its outcome
    // being checked.
    if (!writeFile(linkPath, platform::toWin1252(link)))
        return false;

    const QString target = FileCopy::hostFile(shortcut.target);
    QString entry = u"[Desktop Entry]\nType=Application\nName="_s + entryValue(shortcut.title) +
                    u"\nComment="_s + entryValue(shortcut.description) + u'\n';
    if (shortcut.target.endsWith(u".exe"_s, Qt::CaseInsensitive)) {
        // Hidden by the menu while the program is not there (a package
        // the medium did not have).
        entry += u"TryExec="_s + entryValue(target) + u"\nExec="_s +
                 entryValue(execArgument(target)) + u'\n';
    } else {
        // Any other target, such as a document, is handed to xdg-open as one quoted argument.
        entry += u"Exec=xdg-open "_s + entryValue(execArgument(target)) + u'\n';
    }
    // The working folder becomes the entry's Path. kLinkKey records the link file so that both
    // files can be removed together.
    entry += u"Path="_s + entryValue(FileCopy::hostFile(shortcut.workingFolder)) +
             u"\nTerminal=false\nCategories=Education;\n"_s + kLinkKey + u'=' +
             entryValue(linkPath) + u'\n';
    const QString entryPath = desktopEntryPath(shortcut.groupFolder, shortcut.title);
    QDir().mkpath(QFileInfo(entryPath).path());
    writeFile(entryPath, entry.toUtf8());
    return true;
}

void SystemIntegration::startClosingPackages(const SystemProbes& probes,
                                             const QString& mediumFolder, int edition,
                                             const Launcher& launch) {
    const QString language = packageLanguageFolder(edition);
    const QString browser = mediumFolder + u"ie5\\"_s + language + u"\\ie5setup.exe"_s;
    const QString htmlHelp = mediumFolder + u"HHUpd\\"_s + language + u"\\hhupd.exe"_s;
    const QString dcom = mediumFolder + u"ie5\\"_s + language + u"\\Dcom95.exe"_s;
    // Example traces: with no .htm opener, only the browser package starts. On Windows 95 with
    // neither a .chm opener nor DCOM, the browser package starts once. On the NT line with both
    // lacking, hhupd.exe and Dcom95.exe /c start. When nothing is lacking, nothing starts.
    if (!probes.htmViewerRegistered) {
        launch(browser, {});
        return;
    }
    // Windows 95 gets HTML Help, and DCOM when nothing else was started, from
    // the browser package; it is started there once at the most.
    bool browserStarted = false;
    if (!probes.chmViewerRegistered) {
        if (probes.isWindows95) {
            browserStarted = true;
            launch(browser, {});
        } else {
            launch(htmlHelp, {});
        }
    }
    if (!probes.dcomEnabled) {
        if (probes.isWindows95 && !browserStarted)
            launch(browser, {});
        else
            launch(dcom, {u"/c"_s});
    }
}

void SystemIntegration::launchDetached(const QString& program, const QStringList& arguments) {
    const QString host = FileCopy::hostFile(program);
    // The program's own host folder is used as the working directory, and the start result is
    // dropped.
    QProcess::startDetached(host, arguments, QFileInfo(host).path());
}

} // namespace installer
