/*
 * Exercises the crossword window of a running program: typing and cursor movement, hit testing,
 * zoom and setting prompts, fonts, undo and redo, cell line editing, resizing and the image and
 * web file exports. ViewTest opens one new 13 x 10 crossword in a 700 x 600 window and clears the
 * messages this leaves. Prompts are answered through the message recorder. The program's own
 * dialogs are answered by whenOpen, which queues a zero timer that fills in and closes the modal
 * dialog once its loop runs.
 */
#include "AppFixture.h"

#include "app/TVorkelFrame.h"
#include "app/TVorkelMDIChild.h"
#include "app/TVorkelMDIClient.h"
#include "resources/CommandIds.h"
#include "view/TVorkelWindow.h"

#include "dialogs/Skilledia.h"
#include "dialogs/TSizeDialog.h"
#include "export/TiffDia.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A new 13 x 10 crossword in a window of the running program.
class ViewTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startInstalled();
        frame = running->frame();
        child = frame->client()->CmFileNew();
        child->resize(700, 600);
        view = child->view();
        // Pending events are handled before the test starts.
        QCoreApplication::processEvents();
        messages.clear();
    }

    void typeText(const QString& text) { QTest::keyClicks(view, text); }
    // Cells are addressed as column, row, counted from 1.
    char letterAt(int x, int y) { return view->document().grid.Cell(x, y).LetterOf(); }

    TVorkelFrame* frame = nullptr;
    TVorkelMDIChild* child = nullptr;
    TVorkelWindow* view = nullptr;
};

} // namespace

TEST_F(ViewTest, TypingStoresUpperCaseLettersAndAdvances) {
    typeText(u"aæ[1 q"_s);
    EXPECT_EQ(letterAt(1, 1), 'A');
    // Lower case letters are stored in upper case Latin-1, so æ becomes 0xC6.
    EXPECT_EQ(letterAt(2, 1), '\xc6');
    EXPECT_EQ(letterAt(3, 1), '\xc6'); // '[' is the old spelling of Æ
    EXPECT_EQ(letterAt(4, 1), ' ');    // "1" did nothing, the space is stored
    EXPECT_EQ(letterAt(5, 1), 'Q');
    // Five characters went into columns 1 to 5, so the cursor ends in column 6.
    EXPECT_EQ(view->cursorColumn(), 6);
    EXPECT_EQ(view->document().modified, 1);
}

TEST_F(ViewTest, TypingIntoAClueCellChangesNothingButTheFlag) {
    view->document().grid.Cell(1, 1).SetClue("LEDE");
    typeText(u"x"_s);
    EXPECT_EQ(view->document().grid.Cell(1, 1).text(), QByteArray("LEDE"));
    EXPECT_EQ(view->document().modified, 1);
    // The cursor does not move off a clue cell.
    EXPECT_EQ(view->cursorColumn(), 1);
}

TEST_F(ViewTest, ArrowsSetTheDirectionAndTheLastRowHoldsTheCursor) {
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_TRUE(view->typingDown());
    view->setCursor(4, 10);
    // While typing down at the last row, 'a' is written and the cursor stays put, so 'b'
    // overwrites it.
    typeText(u"ab"_s);
    EXPECT_EQ(view->cursorRow(), 10);
    EXPECT_EQ(letterAt(4, 10), 'B');
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_FALSE(view->typingDown());
    EXPECT_EQ(view->cursorColumn(), 5);
    view->setCursor(13, 1);
    // Right at the last column leaves the cursor where it is.
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(view->cursorColumn(), 13);
}

TEST_F(ViewTest, InsertTogglesAdvanceAndBackspaceAtTheFirstColumnClearsInPlace) {
    QTest::keyClick(view, Qt::Key_Insert);
    typeText(u"k"_s);
    // With automatic advance off, the cursor stays on the typed cell.
    EXPECT_EQ(view->cursorColumn(), 1);
    QTest::keyClick(view, Qt::Key_Insert);
    EXPECT_TRUE(view->automaticAdvance());

    view->setCursor(1, 1);
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(view->cursorColumn(), 1);
    EXPECT_EQ(letterAt(1, 1), ' ');

    view->setCursor(3, 1);
    typeText(u"z"_s);
    // 'z' moves the cursor to column 4; Backspace then steps back to 3 and clears that cell.
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(view->cursorColumn(), 3);
    EXPECT_EQ(letterAt(3, 1), ' ');
}

TEST_F(ViewTest, HitTestWithSqueezeAndTheFrameLineOutside) {
    // A squeeze of 0.5 makes a cell about half as wide (f) as it is high (c).
    view->document().squeeze = 0.5;
    messages.scriptInput(u"100"_s);
    view->CmZoom(); // works the cell size out at once
    const CellSize size = view->cellSize();
    ASSERT_GT(size.c, 4);
    const int m = 10;
    // With f about c/2, x = m + 1.5c lands near m + 3f, the left edge of column 4.
    EXPECT_EQ(view->hitTest({m + size.c * 3 / 2, m + 1}), QPoint(4, 1));
    EXPECT_EQ(view->hitTest({m, m}), QPoint(1, 1));
    // m is the frame margin: one pixel left of it, and the far edges of the 13 columns and 10
    // rows, all fall outside the grid.
    EXPECT_EQ(view->hitTest({m - 1, m}), std::nullopt);
    EXPECT_EQ(view->hitTest({m + 13 * size.f, m}), std::nullopt);
    EXPECT_EQ(view->hitTest({m, m + 10 * size.c}), std::nullopt);
}

TEST_F(ViewTest, ZoomDoublesTheCellAndCancelChangesNothing) {
    messages.scriptInput(u"100"_s);
    view->CmZoom();
    const CellSize before = view->cellSize();
    const int rangeBefore = view->verticalScrollBar()->maximum();
    messages.scriptInput(u"200"_s);
    view->CmZoom();
    EXPECT_EQ(messages.inputRequests().last().caption, u"Zoom ind eller ud på kryds"_s);
    EXPECT_EQ(messages.inputRequests().last().initialText, u"100.00"_s);
    // Going from 100 % to 200 % doubles the cell height, within one pixel of rounding.
    EXPECT_NEAR(view->cellSize().c, 2 * before.c, 1);
    // The larger crossword gives the vertical scroll bar a longer range.
    EXPECT_GT(view->verticalScrollBar()->maximum(), rangeBefore);
    view->CmZoom(); // cancelled
    EXPECT_DOUBLE_EQ(view->document().zoom, 2.0);
}

TEST_F(ViewTest, PenWidthsKeepValuesOutsideTheirRanges) {
    const struct {
        // Each case names a command, the typed input, the setting it writes and that setting's
        // value afterwards. The cases run in order, so a refused input leaves the value from the
        // case before.
        void (TVorkelWindow::*command)();
        QString input;
        int VorkelSettings::*setting;
        int expected;
    } cases[] = {
        {&TVorkelWindow::CmArrowPenWidth, u"0"_s, &VorkelSettings::arrowPenWidth, 1},
        {&TVorkelWindow::CmArrowPenWidth, u"31"_s, &VorkelSettings::arrowPenWidth, 1},
        {&TVorkelWindow::CmArrowPenWidth, u"30"_s, &VorkelSettings::arrowPenWidth, 30},
        {&TVorkelWindow::CmGridPenWidth, u"11"_s, &VorkelSettings::gridPenWidth, 1},
        {&TVorkelWindow::CmGridPenWidth, u"0"_s, &VorkelSettings::gridPenWidth, 0},
        {&TVorkelWindow::CmGridPenWidth, u"tyk"_s, &VorkelSettings::gridPenWidth, 0},
        {&TVorkelWindow::CmLetterWeight, u"700"_s, &VorkelSettings::letterWeight, 700},
        {&TVorkelWindow::CmLetterWeight, u"1001"_s, &VorkelSettings::letterWeight, 100},
    };
    // Arrow widths 0 and 31 are refused and 30 is taken; grid widths take 0 but refuse 11 and
    // text.
    for (const auto& c : cases) {
        messages.scriptInput(c.input);
        (view->*c.command)();
        EXPECT_EQ(running->settings().*c.setting, c.expected) << c.input.toStdString();
    }
}

TEST_F(ViewTest, ClueSqueezeAcceptsSixTo9999) {
    const struct {
        QString input;
        int expected;
    } cases[] = {{u"6"_s, 6}, {u"999"_s, 999}, {u"5"_s, 999}, {u"0"_s, 999}, {u"x"_s, 999}};
    // 6 and 999 are taken; 5, 0 and x are refused and leave 999.
    for (const auto& c : cases) {
        messages.scriptInput(c.input);
        frame->dispatch(Cmd::ClueSqueeze);
        EXPECT_EQ(running->settings().clueSqueeze, c.expected) << c.input.toStdString();
    }
    EXPECT_EQ(messages.inputRequests()[0].caption, u"Mas skriften"_s);
}

TEST_F(ViewTest, ShowAllSolutionsFlipsEveryWindowAndCentringIsChecked) {
    TVorkelMDIChild* second = frame->client()->CmFileNew();
    child->view()->CmShowSolution(); // this one now hides the solution
    // Show all flips the program flag and each window's own flag, so the first window goes from
    // hidden to shown and the second from shown to hidden.
    frame->dispatch(Cmd::ShowAllSolutions);
    EXPECT_EQ(running->settings().showSolution, 0);
    EXPECT_EQ(child->view()->document().showSolution, 1);
    EXPECT_EQ(second->view()->document().showSolution, 0);

    frame->dispatch(Cmd::CentreClues);
    EXPECT_EQ(running->settings().centreClues, 1);
    // The centring menu item is checkable and follows the setting.
    EXPECT_TRUE(frame->action(Cmd::CentreClues)->isChecked());
}

TEST_F(ViewTest, FontDialogsSetTheFontsOfTheProgramAndTheActiveCrossword) {
    platform::FontChoice choice;
    choice.font.setFaceName("Liberation Serif");
    choice.font.lfHeight = -18;
    choice.font.lfWeight = 700;
    choice.font.lfItalic = 1;
    choice.font.lfEscapement = 900; // not taken: only the dialog's own fields are
    choice.colour = 0x0000ff;
    messages.scriptFont(choice);
    frame->dispatch(Cmd::ClueFont);
    ASSERT_EQ(messages.fontRequests().size(), 1);
    // The dialog opens with the program's current clue font.
    EXPECT_EQ(messages.fontRequests()[0].initial.font.faceName(), QByteArray("Technical"));
    const VorkelSettings& settings = running->settings();
    EXPECT_EQ(settings.clueFont.faceName(), QByteArray("Liberation Serif"));
    EXPECT_EQ(settings.clueFont.lfHeight, -18); // and so LedStor
    EXPECT_EQ(settings.clueFont.lfWeight, 700);
    EXPECT_EQ(settings.clueFont.lfItalic, 1);
    EXPECT_EQ(settings.clueFont.lfEscapement, 0);
    EXPECT_EQ(settings.clueColour, QColor(0, 0, 255));
    // The active crossword takes the new clue font too.
    EXPECT_EQ(view->document().clueFont, settings.clueFont);

    frame->dispatch(Cmd::SolutionFont); // cancelled
    // With no font scripted, the dialog is cancelled and the solution font stays Arial.
    EXPECT_EQ(settings.solutionFont.faceName(), QByteArray("Arial"));
    messages.scriptFont(choice);
    frame->dispatch(Cmd::SolutionFont);
    EXPECT_EQ(view->document().solutionFont.faceName(), QByteArray("Liberation Serif"));
    // The colour chosen in the solution font dialog becomes the letter colour.
    EXPECT_EQ(settings.letterColour, QColor(0, 0, 255));
}

TEST_F(ViewTest, UndoAndRedoStepThroughTypingResizeAndTransposeAndKnowTheSavedState) {
    const QString path = workFile(u"gemt.ktd"_s);
    typeText(u"ab"_s);
    messages.scriptFile(path);
    // CmFileSaveAs reports whether it saved; saving resets modified to 0, and undo later treats
    // this point as the saved state.
    ASSERT_TRUE(view->CmFileSaveAs());
    EXPECT_EQ(view->document().modified, 0);

    typeText(u"c"_s);
    view->CmTranspose();
    // Transpose swaps width and height: 13 x 10 becomes 10 x 13.
    EXPECT_EQ(view->document().size, WKryds(10, 13));
    EXPECT_EQ(view->document().modified, 1);

    QUndoStack& undo = view->undoStack();
    undo.undo(); // transpose
    EXPECT_EQ(view->document().size, WKryds(13, 10));
    EXPECT_EQ(letterAt(3, 1), 'C');
    undo.undo(); // "c": back to the saved state
    // An undone letter goes back to 0, the value of a cell never typed in.
    EXPECT_EQ(letterAt(3, 1), 0);
    EXPECT_EQ(view->document().modified, 0);
    undo.redo();
    EXPECT_EQ(letterAt(3, 1), 'C');
    EXPECT_EQ(view->document().modified, 1);
    undo.undo();
    undo.undo(); // "b", past the saved state
    EXPECT_EQ(letterAt(2, 1), 0);
    // Undoing past the saved state marks the crossword changed again.
    EXPECT_EQ(view->document().modified, 1);

    // The frame's commands reach the active window's steps.
    frame->dispatch(Cmd::Redo);
    EXPECT_EQ(letterAt(2, 1), 'B');
    frame->dispatch(Cmd::Undo);
    EXPECT_EQ(letterAt(2, 1), 0);
}

TEST_F(ViewTest, AClueEditIsOneStep) {
    KPoint edited = view->document().grid.Cell(2, 2);
    edited.SetClue("NY LEDETEKST");
    // replaceCell puts an edited copy of the whole cell back as one undo step with the given name.
    view->replaceCell(2, 2, edited, u"Rediger ledeord"_s);
    EXPECT_EQ(view->document().grid.Cell(2, 2).text(), QByteArray("NY LEDETEKST"));
    view->undoStack().undo();
    EXPECT_FALSE(view->document().grid.Cell(2, 2).isClue());
    view->undoStack().redo();
    EXPECT_EQ(view->document().grid.Cell(2, 2).text(), QByteArray("NY LEDETEKST"));
}

namespace {

// Answers the next modal dialog of type D with f, once the event loop runs.
template <typename D> void whenOpen(std::function<void(D&)> f) {
    // If no modal dialog of type D is active when the timer fires, f is not called.
    QTimer::singleShot(0, [f] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget()))
            f(*d);
    });
}

} // namespace

TEST_F(ViewTest, RightClickReversesTheLinesOfTheCellAsOneStep) {
    messages.scriptInput(u"100"_s);
    view->CmZoom();
    const CellSize size = view->cellSize();
    // The line dialog is accepted as it opens.
    whenOpen<Skilledia>([](Skilledia& d) { d.accept(); });
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier,
                      QPoint(10 + size.f + size.f / 2, 10 + size.c / 2));
    const KPoint& cell = view->document().grid.Cell(2, 1);
    // Accepting the dialog as it opened clears both the right and the bottom line of the cell.
    EXPECT_FALSE(cell.HojreKant);
    EXPECT_FALSE(cell.BundKant);
    EXPECT_EQ(view->document().modified, 1);
    view->undoStack().undo();
    // One undo brings both lines back.
    EXPECT_TRUE(cell.HojreKant && cell.BundKant);
}

TEST_F(ViewTest, SizeCommandsResizeTheCrosswordOrSetTheStartSize) {
    view->document().grid.Cell(1, 1).SetLetter('K');
    whenOpen<TSizeDialog>([](TSizeDialog& d) {
        d.widthField()->setText(u"5"_s);
        d.heightField()->setText(u"4"_s);
        d.accept();
    });
    frame->dispatch(Cmd::Size);
    EXPECT_EQ(view->document().size, WKryds(5, 4));
    // Shrinking to 5 x 4 keeps the letter in the top left cell.
    EXPECT_EQ(letterAt(1, 1), 'K');
    view->undoStack().undo();
    EXPECT_EQ(view->document().size, WKryds(13, 10));

    whenOpen<TSizeDialog>([](TSizeDialog& d) {
        // The start size dialog opens with the current default size, 13 wide.
        EXPECT_EQ(d.widthField()->text(), u"13"_s);
        d.widthField()->setText(u"21"_s);
        d.heightField()->setText(u"17"_s);
        d.accept();
    });
    frame->dispatch(Cmd::StartSize);
    EXPECT_EQ(running->settings().defaultSize, WKryds(21, 17));
    // Setting the start size leaves the open crossword as it is.
    EXPECT_EQ(view->document().size, WKryds(13, 10));
}

TEST_F(ViewTest, SaveImageWritesTheFileKeepsTheSettingsAndIgnoresATinyZoom) {
    const double zoom = view->document().zoom;
    whenOpen<TiffDia>([](TiffDia& d) {
        // Control 105 holds the zoom percent; 5 % is too small and leaves the zoom alone.
        qobject_cast<QLineEdit*>(d.control(105))->setText(u"5"_s);
        qobject_cast<QLineEdit*>(d.control(106))->setText(u"130"_s);
        qobject_cast<QLineEdit*>(d.control(107))->setText(u"100"_s);
        qobject_cast<QComboBox*>(d.control(301))->setEditText(u"kryds"_s);
        d.accept();
    });
    frame->dispatch(Cmd::SaveImage);
    EXPECT_EQ(view->document().zoom, zoom);
    // The chosen size and format are kept in imageExport for the next export.
    EXPECT_EQ(running->imageExport.size, QSize(130, 100));
    EXPECT_TRUE(running->imageExport.tiff);
    EXPECT_EQ(running->imageExport.colours, 2);
    // A name without extension gets .tif in the current folder, and the picture also goes to the
    // clipboard at the chosen size.
    EXPECT_TRUE(QFile::exists(QDir::current().absoluteFilePath(u"kryds.tif"_s)));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(130, 100));

    whenOpen<TiffDia>([](TiffDia& d) {
        qobject_cast<QLineEdit*>(d.control(105))->setText(u"200"_s);
        d.reject();
    });
    frame->dispatch(Cmd::SaveImage);
    // Rejecting the dialog keeps the old zoom even though 200 was typed.
    EXPECT_EQ(view->document().zoom, zoom);

    whenOpen<TiffDia>([](TiffDia& d) {
        qobject_cast<QLineEdit*>(d.control(105))->setText(u"200"_s);
        qobject_cast<QComboBox*>(d.control(301))->setEditText(u"kryds.bmp"_s);
        d.accept();
    });
    frame->dispatch(Cmd::SaveImage);
    // An accepted 200 % sets the crossword's zoom to 2.0, and the given .bmp name is the file that
    // gets written.
    EXPECT_DOUBLE_EQ(view->document().zoom, 2.0);
    EXPECT_TRUE(QFile::exists(QDir::current().absoluteFilePath(u"kryds.bmp"_s)));
}

TEST_F(ViewTest, WebFilesAreWrittenUnderTheChosenNameWithoutChangingTheCrossword) {
    typeText(u"ab"_s);
    const int modified = view->document().modified;
    // A cancelled file dialog writes no files.
    messages.scriptFile(std::nullopt);
    frame->dispatch(Cmd::WebFiles);
    EXPECT_FALSE(QFile::exists(workFile(u"kryds.tmp"_s)));

    messages.scriptFile(workFile(u"uge12.ktd"_s));
    frame->dispatch(Cmd::WebFiles);
    // Every output takes the chosen base name except kryds.tmp, whose name is fixed.
    for (const QString& name : {u"uge12.los"_s, u"uge12.led"_s, u"uge12_applet_tag.htm"_s,
                                u"uge12.html"_s, u"kryds.tmp"_s})
        EXPECT_TRUE(QFile::exists(workFile(name))) << name.toStdString();
    QFile solution(workFile(u"uge12.los"_s));
    ASSERT_TRUE(solution.open(QIODevice::ReadOnly));
    // The solution file starts with the typed letters.
    EXPECT_TRUE(solution.readLine().startsWith("AB"));
    // The dialog remembers the name without its extension.
    EXPECT_EQ(view->document().fileDialog.fileName, workFile(u"uge12"_s));
    // Writing the web files does not change the modified flag.
    EXPECT_EQ(view->document().modified, modified);
    EXPECT_TRUE(messages.messages().isEmpty());
}
