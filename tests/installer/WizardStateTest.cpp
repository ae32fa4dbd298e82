/*
 * Tests how WizardState splits a chosen path and suite name into drive, base folder and folder,
 * how it shortens the shown install path, and how choosing the drawer alone resets the other
 * selections and the languages. It also tests how installer::programFilesDir and programsFolder
 * read a registry file placed under a private prefix. Every case builds a fresh WizardState, so no
 * setting carries over from one case to the next.
 */
#include "installer/core/WizardState.h"

#include "platform/Registry.h"

#include <gtest/gtest.h>

#include "PrivatePrefix.h"
#include "StateLanguages.h"
#include "TestFiles.h"

using namespace Qt::StringLiterals;
using installer::WizardState;

// The cases cover both kinds of slash, doubled slashes, dot and dot-dot segments, a bare drive and
// paths without a drive. "C:\..\.." ends at "C:\", so dot-dot never climbs above the drive root. A
// given drive letter keeps its case, while a missing drive is reported as lower-case 'c' even
// though the base reads "C:\".
TEST(InstallLocation, DriveBaseAndFolderFromPathAndName) {
    const struct {
        QString path, name;
        QChar drive;
        QString base, folder;
    } cases[] = {
        {u"C:\\Program Files"_s, u"Kryds Quibo"_s, u'C', u"C:\\Program Files\\"_s,
         u"Kryds Quibo"_s},
        {u"d:\\Spil\\"_s, u"\\Kryds\\"_s, u'd', u"d:\\Spil\\"_s, u"Kryds"_s},
        // One backslash comes off each end of the name, no more.
        {u"E:\\"_s, u"\\\\Kryds\\\\"_s, u'E', u"E:\\"_s, u"\\Kryds\\"_s},
        {u"C:\\a\\..\\b\\.\\c"_s, u"x"_s, u'C', u"C:\\b\\c\\"_s, u"x"_s},
        {u"C:\\..\\.."_s, u"x"_s, u'C', u"C:\\"_s, u"x"_s},
        {u"C:/Program Files//Firma/"_s, u"x"_s, u'C', u"C:\\Program Files\\Firma\\"_s, u"x"_s},
        {u"F:"_s, u"x"_s, u'F', u"F:\\"_s, u"x"_s},
        // Without a drive the path is on C:, the drive it then names.
        {u"\\Programmer"_s, u"x"_s, u'c', u"C:\\Programmer\\"_s, u"x"_s},
        {u"Programmer"_s, u"x"_s, u'c', u"C:\\Programmer\\"_s, u"x"_s},
        {QString(), u"x"_s, u'c', u"C:\\"_s, u"x"_s},
    };
    for (const auto& c : cases) {
        WizardState state;
        state.setInstallLocation(c.path, c.name);
        // Tags each failure with the input pair, since all cases share one loop.
        const std::string context = c.path.toStdString() + " | " + c.name.toStdString();
        EXPECT_EQ(state.installDrive, c.drive) << context;
        EXPECT_EQ(state.installBase, c.base) << context;
        EXPECT_EQ(state.installFolder, c.folder) << context;
        // Checks on every case that the full path is just base and folder joined, with no
        // separator added between them.
        EXPECT_EQ(state.installPath(), c.base + c.folder) << context;
    }
}

// The shown form keeps the drive and the first folder below it, then "..." and the install folder.
// In the limit cases, "C:\abcdefghij\klmnopqrstuvwxyz" is 3 + 10 + 1 + 16 = 30 characters, so a
// limit of 30 keeps it whole and a limit of 29 cuts it.
TEST(InstallLocation, ShortPathCutsAfterTheFirstFolderOnlyWhenTooLong) {
    const struct {
        QString base, folder;
        int limit;
        QString shown;
    } cases[] = {
        {u"C:\\Program Files\\"_s, u"Kryds Quibo"_s, 30, u"C:\\Program Files\\Kryds Quibo"_s},
        {u"C:\\Program Files\\Some Company\\"_s, u"Kryds Quibo"_s, 30,
         u"C:\\Program Files\\...\\Kryds Quibo"_s},
        {u"D:\\Spil\\Krydsord\\Nye\\"_s, u"Kryds Quibo"_s, 30, u"D:\\Spil\\...\\Kryds Quibo"_s},
        // A drive root has nothing to cut.
        {u"C:\\"_s, u"A rather long folder for the crosswords"_s, 30,
         u"C:\\A rather long folder for the crosswords"_s},
        // Exactly at the limit stays whole; one more is cut.
        {u"C:\\abcdefghij\\"_s, u"klmnopqrstuvwxyz"_s, 30, u"C:\\abcdefghij\\klmnopqrstuvwxyz"_s},
        {u"C:\\abcdefghij\\"_s, u"klmnopqrstuvwxyz"_s, 29,
         u"C:\\abcdefghij\\...\\klmnopqrstuvwxyz"_s},
    };
    for (const auto& c : cases) {
        WizardState state;
        // The base goes in as the path; its trailing backslash is kept as the separator.
        state.setInstallLocation(c.base, c.folder);
        EXPECT_EQ(state.shortInstallPath(c.limit), c.shown) << c.base.toStdString();
    }
}

TEST(InstallLocation, DrawerAloneSetsEveryLanguageToTheEdition) {
    WizardState state;
    state.solverCompact = true;
    // Clears the solver, its compact form and the generator, even where one was set beforehand
    // (solverCompact here), and sets all five languages to the given edition.
    state.chooseDrawerAlone(7);
    EXPECT_FALSE(state.solverSelected);
    EXPECT_FALSE(state.solverCompact);
    EXPECT_FALSE(state.generatorSelected);
    EXPECT_TRUE(state.drawerSelected);
    EXPECT_EQ(languagesOf(state), QList<int>(5, 7));
}

// Each case writes its own registry file, or none at all, and then builds a fresh Registry to read
// it. With no file, or only the header, both folders fall back to their defaults.
TEST(InstallLocation, FoldersFromTheRegistry) {
    PrivatePrefix prefix;
    const QByteArray head = QByteArrayLiteral("REGEDIT4\r\n\r\n");
    const QByteArray programFiles =
        QByteArrayLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\r\n");
    const QByteArray shellFolders = QByteArrayLiteral(
        "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell "
        "Folders]\r\n");
    const struct {
        const char* name;
        QByteArray registry;
        QString programFiles, programs;
    } cases[] = {
        {"a new system", QByteArray(), u"C:\\Program Files"_s,
         u"C:\\Windows\\Start Menu\\Programs\\"_s},
        {"values set",
         head + programFiles + "\"ProgramFilesDir\"=\"D:\\\\Programmer\"\r\n\r\n" + shellFolders +
             "\"Programs\"=\"D:\\\\Menu\\\\Programmer\\\\\"\r\n\r\n",
         u"D:\\Programmer"_s, u"D:\\Menu\\Programmer\\"_s},
        {"keys missing", head, u"C:\\Program Files"_s, u"C:\\Windows\\Start Menu\\Programs\\"_s},
        // A key without the value reads as empty: the program folder is then
        // the root of C:, but the program icons need a real folder.
        {"values missing", head + programFiles + "\r\n" + shellFolders + "\r\n", QString(),
         u"C:\\Windows\\Start Menu\\Programs\\"_s},
    };
    for (const auto& c : cases) {
        const QString file = prefix.filePath(u"registry.reg"_s);
        // Removed first so that the "a new system" case really finds no file left over from an
        // earlier case.
        QFile::remove(file);
        if (!c.registry.isEmpty())
            testfiles::write(file, c.registry);
        const platform::Registry registry;
        EXPECT_EQ(installer::programFilesDir(registry), c.programFiles) << c.name;
        EXPECT_EQ(installer::programsFolder(registry), c.programs) << c.name;
    }
    // The empty program folder puts the suite at the root of C:.
    WizardState state;
    // An empty path gives the base "C:\", so the full path is "C:\" plus the name, with no folder
    // between.
    state.setInstallLocation(QString(), u"Kryds Quibo"_s);
    EXPECT_EQ(state.installPath(), u"C:\\Kryds Quibo"_s);
}
