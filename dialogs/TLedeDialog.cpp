/*
 * Edits one crossword cell as a clue, working on a copy of the cell that is written back only by
 * accept. The line buttons, appearance buttons, scroll bar and drags in the preview change that
 * working copy, and the preview draws it. The edit line's text is kept to Windows-1252, and
 * refresh pushes it into the working copy before drawing. Function keys apply or store setups
 * through FunctionKeySetups; key events from every child pass through the dialog's event filter.
 * The look-up column fills a synonym list and a note from the SymBase, when one is given.
 */
#include "TLedeDialog.h"

#include "DiaFTast.h"
#include "GadTDialog.h"
#include "app/core/FunctionKeySetups.h"
#include "app/core/VorkelSettings.h"
#include "model/Samling.h"
#include "platform/Win1252.h"
#include "platform/dc/QPainterDc.h"
#include "view/CluePainter.h"
#include "wordbase/SymBase.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// X11 and Wayland both report the right Ctrl key by its keysym.
constexpr quint32 kRightControlKeySym = 0xFFE4; // XK_Control_R
// Line n's radio button gets id kFirstLineButton + n, so the nine buttons take ids 134 to 142.
constexpr int kFirstLineButton = 134;           // "Alle"; "1. Lin" ... "8. Lin" follow
// Lines are numbered 1 to 8; number 0 belongs to the "Alle" button.
constexpr int kLastLine = 8;
// After the function-key dialog, the window below needs a moment to be
// uncovered before the preview is drawn again.
constexpr int kRedrawDelayMs = 500;

// The edit line keeps what the cell can hold: every character one
// Windows-1252 byte, typed letters in upper case. A character that has no
// byte becomes '?' at once, as it would on OK, so that what is shown is
// what is stored.
class ClueValidator final : public QValidator {
public:
    using QValidator::QValidator;

    // Rebuilds the text character by character and always answers Acceptable, so nothing typed is
    // refused, only changed. The caret goes to where its character lands in the new text. Example:
    // "a😀b" has four UTF-16 units; with pos 4 it becomes "A?B" with pos 3.
    State validate(QString& input, int& pos) const override {
        QString out;
        out.reserve(input.size());
        int newPos = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (i == pos)
                newPos = int(out.size());
            const QChar c = input.at(i);
            // A surrogate pair is a character with no single byte, so it becomes one '?'. A caret
            // between its halves goes before the '?'.
            if (c.isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate()) {
                if (i + 1 == pos)
                    newPos = int(out.size());
                ++i;
                out.append(u'?');
            } else if (c.isNull()) {
                continue; // would end the cell's text early
            } else {
                out.append(storable(c));
            }
        }
        // A caret at the end stays at the end; the loop never sees it, because it stops before i
        // reaches the size.
        if (pos >= input.size())
            newPos = int(out.size());
        input = out;
        pos = newPos;
        return Acceptable;
    }

private:
    // True when the character survives the trip into Windows-1252 and back unchanged.
    static bool hasByte(QChar c) {
        return platform::fromWin1252(platform::toWin1252(QString(c))) == QString(c);
    }
    // A letter whose upper case has no byte keeps its own case rather than becoming '?'. For
    // example, 'µ' stays 'µ', since its upper case is the Greek capital mu.
    static QChar storable(QChar c) {
        if (!hasByte(c))
            return u'?';
        const QChar upper = c.toUpper();
        return hasByte(upper) ? upper : c;
    }
};

// Reads a fixed-size char field that may lack a terminating zero: strnlen stops at the first zero
// or at size, whichever comes first.
QString fromField(const char* field, size_t size) {
    return platform::fromWin1252(field, qsizetype(strnlen(field, size)));
}

// The id goes into the object name, which setReadingTabOrder uses to find the control again.
QPushButton* button(const QString& caption, int id) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::number(id));
    return b;
}

} // namespace

// The square in which the working copy is drawn as the crossword would draw
// it, l pixels wide; a press picks the line under the pointer and a drag
// with the left button shifts it.
class TLedeDialog::Preview final : public QWidget {
public:
    // Fixed to an l_ by l_ square. Opaque painting is allowed because paintEvent first fills the
    // whole square white.
    explicit Preview(TLedeDialog& dialog) : dialog_(dialog) {
        setObjectName(u"151"_s);
        setFixedSize(dialog.l_, dialog.l_);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::SizeVerCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        platform::QPainterDc dc(painter, QSize(logicalDpiX(), logicalDpiY()));
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
        dc.fillRect(QRect(0, 0, dialog_.l_, dialog_.l_), Qt::white);
        dc.setTextColour(dialog_.paintSettings_.clueColour);
        // Draws working_ rather than the cell, so changes show before OK.
        CluePainter::paint(dc, dialog_.working_, dialog_.l_, 2, 2, dialog_.clueFont_,
                           dialog_.paintSettings_);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            dialog_.previewPressed(event->position().toPoint().y());
    }
    // A move without the left button held ends a drag whose release the widget never received.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!dialog_.pressed_)
            return;
        if (event->buttons() & Qt::LeftButton)
            dialog_.previewDragged(event->position().toPoint().y());
        else
            dialog_.previewReleased();
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (dialog_.pressed_)
            dialog_.previewReleased();
    }

private:
    TLedeDialog& dialog_;
};

// g is floored at 1, and the preview side l_ scales 140 pixels by g/16, floored at 16. With g = 16
// it is 140; with g = 8 it is 70.
TLedeDialog::TLedeDialog(KPoint& cell, int column, int row, const Samling& grid,
                         const VorkelSettings& settings, FunctionKeySetups& setups,
                         SymBase* symBase, int g, QWidget* parent)
    : QDialog(parent), cell_(cell), working_(cell), setups_(setups), symBase_(symBase),
      paintSettings_(settings.paintSettings()), clueFont_(settings.clueFont), g_(std::max(g, 1)),
      l_(std::max(140 * std::max(g, 1) / 16, 16)) {
    // Loaded here, before any key can apply a setup.
    setups_.loadOnce();

    // The text the edit line starts with, and whether the cell is a letter.
    QByteArray text;
    bool letter = false;
    if (cell.isClue()) {
        text = cell.text();
    } else {
        const char ch = cell.LetterOf();
        working_.SetLine(38, 0, 100, 0);
        // A cell holding 0, ' ' or '#' starts with empty text. Only a real letter ticks "Løsning",
        // so OK writes it back as a letter unless that box is cleared.
        if (ch != 0 && ch != ' ' && ch != '#') {
            text = QByteArray(1, ch);
            letter = true;
        }
        working_.SetClue(text);
    }

    // The words that start beside the cell. A cell in the first column or
    // row has no word across or down of its own beside it: there the one
    // letter below (or to the right) stands for the word running the other
    // way from it.
    down_ = grid.WordDown(column, row + 1);
    if (column == 1 && down_.size() == 1)
        down_ = grid.WordAcross(1, row + 1);
    across_ = grid.WordAcross(column + 1, row);
    if (row == 1 && across_.size() == 1)
        across_ = grid.WordDown(column + 1, 1);

    setWindowTitle(u"Rediger ledeord"_s);
    // F1 applies a function-key setup here, not the help.
    setProperty("handlesFunctionKeys", true);

    edit_ = new QLineEdit;
    edit_->setObjectName(u"109"_s);
    // After the validator, each character is one byte, so this character limit is also the byte
    // limit.
    edit_->setMaxLength(kTextCapacity);
    edit_->setValidator(new ClueValidator(edit_));
    QFont clueLine = edit_->font();
    clueLine.setPointSizeF(clueLine.pointSizeF() * 1.15);
    edit_->setFont(clueLine);
    edit_->setText(platform::fromWin1252(text));
    // Until the caret moves, a picked marker goes at the end of the text.
    selectionStart_ = int(edit_->text().size());
    // Where a picked marker goes is where the caret was while the user
    // worked in the edit line; losing the focus clears the selection.
    connect(edit_, &QLineEdit::selectionChanged, this, [this] {
        if (edit_->hasFocus())
            rememberSelection();
    });
    connect(edit_, &QLineEdit::cursorPositionChanged, this, [this] {
        if (edit_->hasFocus())
            rememberSelection();
    });

    preview_ = new Preview(*this);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(g_ * 3 / 4);
    middle->addWidget(buildLineButtons(), 0, Qt::AlignTop);
    middle->addWidget(buildPreviewColumn(), 0, Qt::AlignTop);
    middle->addWidget(buildAppearanceButtons(), 0, Qt::AlignTop);
    middle->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(buildWordRows());
    left->addSpacing(g_ / 2);
    left->addLayout(middle);
    left->addStretch();

    auto* body = new QHBoxLayout;
    body->setSpacing(g_);
    body->addLayout(left, 1);
    body->addWidget(buildLookUpColumn());

    auto* ok = button(u"  OK  "_s, 1);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TLedeDialog::accept);
    auto* cancel = new QPushButton(u"Fortryd"_s);
    cancel->setObjectName(u"2"_s);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ok);
    closing->addWidget(cancel);

    auto* root = new QVBoxLayout(this);
    root->setSpacing(g_ * 3 / 4);
    root->addWidget(edit_);
    root->addLayout(body);
    root->addLayout(closing);

    // Set only here, because buildPreviewColumn is what creates solution_.
    solution_->setChecked(letter);
    selectLine(1);
    setReadingTabOrder();
    // Done after every control is built, so each of them is filtered; widgets created later are
    // not.
    forwardKeysFromChildren();
    edit_->setFocus();
}

TLedeDialog::~TLedeDialog() = default;

// Must run after across_ and down_ are computed, since each row binds to one of them by reference.
QWidget* TLedeDialog::buildWordRows() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(g_ / 2);
    const struct {
        const char16_t* caption;
        const QByteArray& word;
        int labelId, buttonId;
        void (TLedeDialog::*lookUp)();
    } rows[] = {{u"Vandret:", across_, 152, 108, &TLedeDialog::lookUpAcross},
                {u"Lodret:", down_, 153, 120, &TLedeDialog::lookUpDown}};
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(new QLabel(QString::fromUtf16(row.caption)), r, 0);
        auto* word = new QLabel(platform::fromWin1252(row.word));
        word->setObjectName(QString::number(row.labelId));
        QFont bold = word->font();
        bold.setBold(true);
        word->setFont(bold);
        word->setMinimumWidth(200 * g_ / 16);
        word->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(word, r, 1);
        auto* search = button(u"Søg"_s, row.buttonId);
        connect(search, &QPushButton::clicked, this, row.lookUp);
        grid->addWidget(search, r, 2);
        ++r;
    }
    grid->setColumnStretch(3, 1);
    return box;
}

QWidget* TLedeDialog::buildLineButtons() {
    auto* frame = new QGroupBox;
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(g_ / 4);
    // The ids in the group are the line numbers 0 to 8; selectLine and previewPressed find the
    // buttons by them.
    lines_ = new QButtonGroup(this);
    for (int n = 0; n <= kLastLine; ++n) {
        auto* radio = new QRadioButton(n == 0 ? u"Alle"_s : u"%1. Lin"_s.arg(n));
        radio->setObjectName(QString::number(kFirstLineButton + n));
        lines_->addButton(radio, n);
        column->addWidget(radio);
    }
    // Only the button being ticked acts. The untick of the previous button arrives with checked
    // false and is ignored.
    connect(lines_, &QButtonGroup::idToggled, this, [this](int n, bool checked) {
        if (checked && n != line_)
            selectLine(n);
    });
    return frame;
}

QWidget* TLedeDialog::buildPreviewColumn() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    QPalette edge = frame->palette();
    edge.setColor(QPalette::WindowText, QColor(154, 154, 154));
    frame->setPalette(edge);
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->setContentsMargins(1, 1, 1, 1);
    inFrame->addWidget(preview_);

    // A value of kShiftZero means no shift. The bar's height matches the framed preview: l_ plus
    // the frame's two 1-pixel margins.
    shift_ = new QScrollBar(Qt::Vertical);
    shift_->setObjectName(u"104"_s);
    shift_->setRange(0, kShiftRange);
    shift_->setFixedHeight(l_ + 2);
    connect(shift_, &QScrollBar::valueChanged, this, &TLedeDialog::scrolled);

    auto* row = new QHBoxLayout;
    row->setSpacing(g_ / 4);
    row->addWidget(frame);
    row->addWidget(shift_);
    column->addLayout(row);

    solution_ = new QCheckBox(u"Løsning"_s);
    solution_->setObjectName(u"343"_s);
    column->addWidget(solution_);
    return box;
}

QWidget* TLedeDialog::buildAppearanceButtons() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(g_ / 4);
    const struct {
        const char16_t* caption;
        int id;
        void (TLedeDialog::*command)();
        int row, column;
    } buttons[] = {
        {u"Større", 112, &TLedeDialog::grow, 0, 0},
        {u"Mindre", 110, &TLedeDialog::shrink, 0, 1},
        {u"Bred", 121, &TLedeDialog::widen, 1, 0},
        {u"Smal", 113, &TLedeDialog::narrow, 1, 1},
        {u"Nat. Bred", 171, &TLedeDialog::naturalWidth, 2, 0},
        {u"Reset", 119, &TLedeDialog::resetLine, 2, 1},
        {u"Op", 111, &TLedeDialog::shiftUp, 3, 0},
        {u"Ned", 115, &TLedeDialog::shiftDown, 3, 1},
        {u"Tegn", 241, &TLedeDialog::chooseArrow, 5, 0},
        {u"Opdater", 102, &TLedeDialog::refresh, 5, 1},
    };
    for (const auto& b : buttons) {
        auto* push = button(QString::fromUtf16(b.caption), b.id);
        connect(push, &QPushButton::clicked, this, b.command);
        grid->addWidget(push, b.row, b.column);
    }
    // Row 4 holds no button; its minimum height leaves a gap above "Tegn" and "Opdater".
    grid->setRowMinimumHeight(4, g_ / 2);
    return box;
}

QWidget* TLedeDialog::buildLookUpColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    // The synonym box: its edit field above its list, which is always open.
    auto* synonyms = new QWidget;
    synonyms->setObjectName(u"154"_s);
    auto* box = new QVBoxLayout(synonyms);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    synonymEdit_ = new QLineEdit;
    synonymEdit_->setMaxLength(kWordChars);
    synonymList_ = new QListWidget;
    synonymList_->setMinimumSize(150 * g_ / 16, 150 * g_ / 16);
    box->addWidget(synonymEdit_);
    box->addWidget(synonymList_, 1);
    // Skips the empty text sent while the list is cleared, so clearing the list in lookUp does not
    // wipe the edit field.
    connect(synonymList_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            synonymEdit_->setText(text);
    });
    connect(synonymList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        synonymEdit_->setText(item->text());
        lookUpTyped();
    });

    auto* typed = button(u"S"_s, 251);
    typed->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // At least three widths of "S", or 1.5 g if that is wider.
    typed->setFixedWidth(std::max(typed->fontMetrics().horizontalAdvance(u"S"_s) * 3, g_ * 3 / 2));
    typed->setToolTip(u"Slå ordet i feltet op"_s);
    connect(typed, &QPushButton::clicked, this, &TLedeDialog::lookUpTyped);

    layout->addWidget(new QLabel(u"Synonymer"_s));
    auto* synonymRow = new QHBoxLayout;
    synonymRow->setSpacing(g_ / 4);
    synonymRow->addWidget(synonyms, 1);
    synonymRow->addWidget(typed);
    layout->addLayout(synonymRow, 3);

    note_ = new QPlainTextEdit;
    note_->setObjectName(u"125"_s);
    note_->setMinimumWidth(150 * g_ / 16);
    note_->setTabChangesFocus(true);
    // Four text lines high, plus the frame and a little padding.
    note_->setFixedHeight(note_->fontMetrics().lineSpacing() * 4 + 2 * note_->frameWidth() + 8);
    // Cuts the note to noteLimit_ characters. The blocker keeps setPlainText from re-entering this
    // handler.
    connect(note_, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = note_->toPlainText();
        if (text.size() <= noteLimit_)
            return;
        const QSignalBlocker quiet(note_);
        note_->setPlainText(text.left(noteLimit_));
        note_->moveCursor(QTextCursor::End);
    });
    layout->addSpacing(g_ / 4);
    layout->addWidget(new QLabel(u"Note"_s));
    layout->addWidget(note_);
    return column;
}

// Tab goes through the dialog as it reads: the edit line, the words, the
// line and its appearance, the look-up column, and the closing buttons.
void TLedeDialog::setReadingTabOrder() {
    QList<QWidget*> chain{edit_};
    // Ids with no control are skipped, so the chain links only controls that exist.
    const auto add = [this, &chain](int id) {
        if (auto* w = findChild<QWidget*>(QString::number(id)))
            chain.append(w);
    };
    for (int id : {108, 120})
        add(id);
    for (int n = 0; n <= kLastLine; ++n)
        add(kFirstLineButton + n);
    for (int id : {104, 343, 112, 110, 121, 113, 171, 119, 111, 115, 241, 102})
        add(id);
    chain.append(synonymEdit_);
    add(251);
    chain.append(synonymList_);
    for (int id : {125, 1, 2})
        add(id);
    // Each adjacent pair is linked, so Tab follows the chain from first to last.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TLedeDialog::forwardKeysFromChildren() {
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// A cell outside the grid opens nothing and returns false, as a cancel would. The dialog holds the
// grid's cell by reference, so only OK changes it.
bool TLedeDialog::editCell(Samling& grid, int column, int row, const VorkelSettings& settings,
                           FunctionKeySetups& setups, SymBase* symBase, int g, QWidget* parent) {
    if (!grid.contains(column, row))
        return false;
    TLedeDialog dialog(grid.Cell(column, row), column, row, grid, settings, setups, symBase, g,
                       parent);
    return dialog.exec() == QDialog::Accepted;
}

// Cut to kTextCapacity bytes, whatever the edit line holds.
QByteArray TLedeDialog::clueText() const {
    return platform::toWin1252(edit_->text()).left(kTextCapacity);
}

QWidget* TLedeDialog::preview() const {
    return preview_;
}

// With "Løsning" ticked, the cell becomes a letter: the first byte of the text, or ' ' when the
// text is empty. Otherwise the working copy takes the full text as its clue. The cell is then
// written in one assignment.
void TLedeDialog::apply() {
    KPoint result = working_;
    const QByteArray text = clueText();
    if (solution_->isChecked())
        result.SetLetter(text.isEmpty() ? ' ' : text.at(0));
    else
        result.SetClue(text);
    cell_ = result;
}

void TLedeDialog::accept() {
    apply();
    QDialog::accept();
}

void TLedeDialog::changed() {
    preview_->update();
}

// Blocked so that showing the line's shift does not call scrolled, which would write it back.
void TLedeDialog::showShiftOf(int n) {
    const QSignalBlocker quiet(shift_);
    shift_->setValue(kShiftZero + working_.LineOffset(kShiftUnit, n));
}

// n is clamped to 0..8. The button is ticked with the group's signals blocked, so idToggled does
// not call selectLine again.
void TLedeDialog::selectLine(int n) {
    line_ = std::clamp(n, 0, kLastLine);
    if (QAbstractButton* b = lines_->button(line_); b && !b->isChecked()) {
        const QSignalBlocker quiet(lines_);
        b->setChecked(true);
    }
    showShiftOf(line_);
}

// The offset from kShiftZero is stored with kShiftUnit, the same unit showShiftOf reads it back
// with, so the bar and the stored shift agree.
void TLedeDialog::scrolled(int position) {
    working_.SetShift(kShiftUnit, position - kShiftZero, line_);
    changed();
}

void TLedeDialog::grow() {
    working_.Grow(line_);
    changed();
}

void TLedeDialog::shrink() {
    working_.Shrink(line_);
    changed();
}

void TLedeDialog::widen() {
    working_.Widen(line_);
    changed();
}

void TLedeDialog::narrow() {
    working_.Narrow(line_);
    changed();
}

void TLedeDialog::naturalWidth() {
    working_.ClearWidth(line_);
    changed();
}

void TLedeDialog::resetLine() {
    working_.SetLine(38, 0, 100, line_);
    changed();
}

// ShiftUp changes the stored shift, so the bar is brought back in step before the redraw.
void TLedeDialog::shiftUp() {
    working_.ShiftUp(line_);
    showShiftOf(line_);
    changed();
}

void TLedeDialog::shiftDown() {
    working_.ShiftDown(line_);
    showShiftOf(line_);
    changed();
}

// Only the first kPreviewChars bytes reach the working copy here; apply uses the full text.
void TLedeDialog::refresh() {
    working_.SetClue(clueText().left(kPreviewChars));
    changed();
}

// With no selection, the caret position is stored with length 0, so a marker is inserted there
// rather than replacing text.
void TLedeDialog::rememberSelection() {
    if (edit_->hasSelectedText()) {
        selectionStart_ = edit_->selectionStart();
        selectionLength_ = int(edit_->selectedText().size());
    } else {
        selectionStart_ = edit_->cursorPosition();
        selectionLength_ = 0;
    }
}

void TLedeDialog::chooseArrow() {
    if (edit_->hasFocus())
        rememberSelection();
    // Opened with open() rather than exec(); it deletes itself on close. Its result code, a
    // picture id or QDialog::Rejected, arrives through finished.
    auto* picker = new GadTDialog(paintSettings_, clueFont_, g_, this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QDialog::finished, this, &TLedeDialog::insertMarker);
    picker->open();
}

// A rejected picker passes QDialog::Rejected, which markerString turns into empty text, so nothing
// changes.
void TLedeDialog::insertMarker(int pictureId) {
    const QString marker = platform::fromWin1252(GadTDialog::markerString(pictureId));
    if (marker.isEmpty())
        return;
    const QString text = edit_->text();
    // The remembered range is clamped to the current text. Example: with a text of 10 characters,
    // start 12 and length 3 become start 10 and length 0.
    const int start = std::clamp(selectionStart_, 0, int(text.size()));
    const int length = std::clamp(selectionLength_, 0, int(text.size()) - start);
    // Half a marker would be a different one: when the whole does not fit
    // into the cell, nothing goes in.
    if (text.size() - length + marker.size() > kTextCapacity)
        return;
    // Placing the caret first and then the selection makes insert replace exactly the remembered
    // range.
    edit_->setCursorPosition(start);
    if (length > 0)
        edit_->setSelection(start, length);
    edit_->insert(marker);
    // The remembered caret moves past the marker, so a second marker follows the first.
    selectionStart_ = start + int(marker.size());
    selectionLength_ = 0;
    // Puts the new text into the working copy and redraws the preview.
    refresh();
    edit_->setFocus();
    // The picker hands the focus back to "Tegn" as it goes.
    QTimer::singleShot(0, edit_, [e = edit_] { e->setFocus(); });
}

// Without a word base this does nothing. Otherwise the list and the note are replaced by those of
// the loaded record, and blank synonym entries are skipped.
void TLedeDialog::lookUp(const QByteArray& word) {
    if (!symBase_)
        return;
    symBase_->load(word.left(kWordChars));
    synonymList_->clear();
    const BASESTRUCT& record = symBase_->record();
    for (const BASESTRUCT_SYNONYM& synonym : record.synonymer) {
        const QString text = fromField(synonym.tekst, sizeof synonym.tekst);
        if (!text.isEmpty())
            synonymList_->addItem(text);
    }
    QString note = fromField(record.note, sizeof record.note);
    note.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    // A stored note longer than kNoteLimit raises the limit to its length, so showing it cuts
    // nothing off.
    noteLimit_ = std::max(kNoteLimit, int(note.size()));
    note_->setPlainText(note);
    const QSignalBlocker quiet(synonymList_);
    synonymEdit_->setText(fromField(record.ord, sizeof record.ord));
}

void TLedeDialog::lookUpAcross() {
    lookUp(across_);
}

void TLedeDialog::lookUpDown() {
    lookUp(down_);
}

void TLedeDialog::lookUpTyped() {
    // The word base keys its words in upper case; only the three Danish
    // letters are raised here, as the box has always done.
    QString word = synonymEdit_->text();
    word.replace(u'æ', u'Æ').replace(u'ø', u'Ø').replace(u'å', u'Å');
    lookUp(platform::toWin1252(word));
}

// k outside 1..kSlots, or k == 10, does nothing. Otherwise the edit text, cut to kSetupChars, goes
// into both the working copy and slot k - 1, and the working copy then becomes that slot. Example:
// F3 gives k = 3 and slot 2. The cell itself is untouched until OK.
void TLedeDialog::applySetup(int k) {
    if (k < 1 || k > FunctionKeySetups::kSlots || k == 10)
        return;
    const QByteArray text = clueText().left(kSetupChars);
    working_.SetClue(text);
    KPoint& setup = setups_.slot(k - 1);
    setup.SetClue(text);
    working_ = setup;
    showShiftOf(line_);
    changed();
}

void TLedeDialog::runFunctionKeyDialog() {
    DiaFTast::storeDialog(setups_, working_, this);
}

void TLedeDialog::openFunctionKeyDialog() {
    runFunctionKeyDialog();
    // The update is tied to preview_, so Qt drops it if the preview is destroyed first.
    QTimer::singleShot(kRedrawDelayMs, preview_, [p = preview_] { p->update(); });
}

// Returns true for each key it takes: F1 to F12, and right Ctrl. A held-down right Ctrl is taken
// on every repeat but opens the dialog only once.
bool TLedeDialog::handleKey(const QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        // F10 is no command here; it is taken so that it does nothing else.
        applySetup(key - Qt::Key_F1 + 1);
        return true;
    }
    if (key == Qt::Key_Control && event->nativeVirtualKey() == kRightControlKeySym) {
        if (!event->isAutoRepeat())
            openFunctionKeyDialog();
        return true;
    }
    return false;
}

// Installed on every child, so a key is handled here before the focused control sees it.
bool TLedeDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The function keys belong to the editor, whatever shortcuts the
        // program has elsewhere.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F12) {
            // Accepting the override makes the key arrive as a KeyPress, which the next case
            // handles.
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (handleKey(key))
            return true;
        // Enter in the synonym box looks the word up instead of ending the
        // dialog with OK.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && watched == synonymEdit_) {
            lookUpTyped();
            return true;
        }
        // Enter on the list is swallowed even when no item is current.
        if (enter && watched == synonymList_) {
            if (QListWidgetItem* item = synonymList_->currentItem()) {
                synonymEdit_->setText(item->text());
                lookUpTyped();
            }
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // The edit line forgets its selection when it loses the focus; "Tegn"
        // needs it afterwards.
        if (watched == edit_)
            rememberSelection();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TLedeDialog::keyPressEvent(QKeyEvent* event) {
    if (handleKey(event))
        return;
    QDialog::keyPressEvent(event);
}

void TLedeDialog::previewPressed(int y) {
    pressed_ = true;
    haveDragStart_ = false;
    refresh();
    const CluePainter::Part part = CluePainter::measure(working_, l_, y + l_ / 10);
    dragLine_ = part.line;
    dragHeight_ = part.height;
    const int shown = std::min(part.line, kLastLine);
    line_ = shown;
    if (QAbstractButton* b = lines_->button(shown)) {
        const QSignalBlocker quiet(lines_);
        b->setChecked(true);
    }
    showShiftOf(part.line);
}

// The first move only records the start. Later moves set the shift from that start rather than
// adding up. Example: with dragHeight_ 12 the unit is 24, and a pointer 30 pixels below the start
// gives SetShift(24, 30, dragLine_).
void TLedeDialog::previewDragged(int y) {
    if (!haveDragStart_) {
        dragStart_ = y;
        haveDragStart_ = true;
        return;
    }
    // The shift is the pointer's way over twice the part's height. A part
    // without height (a marker that does not move the text) follows the
    // pointer pixel for pixel instead.
    const int unit = dragHeight_ != 0 ? 2 * dragHeight_ : l_;
    working_.SetShift(unit, y - dragStart_, dragLine_);
    refresh();
}

// Ends the drag: the dragged line, capped at 8, becomes the current line, and the bar shows the
// dragged line's shift.
void TLedeDialog::previewReleased() {
    pressed_ = false;
    refresh();
    line_ = std::min(dragLine_, kLastLine);
    showShiftOf(dragLine_);
}
