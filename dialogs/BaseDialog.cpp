#include "BaseDialog.h"

#include "platform/Messages.h"
#include "platform/Win1252.h"
#include "wordbase/SymBase.h"
#include "wordbase/SynonymText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QValidator>
#include <cstring>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBits = 32;

QString fromField(const char* field, std::size_t size) {
    return platform::fromWin1252(field, qsizetype(strnlen(field, size)));
}

// Puts bytes into a fixed record field with its terminating zero; false,
// leaving the field alone, when they do not fit.
// Texts are zero-terminated; a synonym's may fill its field, since the
// record ends it there (the word file has such synonyms).
template <std::size_t N> bool put(char (&field)[N], const QByteArray& bytes, bool mayFill = false) {
    if (bytes.size() > qsizetype(mayFill ? N : N - 1))
        return false;
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), std::size_t(bytes.size()));
    return true;
}

// The bytes a text of a multi-line edit takes in the record, where every
// line break is CR LF.
qsizetype storedSize(const QString& text) {
    return text.size() + text.count(u'\n');
}

// " Gem " stores nothing when the form does not fit into the record.
void refuse(const QString& problem) {
    platform::showMessage(problem + u"\nIntet er gemt."_s, u"Pas På"_s,
                          platform::Icon::Exclamation);
}

// Typed letters go in as capitals, as the word base keys its words: where
// the capital has a byte of its own in Windows-1252 (ÿ has, µ has not).
class UpperCase final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        for (QChar& c : input) {
            const QChar upper = c.toUpper();
            if (upper != c && platform::fromWin1252(platform::toWin1252(QString(upper))) == upper)
                c = upper;
        }
        return Acceptable;
    }
};

// Keeps the edit text of an editable combo box through changes of its
// list: Qt puts an item's text there when the list's current item moves.
class KeepEditText {
public:
    explicit KeepEditText(QComboBox* box) : box_(box), text_(box->currentText()) {}
    ~KeepEditText() {
        if (box_->currentText() == text_)
            return;
        box_->setCurrentIndex(-1);
        box_->setEditText(text_);
    }
    KeepEditText(const KeepEditText&) = delete;
    KeepEditText& operator=(const KeepEditText&) = delete;

private:
    QComboBox* box_;
    QString text_;
};

QPushButton* button(const QString& caption, int id) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::number(id));
    return b;
}

// A code table's names from code 1 up to its first empty entry, as the
// hidden lists show them.
QList<QByteArray> namesOf(const Kilde& table) {
    QList<QByteArray> names;
    for (int code = 1; code < table.capacity() && !table.name(code).isEmpty(); ++code)
        names.append(table.name(code));
    return names;
}

QListWidget* codeList(int id) {
    auto* list = new QListWidget;
    list->setObjectName(QString::number(id));
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    return list;
}

// Selects the item named by each set bit's entry of the table; items the
// bits do not name keep their selection.
void selectBits(QListWidget* list, const Kilde& table, std::uint32_t bits) {
    for (int i = 0; i < kBits; ++i) {
        if (!(bits & (1u << i)))
            continue;
        const QByteArray name = table.name(i);
        for (int row = 0; row < list->count() && !name.isEmpty(); ++row) {
            QListWidgetItem* item = list->item(row);
            if (item->data(Qt::UserRole).toByteArray() == name) {
                item->setSelected(true);
                break;
            }
        }
    }
}

// The bits a list stands for: for each item (each selected one only, when
// selectedOnly), the bit of its name's code.
std::uint32_t bitsOf(const QListWidget* list, const Kilde& table, bool selectedOnly) {
    std::uint32_t bits = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        const int code = table.code(item->data(Qt::UserRole).toByteArray());
        if (code >= 0 && (item->isSelected() || !selectedOnly))
            bits |= 1u << (code % kBits);
    }
    return bits;
}

// The bits of a store: those of the selected items. A bit that no item of
// the list stands for (a code the table does not name, as when the word
// base was filled with a longer table) cannot be shown, so the record's own
// is kept rather than lost.
std::uint32_t storedBits(const QListWidget* list, const Kilde& table, std::uint32_t present) {
    return bitsOf(list, table, true) | (present & ~bitsOf(list, table, false));
}

} // namespace

// A multi-line edit of a record field: shown with plain line breaks, stored
// with CR LF. What the user types is held within a limit in stored bytes;
// a longer text from the record is shown whole and may only shrink.
class BaseDialog::RecordText final : public QPlainTextEdit {
public:
    RecordText(int id, int limit) : limit_(limit) {
        setObjectName(QString::number(id));
        setTabChangesFocus(true);
        connect(document(), &QTextDocument::contentsChange, this, &RecordText::limitTyping);
    }

    void showField(const char* field, std::size_t size) {
        QString text = fromField(field, size);
        text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
        const QScopedValueRollback filling(filling_, true);
        setPlainText(text);
    }

    QByteArray recordText() const {
        return platform::toWin1252(toPlainText().replace(u'\n', u"\r\n"_s));
    }

private:
    // Takes back the end of what was just typed or pasted, as much as goes
    // over the limit.
    void limitTyping(int position, int, int added) {
        if (filling_ || added <= 0)
            return;
        const QString text = toPlainText();
        qsizetype excess = storedSize(text) - limit_;
        if (excess <= 0)
            return;
        const int end = std::min(position + added, int(text.size()));
        int start = end;
        while (start > position && excess > 0) {
            --start;
            excess -= text.at(start) == u'\n' ? 2 : 1;
        }
        const QScopedValueRollback filling(filling_, true);
        QTextCursor cut(document());
        cut.setPosition(start);
        cut.setPosition(end, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }

    int limit_;
    bool filling_ = false;
};

BaseDialog::BaseDialog(SymBase& base, QWidget* parent)
    : QDialog(parent), base_(base), order_(QLocale(QLocale::Danish, QLocale::Denmark)) {
    order_.setCaseSensitivity(Qt::CaseInsensitive);
    setWindowTitle(u"Ret og tilføjelser i ord-Basen"_s);

    auto* body = new QHBoxLayout;
    body->addLayout(buildEditColumn());
    note_ = new RecordText(106, kNoteLimit);
    const QFontMetrics metrics = note_->fontMetrics();
    note_->setMinimumSize(metrics.averageCharWidth() * 48, metrics.lineSpacing() * 12);
    auto* noteColumn = new QVBoxLayout;
    noteColumn->addWidget(new QLabel(u"Note"_s));
    noteColumn->addWidget(note_, 1);
    body->addSpacing(metrics.averageCharWidth() * 2);
    body->addLayout(noteColumn, 1);
    body->addLayout(buildCodeColumn());

    auto* root = new QVBoxLayout(this);
    root->addLayout(body, 1);
    root->addSpacing(metrics.averageCharWidth());
    root->addLayout(buildCommandRow());

    fillCodeLists();
    showRecord();
    word_->setFocus();
}

QLayout* BaseDialog::buildEditColumn() {
    word_ = new QLineEdit;
    word_->setObjectName(u"102"_s);
    word_->setMaxLength(kWordChars);
    word_->setValidator(new UpperCase(word_));
    const int charWidth = word_->fontMetrics().averageCharWidth();
    word_->setMinimumWidth(charWidth * 32);

    synonyms_ = new QComboBox;
    synonyms_->setObjectName(u"155"_s);
    synonyms_->setEditable(true);
    // " Tilføj " alone puts texts into the list, and the edit field shows
    // what the user typed, not a guess from the list.
    synonyms_->setInsertPolicy(QComboBox::NoInsert);
    synonyms_->setCompleter(nullptr);
    synonyms_->setMaxVisibleItems(20);
    synonyms_->lineEdit()->installEventFilter(this);

    auto* add = button(u" Tilføj "_s, 108);
    connect(add, &QPushButton::clicked, this, &BaseDialog::addSynonym);
    auto* remove = button(u"Slet"_s, 105);
    connect(remove, &QPushButton::clicked, this, &BaseDialog::removeSynonym);

    inflections_ = new RecordText(131, kInflectionLimit);
    inflections_->setFixedHeight(inflections_->fontMetrics().lineSpacing() * 5 +
                                 2 * inflections_->frameWidth() + 8);

    auto* synonymHead = new QHBoxLayout;
    synonymHead->addWidget(new QLabel(u"Synonymer"_s), 1);
    synonymHead->addWidget(add);
    synonymHead->addWidget(remove);

    auto* column = new QGridLayout;
    column->addWidget(new QLabel(u"Ord:"_s), 0, 0);
    column->addWidget(word_, 0, 1);
    column->setRowMinimumHeight(1, charWidth);
    column->addLayout(synonymHead, 2, 0, 1, 2);
    column->addWidget(synonyms_, 3, 0, 1, 2);
    column->setRowMinimumHeight(4, charWidth);
    column->addWidget(new QLabel(u"Bøjninger m.v."_s), 5, 0, 1, 2);
    column->addWidget(inflections_, 6, 0, 1, 2);
    column->setRowStretch(7, 1);
    return column;
}

// The controls that hold the word's codes. They are never shown, so they
// take no room in the layout.
QLayout* BaseDialog::buildCodeColumn() {
    grammar_ = codeList(202);
    sources_ = codeList(203);
    synonymSources_ = new QComboBox;
    synonymSources_->setObjectName(u"204"_s);

    auto* column = new QVBoxLayout;
    const struct {
        const char16_t* caption;
        QWidget* control;
    } rows[] = {{u"Grammatik", grammar_},
                {u"Kilde(r)", sources_},
                {u"Synonymers kildekoder", synonymSources_}};
    for (const auto& row : rows) {
        auto* label = new QLabel(QString::fromUtf16(row.caption));
        for (QWidget* w : {static_cast<QWidget*>(label), row.control}) {
            w->hide();
            column->addWidget(w);
        }
    }
    return column;
}

QLayout* BaseDialog::buildCommandRow() {
    const struct {
        const char16_t* caption;
        int id;
        void (BaseDialog::*command)();
    } commands[] = {{u"Søg", 127, &BaseDialog::search},
                    {u" Gem ", 210, &BaseDialog::store},
                    {u"Slet", 141, &BaseDialog::removeWord},
                    {u"Næste", 142, &BaseDialog::next},
                    {u" Forud", 245, &BaseDialog::previous}};
    auto* row = new QHBoxLayout;
    const int gap = fontMetrics().averageCharWidth() * 3;
    for (const auto& c : commands) {
        auto* b = button(QString::fromUtf16(c.caption), c.id);
        connect(b, &QPushButton::clicked, this, c.command);
        // Enter in the word line looks the word up.
        b->setDefault(c.command == &BaseDialog::search);
        // The walk stands apart from the commands on the word itself.
        if (c.id == 142)
            row->addSpacing(gap);
        row->addWidget(b);
    }
    row->addSpacing(gap);
    row->addStretch();
    auto* out = button(u" Ud "_s, 2);
    connect(out, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(out);
    return row;
}

void BaseDialog::fillCodeLists() {
    for (const auto& [list, table] :
         {std::pair{sources_, &base_.wordSources()}, std::pair{grammar_, &base_.grammar()}}) {
        for (const QByteArray& name : namesOf(*table)) {
            auto* item = new QListWidgetItem(platform::fromWin1252(name), list);
            item->setData(Qt::UserRole, name);
        }
    }
    for (const QByteArray& name : namesOf(base_.synonymSources()))
        synonymSources_->addItem(platform::fromWin1252(name), name);
}

void BaseDialog::edit(SymBase& base, QWidget* parent) {
    BaseDialog dialog(base, parent);
    dialog.exec();
}

void BaseDialog::insertSynonym(const QString& text) {
    const KeepEditText keep(synonyms_);
    int row = 0;
    while (row < synonyms_->count() && order_.compare(synonyms_->itemText(row), text) <= 0)
        ++row;
    synonyms_->insertItem(row, text);
}

void BaseDialog::showRecord() {
    const BASESTRUCT& record = base_.record();
    for (const BASESTRUCT_SYNONYM& synonym : record.synonymer) {
        const QString text = fromField(synonym.tekst, sizeof synonym.tekst);
        if (!text.isEmpty())
            insertSynonym(text);
    }
    word_->setText(fromField(record.ord, sizeof record.ord));
    inflections_->showField(record.boejninger, sizeof record.boejninger);
    note_->showField(record.note, sizeof record.note);
    selectBits(sources_, base_.wordSources(), record.kilder);
    selectBits(grammar_, base_.grammar(), record.grammatik);
}

void BaseDialog::clearForm() {
    word_->clear();
    synonyms_->clear();
    synonyms_->clearEditText();
    inflections_->clear();
    note_->clear();
    sources_->clearSelection();
    grammar_->clearSelection();
}

void BaseDialog::search() {
    const QByteArray word = platform::toWin1252(word_->text());
    clearForm();
    base_.load(word);
    showRecord();
}

void BaseDialog::store() {
    const QByteArray word = platform::toWin1252(word_->text());
    if (word.isEmpty())
        return refuse(u"Der er intet ord at gemme."_s);
    const int count = synonyms_->count();
    if (count > wordbase::kSynonyms)
        return refuse(u"Der er %1 synonymer; et ord kan højst have %2."_s.arg(count).arg(
            wordbase::kSynonyms));

    // The form goes into a copy first, so that a text that does not fit
    // leaves the record as it was.
    auto built = std::make_unique<BASESTRUCT>(base_.record());
    // The list shows synonyms without their source codes. A synonym of the
    // word on show that comes back without a typed number keeps the code it
    // had, so that storing a word does not wipe its sources.
    QHash<QByteArray, unsigned char> codes;
    if (QByteArray(built->ord, qsizetype(strnlen(built->ord, sizeof built->ord))) == word)
        for (const BASESTRUCT_SYNONYM& old : built->synonymer)
            codes.insert(QByteArray(old.tekst, qsizetype(strnlen(old.tekst, sizeof old.tekst))),
                         old.kode);
    if (!put(built->ord, word))
        return refuse(u"Ordet er for langt: højst %1 tegn."_s.arg(sizeof built->ord - 1));
    for (int j = 0; j < wordbase::kSynonyms; ++j) {
        BASESTRUCT_SYNONYM& slot = built->synonymer[j];
        if (j >= count) {
            std::memset(slot.tekst, 0, sizeof slot.tekst);
            continue;
        }
        const QByteArray typed = platform::toWin1252(synonyms_->itemText(j));
        const std::optional<wordbase::SynonymText> split = wordbase::splitSynonym(typed);
        if (!put(slot.tekst, split ? split->text : typed, true))
            return refuse(u"Synonymet »%1« er for langt: højst %2 tegn."_s.arg(
                synonyms_->itemText(j), QString::number(sizeof slot.tekst)));
        if (!split)
            continue;
        QByteArray unnumbered = typed;
        while (unnumbered.endsWith(' '))
            unnumbered.chop(1);
        const bool numberTyped = unnumbered != split->text;
        slot.kode =
            !numberTyped && codes.contains(split->text) ? codes.value(split->text) : split->code;
    }
    if (!put(built->boejninger, inflections_->recordText()))
        return refuse(
            u"Bøjningerne er for lange: højst %1 tegn, et linjeskift tæller for to."_s.arg(
                sizeof built->boejninger - 1));
    if (!put(built->note, note_->recordText()))
        return refuse(u"Noten er for lang: højst %1 tegn, et linjeskift tæller for to."_s.arg(
            sizeof built->note - 1));
    built->kilder = storedBits(sources_, base_.wordSources(), built->kilder);
    built->grammatik = storedBits(grammar_, base_.grammar(), built->grammatik);

    base_.record() = *built;
    if (!base_.save())
        platform::showMessage(u"Ordet kunne ikke gemmes i ordbasen."_s, u"Pas På"_s,
                              platform::Icon::Exclamation);
}

void BaseDialog::addSynonym() {
    const QString text = synonyms_->currentText().left(kAddedSynonymChars);
    // An empty text would end the synonym list in the record.
    if (text.isEmpty() || synonyms_->findText(text, Qt::MatchFixedString) >= 0)
        return;
    insertSynonym(text);
}

void BaseDialog::removeSynonym() {
    const QString text = synonyms_->currentText();
    if (platform::showMessage(text, u"Vil du slette ?"_s, platform::Icon::None,
                              platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
    const int row = synonyms_->findText(text, Qt::MatchFixedString);
    if (row < 0)
        return;
    const KeepEditText keep(synonyms_);
    synonyms_->removeItem(row);
}

void BaseDialog::step(bool (SymBase::*walk)()) {
    clearForm();
    if (!(base_.*walk)())
        base_.clearRecord(); // past either end: an empty form to start a new word
    showRecord();
}

void BaseDialog::next() {
    step(&SymBase::next);
}

void BaseDialog::previous() {
    step(&SymBase::previous);
}

void BaseDialog::removeWord() {
    const QString shown = word_->text();
    // The record takes the word only once the user has agreed: on "Nej" the
    // form and the record stay as they were.
    if (platform::showMessage(u"Vil du slette ordet\n >>%1<<"_s.arg(shown), u"Pas På"_s,
                              platform::Icon::Question,
                              platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
    clearForm();
    put(base_.record().ord, platform::toWin1252(shown).left(kWordChars));
    base_.remove();
    base_.clearRecord();
    showRecord();
}

bool BaseDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the synonym field adds the synonym rather than looking up the
    // word, which would throw away the synonyms not yet stored.
    if (watched == synonyms_->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addSynonym();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
