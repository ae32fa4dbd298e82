/*
 * Gives each install-run test a Windows-like system of its own: a private prefix, a temporary data
 * folder exported as XDG_DATA_HOME, and a temporary medium filled with small files. A test fills
 * the medium with the OnMedium helpers and picks a WizardState from drawerAlone or typical. It
 * then calls install and checks the result through host, exists, read, logLines, filesBelow and
 * value, all of which take Windows paths. SetUp must run before any helper, because it sets
 * mediumFolder and the edition language. RecordingProgress receives the bar's calls during a run
 * and keeps each advance with its step size.
 */
#pragma once

#include "PrivatePrefix.h"
#include "TestFiles.h"

#include "installer/core/Edition.h"
#include "installer/core/InstallPlan.h"
#include "installer/core/InstallRun.h"
#include "installer/core/Progress.h"
#include "installer/core/WizardState.h"
#include "platform/DrivePaths.h"
#include "platform/MessageRecorder.h"
#include "platform/Registry.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

// The bar as the run drives it: every advance with the step it added.
class RecordingProgress : public installer::Progress {
public:
    // Each advance stores the step size in force at that moment, so setStep changes only the
    // advances that follow it.
    void advance() override { steps.append(step); }
    void setStep(int s) override { step = s; }
    void finish() override { finished = true; }

    // Sums the recorded steps. For example, advances at steps 1, 1, 0 and 5 give 7. Tests subtract
    // the totals of two runs to measure the work one part added.
    int total() const {
        int sum = 0;
        for (int s : steps)
            sum += s;
        return sum;
    }

    QList<int> steps;
    // Starts at 1, so advances made before any setStep count one each.
    int step = 1;
    bool finished = false;
};

// An installation into a system of its own (prefix, data folder, medium of
// tiny files made by the test), in the Danish edition unless a test says
// otherwise.
class InstallRunFixture : public ::testing::Test {
protected:
    // The install folder that drawerAlone's base and folder produce, with a trailing backslash so
    // file names can be appended directly.
    static inline const QString kInstall = QStringLiteral("C:\\Program Files\\Kryds Quibo\\");
    // The start-menu group that drawerAlone's group name gives under the programs folder, with a
    // trailing backslash.
    static inline const QString kGroup =
        QStringLiteral("C:\\Windows\\Start Menu\\Programs\\Kryds og Tværs\\");

    // The ASSERTs stop the test if either temporary folder could not be made. Per-user data, such
    // as desktop entries, is sent to the temporary data folder. mediumFolder is the medium's
    // Windows path with a trailing backslash, so plan source names can be appended to it.
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(medium.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        installer::setEditionLanguage(installer::Danish);
        mediumFolder = platform::windowsPath(medium.path()) + u'\\';
    }
    // Resets the edition so that a test switching to German, Spanish or English does not carry
    // that edition into the next test.
    void TearDown() override { installer::setEditionLanguage(installer::Danish); }

    // A file on the medium; its bytes name it unless given.
    void onMedium(const QString& relative, const QByteArray& bytes = {}) {
        // Plan sources use backslashes; turning them into slashes lets medium.filePath create
        // nested host folders. By default a file's bytes are its relative name in Win1252, e.g.
        // "Vorkel.exe" holds "Vorkel.exe", so a read at the destination shows which source landed
        // there.
        QString path = relative;
        path.replace(u'\\', u'/');
        testfiles::write(medium.filePath(path),
                         bytes.isNull() ? platform::toWin1252(relative) : bytes);
    }

    void putOnMedium(const QList<installer::PlanFile>& files) {
        for (const installer::PlanFile& file : files)
            onMedium(file.source);
    }
    // Each name is prefixed with folder exactly as given, so folder must end with a backslash for
    // the names to land inside it, as in the dictionary call below.
    void putOnMedium(const QStringList& names, const QString& folder = {}) {
        for (const QString& name : names)
            onMedium(folder + name);
    }

    // Every file of the Danish plans, a few bytes each.
    void drawerOnMedium(int language = installer::Danish) {
        // The language picks which plan's file names are written.
        const installer::DrawerPlan plan = installer::drawerPlan(language);
        putOnMedium(plan.beforeWordFile);
        putOnMedium(plan.wordFile);
        putOnMedium(plan.afterWordFile);
        // Each picture folder gets two files, so that folder copies have something to copy.
        for (const installer::PlanFolder& folder : plan.pictureFolders)
            putOnMedium({QStringLiteral("x.bmp"), QStringLiteral("y.bmp")}, folder.source);
        onMedium(plan.pictureExtensions.source);
        putOnMedium({QStringLiteral("index.html")}, plan.helpPages.source);
        onMedium(installer::plan::kUninstaller);
        onMedium(installer::plan::kStartupPicture);
        onMedium(installer::plan::kFontsFolder + installer::plan::kRegularFont);
        onMedium(installer::plan::kFontsFolder + installer::plan::kItalicFont);
    }
    void builderOnMedium() {
        const installer::BuilderPlan plan = installer::builderPlan(installer::Danish);
        putOnMedium(plan.commonTemplates);
        putOnMedium(plan.languageFiles);
        putOnMedium(plan.commonFiles);
        putOnMedium(plan.runtimeLibraries);
        putOnMedium({QStringLiteral("m1.skb")}, plan.modelFolder.source);
        putOnMedium({QStringLiteral("v1.vej")}, plan.walkFolder.source);
        putOnMedium({QStringLiteral("lager.dat")}, plan.storeFolder.source);
        putOnMedium(plan.dictionaries, installer::plan::kDictionaryFolder + u'\\');
        // Has explicit contents because TheBuildersSettingsFileGetsItsFolderLines expects these
        // two lines at the head of the installed settings file.
        onMedium(QStringLiteral("mobardk.in_"), "[Bygger]\r\nSprog=6\r\n");
    }
    void solverOnMedium() {
        const installer::SolverPlan plan =
            installer::solverPlan(installer::Danish, installer::Danish);
        // The program and help file are written under their plain names; the data files come from
        // the plan's list.
        putOnMedium({plan.program.source, plan.help});
        putOnMedium(plan.data);
    }
    void everythingOnMedium() {
        drawerOnMedium();
        builderOnMedium();
        solverOnMedium();
    }

    // The destination page's defaults: the drawing program alone.
    installer::WizardState drawerAlone() const {
        // The programs folder is read through the registry, so the state points where the system's
        // start menu is.
        const platform::Registry registry;
        installer::WizardState state;
        state.setInstallLocation(QStringLiteral("C:\\Program Files"),
                                 QStringLiteral("Kryds Quibo"));
        // Uses the current edition language, so a test that switches edition gets that edition's
        // drawer.
        state.chooseDrawerAlone(installer::editionLanguage());
        state.programsPath = installer::programsFolder(registry);
        state.groupName = QStringLiteral("Kryds og Tværs");
        return state;
    }
    installer::WizardState typical() const {
        // Adds the solver and the builder (generatorSelected) to the drawer-only choice.
        installer::WizardState state = drawerAlone();
        state.solverSelected = state.generatorSelected = true;
        return state;
    }

    installer::InstallRun::Result install(const installer::WizardState& state,
                                          installer::Progress* progress = nullptr) {
        // Each call builds a new InstallRun, so repeated installs in one test are separate runs on
        // the same system; progress may be null.
        installer::InstallRun run(state, mediumFolder, progress);
        return run.run();
    }

    static QString host(const QString& windowsPath) { return platform::hostPath(windowsPath); }
    static bool exists(const QString& windowsPath) { return QFileInfo::exists(host(windowsPath)); }
    static QByteArray read(const QString& windowsPath) {
        return testfiles::read(host(windowsPath));
    }

    // The uninstall log in the install folder is Win1252 text with CRLF lines. A final CRLF leaves
    // an empty last element, which is dropped so the count equals the logged lines.
    static QStringList logLines() {
        const QByteArray log = read(kInstall + QStringLiteral("UnInst.inf"));
        QStringList lines = platform::fromWin1252(log).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Every file below a Windows folder, as Windows paths, sorted.
    static QStringList filesBelow(const QString& windowsFolder) {
        QStringList files;
        // Hidden files are included so that no installed file escapes comparison. Sorting makes
        // the comparison with a sorted log independent of order.
        QDirIterator it(host(windowsFolder), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(platform::windowsPath(it.next()));
        files.sort();
        return files;
    }

    static platform::RegistryValue value(platform::RegistryRoot root, const QString& key,
                                         const QString& name) {
        // A missing value becomes a default RegistryValue, so tests can compare .text without
        // first checking that the value is there.
        return platform::Registry().value(root, key, name).value_or(platform::RegistryValue{});
    }

    // Members are destroyed in reverse order, so the temporary folders are removed before
    // dataGuard and prefix.
    PrivatePrefix prefix;
    testfiles::EnvGuard dataGuard{"XDG_DATA_HOME"};
    QTemporaryDir data;
    QTemporaryDir medium;
    QString mediumFolder;
    // Keeps every message box a run shows. Tests read it, clear it between runs and script the
    // next answer with scriptAnswer.
    platform::MessageRecorder messages;
};
