/*
 * Tests the clue-cell editor TLedeDialog against a small Samling grid, opening it on one cell and
 * working it through its numbered child controls, mouse and keys. OK writes the working copy back
 * into the grid cell, and Fortryd leaves the cell untouched. A subclass counts function-key dialog
 * requests instead of running them. The tests also cover the GadTDialog marker picker that the
 * editor opens, and synonym lookups through a SymBase started on an empty word file. The fixture
 * holds the grid, the settings and the function-key setups that the editor refers to while it is
 * open.
 */
#include "dialogs/TLedeDialog.h"
#include "EnvGuard.h"
#include "app/core/FunctionKeySetups.h"
#include "app/core/VorkelSettings.h"
#include "dialogs/GadTDialog.h"
#include "model/Samling.h"
#include "platform/MessageRecorder.h"
#include "platform/Win1252.h"
#include "wordbase/SymBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

#include "TestApplication.h"
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Compares every field the tests touch, including all RelaFont::kEntries entries of the height,
// width and shift arrays.
void expectSameCell(const KPoint& a, const KPoint& b) {
    EXPECT_EQ(a.Led, b.Led);
    EXPECT_EQ(a.text(), b.text());
    EXPECT_EQ(a.HojreKant, b.HojreKant);
    EXPECT_EQ(a.BundKant, b.BundKant);
    EXPECT_TRUE(std::equal(a.Hoj, a.Hoj + RelaFont::kEntries, b.Hoj));
    EXPECT_TRUE(std::equal(a.DefVaegt, a.DefVaegt + RelaFont::kEntries, b.DefVaegt));
    EXPECT_TRUE(std::equal(a.Vaegt, a.Vaegt + RelaFont::kEntries, b.Vaegt));
    EXPECT_TRUE(std::equal(a.Op, a.Op + RelaFont::kEntries, b.Op));
}

// Builds a clue cell holding text, used both for empty grid cells and for cells with clue text.
KPoint clue(const QByteArray& text) {
    KPoint cell;
    cell.SetClue(text);
    return cell;
}

KPoint letter(char ch) {
    KPoint cell;
    cell.SetLetter(ch);
    return cell;
}

// A grid from rows of text: '.' is an empty clue cell, anything else a
// letter cell holding that byte.
Samling gridOf(std::initializer_list<const char*> rows) {
    // The width is taken from the first row, so all rows must have the same length.
    const int height = int(rows.size());
    const int width = int(std::strlen(*rows.begin()));
    Samling grid(width, height);
    // Grid coordinates start at 1, so row[x - 1] fills column x. For example, in "..H." the H
    // lands in cell (3, 1).
    int y = 1;
    for (const char* row : rows) {
        for (int x = 1; x <= width; ++x)
            grid.Cell(x, y) = row[x - 1] == '.' ? clue("") : letter(row[x - 1]);
        ++y;
    }
    return grid;
}

// Counts the function-key dialogs instead of running one.
class CountingEditor final : public TLedeDialog {
public:
    using TLedeDialog::TLedeDialog;
    // The number of times the editor asked for the function-key dialog.
    int functionKeyDialogs = 0;

protected:
    void runFunctionKeyDialog() override { ++functionKeyDialogs; }
};

class ClueEditor : public ::testing::Test {
protected:
    // The application object is made once for the whole suite, before any widget is built.
    static void SetUpTestSuite() { testfiles::ensureApplication(); }

    // Gives the clue font a face and a height, so the editor and the picker have a font to draw
    // with.
    ClueEditor() {
        settings.clueFont.setFaceName("Arial");
        settings.clueFont.lfHeight = 20;
    }

    // The editor for cell (column, row) of grid, shown and active.
    CountingEditor& open(int column, int row, SymBase* symBase = nullptr) {
        // Replacing the unique_ptr destroys any editor opened before. The editor gets the grid
        // cell, the grid, the settings and the setups by reference, so these must outlive it.
        editor = std::make_unique<CountingEditor>(grid.Cell(column, row), column, row, grid,
                                                  settings, setups, symBase);
        editor->show();
        editor->activateWindow();
        // Fails the test if the editor never became the active window before keys and clicks are
        // sent to it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return *editor;
    }
    // Cell (2, 2) is the middle of the default 3 by 3 grid, which the tests then read back after
    // OK.
    CountingEditor& openOn(const KPoint& cell) {
        grid.Cell(2, 2) = cell;
        return open(2, 2);
    }

    // Looks the control up by the object name made from its id and fails the test if there is
    // none, then still returns the null pointer.
    template <typename T = QWidget> T* control(int id) const {
        T* w = editor->findChild<T*>(QString::number(id));
        EXPECT_NE(w, nullptr) << "no control " << id;
        return w;
    }
    // Radio buttons and check boxes are clicked on their indicator.
    void click(int id) const {
        // For a radio button or a check box the click lands half the button's height in from its
        // top-left corner. Other buttons are clicked at their centre.
        QAbstractButton* b = control<QAbstractButton>(id);
        const bool indicator = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
        QTest::mouseClick(b, Qt::LeftButton, {},
                          indicator ? QPoint(b->height() / 2, b->height() / 2)
                                    : b->rect().center());
    }
    void clickTimes(int id, int times) const {
        for (int i = 0; i < times; ++i)
            click(id);
    }
    QLineEdit* editLine() const { return control<QLineEdit>(109); }
    QScrollBar* shiftBar() const { return control<QScrollBar>(104); }
    GadTDialog* picker() const { return editor->findChild<GadTDialog*>(); }

    // Declared before setups, so it is already recording when setups is built from the working
    // directory.
    platform::MessageRecorder messages; // a run without a setup file says so
    VorkelSettings settings;
    FunctionKeySetups setups{QDir::currentPath()};
    // The editor is declared after the grid, settings and setups, so it is destroyed before the
    // things it refers to.
    Samling grid{3, 3};
    std::unique_ptr<CountingEditor> editor;
};

TEST_F(ClueEditor, OpensEachKindOfCellAndOkMakesTheCellFromTheEditLine) {
    const struct {
        const char* name;
        KPoint cell;
        QString shownText;
        bool shownTicked;
        const char* typed;
        bool toggleSolution;
        unsigned char led;
        QByteArray stored;
    } cases[] = {
        {"empty letter, word", letter('\0'), u""_s, false, "ord", false, 1, "ORD"},
        {"empty letter, word, Loesning", letter('\0'), u""_s, false, "ord", true, 0, "O"},
        {"Loesning without text", letter('\0'), u""_s, false, "", true, 0, " "},
        {"blank letter", letter(' '), u""_s, false, "ab", false, 1, "AB"},
        {"hash letter", letter('#'), u""_s, false, "", false, 1, ""},
        {"letter opens ticked", letter('K'), u"K"_s, true, "", false, 0, "K"},
        {"letter untick makes clue", letter('K'), u"K"_s, true, "AT", true, 1, "KAT"},
        {"clue keeps its text", clue("FLOD I|EGYPTEN|]"), u"FLOD I|EGYPTEN|]"_s, false, "", false,
         1, "FLOD I|EGYPTEN|]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openOn(c.cell);
        EXPECT_EQ(editLine()->text(), c.shownText);
        EXPECT_EQ(control<QCheckBox>(343)->isChecked(), c.shownTicked);
        EXPECT_EQ(editor->currentLine(), 1);
        EXPECT_TRUE(control<QRadioButton>(135)->isChecked());
        // Letter cells switch to Led 1 and to heights of 38 in every entry, while clue cells keep
        // their own layout.
        if (!c.cell.isClue()) {
            // A letter cell is edited as a clue cell of the default layout.
            EXPECT_EQ(editor->workingCopy().Led, 1);
            for (double h : editor->workingCopy().Hoj)
                EXPECT_DOUBLE_EQ(h, 38.0);
        }
        // Puts the caret at the end, so the typed text is appended to what the cell showed.
        editLine()->end(false);
        QTest::keyClicks(editLine(), QString::fromLatin1(c.typed));
        // Toggling check box 343 flips between a letter cell (Led 0) and a clue cell. Ticked, only
        // the first character is kept, so "ord" becomes "O", and an empty line becomes a single
        // space.
        if (c.toggleSolution)
            QTest::keyClick(control<QCheckBox>(343), Qt::Key_Space);
        click(1);
        EXPECT_EQ(editor->result(), QDialog::Accepted);
        const KPoint& stored = grid.Cell(2, 2);
        EXPECT_EQ(stored.Led, c.led);
        EXPECT_EQ(stored.text(), c.stored);
    }
}

TEST_F(ClueEditor, PreviewShowsThirtyNineCharactersButOkStoresTheWholeLine) {
    openOn(letter('\0'));
    const QString longClue = u"EN MEGET LANG LEDETEKST SOM IKKE KAN VAERE I FELTET"_s;
    QTest::keyClicks(editLine(), longClue);
    click(102);
    // Button 102 redraws the preview from the first 39 characters only, while the edit line keeps
    // the whole text.
    EXPECT_EQ(editor->workingCopy().text(), platform::toWin1252(longClue.left(39)));
    click(1);
    EXPECT_EQ(grid.Cell(2, 2).text(), platform::toWin1252(longClue));
}

TEST_F(ClueEditor, EditLineHoldsWhatTheCellCanHoldInUpperCase) {
    openOn(letter('\0'));
    const struct {
        QString inserted;
        QString shown;
    } cases[] = {
        {u"flod i|egypten|]"_s, u"FLOD I|EGYPTEN|]"_s},
        {u"æøå é ÿ"_s, u"ÆØÅ É Ÿ"_s},
        {u"ß µ ½ ¤ €"_s, u"ß µ ½ ¤ €"_s},  // no upper case with a byte of its own
        {u"ő \U0001F600 x"_s, u"? ? X"_s}, // no byte at all: shown as stored
    };
    // Characters are upper-cased only when the upper case has a Windows-1252 byte. Characters with
    // no byte at all become '?', so the emoji, though two UTF-16 units, becomes a single '?'.
    for (const auto& c : cases) {
        editLine()->clear();
        editLine()->insert(c.inserted);
        EXPECT_EQ(editLine()->text(), c.shown);
    }

    // A full cell takes no more typing, and OK stores all of it.
    editLine()->setText(QString(2100, u'a'));
    // Setting 2100 characters is cut to kTextCapacity, and typing at the end of a full line adds
    // nothing.
    EXPECT_EQ(editLine()->text().size(), TLedeDialog::kTextCapacity);
    editLine()->end(false);
    QTest::keyClicks(editLine(), u"bc"_s);
    EXPECT_EQ(editLine()->text(), QString(TLedeDialog::kTextCapacity, u'A'));
    click(1);
    EXPECT_EQ(grid.Cell(2, 2).text(), QByteArray(TLedeDialog::kTextCapacity, 'A'));
}

TEST_F(ClueEditor, ShowsTheWordsBesideTheCell) {
    grid = gridOf({"..H.", //
                   "..U.", //
                   "ABS.", //
                   "...."});
    const struct {
        int column, row;
        QString across, down;
    } cases[] = {
        {2, 1, u"HUS"_s, u""_s}, // row 1: the single letter across stands for the word down
        {1, 2, u""_s, u"ABS"_s}, // column 1: the single letter down stands for the word across
        {2, 2, u"U"_s, u"B"_s},  // elsewhere a single letter stays what it is
        {4, 4, u""_s, u""_s},    // nothing beyond the grid
    };
    // The across word is read from the cell to the right and the down word from the cell below. At
    // (2, 2) these are the single letters U at (3, 2) and B at (2, 3). In row 1 the lone H to the
    // right of (2, 1) is replaced by the column word HUS, and in column 1 the lone A below (1, 2)
    // by the row word ABS.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
        open(c.column, c.row);
        EXPECT_EQ(control<QLabel>(152)->text(), c.across);
        EXPECT_EQ(control<QLabel>(153)->text(), c.down);
    }
}

TEST_F(ClueEditor, LineButtonsScrollBarAndAppearanceButtonsWorkOnTheCurrentLine) {
    KPoint cell = clue("AB|CD");
    cell.Op[0] = 0.1;
    cell.Op[1] = -0.2;
    openOn(cell);
    // The shift bar runs from 0 to 150 with 0 shift at 50, and its value is 50 plus the shift
    // times the preview width of 140. Op[0] = 0.1 gives 50 + 14.
    EXPECT_EQ(shiftBar()->minimum(), 0);
    EXPECT_EQ(shiftBar()->maximum(), 150);
    EXPECT_EQ(shiftBar()->value(), 50 + 14);

    // "Alle" shows line 1's shift and scales every height.
    click(134);
    EXPECT_EQ(editor->currentLine(), 0);
    EXPECT_EQ(shiftBar()->value(), 50 + 14);
    // Button 112 multiplies the height by 1.02 each time, so two clicks take every entry from 45
    // to 45 × 1.02².
    clickTimes(112, 2);
    for (double h : editor->workingCopy().Hoj)
        EXPECT_DOUBLE_EQ(h, 45.0 * 1.02 * 1.02);

    // Line 2 alone: its height lives in entry 2, its shift in entry 1.
    click(136);
    // Op[1] = -0.2 gives 50 - 28 = 22. Button 110 then scales only entry 2 by 0.98.
    EXPECT_EQ(shiftBar()->value(), 50 - 28);
    click(110);
    EXPECT_DOUBLE_EQ(editor->workingCopy().Hoj[2], 45.0 * 1.02 * 1.02 * 0.98);
    EXPECT_DOUBLE_EQ(editor->workingCopy().Hoj[1], 45.0 * 1.02 * 1.02);
    // One step moves the bar from 22 to 23, an offset of -27 pixels, which is stored as -27/140.
    shiftBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_DOUBLE_EQ(editor->workingCopy().Op[1], -27.0 / 140.0);
    // Button 115 adds 0.03 to the current line's shift, and the bar is set again from the new
    // offset.
    click(115);
    EXPECT_DOUBLE_EQ(editor->workingCopy().Op[1], -27.0 / 140.0 + 0.03);
    EXPECT_EQ(shiftBar()->value(), 50 + editor->workingCopy().LineOffset(140, 2));
    EXPECT_DOUBLE_EQ(editor->workingCopy().Op[0], 0.1);

    // Reset sets the height back to 38 and keeps the shift.
    click(119); // "Reset"
    EXPECT_DOUBLE_EQ(editor->workingCopy().Hoj[1], 38.0);
    EXPECT_DOUBLE_EQ(editor->workingCopy().Op[1], -27.0 / 140.0 + 0.03);
}

TEST_F(ClueEditor, FirstBredFixesTheWidthAndTheSecondWidens) {
    openOn(clue("HUND"));
    const QImage before = editor->preview()->grab().toImage();
    // The first click of 121 fixes the width as an explicit weight of 0.36 with DefVaegt set, and
    // the preview looks the same as before.
    click(121);
    EXPECT_EQ(editor->workingCopy().DefVaegt[0], 1);
    EXPECT_DOUBLE_EQ(editor->workingCopy().Vaegt[0], 0.36);
    EXPECT_EQ(editor->preview()->grab().toImage(), before);
    click(121);
    // Later clicks of 121 multiply the width by 1.02, button 113 multiplies it by 0.98, and 171
    // clears the fixed width.
    EXPECT_DOUBLE_EQ(editor->workingCopy().Vaegt[0], 0.36 * 1.02);
    click(113);
    EXPECT_DOUBLE_EQ(editor->workingCopy().Vaegt[0], 0.36 * 1.02 * 0.98);
    click(171); // "Nat. Bred"
    EXPECT_EQ(editor->workingCopy().DefVaegt[0], 0);
}

TEST_F(ClueEditor, PressInThePreviewPicksTheLineAndDraggingShiftsIt) {
    // Lines 14 pixels high without shifts: line k ends at 2 + 14k, and a
    // press at y measures at y + 14. The dragged line starts 7 pixels down,
    // which leaves it under the pointer.
    KPoint nine = clue("A|B|C|D|E|F|G|H|I");
    nine.SetLine(10, 0, 100, 0);
    nine.SetShift(1, 0, 0);
    // A part of no height: the empty line after "A" is drawn 0 pixels high.
    KPoint flat = clue("A|");
    flat.SetLine(10, 0, 100, 0);
    flat.SetShift(1, 0, 0);
    flat.Hoj[2] = 0.1;
    const struct {
        const char* name;
        KPoint cell;
        int pressY, button, line, entry;
        double shift; // after a drag 14 pixels down
    } cases[] = {
        {"below the eighth line", nine, 105, 142, 8, 8, 14.0 / 28.0},
        {"a line in the middle", nine, 25, 137, 3, 2, 14.0 / 28.0},
        {"no height: pixel for pixel", flat, 60, 136, 2, 1, 14.0 / 140.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KPoint cell = c.cell;
        // A shift of 0.05 on the line about to be pressed puts the bar at 50 + 0.05 × 140 = 57
        // once that line is picked.
        cell.Op[c.entry] = 0.05;
        openOn(cell);
        QWidget* preview = editor->preview();
        ASSERT_EQ(preview->width(), 140);
        QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(70, c.pressY));
        EXPECT_TRUE(control<QRadioButton>(c.button)->isChecked());
        EXPECT_EQ(editor->currentLine(), c.line);
        EXPECT_EQ(shiftBar()->value(), 50 + 7);
        // The first move only marks where the drag starts.
        QTest::mouseMove(preview, QPoint(70, c.pressY + 3));
        EXPECT_DOUBLE_EQ(editor->workingCopy().Op[c.entry], 0.05);
        // This move is 14 pixels below the point marked by the first move, so the drag is 14
        // pixels. That is stored as 14/28 for the nine-line cell and 14/140 for the zero-height
        // line.
        QTest::mouseMove(preview, QPoint(70, c.pressY + 17));
        QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(70, c.pressY + 17));
        // Only the dragged line's entry changes, and every other entry is expected to be 0.
        for (int i = 0; i < RelaFont::kEntries; ++i)
            EXPECT_DOUBLE_EQ(editor->workingCopy().Op[i], i == c.entry ? c.shift : 0.0) << i;
        EXPECT_EQ(editor->currentLine(), c.line);
        // Picking and dragging a line never changes the cell's text.
        EXPECT_EQ(editor->workingCopy().text(), c.cell.text());
    }
}

TEST_F(ClueEditor, FunctionKeysApplyStoredLayoutsFromEveryControlButF10DoesNothing) {
    // Slot 2 is the layout that F3 applies, with a line height of 60, a shift of 0.2, the right
    // edge off and text of its own.
    KPoint& setup = setups.slot(2);
    setup.SetLine(60, 0, 100, 0);
    setup.Op[0] = 0.2;
    setup.HojreKant = false;
    setup.SetClue("GAMMEL");
    const QByteArray text = "EN LEDETEKST MED MERE END NI OG TYVE TEGN";

    // The same keys are tried on the edit line, the shift bar, the check box, a radio button, a
    // height button, the note and control 151, so function keys work whichever control has focus.
    for (int id : {109, 104, 343, 134, 112, 125, 151}) {
        SCOPED_TRACE(id);
        openOn(clue(text));
        const KPoint before = editor->workingCopy();
        QTest::keyClick(control(id), Qt::Key_F10);
        expectSameCell(editor->workingCopy(), before);

        // F3 applies the stored layout to the working copy, and its text becomes the first 29
        // characters of the cell's text, which are also written back into slot 2. The edit line
        // keeps all of the text.
        QTest::keyClick(control(id), Qt::Key_F3);
        const KPoint& working = editor->workingCopy();
        EXPECT_DOUBLE_EQ(working.Hoj[4], 60.0);
        EXPECT_DOUBLE_EQ(working.Op[0], 0.2);
        EXPECT_FALSE(working.HojreKant);
        EXPECT_EQ(working.text(), text.left(29));
        EXPECT_EQ(setups.slot(2).text(), text.left(29));
        EXPECT_EQ(editLine()->text(), QString::fromLatin1(text));
    }
    // OK stores the full text from the edit line, not the 29 characters in the working copy,
    // together with the applied right-edge setting.
    click(1);
    EXPECT_EQ(grid.Cell(2, 2).text(), text);
    EXPECT_FALSE(grid.Cell(2, 2).HojreKant);
}

TEST_F(ClueEditor, RightControlOpensTheFunctionKeyDialogAndLeftControlDoesNot) {
    openOn(clue("HUND"));
    const auto press = [](QWidget* w, quint32 keysym) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, 0, keysym, 0);
        QApplication::sendEvent(w, &event);
    };
    // The press with native keysym 0xFFE3 asks for no dialog. The two with 0xFFE4, from different
    // controls, each ask for one.
    press(editLine(), 0xFFE3);
    EXPECT_EQ(editor->functionKeyDialogs, 0);
    press(editLine(), 0xFFE4);
    press(shiftBar(), 0xFFE4);
    EXPECT_EQ(editor->functionKeyDialogs, 2);
}

TEST_F(ClueEditor, FortrydLeavesTheCellAsItWas) {
    KPoint cell = clue("FLOD I|EGYPTEN|]");
    cell.SetShift(140, 7, 2);
    cell.Widen(1);
    openOn(cell);
    // Changes the height, the width, a setting from button 111, the text and a function-key layout
    // before cancelling, and none of these may reach the grid cell.
    clickTimes(112, 3);
    click(121);
    click(111);
    QTest::keyClicks(editLine(), u"X"_s);
    QTest::keyClick(editLine(), Qt::Key_F1);
    click(2);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    expectSameCell(grid.Cell(2, 2), cell);
}

TEST_F(ClueEditor, PickerPicturesCarryTheirMarkersAndAClickChoosesOne) {
    const struct {
        int id;
        QByteArray marker;
    } cases[] = {
        {741, "|@"}, {742, "|_"},    {743, "|__"}, {744, "|>"}, {745, "|!"},    {746, "|^"},
        {747, "|~"}, {748, "|}"},    {749, "|["},  {750, "|{"}, {751, "|\xA4"}, {752, "|]"},
        {753, "|#"}, {754, "|\xBD"}, {740, ""},    {755, ""},   {102, ""},
    };
    const PaintSettings paint = settings.paintSettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GadTDialog::markerString(c.id), c.marker);
        if (c.marker.isEmpty())
            continue;
        GadTDialog picker(paint, settings.clueFont);
        picker.show();
        QWidget* picture = picker.pictureWidget(c.id);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->objectName(), QString::number(c.id));
        // Something is drawn besides the white ground and the grey grid.
        const QImage image = GadTDialog::picture(c.id, paint, settings.clueFont);
        // Looks for any pixel darker than mid-grey as proof that the marker picture was drawn.
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; ++y)
            for (int x = 0; x < image.width() && !inked; ++x)
                inked = qGray(image.pixel(x, y)) < 128;
        EXPECT_TRUE(inked);
        // Clicking a picture closes the picker with the picture's id as its result.
        QTest::mouseClick(&picker, Qt::LeftButton, {}, picture->geometry().center());
        EXPECT_EQ(picker.result(), c.id);
        EXPECT_FALSE(picker.isVisible());
    }

    // Between the pictures, nothing; "Fortryd" and Esc choose none.
    GadTDialog picker(paint, settings.clueFont);
    picker.show();
    // A click between the pictures leaves the picker open.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(picker.isVisible());
    QTest::mouseClick(picker.findChild<QPushButton*>(u"102"_s), Qt::LeftButton);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    picker.show();
    QTest::keyClick(&picker, Qt::Key_Escape);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
}

TEST_F(ClueEditor, TegnPutsTheMarkerAtTheCaretOrOverTheSelection) {
    openOn(clue("FLOD I|EGYPTEN"));
    // Opens the picker with button 241 and chooses a picture. The picker is deleted later, so
    // posted deletions are run, and after this picker() no longer finds it, as the Fortryd case
    // shows.
    const auto pick = [this](int id) {
        click(241);
        GadTDialog* p = picker();
        ASSERT_NE(p, nullptr);
        QTest::mouseClick(p, Qt::LeftButton, {}, p->pictureWidget(id)->geometry().center());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    editLine()->setFocus();
    QTest::keyClick(editLine(), Qt::Key_End);
    // With the caret at the end, marker 752 appends "|]" to both the edit line and the working
    // copy.
    pick(752);
    EXPECT_EQ(editLine()->text(), u"FLOD I|EGYPTEN|]"_s);
    EXPECT_EQ(editor->workingCopy().text(), "FLOD I|EGYPTEN|]");

    QTest::keyClick(editLine(), Qt::Key_Home);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(editLine(), Qt::Key_Right);
    QTest::keyClick(editLine(), Qt::Key_Right, Qt::ShiftModifier);
    pick(754);
    EXPECT_EQ(editLine()->text(), u"FLOD |½|EGYPTEN|]"_s);
    EXPECT_EQ(editor->workingCopy().text(), "FLOD |\xBD|EGYPTEN|]");

    // The picker's "Fortryd" inserts nothing.
    click(241);
    ASSERT_NE(picker(), nullptr);
    QTest::mouseClick(picker()->findChild<QPushButton*>(u"102"_s), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(editLine()->text(), u"FLOD |½|EGYPTEN|]"_s);
}

TEST_F(ClueEditor, LookUpsFillTheSynonymListAndTheNote) {
    QTemporaryDir dir;
    // The guard restores TAVLIX_WORDBASE after the test, and the variable points at a file in a
    // temporary folder that does not exist.
    testfiles::EnvGuard wordFile("TAVLIX_WORDBASE");
    // No word file there: the library works with an empty base in memory.
    qputenv("TAVLIX_WORDBASE", QFile::encodeName(dir.filePath(u"ordfil.dat"_s)));
    QString error;
    std::unique_ptr<SymBase> base = SymBase::start(QString::fromUtf8(WORDBASE_LIBRARY), &error);
    ASSERT_NE(base, nullptr) << error.toStdString();
    const auto store = [&base](const char* word, std::initializer_list<const char*> synonyms,
                               const char* note) {
        // Each record starts cleared, so fields left unset by the lambda do not keep values from
        // the record saved before.
        base->clearRecord();
        BASESTRUCT& r = base->record();
        std::strcpy(r.ord, word);
        int i = 0;
        for (const char* s : synonyms)
            std::strcpy(r.synonymer[i++].tekst, s);
        std::strcpy(r.note, note);
        ASSERT_TRUE(base->save());
    };
    store("HUS", {"BOLIG", "HJEM", "VILLA"}, "Sted at bo\r\nogs\xE5 om sl\xE6gt");
    store("F\xC6RGE", {"SKIB"}, "");

    // Cell (1, 1) has HUS to its right and only empty cells below it.
    grid = gridOf({".HUS", //
                   "....", //
                   "...."});
    open(1, 1, base.get());
    const auto listed = [this] {
        QStringList items;
        for (int i = 0; i < editor->synonymList()->count(); ++i)
            items.append(editor->synonymList()->item(i)->text());
        return items;
    };

    // Button 108 looks up the word across, fills the list and the note, and puts the word in the
    // lookup box. The note's "\r\n" is shown as a plain line break.
    click(108);
    EXPECT_EQ(listed(), (QStringList{u"BOLIG"_s, u"HJEM"_s, u"VILLA"_s}));
    EXPECT_EQ(control<QPlainTextEdit>(125)->toPlainText(), u"Sted at bo\nogså om slægt"_s);
    EXPECT_EQ(editor->synonymEdit()->text(), u"HUS"_s);

    // Enter on a synonym looks it up in turn; the editor stays open.
    editor->synonymList()->setCurrentRow(1);
    QTest::keyClick(editor->synonymList(), Qt::Key_Return);
    EXPECT_EQ(editor->synonymEdit()->text(), u"HJEM"_s);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(editor->isVisible());

    // The word down is empty: nothing found, everything emptied.
    click(120);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(control<QPlainTextEdit>(125)->toPlainText().isEmpty());

    // "S" raises æ, ø and å only.
    const struct {
        QString typed, shown;
        QStringList synonyms;
    } typed[] = {
        {u"FæRGE"_s, u"FÆRGE"_s, {u"SKIB"_s}},
        {u"sø"_s, u"sØ"_s, {}},
    };
    // Button 251 upper-cases only æ, ø and å before looking up, so "sø" becomes "sØ" and finds
    // nothing, while "FæRGE" becomes "FÆRGE" and finds SKIB.
    for (const auto& t : typed) {
        editor->synonymEdit()->setText(t.typed);
        click(251);
        EXPECT_EQ(editor->synonymEdit()->text(), t.shown);
        EXPECT_EQ(listed(), t.synonyms);
    }
    // Enter in the box looks up as well, and leaves the editor open.
    editor->synonymEdit()->setText(u"hus"_s);
    QTest::keyClick(editor->synonymEdit(), Qt::Key_Return);
    // Enter looks up without raising any letters, so the box still reads "hus".
    EXPECT_EQ(editor->synonymEdit()->text(), u"hus"_s);
    EXPECT_TRUE(editor->isVisible());

    // Without a word base the buttons do nothing.
    open(1, 1, nullptr);
    editor->synonymEdit()->setText(u"hus"_s);
    click(108);
    click(251);
    EXPECT_EQ(editor->synonymEdit()->text(), u"hus"_s);
    EXPECT_TRUE(listed().isEmpty());
}

// Pictures of the editor and the picker for the eye, when asked for.
TEST_F(ClueEditor, Screenshots) {
    const QByteArray folder = qgetenv("TAVLIX_DIALOG_SHOTS");
    // The test only runs when the variable names a folder, because it saves files there.
    if (folder.isEmpty())
        GTEST_SKIP() << "set TAVLIX_DIALOG_SHOTS to a folder to keep pictures of the dialogs";
    grid = gridOf({".NIL.", //
                   ".....", //
                   "....."});
    open(1, 1);
    editLine()->setText(u"FLOD I|EGYPTEN|]"_s);
    click(102);
    // Lets the preview redraw after button 102 before the editor is grabbed.
    QApplication::processEvents();
    editor->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(u"clue-editor.png"_s));
    click(241);
    QApplication::processEvents();
    picker()->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(u"arrow-picker.png"_s));
}

} // namespace
