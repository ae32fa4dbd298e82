/*
 * Checks how the version record inside a program file is read and how the About dialog turns it
 * into text. The helpers build a fake record: the marker, a Translation line and a run of named
 * string entries, with junk on both sides. One test reads such a file and then builds the dialog
 * from it, and one refuses broken records. The last reads the real drawing program's own record.
 */
#include "app/TVorkelAboutDlg.h"
#include "app/core/TProjectRCVersion.h"

#include "TestFiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Wraps the entries between the marker, the Translation line and a closing NUL, so the reader must
// find the record amid other bytes.
QByteArray record(const QByteArray& entries) {
    return "junk before" + TProjectRCVersion::marker() + QByteArray(1, '\0') +
           "\\VarFileInfo\\Translation" + QByteArray(1, '\0') + QByteArray("\x06\x04\xe4\x04", 4) +
           entries + QByteArray(1, '\0') + "junk after";
}

// The entry path uses the same code that translation() is expected to return, 0x040604e4.
QByteArray entry(const char* name, const char* value) {
    return QByteArray("\\StringFileInfo\\040604e4\\") + name + QByteArray(1, '\0') + value +
           QByteArray(1, '\0');
}

} // namespace

TEST(About, ReadsTheRecordOfAProgramFile) {
    QTemporaryDir dir;
    const QString file = testfiles::write(
        dir.filePath(u"prog"_s),
        record(entry("ProductName", "Tavlix Vorkel") + entry("ProductVersion", "0.1") +
               entry("LegalCopyright", "\xa9 2026") + entry("BuildDate", "Dec 12 2026")));
    const TProjectRCVersion version(file);
    EXPECT_EQ(version.translation(), 0x040604e4u);
    QString name, build;
    EXPECT_TRUE(version.GetProductName(name));
    EXPECT_EQ(name, u"Tavlix Vorkel"_s);
    EXPECT_FALSE(version.GetSpecialBuild(build));

    // The dialog is a widget, so a QApplication must exist before it is built; argc and argv stay
    // alive until the end of the test.
    int argc = 1;
    char name0[] = "t";
    char* argv[] = {name0, nullptr};
    QApplication app(argc, argv);
    const TVorkelAboutDlg dialog(version);
    EXPECT_EQ(dialog.windowTitle(), u"Om Vorkelen"_s);
    EXPECT_EQ(dialog.versionText(), u"Tavlix Vorkel Version 0.1 \nDec 12 2026"_s);
    EXPECT_TRUE(dialog.noticeText().endsWith(u"\n© 2026"_s));
    EXPECT_EQ(dialog.specialBuildText(), QString()); // no SpecialBuild value

    // A program file without a record: "Version" and two empty lines.
    const TProjectRCVersion none(testfiles::write(dir.filePath(u"bare"_s), "no record here"));
    EXPECT_FALSE(none.hasData());
    const TVorkelAboutDlg bare(none);
    EXPECT_EQ(bare.versionText(), u"Version"_s);
    EXPECT_EQ(bare.noticeText(), QString());
    EXPECT_EQ(bare.specialBuildText(), QString());
}

TEST(About, BrokenRecordsAreNotRead) {
    QTemporaryDir dir;
    // The first record is cut off after 60 bytes; the second lacks its Translation line. Neither
    // may yield a product name.
    const QByteArray cut = record(entry("ProductName", "X")).left(60);
    const QByteArray noTranslation =
        TProjectRCVersion::marker() + QByteArray(1, '\0') + entry("ProductName", "X") + '\0';
    for (const QByteArray& bytes : {cut, noTranslation}) {
        const TProjectRCVersion version(testfiles::write(dir.filePath(u"p"_s), bytes));
        QString name;
        EXPECT_FALSE(version.GetProductName(name));
    }
}

TEST(About, TheDrawingProgramCarriesItsRecord) {
    // VORKEL_PROGRAM names the built drawing program, which must carry a name, a version and a
    // SpecialBuild value.
    const TProjectRCVersion version(QStringLiteral(VORKEL_PROGRAM));
    QString name, number, build;
    ASSERT_TRUE(version.GetProductName(name));
    EXPECT_EQ(name, u"Tavlix Vorkel"_s);
    EXPECT_TRUE(version.GetProductVersion(number));
    EXPECT_TRUE(version.GetSpecialBuild(build));
}
