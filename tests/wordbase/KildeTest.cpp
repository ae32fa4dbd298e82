/*
 * Tests Kilde, a table of names read from a code file in the working folder. Codes 0 and 1 hold
 * "Ukendt", the file's lines take codes from 2 on, and name() and code() look up in either
 * direction. The fixture switches to a temporary folder for each test and back afterwards; table()
 * writes T.HAC there and reads it.
 */
#include "TestFiles.h"

#include "wordbase/Kilde.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Code tables are read from the working folder.
class KildeTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = QDir::currentPath();
        // Kilde is given a bare file name, so the file must be in the current folder.
        QDir::setCurrent(dir.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }

    Kilde table(const QByteArray& contents, int capacity = 32) {
        testfiles::write(dir.filePath(u"T.HAC"_s), contents);
        Kilde k("T.HAC", capacity);
        EXPECT_TRUE(k.read());
        return k;
    }

    QTemporaryDir dir;
    QString previous;
};

} // namespace

TEST_F(KildeTest, NamesFollowTheTwoUnknownsInFileOrder) {
    const Kilde k = table("A\r\nB\r\n**SLUT**\r\n");
    const struct {
        int code;
        QByteArray name;
    } entries[] = {{0, "Ukendt"}, {1, "Ukendt"}, {2, "A"}, {3, "B"}, {4, {}}, {-1, {}}, {99, {}}};
    for (const auto& e : entries)
        EXPECT_EQ(k.name(e.code), e.name) << e.code;
    EXPECT_EQ(k.code("B"), 3);
    EXPECT_EQ(k.code("Ukendt"), 1);
    EXPECT_EQ(k.code("b"), -1); // exact comparison
    EXPECT_EQ(k.code("**SLUT**"), -1);
}

TEST_F(KildeTest, DoublesEmptyLinesAndTheMarkerEnterNothing) {
    // The duplicate Navneord, the empty line, the repeated Ukendt and the line starting with
    // **SLUT** get no code.
    const Kilde k = table("Navneord\n\nUkendt\nNavneord\n**SLUT** og mere\nVerbum");
    EXPECT_EQ(k.name(2), QByteArray("Navneord"));
    EXPECT_EQ(k.name(3), QByteArray("Verbum")); // read on past the marker
    EXPECT_EQ(k.name(4), QByteArray());
}

TEST_F(KildeTest, ATableReadsAtMostCapacityLessTwoLines) {
    QByteArray lines;
    for (int i = 0; i < 40; ++i)
        lines += "Kilde " + QByteArray::number(i) + "\r\n";
    // 32 slots less the two Ukendt leave room for 30 lines: "Kilde 0" to "Kilde 29" in codes 2 to
    // 31.
    const Kilde k = table(lines, 32);
    EXPECT_EQ(k.name(31), QByteArray("Kilde 29"));
    EXPECT_EQ(k.code("Kilde 30"), -1);
    EXPECT_EQ(k.name(32), QByteArray()); // past the capacity

    const Kilde longLine = table(QByteArray(300, 'L'));
    EXPECT_EQ(longLine.name(2).size(), Kilde::kMaxLineBytes);
}

TEST_F(KildeTest, AMissingFileLeavesTheTwoUnknowns) {
    Kilde k("Mangler.HAC", 100);
    EXPECT_FALSE(k.read());
    EXPECT_EQ(k.name(1), QByteArray("Ukendt"));
    EXPECT_EQ(k.name(2), QByteArray());
    // An empty table gives a new name the first free code, 2.
    EXPECT_EQ(k.findOrAdd("Ny"), 2);
}
