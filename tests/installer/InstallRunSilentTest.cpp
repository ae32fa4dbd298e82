/*
 * Tests the command-line silent install. SilentInstall::parse turns arguments into options or an
 * error text, and stateFor turns options into the WizardState the pages would choose.
 * SilentInstall::run parses, installs from the medium and returns Installed, Stopped or Usage. The
 * cases cover the defaults, what each option selects, refused arguments with their exact reason,
 * and full runs whose overwrite questions are answered by --overwrite.
 */
#include "InstallRunFixture.h"

#include "installer/core/SilentInstall.h"

#include "platform/DrivePaths.h"

#include <QDir>

using namespace Qt::StringLiterals;
using installer::SilentInstall;

namespace {

class InstallRunSilentTest : public InstallRunFixture {
protected:
    // Each run gets --silent and --medium with the temporary medium first; the test's own options
    // are appended after them.
    int silent(QStringList arguments) {
        return SilentInstall::run(QStringList{u"--silent"_s, u"--medium"_s, medium.path()} +
                                  arguments);
    }
};

} // namespace

TEST_F(InstallRunSilentTest, WithoutOptionsItChoosesWhatThePagesChooseByDefault) {
    // A null error pointer means the caller does not take the reason.
    const auto options = SilentInstall::parse({u"--silent"_s}, nullptr);
    ASSERT_TRUE(options);
    const installer::WizardState state = SilentInstall::stateFor(*options, platform::Registry());
    // installBase keeps its trailing backslash; installPath joins base and folder without one.
    EXPECT_EQ(state.installBase, u"C:\\Program Files\\"_s);
    EXPECT_EQ(state.installFolder, u"Kryds Quibo"_s);
    EXPECT_EQ(state.programsPath, u"C:\\Windows\\Start Menu\\Programs\\"_s);
    EXPECT_EQ(state.groupName, u"Kryds og Tværs"_s);
    EXPECT_TRUE(state.drawerSelected);
    EXPECT_FALSE(state.generatorSelected);
    EXPECT_FALSE(state.solverSelected);
    for (int language : {state.drawerLanguage, state.generatorLanguage, state.solverMainLanguage,
                         state.solverHelpLanguage, state.solverDictionaryLanguage})
        EXPECT_EQ(language, installer::Danish);
    // Without --overwrite, overwriting defaults to yes.
    EXPECT_TRUE(options->overwrite);
}

TEST_F(InstallRunSilentTest, TheOptionsChooseTheTypeProgramsAndPlaces) {
    // --programs alone means a custom choice of just the listed programs. compact selects all
    // three programs with a compact solver. --compact-solver has an effect only when the solver is
    // selected, so with the default drawer-only choice it stays false.
    const struct {
        QStringList arguments;
        bool drawer, builder, solver, compact;
    } cases[] = {
        {{u"--type"_s, u"typical"_s}, true, true, true, false},
        {{u"--type"_s, u"compact"_s}, true, true, true, true},
        {{u"--type"_s, u"custom"_s}, true, false, false, false},
        {{u"--programs"_s, u"solver,builder"_s}, false, true, true, false},
        {{u"--type"_s, u"custom"_s, u"--programs"_s, u"solver"_s, u"--compact-solver"_s},
         false,
         false,
         true,
         true},
        {{u"--compact-solver"_s}, true, false, false, false},
    };
    for (const auto& c : cases) {
        QString error;
        const auto options = SilentInstall::parse(c.arguments, &error);
        ASSERT_TRUE(options) << error.toStdString();
        const installer::WizardState s = SilentInstall::stateFor(*options, platform::Registry());
        EXPECT_EQ(s.drawerSelected, c.drawer) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(s.generatorSelected, c.builder) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(s.solverSelected, c.solver) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(s.solverCompact, c.compact) << c.arguments.join(u' ').toStdString();
    }

    // A second disk, as the pages would offer it.
    ASSERT_TRUE(QDir().mkpath(platform::driveFolder(u'D')));
    // An empty --group value is accepted and gives an empty group name.
    const auto placed =
        SilentInstall::parse({u"--base"_s, u"D:\\Spil\\"_s, u"--folder"_s, u"Kryds"_s, u"--group"_s,
                              QString(), u"--overwrite"_s, u"no"_s},
                             nullptr);
    ASSERT_TRUE(placed);
    const installer::WizardState s = SilentInstall::stateFor(*placed, platform::Registry());
    EXPECT_EQ(s.installPath(), u"D:\\Spil\\Kryds"_s);
    EXPECT_TRUE(s.groupName.isEmpty());
    EXPECT_FALSE(placed->overwrite);
    // mediumFolder adds a trailing backslash, so E:\Kryds becomes E:\Kryds\.
    EXPECT_EQ(SilentInstall::mediumFolder(
                  *SilentInstall::parse({u"--medium"_s, u"E:\\Kryds"_s}, nullptr)),
              u"E:\\Kryds\\"_s);
}

TEST_F(InstallRunSilentTest, WrongOptionsAreRefusedWithTheReason) {
    const struct {
        QStringList arguments;
        QString reason;
    } cases[] = {
        {{u"--frobnicate"_s}, u"unknown option --frobnicate"_s},
        {{u"--type"_s}, u"--type needs a value"_s},
        {{u"--type"_s, u"full"_s}, u"--type is typical, custom or compact, not \"full\""_s},
        {{u"--programs"_s, u"drawer,game"_s},
         u"--programs lists drawer, builder and solver, not \"game\""_s},
        {{u"--programs"_s, u","_s}, u"--programs names no program"_s},
        {{u"--type"_s, u"typical"_s, u"--programs"_s, u"drawer"_s},
         u"--programs goes with --type custom"_s},
        {{u"--overwrite"_s, u"maybe"_s}, u"--overwrite is yes or no, not \"maybe\""_s},
        {{u"--base"_s, u"Programmer"_s},
         u"--base needs a Windows path with a drive, such as \"C:\\Program Files\", not "
         u"\"Programmer\""_s},
        {{u"--base"_s, u"q:\\Programmer"_s},
         u"--base names drive Q:, which this system does not have (it has C: and Z:)"_s},
        {{u"--medium"_s, QString()}, u"--medium needs a folder"_s},
    };
    // Each refusal gives no options and exactly the expected reason. The Q: reason lists the
    // drives this system has, which are C: and Z:, since no D: folder was made in this test.
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(SilentInstall::parse(c.arguments, &error));
        EXPECT_EQ(error, c.reason);
    }
    // A refused option inside run gives Usage, and so does a medium folder that does not exist; in
    // both cases nothing is installed.
    EXPECT_EQ(silent({u"--type"_s, u"full"_s}), SilentInstall::Usage);
    EXPECT_EQ(SilentInstall::run({u"--silent"_s, u"--medium"_s, medium.filePath(u"none"_s)}),
              SilentInstall::Usage);
    EXPECT_FALSE(exists(kInstall));
}

TEST_F(InstallRunSilentTest, ItInstallsAndAnswersTheQuestionsAsTold) {
    drawerOnMedium();
    ASSERT_EQ(silent({}), SilentInstall::Installed);
    EXPECT_TRUE(exists(kInstall + u"Vorkel\\Vorkel.exe"_s));
    EXPECT_TRUE(exists(kGroup + u"Vorkel.lnk"_s));

    const QString wordFile = kInstall + u"Vorkel\\ordfil.dat"_s;
    // 3000 bytes is 23 whole 128-byte blocks against 0 for the ten-byte medium file, so the next
    // run asks whether to overwrite.
    testfiles::write(host(wordFile), QByteArray(3000, 'u'));
    ASSERT_EQ(silent({u"--overwrite"_s, u"no"_s}), SilentInstall::Installed);
    EXPECT_EQ(read(wordFile), QByteArray(3000, 'u'));
    // The question was shown, as every message is, and answered no.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().caption, u"Confirm"_s);

    ASSERT_EQ(silent({u"--overwrite"_s, u"yes"_s}), SilentInstall::Installed);
    // Yes puts back the medium's bytes, which are the file's name.
    EXPECT_EQ(read(wordFile), "ordfil.dat");
}

TEST_F(InstallRunSilentTest, AStoppedInstallationEndsWithStatusOne) {
    drawerOnMedium();
    // A five-byte library on the medium against a 300-byte installed copy stops the run with a
    // warning, before the log is written.
    onMedium(u"Bwcc.dll"_s, "short");
    testfiles::write(host(kInstall + u"Vorkel\\Bwcc.dll"_s), QByteArray(300, 'l'));
    EXPECT_EQ(silent({u"--type"_s, u"typical"_s}), SilentInstall::Stopped);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().caption, u"Advarsel"_s);
    EXPECT_FALSE(exists(kInstall + u"UnInst.inf"_s));
}
