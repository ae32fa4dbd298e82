#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct BatchRun {
    int exitCode = -1;
    QString errors;
};

// Runs vorkel-batch in a copy of the crossword fixtures, so that relative
// picture paths resolve the way they do for a user working in that folder.
class BatchConvert : public ::testing::Test {
protected:
    void SetUp() override {
        const QDir fixtures(QStringLiteral(TAVLIX_TEST_DATA "/ktd"));
        for (const QString& name : fixtures.entryList(QDir::Files))
            QFile::copy(fixtures.filePath(name), dir.filePath(name));
    }

    BatchRun batch(const QStringList& args) {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(VORKEL_BATCH), args);
        p.waitForFinished(60000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardError())};
    }

    QByteArray bytes(const QString& name) const {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

} // namespace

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

TEST_F(BatchConvert, RefusedInputWritesNothingAndSaysWhy) {
    QFile big(dir.filePath(u"big.ktd"_s));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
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
    const BatchRun unwritable =
        batch({u"convert"_s, u"every-kind.ktd"_s, dir.filePath(u"no/such/folder/x.ktd"_s)});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.errors.startsWith(u"Fejl: Kan ikke åbne filen "_s))
        << unwritable.errors.toStdString();

    for (const QStringList& args : {QStringList{}, QStringList{u"convert"_s, u"a"_s},
                                    QStringList{u"frobnicate"_s, u"a"_s, u"b"_s}}) {
        const BatchRun run = batch(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.contains(u"usage: vorkel-batch"_s));
    }
}
