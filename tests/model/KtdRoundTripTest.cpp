/*
 * Writes crosswords with KtdWriter and reads them with KtdReader, checking that nothing is lost
 * and that writing again gives the same bytes. It also checks how Write fails. For a folder, a
 * device, a path in a missing folder, an empty path, and a write that hits the file-size limit
 * part-way, the old file and the modified flag stay as they were and one error message is
 * recorded. The last test lowers RLIMIT_FSIZE and ignores SIGXFSZ for the whole process, then
 * restores both.
 */
#include "TestFiles.h"

#include "model/KtdReader.h"
#include "model/KtdWriter.h"
#include "platform/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// A crossword with every kind of record: letters, a cell without a letter,
// clue texts with line separators and arrow markers, changed layouts, cleared
// edge flags, code fields and pictures of which one has no bitmap.
KrydsDokument everyRecordKind(const QString& bitmapPath) {
    KrydsDokument doc;
    doc.resetGrid(4, 3);
    doc.grid.Cell(1, 1).SetLetter('A');
    // A high byte, a double quote and a newline are used as letters to check that the quoted
    // letter text survives.
    doc.grid.Cell(2, 1).SetLetter('\xc6');
    // The clue mixes '|', LF, CR and a high byte.
    doc.grid.Cell(3, 1).SetClue("FLOD|I\nEGYPTEN\r\xa3");
    // SetLines, ShiftDown and Widen move these layouts away from the defaults, so a lost number
    // would show up in the comparison.
    doc.grid.Cell(3, 1).SetLines(38, 11, 100, 3);
    doc.grid.Cell(3, 1).ShiftDown(2);
    doc.grid.Cell(3, 1).HojreKant = false;
    doc.grid.Cell(4, 1).SetClue("");
    doc.grid.Cell(1, 2).SetLetter('"');
    doc.grid.Cell(1, 2).BundKant = false;
    doc.grid.Cell(2, 2).SetLetter('\n');
    doc.grid.Cell(2, 2).Widen(1);
    doc.grid.Cell(2, 2).Reserve = 0.5;
    doc.grid.Cell(1, 3).SetClue("TINY");
    // 0.00005 and 2500000 lie where %#g would use an exponent, so they test the fixed-point form.
    doc.grid.Cell(1, 3).Op[4] = 0.00005;
    doc.grid.Cell(1, 3).Hoj[7] = 2500000.0;
    KodeFelt k;
    k.Kode = 12;
    k.Kol = 2;
    k.Raekke = 3;
    k.Vaegt[0] = 0.4;
    doc.kodeFelter.push_back(k);
    // The second code field is a copy of the first that differs only in its negative Kode.
    k.Kode = -4;
    doc.kodeFelter.push_back(k);
    Tegning t;
    t.Kol = 1;
    t.Raekke = 2;
    t.BreddeFelter = 2.0f;
    t.ForskydX = -0.25f;
    t.setFilnavn(bitmapPath.toLocal8Bit());
    doc.tegninger.push_back(t);
    // A default Tegning with no name and no bitmap, which the reader cannot load but must keep.
    Tegning unloaded;
    doc.tegninger.push_back(unloaded);
    return doc;
}

// Letter cells compare only layout entry 0 and clue cells compare all RelaFont::kEntries. Heights
// and offsets are compared relative to their size, since only six significant digits are written.
void expectSameCell(const KPoint& a, const KPoint& b, int x, int y) {
    EXPECT_EQ(a.Led, b.Led) << x << "," << y;
    EXPECT_EQ(a.text(), b.text()) << x << "," << y;
    EXPECT_EQ(a.HojreKant, b.HojreKant);
    EXPECT_EQ(a.BundKant, b.BundKant);
    const int entries = a.Led ? RelaFont::kEntries : 1;
    for (int i = 0; i < entries; ++i) {
        EXPECT_NEAR(a.Hoj[i], b.Hoj[i], std::abs(a.Hoj[i]) * 1e-5) << x << "," << y << " " << i;
        EXPECT_EQ(a.DefVaegt[i], b.DefVaegt[i]);
        EXPECT_NEAR(a.Vaegt[i], b.Vaegt[i], 1e-6);
        EXPECT_NEAR(a.Op[i], b.Op[i], std::abs(a.Op[i]) * 1e-5);
    }
}

} // namespace

TEST(KtdRoundTrip, WrittenThenReadGivesTheSameCrosswordAndTheSameBytes) {
    QTemporaryDir dir;
    platform::MessageRecorder messages;
    const QString bmp = testfiles::write(dir.filePath(u"p.bmp"_s), testfiles::bitmap(3, 1));
    KrydsDokument original = everyRecordKind(bmp);
    const QString path = dir.filePath(u"kryds.ktd"_s);
    ASSERT_TRUE(KtdWriter::Write(original, path));
    const QByteArray first = testfiles::read(path);
    // The five cells left untouched, (3,2), (4,2), (2,3), (3,3) and (4,3), have no letter and each
    // writes one NUL.
    EXPECT_EQ(first.count('\0'), 5); // the cells without a letter
    // The last record has no line end after it.
    EXPECT_FALSE(first.endsWith('\n'));

    KrydsDokument back;
    auto context = KtdReader::Context::forCurrentFolder();
    context.startDirectory = dir.path();
    ASSERT_EQ(KtdReader::Read(back, path, context), KtdReader::Result::Read);
    // The picture without a name cannot be loaded: reported, kept.
    EXPECT_FALSE(messages.messages().isEmpty());

    EXPECT_EQ(back.size, original.size);
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 3; ++y)
            expectSameCell(original.grid.Cell(x, y), back.grid.Cell(x, y), x, y);
    ASSERT_EQ(back.kodeFelter.size(), 2u);
    EXPECT_EQ(back.kodeFelter[1].Kode, -4);
    EXPECT_EQ(back.kodeFelter[0].Vaegt[0], 0.4);
    ASSERT_EQ(back.tegninger.size(), 2u);
    EXPECT_EQ(back.tegninger[0].Filnavn, original.tegninger[0].Filnavn);
    EXPECT_EQ(back.tegninger[0].ForskydX, -0.25f);
    EXPECT_TRUE(back.tegninger[0].hasBitmap());

    // Writing what was read gives the same file, bar the loaded bitmap's size.
    back.tegninger[0].DibStoerrelse = original.tegninger[0].DibStoerrelse;
    // Equal bytes show that reading loses nothing the writer puts out.
    EXPECT_EQ(KtdWriter::Bytes(back), first);
}

TEST(KtdRoundTrip, WriteClearsFlagsAndCannotReplaceFoldersOrDevices) {
    QTemporaryDir dir;
    platform::MessageRecorder messages;
    KrydsDokument doc;
    doc.grid.Cell(1, 1).SetLetter('A');
    doc.modified = 1;
    const QString path = dir.filePath(u"k.ktd"_s);
    ASSERT_TRUE(KtdWriter::Write(doc, path));
    EXPECT_EQ(doc.modified, 0);
    EXPECT_EQ(doc.untitled, 0);

    doc.modified = 1;
    // A folder, a device, a file in a missing folder and an empty path must each fail with one
    // message and leave modified set.
    const QString targets[] = {dir.path(), u"/dev/null"_s, dir.filePath(u"missing/k.ktd"_s),
                               QString()};
    for (const QString& target : targets) {
        messages.clear();
        EXPECT_FALSE(KtdWriter::Write(doc, target)) << target.toStdString();
        EXPECT_EQ(doc.modified, 1);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, u"Kan ikke åbne filen %1"_s.arg(target));
        EXPECT_EQ(messages.messages()[0].caption, u"Fejl"_s);
        EXPECT_EQ(messages.messages()[0].icon, platform::Icon::Stop);
    }
    // /dev/null still exists and is not a regular file, so Write did not replace it.
    EXPECT_TRUE(QFileInfo(u"/dev/null"_s).exists() && !QFileInfo(u"/dev/null"_s).isFile());
}

// A save that fails half-way (here: the file-size limit is hit) must neither
// destroy the crossword already on disk nor be taken for a success.
TEST(KtdRoundTrip, FailureInTheMiddleKeepsTheOldFileAndTheFlags) {
    QTemporaryDir dir;
    platform::MessageRecorder messages;
    const QString path = dir.filePath(u"k.ktd"_s);
    KrydsDokument doc;
    doc.resetGrid(1, 1);
    ASSERT_TRUE(KtdWriter::Write(doc, path));
    const QByteArray saved = testfiles::read(path);

    // Forty clue cells in a 40 by 40 grid make the file larger than the 4096-byte limit set below.
    doc.resetGrid(40, 40);
    for (int x = 1; x <= 40; ++x)
        doc.grid.Cell(x, 1).SetClue("LANG LEDETEKST");
    doc.modified = 1;

    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // SIGXFSZ is ignored so that hitting the limit makes the write fail with an error rather than
    // ending the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = KtdWriter::Write(doc, path);
    // The limit and the handler are restored before any assertion, so a failing check cannot leave
    // them lowered.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(doc.modified, 1);
    EXPECT_EQ(testfiles::read(path), saved);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(u"Kan ikke skrive filen %1"_s.arg(path)));
    EXPECT_EQ(messages.messages()[0].caption, u"Fejl"_s);
    // k.ktd is the only file in the folder, so no temporary or partial file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"k.ktd"_s});
}
