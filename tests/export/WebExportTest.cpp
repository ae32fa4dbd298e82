/*
 * Tests WebExport: how clue text is cut into parts, the solution, across and down lists built from
 * a grid, the applet tag, the names derived from a chosen file name, and the writing of all files
 * to disk. Grids are drawn as strings by gridOf. In-memory expectations are built by lines with
 * bare LF endings, whereas files on disk are checked for CRLF. The writing tests run in a fixture
 * that makes a temporary folder the current directory, because write leaves its work file
 * kryds.tmp there, and that records the messages shown.
 */
#include "export/WebExport.h"
#include "TestFiles.h"

#include "model/Samling.h"
#include "platform/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A grid drawn as rows: a letter for a letter cell, '.' for an empty letter
// cell, a digit for a clue cell holding clues[digit].
Samling gridOf(std::initializer_list<const char*> rows, std::vector<QByteArray> clues = {}) {
    const int height = int(rows.size());
    // The width is taken from the first row, so every row must have that length.
    const int width = int(std::strlen(*rows.begin()));
    Samling grid(width, height);
    int y = 1;
    for (const char* row : rows) {
        // Cells are addressed from 1, with x running 1..width and y 1..height.
        for (int x = 1; x <= width; ++x) {
            const char c = row[x - 1];
            if (c >= '0' && c <= '9')
                grid.Cell(x, y).SetClue(clues.at(size_t(c - '0')));
            else
                grid.Cell(x, y).SetLetter(c == '.' ? '\0' : c);
        }
        ++y;
    }
    return grid;
}

// Every string gets a bare LF, matching the in-memory lists before write converts them.
QByteArray lines(std::initializer_list<const char*> list) {
    QByteArray out;
    for (const char* line : list)
        out += QByteArray(line) + '\n';
    return out;
}

} // namespace

TEST(CluePart, MakesOneLineOfEachPart) {
    const struct {
        QByteArray text;
        int part;
        QByteArray line;
        int result;
    } cases[] = {
        {"LILLE|HUND", 1, "LILLE HUND", 1},
        {"KRYDS-|ORD", 1, "KRYDSORD", 1},
        {"|>BIL", 1, "BIL", 1},
        {"A|_B", 1, "A", 1},
        {"A|_B", 2, "B", 2},
        {"A|_B|_C", 2, "B", 2},
        {"A", 2, " ", 1},
        {"A|_", 2, " ", 2},
        {"A|__B", 2, "", 2},
        {"|[X", 1, "[X", 1},
        {"", 1, " ", 1},
        // '|' before a byte 0 to 9 is a line break; the byte itself is kept.
        {"TO|\x01LINJER", 1, "TO \x01LINJER", 1},
        {"A\r\nB", 1, "A\r\nB", 1}, // CR and LF are copied
    };
    for (const auto& c : cases) {
        QByteArray text = c.text;
        EXPECT_EQ(WebExport::CluePart(text, c.part), c.result) << c.text.constData();
        EXPECT_EQ(text, c.line) << c.text.constData() << " part " << c.part;
    }
    // A clue as long as a cell holds is read whole.
    QByteArray longClue = QByteArray(1500, 'A') + "|_" + QByteArray(497, 'B');
    EXPECT_EQ(WebExport::CluePart(longClue, 2), 2);
    EXPECT_EQ(longClue, QByteArray(497, 'B'));
}

TEST(WebFiles, EveryCellCaseGivesItsLines) {
    const struct {
        const char* name;
        Samling grid;
        QByteArray solution, across, down;
    } cases[] = {
        {"1 x 1", gridOf({"A"}), lines({"A", " ", " ", " ", " "}),
         lines({"vandrette ord", "???? 1 -"}), lines({"lodrette ord", "????? 1 |"})},
        {"3 x 1", gridOf({"0AB"}, {"LEDE"}), lines({" AB", " ", " ", " ", " "}),
         lines({"vandrette ord", "????? 1 -", ""}), lines({"lodrette ord", "LEDE", "????? 2 |"})},
        {"empty letter", gridOf({"A.", "BC"}),
         QByteArray("A\0\n", 3) + lines({"BC", " ", " ", " ", " "}),
         lines({"vandrette ord", "???? 1 -", "", "???? 3 -"}),
         lines({"lodrette ord", "????? 1 |", "????? 2 |", ""})},
        // Cases 2, 3, 4 (next row a clue), 7 (ending at the edge) and 6 (at the bottom).
        {"4 x 3", gridOf({"0ABC", "D1EF", "2GHI"}, {"EN|_TO", "TRE", "FIRE|_FEM"}),
         lines({" ABC", "D EF", " GHI", " ", " ", " ", " "}),
         lines({"vandrette ord", "????? 1 -", "", "", "TO", " ", "FIRE"}),
         lines({"lodrette ord", "EN", "????? 2 |", "????? 3 |", " ", " ", " "})},
        // Cases 1, 3, 5, 7 with a two-part clue, 6 with a second part, 4 at the bottom.
        {"3 x 4", gridOf({"ABC", "D0E", "1FG", "HIJ"}, {"OP|_NED", "HEJ"}),
         lines({"ABC", "D E", " FG", "HIJ", " ", " ", " ", " "}),
         lines({"vandrette ord", "???? 1 -", "", "", "???? 4 -", "OP", "HEJ", " "}),
         lines({"lodrette ord", "????? 1 |", "????? 2 |", "????? 3 |", "", " ", "NED", " "})},
        // Case 6 taking the clue's only part, with letters below.
        {"2 x 4", gridOf({"A0", "BC", "DE", "FG"}, {"NED"}),
         lines({"A ", "BC", "DE", "FG", " ", " ", " ", " "}),
         lines({"vandrette ord", "???? 1 -", "???? 2 -", "", "???? 4 -", "???? 5 -"}),
         lines({"lodrette ord", "????? 1 |", "", "NED", "", ""})},
    };
    for (const auto& c : cases) {
        // Every case uses the model name "uge12", which matters only for the applet tag.
        const WebExport::Files files = WebExport::build(c.grid, "uge12");
        EXPECT_EQ(files.solution, c.solution) << c.name;
        EXPECT_EQ(files.across, c.across) << c.name;
        EXPECT_EQ(files.down, c.down) << c.name;
    }
}

TEST(WebFiles, AppletTagHasTheSizeAndModel) {
    // The size grows by 30 per column and per row: 38 x 118 for 1 x 1, and 128 x 178 for the 4 x 3
    // grid written below.
    EXPECT_EQ(WebExport::build(gridOf({"A"}), "uge12").appletTag,
              "<p>\n"
              "<applet code=\"kryds.class\" width=\"38\" height=\"118\">\n"
              "\t<param name=\"model\" value=\"uge12\">\n"
              "\t<param name=\"X\" value=\"1\">\n"
              "\t<param name=\"Y\" value=\"1\">Your browser do not support java - sorry\n"
              "</applet>\n"
              "</p>\n");
}

TEST(WebFiles, NamesComeFromTheChosenName) {
    const struct {
        QString chosen, base, model;
    } cases[] = {
        {u"C:\\Kryds\\uge12.ktd"_s, u"C:\\Kryds\\uge12"_s, u"uge12"_s},
        {u"/home/anna/sub/uge12.ktd"_s, u"/home/anna/sub/uge12"_s, u"uge12"_s},
        {u"sub/uge12.ktd"_s, u"sub/uge12"_s, u"uge12"_s},
        {u"C:uge12.x.ktd"_s, u"C:uge12.x"_s, u"uge12.x"_s},
        {u"uge12"_s, u"uge12"_s, u"uge12"_s},
        // A point in a folder's name is no extension.
        {u"./uge12"_s, u"./uge12"_s, u"uge12"_s},
        {u"/home/anna/.kryds/uge12"_s, u"/home/anna/.kryds/uge12"_s, u"uge12"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebExport::baseName(c.chosen), c.base) << c.chosen.toStdString();
        EXPECT_EQ(WebExport::modelName(c.base), c.model) << c.base.toStdString();
    }
}

namespace {

class WebWrite : public ::testing::Test {
protected:
    // write leaves kryds.tmp in the current folder, so the test points it at the temporary folder
    // and restores the previous folder afterwards, keeping other tests unaffected.
    void SetUp() override {
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // dir is built before SetUp and destroyed only after TearDown has moved away from it.
    QTemporaryDir dir;
    QString previous;
    platform::MessageRecorder messages;
};

} // namespace

TEST_F(WebWrite, WritesTheFilesWithCrLfAndTheDownListInsideTheClueFile) {
    QDir(dir.path()).mkdir(u"ud"_s);
    // A line break inside a clue must come out as its own CRLF line, as "FI\r\nRE" in the expected
    // clue file shows.
    const Samling grid = gridOf({"0ABC", "D1EF", "2GHI"}, {"EN|_TO", "TRE", "FI\nRE|_FEM"});
    ASSERT_TRUE(WebExport::write(grid, path(u"ud/uge12"_s)));
    EXPECT_TRUE(messages.messages().isEmpty());

    // kryds.tmp holds the down list on its own; the clue file holds the across list, then this
    // same list, then four lines holding one space.
    const QByteArray down = "lodrette ord\r\nEN\r\n????? 2 |\r\n????? 3 |\r\n \r\n \r\n \r\n";
    EXPECT_EQ(testfiles::read(path(u"kryds.tmp"_s)), down);
    EXPECT_EQ(testfiles::read(path(u"ud/uge12.led"_s)),
              "vandrette ord\r\n????? 1 -\r\n\r\n\r\nTO\r\n \r\nFI\r\nRE\r\n \r\n" + down +
                  " \r\n \r\n \r\n \r\n");
    EXPECT_EQ(testfiles::read(path(u"ud/uge12.los"_s)),
              " ABC\r\nD EF\r\n GHI\r\n \r\n \r\n \r\n \r\n");
    const QByteArray tag = testfiles::read(path(u"ud/uge12_applet_tag.htm"_s));
    EXPECT_TRUE(tag.contains("width=\"128\" height=\"178\">\r\n")) << tag.constData();
    EXPECT_TRUE(tag.contains("value=\"uge12\">\r\n"));
    // No line end is left without its CR.
    for (const QString& name : {u"ud/uge12.los"_s, u"ud/uge12.led"_s, u"ud/uge12_applet_tag.htm"_s})
        EXPECT_EQ(testfiles::read(path(name)).count('\n'),
                  testfiles::read(path(name)).count("\r\n"))
            << name.toStdString();

    // The player carries both files as they were written.
    const QByteArray page = testfiles::read(path(u"ud/uge12.html"_s));
    // The player page embeds both files as base64, so any change to their bytes must show in the
    // page too.
    EXPECT_TRUE(
        page.contains("\"los\":\"" + testfiles::read(path(u"ud/uge12.los"_s)).toBase64() + "\""));
    EXPECT_TRUE(
        page.contains("\"led\":\"" + testfiles::read(path(u"ud/uge12.led"_s)).toBase64() + "\""));
    EXPECT_TRUE(page.contains("\"model\":\"uge12\""));
}

TEST_F(WebWrite, AFileThatCannotBeOpenedStopsTheExportAndSaysWhich) {
    const Samling grid = gridOf({"A"});
    // The clue file's name is taken by a folder: the solution file is made
    // (empty), nothing after it.
    QDir(dir.path()).mkdir(u"uge12.led"_s);
    EXPECT_FALSE(WebExport::write(grid, path(u"uge12"_s)));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, u"Fejl - Kan ikke åbne"_s);
    EXPECT_EQ(messages.messages()[0].text, u"Kan ikke åbne "_s + path(u"uge12.led"_s));
    // The solution file exists but is empty, and kryds.tmp is never made, so the export stops at
    // the first file it cannot open.
    EXPECT_EQ(testfiles::read(path(u"uge12.los"_s)), QByteArray());
    EXPECT_FALSE(QFile::exists(path(u"kryds.tmp"_s)));

    // The recorder is cleared so that only the second export's message is counted.
    messages.clear();
    QDir(dir.path()).mkdir(u"uge13_applet_tag.htm"_s);
    EXPECT_FALSE(WebExport::write(grid, path(u"uge13"_s)));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"Kan ikke åbne "_s + path(u"uge13_applet_tag.htm"_s));
    // Solution and clue files are complete before the tag is made.
    EXPECT_EQ(testfiles::read(path(u"uge13.los"_s)), "A\r\n \r\n \r\n \r\n \r\n");
    EXPECT_TRUE(
        testfiles::read(path(u"uge13.led"_s)).endsWith("????? 1 |\r\n \r\n \r\n \r\n \r\n"));
}
