/*
 * Tests SeriesExport, which runs one BunkTrans over a numbered series of crossword files. The
 * naming helpers find the first run of '+' in a pattern, read a file's number at that run, and
 * build an output name holding a number. run then lists the source folder and keeps the files
 * whose number lies in the range. For each kept file it calls the hooks to load it and then print
 * it or write an image, and asks the image-settings hook once per series. The SeriesRun fixture
 * replaces loading and writing with hooks that record names, so the tests check which files run
 * chose and in what order.
 */
#include "export/SeriesExport.h"

#include "platform/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using SeriesExport::BunkTrans;
using SeriesExport::PlusRun;

// fromEnd counts from the end of the string back to the run's first '+'. In "k+++.ktd" the run
// starts at index 1 of 8 characters, so fromEnd is 7 and the length is 3. In "+x+" it is 3 - 0 =
// 3.
TEST(SeriesNaming, PlusRunsAreCountedFromTheEnd) {
    const struct {
        QString pattern;
        std::optional<std::pair<int, int>> run; // from the end, length
    } cases[] = {
        {u"k+++.ktd"_s, std::pair{7, 3}}, {u"/a/b/uge++.ktd"_s, std::pair{6, 2}},
        {u"+x+"_s, std::pair{3, 1}}, // only the first run counts
        {u"kryds.ktd"_s, std::nullopt},   {QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto run = SeriesExport::findPlusRun(c.pattern);
        ASSERT_EQ(run.has_value(), c.run.has_value()) << c.pattern.toStdString();
        if (run) {
            EXPECT_EQ(run->fromEnd, c.run->first) << c.pattern.toStdString();
            EXPECT_EQ(run->length, c.run->second) << c.pattern.toStdString();
        }
    }
}

// The number is zero-padded to the run's length, or cut to its last digits: 123 in "++" gives 23,
// and 1234 in "+++" gives 234. The value -1 pads to "0-1", and a name without a run comes back
// unchanged.
TEST(SeriesNaming, NumbersArePaddedOrCutToTheRun) {
    const struct {
        QString pattern;
        int number;
        QString name;
    } cases[] = {
        {u"b+++.tif"_s, 5, u"b005.tif"_s},    {u"b++.tif"_s, 123, u"b23.tif"_s},
        {u"b+++.tif"_s, 1234, u"b234.tif"_s}, {u"/ud/b+.tif"_s, 7, u"/ud/b7.tif"_s},
        {u"b+++.tif"_s, -1, u"b0-1.tif"_s}, // a source without a run numbers every file -1
        {u"b.tif"_s, 42, u"b.tif"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            SeriesExport::numberedName(c.pattern, SeriesExport::findPlusRun(c.pattern), c.number),
            c.name)
            << c.pattern.toStdString() << " " << c.number;
}

// The digits are read at the run's position in the file name: "k12x" gives 12, letters give 0, and
// a name too short for the run gives 0. With no run the number is -1. leadingInt skips spaces,
// takes a sign, clamps overflow to the int maximum and gives 0 on empty input.
TEST(SeriesNaming, FileNumbersAreReadLikeAtoi) {
    const auto run = SeriesExport::findPlusRun(u"k+++.ktd"_s);
    EXPECT_EQ(SeriesExport::fileNumber(u"k007.ktd"_s, run), 7);
    EXPECT_EQ(SeriesExport::fileNumber(u"k12x.ktd"_s, run), 12);
    EXPECT_EQ(SeriesExport::fileNumber(u"kabc.ktd"_s, run), 0);
    EXPECT_EQ(SeriesExport::fileNumber(u"k.ktd"_s, run), 0); // shorter than the pattern
    EXPECT_EQ(SeriesExport::fileNumber(u"k007.ktd"_s, std::nullopt), -1);
    EXPECT_EQ(SeriesExport::leadingInt(u"  -12ab"), -12);
    EXPECT_EQ(SeriesExport::leadingInt(u"99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(SeriesExport::leadingInt(u""), 0);
}

namespace {

// Crossword files k004, k005, k007 and k010 (the series) in a folder of
// their own, with a folder and a stranger beside them; the hooks record what
// the series did instead of loading and writing.
class SeriesRun : public ::testing::Test {
protected:
    // The series files are created out of name order, beside a non-matching andet.ktd and a folder
    // whose name does fit the pattern. So run must sort by name and leave out both the stranger
    // and the folder.
    void SetUp() override {
        for (const char* name : {"k010.ktd", "k004.ktd", "k007.ktd", "k005.ktd", "andet.ktd"})
            touch(QString::fromLatin1(name));
        QDir(dir.path()).mkdir(u"k999.ktd"_s);
        trans.sourcePattern = path(u"k+++.ktd"_s);
        trans.imagePattern = path(u"b+++.tif"_s);
        // Loading records the bare file name and fails only for names listed in unreadable.
        hooks.load = [this](const QString& p) {
            loaded << QFileInfo(p).fileName();
            return !unreadable.contains(QFileInfo(p).fileName());
        };
        hooks.print = [this] {
            ++prints;
            return true;
        };
        // Returning chooseAnswer lets a test cancel the image dialog by setting it to false.
        hooks.chooseImageSettings = [this] {
            ++dialogs;
            return chooseAnswer;
        };
        // Names are kept relative to the temporary folder, so the expected lists need no full
        // paths.
        hooks.writeImage = [this](const QString& p) {
            written << QDir(dir.path()).relativeFilePath(p);
            return true;
        };
    }

    void touch(const QString& name) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QStringList captions() const {
        QStringList list;
        for (const auto& m : messages.messages())
            list << m.caption;
        return list;
    }

    QTemporaryDir dir;
    platform::MessageRecorder messages;
    BunkTrans trans;
    SeriesExport::Hooks hooks;
    QStringList loaded;
    QStringList written;
    QStringList unreadable;
    int prints = 0;
    int dialogs = 0;
    bool chooseAnswer = true;
};

} // namespace

// The range is inclusive at both ends: 5 to 7 takes k005 and k007, and an empty "Fra" starts from
// the first file.
TEST_F(SeriesRun, RangeSelectsFilesInNameOrderFromAnotherFolder) {
    const struct {
        QString from, to;
        QStringList written;
    } cases[] = {
        {u"5"_s, u"7"_s, {u"b005.tif"_s, u"b007.tif"_s}},
        // An empty "Til Nr." is no upper bound.
        {u"5"_s, QString(), {u"b005.tif"_s, u"b007.tif"_s, u"b010.tif"_s}},
        {QString(), QString(), {u"b004.tif"_s, u"b005.tif"_s, u"b007.tif"_s, u"b010.tif"_s}},
        {QString(), u"6"_s, {u"b004.tif"_s, u"b005.tif"_s}},
    };
    // The files are found through the pattern's folder, not the current one.
    ASSERT_NE(QDir::currentPath(), dir.path());
    // dialogs is reset per case, so each run must ask the image-settings hook exactly once.
    for (const auto& c : cases) {
        written.clear();
        dialogs = 0;
        trans.from = c.from;
        trans.to = c.to;
        const auto outcome = SeriesExport::run(trans, hooks);
        EXPECT_EQ(written, c.written) << c.from.toStdString() << "-" << c.to.toStdString();
        EXPECT_EQ(outcome.processed, c.written.size());
        EXPECT_EQ(dialogs, 1); // the image dialog once per series
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SeriesRun, RefusalsStopBeforeAnyFileIsTouched) {
    const struct {
        QString source, from, to, image;
        QString caption; // of the one message, or empty
    } cases[] = {
        {u"k+++.ktd"_s, u"7"_s, u"7"_s, u"b+++.tif"_s, u"Fejl"_s},
        {u"k+++.ktd"_s, u"8"_s, u"7"_s, u"b+++.tif"_s, u"Fejl"_s},
        {u"k+++.ktd"_s, QString(), QString(), u"b"_s, u"Om igen"_s},
        {u"k"_s, QString(), QString(), u"b+++.tif"_s, QString()}, // too short to be a pattern
        {u"x+++.ktd"_s, QString(), QString(), u"b+++.tif"_s, QString()}, // nothing found
    };
    for (const auto& c : cases) {
        messages.clear();
        loaded.clear();
        // Patterns longer than two characters are placed in the temporary folder, while "k" is
        // passed bare.
        trans.sourcePattern = c.source.size() > 2 ? path(c.source) : c.source;
        trans.from = c.from;
        trans.to = c.to;
        trans.imagePattern = c.image;
        SeriesExport::run(trans, hooks);
        EXPECT_TRUE(written.isEmpty()) << c.source.toStdString();
        EXPECT_EQ(dialogs, 0);
        // from equal to or above to gives "Fejl", and the image pattern "b" gives "Om igen". A
        // source too short to be a pattern, or one that matches no file, ends with no message at
        // all.
        EXPECT_EQ(captions(), c.caption.isEmpty() ? QStringList() : QStringList{c.caption})
            << c.source.toStdString();
    }
    trans.sourcePattern = path(u"k+++.ktd"_s);
    trans.from = trans.to = u"7"_s;
    SeriesExport::run(trans, hooks);
    // from equal to to is refused with this text, not just with the caption.
    EXPECT_EQ(messages.messages().value(0).text, u"Fra skal være mindre end til"_s);
}

TEST_F(SeriesRun, AnImagePatternWithoutPlusWritesOneFileAfterAWarning) {
    trans.imagePattern = path(u"alle.tif"_s);
    // With no run in the image pattern, only one file is processed and written after a "Pas På"
    // warning.
    const auto outcome = SeriesExport::run(trans, hooks);
    EXPECT_EQ(written, QStringList{u"alle.tif"_s});
    EXPECT_EQ(outcome.processed, 1);
    EXPECT_EQ(captions(), QStringList{u"Pas På"_s});
}

TEST_F(SeriesRun, ASourceWithoutPlusAsksBeforeDroppingTheRangeAndNumbersEveryFileMinusOne) {
    trans.sourcePattern = path(u"k*.ktd"_s);
    trans.from = u"5"_s;
    // The next yes/no question will be answered No.
    messages.scriptAnswer(platform::Answer::No);
    // Answering No to the question ends the run before any file is loaded.
    SeriesExport::run(trans, hooks);
    EXPECT_EQ(captions(), QStringList{u"Vil du fortsætte?"_s});
    EXPECT_TRUE(loaded.isEmpty());

    messages.scriptAnswer(platform::Answer::Yes);
    SeriesExport::run(trans, hooks);
    // After Yes the range is dropped: all four series files load in name order. Each gets number
    // -1, so every image is named b0-1.tif.
    EXPECT_EQ(loaded, (QStringList{u"k004.ktd"_s, u"k005.ktd"_s, u"k007.ktd"_s, u"k010.ktd"_s}));
    EXPECT_EQ(written, QStringList(4, u"b0-1.tif"_s));
}

TEST_F(SeriesRun, PrinterBranchPrintsEachFileWithoutTheImageDialog) {
    // The image pattern is cleared to show that printing does not need it; each file is printed
    // and the image dialog is never asked.
    trans.printer = true;
    trans.imagePattern.clear();
    const auto outcome = SeriesExport::run(trans, hooks);
    EXPECT_EQ(prints, 4);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(outcome.processed, 4);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SeriesRun, UnreadableFilesAreNotWrittenAndTheRestGoOn) {
    unreadable << u"k005.ktd"_s;
    const auto outcome = SeriesExport::run(trans, hooks);
    // k005 fails to load, so it is counted as failed and not written, while the files after it
    // still run.
    EXPECT_EQ(written, (QStringList{u"b004.tif"_s, u"b007.tif"_s, u"b010.tif"_s}));
    EXPECT_EQ(outcome.processed, 3);
    EXPECT_EQ(outcome.failed, 1);
}

TEST_F(SeriesRun, CancellingTheImageDialogOrTheProgressStopsTheSeries) {
    chooseAnswer = false;
    auto outcome = SeriesExport::run(trans, hooks);
    EXPECT_TRUE(outcome.stopped);
    // The image dialog is asked only after the first file has loaded, so cancelling it leaves k004
    // loaded and nothing written.
    EXPECT_EQ(loaded, QStringList{u"k004.ktd"_s});
    EXPECT_TRUE(written.isEmpty());

    chooseAnswer = true;
    loaded.clear();
    QStringList shown;
    // The progress hook gets the index, the file count and the path before each file. It returns
    // true only on its first call, so the run stops before k005 is written.
    hooks.progress = [&shown](int, int count, const QString& p) {
        EXPECT_EQ(count, 4);
        shown << QFileInfo(p).fileName();
        return shown.size() < 2;
    };
    outcome = SeriesExport::run(trans, hooks);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(shown, (QStringList{u"k004.ktd"_s, u"k005.ktd"_s}));
    EXPECT_EQ(written, QStringList{u"b004.tif"_s});
}

TEST_F(SeriesRun, LetterCaseOfTheNamesDoesNotMatter) {
    QDir(dir.path()).rename(u"k007.ktd"_s, u"K007.KTD"_s);
    // Names match regardless of letter case: K007.KTD passes from 6 and still sorts between k005
    // and k010.
    trans.from = u"6"_s;
    SeriesExport::run(trans, hooks);
    EXPECT_EQ(loaded, (QStringList{u"K007.KTD"_s, u"k010.ktd"_s}));
}
