/*
 * Tests VorkelSettings against an ini-style profile file whose "[Opsat]" section holds the
 * settings. It checks the built-in defaults when no file exists, the reading of every key, the
 * fallback of values that are out of range, and the order in which write puts keys back. It also
 * checks that documentDefaults carries size, zoom, solution flag and clue font into a new
 * KrydsDokument. Zoom is kept in the file as tenths of a percent, and Sqeeze as whole percents.
 */
#include "TestFiles.h"

#include "app/core/VorkelSettings.h"
#include "platform/ProfileFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// With no file at all, every field takes its built-in value, and the picture folder is the second
// argument given to read.
TEST(VorkelSettings, WithoutSettingsFileEverythingHasItsDefault) {
    QTemporaryDir dir;
    const platform::ProfileFile file(dir.filePath(u"Vorkel.ini"_s));
    const VorkelSettings s = VorkelSettings::read(file, "C:\\Programmer\\Vorkel\\Pix");
    EXPECT_EQ(s.solutionFont.faceName(), QByteArray("Arial"));
    EXPECT_EQ(s.solutionFont.lfWeight, 400);
    EXPECT_EQ(s.solutionFont.lfHeight, 20);
    EXPECT_EQ(s.solutionFont.lfPitchAndFamily, 0x32);
    EXPECT_EQ(s.solutionFont.lfOutPrecision, 2);
    EXPECT_EQ(s.clueFont.faceName(), QByteArray("Technical"));
    EXPECT_EQ(s.clueFont.lfWeight, 600);
    EXPECT_EQ(s.clueFont.lfHeight, 20);
    EXPECT_EQ(s.defaultSize, WKryds(13, 10));
    EXPECT_EQ(s.showSolution, 1);
    EXPECT_EQ(s.zoomPercent, 109.0f);
    EXPECT_EQ(s.clueSqueeze, 100);
    EXPECT_EQ(s.centreClues, 0);
    EXPECT_EQ(s.arrowPenWidth, 1);
    EXPECT_EQ(s.letterWeight, 400);
    EXPECT_EQ(s.gridPenWidth, 1);
    EXPECT_EQ(s.cellSqueeze, 1.0f);
    EXPECT_EQ(s.pictureFolder, QByteArray("C:\\Programmer\\Vorkel\\Pix"));

    // The document zoom is the percent divided by 100, so 109 percent becomes 1.09.
    const KrydsDokument doc(s.documentDefaults());
    EXPECT_EQ(doc.size, WKryds(13, 10));
    EXPECT_DOUBLE_EQ(doc.zoom, 1.09);
    EXPECT_EQ(doc.showSolution, 1);
    EXPECT_EQ(doc.clueFont, s.clueFont);
}

TEST(VorkelSettings, ReadsEveryKeyOfItsSection) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Vorkel.ini"_s);
    // An "[Andet]" section also has Bredde=99, yet the width read is 21, so only "[Opsat]" is
    // consulted.
    testfiles::write(path,
                     "[Andet]\r\nBredde=99\r\n[Opsat]\r\nLosFont=Times New Roman\r\n"
                     "LedFont=Liberation Sans Narrow\r\nBredde=21\r\nHojde=17\r\nLosning=0\r\n"
                     "Zoom=1000\r\nLedStor=-14\r\nMasFont=80\r\nMidtstil=1\r\nPiltyk=2\r\n"
                     "Bogstavtyk=700\r\nStregtyk=3\r\nSqeeze=85\r\nPix=D:\\Billeder\r\n");
    const VorkelSettings s = VorkelSettings::read(platform::ProfileFile(path), "C:\\x");
    EXPECT_EQ(s.solutionFont.faceName(), QByteArray("Times New Roman"));
    EXPECT_EQ(s.clueFont.faceName(), QByteArray("Liberation Sans Narrow"));
    // LedStor sets the clue font's height and leaves its weight at the default 600.
    EXPECT_EQ(s.clueFont.lfWeight, 600);
    EXPECT_EQ(s.defaultSize, WKryds(21, 17));
    EXPECT_EQ(s.showSolution, 0);
    // Zoom=1000 is in tenths, so it reads as 100 percent.
    EXPECT_EQ(s.zoomPercent, 100.0f);
    EXPECT_EQ(s.clueFont.lfHeight, -14);
    EXPECT_EQ(s.clueSqueeze, 80);
    EXPECT_EQ(s.clueSqueezeFactor, 80.0f);
    EXPECT_EQ(s.centreClues, 1);
    EXPECT_EQ(s.arrowPenWidth, 2);
    EXPECT_EQ(s.letterWeight, 700);
    EXPECT_EQ(s.gridPenWidth, 3);
    // Sqeeze=85 is a whole percent, so it reads as the factor 0.85.
    EXPECT_FLOAT_EQ(s.cellSqueeze, 0.85f);
    EXPECT_EQ(s.pictureFolder, QByteArray("D:\\Billeder"));
}

// A settings file edited by hand must not give windows without cells.
TEST(VorkelSettings, ValuesNoWindowCanUseFallBackToTheirDefaults) {
    // Every value here is out of range: zero width, height 500, zero zoom, negative clue squeeze
    // and zero cell squeeze. Each one comes back as its default.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Vorkel.ini"_s);
    testfiles::write(path,
                     "[Opsat]\r\nBredde=0\r\nHojde=500\r\nZoom=0\r\nMasFont=-5\r\nSqeeze=0\r\n");
    const VorkelSettings s = VorkelSettings::read(platform::ProfileFile(path), {});
    EXPECT_EQ(s.defaultSize, WKryds(13, 10));
    EXPECT_EQ(s.zoomPercent, 109.0f);
    EXPECT_EQ(s.clueSqueeze, 100);
    EXPECT_EQ(s.cellSqueeze, 1.0f);
}

// The file holds Sqeeze=29, but a write given std::nullopt puts Sqeeze=100 back, because no window
// squeeze is passed.
TEST(VorkelSettings, SaveWritesEveryKeyInOrderAndReadsBackTheSame) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Vorkel.ini"_s);
    testfiles::write(path, "[Opsat]\r\nZoom=1091\r\nSqeeze=29\r\nLosFont=Arial\r\n");
    platform::ProfileFile file(path);
    const VorkelSettings s = VorkelSettings::read(file, "C:\\Pix");
    ASSERT_TRUE(s.write(file, std::nullopt));
    const QByteArray text = testfiles::read(path);
    // Keys already in the file keep their place; the others follow in order.
    EXPECT_EQ(text, QByteArray("[Opsat]\r\nZoom=1091\r\nSqeeze=100\r\nLosFont=Arial\r\n"
                               "LedFont=Technical\r\nLedStor=20\r\nBredde=13\r\nHojde=10\r\n"
                               "Losning=1\r\nMasFont=100\r\nPix=C:\\Pix\r\nMidtstil=0\r\n"
                               "Piltyk=1\r\nBogstavtyk=400\r\nStregtyk=1\r\n"));

    // With a crossword window open its squeeze is saved, whole percents kept whole.
    ASSERT_TRUE(s.write(file, static_cast<double>(0.29f)));
    // Zoom=1091 survives both writes unchanged and reads back as 109.1 percent.
    const VorkelSettings again = VorkelSettings::read(file, {});
    EXPECT_EQ(file.readInt("Opsat", "Sqeeze", 0), 29);
    EXPECT_EQ(file.readInt("Opsat", "Zoom", 0), 1091);
    EXPECT_FLOAT_EQ(again.zoomPercent, 109.1f);
}

// 1000 tenths gives a document zoom of exactly 1.0, and writing turns it back into 1000 with no
// rounding drift.
TEST(VorkelSettings, ZoomOfThousandTenthsIsHundredPercentAndIsSavedAsThousand) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Vorkel.ini"_s);
    testfiles::write(path, "[Opsat]\r\nZoom=1000\r\n");
    platform::ProfileFile file(path);
    const VorkelSettings s = VorkelSettings::read(file, {});
    EXPECT_DOUBLE_EQ(KrydsDokument(s.documentDefaults()).zoom, 1.0);
    ASSERT_TRUE(s.write(file, std::nullopt));
    EXPECT_EQ(file.readInt("Opsat", "Zoom", 0), 1000);
}
