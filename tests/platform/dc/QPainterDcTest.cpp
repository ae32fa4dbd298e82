/*
 * Draws through QPainterDc onto small RGB32 images and checks the pixels against GDI's rules:
 * lines leave out their last point, fills exclude the right and bottom edges, text is placed by
 * the top-left corner of its cell, and every logical coordinate passes through the map mode first.
 * The helpers do most of the work: paint builds the DC on a QPainter, runs the drawing and
 * destroys the DC before the painter ends; ink finds the bounding box of dark pixels;
 * expectExactly compares every pixel against one rectangle. Many text tests compare two
 * renderings, not fixed pixels, so they do not depend on exact glyph shapes. The last tests build
 * a QPainterDc directly and query its clip, selection and mapping state without painting.
 */
#include "platform/dc/QPainterDc.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

// The QGuiApplication these tests need is set up in FontMappingTest.cpp.

using namespace platform;

namespace {

// Alpha is FF in both values because QImage::pixel reports RGB32 pixels as fully opaque, and exact
// comparisons need that.
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

// Paints on a white image through a QPainterDc; the DC is gone (and the
// painter restored) before the image is looked at.
QImage paint(QSize size, const std::function<void(QPainterDc&)>& draw, QRgb background = kWhite) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    {
        // The inner scope ends the DC's life before painter.end(), so whatever the DC restores on
        // the painter happens while the painter is still active.
        QPainterDc dc(painter, {96, 96});
        draw(dc);
    }
    painter.end();
    return image;
}

bool dark(QRgb pixel) {
    // Threshold at half grey: an antialiased edge pixel counts as ink only when it is mostly dark.
    return qGray(pixel) < 128;
}

// The smallest rectangle holding every dark pixel; empty when there is none.
QRect ink(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (dark(image.pixel(x, y))) {
                // A null QRect united with a pixel gives just that pixel, so the first dark pixel
                // starts the box.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// Every pixel inside area has colour inside, every other one colour outside.
void expectExactly(const QImage& image, const QRect& area, QRgb inside, QRgb outside,
                   const char* name) {
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb wanted = area.contains(x, y) ? inside : outside;
            // Every mismatch is counted, but only the first five are reported, so an image that is
            // wrong throughout does not flood the output.
            if (image.pixel(x, y) != wanted && ++wrong <= 5) {
                ADD_FAILURE() << name << ": pixel " << x << "," << y << " is " << std::hex
                              << image.pixel(x, y) << ", wanted " << wanted;
            }
        }
    }
}

LogFont arial(int height) {
    LogFont f;
    f.setFaceName("Arial");
    f.lfHeight = height;
    return f;
}

// Device coordinates are origin plus logical times viewport over window, per axis. With window
// 100x100, viewport 300x50 and origin 10,20, logical 10,10 becomes 10+30, 20+5 = 40,25, as
// MappingRoundTrips checks.
void useAnisotropic(Dc& dc, QSize window, QSize viewport, QPoint origin = {}) {
    dc.setMapMode(MapMode::Anisotropic);
    dc.setWindowExt(window);
    dc.setViewportExt(viewport);
    dc.setViewportOrg(origin);
}

TEST(QPainterDc, LinesCoverGdisPixels) {
    const struct {
        const char* name;
        int penWidth;
        QPoint from;
        QPoint to;
        QRect pixels;
    } cases[] = {
        {"down", 1, {5, 2}, {5, 8}, {5, 2, 1, 6}},
        {"up", 1, {5, 8}, {5, 2}, {5, 3, 1, 6}},
        {"right", 1, {2, 4}, {9, 4}, {2, 4, 7, 1}},
        {"left", 1, {9, 4}, {2, 4}, {3, 4, 7, 1}},
        {"width 0 is one pixel", 0, {2, 4}, {9, 4}, {2, 4, 7, 1}},
        {"width 3 across a horizontal", 3, {2, 5}, {9, 5}, {2, 4, 7, 3}},
        {"width 2 across a vertical", 2, {5, 2}, {5, 8}, {4, 2, 2, 6}},
        {"no length, no pixels", 1, {5, 5}, {5, 5}, {}},
    };
    for (const auto& c : cases) {
        const QImage image = paint({12, 12}, [&](QPainterDc& dc) {
            dc.selectPen({Qt::black, c.penWidth});
            dc.moveTo(c.from);
            dc.lineTo(c.to);
        });
        expectExactly(image, c.pixels, kBlack, kWhite, c.name);
    }
}

TEST(QPainterDc, LinePositionAndWidthFollowTheMapping) {
    const QImage image = paint({30, 30}, [](QPainterDc& dc) {
        // Three device pixels per logical unit down, two across.
        useAnisotropic(dc, {10, 10}, {20, 30}, {1, 1});
        dc.selectPen({Qt::black, 1});
        dc.moveTo({2, 3});
        dc.lineTo({8, 3});
    });
    // From x 1 + 4 to 1 + 16 (excluded), three pixels centred on y 1 + 9.
    expectExactly(image, QRect(5, 9, 12, 3), kBlack, kWhite, "mapped line");
}

TEST(QPainterDc, SlantedLinesLeaveOutTheirLastPoint) {
    const struct {
        QPoint from;
        QPoint to;
        int pixels; // one per step along the longer axis
        QRect box;
    } cases[] = {
        {{2, 2}, {8, 8}, 6, {2, 2, 6, 6}},   {{8, 8}, {2, 2}, 6, {3, 3, 6, 6}},
        {{2, 2}, {9, 5}, 7, {2, 2, 7, 4}},   {{9, 5}, {2, 2}, 7, {3, 2, 7, 4}},
        {{10, 1}, {7, 10}, 9, {7, 1, 4, 9}}, {{1, 10}, {10, 9}, 9, {1, 9, 9, 2}},
    };
    for (const auto& c : cases) {
        const QImage image = paint({12, 12}, [&](QPainterDc& dc) {
            dc.moveTo(c.from);
            dc.lineTo(c.to);
        });
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += dark(image.pixel(x, y)) ? 1 : 0;
            }
        }
        SCOPED_TRACE(::testing::Message()
                     << c.from.x() << "," << c.from.y() << " to " << c.to.x() << "," << c.to.y());
        // The start pixel must be inked and the end pixel must not be, whatever the direction.
        EXPECT_TRUE(dark(image.pixel(c.from)));
        EXPECT_FALSE(dark(image.pixel(c.to)));
        EXPECT_EQ(count, c.pixels);
        EXPECT_EQ(ink(image), c.box);
    }
}

TEST(QPainterDc, FillRectExcludesRightAndBottom) {
    const struct {
        const char* name;
        bool mapped;
        QRect logical;
        QRect pixels;
    } cases[] = {
        {"text mode", false, {2, 3, 4, 5}, {2, 3, 4, 5}},
        {"anisotropic", true, {1, 1, 2, 2}, {3, 4, 4, 6}},
        {"empty", false, {2, 3, 0, 5}, {}},
    };
    for (const auto& c : cases) {
        const QImage image = paint({16, 16}, [&](QPainterDc& dc) {
            if (c.mapped) {
                useAnisotropic(dc, {10, 10}, {20, 30}, {1, 1});
            }
            dc.fillRect(c.logical, Qt::black);
        });
        expectExactly(image, c.pixels, kBlack, kWhite, c.name);
    }
}

TEST(QPainterDc, TextHangsBelowItsTopLeftCorner) {
    int ascent = 0;
    const QImage accented = paint({80, 50}, [&](QPainterDc& dc) {
        dc.selectFont(arial(-20));
        dc.setBackgroundMode(BackgroundMode::Transparent);
        // The ascent is read inside the drawing callback, while the font is selected, and is used
        // afterwards for the plain H.
        ascent = dc.textMetrics().ascent;
        dc.textOut({10, 10}, "\xC9H"); // E acute, the tallest capital
    });
    const QRect box = ink(accented);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GE(box.top(), 10) << "nothing above the point";
    EXPECT_LE(box.top(), 13) << "the accent reaches up to just below the point";
    EXPECT_GE(box.left(), 10);
    EXPECT_LE(box.left(), 13);

    // A capital H stands on the baseline, ascent pixels below the point.
    const QImage plain = paint({80, 50}, [](QPainterDc& dc) {
        dc.selectFont(arial(-20));
        dc.textOut({10, 10}, "H");
    });
    // The baseline is ascent pixels below the point, so the H's lowest inked row is the one just
    // above it, at 10 + ascent - 1.
    EXPECT_EQ(ink(plain).bottom(), 10 + ascent - 1);
}

TEST(QPainterDc, UnderlineAndStrikeOutAreDrawn) {
    const auto drawn = [](bool underline, bool strikeOut) {
        return ink(paint({60, 40}, [=](QPainterDc& dc) {
            LogFont f = arial(-20);
            f.lfUnderline = underline ? 1 : 0;
            f.lfStrikeOut = strikeOut ? 1 : 0;
            dc.selectFont(f);
            dc.textOut({5, 5}, "HH");
        }));
    };
    const QRect plain = drawn(false, false);
    const QRect underlined = drawn(true, false);
    // Underlining may only add ink below; the top of the text must not move.
    EXPECT_GT(underlined.bottom(), plain.bottom()) << "a line below the baseline";
    EXPECT_EQ(underlined.top(), plain.top());
    // A struck-out I shows ink left and right of the letter's stem.
    const QRect struck = ink(paint({60, 40}, [](QPainterDc& dc) {
        LogFont f = arial(-20);
        f.lfStrikeOut = 1;
        dc.selectFont(f);
        dc.textOut({5, 5}, "I");
    }));
    const QRect stem = ink(paint({60, 40}, [](QPainterDc& dc) {
        dc.selectFont(arial(-20));
        dc.textOut({5, 5}, "I");
    }));
    EXPECT_GT(struck.width(), stem.width());
}

TEST(QPainterDc, MappingMovesTextButDoesNotStretchIt) {
    const auto draw = [](bool mapped) {
        return paint({200, 60}, [mapped](QPainterDc& dc) {
            if (mapped) {
                // Scale 2 across moves x 15 to device 30, so the ink shifts exactly 15 pixels
                // while the glyphs keep their size: the font is not stretched horizontally.
                useAnisotropic(dc, {1, 1}, {2, 1});
            }
            dc.selectFont(arial(-20));
            dc.textOut({15, 10}, "HWH");
        });
    };
    const QRect plain = ink(draw(false));
    const QRect mapped = ink(draw(true));
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(mapped.size(), plain.size());
    EXPECT_EQ(mapped.left() - plain.left(), 15);
    EXPECT_EQ(mapped.top(), plain.top());

    // Vertically the size follows the mapping: half the height at twice the
    // scale is the same text.
    const QImage tall = paint({200, 60}, [](QPainterDc& dc) {
        // Scale 2 down: a -10 font drawn at y 5 should match the unmapped -20 font at y 10 pixel
        // for pixel, so font height follows the vertical scale.
        useAnisotropic(dc, {1, 1}, {1, 2});
        dc.selectFont(arial(-10));
        dc.textOut({15, 5}, "HWH");
    });
    EXPECT_EQ(ink(tall), plain);
}

TEST(QPainterDc, BackgroundModeDecidesTheCell) {
    const auto whitePixels = [](BackgroundMode mode) {
        const QImage image = paint(
            {60, 40},
            [mode](QPainterDc& dc) {
                dc.setBackgroundMode(mode);
                dc.selectFont(arial(20));
                dc.textOut({5, 5}, "Ab");
            },
            qRgb(128, 128, 128));
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixel(x, y) == kWhite ? 1 : 0;
                if (image.pixel(x, y) == kWhite && (y < 5 || y >= 25 || x < 5)) {
                    ADD_FAILURE() << "white outside the cell at " << x << "," << y;
                    return -1;
                }
            }
        }
        return count;
    };
    EXPECT_EQ(whitePixels(BackgroundMode::Transparent), 0);
    EXPECT_GT(whitePixels(BackgroundMode::Opaque), 100);
}

TEST(QPainterDc, TextColourIsUsed) {
    const QImage image = paint({60, 40}, [](QPainterDc& dc) {
        dc.setTextColour(Qt::red);
        dc.selectFont(arial(-20));
        dc.textOut({5, 5}, "H");
    });
    bool red = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            red = red || image.pixel(x, y) == qRgb(255, 0, 0);
            // White, pure red and antialiased blends of red with white all have equal green and
            // blue, so this catches any other colour getting in.
            EXPECT_EQ(qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y)));
        }
    }
    EXPECT_TRUE(red);
}

TEST(QPainterDc, AbcWidthsAddUpToTheAdvance) {
    // The 1x1 image only supplies a live DC; nothing drawn is examined.
    const QImage unused = paint({1, 1}, [](QPainterDc& dc) {
        dc.selectFont(arial(-20));
        const QFontMetrics metrics(mapFont(arial(-20)).font);
        const unsigned char chars[] = {'W', 'I', 'j', 'f', ' ', '0', 0xC6};
        for (const unsigned char ch : chars) {
            const std::optional<AbcWidth> abc = dc.abcWidth(ch);
            ASSERT_TRUE(abc.has_value()) << ch;
            // For each byte, A plus B plus C must equal the advance Qt measures for the mapped
            // font, and the B part is never negative.
            EXPECT_EQ(abc->a + abc->b + abc->c,
                      metrics.horizontalAdvance(QLatin1Char(static_cast<char>(ch))))
                << ch;
            EXPECT_GE(abc->b, 0) << ch;
        }
        const AbcWidth w = *dc.abcWidth('W');
        const AbcWidth i = *dc.abcWidth('I');
        EXPECT_GT(w.b, i.b);
        EXPECT_GT(w.a + w.b + w.c, i.a + i.b + i.c);
        // Both undefined in Windows-1252, so both the face's default glyph.
        EXPECT_EQ(dc.abcWidth(0x81), dc.abcWidth(0x8D));
        EXPECT_GT(dc.abcWidth(0x81)->b, 0);

        // In logical units: at twice the vertical scale a font half as high
        // draws the same glyphs, which measure half as many units.
        useAnisotropic(dc, {1, 1}, {1, 2});
        dc.selectFont(arial(-10));
        const AbcWidth half = *dc.abcWidth('W');
        // The total is compared after rounding, since halving an odd advance leaves a half unit.
        EXPECT_EQ(half.a + half.b + half.c, qRound((w.a + w.b + w.c) / 2.0));
        EXPECT_NEAR(half.b, w.b / 2.0, 1.0);
    });
}

TEST(QPainterDc, TextMetricsFollowTheOs2Table) {
    const QImage unused = paint({1, 1}, [](QPainterDc& dc) {
        // A positive height sets the cell: its height is about 20, it is ascent plus descent, and
        // it includes internal leading.
        dc.selectFont(arial(20));
        const TextMetrics cell = dc.textMetrics();
        EXPECT_NEAR(cell.height, 20, 1);
        EXPECT_EQ(cell.height, cell.ascent + cell.descent);
        EXPECT_GT(cell.internalLeading, 0);

        dc.selectFont(arial(-20));
        const TextMetrics em = dc.textMetrics();
        // A negative height sets the em, so any excess of the cell over 20 is internal leading; a
        // 23-pixel cell, for example, gives 3.
        EXPECT_EQ(em.internalLeading, em.height - 20);
        EXPECT_GT(em.averageCharWidth, 5);
        EXPECT_LT(em.averageCharWidth, 15);
    });
}

TEST(QPainterDc, CentredTextIsClippedToItsBox) {
    const QRect box(20, 10, 40, 30);
    const QImage longText = paint({100, 60}, [&](QPainterDc& dc) {
        dc.selectFont(arial(-20));
        // Twelve Ws are far wider than the 40-pixel box, so ink reaching near both side edges, and
        // no further, shows the text was both centred and clipped.
        dc.drawTextCentred(box, "WWWWWWWWWWWW");
    });
    const QRect drawn = ink(longText);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(box.contains(drawn))
        << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
    EXPECT_LE(drawn.left(), box.left() + 2) << "cut on both sides";
    EXPECT_GE(drawn.right(), box.right() - 2);

    const QImage shortText = paint({100, 60}, [&](QPainterDc& dc) {
        dc.selectFont(arial(-20));
        dc.drawTextCentred(box, "H");
    });
    const QRect h = ink(shortText);
    // A single H is narrower than the box, so its ink centre must lie within two pixels of the box
    // centre.
    EXPECT_NEAR(h.center().x(), box.center().x(), 2);
    EXPECT_GE(h.top(), box.top());
}

TEST(QPainterDc, Escapement2700RunsDownwards) {
    const QImage image = paint({60, 120}, [](QPainterDc& dc) {
        LogFont f = arial(-20);
        f.lfEscapement = 2700;
        dc.selectFont(f);
        dc.setBackgroundMode(BackgroundMode::Transparent);
        // The run of five letters must be over twice as tall as it is wide, with the column to the
        // left of x 40 and starting no higher than the point.
        dc.textOut({40, 10}, "HHHHH");
    });
    const QRect drawn = ink(image);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_GT(drawn.height(), 2 * drawn.width());
    EXPECT_LE(drawn.right(), 40) << "the letters' tops face right, at the point";
    EXPECT_GE(drawn.top(), 10);
}

TEST(QPainterDc, DibsAreStretchedOverTheDestination) {
    // 2 x 2, 24 bits, bottom-up: red white over blue yellow.
    const QByteArray dib = QByteArray::fromHex(
        "28000000 02000000 02000000 0100 1800 00000000 00000000 00000000 00000000 00000000 00000000"
        " ff0000 00ffff 0000"
        " 0000ff ffffff 0000");
    const QImage image = paint({40, 40}, [&](QPainterDc& dc) {
        useAnisotropic(dc, {1, 1}, {2, 2});
        // At scale 2 the destination becomes device rectangle 10,10 20x20, so each source pixel
        // fills a 10x10 block: 19,19 is the last pixel of the top-left block, and 9,9 and 30,30
        // lie outside.
        dc.stretchDib({5, 5, 10, 10}, dib);
        // The truncated copy maps to device 0..5 on each axis, so a white pixel at 2,2 shows it
        // drew nothing.
        dc.stretchDib({0, 0, 3, 3}, dib.left(30)); // damaged: nothing at all
    });
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(29, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(10, 29), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(29, 29), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(19, 19), qRgb(255, 0, 0)) << "no smoothing between pixels";
    EXPECT_EQ(image.pixel(9, 9), kWhite);
    EXPECT_EQ(image.pixel(30, 30), kWhite);
    EXPECT_EQ(image.pixel(2, 2), kWhite);
}

TEST(QPainterDc, RectVisibleTestsThePaintersClip) {
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, 50, 50));
    QPainterDc dc(painter, {300, 300});
    EXPECT_EQ(dc.resolution(), QSize(300, 300));
    // The clip covers 0..49: a rectangle overlapping it is visible, one starting at 50,50 is not,
    // and a zero-width one never is.
    EXPECT_TRUE(dc.rectVisible({40, 40, 20, 20}));
    EXPECT_FALSE(dc.rectVisible({50, 50, 20, 20}));
    EXPECT_FALSE(dc.rectVisible({10, 10, 0, 5}));
    // At scale 10, logical 4,4 covers device 40..49, inside the clip, while 5,5 covers 50..59,
    // outside it.
    useAnisotropic(dc, {1, 1}, {10, 10});
    EXPECT_TRUE(dc.rectVisible({4, 4, 1, 1}));
    EXPECT_FALSE(dc.rectVisible({5, 5, 1, 1}));
}

TEST(QPainterDc, WholeDeviceIsVisibleWithoutClip) {
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    QPainterDc dc(painter, {96, 96});
    // Without a clip the whole 100x100 device counts; partial overlap is enough, but a rectangle
    // starting at 100 or ending before 0 misses.
    EXPECT_TRUE(dc.rectVisible({90, 90, 20, 20}));
    EXPECT_FALSE(dc.rectVisible({100, 0, 5, 5}));
    EXPECT_FALSE(dc.rectVisible({-10, -10, 10, 10}));
}

TEST(QPainterDc, SelectionsReturnWhatWasSelected) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QPainterDc dc(painter, {96, 96});
    LogFont system;
    system.setFaceName("System");
    system.lfHeight = 16;
    system.lfWeight = 400;
    // Each select returns the previous object; a fresh DC starts with System height 16 weight 400
    // and a black one-pixel pen.
    EXPECT_EQ(dc.selectFont(arial(12)), system);
    EXPECT_EQ(dc.selectFont(system), arial(12));
    EXPECT_EQ(dc.selectPen({Qt::red, 3}), (Pen{Qt::black, 1}));
    EXPECT_EQ(dc.selectPen({}), (Pen{Qt::red, 3}));
}

TEST(QPainterDc, MappingRoundTrips) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QPainterDc dc(painter, {96, 96});
    dc.setViewportOrg({7, -3});
    // Moving only the viewport origin in the default mode translates without scaling: 1,2 becomes
    // 8,-1.
    EXPECT_EQ(dc.lpToDp({1, 2}), QPoint(8, -1));
    useAnisotropic(dc, {100, 100}, {300, 50}, {10, 20});
    EXPECT_EQ(dc.lpToDp({10, 10}), QPoint(40, 25));
    EXPECT_EQ(dc.dpToLp({40, 25}), QPoint(10, 10));
    // A zero extent would make the scale undefined, so the DC is expected to reject it and keep
    // mapping as before.
    dc.setWindowExt({0, 5}); // refused: the old extent stays
    EXPECT_EQ(dc.lpToDp({10, 10}), QPoint(40, 25));
}

} // namespace
