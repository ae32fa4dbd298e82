#include "TestFiles.h"

#include "model/KtdReader.h"
#include "platform/MessageRecorder.h"
#include "view/GridPainter.h"
#include "view/PagePrint.h"
#include "view/RenderImage.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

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

// Printing: one A4 page with the whole grid fitted to the page's height,
// frame inside the printable area, letters where letter cells are.
TEST_F(Render, PrintsOnePageThatPdftoppmCanRead) {
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    KrydsDokument tall;
    tall.resetGrid(3, 40); // taller than a page at this zoom: cut, still one page
    tall.zoom = 1.0;
    tall.grid.Cell(1, 1).SetLetter('W');
    for (const auto& [doc, name] : {std::pair<const KrydsDokument*, QString>{&doc(), u"pile"_s},
                                    std::pair<const KrydsDokument*, QString>{&tall, u"hoj"_s}}) {
        const QString pdf = dir.filePath(name + u".pdf"_s);
        ASSERT_TRUE(PagePrint::printToPdf(*doc, PaintSettings(), pdf, name));
        QProcess render;
        render.start(u"pdftoppm"_s, {u"-r"_s, u"50"_s, u"-png"_s, pdf, dir.filePath(name)});
        ASSERT_TRUE(render.waitForFinished(60000));
        const QStringList pages = QDir(dir.path()).entryList({name + u"*.png"_s}, QDir::Files);
        ASSERT_EQ(pages.size(), 1) << name.toStdString();
        const QImage page(dir.filePath(pages[0]));
        ASSERT_FALSE(page.isNull());
        // A4 at 50 dpi, 10 mm margins: the printable area starts about 20 pixels in.
        int frameX = -1;
        const int y = page.height() / 4;
        for (int x = 0; x < page.width() / 2 && frameX < 0; ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 120 && c.green() < 90 && c.blue() < 90)
                frameX = x;
        }
        EXPECT_GE(frameX, 18) << name.toStdString();
        EXPECT_LE(frameX, 30) << name.toStdString();
    }
    // The letter W in the first cell of the tall crossword is black ink.
    const QImage tallPage(
        dir.filePath(QDir(dir.path()).entryList({u"hoj*.png"_s}, QDir::Files).constFirst()));
    bool ink = false;
    for (int y = 22; y < 60 && !ink; ++y)
        for (int x = 22; x < 60 && !ink; ++x)
            ink = tallPage.pixelColor(x, y).lightness() < 60;
    EXPECT_TRUE(ink);
}
