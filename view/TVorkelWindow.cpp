/*
 * Holds one crossword and shows it in a scroll area whose bar values count steps of kScrollUnit
 * pixels, so every conversion multiplies or divides by 15. Edits go through changeCells or
 * changeGrid. Each of these snapshots the cells or the whole grid, runs the change, marks the
 * document modified and pushes an undo step. afterUndoOrRedo then sets modified from the stack's
 * clean index. The cell size in size_ is recomputed by repaintAll and resizeEvent and set again by
 * every paint, and hitTest, cursor scrolling and applyZoom rely on it being current.
 */
#include "TVorkelWindow.h"

#include "DocumentUndo.h"
#include "GridPainter.h"
#include "PicturePlacement.h"
#include "app/core/VorkelSettings.h"
#include "dialogs/Skilledia.h"
#include "dialogs/TSizeDialog.h"
#include "export/TiffDia.h"
#include "export/WebExport.h"
#include "model/KtdReader.h"
#include "model/KtdWriter.h"
#include "model/LetterTable.h"
#include "platform/Messages.h"
#include "platform/Win1252.h"
#include "platform/dc/QPainterDc.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

using namespace Qt::StringLiterals;

TVorkelWindow::TVorkelWindow(VorkelSettings& settings, PictureServices& pictures,
                             std::function<QString()> caption,
                             std::function<void(const QString&)> setCaption, QWidget* parent)
    : QAbstractScrollArea(parent), settings_(settings), pictures_(pictures),
      doc_(settings.documentDefaults()), caption_(std::move(caption)),
      setCaption_(std::move(setCaption)) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Qt does not erase the viewport before painting, which is why paintEvent fills it white
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The first scroll range follows the shape of new crosswords.
    const WKryds start = settings.defaultSize;
    int horizontal = 15;
    // The height guard avoids dividing by zero. Example: a 30 by 15 default gives 10*30/15 = 20 >
    // 16, so horizontal = (15*30/15)*11/20 = 16; a square grid gives 10 and keeps 15.
    if (start.Hojde > 0 && 10 * start.Bredde / start.Hojde > 16)
        horizontal = (15 * start.Bredde / start.Hojde) * 11 / 20;
    setScrollRange(horizontal, 16);
    // Undoing back to what was read or saved makes the crossword unchanged.
    connect(&undo_, &QUndoStack::indexChanged, this, &TVorkelWindow::afterUndoOrRedo);
}

// This runs on every index change, pushes included, so modified is 0 only when the stack sits at
// its clean index.
void TVorkelWindow::afterUndoOrRedo() {
    doc_.modified = undo_.isClean() ? 0 : 1;
    repaintAll();
}

void TVorkelWindow::changeCells(const QString& what, const std::vector<QPoint>& cells,
                                const std::function<void()>& change) {
    // Cells outside the grid are left out of the snapshot, and the states are taken before change
    // runs; the pushed step gets these earlier states.
    std::vector<DocumentUndo::CellState> before;
    for (const QPoint& p : cells) {
        if (doc_.grid.contains(p.x(), p.y()))
            before.push_back({p.x(), p.y(), doc_.grid.Cell(p.x(), p.y())});
    }
    change();
    doc_.modified = 1;
    undo_.push(DocumentUndo::cellsStep(what, doc_, std::move(before), [this] { repaintAll(); }));
}

void TVorkelWindow::changeGrid(const QString& what, const std::function<void()>& change) {
    // The whole grid and its size are copied because a change such as a transpose or resize can
    // move or drop any cell.
    Samling before = doc_.grid;
    const WKryds beforeSize = doc_.size;
    change();
    doc_.modified = 1;
    undo_.push(DocumentUndo::gridStep(what, doc_, std::move(before), beforeSize,
                                      [this] { repaintAll(); }));
}

bool TVorkelWindow::readFile(const QString& path, const QString& startDirectory) {
    auto context = KtdReader::Context::forCurrentFolder();
    context.startDirectory = startDirectory;
    // "Gem som" offers the file's own name to start with.
    const bool read = KtdReader::Read(doc_, path, context) == KtdReader::Result::Read;
    if (read) {
        doc_.fileDialog.fileName = path;
        // The old steps belong to the replaced crossword, so they are dropped and the empty stack
        // is marked clean; a failed read keeps the history.
        undo_.clear();
        undo_.setClean();
    }
    repaintAll();
    return read;
}

bool TVorkelWindow::replaceWithFile(const QString& path, const QString& startDirectory) {
    // The caption becomes path even when reading fails.
    const bool read = readFile(path, startDirectory);
    setCaption_(path);
    return read;
}

void TVorkelWindow::setCursor(int column, int row) {
    // The max with 1 keeps the clamp's bounds ordered for an empty grid. Example: column 0 gives
    // 1, and column 50 in a 15-wide grid gives 15.
    column_ = std::clamp(column, 1, std::max(doc_.grid.Bredde(), 1));
    row_ = std::clamp(row, 1, std::max(doc_.grid.Hojde(), 1));
    repaintAll();
}

QPoint TVorkelWindow::scrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

std::optional<QPoint> TVorkelWindow::hitTest(QPoint point) const {
    // Example: with margin 10, cells of 30 by 30 and no scroll, point (45, 12) gives
    // ((45-10)/30+1, (12-10)/30+1) = (2, 1); in a 15-wide grid, x = 10+15*30 = 460 is already
    // outside.
    const QPoint scroll = scrollPosition() * kScrollUnit;
    const int x = point.x() + scroll.x();
    const int y = point.y() + scroll.y();
    const int m = margin_;
    // The right and bottom frame lines are outside.
    if (x < m || y < m || x >= m + doc_.grid.Bredde() * size_.f ||
        y >= m + doc_.grid.Hojde() * size_.c)
        return std::nullopt;
    return QPoint((x - m) / size_.f + 1, (y - m) / size_.c + 1);
}

PaintView TVorkelWindow::paintView() const {
    PaintView view;
    view.clientHeight = viewport()->height();
    view.cursorColumn = column_;
    view.cursorRow = row_;
    view.margin = margin_;
    view.frameColour = frameColour_;
    return view;
}

void TVorkelWindow::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    platform::QPainterDc dc(painter, QSize(logicalDpiX(), logicalDpiY()));
    dc.setViewportOrg(-scrollPosition() * kScrollUnit);
    // The painter's returned size replaces size_, so hit tests after a paint match what is on
    // screen.
    size_ = GridPainter::paint(dc, doc_, paintView(), settings_.paintSettings());
}

void TVorkelWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    size_ = GridPainter::cellSize(doc_, viewport()->height());
    repaintAll();
}

void TVorkelWindow::repaintAll() {
    // size_ is set at once rather than at the next paint, so a hitTest or cursor move before that
    // paint already sees the new size.
    size_ = GridPainter::cellSize(doc_, viewport()->height());
    viewport()->update();
}

void TVorkelWindow::setScrollRange(int horizontal, int vertical) {
    horizontalScrollBar()->setRange(0, std::max(horizontal, 0));
    verticalScrollBar()->setRange(0, std::max(vertical, 0));
}

void TVorkelWindow::scrollBy(int dx, int dy) {
    // QScrollBar::setValue clamps to the range from setScrollRange, so a step past either end
    // stops there.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    viewport()->update();
}

// Cursor moves scroll the window when the cursor cell leaves the visible part.
void TVorkelWindow::moveLeft() {
    if (column_ > 1)
        --column_;
    // Any horizontal move makes typing go across, and any vertical move makes it go down.
    down_ = false;
    // Example: with margin 10 and cell width 30, moving to column 3 puts its left edge at 10+2*30
    // = 70. That is left of a scroll of 5 steps (75 pixels), so the view scrolls by -60/15 = -4
    // steps.
    if (margin_ + (column_ - 1) * size_.f < kScrollUnit * scrollPosition().x())
        scrollBy((-2 * size_.f) / kScrollUnit, 0);
}

void TVorkelWindow::moveRight() {
    if (column_ < doc_.grid.Bredde())
        ++column_;
    down_ = false;
    if (margin_ + column_ * size_.f > kScrollUnit * scrollPosition().x() + viewport()->width())
        scrollBy(2 * size_.f / kScrollUnit, 0);
}

void TVorkelWindow::moveUp() {
    if (row_ > 1)
        --row_;
    down_ = true;
    if (margin_ + (row_ - 1) * size_.c < kScrollUnit * scrollPosition().y())
        scrollBy(0, (-2 * size_.c) / kScrollUnit);
}

void TVorkelWindow::moveDown() {
    if (row_ < doc_.grid.Hojde())
        ++row_;
    down_ = true;
    if (margin_ + row_ * size_.c > kScrollUnit * scrollPosition().y() + viewport()->height())
        scrollBy(0, 2 * size_.c / kScrollUnit);
}

void TVorkelWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        moveLeft();
        break;
    case Qt::Key_Right:
        moveRight();
        break;
    case Qt::Key_Up:
        moveUp();
        break;
    case Qt::Key_Down:
        moveDown();
        break;
    case Qt::Key_PageUp:
        scrollBy(0, (-2 * size_.f) / kScrollUnit);
        break;
    case Qt::Key_PageDown:
        scrollBy(0, 2 * size_.f / kScrollUnit);
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Delete clears the cursor cell in place. Backspace first moves back one cell, so typing
        // across at column 1 it clears column 1.
        if (event->key() == Qt::Key_Backspace) {
            // One step back against the typing direction, which stays.
            if (down_)
                moveUp();
            else
                moveLeft();
        }
        // The document is marked modified before the clue check, so the key marks it even on a
        // clue cell, which is never cleared.
        doc_.modified = 1;
        if (!doc_.grid.Cell(column_, row_).isClue()) {
            changeCells(u"Slet bogstav"_s, {{column_, row_}},
                        [this] { doc_.grid.Cell(column_, row_).SetLetter(' '); });
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        editClue(column_, row_);
        break;
    case Qt::Key_Insert:
        advance_ = !advance_;
        break;
    default: {
        // Keys whose text does not become exactly one Windows-1252 byte, such as bare modifiers,
        // go to the base class and skip the repaint below.
        const QByteArray typed = platform::toWin1252(event->text());
        if (typed.size() != 1) {
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
        typeCharacter(static_cast<unsigned char>(typed[0]));
        break;
    }
    }
    repaintAll();
}

void TVorkelWindow::mousePressEvent(QMouseEvent* event) {
    const Qt::KeyboardModifiers keys = event->modifiers();
    // The middle button, or the left button with Shift or Ctrl, places pictures. Any other click
    // works on the cell under the point.
    const bool pictureClick =
        event->button() == Qt::MiddleButton ||
        (event->button() == Qt::LeftButton && (keys & (Qt::ShiftModifier | Qt::ControlModifier)));
    if (!pictureClick) {
        const auto cell = hitTest(event->position().toPoint());
        if (!cell)
            return;
        // A left click opens the clue editor and a right click the divider dialog; a click outside
        // the grid does nothing.
        if (event->button() == Qt::LeftButton)
            editClue(cell->x(), cell->y());
        else if (event->button() == Qt::RightButton)
            editDividers(cell->x(), cell->y());
        return;
    }
    PicturePlacement::Click click;
    // The click goes in pixels of the whole crossword: the viewport point plus the scroll offset.
    click.point = event->position().toPoint() + scrollPosition() * kScrollUnit;
    click.withCtrl = keys & Qt::ControlModifier;
    click.cell = size_;
    click.margin = margin_;
    // The pictures are copied before the call, and an undo step is pushed only when pictureClick
    // reports a change.
    std::vector<Tegning> before = doc_.tegninger;
    if (PicturePlacement::pictureClick(doc_, pictures_, settings_.pictureFolder, click, this))
        undo_.push(DocumentUndo::picturesStep(u"Tegning"_s, doc_, std::move(before),
                                              [this] { repaintAll(); }));
    repaintAll();
}

void TVorkelWindow::typeCharacter(unsigned char ch) {
    // Characters that are neither letters of the letter table nor a space are ignored without
    // marking the document.
    if (!LetterTable::IsLetter(ch) && ch != ' ')
        return;
    doc_.modified = 1;
    KPoint& cell = doc_.grid.Cell(column_, row_);
    if (cell.isClue()) {
        QApplication::beep();
        return;
    }
    // Letters are stored through LetterTable::Map; a space stays a space and clears the cell.
    const char letter = ch == ' ' ? ' ' : static_cast<char>(LetterTable::Map(ch));
    changeCells(u"Skriv bogstav"_s, {{column_, row_}}, [&cell, letter] { cell.SetLetter(letter); });
    if (!advance_)
        return;
    if (down_) {
        if (row_ < doc_.grid.Hojde())
            ++row_;
        if (margin_ + row_ * size_.c > kScrollUnit * scrollPosition().y() + viewport()->height())
            scrollBy(0, 2 * size_.c / kScrollUnit);
    } else if (column_ < doc_.grid.Bredde()) {
        ++column_;
        // Across, the view scrolls by a fixed 30 steps (450 pixels) rather than two cells; at the
        // last column the cursor stays and nothing scrolls.
        if (margin_ + column_ * size_.f > kScrollUnit * scrollPosition().x() + viewport()->width())
            scrollBy(30, 0);
    }
}

bool TVorkelWindow::writeTo(const QString& path) {
    const bool written = KtdWriter::Write(doc_, path);
    // Marking the stack clean only on success lets a later undo back to here read as unchanged,
    // while a failed write keeps the old clean point.
    if (written)
        undo_.setClean();
    repaintAll();
    return written;
}

bool TVorkelWindow::CmFileSave() {
    const QString path = caption_();
    // An untitled crossword, or a caption shorter than two characters, has no path to write to and
    // goes to "Gem som".
    if (doc_.untitled || path.size() < 2)
        return CmFileSaveAs();
    return writeTo(path);
}

bool TVorkelWindow::CmFileSaveAs() {
    // Clearing the name keeps the save dialog from offering one for an untitled crossword.
    if (doc_.untitled)
        doc_.fileDialog.fileName.clear();
    const auto path =
        platform::chooseFile(platform::FileRequest::Mode::Save, doc_.fileDialog, u"Gem som"_s);
    if (!path)
        return false;
    // The window takes the new name only when the crossword is really there.
    if (!writeTo(*path))
        return false;
    setCaption_(*path);
    return true;
}

bool TVorkelWindow::CanClose() {
    if (!doc_.modified)
        return true;
    QString name = caption_();
    if (name.size() < 2)
        name = u"Noname.ktd"_s;
    const auto answer = platform::showMessage(
        u"%1 er ændret siden den sidste blev gemt\nVil du gemme på disk før du forlader "
        u"programmet ?"_s.arg(name),
        u"Gem før afslut ?"_s, platform::Icon::Question, platform::Buttons::YesNoCancel);
    switch (answer) {
    case platform::Answer::Yes:
        // A crossword that did not get saved (dialog cancelled, disk full)
        // keeps its window; closing it would lose the work.
        return CmFileSave();
    case platform::Answer::No:
        return true;
    // No closes without saving, and Cancel or any other answer keeps the window open.
    default:
        return false;
    }
}

void TVorkelWindow::CmTranspose() {
    changeGrid(u"Drej 90 grader"_s, [this] { doc_.Transpose(); });
    repaintAll();
}

void TVorkelWindow::CmSize() {
    const auto size = TSizeDialog::askSize(
        doc_.size, [this] { doc_.modified = 1; }, [](TSizeDialog& dialog) { return dialog.exec(); },
        this);
    if (!size)
        return;
    changeGrid(u"Størrelse"_s, [this, size] { doc_.Resize(size->Bredde, size->Hojde); });
    repaintAll();
}

void TVorkelWindow::editDividers(int x, int y) {
    if (!doc_.grid.contains(x, y))
        return;
    KPoint& cell = doc_.grid.Cell(x, y);
    Skilledia dialog(cell.HojreKant, cell.BundKant, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool right = dialog.hojreKant();
    const bool bottom = dialog.bundKant();
    changeCells(u"Skillestreger"_s, {{x, y}}, [&cell, right, bottom] {
        cell.HojreKant = right;
        cell.BundKant = bottom;
    });
    repaintAll();
}

void TVorkelWindow::replaceCell(int x, int y, const KPoint& edited, const QString& what) {
    if (!doc_.grid.contains(x, y))
        return;
    // edited is captured by reference, but changeCells runs the lambda before returning, so the
    // caller's cell only has to live through this call.
    changeCells(what, {{x, y}}, [this, x, y, &edited] { doc_.grid.Cell(x, y) = edited; });
    repaintAll();
}

void TVorkelWindow::editClue(int x, int y) {
    // Only cells inside the grid reach the listener, whose OK comes back through replaceCell.
    if (doc_.grid.contains(x, y))
        emit clueEditorRequested(x, y);
    repaintAll();
}

void TVorkelWindow::CmShowSolution() {
    // This is a view toggle only: no undo step is added and modified is left as it was.
    doc_.showSolution = !doc_.showSolution;
    repaintAll();
}

namespace {

// The number at the start of a text, as the dialogs read it; nothing when
// the text does not start with one.
std::optional<double> leadingNumber(const QString& text) {
    const QString t = text.trimmed().replace(u',', u'.');
    qsizetype end = 0;
    // Digits and dots are taken, and a minus only in first place. Example: " 12,5%" becomes
    // "12.5%", the scan stops at "%" and 12.5 is returned; "abc" scans nothing and fails.
    while (end < t.size() && (t[end].isDigit() || t[end] == u'.' || (end == 0 && t[end] == u'-')))
        ++end;
    bool ok = false;
    const double v = t.left(end).toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

} // namespace

void TVorkelWindow::CmZoom() {
    platform::InputRequest request{u"Zoom ind eller ud på kryds"_s, u"Angiv Zoom-procent"_s,
                                   QString::number(doc_.zoom * 100.0, 'f', 2), 7};
    const auto answer = platform::askText(request);
    if (!answer)
        return;
    // Only the first seven characters are read. Example: the field shows "100.00" for zoom 1.0,
    // and the answer "150" sets zoom 1.5.
    const auto value = leadingNumber(answer->left(7));
    if (!value)
        return;
    applyZoom(*value * 0.01);
}

void TVorkelWindow::applyZoom(double zoom) {
    doc_.zoom = zoom;
    size_ = GridPainter::cellSize(doc_, viewport()->height());
    const int W = doc_.grid.Bredde();
    const int H = doc_.grid.Hojde();
    // The range is the grid's pixel size over 15, plus one. Example: 20 by 20 cells of height 30,
    // squeeze 1.0 and margin 10 give (20*30+10)/15+1 = 41 steps each way; the width uses size_.c
    // times squeeze.
    setScrollRange(static_cast<int>(std::trunc(W * doc_.squeeze * size_.c + margin_)) / 15 + 1,
                   (H * size_.c + margin_) / 15 + 1);
    repaintAll();
}

void TVorkelWindow::CmSqueeze() {
    platform::InputRequest request{u"Sqeeze"_s, u"Mas krydsen i bredden ratio:"_s,
                                   QString::number(doc_.squeeze * 100.0, 'f', 3), 7};
    const auto answer = platform::askText(request);
    if (!answer)
        return;
    if (const auto value = leadingNumber(answer->left(7)))
        doc_.squeeze = *value * 0.01;
    repaintAll();
}

void TVorkelWindow::CmCentreClues() {
    // The value lives in the shared settings, so it changes for every window that uses them,
    // though only this one repaints now.
    settings_.centreClues = settings_.centreClues ? 0 : 1;
    repaintAll();
}

std::optional<int> TVorkelWindow::askInt(const QString& caption, const QString& prompt, int current,
                                         int maxLength) {
    const auto answer = platform::askText({caption, prompt, QString::number(current), maxLength});
    if (!answer)
        return std::nullopt;
    bool ok = false;
    const int value = answer->left(maxLength).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void TVorkelWindow::CmArrowPenWidth() {
    // On first use the window takes the shared width, and after that it offers its own copy. A
    // value outside 1 to 30 keeps that copy, which is written back to the settings either way.
    if (arrowWidth_ == 0)
        arrowWidth_ = settings_.arrowPenWidth;
    const auto value = askInt(u"Tykkelse på Pile"_s, u"Angiv ny piltykkelse"_s, arrowWidth_, 3);
    if (value && *value >= 1 && *value <= 30)
        arrowWidth_ = *value;
    settings_.arrowPenWidth = arrowWidth_;
    repaintAll();
}

void TVorkelWindow::CmGridPenWidth() {
    // A negative stored width is offered as 4, and only 0 to 10 is accepted.
    const int shown = settings_.gridPenWidth < 0 ? 4 : settings_.gridPenWidth;
    const auto value = askInt(u"Tykkelse på Streger"_s, u"Angiv ny stregtykkelse"_s, shown, 3);
    if (value && *value >= 0 && *value <= 10)
        settings_.gridPenWidth = *value;
    repaintAll();
}

void TVorkelWindow::CmLetterWeight() {
    const int shown = settings_.letterWeight < 0 ? 0 : settings_.letterWeight;
    const auto value =
        askInt(u"Hvor fede skal bogstaverne være"_s, u"Angiv ny tykkelse"_s, shown, 3);
    if (value && *value >= 0 && *value <= 1000)
        settings_.letterWeight = *value;
    repaintAll();
}

void TVorkelWindow::CmSaveImage(ImageExport::Settings& settings) {
    if (const auto path = chooseImageSettings(settings, doc_.zoom))
        saveImage(settings, *path);
}

std::optional<QString> TVorkelWindow::chooseImageSettings(ImageExport::Settings& settings,
                                                          double dialogZoom) {
    TiffDia dialog(
        {doc_.grid.Bredde(), doc_.grid.Hojde(), size_.c, dialogZoom, viewport()->width()}, settings,
        this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const TiffDia::Values chosen = dialog.values();
    // A tiny zoom is a typing slip, not a wish: the window keeps its own.
    const double zoom = chosen.zoomPercent * 0.01;
    // Example: 150 applies zoom 1.5, while 15 gives 0.15 and is not applied; the size, format,
    // colours and dpi are taken either way.
    if (zoom > 0.2)
        applyZoom(zoom);
    settings.size = chosen.size;
    settings.tiff = chosen.tiff;
    settings.colours = chosen.colours;
    settings.dpi = chosen.dpi;
    return chosen.path;
}

bool TVorkelWindow::saveImage(const ImageExport::Settings& settings, const QString& path) {
    const ImageExport::Result result = ImageExport::renderToFile(
        doc_, viewport()->height(), settings, settings_.paintSettings(), path);
    // The clipboard gets any image that was rendered, even when writing the file failed.
    if (!result.image.isNull())
        QGuiApplication::clipboard()->setImage(result.image);
    return result.written;
}

void TVorkelWindow::CmWebFiles() {
    const auto chosen = platform::chooseFile(platform::FileRequest::Mode::Save, doc_.fileDialog);
    if (!chosen)
        return;
    doc_.fileDialog.fileName = WebExport::baseName(*chosen);
    WebExport::write(doc_.grid, doc_.fileDialog.fileName);
}

void TVorkelWindow::CmBackgroundColour(ImageExport::Settings& settings) {
    // The custom colours live for the run and start black.
    static bool customColoursSet = false;
    if (!customColoursSet) {
        for (int i = 0; i < 16; ++i)
            QColorDialog::setCustomColor(i, Qt::black);
        customColoursSet = true;
    }
    const QColor chosen = QColorDialog::getColor(settings.background, this);
    if (!chosen.isValid())
        return;
    settings.background = chosen;
    repaintAll();
}
