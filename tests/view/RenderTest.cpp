#include "TestFiles.h"

#include "model/KtdReader.h"
#include "platform/MessageRecorder.h"
#include "view/GridPainter.h"
#include "view/RenderImage.h"

#include <QDir>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The sample crossword with every arrow and rule, drawn 1912 x 1470.
class Render : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "render_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
        platform::MessageRecorder quiet;
        auto context = KtdReader::Context::forCurrentFolder();
        ASSERT_EQ(KtdReader::Read(doc(), QStringLiteral(TAVLIX_SAMPLES "/alle-pile.ktd"), context),
                  KtdReader::Result::Read);
        doc().zoom = 1.0;
        image() = renderImage(doc(), QSize(1912, 1470), PaintSettings());
        if (const QByteArray out = qgetenv("TAVLIX_RENDER_OUT"); !out.isEmpty())
            image().save(QDir(QString::fromLocal8Bit(out)).filePath(u"alle-pile.png"_s));
    }
    static KrydsDokument& doc() {
        static KrydsDokument d;
        return d;
    }
    static QImage& image() {
        static QImage i;
        return i;
    }
    // Whether any pixel of a rectangle is close to a colour.
    static bool anyPixel(const QRect& area, QColor colour) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = image().pixelColor(x, y);
                if (std::abs(p.red() - colour.red()) < 60 &&
                    std::abs(p.green() - colour.green()) < 60 &&
                    std::abs(p.blue() - colour.blue()) < 60)
                    return true;
            }
        }
        return false;
    }
};

} // namespace

TEST_F(Render, FrameLettersCluesAndArrowsLandInTheirCells) {
    const CellSize size = GridPainter::cellSize(doc(), 1470); // 5 rows: c = 210
    ASSERT_EQ(size, (CellSize{210, 210}));
    const int m = 10;
    auto cell = [&](int x, int y) {
        return QRect(m + (x - 1) * size.f + 4, m + (y - 1) * size.c + 4, size.f - 8, size.c - 8);
    };
    // The frame is dark red on the left edge, the inner lines black.
    EXPECT_EQ(image().pixelColor(m, m + 100), QColor(200, 0, 0));
    EXPECT_EQ(image().pixelColor(m + size.f, m + size.c + 100), QColor(Qt::black));
    // A divider: no line between (3, 2) and (4, 2).
    EXPECT_EQ(image().pixelColor(m + 3 * size.f, m + size.c + 100), QColor(Qt::white));
    // Letter K in (3, 1): dark pixels inside, and no highlight anywhere.
    EXPECT_TRUE(anyPixel(cell(3, 1), Qt::black));
    EXPECT_FALSE(anyPixel(QRect(0, 0, 1912, 1470), QColor(255, 255, 0)));
    // The blue arrow of "DYR|]" in (1, 1), the black one of "LYS|>" reaching into (7, 1).
    EXPECT_TRUE(anyPixel(cell(1, 1), QColor(0, 0, 255)));
    EXPECT_FALSE(anyPixel(cell(3, 1), QColor(0, 0, 255)));
}

TEST_F(Render, PicturesOfEveryDepthAreDrawnInTheirColours) {
    const QRgb colour = qRgb(200, 40, 120);
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        for (bool topDown : {false, true}) {
            KrydsDokument small;
            small.resetGrid(3, 3);
            small.zoom = 1.0;
            Tegning picture;
            picture.Kol = 1;
            picture.Raekke = 1;
            picture.Dib = testfiles::solidBitmap(bits, 6, 4, colour, topDown).mid(14);
            small.tegninger.push_back(picture);
            const QImage drawn = renderImage(small, QSize(500, 500), PaintSettings());
            // 3 rows + 2 in 500: cells of 100; the picture covers cell (2, 2).
            const QColor centre = drawn.pixelColor(10 + 150, 10 + 150);
            // 16 bits keep five bits a channel.
            EXPECT_NEAR(centre.red(), 200, 8) << bits;
            EXPECT_NEAR(centre.green(), 40, 8) << bits;
            EXPECT_NEAR(centre.blue(), 120, 8) << bits;
            EXPECT_EQ(drawn.pixelColor(10 + 50, 10 + 50), QColor(Qt::white)) << bits;
        }
    }
}
