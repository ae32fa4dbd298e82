/*
 * Tests BaseDialog, the editor of word-base records, over a SymBase client started from the real
 * library. start either copies the real word file or leaves the base empty. It copies the three
 * code tables into a temporary folder, makes that folder current and starts the client. Controls
 * are found by an object name equal to their numeric id, and the helpers type, click and read the
 * synonym box through them. A MessageRecorder records every message box and answers it as
 * scripted. Many tests compare the client's record byte for byte before and after, to show that
 * only button 210 writes anything to the record and the base.
 */
#include "dialogs/BaseDialog.h"
#include "EnvGuard.h"
#include "platform/MessageRecorder.h"
#include "platform/Win1252.h"
#include "wordbase/SymBase.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "TestApplication.h"

using namespace Qt::StringLiterals;

namespace {

// strnlen stops at the field's size, so a field with no terminating zero still gives at most size
// bytes.
QByteArray textOf(const char* field, std::size_t size) {
    return QByteArray(field, qsizetype(strnlen(field, size)));
}

// The synonym texts of a record, in slot order, up to the first empty one.
QList<QByteArray> synonymsOf(const BASESTRUCT& r) {
    QList<QByteArray> texts;
    for (const BASESTRUCT_SYNONYM& s : r.synonymer) {
        if (s.tekst[0] == 0)
            break;
        texts.append(textOf(s.tekst, sizeof s.tekst));
    }
    return texts;
}

// Compares the whole struct, including any bytes after each text's terminator, so only a
// byte-identical record counts as the same.
bool sameRecord(const BASESTRUCT& a, const BASESTRUCT& b) {
    return std::memcmp(&a, &b, sizeof(BASESTRUCT)) == 0;
}

// The editor over the real library, with the installation's code tables in
// the working folder: on a copy of the real Danish word file, or on an
// empty base kept in memory.
class WordBaseEditor : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testfiles::ensureApplication(); }

    // The variable and the tables must be in place, and the folder made current, before
    // SymBase::start. The old folder is saved first so TearDown can go back to it.
    void start(bool realWords) {
        previous = QDir::currentPath();
        const QString file = dir.filePath(u"ordfil.dat"_s);
        if (realWords) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(WORDBASE_REAL_FILE), file));
            // The copy is made writable for its owner so the base can save into it.
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        }
        qputenv("TAVLIX_WORDBASE", QFile::encodeName(file));
        for (const char* table : {"Synkilde.HAC", "Ordkilde.HAC", "Grammar.HAC"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(WORDBASE_TABLES "/") + QLatin1String(table),
                                    dir.filePath(QLatin1String(table))));
        QDir::setCurrent(dir.path());
        QString error;
        client = SymBase::start(QStringLiteral(WORDBASE_LIBRARY), &error);
        ASSERT_NE(client, nullptr) << error.toStdString();
    }
    // The editor holds a reference to *client, so it is destroyed first.
    void TearDown() override {
        editor.reset();
        client.reset();
        // A test that never called start has no folder to restore.
        if (!previous.isEmpty())
            QDir::setCurrent(previous);
    }

    // Stores a word through the client, as another part of the program would.
    void store(const char* word, std::initializer_list<const char*> synonyms) {
        client->clearRecord();
        std::strcpy(client->record().ord, word);
        int i = 0;
        for (const char* s : synonyms)
            std::strcpy(client->record().synonymer[i++].tekst, s);
        ASSERT_TRUE(client->save());
        client->clearRecord();
    }

    // Replaces any earlier editor and waits until it is exposed, so the key and mouse events that
    // follow reach it.
    BaseDialog& open() {
        editor = std::make_unique<BaseDialog>(*client);
        editor->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        return *editor;
    }

    template <typename T = QWidget> T* control(int id) const {
        T* w = editor->findChild<T*>(QString::number(id));
        EXPECT_NE(w, nullptr) << "no control " << id;
        return w;
    }
    void click(int id) const { QTest::mouseClick(control<QPushButton>(id), Qt::LeftButton); }
    QLineEdit* wordLine() const { return control<QLineEdit>(102); }
    QComboBox* synonymBox() const { return control<QComboBox>(155); }
    // keyClicks types one character at a time, so the line's own input handling applies, such as
    // the capitals and the length limit tested below. setText would bypass it.
    void typeWord(const QString& word) const {
        wordLine()->clear();
        QTest::keyClicks(wordLine(), word);
    }
    // Puts the text in the box's edit field and presses button 108, the add button in these tests.
    void addSynonym(const QString& text) const {
        synonymBox()->setEditText(text);
        click(108);
    }
    // Reads every entry of the synonym box, ignoring its edit text.
    QStringList listed() const {
        QStringList items;
        for (int i = 0; i < synonymBox()->count(); ++i)
            items.append(synonymBox()->itemText(i));
        return items;
    }
    QStringList selected(int listId) const {
        QStringList names;
        for (const QListWidgetItem* item : control<QListWidget>(listId)->selectedItems())
            names.append(item->text());
        return names;
    }

    testfiles::EnvGuard wordFile{"TAVLIX_WORDBASE"};
    platform::MessageRecorder messages;
    QTemporaryDir dir;
    QString previous;
    std::unique_ptr<SymBase> client;
    std::unique_ptr<BaseDialog> editor;
};

// Each code list, and the label that names it, is hidden. The word's source list still selects the
// dictionary entry, while its grammar list selects nothing.
TEST_F(WordBaseEditor, ShowsTheRecordAsItIsWithItsCodesInHiddenLists) {
    start(true);
    ASSERT_TRUE(client->load("CENTRUM"));
    open();
    EXPECT_EQ(editor->windowTitle(), u"Ret og tilføjelser i ord-Basen"_s);
    EXPECT_EQ(wordLine()->text(), u"CENTRUM"_s);
    // Without the codes, in the order of a Danish dictionary.
    EXPECT_EQ(listed(),
              (QStringList{u"(DEN) INDRE BY"_s, u"BYCENTRUM"_s, u"BYKERNE"_s, u"BYMIDTE"_s,
                           u"CENTER"_s, u"CITY"_s, u"CITYOMRÅDE"_s, u"FOKUS"_s, u"HJERTE"_s,
                           u"INDRE BY"_s, u"KNUDEPUNKT"_s, u"MIDTBY"_s, u"MIDTPUNKT"_s,
                           u"SKUDLINJE"_s, u"SYMMETRIPUNKT"_s, u"VÆKSTCENTER"_s}));
    EXPECT_TRUE(synonymBox()->currentText().isEmpty());

    const struct {
        int id;
        QStringList items;
        const char16_t* label;
    } codeLists[] = {
        {202,
         {u"Ukendt"_s, u"Navneord"_s, u"Udsagnsord"_s, u"Tillægsord"_s, u"Biord"_s, u"Andet"_s},
         u"Grammatik"},
        {203, {u"Ukendt"_s, u"Dansk synonymordbog (mythes-da)"_s}, u"Kilde(r)"},
        {204,
         {u"Ukendt"_s, u"Synonym"_s, u"Overbegreb"_s, u"Underbegreb"_s},
         u"Synonymers kildekoder"},
    };
    for (const auto& c : codeLists) {
        SCOPED_TRACE(c.id);
        QWidget* w = control(c.id);
        EXPECT_TRUE(w->isHidden());
        QStringList items;
        // A control may be a list or a combo box. A list must allow multiple selection.
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            EXPECT_EQ(list->selectionMode(), QAbstractItemView::MultiSelection);
            for (int i = 0; i < list->count(); ++i)
                items.append(list->item(i)->text());
        } else {
            auto* box = qobject_cast<QComboBox*>(w);
            ASSERT_NE(box, nullptr);
            for (int i = 0; i < box->count(); ++i)
                items.append(box->itemText(i));
        }
        EXPECT_EQ(items, c.items);
        const QList<QLabel*> labels = editor->findChildren<QLabel*>();
        const auto label = std::find_if(labels.begin(), labels.end(), [&c](QLabel* l) {
            return l->text() == QString::fromUtf16(c.label);
        });
        ASSERT_NE(label, labels.end());
        EXPECT_TRUE((*label)->isHidden());
    }
    EXPECT_EQ(selected(203), QStringList{u"Dansk synonymordbog (mythes-da)"_s});
    EXPECT_TRUE(selected(202).isEmpty());
}

TEST_F(WordBaseEditor, SoegLooksUpTheTypedWordInCapitals) {
    start(true);
    open();
    EXPECT_TRUE(wordLine()->text().isEmpty());
    // The word is typed in lower case, shows in capitals, and button 127 loads its 16 synonyms
    // into the client's record.
    typeWord(u"centrum"_s);
    EXPECT_EQ(wordLine()->text(), u"CENTRUM"_s);
    click(127);
    EXPECT_EQ(listed().size(), 16);
    EXPECT_TRUE(listed().contains(u"MIDTBY"_s));
    EXPECT_TRUE(listed().contains(u"BYKERNE"_s));
    EXPECT_EQ(QByteArray(client->record().ord), "CENTRUM");

    // Not in the base: the form starts a new word with the typed one.
    synonymBox()->setEditText(u"rest"_s);
    typeWord(u"xyzzyq"_s);
    click(127);
    EXPECT_EQ(wordLine()->text(), u"XYZZYQ"_s);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(synonymBox()->currentText().isEmpty());
    EXPECT_TRUE(selected(203).isEmpty());
    EXPECT_EQ(QByteArray(client->record().ord), "XYZZYQ");
    EXPECT_EQ(client->record().synonymer[0].tekst[0], 0);
}

// The snapshot is taken before the editor opens, so any later change to the record shows up.
TEST_F(WordBaseEditor, TilfoejAddsEachTextOnceWhateverItsCase) {
    start(true);
    ASSERT_TRUE(client->load("CENTRUM"));
    const auto before = std::make_unique<BASESTRUCT>(client->record());
    open();
    // Each of these differs from a listed synonym only in case, so the list stays at 16.
    for (const QString& known : {u"midtby"_s, u"Bymidte"_s, u"vækstcenter"_s}) {
        addSynonym(known);
        EXPECT_EQ(listed().size(), 16) << known.toStdString();
    }
    addSynonym(u"zulu"_s);
    addSynonym(u"Østkant"_s);
    // Enter in the synonym field adds too, and looks nothing up.
    synonymBox()->setEditText(u"åsted"_s);
    QTest::keyClick(synonymBox()->lineEdit(), Qt::Key_Return);
    addSynonym(u"ÆBLE"_s);
    addSynonym(QString(50, u'L'));
    // Five new texts plus the 50 L's give 21 entries. The long text is listed as 47 L's and sorts
    // before VÆKSTCENTER, pushing it to index 16. The new texts keep their typed case and follow
    // z, Æ, Ø, Å order.
    const QStringList items = listed();
    EXPECT_EQ(items.size(), 21);
    EXPECT_EQ(items.mid(16),
              (QStringList{u"VÆKSTCENTER"_s, u"zulu"_s, u"ÆBLE"_s, u"Østkant"_s, u"åsted"_s}));
    EXPECT_TRUE(items.contains(QString(47, u'L')));
    EXPECT_EQ(synonymBox()->currentText(), QString(50, u'L'));
    EXPECT_EQ(wordLine()->text(), u"CENTRUM"_s);
    // The record waits for " Gem ".
    EXPECT_TRUE(sameRecord(client->record(), *before));

    // An empty edit text adds nothing.
    synonymBox()->setEditText(QString());
    click(108);
    EXPECT_EQ(listed().size(), 21);
}

// An answer of No leaves MIDTBY listed. Yes removes it from the list but keeps the typed text in
// the field and leaves the record untouched until 210 stores the 15 that remain.
TEST_F(WordBaseEditor, SynonymSletAsksAndTakesTheTextOutOfTheListOnly) {
    start(true);
    ASSERT_TRUE(client->load("CENTRUM"));
    const auto before = std::make_unique<BASESTRUCT>(client->record());
    open();
    synonymBox()->setEditText(u"midtby"_s);
    messages.scriptAnswer(platform::Answer::No);
    click(105);
    ASSERT_EQ(messages.messages().size(), 1);
    const platform::Message& asked = messages.messages().first();
    EXPECT_EQ(asked.text, u"midtby"_s);
    EXPECT_EQ(asked.caption, u"Vil du slette ?"_s);
    EXPECT_EQ(asked.buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(listed().contains(u"MIDTBY"_s));

    messages.scriptAnswer(platform::Answer::Yes);
    click(105);
    EXPECT_FALSE(listed().contains(u"MIDTBY"_s));
    EXPECT_EQ(listed().size(), 15);
    EXPECT_EQ(synonymBox()->currentText(), u"midtby"_s);
    EXPECT_TRUE(sameRecord(client->record(), *before));

    click(210);
    ASSERT_TRUE(client->load("CENTRUM"));
    EXPECT_FALSE(synonymsOf(client->record()).contains("MIDTBY"));
    EXPECT_EQ(synonymsOf(client->record()).size(), 15);
}

// Each case prepares the record, opens the editor and saves at once without edits. The record read
// back must hold the same grammar and source bits, the same synonym texts in any order with the
// same code for each text, and the same note and inflections.
TEST_F(WordBaseEditor, GemKeepsGrammarSourcesAndEveryText) {
    start(true);
    const struct {
        const char* name;
        std::function<void(BASESTRUCT&)> prepare;
    } cases[] = {
        {"a real word with grammar", [this](BASESTRUCT&) { client->load("KLAGE"); }},
        {"codes the tables do not name",
         [](BASESTRUCT& r) {
             std::strcpy(r.ord, "\xC6\xC6\xC6KODER");
             // Bits 20 and 31 are among the set bits and must survive the save.
             r.grammatik = (1u << 1) | (1u << 3) | (1u << 20);
             r.kilder = (1u << 2) | (1u << 31);
             std::strcpy(r.synonymer[0].tekst, "PR\xD8VE");
             std::strcpy(r.note, "F\xF8rste linje\r\nanden linje");
             std::strcpy(r.boejninger, "-n, -r, -rne");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client->clearRecord();
        c.prepare(client->record());
        const auto before = std::make_unique<BASESTRUCT>(client->record());
        const QByteArray word(before->ord);
        ASSERT_FALSE(word.isEmpty());
        open();
        click(210);
        EXPECT_TRUE(messages.messages().isEmpty());

        ASSERT_TRUE(client->load(word));
        const BASESTRUCT& after = client->record();
        EXPECT_EQ(after.grammatik, before->grammatik);
        EXPECT_EQ(after.kilder, before->kilder);
        QList<QByteArray> texts = synonymsOf(*before);
        QList<QByteArray> stored = synonymsOf(after);
        EXPECT_GT(texts.size(), 0);
        std::sort(texts.begin(), texts.end());
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(stored, texts);
        // Synonyms shown without their codes keep them when stored again.
        const auto codesOf = [](const BASESTRUCT& r) {
            QMap<QByteArray, int> codes;
            for (const BASESTRUCT_SYNONYM& syn : r.synonymer)
                if (syn.tekst[0] != '\0')
                    codes.insert(textOf(syn.tekst, sizeof syn.tekst), syn.kode);
            return codes;
        };
        EXPECT_EQ(codesOf(after), codesOf(*before));
        EXPECT_EQ(textOf(after.note, sizeof after.note), textOf(before->note, sizeof before->note));
        EXPECT_EQ(textOf(after.boejninger, sizeof after.boejninger),
                  textOf(before->boejninger, sizeof before->boejninger));
    }
    // After the loop, KLAGE's stored grammar has bits 2 and 3 set.
    ASSERT_TRUE(client->load("KLAGE"));
    EXPECT_EQ(client->record().grammatik, (1u << 2) | (1u << 3)); // Navneord, Udsagnsord
}

// A number at the end of a typed synonym becomes its code. Spaces around it are dropped, as in
// "HJEM  3 " becoming HJEM with code 3. A text with no number keeps code 0. The stored slots come
// out sorted, with "1000" first.
TEST_F(WordBaseEditor, ATypedNumberBecomesTheSynonymsCode) {
    start(false);
    open();
    typeWord(u"hus"_s);
    for (const QString& typed : {u"ORD 12"_s, u"BOLIG 2"_s, u"HJEM  3 "_s, u"1000"_s, u"SKIB"_s})
        addSynonym(typed);
    // A number alone is a synonym of its own; its slot keeps the code it had.
    client->record().synonymer[0].kode = 9;
    click(210);
    EXPECT_TRUE(messages.messages().isEmpty());

    ASSERT_TRUE(client->load("HUS"));
    const BASESTRUCT& r = client->record();
    const struct {
        QByteArray text;
        int code;
    } expected[] = {{"1000", 9}, {"BOLIG", 2}, {"HJEM", 3}, {"ORD", 12}, {"SKIB", 0}};
    ASSERT_EQ(synonymsOf(r).size(), std::size(expected));
    for (int i = 0; i < int(std::size(expected)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textOf(r.synonymer[i].tekst, sizeof r.synonymer[i].tekst), expected[i].text);
        EXPECT_EQ(r.synonymer[i].kode, expected[i].code);
    }
}

// Button 245 steps back and 142 steps forward.
TEST_F(WordBaseEditor, NaesteAndForudWalkAndPastTheEndClearTheForm) {
    start(true);
    open();
    // From an empty record " Forud" finds the last word, as the base orders
    // its bytes.
    click(245);
    EXPECT_EQ(wordLine()->text(), u"ØVRIGHEDSPERSON"_s);
    EXPECT_FALSE(listed().isEmpty());
    EXPECT_EQ(selected(203), QStringList{u"Dansk synonymordbog (mythes-da)"_s});
    click(245);
    EXPECT_EQ(wordLine()->text(), u"ØVRIGHED"_s);
    click(142);
    EXPECT_EQ(wordLine()->text(), u"ØVRIGHEDSPERSON"_s);

    // Stepping forward past the last word empties every field, including the half-typed synonym,
    // the note (106) and the inflections (131). It also empties the record's word.
    synonymBox()->setEditText(u"halvt skrevet"_s);
    click(142);
    EXPECT_TRUE(wordLine()->text().isEmpty());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(synonymBox()->currentText().isEmpty());
    EXPECT_TRUE(control<QPlainTextEdit>(106)->toPlainText().isEmpty());
    EXPECT_TRUE(control<QPlainTextEdit>(131)->toPlainText().isEmpty());
    EXPECT_TRUE(selected(203).isEmpty());
    EXPECT_EQ(client->record().ord[0], 0);
}

// With a single word, 142 clears the form and 245 from the empty form finds HUS. Another 245
// before the first word clears the form again.
TEST_F(WordBaseEditor, NaesteAfterTheOnlyWordClearsTheForm) {
    start(false);
    store("HUS", {"BOLIG"});
    ASSERT_TRUE(client->load("HUS"));
    open();
    EXPECT_EQ(listed(), QStringList{u"BOLIG"_s});
    click(142);
    EXPECT_TRUE(wordLine()->text().isEmpty());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(client->record().ord[0], 0);
    click(245);
    EXPECT_EQ(wordLine()->text(), u"HUS"_s);
    click(245);
    EXPECT_TRUE(wordLine()->text().isEmpty());
}

// Typing "e" at the end makes the form say HUSE while the record is still HUS.
TEST_F(WordBaseEditor, SletOrdetAsksFirstAndNejLeavesEverything) {
    start(false);
    store("HUS", {"BOLIG"});
    store("HUSE", {"BOLIGER"});
    ASSERT_TRUE(client->load("HUS"));
    open();
    // The form's word, not the record's, is the one to delete.
    QTest::keyClick(wordLine(), Qt::Key_End);
    QTest::keyClicks(wordLine(), u"e"_s);
    const auto before = std::make_unique<BASESTRUCT>(client->record());
    // An answer of No leaves the form and the record as they were. Yes deletes HUSE from the base
    // and clears the form, while HUS stays stored.
    messages.scriptAnswer(platform::Answer::No);
    click(141);
    ASSERT_EQ(messages.messages().size(), 1);
    const platform::Message& asked = messages.messages().first();
    EXPECT_EQ(asked.text, u"Vil du slette ordet\n >>HUSE<<"_s);
    EXPECT_EQ(asked.caption, u"Pas På"_s);
    EXPECT_EQ(asked.icon, platform::Icon::Question);
    EXPECT_EQ(asked.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(wordLine()->text(), u"HUSE"_s);
    EXPECT_EQ(listed(), QStringList{u"BOLIG"_s});
    EXPECT_TRUE(sameRecord(client->record(), *before));

    messages.scriptAnswer(platform::Answer::Yes);
    click(141);
    EXPECT_TRUE(wordLine()->text().isEmpty());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(client->record().ord[0], 0);
    EXPECT_FALSE(client->load("HUSE"));
    EXPECT_TRUE(client->load("HUS"));
}

// Each case starts from a cleared record, types "nyt", fills the form and saves. A refusal must
// give one "Pas På" message containing the expected text, leave the record unchanged and store
// nothing under NYT. An empty expected text means the save goes through.
TEST_F(WordBaseEditor, GemRefusesWhatTheRecordCannotHold) {
    start(false);
    const QString at39 = QString(39, u'S');
    const struct {
        const char* name;
        std::function<void()> fill;
        const char16_t* said; // empty: stored
    } cases[] = {
        {"201 synonyms",
         [this] {
             // i runs from 0 to 200, which makes 201 synonyms.
             for (int i = 0; i <= 200; ++i)
                 addSynonym(u"SYN%1X"_s.arg(i));
         },
         u"200"},
        // The message names the synonym as it was typed.
        {"a synonym of 45 bytes", [this] { addSynonym(QString(43, u'A') + u"%2"_s); },
         u"A%2« er for langt: højst 40"},
        {"a synonym of 41 bytes", [this] { addSynonym(u"%1 7"_s.arg(QString(41, u'B'))); }, u"40"},
        {"no word", [this] { wordLine()->clear(); }, u"ord"},
        {"a note that grows past its field as CR LF",
         [this] {
             // Bare line feeds, as a note from elsewhere might have them.
             BASESTRUCT& r = client->record();
             std::strcpy(r.ord, "NYT");
             // With each bare line feed stored as CR LF, 3000 + 2 × 600 = 4200 bytes, which is
             // past 3999.
             std::memset(r.note, 'x', 3000);
             std::memset(r.note + 3000, '\n', 600);
             // The form is cleared and redrawn from the record just changed, so it shows the long
             // note.
             editor->clearForm();
             editor->showRecord();
         },
         u"3999"},
        {"200 synonyms fit, the last filling its field",
         [this, &at39] {
             // Each text is i as three zero-padded digits plus 36 S's, for example "007SSS…", 39
             // bytes. The last one is 40 S's, exactly the field's size.
             for (int i = 0; i < 199; ++i)
                 addSynonym(u"%1"_s.arg(i, 3, 10, QChar(u'0')) + at39.left(36));
             addSynonym(at39 + u'S');
         },
         u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client->clearRecord();
        open();
        typeWord(u"nyt"_s);
        c.fill();
        const auto before = std::make_unique<BASESTRUCT>(client->record());
        messages.clear();
        click(210);
        const QString said = QString::fromUtf16(c.said);
        if (said.isEmpty()) {
            EXPECT_TRUE(messages.messages().isEmpty());
            ASSERT_TRUE(client->load("NYT"));
            EXPECT_EQ(synonymsOf(client->record()).size(), 200);
            EXPECT_EQ(textOf(client->record().synonymer[0].tekst, 40), "000" + QByteArray(36, 'S'));
            EXPECT_EQ(textOf(client->record().synonymer[199].tekst, 40), QByteArray(40, 'S'));
            continue;
        }
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().caption, u"Pas På"_s);
        EXPECT_TRUE(messages.messages().first().text.contains(said))
            << messages.messages().first().text.toStdString();
        EXPECT_TRUE(sameRecord(client->record(), *before));
        EXPECT_FALSE(client->load("NYT"));
    }
}

// "æble ÿ µ " is 9 characters. The line takes only 30 of the 40 x's, so it holds 39 characters: æ
// and ÿ become capitals while µ stays as typed.
TEST_F(WordBaseEditor, TypingStaysWithinEachFieldsLimit) {
    start(false);
    open();
    typeWord(u"æble ÿ µ "_s + QString(40, u'x'));
    EXPECT_EQ(wordLine()->text(), u"ÆBLE Ÿ µ "_s + QString(30, u'X'));

    const struct {
        int id;
        int limit;
    } edits[] = {{106, BaseDialog::kNoteLimit}, {131, BaseDialog::kInflectionLimit}};
    // In each editor, limit - 2 x's plus "abcd" keep only "ab", so at most limit characters fit.
    for (const auto& e : edits) {
        SCOPED_TRACE(e.id);
        QPlainTextEdit* edit = control<QPlainTextEdit>(e.id);
        edit->setFocus();
        edit->insertPlainText(QString(e.limit - 2, u'x'));
        QTest::keyClicks(edit, u"abcd"_s);
        EXPECT_EQ(edit->toPlainText(), QString(e.limit - 2, u'x') + u"ab"_s);
        // A line break is stored as two bytes.
        edit->clear();
        edit->insertPlainText(QString(e.limit - 2, u'x'));
        // The Return makes limit - 1 characters but counts as limit bytes, so the "a" typed next
        // is refused.
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->toPlainText(), QString(e.limit - 2, u'x') + u"\n"_s);
        QTest::keyClick(edit, Qt::Key_A);
        EXPECT_EQ(edit->toPlainText().size(), e.limit - 1);
        // Pasted text is cut at its end, keeping what follows.
        edit->clear();
        edit->insertPlainText(u"[]"_s);
        edit->moveCursor(QTextCursor::Start);
        edit->moveCursor(QTextCursor::NextCharacter);
        // Of limit + 50 pasted characters only limit - 2 fit between the brackets, and the closing
        // "]" stays.
        edit->insertPlainText(QString(e.limit + 50, u'y'));
        EXPECT_EQ(edit->toPlainText(), u"["_s + QString(e.limit - 2, u'y') + u"]"_s);
    }

    // A longer text from the record is shown whole; it may only shrink.
    std::memset(client->record().note, 'n', sizeof client->record().note - 1);
    editor->clearForm();
    editor->showRecord();
    QPlainTextEdit* note = control<QPlainTextEdit>(106);
    EXPECT_EQ(note->toPlainText().size(), 3999);
    note->moveCursor(QTextCursor::End);
    // The typed "z" is refused, so the note stays at 3999 'n'.
    QTest::keyClicks(note, u"z"_s);
    EXPECT_EQ(note->toPlainText(), QString(3999, u'n'));
}

} // namespace
