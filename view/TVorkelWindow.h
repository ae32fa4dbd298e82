#pragma once

#include "PaintSettings.h"
#include "PictureServices.h"
#include "export/ImageExport.h"
#include "model/KrydsDokument.h"

#include <QAbstractScrollArea>
#include <QUndoStack>
#include <functional>
#include <optional>

struct VorkelSettings;

// The window inside a crossword's child window. It owns the crossword,
// paints it with the grid painter, keeps the cursor cell that typing goes
// into, scrolls in steps of 15 units, and carries the commands that act on
// one crossword or on how it is shown.
class TVorkelWindow : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kScrollUnit = 15;

    // caption reads the child window's caption, which is the crossword's
    // file name; setCaption changes it after a "save as". settings are the
    // program-wide ones, shared by every window.
    TVorkelWindow(VorkelSettings& settings, PictureServices& pictures,
                  std::function<QString()> caption, std::function<void(const QString&)> setCaption,
                  QWidget* parent = nullptr);

    KrydsDokument& document() { return doc_; }
    const KrydsDokument& document() const { return doc_; }

    // Reads a crossword file into the window's document; failures are
    // reported and leave the new default crossword. True when it was read.
    bool readFile(const QString& path, const QString& startDirectory);
    // Reads a crossword in place of the window's own without asking, as a
    // series does, and gives the window the file's name: "Gem" must write to
    // the file the window shows, not to the one it showed before.
    bool replaceWithFile(const QString& path, const QString& startDirectory);

    int cursorColumn() const { return column_; }
    int cursorRow() const { return row_; }
    void setCursor(int column, int row);
    bool typingDown() const { return down_; }
    bool automaticAdvance() const { return advance_; }
    CellSize cellSize() const { return size_; }
    QPoint scrollPosition() const; // in units of 15
    // The cell under a point of the window, or nothing outside the grid.
    std::optional<QPoint> hitTest(QPoint point) const;

    // "&Gem": to the caption's path, or "Gem &som..." for a new crossword.
    // True when the crossword was written.
    bool CmFileSave();
    // "Gem &som...": asks for a name; true when the crossword was written.
    bool CmFileSaveAs();
    // Asked before the window closes: offers to save a changed crossword.
    bool CanClose();

    void CmTranspose();
    // "&Størrelse": the size dialog, then the crossword resized.
    void CmSize();
    // Opens the divider dialog for a cell (from 1) and applies it on OK.
    void editDividers(int x, int y);
    // Opens the clue editor on a cell (from 1); the cell changes on OK.
    void editClue(int x, int y);

    // Puts an edited cell in place as one undoable step (the clue editor's OK).
    void replaceCell(int x, int y, const KPoint& edited, const QString& what);

    // One step per command that changed the crossword.
    QUndoStack& undoStack() { return undo_; }
    void CmShowSolution();
    void CmZoom();
    void CmSqueeze();
    void CmCentreClues();
    void CmArrowPenWidth();
    void CmGridPenWidth();
    void CmLetterWeight();
    // "&Gem som image": the image dialog, then the crossword written as a
    // picture and put on the clipboard; settings keep the choice for the run.
    void CmSaveImage(ImageExport::Settings& settings);
    // The image dialog alone, opened with dialogZoom in its zoom field; on OK
    // the window takes the chosen zoom, settings the rest, and the chosen
    // path is returned.
    std::optional<QString> chooseImageSettings(ImageExport::Settings& settings, double dialogZoom);
    // Writes the crossword as a picture and puts it on the clipboard; true
    // when the file was written.
    bool saveImage(const ImageExport::Settings& settings, const QString& path);
    // "&Internet filer": the crossword's solution and clues for a web page,
    // under a name asked for; the document keeps that name, without its
    // extension, for its dialogs.
    void CmWebFiles();
    // "&Baggrundsfarve": the colour behind the crossword in its pictures.
    void CmBackgroundColour(ImageExport::Settings& settings);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The clue editor for a cell; the program's side opens it (it needs the
    // word base and the function-key setups).
    void clueEditorRequested(int x, int y);

private:
    bool writeTo(const QString& path);
    // Makes a change to some cells as one undoable step.
    void changeCells(const QString& what, const std::vector<QPoint>& cells,
                     const std::function<void()>& change);
    void changeGrid(const QString& what, const std::function<void()>& change);
    void afterUndoOrRedo();
    void typeCharacter(unsigned char ch);
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();
    void scrollBy(int dx, int dy);
    void setScrollRange(int horizontal, int vertical);
    void updateScrollRangeForCells();
    void repaintAll();
    void applyZoom(double zoom);
    PaintView paintView() const;
    std::optional<int> askInt(const QString& caption, const QString& prompt, int current,
                              int maxLength);

    VorkelSettings& settings_;
    PictureServices& pictures_;
    KrydsDokument doc_;
    std::function<QString()> caption_;
    std::function<void(const QString&)> setCaption_;
    int column_ = 1;
    int row_ = 1;
    bool down_ = false;
    bool advance_ = true;
    int margin_ = 10;
    CellSize size_;
    QColor frameColour_ = QColor(200, 0, 0);
    int arrowWidth_ = 0; // this window's copy of the arrow pen width; 0 = not taken yet
    QUndoStack undo_;
};
