/*
 * Runs installations against the fixture's private system and checks what they leave behind. This
 * covers registry values and subkeys after a typical install, and fonts copied into the system's
 * fonts folder and the user's font folder. It also covers shortcut files in the program group with
 * matching desktop entries, and the escaping of awkward paths in a desktop entry's Exec line. Each
 * install test first stocks the medium through the fixture's helpers, then requires install() to
 * return Finished before looking at the outcome. The last test feeds hand-set SystemProbes to
 * startClosingPackages with a recording launcher and compares which setup programs would start.
 */
#include "InstallRunFixture.h"

#include "installer/core/FileCopy.h"
#include "installer/core/SystemIntegration.h"
#include "installer/core/SystemProbes.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;
using installer::InstallRun;
using installer::SystemIntegration;
using platform::RegistryRoot;

namespace {

class SystemIntegrationTest : public InstallRunFixture {
protected:
    // Folder where desktop entries are written: the generic data location followed by
    // applications, the usual place for freedesktop launcher entries.
    static QString applications() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               u"/applications/"_s;
    }
};

// Registry key under which font names map to font files.
const QString kFontsKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Fonts"_s;

} // namespace

TEST_F(SystemIntegrationTest, ATypicalInstallationLeavesTheseRegistryValues) {
    everythingOnMedium();
    ASSERT_EQ(install(typical()), InstallRun::Result::Finished);
    // Key prefix for the company's own values; the trailing backslash lets subkey names be
    // appended directly.
    const QString company = u"SOFTWARE\\CrossWord Quibo\\"_s;
    const QString& mediumPath = mediumFolder;
    // Each row names a root, a key, a value name and the expected text; a default-constructed name
    // stands for the key's default value. The CDRom row expects the medium folder with its last
    // character dropped, while the other medium rows keep it whole.
    const struct {
        RegistryRoot root;
        QString key;
        QString name;
        QString text;
    } strings[] = {
        {RegistryRoot::LocalMachine, company + u"CDROM\\Install"_s, u"Path"_s, mediumPath},
        {RegistryRoot::LocalMachine, company + u"CDROM\\Install"_s, u"VersionDate"_s,
         u"2003-01-05"_s},
        {RegistryRoot::LocalMachine, company + u"Zolvi\\InstallDir"_s, u"Path"_s, mediumPath},
        {RegistryRoot::LocalMachine, company + u"Zolvi\\Quickstart"_s, u"ShowQuickStart"_s,
         u"Yes"_s},
        {RegistryRoot::LocalMachine, company + u"Zolvi\\UnInstallInfo"_s, u"InstalledTo"_s,
         kInstall},
        {RegistryRoot::LocalMachine, company + u"Zolvi\\UnInstallInfo"_s, u"FolderLocation"_s,
         kGroup},
        {RegistryRoot::ClassesRoot, u"Mobar.Application\\Dictionary"_s, {}, kInstall + u"Dic"_s},
        {RegistryRoot::ClassesRoot,
         u"Mobar.Application\\Skabelon"_s,
         {},
         kInstall + u"Bygger\\Model"_s},
        {RegistryRoot::ClassesRoot,
         u"Mobar.Application\\ModelOgVej"_s,
         {},
         kInstall + u"Bygger\\Vej"_s},
        {RegistryRoot::ClassesRoot, u"Mobar.Application\\Gemmested"_s, {}, kInstall + u"Lager"_s},
        {RegistryRoot::ClassesRoot, u"Mobar.Application\\CDRom"_s, {}, mediumPath.chopped(1)},
        {RegistryRoot::ClassesRoot, u"Vorkel.Application\\Tegninger"_s, {}, kInstall + u"Bmps"_s},
        {RegistryRoot::LocalMachine, SystemIntegration::kUninstallEntryKey, u"DisplayName"_s,
         u"Tavlix"_s},
        {RegistryRoot::LocalMachine, SystemIntegration::kUninstallEntryKey, u"UninstallString"_s,
         kInstall + u"UnInst.exe"_s},
    };
    // Every row must be a string-typed value; both type and text are compared, and the key and
    // name go into the failure message.
    for (const auto& s : strings) {
        const platform::RegistryValue v = value(s.root, s.key, s.name);
        EXPECT_EQ(v.type, platform::RegistryType::String) << s.key.toStdString();
        EXPECT_EQ(v.text, s.text) << s.key.toStdString() << ' ' << s.name.toStdString();
    }
    // The solver's three language values are stored as DWORDs rather than strings, and in a
    // typical Danish install all three hold the same number.
    for (const QString& name : {u"MainLanguage"_s, u"HelpLanguage"_s, u"DictionaryLanguage"_s}) {
        const platform::RegistryValue v =
            value(RegistryRoot::LocalMachine, company + u"Zolvi\\Language"_s, name);
        EXPECT_EQ(v.type, platform::RegistryType::Dword);
        EXPECT_EQ(v.dword, 6u);
    }
    const platform::Registry registry;
    // The subkey lists must match exactly, so no other keys may appear under the company key or
    // under the solver's key.
    EXPECT_EQ(registry.subKeys(RegistryRoot::LocalMachine, u"SOFTWARE\\CrossWord Quibo"_s),
              (QStringList{u"CDROM"_s, u"Zolvi"_s}));
    EXPECT_EQ(registry.subKeys(RegistryRoot::LocalMachine, company + u"Zolvi"_s),
              (QStringList{u"InstallDir"_s, u"Language"_s, u"Quickstart"_s, u"UnInstallInfo"_s}));
    // No fonts key on this system, and none made for the fonts.
    EXPECT_FALSE(registry.keyExists(RegistryRoot::LocalMachine, kFontsKey));
}

TEST_F(SystemIntegrationTest, FontsAreCopiedKeptAndRegisteredWhereTheSystemKeepsThem) {
    // Only the drawing program's files go on the medium, and the fonts come from there.
    drawerOnMedium();
    platform::Registry registry;
    // Points the user's Fonts shell folder at a non-default folder; the install must follow this
    // setting rather than use a fixed path.
    registry.setString(RegistryRoot::CurrentUser,
                       u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"_s,
                       u"Fonts"_s, u"C:\\Skrifter"_s);
    // An existing non-empty font registration, which must survive the install.
    registry.setString(RegistryRoot::LocalMachine, kFontsKey, u"Technical (TrueType)"_s,
                       u"mine.ttf"_s);
    // An existing but empty registration, which the install is expected to fill in.
    registry.setString(RegistryRoot::LocalMachine, kFontsKey, u"Technical Italic (TrueType)"_s,
                       QString());
    // A file of the user's already sits under one font's name in the target folder.
    testfiles::write(host(u"C:\\Skrifter\\techncli.ttf"_s), "the user's own");

    ASSERT_EQ(install(drawerAlone()), InstallRun::Result::Finished);
    // The missing font is copied from the medium, so the file read back holds the medium file's
    // content.
    EXPECT_EQ(read(u"C:\\Skrifter\\techncln.ttf"_s), "Fonts\\techncln.ttf");
    // The file already there is left as it is, not overwritten.
    EXPECT_EQ(read(u"C:\\Skrifter\\techncli.ttf"_s), "the user's own");
    const QString userFonts =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/fonts/"_s;
    // Both fonts also appear in the user's font folder. The second one has the user's content, so
    // it is taken from the fonts folder, not from the medium.
    EXPECT_EQ(testfiles::read(userFonts + u"techncln.ttf"_s), "Fonts\\techncln.ttf");
    EXPECT_EQ(testfiles::read(userFonts + u"techncli.ttf"_s), "the user's own");
    // The non-empty value stays as it was, while the empty one receives the bare file name without
    // any folder.
    EXPECT_EQ(value(RegistryRoot::LocalMachine, kFontsKey, u"Technical (TrueType)"_s).text,
              u"mine.ttf"_s);
    EXPECT_EQ(value(RegistryRoot::LocalMachine, kFontsKey, u"Technical Italic (TrueType)"_s).text,
              u"techncli.ttf"_s);
    // No log line mentions the fonts folder.
    EXPECT_TRUE(logLines().filter(u"Skrifter"_s).isEmpty());
}

TEST_F(SystemIntegrationTest, EachProgramGetsItsShortcutsInTheEditionsWords) {
    everythingOnMedium();
    ASSERT_EQ(install(typical()), InstallRun::Result::Finished);
    // Each row gives a shortcut title, a target below the install folder, a description and a
    // working folder below the install folder. Help shortcuts have an empty folder, so their
    // working folder is the install folder itself.
    const struct {
        QString title;
        QString target;
        QString description;
        QString folder;
    } links[] = {
        {u"Hjælp til Byggeren"_s, u"Bygger\\Bygger.chm"_s, u"Hjælp til Byggeren"_s, {}},
        {u"Hjælp til Vorkelen"_s, u"Vorkel\\Vorkel.chm"_s, u"Hjælp til Vorkel-programmet"_s, {}},
        {u"Hjælp til Løseren"_s, u"Zolvi\\Loser.chm"_s, u"Hjælp til Løseren"_s, {}},
        {u"Løser"_s, u"Zolvi\\zolvi.exe"_s, u"Ord finder"_s, u"Zolvi\\"_s},
        {u"Bygger"_s, u"Bygger\\mobar.exe"_s, u"Generator"_s, u"Bygger\\"_s},
        {u"Vorkel"_s, u"Vorkel\\Vorkel.exe"_s, u"Designer"_s, u"Vorkel\\"_s},
    };
    for (const auto& l : links) {
        // A shortcut file holds three CRLF-terminated key=value lines, converted to Windows-1252
        // before comparison. For example, the first line is Target= followed by the install folder
        // and the row's target.
        const QString text = u"Target="_s + kInstall + l.target + u"\r\nDescription="_s +
                             l.description + u"\r\nWorkingFolder="_s + kInstall + l.folder +
                             u"\r\n"_s;
        EXPECT_EQ(read(kGroup + l.title + u".lnk"_s), platform::toWin1252(text))
            << l.title.toStdString();
    }
    // Exactly six files are in the group folder, one per row and nothing else.
    EXPECT_EQ(QDir(host(kGroup)).entryList(QDir::Files).size(), 6);

    // A desktop entry's file name is a fixed prefix, then the group folder's name, then the title,
    // all lower-cased and joined with hyphens.
    const QString entry = QString::fromUtf8(
        testfiles::read(applications() + u"tavlix-kryds-og-tvaers-vorkel.desktop"_s));
    const QString program = host(kInstall + u"Vorkel\\Vorkel.exe"_s);
    // The entry starts with its group header and type, then the title as Name and the description
    // as Comment.
    EXPECT_TRUE(entry.startsWith(u"[Desktop Entry]\nType=Application\nName=Vorkel\n"
                                 u"Comment=Designer\n"_s));
    // The program appears as a quoted host path, not as the Windows-style path.
    EXPECT_TRUE(entry.contains(u"\nExec=\""_s + program + u"\"\n"_s)) << entry.toStdString();
    EXPECT_TRUE(entry.contains(u"\nPath="_s + host(kInstall + u"Vorkel"_s) + u'\n'));
    const QString help = QString::fromUtf8(
        testfiles::read(applications() + u"tavlix-kryds-og-tvaers-hjaelp-til-loeseren.desktop"_s));
    EXPECT_TRUE(help.contains(u"\nName=Hjælp til Løseren\n"_s));
    // A help file is not run directly; it is opened through xdg-open with the quoted host path.
    EXPECT_TRUE(
        help.contains(u"\nExec=xdg-open \""_s + host(kInstall + u"Zolvi\\Loser.chm"_s) + u"\"\n"_s))
        << help.toStdString();
}

TEST_F(SystemIntegrationTest, ADesktopEntryQuotesWhatItsExecLineWouldOtherwiseMisread) {
    // A folder containing a double quote, a dollar sign, a percent sign and backticks, each of
    // which an Exec line would otherwise interpret.
    const QString odd = u"C:\\Odd \"$1\" 100%\\`x`\\"_s;
    // The group is created first, so the shortcut has a folder to go in.
    SystemIntegration::createProgramGroup(kGroup);
    // Fields in order: group, title, target, description, working folder; the description holds a
    // real line break.
    ASSERT_TRUE(SystemIntegration::createShortcut(
        {kGroup, u"Odd"_s, odd + u"prog.exe"_s, u"Two\nlines"_s, odd}));
    const QString entry =
        QString::fromUtf8(testfiles::read(SystemIntegration::desktopEntryPath(kGroup, u"Odd"_s)));
    const QString hostProgram = host(odd + u"prog.exe"_s);
    // Checks the premise: the host path keeps the odd characters and turns backslashes into
    // slashes, so no backslash from the path itself reaches the escaping.
    ASSERT_TRUE(hostProgram.contains(u"\"$1\" 100%/`x`/prog.exe"_s));
    // Quoted, ", $, ` and \ escaped for the quoting, % doubled, and every
    // backslash doubled once more as the entry's string escape.
    QString quoted = hostProgram;
    // Each special character gains one backslash for the quoting, and the entry's string escape
    // then doubles that backslash. A double quote therefore ends up as backslash, backslash,
    // quote.
    quoted.replace(u"\""_s, u"\\\\\""_s).replace(u"$"_s, u"\\\\$"_s).replace(u"`"_s, u"\\\\`"_s);
    // Percent signs are doubled because a single % starts a field code in an Exec line.
    quoted.replace(u"%"_s, u"%%"_s);
    EXPECT_TRUE(entry.contains(u"\nExec=\""_s + quoted + u"\"\n"_s)) << entry.toStdString();
    // A line break in the comment is written as the two characters backslash and n, so every key
    // stays on one line.
    EXPECT_TRUE(entry.contains(u"\nComment=Two\\nlines\n"_s));
    EXPECT_EQ(SystemIntegration::desktopEntryPath(kGroup, u"Odd"_s),
              applications() + u"tavlix-kryds-og-tvaers-odd.desktop"_s);
    // With the Start Menu programs folder as the group, its last name, programs, goes into the
    // file name, and æ and ø are spelled ae and oe.
    EXPECT_EQ(SystemIntegration::desktopEntryPath(u"C:\\Windows\\Start Menu\\Programs\\"_s,
                                                  u"Hjælp til Løseren"_s),
              applications() + u"tavlix-programs-hjaelp-til-loeseren.desktop"_s);
}

TEST_F(SystemIntegrationTest, TheClosingPackagesDependOnWhatTheSystemLacks) {
    // Medium root used to build every expected program path.
    const QString m = u"E:\\"_s;
    const QString browser = m + u"ie5\\da\\ie5setup.exe"_s;
    const QString htmlHelp = m + u"HHUpd\\da\\hhupd.exe"_s;
    // The DCOM entry includes its /c argument because the launcher below joins the program and its
    // arguments with spaces.
    const QString dcom = m + u"ie5\\da\\Dcom95.exe /c"_s;
    // Each case sets the four probe values and lists, in order, what gets started; an empty list
    // means nothing starts. The no-browser case shows that, outside Windows 95, the browser setup
    // starts alone even when help and DCOM are missing too.
    const struct {
        const char* what;
        bool htm, chm, dcomOn, win95;
        QStringList started;
    } cases[] = {
        {"nothing lacking", true, true, true, false, {}},
        {"nothing lacking on Windows 95", true, true, true, true, {}},
        {"Windows 95 without help and DCOM", true, false, false, true, {browser, dcom}},
        {"Windows 95 without DCOM", true, true, false, true, {browser}},
        {"Windows 95 without help", true, false, true, true, {browser}},
        {"Windows 98 without help and DCOM", true, false, false, false, {htmlHelp, dcom}},
        {"Windows 98 without DCOM", true, true, false, false, {dcom}},
        {"no browser", false, false, false, false, {browser}},
        {"no browser on Windows 95", false, true, true, true, {browser}},
    };
    for (const auto& c : cases) {
        installer::SystemProbes probes;
        probes.htmViewerRegistered = c.htm;
        probes.chmViewerRegistered = c.chm;
        probes.dcomEnabled = c.dcomOn;
        probes.isWindows95 = c.win95;
        QStringList started;
        // The Danish edition picks the da subfolders of the medium.
        SystemIntegration::startClosingPackages(
            probes, m, installer::Danish,
            [&started](const QString& program, const QStringList& arguments) {
                started.append((QStringList{program} + arguments).join(u' '));
            });
        EXPECT_EQ(started, c.started) << c.what;
    }

    QStringList started;
    // Default-constructed probes; with the Spanish edition, only the browser setup from the es
    // subfolder starts.
    installer::SystemProbes none;
    SystemIntegration::startClosingPackages(
        none, m, installer::Spanish,
        [&started](const QString& program, const QStringList&) { started.append(program); });
    EXPECT_EQ(started, QStringList{m + u"ie5\\es\\ie5setup.exe"_s});
}
