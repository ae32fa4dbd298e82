/*
 * Tests the word-check commands of the running program against a word base started from the
 * library. The base lives in a temporary file named through the TAVLIX_WORDBASE environment
 * variable. SetUp stores two words, starts the program, hands it the base and opens a new 3×3
 * crossword. Each test queues a callback with answerWhenOpen before dispatching a command through
 * the frame, so the modal dialog that opens is answered from inside the test. Results are then
 * checked in the files written, in the program's state or in the recorded messages.
 */
#include "AppFixture.h"

#include "EnvGuard.h"
#include "ModalAnswer.h"
#include "TestFiles.h"
#include "app/TVorkelFrame.h"
#include "app/TVorkelMDIChild.h"
#include "app/TVorkelMDIClient.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/TLedeDialog.h"
#include "dialogs/opslagsdia.h"
#include "dialogs/slettedia.h"
#include "resources/CommandIds.h"
#include "view/TVorkelWindow.h"
#include "wordbase/SymBase.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The running program with a word base of its own (an empty one in a
// temporary folder, holding the words the test stores) and a crossword
// window on "KAT" over "O.E" over "PIL".
class WordCheckCommands : public AppFixture {
protected:
    // The order matters here. The variable must be set before SymBase::start so the base opens the
    // temporary file. The words are stored before the program starts and receives the base.
    void SetUp() override {
        AppFixture::SetUp();
        qputenv("TAVLIX_WORDBASE", QFile::encodeName(workFile(u"ordfil.dat"_s)));
        QString error;
        base = SymBase::start(QStringLiteral(WORDBASE_LIBRARY), &error);
        ASSERT_NE(base, nullptr) << error.toStdString();
        store("KAT", {"MIS", "KILLING"});
        store("HUS", {"BOLIG"});
        startInstalled();
        running->setWordBase(base.get());
        frame = running->frame();
        // CmFileNew returns the new child window, whose document is then resized and filled cell
        // by cell.
        child = frame->client()->CmFileNew();
        child->view()->document().Resize(3, 3);
        Samling& grid = child->view()->document().grid;
        const char* rows[] = {"KAT", "O.E", "PIL"};
        // Cells are indexed from 1, so cell (x, y) takes rows[y - 1][x - 1]. The '.' in the middle
        // makes (2, 2) a clue cell holding "LEDE".
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x) {
                if (rows[y - 1][x - 1] == '.')
                    grid.Cell(x, y).SetClue("LEDE");
                else
                    grid.Cell(x, y).SetLetter(rows[y - 1][x - 1]);
            }
    }
    // The program's pointer to the base is cleared before base.reset() destroys the base. The
    // check on running covers a SetUp that failed before starting the program.
    void TearDown() override {
        if (running)
            running->setWordBase(nullptr);
        AppFixture::TearDown();
        base.reset();
    }

    // Copies the word and its synonyms into the record's fixed fields, filling slots from 0 in
    // order, then requires the save to succeed.
    void store(const char* word, std::initializer_list<const char*> synonyms) {
        base->clearRecord();
        std::strcpy(base->record().ord, word);
        int i = 0;
        for (const char* s : synonyms)
            std::strcpy(base->record().synonymer[i++].tekst, s);
        ASSERT_TRUE(base->save());
    }

    // As the first member, it is constructed first and destroyed last, after base.
    testfiles::EnvGuard wordFile{"TAVLIX_WORDBASE"};
    std::unique_ptr<SymBase> base;
    TVorkelFrame* frame = nullptr;
    TVorkelMDIChild* child = nullptr;
};

} // namespace

// The first run ticks three boxes and cancels. The second run ticks the same boxes and confirms.
TEST_F(WordCheckCommands, TickedWordsGoToTheListsOnOkAndNowhereOnCancel) {
    QStringList counts;
    testfiles::answerWhenOpen<opslagsdia>([&counts](opslagsdia& d) {
        // KAT is the first word across, with the two synonyms stored.
        counts << qobject_cast<QPushButton*>(d.control(123))->text()
               << d.findChild<QWidget*>(u"112"_s)->property("text").toString();
        qobject_cast<QCheckBox*>(d.control(125))->setChecked(true); // KAT to slet1
        qobject_cast<QCheckBox*>(d.control(126))->setChecked(true); // and to slet2
        qobject_cast<QCheckBox*>(d.control(106))->setChecked(true); // O to slet2
        d.reject();
    });
    frame->dispatch(Cmd::CheckWords);
    EXPECT_EQ(counts, (QStringList{u"KAT"_s, u"2"_s}));
    // A cancelled check writes neither list, not even as an empty file.
    EXPECT_FALSE(QFile::exists(workFile(u"sletfil.txt"_s)));
    EXPECT_FALSE(QFile::exists(workFile(u"extrafil.txt"_s)));

    testfiles::answerWhenOpen<opslagsdia>([](opslagsdia& d) {
        qobject_cast<QCheckBox*>(d.control(125))->setChecked(true);
        qobject_cast<QCheckBox*>(d.control(126))->setChecked(true);
        qobject_cast<QCheckBox*>(d.control(106))->setChecked(true);
        d.accept();
    });
    frame->dispatch(Cmd::CheckWords);
    EXPECT_EQ(testfiles::read(workFile(u"sletfil.txt"_s)), "KAT\r\n");
    // Each word written is followed by CR LF. KAT appears in both lists, and O appears only in the
    // second.
    EXPECT_EQ(testfiles::read(workFile(u"extrafil.txt"_s)), "KAT\r\nO\r\n");
}

// Only the first name is changed through control 105, and the second keeps "extrafil.txt".
TEST_F(WordCheckCommands, TheNamesDialogSetsWhereTheWordsGo) {
    testfiles::answerWhenOpen<slettedia>([](slettedia& d) {
        qobject_cast<QLineEdit*>(d.control(105))->setText(u"mine.txt"_s);
        d.accept();
    });
    frame->dispatch(Cmd::DeleteListNames);
    EXPECT_EQ(running->deleteLists.first, u"mine.txt"_s);
    EXPECT_EQ(running->deleteLists.second, u"extrafil.txt"_s);
}

// The clue editor opens on the clue cell (2, 2) and looks up the lower-case "hus" with button 251
// before being cancelled. The word-base dialog then shows "HUS" in capitals, so the lookup is
// still there after the cancel.
TEST_F(WordCheckCommands, OrdbaseShowsTheWordTheClueEditorLookedUp) {
    testfiles::answerWhenOpen<TLedeDialog>([](TLedeDialog& d) {
        d.synonymEdit()->setText(u"hus"_s);
        d.findChild<QPushButton*>(u"251"_s)->click();
        d.reject();
    });
    running->editClue(*child->view(), 2, 2);

    QString shown;
    testfiles::answerWhenOpen<BaseDialog>([&shown](BaseDialog& d) {
        shown = d.findChild<QLineEdit*>(u"102"_s)->text();
        d.reject();
    });
    frame->dispatch(Cmd::WordBase);
    EXPECT_EQ(shown, u"HUS"_s);
}

// Exactly one message is shown, with caption "Oplys" and the memory figure first.
TEST_F(WordCheckCommands, InformationShowsTheMemoryLoadAndTheBasesReport) {
    frame->dispatch(Cmd::WordBaseInformation);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, u"Oplys"_s);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(u"Procent memory brugt: "_s));
}
