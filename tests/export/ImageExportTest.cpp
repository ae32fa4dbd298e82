/*
 * Tests ImageExport's rendering of a small crossword and its writing of TIFF and BMP files.
 * crossword() builds a 4 by 3 grid holding one letter and one clue. render draws the grid into an
 * image of the requested size, and renderToFile draws and writes it, returning the image and
 * whether it was written. A MessageRecorder collects any messages, so the tests can count refusals
 * or check that there were none.
 */
#include "TestApplication.h"

#include "export/ImageExport.h"
#include "model/KrydsDokument.h"
#include "platform/DibLayout.h"
#include "platform/MessageRecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

KrydsDokument crossword() {
    KrydsDokument doc;
    doc.resetGrid(4, 3);
    doc.grid.Cell(1, 1).SetLetter('W');
    doc.grid.Cell(2, 1).SetClue("LEDE|]");
    return doc;
}

} // namespace

// The grid is stretched over the whole 400 by 300 picture, so the red frame sits on row 1 and
// column 1.
TEST(ImageExport, TheGridFillsThePictureWithoutTheCursor) {
    testfiles::ensureApplication();
    ImageExport::Settings settings;
    settings.size = QSize(400, 300);
    settings.background = QColor(200, 230, 255);
    const QImage image = ImageExport::render(crossword(), 600, settings, PaintSettings());
    ASSERT_EQ(image.size(), QSize(400, 300));
    // The frame runs along the picture's edges (margin 1, stretched).
    EXPECT_EQ(image.pixelColor(1, 150), QColor(200, 0, 0));
    EXPECT_EQ(image.pixelColor(200, 1), QColor(200, 0, 0));
    // The background colour shows inside the cells; no yellow cursor.
    EXPECT_EQ(image.pixelColor(150, 250), QColor(200, 230, 255));
    // Sampling every third pixel in both directions finds no pure yellow, so the cursor is not
    // drawn.
    for (int y = 0; y < 300; y += 3)
        for (int x = 0; x < 400; x += 3)
            ASSERT_NE(image.pixelColor(x, y), QColor(255, 255, 0));
}

// Each case writes one file: 2 colours must give a Format_Mono image and 256 colours another
// format. The file must start with the little-endian TIFF marker or with BM.
TEST(ImageExport, WritesBlackAndWhiteAndCmykTiffAndBmp) {
    testfiles::ensureApplication();
    platform::MessageRecorder messages;
    QTemporaryDir dir;
    const struct {
        const char* name;
        bool tiff;
        int colours;
    } cases[] = {{"sh.tif", true, 2},
                 {"farve.tif", true, 256},
                 {"sh.bmp", false, 2},
                 {"farve.bmp", false, 256}};
    for (const auto& c : cases) {
        ImageExport::Settings settings;
        settings.size = QSize(320, 240);
        settings.tiff = c.tiff;
        settings.colours = c.colours;
        const QString path = dir.filePath(QLatin1String(c.name));
        const auto result =
            ImageExport::renderToFile(crossword(), 600, settings, PaintSettings(), path);
        EXPECT_TRUE(result.written) << c.name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(c.tiff ? QByteArray("II*\0", 4) : QByteArray("BM"))) << c.name;
        EXPECT_EQ(result.image.format() == QImage::Format_Mono, c.colours == 2) << c.name;
        if (!c.tiff) {
            // QImage reads only the BMP files back here. The pixel at x = 1 on the middle row is
            // the frame and must be dark.
            const QImage back(path);
            EXPECT_EQ(back.size(), QSize(320, 240));
            EXPECT_LT(qGray(back.pixel(1, 120)), 128) << c.name; // the frame
        }
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Default settings give a 1-bit image. In its DIB the palette follows the 40-byte info header, so
// entry 0 starts at byte 40 and entry 1 at byte 44, four bytes apart.
TEST(ImageExport, MonochromeBitmapsKeepBitZeroBlack) {
    testfiles::ensureApplication();
    ImageExport::Settings settings;
    settings.size = QSize(64, 48);
    QTemporaryDir dir;
    const auto result = ImageExport::renderToFile(crossword(), 600, settings, PaintSettings(),
                                                  dir.filePath(u"x.tif"_s));
    const QByteArray dib = ImageExport::toDib(result.image);
    const auto layout = platform::parseDib(dib);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->bits, 1);
    EXPECT_EQ(dib.mid(40, 3), QByteArray(3, '\0'));       // entry 0: black
    EXPECT_EQ(dib.mid(44, 3), QByteArray(3, char(0xff))); // entry 1: white
}

TEST(ImageExport, SizesThatCannotBeWrittenAreRefusedBeforeDrawing) {
    testfiles::ensureApplication();
    QTemporaryDir dir;
    const struct {
        QSize size;
        bool tiff;
        int messages;
    } cases[] = {
        {{70000, 20}, true, 1},       // beyond the TIFF size fields
        {{100000, 100000}, false, 1}, // a BMP has no such fields, but memory ends
    };
    for (const auto& c : cases) {
        // A recorder made per case makes each message count cover that case alone.
        platform::MessageRecorder messages;
        ImageExport::Settings settings;
        settings.size = c.size;
        settings.tiff = c.tiff;
        const QString path = dir.filePath(c.tiff ? u"stor.tif"_s : u"stor.bmp"_s);
        // A refused size writes nothing: the file must not exist afterwards, and exactly one
        // message explains why.
        EXPECT_FALSE(
            ImageExport::renderToFile(crossword(), 600, settings, PaintSettings(), path).written);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(messages.messages().size(), c.messages) << c.size.width();
    }
}
