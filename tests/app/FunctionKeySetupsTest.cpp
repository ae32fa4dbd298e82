/*
 * Checks the function-key setups: 12 slots start as clue cells with default lines, and a stored
 * cell can be saved to Gempoint.cnf in the start folder. That file loads back byte for byte, and a
 * missing file is reported only once.
 */
#include "TestFiles.h"

#include "app/core/FunctionKeySetups.h"
#include "platform/MessageRecorder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The current folder is restored after each test, whatever the setups did to it.
class Setups : public ::testing::Test {
protected:
    void SetUp() override { previous = QDir::currentPath(); }
    void TearDown() override { QDir::setCurrent(previous); }

    // The start folder; Gempoint.cnf is written and read here.
    QTemporaryDir start;
    QString previous;
    platform::MessageRecorder messages;
};

} // namespace

TEST_F(Setups, SlotsStartAsEmptyCluesOf38Percent) {
    const FunctionKeySetups setups(start.path());
    for (int i = 0; i < FunctionKeySetups::kSlots; ++i) {
        const KPoint& s = setups.slot(i);
        EXPECT_TRUE(s.isClue());
        EXPECT_TRUE(s.text().isEmpty());
        EXPECT_EQ(s.Hoj[9], 38.0);
        EXPECT_EQ(s.Op[1], 0.0);
        EXPECT_TRUE(s.HojreKant && s.BundKant);
    }
}

TEST_F(Setups, StoredUnderF3SavedAndLoadedBackTheSame) {
    FunctionKeySetups setups(start.path());
    KPoint cell;
    cell.SetClue("TEKST");
    cell.SetLines(30, 12, 100, 2);
    cell.ShiftDown(3);
    cell.BundKant = false;
    // A stored slot keeps the cell's lines and edges but not its text, as the next two checks
    // show.
    setups.store(2, cell);
    EXPECT_TRUE(setups.slot(2).text().isEmpty());
    EXPECT_FALSE(setups.slot(2).BundKant);
    ASSERT_TRUE(setups.save());

    // The file holds one LEDEORD record per slot and no BEGIN line, and it starts with CRLF.
    const QByteArray file = testfiles::read(QDir(start.path()).filePath(u"Gempoint.cnf"_s));
    EXPECT_EQ(file.count("\tLEDEORD\t"), 12);
    EXPECT_FALSE(file.contains("BEGIN"));
    EXPECT_TRUE(file.startsWith("\r\n\tLEDEORD\t\"\"\t38.000000\t0\t0.360000\t0.000000"));
    EXPECT_TRUE(file.contains("\t30.000000\t1\t0.400000\t0.000000")); // slot 3, line 2

    FunctionKeySetups again(start.path());
    ASSERT_TRUE(again.load());
    // Loading and saving must be lossless: the reloaded setups give the same bytes.
    EXPECT_EQ(again.fileBytes(), setups.fileBytes());
    EXPECT_FALSE(again.slot(2).BundKant);
    // ShiftDown(3) reads back as 0.03 in Op[2].
    EXPECT_DOUBLE_EQ(again.slot(2).Op[2], 0.03);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Setups, AMissingFileIsReportedOnceAndTheSlotsStay) {
    FunctionKeySetups setups(start.path());
    // The second call must neither read again nor report again.
    setups.loadOnce();
    setups.loadOnce();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"Gempoint.cnf"_s);
    EXPECT_EQ(messages.messages()[0].caption, u"Fejl - Kan ikke åbne"_s);
    // After a failed load, the slots keep their 38 defaults.
    EXPECT_EQ(setups.slot(0).Hoj[0], 38.0);
}
