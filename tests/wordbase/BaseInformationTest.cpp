/*
 * Checks memoryLoadFrom and baseInformation. memoryLoadFrom reads text laid out like Linux's
 * /proc/meminfo and answers the percentage of memory not available. baseInformation puts that
 * figure above a line of dashes and the word library's own report. The second test points the
 * library at a word file that does not exist, so the library falls back to an empty base in
 * memory. It then saves one word and finds the count of one in the report.
 */
#include "EnvGuard.h"

#include "wordbase/BaseInformation.h"
#include "wordbase/SymBase.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(MemoryLoad, IsTheShareOfMemoryNotAvailable) {
    const struct {
        const char* name;
        QByteArray meminfo;
        int percent;
    } cases[] = {
        {"a quarter used",
         "MemTotal:       16000000 kB\nMemFree:  1 kB\n"
         "MemAvailable:   12000000 kB\n",
         25},
        {"rounded down", "MemAvailable: 2 kB\nMemTotal: 3 kB\n", 33},
        {"all used", "MemTotal: 8 kB\nMemAvailable: 0 kB\n", 100},
        {"none used", "MemTotal: 8 kB\nMemAvailable: 8 kB\n", 0},
        {"more available than there is", "MemTotal: 8 kB\nMemAvailable: 9 kB\n", 0},
        {"huge machine", "MemTotal: 9000000000000 kB\nMemAvailable: 900000000000 kB\n", 90},
        {"no MemAvailable", "MemTotal: 8 kB\nMemFree: 4 kB\n", 0},
        {"no total", "MemAvailable: 8 kB\n", 0},
        {"zero total", "MemTotal: 0 kB\nMemAvailable: 0 kB\n", 0},
        {"not a number", "MemTotal: lots kB\nMemAvailable: 1 kB\n", 0},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // E.g. 16000000 total and 12000000 available leave 4000000 in use, 25 percent; 2 of 3
        // available gives 33.3, cut to 33; the huge case needs more than 32 bits for its totals.
        EXPECT_EQ(wordbase::memoryLoadFrom(c.meminfo), c.percent);
    }
    // The live figure is only checked for its range.
    const int here = wordbase::memoryLoad();
    EXPECT_GE(here, 0);
    EXPECT_LE(here, 100);
}

TEST(BaseInformation, MemoryLineThenDashesThenTheLibrarysReport) {
    QTemporaryDir dir;
    testfiles::EnvGuard wordFile("TAVLIX_WORDBASE");
    // No word file there: an empty base in memory, which the report names.
    qputenv("TAVLIX_WORDBASE", QFile::encodeName(dir.filePath(u"ordfil.dat"_s)));
    QString error;
    std::unique_ptr<SymBase> base = SymBase::start(QStringLiteral(WORDBASE_LIBRARY), &error);
    ASSERT_NE(base, nullptr) << error.toStdString();
    // Split so that the hex escape cannot run on into the letters after it.
    std::strcpy(base->record().ord, "\xC6"
                                    "BLE");
    ASSERT_TRUE(base->save());

    const QString text = baseInformation(*base);
    const QStringList lines = text.split(u'\n');
    ASSERT_GE(lines.size(), 4);
    const QString prefix = u"Procent memory brugt: "_s;
    ASSERT_TRUE(lines[0].startsWith(prefix)) << text.toStdString();
    bool number = false;
    const int percent = lines[0].mid(prefix.size()).toInt(&number);
    EXPECT_TRUE(number) << lines[0].toStdString();
    EXPECT_GE(percent, 0);
    EXPECT_LE(percent, 100);
    EXPECT_EQ(lines[1], QString(39, u'-'));
    EXPECT_TRUE(lines.contains(u"Ordbase: tom ordbase i hukommelsen (gemmes ikke)"_s))
        << text.toStdString();
    EXPECT_TRUE(lines.contains(u"Antal ord: 1"_s)) << text.toStdString();
    // Lines are separated by LF alone.
    EXPECT_FALSE(text.contains(u'\r'));
    EXPECT_LE(text.size(), 4000);
}

} // namespace
