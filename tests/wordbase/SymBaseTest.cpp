/*
 * Runs the SymBase client against the word library and a writable copy of the real word file,
 * named through TAVLIX_WORDBASE. The three code tables are copied into the working folder. Every
 * call works on the client's one record: load fills it for a word, save stores it, previous and
 * next step it to a neighbouring word, and remove clears it. The code tables give names to the
 * record's numeric codes.
 */
#include "EnvGuard.h"

#include "platform/Win1252.h"
#include "wordbase/SymBase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The client over the real library and a copy of the real word file, with
// the code tables of the installation in the working folder.
class SymBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = QDir::currentPath();
        const QString copy = dir.filePath(u"ordfil.dat"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(WORDBASE_REAL_FILE), copy));
        // The second test saves and removes a word in this copy.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        qputenv("TAVLIX_WORDBASE", QFile::encodeName(copy));
        for (const char* table : {"Synkilde.HAC", "Ordkilde.HAC", "Grammar.HAC"})
            QFile::copy(QStringLiteral(WORDBASE_TABLES "/") + QLatin1String(table),
                        dir.filePath(QLatin1String(table)));
        // The word file and the tables are in place before start is called.
        QDir::setCurrent(dir.path());
        QString error;
        client = SymBase::start(QStringLiteral(WORDBASE_LIBRARY), &error);
        ASSERT_NE(client, nullptr) << error.toStdString();
    }
    void TearDown() override {
        // The client is released first, while the test folder is still the working folder.
        client.reset();
        QDir::setCurrent(previous);
    }

    QByteArray synonym(int i) const {
        const auto& s = client->record().synonymer[i];
        // A synonym text may fill its field with no NUL, so its length is bounded by the field.
        return QByteArray(s.tekst, qsizetype(strnlen(s.tekst, sizeof s.tekst)));
    }

    testfiles::EnvGuard wordFile{"TAVLIX_WORDBASE"};
    QTemporaryDir dir;
    QString previous;
    std::unique_ptr<SymBase> client;
};

} // namespace

TEST_F(SymBaseTest, LooksUpRealDanishSynonymsAndNamesTheirCodes) {
    EXPECT_TRUE(client->openingProblem().isEmpty());
    ASSERT_TRUE(client->load("CENTRUM"));
    QList<QByteArray> synonyms;
    for (int i = 0; i < wordbase::kSynonyms && !synonym(i).isEmpty(); ++i)
        synonyms.append(synonym(i));
    EXPECT_TRUE(synonyms.contains("MIDTBY"));
    EXPECT_TRUE(synonyms.contains("BYKERNE"));
    EXPECT_EQ(client->synonymSources().name(client->record().synonymer[0].kode),
              QByteArray("Synonym"));
    EXPECT_EQ(client->wordSources().code("Dansk synonymordbog (mythes-da)"), 2);
    // Code 2, the thesaurus source, is bit 1 << 2 of the record's sources.
    EXPECT_TRUE(client->record().kilder & (1u << 2));

    EXPECT_FALSE(client->load("XYZZYQ"));
    // The library leaves a record as it came when a word is missing, yet no synonym of CENTRUM is
    // left here after the failed load.
    EXPECT_EQ(synonym(0), QByteArray());
}

TEST_F(SymBaseTest, SaveWalkAndDeleteThroughTheSharedRecord) {
    // Not checked: the word may or may not be in the copy already.
    client->load("\xc6\xc6\xc6TEST");
    std::strcpy(client->record().synonymer[0].tekst, "PR\xd8VE");
    ASSERT_TRUE(client->save());
    ASSERT_TRUE(client->load("\xc6\xc6\xc6TEST"));
    EXPECT_EQ(synonym(0), QByteArray("PR\xd8VE"));

    const QByteArray word(client->record().ord);
    ASSERT_TRUE(client->previous());
    // previous replaces the record with an earlier word, and next brings back the same word.
    EXPECT_LT(QByteArray(client->record().ord), word);
    ASSERT_TRUE(client->next());
    EXPECT_EQ(QByteArray(client->record().ord), word);

    client->remove();
    EXPECT_EQ(client->record().ord[0], 0);
    EXPECT_FALSE(client->load("\xc6\xc6\xc6TEST"));

    // The report is appended after the text given.
    const QByteArray status = client->status("Vorkel\r\n");
    EXPECT_TRUE(status.startsWith("Vorkel\r\n"));
    EXPECT_GT(status.size(), 20);
}

TEST(SymBaseStart, AMissingLibraryIsSaid) {
    QString error;
    EXPECT_EQ(SymBase::start(u"/nonexistent/libwordbase.so"_s, &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}
