/*
 * Runs the crossword batch program as a separate process on copies of the fixture files and checks
 * its exit code, its error text and the bytes of the files it writes. Each test gets a fresh
 * temporary folder as the working directory, filled in SetUp, and batch() starts the program given
 * by VORKEL_BATCH there and collects its result. The exit codes seen are 0 for success, 1 when
 * input or output fails and 2 for wrong arguments, along with the usage text. The convert, words
 * and web commands are covered.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// exitCode keeps -1 when the run does not end normally, so a crash cannot pass for an exit code of
// 0.
struct BatchRun {
    int exitCode = -1;
    QString errors;
    QString output;
};

// Runs vorkel-batch in a copy of the crossword fixtures, so that relative
// picture paths resolve the way they do for a user working in that folder.
class BatchConvert : public ::testing::Test {
protected:
    void SetUp() override {
        // Only plain files are copied; subfolders of the fixture folder are not.
        const QDir fixtures(QStringLiteral(TAVLIX_TEST_DATA "/ktd"));
        for (const QString& name : fixtures.entryList(QDir::Files))
            QFile::copy(fixtures.filePath(name), dir.filePath(name));
    }

    BatchRun batch(const QStringList& args) {
        // The working directory is the copy, so relative names in the arguments and in the
        // crossword resolve there.
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(VORKEL_BATCH), args);
        p.waitForFinished(60000);
        // Error text is decoded in the local 8-bit encoding and standard output as UTF-8, as the
        // words test expects.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardError()),
                QString::fromUtf8(p.readAllStandardOutput())};
    }

    QByteArray bytes(const QString& name) const {
        QFile f(dir.filePath(name));
        // A missing file reads as empty bytes, so the comparisons fail instead of stopping the
        // test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

} // namespace

// Converting a fixture must give its own bytes back, and converting that output again must give
// the same bytes, so the written form is stable.
TEST_F(BatchConvert, ConvertingItsOwnOutputGivesTheSameBytes) {
    const BatchRun first = batch({u"convert"_s, u"every-kind.ktd"_s, u"once.ktd"_s});
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    EXPECT_TRUE(first.errors.isEmpty()) << first.errors.toStdString();
    EXPECT_EQ(bytes(u"once.ktd"_s), bytes(u"every-kind.ktd"_s));

    ASSERT_EQ(batch({u"convert"_s, u"once.ktd"_s, u"twice.ktd"_s}).exitCode, 0);
    EXPECT_EQ(bytes(u"twice.ktd"_s), bytes(u"once.ktd"_s));
}

TEST_F(BatchConvert, RawCrosswordAndOlderPictureRecordsComeOutInTheCurrentForm) {
    QFile raw(dir.filePath(u"raw.txt"_s));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    // A raw input: space-separated size, grid rows and an older picture record. The program must
    // rewrite it in the tab-separated current form, with fixed-decimal numbers and an extra field
    // on the picture record.
    raw.write("3 2\r\nAB+\r\nx#a\r\nIMAGES\r\n0\t0\t0\t2.0\t1.0\t0.5\r\nugle.bmp\r\n-");
    raw.close();
    const BatchRun run = batch({u"convert"_s, u"raw.txt"_s, u"raw.ktd"_s});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QByteArray out = bytes(u"raw.ktd"_s);
    EXPECT_TRUE(out.startsWith("3\t2\r\nBEGIN\t0\r\n\tBOGSTAV\t\"A\"\t45.0000"));
    EXPECT_TRUE(out.contains("\tBOGSTAV\t\"\xd8\""));
    EXPECT_TRUE(out.contains("\tBOGSTAV\t\"x\""));
    EXPECT_TRUE(out.contains("\tLEDEORD\t\"\"\t45.0000"));
    EXPECT_TRUE(out.endsWith("\r\nIMAGES\r\n\r\n88\t0\t0\t2.00000\t1.00000\t0.500000\t0.00000\r\n"
                             "ugle.bmp\r\n-"))
        << out.right(120).toStdString();
}

// Each refused input ends with exit code 1 and a message at the start of the error text, and
// out.ktd must not exist afterwards, not even partly written.
TEST_F(BatchConvert, RefusedInputWritesNothingAndSaysWhy) {
    QFile big(dir.filePath(u"big.ktd"_s));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // A header of 101 by 10 with no grid after it is refused with a warning.
    big.write("101\t10\r\nBEGIN\t0");
    big.close();
    const struct {
        QString input;
        QString message;
    } cases[] = {
        {u"missing.ktd"_s, u"Fejl - Kan ikke åbne: missing.ktd"_s},
        {u"big.ktd"_s, u"Advarsel: Meget\nunderligt\ninput\n"_s},
    };
    for (const auto& c : cases) {
        const BatchRun run = batch({u"convert"_s, c.input, u"out.ktd"_s});
        EXPECT_EQ(run.exitCode, 1) << c.input.toStdString();
        EXPECT_TRUE(run.errors.startsWith(c.message)) << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(u"out.ktd"_s)));
    }
}

TEST_F(BatchConvert, UnwritableOutputFailsAndWrongArgumentsShowUsage) {
    // The output sits in a folder that does not exist, so opening it fails with code 1.
    const BatchRun unwritable =
        batch({u"convert"_s, u"every-kind.ktd"_s, dir.filePath(u"no/such/folder/x.ktd"_s)});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.errors.startsWith(u"Fejl: Kan ikke åbne filen "_s))
        << unwritable.errors.toStdString();

    // No arguments, too few arguments or an unknown command: each gives code 2 and the usage text.
    for (const QStringList& args : {QStringList{}, QStringList{u"convert"_s, u"a"_s},
                                    QStringList{u"frobnicate"_s, u"a"_s, u"b"_s}}) {
        const BatchRun run = batch(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.contains(u"usage: vorkel-batch"_s));
    }
}

// Each line of output is a word, two position numbers and the synonym count, separated by tabs.
TEST_F(BatchConvert, WordsAreListedWithPositionAndSynonymCount) {
    QFile::copy(QStringLiteral(TAVLIX_SAMPLES "/uge01.ktd"), dir.filePath(u"uge01.ktd"_s));
    const BatchRun run = batch({u"words"_s, u"uge01.ktd"_s});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Empty parts are skipped, so a trailing newline leaves no empty last line.
    const QStringList lines = run.output.split(u'\n', Qt::SkipEmptyParts);
    // Across first, then down; the Danish letters come out in UTF-8.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], u"NIL\t2\t1\t0"_s);
    EXPECT_TRUE(lines[1].startsWith(u"ØL\t6\t1\t"_s)) << lines[1].toStdString();
    EXPECT_GT(lines[1].section(u'\t', 3).toInt(), 10); // the real base knows ØL
    EXPECT_TRUE(lines.contains(u"K\t1\t2\t0"_s));   // a single letter down is a word

    // A missing crossword gives code 1, and a missing file argument gives code 2.
    EXPECT_EQ(batch({u"words"_s, u"findes-ikke.ktd"_s}).exitCode, 1);
    EXPECT_EQ(batch({u"words"_s}).exitCode, 2);
}

// The web command writes four files next to the given name, all with its base name. It also leaves
// a non-empty kryds.tmp in the working folder.
TEST_F(BatchConvert, WebWritesTheFourFilesUnderTheGivenName) {
    QFile::copy(QStringLiteral(TAVLIX_SAMPLES "/uge01.ktd"), dir.filePath(u"uge01.ktd"_s));
    QDir(dir.path()).mkdir(u"web"_s);
    const BatchRun run = batch({u"web"_s, u"uge01.ktd"_s, u"web/uge01.ktd"_s});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(bytes(u"web/uge01.los"_s).startsWith(" NIL \xD8L\r\n"));
    EXPECT_TRUE(bytes(u"web/uge01.led"_s).startsWith("vandrette ord\r\n"));
    EXPECT_TRUE(bytes(u"web/uge01_applet_tag.htm"_s).contains("value=\"uge01\""));
    EXPECT_TRUE(bytes(u"web/uge01.html"_s).contains("\"model\":\"uge01\""));
    EXPECT_FALSE(bytes(u"kryds.tmp"_s).isEmpty());
}
