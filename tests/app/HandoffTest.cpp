/*
 * Drives the path handoff from the puzzle builder. A path written into the MDI client's shared
 * block, followed by the registered message with argument 1, opens one crossword window per
 * message. Bad blocks are refused with a message. The recent-files message opens a listed file.
 * The separate handoff tool is run against the live program and without one.
 */
#include "AppFixture.h"
#include "TestFiles.h"

#include "app/TVorkelFrame.h"
#include "app/TVorkelMDIChild.h"
#include "app/TVorkelMDIClient.h"
#include "platform/ipc/SharedBlock.h"
#include "view/TVorkelWindow.h"

#include <QElapsedTimer>
#include <QProcess>

using namespace Qt::StringLiterals;
using platform::SharedBlock;

namespace {

// Each test starts with an installed program, its MDI client at hand and no start-up messages
// recorded.
class Handoff : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startInstalled();
        client = running->frame()->client();
        messages.clear();
        // A raw crossword: "3 2", then rows "AB+" and "x#a". The tests expect '+' to read as the
        // letter checked at Cell(3,1), and '#' as a clue cell.
        raw = testfiles::write(workFile(u"raa.txt"_s), "3 2\r\nAB+\r\nx#a\r\n");
    }

    // Puts a path into the program's block as a builder does.
    void handOver(const QByteArray& bytes) {
        SharedBlock* block = client->handoffBlock();
        ASSERT_NE(block, nullptr);
        ASSERT_TRUE(block->write(0, bytes));
    }

    TVorkelMDIClient* client = nullptr;
    QString raw;
};

} // namespace

TEST_F(Handoff, EachMessageOpensOneMoreWindowOnTheHandedPath) {
    // The terminating NUL marks where the path ends inside the block.
    handOver(raw.toLocal8Bit() + '\0');
    running->onRegisteredMessage(u"FraByggerMsg"_s, 1, 0);
    running->onRegisteredMessage(u"FraByggerMsg"_s, 1, 0);
    // Only argument 1 opens a window; 7 must leave the count at two.
    running->onRegisteredMessage(u"FraByggerMsg"_s, 7, 0); // nothing
    // Lets queued work run before the windows are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(client->children().size(), 2);
    for (TVorkelMDIChild* child : client->children()) {
        EXPECT_EQ(child->caption(), raw);
        const KrydsDokument& doc = child->view()->document();
        EXPECT_EQ(doc.grid.Cell(3, 1).LetterOf(), '\xd8');
        EXPECT_EQ(doc.grid.Cell(1, 2).LetterOf(), 'x');
        EXPECT_TRUE(doc.grid.Cell(2, 2).isClue());
        // A handed file opens unmodified and carries its own path, not an untitled name.
        EXPECT_EQ(doc.modified, 0);
        EXPECT_EQ(doc.untitled, 0);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Handoff, SavingARawCrosswordWritesItsKtdFormOverIt) {
    handOver(raw.toLocal8Bit() + '\0');
    running->onRegisteredMessage(u"FraByggerMsg"_s, 1, 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(client->children().size(), 1);
    // Because the window has a real path, saving asks for no file name and overwrites the raw text
    // with the KTD form.
    client->children()[0]->view()->CmFileSave();
    EXPECT_TRUE(messages.fileRequests().isEmpty());
    EXPECT_TRUE(testfiles::read(raw).startsWith("3\t2\r\nBEGIN\t0\r\n\tBOGSTAV\t\"A\""));
}

TEST_F(Handoff, APathThatDoesNotEndInsideTheBlockIsRefused) {
    // First a block full of bytes with no NUL, then a 300-byte path with one. Each gives a message
    // and no window.
    handOver(QByteArray(SharedBlock::kHandoffSize, 'x'));
    running->onRegisteredMessage(u"FraByggerMsg"_s, 1, 0);
    handOver(QByteArray(300, 'y') + '\0');
    running->onRegisteredMessage(u"FraByggerMsg"_s, 1, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(client->children().isEmpty());
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].caption, u"Fra byggeprogrammet"_s);
    EXPECT_TRUE(messages.messages()[1].text.contains(u"259"_s));
}

TEST_F(Handoff, RecentFilesMessageOpensThatEntry) {
    running->recentFiles().add(raw);
    // kFirstId is the command of the first entry in the recent-files list.
    running->onRegisteredMessage(u"MRUFILEMESSAGE"_s, RecentFiles::kFirstId, 0);
    ASSERT_EQ(client->children().size(), 1);
    EXPECT_EQ(client->children()[0]->caption(), raw);
}

// The builder's half is a program of its own: it finds this running program
// through its message socket and the shared block.
TEST_F(Handoff, VorkelHandoffOpensTheRawCrosswordInTheRunningProgram) {
    // The tool gets up to 20 seconds, and events are pumped meanwhile so this program can answer
    // it. Then the test waits for the tool to exit before it reads its status.
    QProcess handoff;
    handoff.start(QStringLiteral(VORKEL_HANDOFF), {raw, u"--front"_s});
    QElapsedTimer clock;
    clock.start();
    while (client->children().isEmpty() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (handoff.state() != QProcess::NotRunning) {
        ASSERT_TRUE(handoff.waitForFinished(20000));
    }
    EXPECT_EQ(handoff.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(handoff.exitCode(), 0) << handoff.readAllStandardError().toStdString();
    ASSERT_EQ(client->children().size(), 1);
    EXPECT_EQ(client->children()[0]->caption(), raw);
}

// With no program to find, the tool exits 1 with an error text; with no path it exits 2.
TEST(HandoffTool, SaysSoWhenNoDrawingProgramRuns) {
    QProcess handoff;
    handoff.start(QStringLiteral(VORKEL_HANDOFF), {u"/tmp/ingen.txt"_s});
    ASSERT_TRUE(handoff.waitForFinished(20000));
    EXPECT_EQ(handoff.exitCode(), 1);
    EXPECT_FALSE(handoff.readAllStandardError().isEmpty());

    handoff.start(QStringLiteral(VORKEL_HANDOFF), {});
    ASSERT_TRUE(handoff.waitForFinished(20000));
    EXPECT_EQ(handoff.exitCode(), 2);
}
