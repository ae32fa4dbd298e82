/*
 * Checks how mapFont turns a LogFont record into a Qt font plus carried metrics, glyph and advance
 * tables, and how cachedFont shares those results. Each test builds a record with logFont, maps
 * it, and reads the result two ways: through Qt's own QFontInfo or QFontMetricsF view of m.font,
 * and through the MappedFont fields (raw, ascent, emPixels, advances, glyphs, rotation). A global
 * environment creates the GUI application once, before any test runs, and QPainterDcTest.cpp in
 * the same program relies on it too. Calls to clearFontCache between two mappings check that a
 * result does not depend on what is already cached.
 */
#include "platform/dc/FontMapping.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "TestApplication.h"
#include <memory>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// Fonts and pixmaps need the application; one for the whole program.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { testfiles::ensureApplication(); }
};

// The registration runs during static initialisation, before main, and gtest takes ownership of
// the environment object.
const auto* const kGui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// Only face, height and width are set; a width of 0 is the case the width test treats as the
// face's natural width.
LogFont logFont(const char* face, int height, int width = 0) {
    LogFont f;
    f.setFaceName(face);
    f.lfHeight = height;
    f.lfWidth = width;
    return f;
}

TEST(FontMapping, ArialIsDrawnWithLiberationSans) {
    const MappedFont m = mapFont(logFont("Arial", -20));
    EXPECT_EQ(QFontInfo(m.font).family(), u"Liberation Sans"_s);
    EXPECT_EQ(m.raw.familyName(), u"Liberation Sans"_s);
    EXPECT_EQ(m.font.hintingPreference(), QFont::PreferFullHinting);
}

TEST(FontMapping, PositiveHeightIsTheCellHeight) {
    // A positive height asks for the whole cell. For 20, ascent plus descent must land within one
    // pixel of 20, both in Qt's metrics and in the carried fields, and emPixels must be strictly
    // smaller because internal leading sits inside the cell.
    for (const int height : {8, 13, 20, 33, 100}) {
        const MappedFont m = mapFont(logFont("Arial", height));
        const QFontMetricsF metrics(m.font);
        EXPECT_NEAR(metrics.ascent() + metrics.descent(), height, 1.0) << height;
        EXPECT_NEAR(m.ascent + m.descent, height, 1) << height;
        EXPECT_LT(m.emPixels, height) << "the cell includes the internal leading";
    }
}

TEST(FontMapping, NegativeHeightIsTheEm) {
    const struct {
        int height;
        qreal scale;
        int em;
    } cases[] = {{-20, 1.0, 20}, {-7, 1.0, 7}, {-10, 2.5, 25}, {-12, 6.25, 75}};
    for (const auto& c : cases) {
        const MappedFont m = mapFont(logFont("Arial", c.height), c.scale);
        EXPECT_EQ(m.emPixels, c.em) << c.height << " at " << c.scale;
        EXPECT_EQ(QFontInfo(m.font).pixelSize(), c.em) << c.height << " at " << c.scale;
        EXPECT_EQ(m.raw.pixelSize(), c.em) << c.height << " at " << c.scale;
    }
}

TEST(FontMapping, ZeroHeightIsADefaultCell) {
    const MappedFont zero = mapFont(logFont("Arial", 0));
    const MappedFont sixteen = mapFont(logFont("Arial", 16));
    // Height 0 is expected to give the same em as a 16-pixel cell.
    EXPECT_EQ(zero.emPixels, sixteen.emPixels);
}

TEST(FontMapping, WidthSetsTheAverageCharacterWidth) {
    for (const int width : {4, 8, 15, 30}) {
        const MappedFont m = mapFont(logFont("Arial", -20, width));
        EXPECT_NEAR(QFontMetricsF(m.font).averageCharWidth(), width, 1.0) << width;
        EXPECT_NEAR(m.averageCharWidth, width, 1) << width;
    }
    // And the glyphs really are narrower: the advances follow.
    const MappedFont natural = mapFont(logFont("Arial", -20));
    // Halving the natural average width must pull the W advance below three quarters of its
    // natural value, so the glyphs themselves are compressed and not only the reported metric.
    const MappedFont narrow = mapFont(logFont("Arial", -20, natural.averageCharWidth / 2));
    EXPECT_LT(narrow.advances['W'], natural.advances['W'] * 3 / 4);
}

TEST(FontMapping, MissingFacesFallBackToOneFixedFace) {
    EXPECT_EQ(fallbackFamily(), u"Liberation Sans"_s);
    for (const char* face : {"Technical", "System", "No Such Face At All", ""}) {
        const MappedFont first = mapFont(logFont(face, 20));
        // Clearing between the two mappings makes the second choose the fallback afresh, not take
        // it from the cache; the empty face is one of the unknown names.
        clearFontCache();
        const MappedFont second = mapFont(logFont(face, 20));
        EXPECT_EQ(QFontInfo(first.font).family(), u"Liberation Sans"_s) << face;
        EXPECT_EQ(QFontInfo(second.font).family(), u"Liberation Sans"_s) << face;
        EXPECT_EQ(first.raw.familyName(), u"Liberation Sans"_s) << face;
    }
    // An installed face is used as it is, whatever its case in the record.
    EXPECT_EQ(resolveFamily(u"DejaVu Sans"_s), u"DejaVu Sans"_s);
    EXPECT_EQ(QFontInfo(mapFont(logFont("dejavu sans", 20)).font).family(), u"DejaVu Sans"_s);
    // Courier New gets its own substitute, not the single fallback used for unknown faces.
    EXPECT_EQ(resolveFamily(u"Courier New"_s), u"Liberation Mono"_s);
}

TEST(FontMapping, WeightSlantAndLinesAreCarried) {
    LogFont f = logFont("Arial", -20);
    EXPECT_EQ(mapFont(f).font.weight(), QFont::Normal) << "weight 0 is normal";
    f.lfWeight = 700;
    f.lfItalic = 1;
    f.lfUnderline = 1;
    f.lfStrikeOut = 1;
    const MappedFont m = mapFont(f);
    const QFontInfo info(m.font);
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(info.italic());
    EXPECT_TRUE(m.font.underline());
    EXPECT_TRUE(m.font.strikeOut());
    EXPECT_EQ(m.raw.weight(), QFont::Bold);
    EXPECT_EQ(m.raw.style(), QFont::StyleItalic);
}

TEST(FontMapping, EscapementBecomesARotation) {
    const struct {
        int escapement;
        int rotation;
    } cases[] = {{0, 0}, {2700, 90}, {900, 0}};
    for (const auto& c : cases) {
        LogFont f = logFont("Arial", 20);
        f.lfEscapement = c.escapement;
        EXPECT_EQ(mapFont(f).rotation, c.rotation) << c.escapement;
    }
}

// The tables are indexed by Windows-1252 byte, and a glyph index of 0 means the face's default
// glyph.
TEST(FontMapping, GlyphTablesCoverWindows1252) {
    const MappedFont m = mapFont(logFont("Arial", -20));
    EXPECT_NE(m.glyphs['A'], 0u);
    EXPECT_NE(m.glyphs[0x80], 0u) << "the euro sign";
    EXPECT_NE(m.glyphs[0xE6], 0u) << "ae";
    EXPECT_EQ(m.glyphs[0x81], 0u) << "undefined in Windows-1252: the default glyph";
    EXPECT_GT(m.advances['W'], m.advances['I']);
}

TEST(FontMapping, CacheSharesAndStaysSmall) {
    clearFontCache();
    const LogFont f = logFont("Arial", 20);
    LogFont sameWithJunk = f;
    // Index 20 is past the end of "Arial", so the cache key may compare the face name only up to
    // its NUL.
    sameWithJunk.lfFaceName[20] = 'x'; // after the terminating NUL
    const auto first = cachedFont(f);
    EXPECT_EQ(cachedFont(f), first);
    EXPECT_EQ(cachedFont(sameWithJunk), first);
    // The scale is part of the key, so the same record at scale 2 is a separate entry.
    EXPECT_NE(cachedFont(f, 2.0), first);
    // A hundred distinct heights must leave the cache bounded at 64 entries or fewer, yet not
    // emptied.
    for (int height = 1; height <= 100; ++height) {
        cachedFont(logFont("Arial", height));
    }
    EXPECT_LE(fontCacheSize(), 64);
    EXPECT_GT(fontCacheSize(), 0);
}

} // namespace
