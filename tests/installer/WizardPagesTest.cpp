/*
 * Drives the installer wizard through its pages by clicking buttons and setting controls by object
 * name. It checks which page is shown, what the pages display and what lands in the shared
 * WizardState. WizardPages builds on WizardFixture's private prefix, recorded messages and faked
 * free space, and adds shortcuts that reach the destination, setup-type and programs pages from a
 * fresh start(). Tests that loop over cases call flow.reset() at the end of each case, so the next
 * start() builds a new flow. The last tests plug in a recording installation run and closing
 * launches to follow the copying page, the last page and the end of the wizard.
 */
#include "installer/core/EditionTexts.h"
#include "installer/core/Progress.h"
#include "installer/ui/TfrmBackground.h"
#include "installer/ui/TfrmChooseDir.h"
#include "installer/ui/TfrmComplete.h"
#include "installer/ui/TfrmCopyingFiles.h"
#include "installer/ui/TfrmCustomSetup.h"
#include "installer/ui/TfrmDestination.h"
#include "installer/ui/TfrmExit.h"
#include "installer/ui/TfrmFolder.h"
#include "installer/ui/TfrmSetupType.h"
#include "installer/ui/TfrmStartCopying.h"

#include "platform/Registry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>

#include "StateLanguages.h"
#include "WizardFixture.h"

using namespace Qt::StringLiterals;
using namespace installer;
using platform::RegistryRoot;

namespace {

class WizardPages : public WizardFixture {
protected:
    // Welcome, then the destination page.
    TfrmDestination& toDestination() {
        // start() must come first: it builds the flow and shows the welcome page whose Next button
        // is clicked.
        start();
        click(flow->welcome(), u"btnNext"_s);
        return flow->destination();
    }

    // Through the destination page to the program-folder page, then back
    // to the setup-type page.
    TfrmSetupType& toSetupType() {
        // From the destination page, Next leads straight to the program-folder page, so the
        // setup-type page is reached by going back from there.
        click(toDestination(), u"btnNext"_s);
        click(flow->folder(), u"btnBack"_s);
        return flow->setupType();
    }

    TfrmCustomSetup& toPrograms() {
        TfrmSetupType& setupType = toSetupType();
        // Item 1 is the custom choice, which leads to the programs page rather than to the program
        // folder.
        click(setupType, u"rgSetupTypeItem1"_s);
        click(setupType, u"btnNext"_s);
        return flow->customSetup();
    }

    // Checks the flow's current page and that every other page in the list below is hidden; the
    // background and the exit dialog are not in the list.
    void expectOnly(const QWidget& page) {
        EXPECT_EQ(flow->currentPage(), &page);
        EXPECT_TRUE(page.isVisible()) << page.objectName().toStdString();
        for (QWidget* other :
             {static_cast<QWidget*>(&flow->welcome()), static_cast<QWidget*>(&flow->destination()),
              static_cast<QWidget*>(&flow->setupType()),
              static_cast<QWidget*>(&flow->customSetup()), static_cast<QWidget*>(&flow->folder()),
              static_cast<QWidget*>(&flow->chooser()), static_cast<QWidget*>(&flow->summary()),
              static_cast<QWidget*>(&flow->copying()), static_cast<QWidget*>(&flow->complete())})
            if (other != &page) {
                EXPECT_FALSE(other->isVisible()) << other->objectName().toStdString();
            }
    }

    static QString boxText(const QWidget& page, const QString& name) {
        // The displayed text of a combo box, used to compare language choices.
        return child<QComboBox>(page, name).currentText();
    }
};

// Writes class keys and open commands for .htm and .chm and turns DCOM on. The probes then report
// nothing lacking, and no browser update adds to the space needed.
void registerViewersAndDcom() {
    platform::Registry registry;
    for (const QString& extension : {u".htm"_s, u".chm"_s}) {
        // An empty name sets the key's default value; mid(1) drops the dot, giving htmfile and
        // chmfile as class names.
        registry.setString(RegistryRoot::ClassesRoot, extension, {}, extension.mid(1) + u"file"_s);
        registry.setString(RegistryRoot::ClassesRoot,
                           extension.mid(1) + u"file\\shell\\open\\command"_s, {}, u"view %1"_s);
    }
    registry.setString(RegistryRoot::LocalMachine, u"SOFTWARE\\Microsoft\\OLE"_s, u"EnableDCOM"_s,
                       u"Y"_s);
}

} // namespace

TEST_F(WizardPages, DanishPathThroughTheDestinationInstallsTheDrawingProgramAloneInDanish) {
    start();
    // The background window stays up behind the pages.
    EXPECT_TRUE(flow->background().isVisible());
    expectOnly(flow->welcome());
    EXPECT_EQ(flow->state().generatorLanguage, Danish);
    EXPECT_EQ(flow->state().drawerLanguage, Danish);
    // Before any choice, only the builder and drawer languages are set; the solver's main language
    // is still zero.
    EXPECT_EQ(flow->state().solverMainLanguage, 0);

    click(flow->welcome(), u"btnNext"_s);
    TfrmDestination& destination = flow->destination();
    expectOnly(destination);
    EXPECT_EQ(text(destination, u"lbProgramFilesDir"_s), u"C:\\Program Files\\Kryds Quibo"_s);
    // The label joins the base and the folder, which the state keeps separately.
    EXPECT_EQ(flow->state().installBase, u"C:\\Program Files\\"_s);
    EXPECT_EQ(flow->state().installFolder, u"Kryds Quibo"_s);

    click(destination, u"btnNext"_s);
    expectOnly(flow->folder());
    const WizardState& state = flow->state();
    // Taking Next on the destination page chooses the drawing program alone, without a compact
    // solver.
    EXPECT_FALSE(state.solverSelected);
    EXPECT_FALSE(state.solverCompact);
    EXPECT_FALSE(state.generatorSelected);
    EXPECT_TRUE(state.drawerSelected);
    // All five languages follow the edition.
    EXPECT_EQ(languagesOf(state), QList<int>(5, Danish));
    EXPECT_EQ(child<QLineEdit>(flow->folder(), u"edProgramFolder"_s).text(), u"Kryds og Tværs"_s);
    // No space check on this way: nothing free is still no message.
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WizardPages, BackFromTheProgramFolderShowsTheSetupTypeAndItsBackTheDestination) {
    TfrmSetupType& setupType = toSetupType();
    expectOnly(setupType);
    // The typical choice is preselected.
    EXPECT_EQ(setupType.itemText(), u"Typisk"_s);
    click(setupType, u"btnBack"_s);
    expectOnly(flow->destination());
    click(flow->destination(), u"btnBack"_s);
    expectOnly(flow->welcome());
}

TEST_F(WizardPages, BackFromTheProgramFolderReturnsToTheProgramsAfterACustomChoice) {
    // Custom choice, then Next from the programs page.
    click(toPrograms(), u"btnNext"_s);
    expectOnly(flow->folder());
    // Back from the folder page returns to the page it was reached from, here the programs page.
    click(flow->folder(), u"btnBack"_s);
    expectOnly(flow->customSetup());
    click(flow->customSetup(), u"btnBack"_s);
    expectOnly(flow->setupType());
}

TEST_F(WizardPages, SummaryShowsTypicalAndTheGroupNameAsTyped) {
    click(toDestination(), u"btnNext"_s);
    TfrmFolder& folder = flow->folder();
    // Leading and trailing spaces are kept, not trimmed.
    child<QLineEdit>(folder, u"edProgramFolder"_s).setText(u"  Mine spil  "_s);
    click(folder, u"btnNext"_s);
    expectOnly(flow->summary());
    EXPECT_EQ(flow->state().groupName, u"  Mine spil  "_s);
    // The memo has eight lines: type heading, indented type, blank, folder heading, indented
    // install path, blank, group heading, and the group name. The name gets a three-space indent,
    // so with its own two leading spaces it starts after five.
    EXPECT_EQ(
        child<QPlainTextEdit>(flow->summary(), u"Memo2"_s).toPlainText().split(u'\n'),
        (QStringList{u"Installations type:"_s, u"   Typisk"_s, QString(),
                     u"Installeres i biblioteket:"_s, u"   C:\\Program Files\\Kryds Quibo"_s,
                     QString(), u"Programikoner lægges i folderen:"_s, u"     Mine spil  "_s}));

    // Back stores the name as well, and the summary shows it again anew.
    click(flow->summary(), u"btnBack"_s);
    // Back from the folder page also stores the typed name, just as Next does.
    child<QLineEdit>(folder, u"edProgramFolder"_s).setText(u"Spil "_s);
    click(folder, u"btnBack"_s);
    EXPECT_EQ(flow->state().groupName, u"Spil "_s);
    // Item 2 is the compact choice, which the summary shows as Kompakt.
    click(flow->setupType(), u"rgSetupTypeItem2"_s);
    click(flow->setupType(), u"btnNext"_s);
    // The folder page is passed again, and its edit still holds the name stored before.
    click(folder, u"btnNext"_s);
    const QStringList lines =
        child<QPlainTextEdit>(flow->summary(), u"Memo2"_s).toPlainText().split(u'\n');
    EXPECT_EQ(lines.value(1), u"   Kompakt"_s);
    EXPECT_EQ(lines.value(7), u"   Spil "_s);
}

TEST_F(WizardPages, ProgramFolderListsTheStartMenuFoldersByName) {
    const QString programs = prefix.path() + u"/drive_c/Windows/Start Menu/Programs/"_s;
    for (const QString& name : {u"Tilbehør"_s, u"andet"_s, u"Spil"_s})
        ASSERT_TRUE(QDir().mkpath(programs + name));
    click(toDestination(), u"btnNext"_s);
    TfrmFolder& folder = flow->folder();
    EXPECT_EQ(flow->state().programsPath, u"C:\\Windows\\Start Menu\\Programs\\"_s);
    auto& list = child<QListWidget>(folder, u"lbExcistingProgramFolders"_s);
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown.append(list.item(i)->text());
    // Sorted by name regardless of case, so the lower-case andet comes first.
    EXPECT_EQ(shown, (QStringList{u"andet"_s, u"Spil"_s, u"Tilbehør"_s}));
    // Double-clicking a listed folder copies its name into the edit.
    emit list.itemDoubleClicked(list.item(1));
    EXPECT_EQ(child<QLineEdit>(folder, u"edProgramFolder"_s).text(), u"Spil"_s);
}

TEST_F(WizardPages, SetupTypeNeedsRoomForItsChoice) {
    // Nothing is lacking on the system, so the needed sizes are those of the choice alone.
    registerViewersAndDcom();
    // Each row gives a setup item, the free megabytes, the expected needed text and whether Next
    // refuses. The two rows of each item differ by 1 Mb, showing that equal room is enough and one
    // megabyte less is not.
    const struct {
        int item;
        qint64 freeMegabytes;
        QString needed;
        bool refused;
    } cases[] = {
        {0, 271, u"271 Mb"_s, false}, // as much as needed is enough
        {0, 270, u"271 Mb"_s, true},
        {2, 186, u"186 Mb"_s, false},
        {2, 185, u"186 Mb"_s, true},
    };
    for (const auto& c : cases) {
        // The fixture's free-space hook returns freeBytes each time the wizard asks.
        freeBytes = c.freeMegabytes * kMegabyte;
        messages.clear();
        // A fresh wizard per case; the previous one is dropped by flow.reset() at the end of the
        // loop.
        TfrmSetupType& setupType = toSetupType();
        click(setupType, u"rgSetupTypeItem"_s + QString::number(c.item));
        EXPECT_EQ(text(setupType, u"lbSpaceNeeded"_s), c.needed);
        EXPECT_EQ(text(setupType, u"lbSpaceAvailable"_s),
                  QString::number(c.freeMegabytes) + u" Mb"_s);
        click(setupType, u"btnNext"_s);
        if (c.refused) {
            expectOnly(setupType);
            // A refusal shows exactly one message, with the installer's caption, and the wizard
            // stays on the page.
            EXPECT_EQ(messageTexts(), QStringList{u"Tavlix: "_s + texts().notEnoughSpace});
        } else {
            expectOnly(flow->folder());
            EXPECT_TRUE(messages.messages().isEmpty());
        }
        // The solver's three languages, from index 2 on, are Danish after either outcome.
        EXPECT_EQ(languagesOf(flow->state()).mid(2), QList<int>(3, Danish));
        flow.reset();
    }
}

TEST_F(WizardPages, SetupTypeShowsFreeSpaceOfTheInstallDrive) {
    freeBytes = 1001 * kMegabyte;
    TfrmSetupType& setupType = toSetupType();
    // At 1001 Mb free, the label shows a word instead of a number.
    EXPECT_EQ(text(setupType, u"lbSpaceAvailable"_s), u"Rigeligt"_s);
    // The last folder asked about is the prefix's drive_c, the host folder standing for drive C:.
    EXPECT_EQ(askedFolders.value(askedFolders.size() - 1), prefix.path() + u"/drive_c"_s);
    // Without a browser the typical choice needs 160 Mb more.
    EXPECT_EQ(text(setupType, u"lbSpaceNeeded"_s), u"431 Mb"_s);
    EXPECT_EQ(text(setupType, u"lbProgramFilesDir"_s), u"C:\\Program Files\\Kryds Quibo"_s);
}

TEST_F(WizardPages, ProgramsPageRefusesAnEmptyChoiceForItselfNotForSpace) {
    freeBytes = -1; // the drive cannot say: nothing is free
    TfrmCustomSetup& programs = toPrograms();
    expectOnly(programs);
    messages.clear();
    // Untick all three programs.
    for (const QString& box : {u"chkSolver"_s, u"chkBuilder"_s, u"chkDrawer"_s})
        click(programs, box);
    // With nothing chosen, the need is shown as 0 Kb, and the unknown free space as 0 Mb.
    EXPECT_EQ(text(programs, u"lbSpaceNeeded"_s), u"0 Kb"_s);
    EXPECT_EQ(text(programs, u"lbSpaceAvailable"_s), u"0 Mb"_s);
    click(programs, u"btnNext"_s);
    expectOnly(programs);
    // The empty choice is reported as such, not as a lack of room, although no room is free
    // either.
    EXPECT_EQ(messageTexts(), QStringList{u"Tavlix: "_s + texts().chooseProgram});

    // With a program chosen it is the space that is missing.
    messages.clear();
    click(programs, u"chkBuilder"_s);
    // The builder alone needs 183 Mb.
    EXPECT_EQ(text(programs, u"lbSpaceNeeded"_s), u"183 Mb"_s);
    click(programs, u"btnNext"_s);
    expectOnly(programs);
    EXPECT_EQ(messageTexts(), QStringList{u"Tavlix: "_s + texts().notEnoughSpace});
}

TEST_F(WizardPages, ProgramBoxesSwitchTheirGroupsAndTheChoice) {
    TfrmCustomSetup& programs = toPrograms();
    const WizardState& state = flow->state();
    // The custom choice starts with all three programs selected.
    EXPECT_TRUE(state.solverSelected && state.generatorSelected && state.drawerSelected);
    EXPECT_FALSE(state.solverCompact);

    click(programs, u"chkCompact"_s);
    EXPECT_TRUE(state.solverCompact);
    // All three programs with the compact solver need 346 Mb.
    EXPECT_EQ(text(programs, u"lbSpaceNeeded"_s), u"346 Mb"_s);

    click(programs, u"chkSolver"_s);
    EXPECT_FALSE(state.solverSelected);
    EXPECT_FALSE(state.solverCompact); // compact only with the solver
    // The group's controls go grey; its own box stays to be ticked again.
    EXPECT_FALSE(child<QComboBox>(programs, u"cbSolverMain"_s).isEnabled());
    EXPECT_FALSE(child<QWidget>(programs, u"chkCompact"_s).isEnabled());
    EXPECT_TRUE(child<QWidget>(programs, u"chkSolver"_s).isEnabled());
    EXPECT_TRUE(child<QComboBox>(programs, u"cbBuilderMain"_s).isEnabled());

    click(programs, u"chkDrawer"_s);
    EXPECT_FALSE(state.drawerSelected);
    EXPECT_FALSE(child<QComboBox>(programs, u"cbDrawerHelp"_s).isEnabled());
    // Without the solver and the drawer only the builder remains, giving the same 183 Mb as the
    // builder alone.
    EXPECT_EQ(text(programs, u"lbSpaceNeeded"_s), u"183 Mb"_s);

    click(programs, u"chkSolver"_s);
    EXPECT_TRUE(state.solverSelected);
    EXPECT_TRUE(state.solverCompact); // the box kept its tick
    EXPECT_TRUE(child<QComboBox>(programs, u"cbSolverDictionary"_s).isEnabled());

    // The setup-type page's custom item reads the same boxes.
    click(programs, u"btnBack"_s);
    // Item 0, the typical choice, selects the drawing program regardless of the boxes.
    click(flow->setupType(), u"rgSetupTypeItem0"_s);
    EXPECT_TRUE(state.drawerSelected);
    // Back on the custom item, the state follows the boxes again: the drawer is unticked and
    // compact is still ticked.
    click(flow->setupType(), u"rgSetupTypeItem1"_s);
    EXPECT_FALSE(state.drawerSelected);
    EXPECT_TRUE(state.solverCompact);
}

TEST_F(WizardPages, BuilderAndDrawerLanguagesGoTogetherTheSolversApart) {
    TfrmCustomSetup& programs = toPrograms();
    const QStringList linked = {u"cbBuilderMain"_s, u"cbBuilderHelp"_s, u"cbDrawerMain"_s,
                                u"cbDrawerHelp"_s};
    const QStringList solver = {u"cbSolverMain"_s, u"cbSolverHelp"_s, u"cbSolverDictionary"_s};
    for (const QString& box : linked + solver) {
        auto& combo = child<QComboBox>(programs, box);
        // Each language box offers four languages and starts on Danish.
        EXPECT_EQ(combo.count(), 4) << box.toStdString();
        EXPECT_EQ(combo.currentText(), u"Dansk"_s) << box.toStdString();
    }
    // Index 2 is German, as the state at the end confirms for the solver's dictionary.
    child<QComboBox>(programs, u"cbBuilderMain"_s).setCurrentIndex(2);
    // Changing one builder box sets all four builder and drawer boxes.
    for (const QString& box : linked)
        EXPECT_EQ(boxText(programs, box), u"Tysk"_s) << box.toStdString();
    for (const QString& box : solver)
        EXPECT_EQ(boxText(programs, box), u"Dansk"_s) << box.toStdString();

    // Index 3, Spanish, set on a drawer box, reaches the builder boxes too.
    child<QComboBox>(programs, u"cbDrawerHelp"_s).setCurrentIndex(3);
    EXPECT_EQ(boxText(programs, u"cbBuilderMain"_s), u"Spansk"_s);
    // Solver boxes change one at a time: index 1 gives English for help, index 2 gives German for
    // the dictionary, and the main box stays Danish.
    child<QComboBox>(programs, u"cbSolverHelp"_s).setCurrentIndex(1);
    child<QComboBox>(programs, u"cbSolverDictionary"_s).setCurrentIndex(2);
    EXPECT_EQ(boxText(programs, u"cbSolverMain"_s), u"Dansk"_s);
    EXPECT_EQ(boxText(programs, u"cbDrawerMain"_s), u"Spansk"_s);

    // Next copies the boxes' choices into the state.
    click(programs, u"btnNext"_s);
    expectOnly(flow->folder());
    const WizardState& state = flow->state();
    EXPECT_EQ(state.generatorLanguage, Spanish);
    EXPECT_EQ(state.drawerLanguage, Spanish);
    EXPECT_EQ(state.solverMainLanguage, Danish);
    EXPECT_EQ(state.solverHelpLanguage, English);
    EXPECT_EQ(state.solverDictionaryLanguage, German);
}

TEST_F(WizardPages, CancelAsksAndOnlyExitEndsTheInstaller) {
    // The spy watches ended on the flow that start() has just built.
    QSignalSpy ended(&start(), &WizardFlow::ended);
    TfrmMain& welcome = flow->welcome();
    TfrmExit& exit = flow->exitDialog();

    // Closing the welcome page is refused: it asks instead.
    EXPECT_FALSE(welcome.close());
    EXPECT_TRUE(welcome.isVisible());
    EXPECT_TRUE(exit.isVisible());
    click(exit, u"btnResume"_s);
    EXPECT_FALSE(exit.isVisible());
    EXPECT_TRUE(welcome.isVisible());

    // Closing the dialog itself is "Fortsæt" too.
    click(welcome, u"btnCancel"_s);
    EXPECT_TRUE(exit.isVisible());
    // Closing the dialog window does not end the wizard.
    exit.close();
    EXPECT_FALSE(flow->hasEnded());

    click(welcome, u"btnNext"_s);
    // Cancel on a later page opens the same exit dialog, and the page stays visible.
    click(flow->destination(), u"btnCancel"_s);
    EXPECT_TRUE(flow->destination().isVisible());
    // Exit ends the flow once, emitting ended and hiding the current page and the background.
    click(exit, u"btnExit"_s);
    EXPECT_TRUE(flow->hasEnded());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(flow->destination().isVisible());
    EXPECT_FALSE(flow->background().isVisible());
}

namespace {

// Records what the installation run is given and moves the bar.
struct RecordedRun {
    // Number of times the run was called; the copying page must call it only once.
    int calls = 0;
    // Copy of the state the run received.
    WizardState seen;
    // The copying page's progress position, read inside the run; it stays -1 until then.
    int positionAfterSteps = -1;
    // What the run returns; true lets the wizard go on to the last page.
    bool result = true;
};

} // namespace

TEST_F(WizardPages, CopyingRunsTheInstallationOnceThenTheLastPageEndsWithTheLaunches) {
    auto& wizard = start();
    RecordedRun run;
    int launches = 0;
    QString launchedGroup;
    // The run receives the state and a Progress. A step of 10 with two advances gives 20, and an
    // advance with step 0 adds nothing, so the position read inside the run is 20.
    wizard.setInstallationRun([&](WizardState& state, Progress& progress) {
        ++run.calls;
        run.seen = state;
        progress.setStep(10);
        progress.advance();
        progress.advance();
        progress.setStep(0);
        progress.advance();
        // Reads the copying page's position while the run is still going.
        run.positionAfterSteps = wizard.copying().position();
        return run.result;
    });
    // Closing launches receive the final state; they are counted to show they happen only on the
    // last page's Next.
    wizard.setClosingLaunches([&](const WizardState& state) {
        ++launches;
        launchedGroup = state.groupName;
    });
    QSignalSpy ended(&wizard, &WizardFlow::ended);

    click(wizard.welcome(), u"btnNext"_s);
    click(wizard.destination(), u"btnNext"_s);
    child<QLineEdit>(wizard.folder(), u"edProgramFolder"_s).setText(u"Krydsord "_s);
    click(wizard.folder(), u"btnNext"_s);
    click(wizard.summary(), u"btnNext"_s);
    expectOnly(wizard.copying());
    // The copying page shows neither Next nor the rule above the buttons.
    EXPECT_FALSE(child<QWidget>(wizard.copying(), u"btnNext"_s).isVisible());
    EXPECT_FALSE(child<QWidget>(wizard.copying(), u"panHR"_s).isVisible());
    // The run is not called while the page is being shown; it waits for the event loop, so the
    // page is visible first.
    EXPECT_EQ(run.calls, 0); // only once the page is up
    QCoreApplication::processEvents();

    EXPECT_EQ(run.calls, 1);
    EXPECT_EQ(run.seen.groupName, u"Krydsord "_s);
    EXPECT_EQ(run.seen.installPath(), u"C:\\Program Files\\Kryds Quibo"_s);
    EXPECT_TRUE(run.seen.drawerSelected);
    EXPECT_FALSE(run.seen.solverSelected);
    EXPECT_EQ(run.positionAfterSteps, 20);
    // Once the run finishes, the bar shows 100, whatever position the steps reached.
    EXPECT_EQ(child<QProgressBar>(wizard.copying(), u"ProgressBar1"_s).value(), 100);
    expectOnly(wizard.complete());
    EXPECT_FALSE(child<QWidget>(wizard.complete(), u"btnCancel"_s).isVisible());
    // Reaching the last page alone launches nothing.
    EXPECT_EQ(launches, 0);

    // Showing the copying page again does not install again.
    wizard.go(wizard.copying());
    QCoreApplication::processEvents();
    EXPECT_EQ(run.calls, 1);
    // Back to the last page, so its Next can be clicked.
    wizard.go(wizard.complete());

    // Next on the last page ends the wizard and runs the closing launches once, with the state's
    // group name.
    click(wizard.complete(), u"btnNext"_s);
    EXPECT_TRUE(wizard.hasEnded());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(launchedGroup, u"Krydsord "_s);
    EXPECT_FALSE(wizard.complete().isVisible());
}

TEST_F(WizardPages, FailedInstallationEndsWithoutTheLastPageOrLaunches) {
    // Each row says whether a run is plugged in and, if it is, what it returns.
    const struct {
        const char* name;
        bool hooked;
        bool completes;
    } cases[] = {{"no run plugged in", false, true},
                 {"run completes", true, true},
                 {"run stops", true, false}};
    for (const auto& c : cases) {
        auto& wizard = start();
        int launches = 0;
        // Without a run plugged in, the wizard behaves as if one had completed.
        if (c.hooked)
            wizard.setInstallationRun([&](WizardState&, Progress&) { return c.completes; });
        wizard.setClosingLaunches([&](const WizardState&) { ++launches; });
        // Goes straight to the copying page, skipping the earlier pages; the run starts only after
        // processEvents.
        wizard.go(wizard.copying());
        QCoreApplication::processEvents();
        // Completion shows the last page, while a stopped run ends the wizard without showing it.
        EXPECT_EQ(wizard.complete().isVisible(), c.completes) << c.name;
        EXPECT_EQ(wizard.hasEnded(), !c.completes) << c.name;
        if (c.completes) {
            // Closing the last page in any way is "Afslut".
            EXPECT_FALSE(wizard.complete().close());
            EXPECT_TRUE(wizard.hasEnded()) << c.name;
        }
        // Launches follow completion only: once after the last page closes, and never after a
        // stopped run.
        EXPECT_EQ(launches, c.completes ? 1 : 0) << c.name;
        flow.reset();
    }
}
