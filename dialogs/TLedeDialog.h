#pragma once

#include "model/KPoint.h"
#include "platform/LogFont.h"
#include "view/PaintSettings.h"

#include <QByteArray>
#include <QDialog>

class FunctionKeySetups;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollBar;
class Samling;
class SymBase;
struct VorkelSettings;

// "Rediger ledeord": edits one cell of the crossword. The dialog works on a
// copy of the cell and shows it in a square preview drawn by the clue
// painter; only OK writes the result back. Beside that it shows the two
// solution words that start next to the cell and looks words up in the word
// base, and it puts the function-key setups on the copy.
class TLedeDialog : public QDialog {
    Q_OBJECT
public:
    // The cell holds at most this many bytes of text; the edit line takes no
    // more, so that OK never cuts anything.
    static constexpr int kTextCapacity = KPoint::kTextSize - 1;
    static constexpr int kPreviewChars = 39; // "Opdater" shows this much of the text
    static constexpr int kSetupChars = 29;   // a function key keeps this much
    static constexpr int kWordChars = 39;    // the word base's key
    static constexpr int kNoteLimit = 999;   // what the user may type into the note box
    static constexpr int kShiftRange = 150;
    static constexpr int kShiftZero = 50; // scroll bar position of shift 0
    static constexpr int kShiftUnit = 140;

    // cell is cell (column, row) of grid, both from 1. symBase may be null:
    // the look-ups then do nothing. g is the height of the system font of
    // the crossword view; the preview and the synonym box scale with it.
    // The first editor of a run reads the function-key setups from their file.
    TLedeDialog(KPoint& cell, int column, int row, const Samling& grid,
                const VorkelSettings& settings, FunctionKeySetups& setups, SymBase* symBase,
                int g = 16, QWidget* parent = nullptr);
    ~TLedeDialog() override;

    // What the view calls: edits cell (column, row) of grid in a modal
    // editor over parent. True when the user ended it with OK; the cell then
    // holds the result and the crossword is to be marked modified.
    static bool editCell(Samling& grid, int column, int row, const VorkelSettings& settings,
                         FunctionKeySetups& setups, SymBase* symBase, int g, QWidget* parent);

    // OK: the cell becomes the working copy and then, with "Løsning", a
    // letter cell holding the first character of the edit line (a blank
    // when it is empty), otherwise a clue cell with the whole edit line.
    void apply();
    void accept() override;

    const KPoint& workingCopy() const { return working_; }
    // 0 ("Alle") or 1 to 8.
    int currentLine() const { return line_; }
    int previewSize() const { return l_; }
    // The edit line as the cell will hold it.
    QByteArray clueText() const;
    QWidget* preview() const;
    QLineEdit* synonymEdit() const { return synonymEdit_; }
    QListWidget* synonymList() const { return synonymList_; }

    // The commands of the buttons, also for keys and tests.
    void selectLine(int n);
    void grow();
    void shrink();
    void widen();
    void narrow();
    void naturalWidth();
    void resetLine();
    void shiftUp();
    void shiftDown();
    void refresh(); // "Opdater"
    void chooseArrow();
    // Puts a picture's marker string over the edit line's selection (or at
    // its caret) and refreshes; any id without a picture inserts nothing.
    void insertMarker(int pictureId);
    void lookUpAcross();
    void lookUpDown();
    void lookUpTyped();
    // Setup k (1 to 12) on the working copy; 10 does nothing.
    void applySetup(int k);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Right Ctrl: the dialog that stores the working copy under a function
    // key. A separate step so that tests need not run a modal dialog.
    virtual void runFunctionKeyDialog();

private:
    class Preview;

    QWidget* buildPreviewColumn();
    QWidget* buildWordRows();
    QWidget* buildLineButtons();
    QWidget* buildAppearanceButtons();
    QWidget* buildLookUpColumn();
    void setReadingTabOrder();
    void forwardKeysFromChildren();

    // True when the key was one of the dialog's own (F1 to F12, right Ctrl).
    bool handleKey(const QKeyEvent* event);
    void openFunctionKeyDialog();
    void lookUp(const QByteArray& word);
    void changed(); // repaints the preview
    void showShiftOf(int n);
    void scrolled(int position);
    void rememberSelection();

    // The preview's mouse: press, moves with the left button held, the end.
    void previewPressed(int y);
    void previewDragged(int y);
    void previewReleased();

    KPoint& cell_;
    KPoint working_;
    FunctionKeySetups& setups_;
    SymBase* symBase_;
    PaintSettings paintSettings_;
    platform::LogFont clueFont_;
    int g_;
    int l_;
    int line_ = 1;
    QByteArray across_;
    QByteArray down_;

    Preview* preview_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QCheckBox* solution_ = nullptr;
    QButtonGroup* lines_ = nullptr;
    QScrollBar* shift_ = nullptr;
    QLineEdit* synonymEdit_ = nullptr;
    QListWidget* synonymList_ = nullptr;
    QPlainTextEdit* note_ = nullptr;
    int noteLimit_ = kNoteLimit;

    // Where a picked marker goes: the selection (or caret) the edit line had
    // when it last had the focus.
    int selectionStart_ = 0;
    int selectionLength_ = 0;

    // The drag in the preview.
    bool pressed_ = false;
    bool haveDragStart_ = false;
    int dragStart_ = 0;
    int dragLine_ = 1;   // the line under the pointer at the press
    int dragHeight_ = 0; // that part's height in preview pixels
};
