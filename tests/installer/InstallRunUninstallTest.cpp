/*
 * Tests that Uninstaller, run on the install folder, removes everything InstallRun logged in
 * UnInst.inf together with its shortcuts, desktop entries and uninstall registry key. It leaves
 * files the user made, other programs' shortcuts and entries, and log lines pointing outside the
 * installation. Without the log it removes nothing. uninstall keeps the removed paths and problems
 * of each run for the checks that follow.
 */
#include "InstallRunFixture.h"

#include "installer/core/SystemIntegration.h"
#include "installer/uninstall/Uninstaller.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;
using installer::InstallRun;
using installer::SystemIntegration;
using platform::RegistryRoot;

namespace {

class InstallRunUninstallTest : public InstallRunFixture {
protected:
    // Returns run's result and keeps the uninstaller's removed and problems lists for the test to
    // inspect.
    bool uninstall() {
        platform::Registry registry;
        Uninstaller uninstaller(host(kInstall), registry);
        const bool done = uninstaller.run();
        removed = uninstaller.removed();
        problems = uninstaller.problems();
        return done;
    }

    static QStringList entries(const QString& hostFolder) {
        return QDir(hostFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    static QString applications() {
        // The desktop-entry folder under XDG_DATA_HOME, which SetUp points at the temporary data
        // folder.
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               u"/applications"_s;
    }

    QStringList removed;
    QStringList problems;
};

} // namespace

TEST_F(InstallRunUninstallTest, EverythingInstalledGoesAndWhatTheUserMadeStays) {
    everythingOnMedium();
    ASSERT_EQ(install(typical()), InstallRun::Result::Finished);
    ASSERT_EQ(install(typical()), InstallRun::Result::Finished); // every line logged twice
    const QString mine = kInstall + u"Vorkel\\mit eget kryds.ktd"_s;
    testfiles::write(host(mine), "3\t2\r\n");
    // Somebody else's shortcut in the same group, and a desktop entry of theirs.
    testfiles::write(host(kGroup + u"Andet.lnk"_s), "Target=C:\\Andet\\andet.exe\r\n");
    testfiles::write(applications() + u"/andet.desktop"_s, "[Desktop Entry]\n");
    // The installation added at least one desktop entry starting with "tavlix-", which the
    // uninstaller must remove.
    ASSERT_FALSE(entries(applications()).filter(u"tavlix-"_s).isEmpty());

    ASSERT_TRUE(uninstall());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // Only the user's file remains. Its folder is kept because it is not empty, and the install
    // folder is kept for the same reason.
    EXPECT_EQ(filesBelow(kInstall), QStringList{mine});
    // The user's file keeps its folder, and that folder its parent.
    EXPECT_EQ(entries(host(kInstall)), QStringList{u"Vorkel"_s});
    EXPECT_EQ(entries(host(kGroup)), QStringList{u"Andet.lnk"_s});
    EXPECT_EQ(entries(applications()), QStringList{u"andet.desktop"_s});
    EXPECT_FALSE(platform::Registry().keyExists(RegistryRoot::LocalMachine,
                                                SystemIntegration::kUninstallEntryKey));
    EXPECT_TRUE(removed.contains(kInstall + u"Vorkel\\Vorkel.exe"_s));
    // The doubled log lines still lead to a single removal of each file.
    EXPECT_EQ(removed.count(kInstall + u"Vorkel\\Vorkel.exe"_s), 1);
    // Removed folders are listed with a trailing backslash.
    EXPECT_TRUE(removed.contains(kInstall + u"Billeder\\A\\"_s));
    EXPECT_TRUE(removed.contains(kGroup + u"Vorkel.lnk"_s));
    // The fonts are the system's now.
    EXPECT_TRUE(exists(u"C:\\Windows\\Fonts\\techncln.ttf"_s));
}

TEST_F(InstallRunUninstallTest, AnEmptyInstallationFolderAndGroupGoToo) {
    drawerOnMedium();
    ASSERT_EQ(install(drawerAlone()), InstallRun::Result::Finished);
    ASSERT_TRUE(uninstall());
    EXPECT_FALSE(exists(kInstall));
    EXPECT_FALSE(exists(kGroup));
    EXPECT_TRUE(exists(u"C:\\Windows\\Start Menu\\Programs\\"_s));
    // The install folder itself is the last thing removed.
    EXPECT_EQ(removed.last(), kInstall);
}

TEST_F(InstallRunUninstallTest, TheProgramsFolderItselfStaysWhenTheGroupHadNoName) {
    drawerOnMedium();
    installer::WizardState state = drawerAlone();
    state.groupName.clear();
    ASSERT_EQ(install(state), InstallRun::Result::Finished);
    ASSERT_TRUE(uninstall());
    const QString programs = u"C:\\Windows\\Start Menu\\Programs\\"_s;
    // With an empty group name the shortcuts sat directly in the programs folder, which must not
    // be removed as if it were the group.
    EXPECT_TRUE(exists(programs));
    EXPECT_FALSE(exists(programs + u"Vorkel.lnk"_s));
}

TEST_F(InstallRunUninstallTest, LinesOutsideTheInstallationAreLeftAlone) {
    drawerOnMedium();
    ASSERT_EQ(install(drawerAlone()), InstallRun::Result::Finished);
    const QString elsewhere = u"C:\\Andet\\vigtig.txt"_s;
    testfiles::write(host(elsewhere), "keep");
    QFile log(host(kInstall + u"UnInst.inf"_s));
    ASSERT_TRUE(log.open(QIODevice::Append));
    // Two appended lines point outside the installation, one directly and one through "..". Both
    // are refused and each is counted as a problem, while the installation itself is still fully
    // removed.
    log.write(
        "C:\\Andet\\vigtig.txt\r\nC:\\Program Files\\Kryds Quibo\\..\\..\\Andet\\vigtig.txt\r\n");
    log.close();

    ASSERT_TRUE(uninstall());
    EXPECT_EQ(read(elsewhere), "keep");
    EXPECT_EQ(problems.size(), 2);
    EXPECT_FALSE(exists(kInstall));
}

TEST_F(InstallRunUninstallTest, WithoutALogNothingIsRemoved) {
    drawerOnMedium();
    ASSERT_EQ(install(drawerAlone()), InstallRun::Result::Finished);
    ASSERT_TRUE(QFile::remove(host(kInstall + u"UnInst.inf"_s)));
    // Without the log the uninstaller reports failure and leaves the files and shortcuts in place.
    EXPECT_FALSE(uninstall());
    EXPECT_TRUE(exists(kInstall + u"Vorkel\\Vorkel.exe"_s));
    EXPECT_TRUE(exists(kGroup + u"Vorkel.lnk"_s));
}
