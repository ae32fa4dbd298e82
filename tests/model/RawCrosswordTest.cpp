/*
 * Tests reading a crossword given as raw text: a first line with width and height, then one line
 * of cell bytes per row. readRaw reads the bytes through KtdReader with the current folder's
 * context, and check compares each listed cell's clue flag and letter byte.
 */
#include "model/KtdReader.h"
#include "platform/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

struct Expected {
    int x, y;
    bool clue;
    char letter;
};

// Clue cells are checked for empty text, other cells for their letter byte.
void check(const KrydsDokument& doc, std::initializer_list<Expected> cells) {
    for (const auto& e : cells) {
        const KPoint& cell = doc.grid.Cell(e.x, e.y);
        EXPECT_EQ(cell.isClue(), e.clue) << e.x << "," << e.y;
        if (e.clue)
            EXPECT_EQ(cell.text(), QByteArray()) << e.x << "," << e.y;
        else
            EXPECT_EQ(cell.LetterOf(), e.letter) << e.x << "," << e.y;
    }
}

KrydsDokument readRaw(const QByteArray& bytes) {
    KrydsDokument doc;
    auto context = KtdReader::Context::forCurrentFolder();
    // A read that does not report Read fails the test but still hands back the document.
    EXPECT_EQ(KtdReader::ReadBytes(doc, bytes, context), KtdReader::Result::Read);
    return doc;
}

} // namespace

TEST(RawCrossword, ByteRules) {
    platform::MessageRecorder messages;
    // A plus is stored as a letter byte, a hash makes a clue cell and lower-case letters stay as
    // written; reading sets neither the modified nor the untitled flag.
    const KrydsDokument doc = readRaw("3 2\nAB+\nx#a\n");
    EXPECT_EQ(doc.size, WKryds(3, 2));
    check(doc, {{1, 1, false, 'A'},
                {2, 1, false, 'B'},
                {3, 1, false, '\xd8'},
                {1, 2, false, 'x'},
                {2, 2, true, 0},
                {3, 2, false, 'a'}});
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(doc.modified, 0);
    EXPECT_EQ(doc.untitled, 0);
}

TEST(RawCrossword, ShortAndMissingLinesGiveEmptyClueCells) {
    platform::MessageRecorder messages;
    // Width 4, height 3: the first row has two bytes, so cells 3 and 4 become empty clue cells and
    // the missing rows 2 and 3 do too. Words after the size are ignored, CR LF ends lines, the
    // high first byte is converted and the brace is kept.
    const KrydsDokument doc = readRaw("4 3 ignored rest\r\n\xa5{\r\n");
    check(doc, {{1, 1, false, '\xd8'},
                {2, 1, false, '{'},
                {3, 1, true, 0},
                {4, 1, true, 0},
                {1, 2, true, 0},
                {4, 3, true, 0}});
}

TEST(RawCrossword, RowBytesPastTheWidthAreIgnoredAndSectionsFollow) {
    platform::MessageRecorder messages;
    // Bytes past width 2 are dropped, and the next line is read as a section, here one code field
    // with code 9.
    const KrydsDokument doc = readRaw("2 1\nQRSTU\nKODEFELT 45 0 0.36 0 0 9 1 1\n");
    check(doc, {{1, 1, false, 'Q'}, {2, 1, false, 'R'}});
    ASSERT_EQ(doc.kodeFelter.size(), 1u);
    EXPECT_EQ(doc.kodeFelter[0].Kode, 9);
}

TEST(RawCrossword, FirstRowReadingBeginIsTakenForACrosswordFile) {
    platform::MessageRecorder messages;
    const KrydsDokument doc = readRaw("5 1\nBEGIN\n");
    // Not raw: the row header is followed by no cells, the file ends early.
    EXPECT_FALSE(doc.grid.Cell(1, 1).isClue());
    // The cell stays a non-clue cell with letter zero.
    EXPECT_EQ(doc.grid.Cell(1, 1).LetterOf(), 0);
}
