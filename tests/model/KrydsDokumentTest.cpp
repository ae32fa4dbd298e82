/*
 * Checks the crossword document model: the defaults a new KrydsDokument starts with, how words
 * across and down are collected from letter cells, and how Transpose and Resize rearrange the
 * grid. Cells are addressed from 1 as Cell(x, y), with x the column up to Bredde() and y the row
 * up to Hojde(). Each test builds its own document, so no state is shared between tests. KPoint's
 * clue-text limit is checked on a lone cell.
 */
#include "model/KrydsDokument.h"

#include <gtest/gtest.h>

TEST(KrydsDokument, NewDocumentHasTheDefaultsAndEmptyLetterCells) {
    const KrydsDokument doc;
    // Both the document's size and the grid's own dimensions are checked, and the loops below rely
    // on both being 13 by 10.
    EXPECT_EQ(doc.size, WKryds(13, 10));
    EXPECT_EQ(doc.grid.Bredde(), 13);
    EXPECT_EQ(doc.grid.Hojde(), 10);
    EXPECT_EQ(doc.zoom, 1.09);
    EXPECT_EQ(doc.showSolution, 1);
    EXPECT_EQ(doc.clueFont.faceName(), QByteArray("Technical"));
    EXPECT_EQ(doc.clueFont.lfWeight, 600);
    EXPECT_EQ(doc.solutionFont.faceName(), QByteArray("Arial"));
    EXPECT_EQ(doc.solutionFont.lfHeight, 20);
    EXPECT_EQ(doc.modified, 0);
    EXPECT_EQ(doc.untitled, 1);
    EXPECT_EQ(doc.fileDialog.defaultExtension.toStdString(), "KTD");
    for (int x = 1; x <= 13; ++x) {
        for (int y = 1; y <= 10; ++y) {
            // A fresh cell holds no letter but has both edge flags set, and every word starting on
            // it is empty.
            EXPECT_EQ(doc.grid.Cell(x, y).LetterOf(), 0);
            EXPECT_TRUE(doc.grid.Cell(x, y).HojreKant && doc.grid.Cell(x, y).BundKant);
            EXPECT_TRUE(doc.grid.WordAcross(x, y).isEmpty());
        }
    }
}

TEST(KrydsDokument, WordsStopAtNonLettersAndTheEdge) {
    KrydsDokument doc;
    doc.resetGrid(6, 3);
    // Row 1 becomes K, A, '#', T, blank, Y. The '#' and the blank are not letters, so they split
    // the row into the words KA, T and Y.
    const char* row = "KA#T Y";
    for (int x = 1; x <= 6; ++x)
        doc.grid.Cell(x, 1).SetLetter(row[x - 1]);
    doc.grid.Cell(5, 2).SetLetter('E');
    doc.grid.Cell(5, 3).SetClue("X");
    EXPECT_EQ(doc.grid.WordAcross(1, 1), QByteArray("KA"));
    EXPECT_EQ(doc.grid.WordAcross(4, 1), QByteArray("T"));
    EXPECT_EQ(doc.grid.WordAcross(6, 1), QByteArray("Y"));
    // Starting on the blank in column 5 gives an empty word, not the word to its right.
    EXPECT_EQ(doc.grid.WordAcross(5, 1), QByteArray());
    // With byte 0x7f at (5,1), the word down from there is still empty. Starting at (5,2) gives
    // just E, because the clue at (5,3) ends the word.
    doc.grid.Cell(5, 1).SetLetter('\x7f');
    EXPECT_EQ(doc.grid.WordDown(5, 1), QByteArray());
    EXPECT_EQ(doc.grid.WordDown(5, 2), QByteArray("E"));
    EXPECT_EQ(doc.grid.WordDown(6, 1), QByteArray("Y"));
}

TEST(KrydsDokument, TransposeSwapsCellsButNotCodeFields) {
    KrydsDokument doc;
    doc.grid.Cell(1, 3).SetLetter('Q');
    doc.grid.Cell(13, 10).SetClue("HJ\xd8RNE");
    KodeFelt k;
    k.Kol = 2;
    k.Raekke = 5;
    doc.kodeFelter.push_back(k);
    // Transpose swaps x and y. The 13 by 10 grid becomes 10 by 13, (1,3) moves to (3,1) and the
    // corner clue moves to (10,13), while the code field's column 2, row 5 stays as it was.
    doc.Transpose();
    EXPECT_EQ(doc.size, WKryds(10, 13));
    EXPECT_EQ(doc.grid.Bredde(), 10);
    EXPECT_EQ(doc.grid.Cell(3, 1).LetterOf(), 'Q');
    EXPECT_EQ(doc.grid.Cell(10, 13).text(), QByteArray("HJ\xd8RNE"));
    EXPECT_EQ(doc.kodeFelter[0].Kol, 2);
    EXPECT_EQ(doc.kodeFelter[0].Raekke, 5);
    // Transpose counts as an edit, so modified goes from 0 to 1.
    EXPECT_EQ(doc.modified, 1);
}

TEST(KrydsDokument, ResizeKeepsTheCellsInsideBothSizes) {
    KrydsDokument doc;
    doc.grid.Cell(13, 8).SetLetter('K');
    doc.grid.Cell(1, 9).SetLetter('L');
    // The width grows from 13 to 15 and the height shrinks from 10 to 8. (13,8) lies inside both
    // sizes and keeps K, columns 14 and 15 start empty, and row 9 with its L is dropped.
    doc.Resize(15, 8);
    EXPECT_EQ(doc.size, WKryds(15, 8));
    EXPECT_EQ(doc.grid.Cell(13, 8).LetterOf(), 'K');
    EXPECT_FALSE(doc.grid.Cell(15, 8).isClue());
    EXPECT_EQ(doc.grid.Cell(14, 1).LetterOf(), 0);
    EXPECT_EQ(doc.modified, 1);
    doc.Resize(15, 10);
    EXPECT_EQ(doc.grid.Cell(1, 9).LetterOf(), 0); // destroyed, back as default
}

TEST(KPoint, ClueTextIsCutAt1999Bytes) {
    KPoint cell;
    const QByteArray longText(2100, 'x');
    // The 2100 bytes are cut to 1999, and a clue cell reports no letter.
    cell.SetClue(longText);
    EXPECT_EQ(cell.text().size(), 1999);
    EXPECT_EQ(cell.LetterOf(), 0);
    // SetLetter turns the clue cell back into a letter cell whose text is just that letter.
    cell.SetLetter('Z');
    EXPECT_EQ(cell.text(), QByteArray("Z"));
    EXPECT_FALSE(cell.isClue());
}
