/*
 * Checks the word tools on small drawn grids and on real files: the words found in a grid, the
 * delete lists they are appended to, and their synonym counts from the real Danish word base.
 * Grids are written as strings through gridOf and results compared as text through listed, so each
 * case reads as the grid it tests. The list test works in a temporary folder. The synonym test
 * copies the real base there and points TAVLIX_WORDBASE at the copy before starting the base
 * library.
 */
#include "EnvGuard.h"
#include "TestFiles.h"

#include "model/Samling.h"
#include "wordbase/SymBase.h"
#include "wordbase/WordCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using WordCheck::WordEntry;

namespace {

// A grid drawn as rows: '.' a clue cell, '_' a letter cell without letter,
// anything else the letter of a letter cell.
Samling gridOf(std::initializer_list<const char*> rows) {
    // Width comes from the first row only, so every row must be exactly as long as it.
    const int height = int(rows.size());
    const int width = int(std::strlen(*rows.begin()));
    Samling grid(width, height);
    int y = 1;
    for (const char* row : rows) {
        // Cells are addressed from 1, so row[x - 1] is the character for column x, and the first
        // row is y = 1.
        for (int x = 1; x <= width; ++x) {
            if (row[x - 1] == '.')
                grid.Cell(x, y).SetClue("LEDE");
            else
                grid.Cell(x, y).SetLetter(row[x - 1] == '_' ? '\0' : row[x - 1]);
        }
        ++y;
    }
    return grid;
}

// Words as "TEXT@column,row".
QStringList listed(const std::vector<WordEntry>& words) {
    QStringList out;
    for (const WordEntry& w : words)
        out << u"%1@%2,%3"_s.arg(QString::fromLatin1(w.text)).arg(w.column).arg(w.row);
    return out;
}

} // namespace

TEST(WordCheckWords, RunsAcrossThenDownAndSingleLettersCount) {
    // Expected lists hold every across word row by row, then every down word column by column,
    // each placed at its first cell. In the 3x3 case the middle clue splits row 2 into O and E and
    // column 2 into A and I.
    const struct {
        const char* name;
        Samling grid;
        QStringList words;
    } cases[] = {
        {"no letters", gridOf({"._", "_."}), {}},
        {"across then down",
         gridOf({"KAT", //
                 "O.E", //
                 "PIL"}),
         {u"KAT@1,1"_s, u"O@1,2"_s, u"E@3,2"_s, u"PIL@1,3"_s, u"KOP@1,1"_s, u"A@2,1"_s, u"I@2,3"_s,
          u"TEL@3,1"_s}},
        // A blank, '#' and DEL break a word as a clue cell does.
        {"breaks",
         gridOf({"AB CD#E\x7f"
                 "F"}),
         {u"AB@1,1"_s, u"CD@4,1"_s, u"E@7,1"_s, u"F@9,1"_s, u"A@1,1"_s, u"B@2,1"_s, u"C@4,1"_s,
          u"D@5,1"_s, u"E@7,1"_s, u"F@9,1"_s}},
    };
    // The breaks row is nine cells wide. Its string is split after \x7f so that F is not read into
    // the hex escape. Each letter appears again as a one-letter down word, while the blank, # and
    // DEL cells give no word.
    for (const auto& c : cases)
        EXPECT_EQ(listed(WordCheck::collectWords(c.grid)), c.words) << c.name;

    // A run longer than a word record holds is listed whole.
    const QByteArray long50(50, 'Q');
    // Fifty Qs in one row make one across run, which is listed first.
    const auto words = WordCheck::collectWords(gridOf({long50.constData()}));
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words[0].text, long50);
}

TEST(WordCheckLists, TickedWordsAreAppendedFirstListFirstAndUnopenableListsPassedOver) {
    QTemporaryDir dir;
    WordCheck::DeleteLists lists;
    lists.first = dir.filePath(u"slet1.txt"_s);
    lists.second = dir.filePath(u"slet2.txt"_s);
    // The first list already holds a line, so its expected text shows that words are added after
    // it rather than replacing the file.
    QFile existing(lists.first);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("GAMMEL\r\n");
    existing.close();

    // Words 0 and 2 are ticked for the first list and 2 and 3 for the second. HUND is ticked for
    // neither, so it must appear in neither file. Every word ends in CRLF.
    std::vector<WordEntry> words(4);
    words[0].text = "KAT";
    words[0].delete1 = true;
    words[1].text = "HUND";
    // The literal is split so that B is not read as part of the \xC6 escape.
    words[2].text = "\xC6"
                    "BLE"; // ÆBLE, in the program's code page
    words[2].delete1 = words[2].delete2 = true;
    words[3].text = "MUS";
    words[3].delete2 = true;
    WordCheck::writeDeleteLists(words, lists);
    EXPECT_EQ(testfiles::read(lists.first), "GAMMEL\r\nKAT\r\n\xC6"
                                            "BLE\r\n");
    EXPECT_EQ(testfiles::read(lists.second), "\xC6"
                                             "BLE\r\nMUS\r\n");

    // A list that cannot be opened is passed over; the other still gets its words.
    lists.first = dir.path();
    // The first path is now the temporary folder itself, which cannot be opened as a file. The
    // second list gets ÆBLE and MUS again, after the first run's lines.
    WordCheck::writeDeleteLists(words, lists);
    EXPECT_EQ(testfiles::read(lists.second), "\xC6"
                                             "BLE\r\nMUS\r\n\xC6"
                                             "BLE\r\nMUS\r\n");
    // appendWord reports false when its target is a folder.
    EXPECT_FALSE(WordCheck::appendWord("X", dir.path()));
}

TEST(WordCheckSynonyms, AreCountedFromTheRealDanishBase) {
    QTemporaryDir dir;
    testfiles::EnvGuard wordFile("TAVLIX_WORDBASE");
    const QString copy = dir.filePath(u"ordfil.dat"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(WORDBASE_REAL_FILE), copy));
    // QFile::copy carries the source's permissions over, so the owner gets write access to the
    // copy. The real file is left alone because the base is pointed at the copy.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    qputenv("TAVLIX_WORDBASE", QFile::encodeName(copy));
    QString error;
    auto base = SymBase::start(QStringLiteral(WORDBASE_LIBRARY), &error);
    // start gives nullptr on failure and fills error, which is printed with the failure.
    ASSERT_NE(base, nullptr) << error.toStdString();

    std::vector<WordEntry> words(2);
    words[0].text = "CENTRUM";
    words[1].text = "XQZVW";
    WordCheck::countSynonyms(words, *base);
    // CENTRUM must have at least two synonyms, and the made-up XQZVW none.
    EXPECT_GE(words[0].synonyms, 2);
    EXPECT_EQ(words[1].synonyms, 0);
    // Counted up to the first empty synonym.
    base->load("CENTRUM");
    // With a count of n, entries 0 to n-1 hold text and entry n begins with NUL. For example, a
    // count of 3 means synonymer[3] is empty.
    EXPECT_EQ(base->record().synonymer[words[0].synonyms].tekst[0], '\0');
}
