/*
 * Tests the drawn artwork of ResourceArt: toolbar, application and document icons, the about
 * picture and the help cursor. Each item is rendered to an image and pixels are counted. A global
 * environment makes sure the application exists before any test runs. The iconCases table pairs a
 * name with a factory function and the sizes it must offer. At each size the icon must cover more
 * than a quarter of its area and use at least three opaque colours. Every pair of icons must also
 * differ clearly.
 */
#include "resources/art/ResourceArt.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include "TestApplication.h"
#include <memory>
#include <vector>

namespace {

// Fonts and pixmaps need the application; one for the whole program.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { testfiles::ensureApplication(); }
};

// AddGlobalTestEnvironment takes ownership of the environment. The constant only exists so the
// registration runs at static initialisation.
const auto* const kGui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

struct IconCase {
    const char* name;
    QIcon (*make)();
    std::vector<int> sizes;
};

// Fixing the id as a template argument turns each toolbar icon into a plain QIcon (*)() function.
// It can then sit in the table beside applicationIcon and documentIcon.
template <int Id> QIcon toolbar() {
    return ResourceArt::toolbarIcon(Id);
}

// The static local is built once, on the first call, and both icon tests share it.
const std::vector<IconCase>& iconCases() {
    static const std::vector<IconCase> cases = {
        {"new", toolbar<24331>, {16, 24, 32}},
        {"open", toolbar<24332>, {16, 24, 32}},
        {"save", toolbar<24333>, {16, 24, 32}},
        {"solution", toolbar<23>, {16, 24, 32}},
        {"zoom", toolbar<25492>, {16, 24, 32}},
        {"print", toolbar<24337>, {16, 24, 32}},
        {"print preview", toolbar<24340>, {16, 24, 32}},
        {"help contents", toolbar<2001>, {16, 24, 32}},
        {"application", ResourceArt::applicationIcon, {16, 32, 48, 64}},
        {"document", ResourceArt::documentIcon, {16, 32}},
    };
    return cases;
}

// Converting to ARGB32 gives qAlpha and pixel comparisons the same layout, whatever format the
// pixmap had.
QImage imageAt(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts pixels with alpha above 128. At 16 px, for example, more than 64 of the 256 pixels must
// pass.
int opaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    return count;
}

// Only fully opaque pixels are counted, so the half-transparent edges of an outline add no
// colours.
int colourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

TEST(ResourceArt, EveryIconHasItsSizesAndIsDrawnAtEach) {
    for (const IconCase& c : iconCases()) {
        SCOPED_TRACE(c.name);
        const QIcon icon = c.make();
        ASSERT_FALSE(icon.isNull());
        const QList<QSize> available = icon.availableSizes();
        for (int size : c.sizes) {
            SCOPED_TRACE(size);
            EXPECT_TRUE(available.contains(QSize(size, size)));
            const QImage image = imageAt(icon, size);
            ASSERT_EQ(image.size(), QSize(size, size));
            // A picture, not a smudge and not a flat patch of colour.
            EXPECT_GT(opaquePixels(image), size * size / 4);
            EXPECT_GE(colourCount(image), 3);
        }
    }
}

// All icons are compared at 32 px. With the ten cases that makes 45 pairs, and each pair must
// differ in more than 128 of 1024 pixels.
TEST(ResourceArt, IconsDifferFromEachOther) {
    const auto& cases = iconCases();
    std::vector<QImage> images;
    for (const IconCase& c : cases)
        images.push_back(imageAt(c.make(), 32));
    for (size_t i = 0; i < images.size(); ++i) {
        for (size_t j = i + 1; j < images.size(); ++j) {
            int differing = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    differing += images[i].pixel(x, y) != images[j].pixel(x, y) ? 1 : 0;
            EXPECT_GT(differing, 32 * 32 / 8) << cases[i].name << " and " << cases[j].name;
        }
    }
}

// Ids with no button, including 0, -1 and ids next to those that have buttons, must each give a
// null icon.
TEST(ResourceArt, CommandsWithoutButtonHaveNoIcon) {
    for (int id : {0, -1, 1, 22, 24, 24334, 24335, 2002, 1001, 1002, 25491})
        EXPECT_TRUE(ResourceArt::toolbarIcon(id).isNull()) << id;
}

TEST(ResourceArt, AboutPictureShowsYellowRedAndBlueBodies) {
    const QImage image = ResourceArt::aboutPicture().toImage();
    ASSERT_GE(image.width(), 80);
    ASSERT_GE(image.height(), 60);
    // The bodies stand in the lower half, clear of the blue title bar.
    int yellow = 0;
    int red = 0;
    int blue = 0;
    // Only the lower half is scanned. Pixels are skipped unless they are opaque, have saturation
    // of at least 128 and value of at least 100.
    for (int y = image.height() / 2; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 255 || pixel.hsvSaturation() < 128 || pixel.value() < 100)
                continue;
            // Red wraps around the hue circle, so it is 0–12 or 348–359. Greys, for which QColor
            // gives hue -1, were already skipped by the saturation test.
            const int hue = pixel.hsvHue();
            yellow += hue >= 40 && hue <= 65 ? 1 : 0;
            red += hue <= 12 || hue >= 348 ? 1 : 0;
            blue += hue >= 200 && hue <= 240 ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 40);
    EXPECT_GT(red, 40);
    EXPECT_GT(blue, 40);
}

// The cursor must be a 32×32 bitmap whose hot spot is not (0, 0). This guarantees that the pixel
// diagonally above and left of the hot spot exists and can be checked for transparency.
TEST(ResourceArt, HelpCursorPointsWithItsTip) {
    const QCursor cursor = ResourceArt::helpCursor();
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
    const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(32, 32));
    const QPoint hot = cursor.hotSpot();
    EXPECT_NE(hot, QPoint(0, 0));
    ASSERT_TRUE(image.rect().contains(hot));
    // The hot spot is the black tip itself, with nothing above or left of it.
    EXPECT_EQ(image.pixel(hot), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(hot.x() - 1, hot.y() - 1)), 0);
    // The bottom-right and bottom-left corners must both be transparent.
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 31)), 0);
    // White inside the black outline.
    int white = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_GT(white, 40);
}

} // namespace
