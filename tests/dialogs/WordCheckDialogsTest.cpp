/*
 * Exercises two word-check dialogs through their numbered controls. The WordList fixture builds
 * numbered word entries and opens an opslagsdia over them with two callbacks, one recording each
 * word whose button is pressed and one counting presses of the names button. Its helpers then read
 * the visible rows and the status label to follow the dialog's ten-row paging as the scroll bar
 * moves. The NamesDialog fixture opens a slettedia over a DeleteLists and a start folder and
 * checks that its two file-name fields reach the lists only on accept. In both fixtures a
 * MessageRecorder collects the messages and file requests the dialogs raise and supplies scripted
 * answers to them.
 */
#include "TestApplication.h"

#include "dialogs/opslagsdia.h"
#include "dialogs/slettedia.h"
#include "platform/MessageRecorder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using WordCheck::WordEntry;

namespace {

// Row r's controls (from 0), as the dialog numbers them.
constexpr int kWord[] = {123, 116, 117, 129, 111, 135, 141, 146, 152, 158};
constexpr int kSynonyms[] = {112, 104, 118, 130, 124, 136, 142, 147, 153, 159};
// Each table is indexed by visible row, not by word. kDelete1[2] is the first delete box of the
// third row, whichever word that row holds after scrolling.
constexpr int kDelete1[] = {125, 105, 119, 131, 113, 137, 143, 148, 154, 160};
constexpr int kDelete2[] = {126, 106, 120, 132, 114, 138, 144, 149, 155, 161};
constexpr int kPosition[] = {107, 115, 121, 133, 127, 139, 145, 150, 156, 162};

// Word i (from 0) gets the text ORD<i+1>, a synonym count cycling 0, 1, 2 and the position column
// i+1 on row 2. So the third word, ORD3, shows synonyms 2 and the position "3,2".
std::vector<WordEntry> numberedWords(int count) {
    std::vector<WordEntry> words(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        words[size_t(i)].text = "ORD" + QByteArray::number(i + 1);
        words[size_t(i)].synonyms = i % 3;
        words[size_t(i)].column = i + 1;
        words[size_t(i)].row = 2;
    }
    return words;
}

class WordList : public ::testing::Test {
protected:
    // ensureApplication must run before any widget is made. The words vector is filled before the
    // dialog is built over it, and accept writes the ticks back into this same vector.
    void open(int count) {
        testfiles::ensureApplication();
        words = numberedWords(count);
        dialog = std::make_unique<opslagsdia>(
            words, [this](const QByteArray& w) { opened << w; }, [this] { ++namesOpened; });
        dialog->show();
    }
    // qobject_cast returns null when the control with this id is not a W, so the caller must pass
    // the type the dialog really uses.
    template <typename W> W* at(int id) const { return qobject_cast<W*>(dialog->control(id)); }
    QString status() const { return at<QLabel>(109)->text(); }
    // The words on the rows that are shown.
    QStringList page() const {
        // A row counts only while its word button is visible, so the result is the words on the
        // rows in use, in row order.
        QStringList shown;
        for (int id : kWord)
            if (at<QPushButton>(id)->isVisible())
                shown << at<QPushButton>(id)->text();
        return shown;
    }
    // Setting the value emits the scroll bar's change signal, and that is what makes the dialog
    // refill its rows from this position.
    void scrollTo(int position) { at<QScrollBar>(108)->setValue(position); }

    platform::MessageRecorder messages;
    std::vector<WordEntry> words;
    std::unique_ptr<opslagsdia> dialog;
    QList<QByteArray> opened;
    int namesOpened = 0;
};

} // namespace

TEST_F(WordList, PagesOfTenFollowTheScrollBar) {
    open(30);
    EXPECT_EQ(page().size(), 10);
    EXPECT_EQ(page().first(), u"ORD1"_s);
    EXPECT_EQ(status(), u"Ord 1 - 10 af i alt 30"_s);
    EXPECT_EQ(at<QLabel>(kSynonyms[0])->text(), u" - "_s);
    EXPECT_EQ(at<QLabel>(kSynonyms[1])->text(), u"1"_s);
    EXPECT_EQ(at<QLabel>(kPosition[2])->text(), u"3,2"_s);
    // The range is 0 to the word count with a page step of 10, so position p shows words p+1 to
    // p+10, clipped at the last word.
    EXPECT_EQ(at<QScrollBar>(108)->maximum(), 30);
    EXPECT_EQ(at<QScrollBar>(108)->pageStep(), 10);

    scrollTo(20);
    EXPECT_EQ(page(), (QStringList{u"ORD21"_s, u"ORD22"_s, u"ORD23"_s, u"ORD24"_s, u"ORD25"_s,
                                   u"ORD26"_s, u"ORD27"_s, u"ORD28"_s, u"ORD29"_s, u"ORD30"_s}));
    EXPECT_EQ(status(), u"Ord 21 - 30 af i alt 30"_s);
    // At 25 only words 26 to 30 remain, so five rows show. At 30 none show, while the status still
    // counts from p+1.
    scrollTo(25);
    EXPECT_EQ(page().size(), 5);
    scrollTo(30);
    EXPECT_TRUE(page().isEmpty());
    EXPECT_EQ(status(), u"Ord 31 - 30 af i alt 30"_s);
}

// With no words the status reads "1 - 0", the same p+1 to p+10-clipped form as a full page.
TEST_F(WordList, NoWordsHidesEveryRow) {
    open(0);
    EXPECT_TRUE(page().isEmpty());
    EXPECT_EQ(status(), u"Ord 1 - 0 af i alt 0"_s);
}

// Ticks belong to words, not rows. Row 2 at position 0 is word 3 (index 2), while at position 20
// the same row is word 23 and shows unticked. Row 4 at position 20 is word 25 (index 24).
TEST_F(WordList, TicksSurviveScrollingAndOkKeepsThemInTheWords) {
    open(30);
    at<QCheckBox>(kDelete1[2])->setChecked(true);
    scrollTo(20);
    EXPECT_FALSE(at<QCheckBox>(kDelete1[2])->isChecked());
    at<QCheckBox>(kDelete2[4])->setChecked(true);
    scrollTo(0);
    EXPECT_TRUE(at<QCheckBox>(kDelete1[2])->isChecked());
    scrollTo(20);
    EXPECT_TRUE(at<QCheckBox>(kDelete2[4])->isChecked());
    at<QCheckBox>(kDelete1[4])->setChecked(true);
    dialog->accept();
    EXPECT_TRUE(words[2].delete1);
    EXPECT_TRUE(words[24].delete1);
    EXPECT_TRUE(words[24].delete2);
    // Exactly three ticks in all proves that no other word picked up a tick from a reused row.
    int ticked = 0;
    for (const WordEntry& w : words)
        ticked += w.delete1 + w.delete2;
    EXPECT_EQ(ticked, 3);
}

// With 12 words at position 10, row 1 holds ORD12, so its click hands that word to the first
// callback. Button 164 triggers the second callback, and button 9 shows the help as one message.
TEST_F(WordList, ButtonsOpenTheWordTheNamesAndTheHelp) {
    open(12);
    scrollTo(10);
    at<QPushButton>(kWord[1])->click();
    EXPECT_EQ(opened, QList<QByteArray>{"ORD12"});
    at<QPushButton>(164)->click();
    EXPECT_EQ(namesOpened, 1);
    at<QPushButton>(9)->click();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, u"Hjælp til 'Tjek ord i krydsen'"_s);
    const QString help = messages.messages()[0].text;
    EXPECT_TRUE(help.startsWith(u"Her kan du dels få en hurtig oversigt over. hvilke ord"_s));
    EXPECT_TRUE(help.contains(u"database. \nVi har"_s));
    EXPECT_TRUE(help.contains(u"det ord. \n   Du har"_s));
    EXPECT_TRUE(help.endsWith(u"nederst i dialogboksen. "_s));
}

namespace {

class NamesDialog : public ::testing::Test {
protected:
    void SetUp() override {
        testfiles::ensureApplication();
        // A default DeleteLists holds sletfil.txt and extrafil.txt, which is what the fields show
        // on opening.
        dialog = std::make_unique<slettedia>(lists, u"/start"_s);
    }
    QLineEdit* edit(int id) const { return qobject_cast<QLineEdit*>(dialog->control(id)); }

    platform::MessageRecorder messages;
    WordCheck::DeleteLists lists;
    std::unique_ptr<slettedia> dialog;
};

} // namespace

TEST_F(NamesDialog, ShowsTheNamesAndTakesThemOnOkOnly) {
    EXPECT_EQ(edit(105)->text(), u"sletfil.txt"_s);
    EXPECT_EQ(edit(102)->text(), u"extrafil.txt"_s);
    edit(105)->setText(u"a.txt"_s);
    // Reject leaves the lists as they were even though a field was edited.
    dialog->reject();
    EXPECT_EQ(lists.first, u"sletfil.txt"_s);

    edit(105)->setText(u"a.txt"_s);
    edit(102)->setText(u"b.txt"_s);
    dialog->accept();
    EXPECT_EQ(lists.first, u"a.txt"_s);
    EXPECT_EQ(lists.second, u"b.txt"_s);
}

TEST_F(NamesDialog, BrowseStartsWhereTheProgramStartedAndALongNameIsRefused) {
    // The next file request will return this path, as if the user had picked it.
    messages.scriptFile(u"/home/anna/ord/slet.txt"_s);
    // Browse asks for a file named from the start folder joined with the second field's name. The
    // chosen path goes into field 102 only.
    qobject_cast<QPushButton*>(dialog->control(106))->click();
    ASSERT_EQ(messages.fileRequests().size(), 1);
    const platform::FileRequest& request = messages.fileRequests()[0];
    EXPECT_EQ(request.caption, u"Vælg fil til sletteord"_s);
    EXPECT_EQ(request.data.filter, u"Tekst (*.txt)|*.txt|All Files (*.*)|*.*|"_s);
    EXPECT_EQ(request.data.defaultExtension, u"txt"_s);
    EXPECT_EQ(request.data.fileName, u"/start/extrafil.txt"_s);
    EXPECT_EQ(edit(102)->text(), u"/home/anna/ord/slet.txt"_s);
    EXPECT_EQ(edit(105)->text(), u"sletfil.txt"_s);

    // More than a name holds: refused, the dialog stays and nothing is taken.
    dialog->show();
    edit(105)->setText(QString(256, u'x'));
    // Accept refuses the over-long name with one message and returns before copying anything. So
    // the dialog stays visible, and even the path browsed into field 102 is not taken.
    dialog->accept();
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(lists.first, u"sletfil.txt"_s);
    EXPECT_EQ(lists.second, u"extrafil.txt"_s);
}
