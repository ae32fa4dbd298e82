/*
 * Shows the crossword's solution words ten at a time on a fixed set of row controls, which
 * fillPage refills from the word list whenever the scroll bar moves. The list is held by
 * reference. keepTicks copies the check boxes back into it, both before a page is left and on OK.
 * Clicking a word hands its bytes to the openWord callback, and "Filnavne" runs the editNames
 * callback. Every control has its numeric id as its object name, so control finds it by number.
 */
#include "opslagsdia.h"

#include "OkCancelButtons.h"
#include "platform/Messages.h"
#include "platform/Win1252.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The ids of each row's controls, rows from the top.
constexpr int kWordIds[] = {123, 116, 117, 129, 111, 135, 141, 146, 152, 158};
constexpr int kSynonymIds[] = {112, 104, 118, 130, 124, 136, 142, 147, 153, 159};
constexpr int kDelete1Ids[] = {125, 105, 119, 131, 113, 137, 143, 148, 154, 160};
constexpr int kDelete2Ids[] = {126, 106, 120, 132, 114, 138, 144, 149, 155, 161};
constexpr int kPositionIds[] = {107, 115, 121, 133, 127, 139, 145, 150, 156, 162};
// The hidden boxes are never shown; they carry each entry's selected flag onto a page and back
// unchanged.
constexpr int kHiddenIds[] = {122, 101, 103, 128, 110, 134, 140, 151, 157, 163};

// Sets the widget's object name to the id and returns the same widget, so it can wrap a new inside
// an initializer.
template <typename W> W* withId(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace

opslagsdia::opslagsdia(std::vector<WordCheck::WordEntry>& words,
                       std::function<void(const QByteArray&)> openWord,
                       std::function<void()> editNames, QWidget* parent)
    : QDialog(parent), words_(words), openWord_(std::move(openWord)),
      scroll_(withId(new QScrollBar(Qt::Vertical), 108)), status_(withId(new QLabel, 109)) {
    setWindowTitle(u"Se løsningsord i denne kryds - og slet dem du ikke vil se mere"_s);

    auto* table = new QGridLayout;
    table->setHorizontalSpacing(14);
    const QStringList headings = {u"Ord / slå op"_s, u"synonym"_s, u"slet1"_s, u"slet2"_s,
                                  u"position"_s};
    for (int c = 0; c < headings.size(); ++c) {
        auto* heading = new QLabel(headings[c]);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        table->addWidget(heading, 0, c, c == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    }
    // About 24 average characters, so the word column does not shrink to fit its shortest word.
    const int wordWidth = fontMetrics().averageCharWidth() * 24;
    for (int r = 0; r < kRows; ++r) {
        Row& row = rows_[size_t(r)];
        row.word = withId(new QPushButton, kWordIds[r]);
        row.word->setMinimumWidth(wordWidth);
        row.word->setStyleSheet(u"text-align: left; padding: 2px 8px;"_s);
        row.synonyms = withId(new QLabel, kSynonymIds[r]);
        row.delete1 = withId(new QCheckBox, kDelete1Ids[r]);
        row.delete2 = withId(new QCheckBox, kDelete2Ids[r]);
        row.position = withId(new QLabel, kPositionIds[r]);
        row.hidden = withId(new QCheckBox, kHiddenIds[r]);
        row.hidden->setVisible(false);
        table->addWidget(row.word, r + 1, 0);
        table->addWidget(row.synonyms, r + 1, 1, Qt::AlignHCenter);
        table->addWidget(row.delete1, r + 1, 2, Qt::AlignHCenter);
        table->addWidget(row.delete2, r + 1, 3, Qt::AlignHCenter);
        table->addWidget(row.position, r + 1, 4, Qt::AlignHCenter);
        // The row number is captured, not the word: first_ is read at the click, so the button
        // opens whatever word the row shows on the current page.
        connect(row.word, &QPushButton::clicked, this, [this, r] {
            const size_t index = size_t(first_ + r);
            if (index < words_.size() && openWord_)
                openWord_(words_[index].text);
        });
    }
    // The rows keep their places when fewer are shown.
    for (int r = 1; r <= kRows; ++r)
        table->setRowMinimumHeight(r, rows_[0].word->sizeHint().height());

    // The bar's value is the index of the top word: one step per word, and a page step of one page
    // of rows.
    scroll_->setRange(0, int(words_.size()));
    scroll_->setPageStep(kRows);
    scroll_->setSingleStep(1);
    connect(scroll_, &QScrollBar::valueChanged, this, &opslagsdia::scrolledTo);

    QDialogButtonBox* buttons =
        okCancelHelpButtons(this, helpText(), u"Hjælp til 'Tjek ord i krydsen'"_s);
    QPushButton* names = buttons->addButton(u"Filnavne"_s, QDialogButtonBox::ActionRole);
    names->setObjectName(u"164"_s);
    // The lambda takes over the callback; without one the button does nothing.
    connect(names, &QPushButton::clicked, this, [editNames = std::move(editNames)] {
        if (editNames)
            editNames();
    });

    auto* page = new QHBoxLayout;
    page->addLayout(table, 1);
    page->addWidget(scroll_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(withId(new QLabel(u"Tryk på et ord for at slå det op i ordbasen, og "
                                        u"sæt flueben ud for de ord du vil samle i "
                                        u"slettelisterne."_s),
                             102));
    layout->addLayout(page);
    layout->addWidget(status_);
    layout->addWidget(buttons);
    fillPage();
}

// Looks up a control by its id among the dialog's children; an id that no control carries gives
// null.
QWidget* opslagsdia::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void opslagsdia::fillPage() {
    const int count = int(words_.size());
    for (int r = 0; r < kRows; ++r) {
        Row& row = rows_[size_t(r)];
        const int index = first_ + r;
        // Rows past the end of the list are hidden rather than emptied, so a short last page shows
        // only its own words.
        const bool shown = index < count;
        for (QWidget* w : {static_cast<QWidget*>(row.word), static_cast<QWidget*>(row.synonyms),
                           static_cast<QWidget*>(row.delete1), static_cast<QWidget*>(row.delete2),
                           static_cast<QWidget*>(row.position)})
            w->setVisible(shown);
        if (!shown)
            continue;
        const WordCheck::WordEntry& entry = words_[size_t(index)];
        row.word->setText(platform::fromWin1252(entry.text));
        row.synonyms->setText(entry.synonyms == 0 ? u" - "_s : QString::number(entry.synonyms));
        row.delete1->setChecked(entry.delete1);
        row.delete2->setChecked(entry.delete2);
        row.hidden->setChecked(entry.selected);
        row.position->setText(u"%1,%2"_s.arg(entry.column).arg(entry.row));
    }
    // With 25 words and first_ at 20 this reads "Ord 21 - 25 af i alt 25": the second number is
    // capped at the count.
    status_->setText(u"Ord %1 - %2 af i alt %3"_s.arg(first_ + 1)
                         .arg(std::min(first_ + kRows, count))
                         .arg(count));
}

// Copies the three boxes of each shown row back into its word, stopping at the first row past the
// end of the list. It must run while first_ still names the page the boxes show, before first_ or
// the boxes change.
void opslagsdia::keepTicks() {
    for (int r = 0; r < kRows; ++r) {
        const size_t index = size_t(first_ + r);
        if (index >= words_.size())
            break;
        const Row& row = rows_[size_t(r)];
        words_[index].delete1 = row.delete1->isChecked();
        words_[index].delete2 = row.delete2->isChecked();
        words_[index].selected = row.hidden->isChecked();
    }
}

void opslagsdia::scrolledTo(int position) {
    // A move that keeps the same top word changes nothing, so nothing is stored or refilled.
    if (position == first_)
        return;
    // The ticks of the page being left go into the list before the boxes are refilled with the
    // next page; without this step they would be lost.
    keepTicks();
    first_ = position;
    fillPage();
    repaint();
}

// Only the page on show needs keeping here, because pages left earlier are already in the list.
// reject is not overridden, so ticks on pages scrolled away from stay in the list even after
// Cancel.
void opslagsdia::accept() {
    keepTicks();
    QDialog::accept();
}

QString opslagsdia::helpText() {
    return u"Her kan du dels få en hurtig oversigt over. hvilke ord der er brugt som løsningsord "
           u"i (rå-)krydsen. Men du har også adgang både til at få yderligere informationer om "
           u"hvert enkelt ord - tryk på ordet og det bliver slået op i den underliggende "
           u"database. \n"
           u"Vi har på forhånd slået alle ordene op, så du ved siden af boksen med ordet kan se "
           u"hvor mange synonymer der ligger i basen til netop det ord. \n"
           u"   Du har også mulighed for at samle de ord du ikke kan lide i en fil , så du senere "
           u"kan slette dem fra den ordliste Byggeren bruger til at bygge nye kryds. For at øge "
           u"valgmulighederne kan du både samle ord du slet ikke kan lide, og samle ord som du "
           u"bare synes er lidt dumme/svære...og dem kan du samle i hver sin fil. Hvis du fx. "
           u"samler ord du slet ikke kan lide i \"slet1\", så sætter du simpelthen et 'V' i "
           u"kassen ud for det ord du ikke kan lide. Så vil programmet sørge for at ordet bliver "
           u"lagt i filen. Ligeledes kan du angives måske-ord i slet2, og de vil også automatisk "
           u"blive samlet sammen. \n"
           u"Du kan se - og ændre - på navnene på de filer ordene bliver samlet sammen i ved at "
           u"trykke på knappen \"Filnavne\" nederst i dialogboksen. "_s;
}
