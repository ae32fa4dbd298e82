/*
 * Tests InstallRun against the fixture's medium. They cover what a first and a repeated
 * installation copy and log into UnInst.inf, and when a changed word file or dictionary leads to a
 * question and what each answer does. Other tests cover which conditions stop a run and with what
 * message in each edition, and how a medium spelled in other letter cases is read. The rest check
 * what a compact solver or a deselected program leaves out, where shortcuts go, what the settings
 * files contain, and how the progress bar is stepped. Each test fills the medium, builds a
 * WizardState, runs one or more installs and inspects files, log lines, messages and registry
 * values.
 */
#include "InstallRunFixture.h"

using namespace Qt::StringLiterals;
using installer::InstallRun;
using platform::Answer;
using platform::RegistryRoot;

namespace {

using Result = InstallRun::Result;

class InstallRunTest : public InstallRunFixture {};

} // namespace

TEST_F(InstallRunTest, AFirstInstallationAsksNothingAndLogsEveryFileItPutInPlace) {
    everythingOnMedium();
    RecordingProgress progress;
    ASSERT_EQ(install(typical(), &progress), Result::Finished);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(progress.finished);

    QStringList logged = logLines();
    ASSERT_FALSE(logged.isEmpty());
    // The log begins with the uninstaller, the startup picture and then the solver program, in
    // that order.
    EXPECT_EQ(logged.first(), kInstall + u"UnInst.exe"_s);
    EXPECT_EQ(logged.at(1), kInstall + u"Startup.bmp"_s);
    EXPECT_EQ(logged.at(2), kInstall + u"Zolvi\\zolvi.exe"_s);
    logged.sort();
    QStringList installed = filesBelow(kInstall);
    installed.removeAll(kInstall + u"UnInst.inf"_s);
    // The sorted log equals every file below the install folder except the log itself, so nothing
    // is copied without being logged and nothing is logged that was not copied.
    EXPECT_EQ(logged, installed);

    // Each destination holds its source's bytes. Some sources come from other medium folders
    // (DK\Lager for Lager) or under other case (synkilde.hac). Vorkel.ini is the vorkel.in_
    // template plus a Pix line naming the picture folder.
    const struct {
        QString file;
        QByteArray bytes;
    } placed[] = {
        {u"Zolvi\\Loser.chm"_s, "Loser.chm"},
        {u"Zolvi\\navne.cff"_s, "navne.cff"},
        {u"Bygger\\mobar.exe"_s, "mobar.exe"},
        {u"Bygger\\skab23.skb"_s, "skab23.skb"},
        {u"Bygger\\Model\\m1.skb"_s, "Model\\m1.skb"},
        {u"Bygger\\Vej\\v1.vej"_s, "Vej\\v1.vej"},
        {u"Lager\\lager.dat"_s, "DK\\Lager\\lager.dat"},
        {u"Dic\\fagord.dic"_s, "Dic\\fagord.dic"},
        {u"Vorkel\\Vorkel.exe"_s, "Vorkel.exe"},
        {u"Vorkel\\Synkilde.HAC"_s, "synkilde.hac"},
        {u"Vorkel\\Gempoint.cnf"_s, "gempoint.cnf"},
        {u"Vorkel\\ordfil.idx"_s, "ordfil.idx"},
        {u"Vorkel\\help\\index.html"_s, "help\\index.html"},
        {u"Billeder\\C\\y.bmp"_s, "BMPS\\C\\y.bmp"},
        {u"Billeder\\bmps.ext"_s, "BMPS\\bmps.ext"},
        {u"Vorkel\\Vorkel.ini"_s, "vorkel.in_\r\nPix=C:\\Program Files\\Kryds Quibo\\Billeder\r\n"},
    };
    for (const auto& p : placed)
        EXPECT_EQ(read(kInstall + p.file), p.bytes) << p.file.toStdString();
    // Fonts are the system's, not the installation's.
    EXPECT_TRUE(exists(u"C:\\Windows\\Fonts\\techncln.ttf"_s));
    // No log line names the font, so the uninstaller leaves the font in the system.
    EXPECT_FALSE(logged.filter(u"techncl"_s).size());
}

TEST_F(InstallRunTest, ASecondInstallationOverTheFirstAsksNothingAndLogsTheSameLinesAgain) {
    everythingOnMedium();
    ASSERT_EQ(install(typical()), Result::Finished);
    const QStringList first = logLines();
    ASSERT_EQ(install(typical()), Result::Finished);
    EXPECT_TRUE(messages.messages().isEmpty());
    // A second run appends the same lines again, so the log doubles rather than being rewritten.
    EXPECT_EQ(logLines(), first + first);
}

TEST_F(InstallRunTest, ARunRunsOnceOnly) {
    drawerOnMedium();
    InstallRun run(drawerAlone(), mediumFolder);
    ASSERT_EQ(run.run(), Result::Finished);
    const qsizetype lines = logLines().size();
    // A second run() on the same object reports Finished without copying, so the log keeps its
    // length.
    EXPECT_EQ(run.run(), Result::Finished);
    EXPECT_EQ(logLines().size(), lines);
}

TEST_F(InstallRunTest, AGrownDictionaryIsOfferedAndTheAnswerDecidesWhetherItIsReplaced) {
    everythingOnMedium();
    const QString grown = kInstall + u"Dic\\navne.dic"_s;
    const QByteArray changed = QByteArray("Dic\\navne.dic") + QByteArray(300, 'x');
    const struct {
        Answer answer;
        QByteArray after;
    } cases[] = {{Answer::No, changed}, {Answer::Yes, "Dic\\navne.dic"}};
    // Each case first installs, then grows navne.dic by 300 bytes and installs again. Messages are
    // cleared after the first install, so only the second install's question is counted.
    // mid(before) limits the checks to that second install's lines: No keeps the user's bytes and
    // logs nothing for the file, while Yes copies and logs it.
    for (const auto& c : cases) {
        ASSERT_EQ(install(typical()), Result::Finished);
        testfiles::write(host(grown), changed);
        messages.clear();
        messages.scriptAnswer(c.answer);
        const qsizetype before = logLines().size();

        ASSERT_EQ(install(typical()), Result::Finished);
        ASSERT_EQ(messages.messages().size(), 1);
        const platform::Message& question = messages.messages().first();
        EXPECT_EQ(question.text, u"Vil du overskrive de ændringer du har lavet til ordforrådet "
                                 u"'navne.dic' for byggeprogrammet?"_s);
        EXPECT_EQ(question.caption, u"Confirm"_s);
        EXPECT_EQ(question.icon, platform::Icon::Question);
        EXPECT_EQ(question.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(read(grown), c.after);
        EXPECT_EQ(logLines().mid(before).contains(grown), c.answer == Answer::Yes);
        // The other dictionaries are copied all the same.
        EXPECT_TRUE(logLines().mid(before).contains(kInstall + u"Dic\\dansk.dic"_s));
    }
}

TEST_F(InstallRunTest, AWordFileIsOfferedOnlyWhenItsLengthDiffersInWhole128ByteBlocks) {
    drawerOnMedium();
    // 1000 bytes is 7 blocks of 128 (896) with 104 left over. 1020 and 900 also give 7 blocks, so
    // nothing is asked. 1024 gives 8 and 895 gives 6, so both are asked.
    const QByteArray original(1000, 'o'); // seven whole blocks
    onMedium(u"ordfil.dat"_s, original);
    const QString installed = kInstall + u"Vorkel\\ordfil.dat"_s;
    const struct {
        int length;
        bool asked;
    } cases[] = {{1020, false}, {900, false}, {1024, true}, {895, true}};
    for (const auto& c : cases) {
        ASSERT_EQ(install(drawerAlone()), Result::Finished);
        testfiles::write(host(installed), QByteArray(c.length, 'u'));
        messages.clear();
        ASSERT_EQ(install(drawerAlone()), Result::Finished);
        ASSERT_EQ(messages.messages().size(), c.asked ? 1 : 0) << c.length;
        if (c.asked) {
            EXPECT_EQ(messages.messages().first().text,
                      u"Vil du overskrive de ændringer du har lavet til ordforrådet for "
                      u"tegneprogrammet?"_s);
        }
        // Unasked, or answered yes by default: the medium's file again.
        EXPECT_EQ(read(installed), original) << c.length;
    }
}

TEST_F(InstallRunTest, AWordFileAnsweredNoKeepsBothItAndItsIndex) {
    drawerOnMedium();
    ASSERT_EQ(install(drawerAlone()), Result::Finished);
    testfiles::write(host(kInstall + u"Vorkel\\ordfil.dat"_s), QByteArray(500, 'u'));
    testfiles::write(host(kInstall + u"Vorkel\\ordfil.idx"_s), "my index");
    messages.scriptAnswer(Answer::No);
    const qsizetype before = logLines().size();
    ASSERT_EQ(install(drawerAlone()), Result::Finished);
    EXPECT_EQ(read(kInstall + u"Vorkel\\ordfil.dat"_s), QByteArray(500, 'u'));
    EXPECT_EQ(read(kInstall + u"Vorkel\\ordfil.idx"_s), "my index");
    // Answering No keeps the index as well, and neither file appears among the second install's
    // log lines.
    EXPECT_TRUE(logLines().mid(before).filter(u"ordfil"_s).isEmpty());
}

TEST_F(InstallRunTest, ASharedLibraryOfAnotherLengthStopsBeforeAnythingIsCopied) {
    everythingOnMedium();
    const struct {
        QString library;
        QString installedAs;
    } cases[] = {{u"Bw3220.dll"_s, u"Vorkel\\Bw3220.dll"_s},
                 {u"Owl52.dll"_s, u"Bygger\\Owl52.dll"_s}};
    for (const auto& c : cases) {
        PrivatePrefix fresh;
        messages.clear();
        // A ten-byte library on the medium against 500 bytes installed must stop the run before
        // any copy.
        onMedium(c.library, QByteArray(10, 'm'));
        testfiles::write(host(kInstall + c.installedAs), QByteArray(500, 'i'));

        EXPECT_EQ(install(typical()), Result::Stopped);
        ASSERT_EQ(messages.messages().size(), 1) << c.library.toStdString();
        const platform::Message& message = messages.messages().first();
        EXPECT_EQ(message.caption, u"Advarsel"_s);
        EXPECT_EQ(message.text,
                  u"Installationen må desværre afbrydes, da det ikke er muligt at kopiere fra "_s +
                      mediumFolder + c.library + u" til "_s + kInstall + c.installedAs + u'.');
        EXPECT_EQ(message.buttons, platform::Buttons::Ok);

        const QString cdrom = u"SOFTWARE\\CrossWord Quibo\\CDROM\\Install"_s;
        // The medium's registry entry is already written when the run stops, with the medium
        // folder as its Path.
        EXPECT_EQ(value(RegistryRoot::LocalMachine, cdrom, u"Path"_s).text, mediumFolder);
        EXPECT_EQ(value(RegistryRoot::LocalMachine, cdrom, u"VersionDate"_s).text, u"2003-01-05"_s);
        // Only the library placed by the test is in the install folder; no group or uninstall key
        // was made.
        EXPECT_EQ(filesBelow(kInstall), QStringList{kInstall + c.installedAs});
        EXPECT_FALSE(exists(kGroup));
        EXPECT_FALSE(platform::Registry().keyExists(
            RegistryRoot::LocalMachine, u"SOFTWARE\\CrossWord Quibo\\Zolvi\\UnInstallInfo"_s));
    }
}

TEST_F(InstallRunTest, ACopyTheSystemRefusesStopsTheInstallationThere) {
    drawerOnMedium();
    // A folder where the help file should go cannot be replaced by a file.
    QDir().mkpath(host(kInstall + u"Vorkel\\Vorkel.chm"_s));
    EXPECT_EQ(install(drawerAlone()), Result::Stopped);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              u"Installationen må desværre afbrydes, da det ikke er muligt at kopiere fra "_s +
                  mediumFolder + u"Vorkel.chm til "_s + kInstall + u"Vorkel\\Vorkel.chm."_s);
    // What was copied before is in the log, for the uninstaller.
    EXPECT_EQ(logLines().last(), kInstall + u"Vorkel\\Vorkel.exe"_s);
    EXPECT_FALSE(exists(kInstall + u"Vorkel\\kryds.class"_s));
}

TEST_F(InstallRunTest, AFileTheMediumLacksIsSkippedAndNotLogged) {
    drawerOnMedium();
    // Missing medium files, and a whole missing picture folder, are skipped without a message.
    QFile::remove(medium.filePath(u"kryds.class"_s));
    QDir(medium.filePath(u"BMPS/B"_s)).removeRecursively();
    ASSERT_EQ(install(drawerAlone()), Result::Finished);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(exists(kInstall + u"Vorkel\\kryds.class"_s));
    EXPECT_TRUE(logLines().filter(u"kryds.class"_s).isEmpty());
    EXPECT_TRUE(logLines().filter(u"Billeder\\B\\"_s).isEmpty());
    // A file after the gap is still copied, so a missing file does not end the run.
    EXPECT_TRUE(exists(kInstall + u"Vorkel\\primero.ktd"_s));
}

TEST_F(InstallRunTest, TheMediumIsReadWithoutRegardToCaseAsOnWindows) {
    drawerOnMedium();
    // The same medium as a file system that kept other spellings.
    QDir dir(medium.path());
    ASSERT_TRUE(dir.rename(u"Vorkel.exe"_s, u"VORKEL.EXE"_s));
    ASSERT_TRUE(dir.rename(u"BMPS"_s, u"bmps"_s));
    ASSERT_TRUE(dir.rename(u"bmps/A"_s, u"bmps/a"_s));
    ASSERT_TRUE(dir.rename(u"bmps/a/x.bmp"_s, u"bmps/a/X.Bmp"_s));
    // Each existing path component is matched regardless of case. Once a component does not exist,
    // as Z here, the rest is kept as given under the matched part, giving bmps/Z/x.bmp.
    EXPECT_EQ(installer::FileCopy::hostFile(mediumFolder + u"BMPS\\A\\x.bmp"_s),
              medium.filePath(u"bmps/a/X.Bmp"_s));
    EXPECT_EQ(installer::FileCopy::hostFile(mediumFolder + u"BMPS\\Z\\x.bmp"_s),
              medium.filePath(u"bmps/Z/x.bmp"_s));

    ASSERT_EQ(install(drawerAlone()), Result::Finished);
    // A single file gets the plan's destination name whatever its spelling on the medium.
    EXPECT_EQ(read(kInstall + u"Vorkel\\Vorkel.exe"_s), "Vorkel.exe");
    // Files of a copied folder keep the medium's spelling.
    EXPECT_TRUE(QFileInfo::exists(host(kInstall + u"Billeder\\A\\X.Bmp"_s)));
    EXPECT_TRUE(logLines().contains(kInstall + u"Billeder\\A\\X.Bmp"_s));
}

TEST_F(InstallRunTest, ACompactSolverGetsItsProgramAndHelpOnly) {
    everythingOnMedium();
    installer::WizardState state = typical();
    state.solverCompact = true;
    ASSERT_EQ(install(state), Result::Finished);
    // Only the solver program and its help are installed; the solver's data files are left out.
    EXPECT_EQ(filesBelow(kInstall + u"Zolvi\\"_s),
              (QStringList{kInstall + u"Zolvi\\Loser.chm"_s, kInstall + u"Zolvi\\zolvi.exe"_s}));
}

TEST_F(InstallRunTest, WithoutTheDrawingProgramThereIsNoSettingsFileForIt) {
    everythingOnMedium();
    installer::WizardState state = typical();
    state.drawerSelected = false;
    ASSERT_EQ(install(state), Result::Finished);
    // No drawer folder is made at all, so neither the program nor its settings file Vorkel.ini
    // exists, yet the builder's shortcut is still created.
    EXPECT_FALSE(exists(kInstall + u"Vorkel\\"_s));
    EXPECT_TRUE(filesBelow(kInstall).filter(u"Vorkel"_s, Qt::CaseInsensitive).isEmpty());
    EXPECT_FALSE(exists(kGroup + u"Vorkel.lnk"_s));
    EXPECT_TRUE(exists(kGroup + u"Bygger.lnk"_s));
}

TEST_F(InstallRunTest, AnEmptyGroupNamePutsTheShortcutsInTheProgramsFolder) {
    drawerOnMedium();
    installer::WizardState state = drawerAlone();
    state.groupName.clear();
    ASSERT_EQ(install(state), Result::Finished);
    const QString programs = u"C:\\Windows\\Start Menu\\Programs\\"_s;
    EXPECT_TRUE(exists(programs + u"Vorkel.lnk"_s));
    EXPECT_TRUE(exists(programs + u"Hjælp til Vorkelen.lnk"_s));
    // With no group, the uninstall information records the programs folder itself as the
    // shortcuts' location.
    EXPECT_EQ(value(RegistryRoot::LocalMachine,
                    u"SOFTWARE\\CrossWord Quibo\\Zolvi\\UnInstallInfo"_s, u"FolderLocation"_s)
                  .text,
              programs);
}

TEST_F(InstallRunTest, TheBuildersSettingsFileGetsItsFolderLines) {
    everythingOnMedium();
    // The medium as drive E:.
    ASSERT_TRUE(QDir().rename(medium.path(), prefix.filePath(u"drive_e"_s)));
    mediumFolder = u"E:\\"_s;
    installer::WizardState state = drawerAlone();
    state.generatorSelected = true;
    ASSERT_EQ(install(state), Result::Finished);
    EXPECT_EQ(read(kInstall + u"Bygger\\mobardk.ini"_s),
              "[Bygger]\r\nSprog=6\r\n"
              "\r\n"
              "Gemmested=C:\\Program Files\\Kryds Quibo\\Lager\r\n"
              "Skabelon=C:\\Program Files\\Kryds Quibo\\Bygger\\Model\r\n"
              "CDRom=E:\r\n"
              "Dictionary=C:\\Program Files\\Kryds Quibo\\Dic\r\n"
              "ModelOgVej=C:\\Program Files\\Kryds Quibo\\Bygger\\Vej\r\n"
              "Parametre=C:\\Program Files\\Kryds Quibo\\Bygger\\Vej\r\n");
    EXPECT_EQ(read(kInstall + u"Vorkel\\Vorkel.ini"_s),
              "vorkel.in_\r\nPix=C:\\Program Files\\Kryds Quibo\\Billeder\r\n");
}

TEST_F(InstallRunTest, TheBarCountsTheWordFileExtraAndTheBuildersTemplatesNot) {
    // The difference the word file makes: its two copies and the steps
    // around them, more of them in the Spanish word file.
    const struct {
        int language;
        int extra;
    } cases[] = {{installer::Danish, 2 + 5 + 5}, {installer::Spanish, 2 + 5 + 10}};
    for (const auto& c : cases) {
        drawerOnMedium(c.language);
        installer::WizardState state = drawerAlone();
        state.drawerLanguage = c.language;
        const QString wordFile = installer::drawerPlan(c.language).wordFile.first().source;
        const QString drawerFolder =
            kInstall + installer::drawerPlan(c.language).folderName + u'\\';

        RecordingProgress copied;
        ASSERT_EQ(install(state, &copied), Result::Finished);
        // 4000 bytes differs in whole blocks from the medium file, so the second run asks and
        // receives the scripted No.
        testfiles::write(host(drawerFolder + wordFile), QByteArray(4000, 'u'));
        messages.scriptAnswer(Answer::No);
        RecordingProgress kept;
        ASSERT_EQ(install(state, &kept), Result::Finished);
        EXPECT_EQ(copied.total() - kept.total(), c.extra) << c.language;
        EXPECT_TRUE(copied.finished && kept.finished);
    }

    builderOnMedium();
    installer::WizardState state = drawerAlone();
    state.drawerSelected = false;
    state.generatorSelected = true;
    RecordingProgress builder;
    ASSERT_EQ(install(state, &builder), Result::Finished);
    // Twenty-three advances add nothing (the templates), and the first advance still counts one
    // step.
    EXPECT_EQ(builder.steps.count(0), 23);
    EXPECT_EQ(builder.steps.first(), 1);
}

TEST_F(InstallRunTest, TheGermanEditionAsksThroughItsOwnDialog) {
    installer::setEditionLanguage(installer::German);
    drawerOnMedium(installer::German);
    installer::WizardState state = drawerAlone();
    ASSERT_EQ(install(state), Result::Finished);
    const QString wordFile = kInstall + u"Zeichner\\ordfil.dat"_s;
    testfiles::write(host(wordFile), QByteArray(4000, 'u'));

    // Without the dialog the answer is yes.
    ASSERT_EQ(install(state), Result::Finished);
    EXPECT_EQ(read(wordFile), "ordfil.dat");

    testfiles::write(host(wordFile), QByteArray(4000, 'u'));
    QStringList asked;
    InstallRun run(state, mediumFolder);
    // The callback receives the question text; its return value 7 leaves the changed file in
    // place, and no message box is used.
    run.setGermanQuestion([&asked](const QString& text) {
        asked.append(text);
        return 7;
    });
    ASSERT_EQ(run.run(), Result::Finished);
    EXPECT_EQ(asked, QStringList{u"Wollen Sie die Änderungen überschreiben, die Sie am Wortschatz "
                                 u"des Zeichenprogramms vorgenommen haben?"_s});
    EXPECT_EQ(read(wordFile), QByteArray(4000, 'u'));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(InstallRunTest, EachEditionSaysWhyTheInstallationStops) {
    // The German text names no paths, while the Spanish and English texts name both ends of the
    // failed copy.
    const auto from = [this] { return mediumFolder + u"Bwcc.dll"_s; };
    const QString to = kInstall + u"Vorkel\\Bwcc.dll"_s;
    const struct {
        int edition;
        QString caption;
        QString text;
    } cases[] = {
        {installer::German, u"Warnung"_s,
         u"Die Installation muß leider abgebrochen werden, da ein Kopierfehler aufgetreten ist."_s},
        {installer::Spanish, u"Alerta"_s,
         u"El programa de instalación ha sido interrumpido. Es imposible copiar de "_s + from() +
             u" para "_s + to + u'.'},
        {installer::English, u"Warning"_s,
         u"Setup has to stop. Unfortunately it is not possible to copy from "_s + from() +
             u" to "_s + to + u'.'},
    };
    // A medium library of another length than the installed copy stops every edition's run at the
    // same file.
    onMedium(u"Bwcc.dll"_s, "short");
    testfiles::write(host(to), QByteArray(300, 'l'));
    for (const auto& c : cases) {
        installer::setEditionLanguage(c.edition);
        messages.clear();
        installer::WizardState state = drawerAlone();
        state.drawerLanguage = installer::Danish; // the folder stays "Vorkel"
        EXPECT_EQ(install(state), Result::Stopped);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().caption, c.caption);
        EXPECT_EQ(messages.messages().first().text, c.text);
    }
}
