/*
 * Checks KtdReader against hand-made files and files written by KtdWriter. A file holds a width
 * and height header, BEGIN, one BOGSTAV or LEDEORD record per cell with its text in quotes, layout
 * numbers and two edge flags, then END, and may go on with KODEFELT records and an IMAGES list of
 * pictures joined by '+' and closed by '-'. The fixture gives each test a fresh document, a
 * context rooted in a temporary folder and a MessageRecorder, so tests check the text, caption and
 * icon of each message the reader raises. A read replaces the grid, code fields and pictures and
 * clears modified and untitled, but a refused header leaves the document alone.
 */
#include "TestFiles.h"

#include "model/KtdReader.h"
#include "model/KtdWriter.h"
#include "platform/MessageRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using platform::Icon;
using platform::MessageRecorder;

namespace {

// A letter cell's layout: one entry of four numbers plus a fifth number, each led by a tab and
// written in KtdNumber's form.
const QByteArray kDefaultLetterLayout = "\t45.0000\t0\t0.360000\t0.00000\t0.00000";

// A clue cell carries ten entries of Hoj, DefVaegt, Vaegt and Op. Entry 0 ends in 0.00000 and the
// other nine in -0.100000, which is why Op[5] reads back as -0.1 below.
QByteArray defaultClueLayout() {
    QByteArray s = "\t45.0000\t0\t0.360000\t0.00000";
    for (int i = 1; i < 10; ++i)
        s += "\t45.0000\t0\t0.360000\t-0.100000";
    return s;
}

// The example file of the format description: a 2 x 1 crossword with the
// letter A and an empty clue.
QByteArray twoByOne() {
    // The writer's output is compared with this text, so lines are joined by CR LF, and nothing
    // follows END 0.
    return testfiles::crlf("2\t1\nBEGIN\t0\n\tBOGSTAV\t\"A\"" + kDefaultLetterLayout +
                           "\t1\t1\n\tLEDEORD\t\"\"" + defaultClueLayout() + "\t1\t1\nEND\t0");
}

class KtdReaderTest : public ::testing::Test {
protected:
    // Reads the bytes into the fixture's document through the fixture's context and returns the
    // reader's verdict.
    KtdReader::Result read(const QByteArray& bytes) {
        return KtdReader::ReadBytes(doc, bytes, context);
    }

    QTemporaryDir dir;
    // The context starts from the current-folder defaults and is pointed at the temporary folder,
    // which is where the tests below place their bitmaps and help.bmp.
    KtdReader::Context context = [this] {
        auto c = KtdReader::Context::forCurrentFolder();
        c.startDirectory = dir.path();
        return c;
    }();
    KrydsDokument doc;
    // Collects the messages raised during the test. Tests that read more than once clear it
    // between reads.
    MessageRecorder messages;
};

} // namespace

TEST_F(KtdReaderTest, TheWriterProducesTheDocumentedExampleByteForByte) {
    // Built from the built-in defaults, so its layout numbers are the ones written out in
    // twoByOne().
    KrydsDokument small(KrydsDefaults::builtIn());
    small.resetGrid(2, 1);
    small.grid.Cell(1, 1).SetLetter('A');
    small.grid.Cell(2, 1).SetClue("");
    EXPECT_EQ(KtdWriter::Bytes(small), twoByOne());
}

TEST_F(KtdReaderTest, ReadsTheDocumentedExample) {
    // modified is set beforehand to show that a successful read clears it.
    doc.modified = 1;
    ASSERT_EQ(read(twoByOne()), KtdReader::Result::Read);
    EXPECT_EQ(doc.size, WKryds(2, 1));
    EXPECT_EQ(doc.grid.Cell(1, 1).LetterOf(), 'A');
    EXPECT_TRUE(doc.grid.Cell(2, 1).isClue());
    EXPECT_EQ(doc.grid.Cell(2, 1).text(), QByteArray());
    EXPECT_EQ(doc.grid.Cell(1, 1).Hoj[0], 45.0);
    EXPECT_EQ(doc.grid.Cell(2, 1).Op[5], -0.1);
    EXPECT_EQ(doc.grid.Cell(2, 1).Vaegt[9], 0.36);
    EXPECT_EQ(doc.modified, 0);
    EXPECT_EQ(doc.untitled, 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(KtdReaderTest, RefusesSizesOutsideOneToHundredAndKeepsTheDocument) {
    doc.grid.Cell(1, 1).SetLetter('Q');
    doc.modified = 1;
    // Headers that are too large, zero, negative, non-numeric, empty or missing the second number
    // all give BadSize. 100 is accepted, as the next test shows.
    const char* headers[] = {"101\t10", "0\t10", "-3\t10", "10\t0", "10\t101", "x y", "", "12"};
    for (const char* header : headers) {
        messages.clear();
        EXPECT_EQ(read(QByteArray(header) + "\r\nBEGIN\t0"), KtdReader::Result::BadSize) << header;
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text,
                  u"Meget\nunderligt\ninput\n\nDet er vist ikke en Rå-kryds eller en ktd-fil\n"
                  u"Afbryder"_s);
        EXPECT_EQ(messages.messages()[0].caption, u"Advarsel"_s);
        EXPECT_EQ(messages.messages()[0].icon, Icon::Stop);
    }
    // After every refused header the old 13 by 10 grid, its Q and both flags are as they were.
    EXPECT_EQ(doc.size, WKryds(13, 10));
    EXPECT_EQ(doc.grid.Cell(1, 1).LetterOf(), 'Q');
    EXPECT_EQ(doc.modified, 1);
    EXPECT_EQ(doc.untitled, 1);
}

TEST_F(KtdReaderTest, ReadsTheLargestSizeTheProgramMakes) {
    KrydsDokument big;
    // A 100 by 60 grid is written by KtdWriter and read back whole, checked at its far corner.
    big.Resize(100, 60);
    big.grid.Cell(100, 60).SetLetter('Z');
    ASSERT_EQ(read(KtdWriter::Bytes(big)), KtdReader::Result::Read);
    EXPECT_EQ(doc.size, WKryds(100, 60));
    EXPECT_EQ(doc.grid.Cell(100, 60).LetterOf(), 'Z');
}

TEST_F(KtdReaderTest, MissingFileIsReportedWithItsPath) {
    const QString path = dir.filePath(u"nowhere.ktd"_s);
    // A missing file gives CannotOpen and a message whose text is exactly the path.
    EXPECT_EQ(KtdReader::Read(doc, path, context), KtdReader::Result::CannotOpen);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, path);
    EXPECT_EQ(messages.messages()[0].caption, u"Fejl - Kan ikke åbne"_s);
    EXPECT_EQ(messages.messages()[0].icon, Icon::Stop);
    // A folder is no crossword either.
    EXPECT_EQ(KtdReader::Read(doc, dir.path(), context), KtdReader::Result::CannotOpen);
}

TEST_F(KtdReaderTest, UnknownCellKeywordLeavesThatCellDefaultAndGoesOn) {
    const QByteArray file =
        testfiles::crlf("2\t1\nBEGIN\t0\n\tFOO\t\"A\"" + kDefaultLetterLayout + "\t1\t0" +
                        "\n\tBOGSTAV\t\"B\"" + kDefaultLetterLayout + "\t0\t1\nEND\t0");
    ASSERT_EQ(read(file), KtdReader::Result::Read);
    // FOO is reported; the bytes after it are read as the next cell record,
    // whose keyword ("A" with its quotes) is unknown too.
    ASSERT_GE(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].text, u">>FOO<< strlen 3"_s);
    EXPECT_EQ(messages.messages()[0].caption,
              u"Ukendt streng i Kpoint\nSkal være enten bogstavs- eller ledeords-felt\n"
              u"Formentlig fejl i ktd-filen\n"_s);
    EXPECT_EQ(messages.messages()[0].icon, Icon::Exclamation);
    // The cell under the unknown keyword keeps its default of no letter with the edge flag set,
    // even though its record carried flags.
    EXPECT_EQ(doc.grid.Cell(1, 1).LetterOf(), 0);
    EXPECT_TRUE(doc.grid.Cell(1, 1).HojreKant);
}

TEST_F(KtdReaderTest, LongUnknownKeywordIsCutToFitTheMessage) {
    const QByteArray word(300, 'W');
    // A 300-byte keyword is cut so the message stays within 99 characters, but the strlen it
    // reports is still the full 300.
    read("1 1\nBEGIN 0\n" + word + " 1 1\nEND 0");
    ASSERT_FALSE(messages.messages().isEmpty());
    const QString text = messages.messages()[0].text;
    EXPECT_LE(text.size(), 99);
    EXPECT_TRUE(text.endsWith(u"<< strlen 300"_s)) << text.toStdString();
}

TEST_F(KtdReaderTest, LongClueTextIsCutAndTheRestSkipped) {
    const QByteArray clue(2500, 'k');
    // The 2500-byte clue is cut to 1999 bytes and the rest is skipped up to the closing quote, so
    // the layout and the flags 0 1 after it are still read.
    ASSERT_EQ(
        read("1 1\nBEGIN 0\n\tLEDEORD\t\"" + clue + "\"" + defaultClueLayout() + "\t0\t1\nEND 0"),
        KtdReader::Result::Read);
    const KPoint& cell = doc.grid.Cell(1, 1);
    EXPECT_EQ(cell.text(), QByteArray(1999, 'k'));
    EXPECT_FALSE(cell.HojreKant);
    EXPECT_TRUE(cell.BundKant);
    EXPECT_EQ(cell.Hoj[9], 45.0);
}

// The reader never waits for more input: what stands is kept, the rest of
// the grid stays default, and the user is told.
TEST_F(KtdReaderTest, InputEndingAnywhereLeavesTheRestDefault) {
    KrydsDokument source;
    source.resetGrid(3, 2);
    for (int x = 1; x <= 3; ++x) {
        source.grid.Cell(x, 1).SetLetter(static_cast<char>('A' + x));
        source.grid.Cell(x, 2).SetClue("ledetekst|to");
    }
    const QByteArray whole = KtdWriter::Bytes(source);
    const qsizetype headerEnd = whole.indexOf('\n');
    // The input is cut every 7 bytes from the end of the header line onward, so it stops inside
    // quotes, numbers and keywords alike. Each cut must still give Read with the header's 3 by 2
    // size.
    for (qsizetype cut = headerEnd; cut < whole.size(); cut += 7) {
        KrydsDokument target;
        messages.clear();
        ASSERT_EQ(KtdReader::ReadBytes(target, whole.left(cut), context), KtdReader::Result::Read)
            << cut;
        EXPECT_EQ(target.size, WKryds(3, 2));
        // Every letter that was read is the one written.
        for (int x = 1; x <= 3; ++x) {
            const char letter = target.grid.Cell(x, 1).LetterOf();
            EXPECT_TRUE(letter == 0 || letter == 'A' + x) << cut;
        }
    }
}

TEST_F(KtdReaderTest, AFileThatStopsBetweenRowsIsReportedNotReadAsRaw) {
    // The file declares two rows but gives records only for row 1 before END. Row 2 stays default,
    // and one warning names row 2.
    QByteArray file = "2 2\nBEGIN 0\n\tBOGSTAV\t\"X\"" + kDefaultLetterLayout + "\t1\t1\n" +
                      "\tBOGSTAV\t\"Y\"" + kDefaultLetterLayout + "\t1\t1\nEND 0\n";
    ASSERT_EQ(read(file), KtdReader::Result::Read);
    EXPECT_EQ(doc.grid.Cell(1, 1).LetterOf(), 'X');
    EXPECT_EQ(doc.grid.Cell(2, 1).LetterOf(), 'Y');
    EXPECT_EQ(doc.grid.Cell(1, 2).LetterOf(), 0);
    EXPECT_FALSE(doc.grid.Cell(1, 2).isClue());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, u"Advarsel"_s);
    EXPECT_TRUE(messages.messages()[0].text.contains(u"række 2"_s));
}

TEST_F(KtdReaderTest, EdgeFlagOtherThanZeroOrOneStopsTheReading) {
    // An edge flag of 2 in X's record ends the reading there, so the second cell stays without a
    // letter and one message is raised.
    read("2 1\nBEGIN 0\n\tBOGSTAV\t\"X\"" + kDefaultLetterLayout + "\t2\t1\n\tBOGSTAV\t\"Y\"" +
         kDefaultLetterLayout + "\t1\t1\nEND 0\n");
    EXPECT_EQ(doc.grid.Cell(1, 1).LetterOf(), 'X');
    EXPECT_EQ(doc.grid.Cell(2, 1).LetterOf(), 0);
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(KtdReaderTest, CodeFieldsAreReadInOrderAndReplaceTheOldOnes) {
    // A code field is already present, so the count of 2 below shows that the read replaced it
    // instead of appending.
    doc.kodeFelter.push_back(KodeFelt{});
    // Each KODEFELT has four layout numbers followed by Kode, Kol and Raekke. The second record's
    // 1.5e-05 and 0.36 are not in the writer's form but are still read, and the trailing REST does
    // not stop the read.
    const QByteArray file = twoByOne() +
                            "\r\nKODEFELT\t30.0000\t1\t0.500000\t0.250000\t0.00000\t7\t2\t5" +
                            "\r\nKODEFELT\t1.5e-05\t0\t0.36\t0\t0\t8\t1\t1\r\nREST";
    ASSERT_EQ(read(file), KtdReader::Result::Read);
    ASSERT_EQ(doc.kodeFelter.size(), 2u);
    const KodeFelt& k = doc.kodeFelter[0];
    EXPECT_EQ(k.Hoj[0], 30.0);
    EXPECT_EQ(k.DefVaegt[0], 1);
    EXPECT_EQ(k.Vaegt[0], 0.5);
    EXPECT_EQ(k.Op[0], 0.25);
    EXPECT_EQ(k.Kode, 7);
    EXPECT_EQ(k.Kol, 2);
    EXPECT_EQ(k.Raekke, 5);
    EXPECT_EQ(k.Hoj[1], 45.0); // only entry 0 is stored
    EXPECT_EQ(doc.kodeFelter[1].Hoj[0], 1.5e-05);
    EXPECT_EQ(doc.kodeFelter[1].Kode, 8);
}

TEST_F(KtdReaderTest, PicturesOfBothRecordFormsAreLoaded) {
    const QString bmp = testfiles::write(dir.filePath(u"pix/ugle.bmp"_s), testfiles::bitmap(2, 2));
    const QByteArray path = bmp.toLocal8Bit();
    // The first picture record has six numbers and the second seven. The short form has no
    // ForskydX, which stays 0, and the long form carries ForskydX as its last number.
    const QByteArray file =
        twoByOne() + "\r\nIMAGES\r\n\r\n999\t0\t0\t2.00000\t1.00000\t0.100000\r\n" + path +
        "\r\n+\r\n5\t1\t0\t1.00000\t1.00000\t0.00000\t0.500000\r\n" + path + "\r\n-";
    ASSERT_EQ(read(file), KtdReader::Result::Read);
    EXPECT_TRUE(messages.messages().isEmpty());
    ASSERT_EQ(doc.tegninger.size(), 2u);
    const Tegning& older = doc.tegninger[0];
    EXPECT_EQ(older.BreddeFelter, 2.0f);
    EXPECT_EQ(older.ForskydY, 0.1f);
    EXPECT_EQ(older.ForskydX, 0.0f);
    EXPECT_EQ(older.Filnavn, path);
    EXPECT_TRUE(older.hasBitmap());
    // DibStoerrelse is the bitmap file's size less the 14-byte BMP file header.
    EXPECT_EQ(older.DibStoerrelse, testfiles::bitmap(2, 2).size() - 14);
    EXPECT_EQ(doc.tegninger[1].Kol, 1);
    EXPECT_EQ(doc.tegninger[1].ForskydX, 0.5f);
}

TEST_F(KtdReaderTest, PictureThatCannotBeLoadedShowsHelpBmpAndKeepsItsPath) {
    testfiles::write(dir.filePath(u"help.bmp"_s), testfiles::bitmap(1, 1));
    const QByteArray file =
        twoByOne() + "\r\nIMAGES\r\n\r\n0\t0\t0\t1.0\t1.0\t0.0\t0.0\r\nC:\\Pix\\mangler.bmp" +
        "\r\n+\r\n0\t1\t0\t1.0\t1.0\t0.0\t0.0\r\nandet.bmp\r\n-";
    // Only help.bmp can be loaded, so both pictures fall back to it while keeping their own paths.
    context.loadPicture = [](const QByteArray& path) {
        return path.endsWith("/help.bmp") ? KtdReader::loadPictureFromDisk(path)
                                          : std::optional<DibFile::Loaded>();
    };
    ASSERT_EQ(read(file), KtdReader::Result::Read);
    ASSERT_EQ(doc.tegninger.size(), 2u);
    EXPECT_EQ(doc.tegninger[0].Filnavn, QByteArray("C:\\Pix\\mangler.bmp"));
    EXPECT_TRUE(doc.tegninger[0].hasBitmap()); // help.bmp
    // Each of the two pictures that cannot be loaded raises one message, captioned with its path.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].text,
              u"Alloc eller readfejl i ReadDib\nTegningen ikke indlæst\n"
              u"Fejl i fil eller ikke mere ledig memory ?"_s);
    EXPECT_EQ(messages.messages()[0].caption, u"C:\\Pix\\mangler.bmp"_s);
}

// A picture that could not be loaded even through help.bmp is still kept,
// so that saving the crossword does not drop it.
TEST_F(KtdReaderTest, PicturesWithoutBitmapAreKept) {
    // No picture can be loaded, not even help.bmp.
    context.loadPicture = [](const QByteArray&) { return std::optional<DibFile::Loaded>(); };
    const QByteArray file = twoByOne() + "\r\nIMAGES\r\n\r\n0\t0\t0\t1.0\t1.0\t0.0\t0.0\r\na.bmp" +
                            "\r\n+\r\n0\t1\t0\t1.0\t1.0\t0.0\t0.0\r\nb.bmp\r\n-";
    read(file);
    ASSERT_EQ(doc.tegninger.size(), 2u);
    EXPECT_EQ(doc.tegninger[1].Filnavn, QByteArray("b.bmp"));
}

TEST_F(KtdReaderTest, PictureWithEmptyNameDoesNotSwallowTheContinuationMark) {
    context.loadPicture = [](const QByteArray&) { return std::optional<DibFile::Loaded>(); };
    // The empty name line is followed directly by "+". Both pictures are expected, so that "+"
    // must still join them and not be read as a name.
    const QByteArray file = twoByOne() + "\r\nIMAGES\r\n\r\n0\t0\t0\t1.0\t1.0\t0.0\t0.0\r\n" +
                            "\r\n+\r\n0\t1\t0\t1.0\t1.0\t0.0\t0.0\r\nb.bmp\r\n-";
    read(file);
    ASSERT_EQ(doc.tegninger.size(), 2u);
    EXPECT_EQ(doc.tegninger[0].Filnavn, QByteArray());
    EXPECT_EQ(doc.tegninger[1].Filnavn, QByteArray("b.bmp"));
}

TEST_F(KtdReaderTest, PictureListErrors) {
    // Every load succeeds with 40 bytes, so only the list's syntax is under test.
    context.loadPicture = [](const QByteArray&) {
        return std::optional<DibFile::Loaded>(DibFile::Loaded{QByteArray(40, 'x'), 40});
    };
    const QByteArray record = "\r\n0\t0\t0\t1.0\t1.0\t0.0\t0.0\r\na.bmp\r\n";

    // A byte other than + or - throws the whole list away.
    read(twoByOne() + "\r\nIMAGES\r\n" + record + "* x y\tz");
    EXPECT_TRUE(doc.tegninger.empty());
    ASSERT_EQ(messages.messages().size(), 1);
    // After the stray '*' the reader takes three more tokens, shown as (x,y,z), and reports the
    // position as the byte count at the end of the input.
    const qsizetype position = (twoByOne() + "\r\nIMAGES\r\n" + record + "* x y\tz").size();
    EXPECT_EQ(messages.messages()[0].text,
              u"Ikke Plus opdaget: >*<\n(x,y,z)\nposition %1"_s.arg(position));
    EXPECT_EQ(messages.messages()[0].caption, u"Indlæsning - tegning"_s);
    EXPECT_EQ(messages.messages()[0].icon, Icon::None);

    // The end of the input before the '-' keeps what was read.
    messages.clear();
    // Two records joined by '+' with no closing '-' are both kept, with one warning.
    read(twoByOne() + "\r\nIMAGES\r\n" + record + "+" + record);
    EXPECT_EQ(doc.tegninger.size(), 2u);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"EOF uden minus\nMulig fejl i din ktd-fil"_s);
    EXPECT_EQ(messages.messages()[0].icon, Icon::Exclamation);

    messages.clear();
    // A '+' with nothing after it keeps the single picture and raises one message.
    read(twoByOne() + "\r\nIMAGES\r\n" + record + "+");
    EXPECT_EQ(doc.tegninger.size(), 1u);
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(KtdReaderTest, ReadingReplacesPicturesAndCodeFields) {
    // Old entries must not survive a read, even when the file has no KODEFELT or IMAGES section.
    doc.tegninger.push_back(Tegning{});
    doc.kodeFelter.push_back(KodeFelt{});
    read(twoByOne());
    EXPECT_TRUE(doc.tegninger.empty());
    EXPECT_TRUE(doc.kodeFelter.empty());
}
