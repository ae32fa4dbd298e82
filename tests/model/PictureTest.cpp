/*
 * Tests loading a device-independent bitmap from a .bmp file and building picture records anchored
 * to grid cells. DibFile::Load returns everything after the 14-byte file header together with its
 * byte count, refuses malformed files without a message and reports only a file it cannot open.
 * TegningList::Construct takes the loader as a function, so these tests pass loaders that always
 * succeed or always fail. Place replaces the picture at an anchor that already holds one, and Find
 * looks a picture up by both coordinates.
 */
#include "TestFiles.h"

#include "model/DibFile.h"
#include "model/TegningList.h"
#include "platform/MessageRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Succeeds for any name, giving 40 bytes and a size of 40.
std::optional<DibFile::Loaded> loadAny(const QByteArray&) {
    return DibFile::Loaded{QByteArray(40, 'x'), 40};
}

// Fails for any name, so Construct's failure path can be reached.
std::optional<DibFile::Loaded> loadNothing(const QByteArray&) {
    return std::nullopt;
}

} // namespace

TEST(DibFile, LoadsEveryDepthByItsRealSize) {
    QTemporaryDir dir;
    platform::MessageRecorder messages;
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        for (bool topDown : {false, true}) {
            QByteArray file = testfiles::solidBitmap(bits, 5, 3, qRgb(10, 20, 30), topDown);
            file[2] = 0x7f; // the header's own size figure is wrong; it is not used
            const QString path = testfiles::write(dir.filePath(u"p.bmp"_s), file);
            const auto loaded = DibFile::Load(path);
            ASSERT_TRUE(loaded.has_value()) << bits;
            // The size comes from the file length, so every depth and both row orders yield all
            // bytes past the 14th.
            EXPECT_EQ(loaded->size, file.size() - 14);
            EXPECT_EQ(loaded->dib, file.mid(14));
        }
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST(DibFile, RefusesWhatIsNoBitmapOrClaimsMoreThanItHolds) {
    QTemporaryDir dir;
    platform::MessageRecorder messages;
    // Each case breaks one rule: a header length of 14, a height of 50 rows where the pixels hold
    // two, a colour count far past the palette, a file of two bytes, a wrong signature, and a file
    // cut at 60 bytes.
    QByteArray headerSize14 = testfiles::bitmap(2, 2);
    headerSize14[14] = 14;
    QByteArray moreRows = testfiles::bitmap(2, 2);
    moreRows[22] = 50;
    QByteArray moreColours = testfiles::solidBitmap(8, 2, 2, qRgb(1, 2, 3));
    moreColours[46] = char(0xff); // colours used: 0x...ff
    moreColours[47] = char(0xff);
    const QByteArray cases[] = {
        headerSize14,
        moreRows,
        moreColours,
        QByteArray("BM"),
        QByteArray("XM") + QByteArray(60, 0),
        testfiles::bitmap(4, 4).left(60),
    };
    for (const QByteArray& bytes : cases) {
        const QString path = testfiles::write(dir.filePath(u"bad.bmp"_s), bytes);
        EXPECT_FALSE(DibFile::Load(path).has_value()) << bytes.size();
    }
    EXPECT_TRUE(messages.messages().isEmpty()); // refused silently; the caller tells

    // A missing file is the one refusal Load reports itself, with exactly one message.
    EXPECT_FALSE(DibFile::Load(dir.filePath(u"mangler.bmp"_s)).has_value());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, u"Fejl - Kan ikke åbne"_s);
}

TEST(TegningList, ConstructPlaceAndFind) {
    platform::MessageRecorder messages;
    std::vector<Tegning> pictures;
    TegningList::Place(pictures, TegningList::Construct(0, 0, "a.bmp", loadAny));
    TegningList::Place(pictures, TegningList::Construct(2, 1, "b.bmp", loadAny));
    pictures[0].BreddeFelter = 3.0f;
    pictures[0].ForskydX = 0.5f;
    // A new picture for an anchor that has one takes its place, at 1 x 1.
    TegningList::Place(pictures, TegningList::Construct(0, 0, "c.bmp", loadAny));
    // Replacement keeps the count at two and puts the new record in the old slot, with its size
    // and offset set back to the defaults.
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].Filnavn, QByteArray("c.bmp"));
    EXPECT_EQ(pictures[0].BreddeFelter, 1.0f);
    EXPECT_EQ(pictures[0].ForskydX, 0.0f);
    EXPECT_EQ(TegningList::Find(pictures, 2, 1), &pictures[1]);
    // Coordinates are matched in order, so (1, 2) finds nothing although a picture sits at (2, 1).
    EXPECT_EQ(TegningList::Find(pictures, 1, 2), nullptr);
    EXPECT_TRUE(messages.messages().isEmpty());

    // A failed load leaves no bitmap and an empty file name, and shows the path it tried under an
    // error caption.
    const Tegning failed = TegningList::Construct(1, 1, "C:\\Pix\\x.bmp", loadNothing);
    EXPECT_FALSE(failed.hasBitmap());
    EXPECT_TRUE(failed.Filnavn.isEmpty());
    // An empty name gives no bitmap even with a loader that succeeds, and its message asks whether
    // the file exists.
    const Tegning unnamed = TegningList::Construct(1, 1, {}, loadAny);
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].text, u"C:\\Pix\\x.bmp"_s);
    EXPECT_EQ(messages.messages()[0].caption, u"Kunne ikke Åbne DIB/BMP-fil"_s);
    EXPECT_EQ(messages.messages()[1].text, u"Eksisterer filen ?"_s);
    EXPECT_FALSE(unnamed.hasBitmap());
}
