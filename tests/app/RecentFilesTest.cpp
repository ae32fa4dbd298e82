/*
 * Checks that RecentFiles keeps at most four paths newest first, moves a path added again to the
 * front, ignores an empty path, stores the list in the profile file and maps command ids counted
 * from kFirstId to list positions.
 */
#include "app/core/RecentFiles.h"
#include "platform/ProfileFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RecentFiles, NewestFirstAtMostFourWithoutDoublesAndKeptInTheSettingsFile) {
    QTemporaryDir dir;
    platform::ProfileFile file(dir.filePath(u"Vorkel.ini"_s));
    RecentFiles recent(file);
    EXPECT_TRUE(recent.entries().isEmpty());
    for (const QString& p : {u"/a.ktd"_s, u"/b.ktd"_s, u"/c æ.ktd"_s, u"/d.ktd"_s, u"/e.ktd"_s})
        recent.add(p);
    // After the five adds the list is e, d, c, b, with a dropped; adding c again moves it to the
    // front.
    recent.add(u"/c æ.ktd"_s);
    recent.add(QString());
    const QStringList expected = {u"/c æ.ktd"_s, u"/e.ktd"_s, u"/d.ktd"_s, u"/b.ktd"_s};
    EXPECT_EQ(recent.entries(), expected);
    EXPECT_EQ(RecentFiles(file).entries(), expected); // read back from the file
    EXPECT_EQ(recent.entry(RecentFiles::kFirstId + 1), u"/e.ktd"_s);
    EXPECT_EQ(recent.entry(RecentFiles::kFirstId + 4), QString());
    EXPECT_EQ(recent.entry(0), QString());
}
