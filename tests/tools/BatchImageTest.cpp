// vorkel-batch's picture commands, run as a user runs them: image, tiff and
// series, checked on the files they leave behind.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Only the exit code and error text are kept; the picture commands are judged by the files they
// leave behind.
struct BatchRun {
    int exitCode = -1;
    QString errors;
};

// The fields of a TIFF file the writers make (little-endian, one strip),
// read by hand: the Qt here may have no TIFF plugin, and a reader that knows
// only these files also notices when one is malformed.
struct Tiff {
    std::map<int, quint32> fields; // a SHORT or LONG value, or where a longer one lies
    QByteArray bytes;

    // A tag that is not present reads as 0, so an absent tag and a stored 0, such as WhiteIsZero,
    // look the same here.
    quint32 field(int tag) const {
        const auto it = fields.find(tag);
        return it == fields.end() ? 0 : it->second;
    }
    // Tags 256 and 257 hold the image width and length.
    int width() const { return int(field(256)); }
    int height() const { return int(field(257)); }
    // The numerator of a RATIONAL field.
    quint32 rational(int tag) const {
        const quint32 at = field(tag);
        return at + 8 <= quint32(bytes.size()) ? qFromLittleEndian<quint32>(bytes.constData() + at)
                                               : 0;
    }
    // Tag 273 gives the strip offsets; with one strip this is where all the pixels start.
    qsizetype pixelsStart() const { return qsizetype(field(273)); }
    // Black and white: 1 is black (WhiteIsZero).
    bool black(int x, int y) const {
        // Rows are read as width / 8 bytes with no padding, which suits the widths used here, all
        // multiples of 8. Bit 7 is the leftmost point: x = 10 reads byte 1, shifted right by 7 - 2
        // = 5.
        const qsizetype at = pixelsStart() + qsizetype(y) * (width() / 8) + x / 8;
        return (quint8(bytes[at]) >> (7 - x % 8)) & 1;
    }
    // CMYK: the four samples of a point.
    QByteArray inks(int x, int y) const {
        // Four bytes per point, row after row: at width 2, point (1, 1) starts at (2 + 1) * 4 =
        // 12.
        return bytes.mid(pixelsStart() + (qsizetype(y) * width() + x) * 4, 4);
    }
};

// Accepts only a little-endian header and reads the first directory alone, ignoring any later one.
// A file too short for its directory or for its entries gives nullopt.
std::optional<Tiff> readTiff(const QByteArray& bytes) {
    if (bytes.size() < 10 || !bytes.startsWith(QByteArrayView("II*\0", 4)))
        return std::nullopt;
    const auto* d = bytes.constData();
    // The offset of the first directory sits at byte 4.
    const quint32 directory = qFromLittleEndian<quint32>(d + 4);
    if (directory + 2 > quint32(bytes.size()))
        return std::nullopt;
    // The directory starts with a 2-byte entry count, and entries of 12 bytes follow.
    const int count = qFromLittleEndian<quint16>(d + directory);
    if (directory + 2 + quint32(count) * 12 > quint32(bytes.size()))
        return std::nullopt;
    Tiff tiff;
    tiff.bytes = bytes;
    for (int i = 0; i < count; ++i) {
        const char* e = d + directory + 2 + i * 12;
        const quint16 type = qFromLittleEndian<quint16>(e + 2);
        const quint32 value = qFromLittleEndian<quint32>(e + 8);
        // A SHORT (type 3) keeps its value in the first two bytes of the 4-byte value field, which
        // in little-endian are the low 16 bits. Other types are taken whole: a LONG value, or the
        // offset of a longer one such as a RATIONAL.
        tiff.fields[qFromLittleEndian<quint16>(e)] = type == 3 ? value & 0xFFFF : value;
    }
    return tiff;
}

// A bitmap file with a 40-byte info header, rows stored bottom-up. pixel
// gives a colour index (1 and 4 bits) or 0xRRGGBB (24 and 32 bits).
QByteArray bmpFile(int width, int height, int bits, const QList<QRgb>& palette,
                   const std::function<quint32(int x, int y)>& pixel) {
    // Rows are padded to whole 32-bit words: width 10 at 4 bits is 40 bits, giving 8 bytes.
    const int stride = (width * bits + 31) / 32 * 4;
    // The palette follows the 54 bytes of headers, at 4 bytes per colour.
    const int offset = 14 + 40 + int(palette.size()) * 4;
    QByteArray b(offset + stride * height, '\0');
    char* d = b.data();
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(quint32(b.size()), d + 2);
    qToLittleEndian<quint32>(quint32(offset), d + 10);
    char* h = d + 14;
    qToLittleEndian<quint32>(40, h);
    qToLittleEndian<qint32>(width, h + 4);
    qToLittleEndian<qint32>(height, h + 8);
    qToLittleEndian<quint16>(1, h + 12);
    qToLittleEndian<quint16>(quint16(bits), h + 14);
    // Offset 32 of the info header holds the number of colours used; it is 0 when no palette is
    // given.
    qToLittleEndian<quint32>(quint32(palette.size()), h + 32);
    // Palette entries are stored blue, green, red, with the fourth byte left at zero.
    for (qsizetype i = 0; i < palette.size(); ++i) {
        d[54 + 4 * i] = char(qBlue(palette[i]));
        d[55 + 4 * i] = char(qGreen(palette[i]));
        d[56 + 4 * i] = char(qRed(palette[i]));
    }
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up, so y = 0 lands on the last row in the file.
        auto* row = reinterpret_cast<uchar*>(d + offset + (height - 1 - y) * stride);
        for (int x = 0; x < width; ++x) {
            const quint32 p = pixel(x, y);
            // Below 8 bits the leftmost point takes the highest bits: at 1 bit, x = 3 shifts by 7
            // - 3 = 4, and at 4 bits, x = 1 shifts by 0. Points are OR-ed into the zeroed row.
            if (bits < 8) {
                const int perByte = 8 / bits;
                const int shift = (perByte - 1 - x % perByte) * bits;
                row[x / perByte] |= uchar(p << shift);
            } else {
                // Bytes are written low first, so 0xRRGGBB gives blue, green, red. At most three
                // bytes are written, so at 32 bits the fourth byte of each point stays zero.
                for (int byte = 0; byte < bits / 8 && byte < 3; ++byte)
                    row[x * bits / 8 + byte] = uchar(p >> (8 * byte)); // blue, green, red
            }
        }
    }
    return b;
}

// Index 0 is black and index 1 white, the order the tiff command requires; negative.bmp swaps them
// and is refused.
const QList<QRgb> kBlackWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};

// A copy of a sample crossword (7 columns, 5 rows) in a folder of its own.
class BatchImage : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp stops the test before its body runs if the sample cannot be copied.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVLIX_SAMPLES "/uge01.ktd"), path(u"uge01.ktd"_s)));
    }

    BatchRun batch(const QStringList& args) {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(VORKEL_BATCH), args);
        // Pictures and whole series get two minutes, twice what the convert tests allow.
        p.waitForFinished(120000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardError())};
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    QByteArray bytes(const QString& name) const {
        QFile f(path(name));
        // A missing file gives empty bytes, for which readTiff returns nullopt.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void write(const QString& name, const QByteArray& data) const {
        QFile f(path(name));
        // A fatal assertion here ends only this helper, and the test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    // Every file below the folder, as paths relative to it.
    QStringList filesUnder(const QString& folder) const {
        // Only the folder's own files are listed, not those in subfolders, sorted by name and
        // prefixed with the folder, so a whole listing can be compared at once.
        QStringList names = QDir(path(folder)).entryList(QDir::Files, QDir::Name);
        for (QString& name : names)
            name = folder + u'/' + name;
        return names;
    }

    // What tiffinfo says about a file; empty when it is not installed.
    QString tiffinfo(const QString& name) const {
        // The tiffinfo check is extra and is skipped where the tool is not found; waitForFinished
        // uses its default timeout.
        const QString program = QStandardPaths::findExecutable(u"tiffinfo"_s);
        if (program.isEmpty())
            return {};
        QProcess p;
        p.start(program, {path(name)});
        p.waitForFinished();
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    QTemporaryDir dir;
};

// 7 columns and 5 rows at the new window's 109 %: 1912 x 5 / (7 x 1.09).
constexpr int kProposedHeight = 1252;

TEST_F(BatchImage, ImageDefaultsToABlackAndWhiteTiffAsTheDialogProposesIt) {
    const BatchRun run = batch({u"image"_s, u"uge01.ktd"_s, u"picture"_s});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // An output name with no extension gets ".tif" added, and nothing is written under the bare
    // name.
    EXPECT_FALSE(QFile::exists(path(u"picture"_s)));
    const auto tiff = readTiff(bytes(u"picture.tif"_s));
    ASSERT_TRUE(tiff);
    EXPECT_EQ(tiff->width(), 1912);
    EXPECT_EQ(tiff->height(), kProposedHeight);
    EXPECT_EQ(tiff->field(258), 1u); // bits per sample
    EXPECT_EQ(tiff->field(262), 0u); // WhiteIsZero
    EXPECT_EQ(tiff->rational(282), 300u);
    // The file must hold every packed row: 1912 / 8 = 239 bytes times 1252 rows makes 299,228
    // bytes after pixelsStart.
    ASSERT_GE(tiff->bytes.size(), tiff->pixelsStart() + 1912 / 8 * kProposedHeight);

    // The frame runs along the edges; inside, the crossword is mostly paper.
    const auto blackInRow = [&](int y) {
        int black = 0;
        for (int x = 0; x < tiff->width(); ++x)
            black += tiff->black(x, y);
        return black;
    };
    // Row 3 from the top and row 3 from the bottom lie on the frame, so more than 1900 of their
    // 1912 points are black.
    EXPECT_GT(blackInRow(3), 1900);
    EXPECT_GT(blackInRow(kProposedHeight - 4), 1900);
    long long black = 0;
    for (int y = 0; y < kProposedHeight; ++y)
        black += blackInRow(y);
    // Between 3 % and 40 % of all points are black: more than the frame alone, less than a filled
    // picture.
    const double share = double(black) / (1912.0 * kProposedHeight);
    EXPECT_GT(share, 0.03);
    EXPECT_LT(share, 0.4);

    if (const QString info = tiffinfo(u"picture.tif"_s); !info.isEmpty()) {
        EXPECT_TRUE(info.contains(u"Image Width: 1912 Image Length: 1252"_s)) << info.toStdString();
    }
}

// Each case checks the size, colour model and resolution that the options produce. A width alone
// sets the height at the default zoom: 64 * 5 / (7 * 1.09) = 41.9, kept as 41. An upper-case
// extension is still taken as TIFF.
TEST_F(BatchImage, OptionsChooseFormatColoursSizeAndResolution) {
    const struct {
        QStringList options;
        QString file;
        QSize size;
        bool cmyk;
        quint32 dpi;
    } cases[] = {
        {{u"--width"_s, u"400"_s, u"--height"_s, u"300"_s}, u"a.tif"_s, {400, 300}, false, 300},
        // A black-and-white TIFF is always 300 dpi.
        {{u"--dpi"_s, u"600"_s}, u"b.TIF"_s, {1912, kProposedHeight}, false, 300},
        {{u"--colour"_s, u"--dpi"_s, u"600"_s, u"--width"_s, u"64"_s},
         u"c.tif"_s,
         {64, 41},
         true,
         600},
    };
    for (const auto& c : cases) {
        const BatchRun run = batch(QStringList{u"image"_s, u"uge01.ktd"_s, c.file} + c.options);
        ASSERT_EQ(run.exitCode, 0) << c.file.toStdString() << run.errors.toStdString();
        const auto tiff = readTiff(bytes(c.file));
        ASSERT_TRUE(tiff) << c.file.toStdString();
        EXPECT_EQ(QSize(tiff->width(), tiff->height()), c.size) << c.file.toStdString();
        // Tag 262 is 5 (separated, so CMYK) in colour and 0 (WhiteIsZero) otherwise; tag 277 gives
        // 4 samples per point or 1.
        EXPECT_EQ(tiff->field(262), c.cmyk ? 5u : 0u) << c.file.toStdString();
        EXPECT_EQ(tiff->field(277), c.cmyk ? 4u : 1u) << c.file.toStdString();
        EXPECT_EQ(tiff->rational(282), c.dpi) << c.file.toStdString();
        if (const QString info = tiffinfo(c.file); !info.isEmpty()) {
            EXPECT_EQ(info.contains(u"Photometric Interpretation: separated"_s), c.cmyk);
            EXPECT_TRUE(info.contains(u"Resolution: %1, %1"_s.arg(c.dpi))) << info.toStdString();
        }
    }
}

TEST_F(BatchImage, ImageWritesBmpForABmpNameWithTheBackgroundAndZoomAsked) {
    // The upper-case ".BMP" name selects the bitmap writer, and the default picture is black and
    // white, so 1 bit deep.
    ASSERT_EQ(batch({u"image"_s, u"uge01.ktd"_s, u"mono.BMP"_s}).exitCode, 0);
    const QImage mono(path(u"mono.BMP"_s), "BMP");
    EXPECT_EQ(mono.size(), QSize(1912, kProposedHeight));
    EXPECT_EQ(mono.depth(), 1);

    ASSERT_EQ(batch({u"image"_s, u"uge01.ktd"_s, u"green.bmp"_s, u"--colour"_s, u"--background"_s,
                     u"#00ff00"_s, u"--width"_s, u"200"_s})
                  .exitCode,
              0);
    const QImage green(path(u"green.bmp"_s), "BMP");
    // A width of 200 gives 200 * 5 / (7 * 1.09) = 131.1, so 131 rows.
    ASSERT_EQ(green.size(), QSize(200, 131));
    int greenPoints = 0;
    for (int y = 0; y < green.height(); ++y)
        for (int x = 0; x < green.width(); ++x)
            greenPoints += green.pixel(x, y) == qRgb(0, 255, 0);
    // Over half the points carry the asked background, which shows it fills the paper and not only
    // the frame.
    EXPECT_GT(greenPoints, green.width() * green.height() / 2);

    // The default zoom is the new window's 109 %; another one draws otherwise.
    ASSERT_EQ(batch({u"image"_s, u"uge01.ktd"_s, u"z109.bmp"_s, u"--zoom"_s, u"109"_s}).exitCode,
              0);
    ASSERT_EQ(batch({u"image"_s, u"uge01.ktd"_s, u"z200.bmp"_s, u"--zoom"_s, u"200"_s}).exitCode,
              0);
    // Asking for zoom 109 gives the same bytes as giving no zoom.
    EXPECT_EQ(bytes(u"z109.bmp"_s), bytes(u"mono.BMP"_s));
    EXPECT_NE(bytes(u"z200.bmp"_s), bytes(u"mono.BMP"_s));
}

// Every wrong option, value out of range or missing value gives exit code 2, the usage text after
// a program prefix, and no output file. An output name missing entirely gives 2 as well.
TEST_F(BatchImage, WrongImageArgumentsShowUsageAndWriteNothing) {
    const QStringList wrong[] = {
        {u"--width"_s, u"15"_s},
        {u"--width"_s, u"100001"_s},
        {u"--width"_s, u"12a"_s},
        {u"--width"_s, u"-20"_s},
        {u"--height"_s, u"0"_s},
        {u"--dpi"_s, u"9"_s},
        {u"--dpi"_s, u"10001"_s},
        {u"--zoom"_s, u"20"_s},
        {u"--zoom"_s, u"99999999999"_s},
        {u"--background"_s, u"12345"_s},
        {u"--background"_s, u"red"_s},
        {u"--colour"_s, u"--colour"_s},
        {u"--sepia"_s},
        {u"extra"_s},
        {u"--width"_s},
    };
    for (const QStringList& options : wrong) {
        const BatchRun run = batch(QStringList{u"image"_s, u"uge01.ktd"_s, u"out.tif"_s} + options);
        EXPECT_EQ(run.exitCode, 2) << options.join(u' ').toStdString();
        EXPECT_TRUE(run.errors.startsWith(u"vorkel-batch: "_s)) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(u"usage: vorkel-batch"_s));
        EXPECT_FALSE(QFile::exists(path(u"out.tif"_s)));
    }
    const BatchRun alone = batch({u"image"_s, u"uge01.ktd"_s});
    EXPECT_EQ(alone.exitCode, 2);
}

TEST_F(BatchImage, APictureTooLargeForTiffIsRefusedBeforeAnythingIsWritten) {
    const BatchRun run =
        batch({u"image"_s, u"uge01.ktd"_s, u"big.tif"_s, u"--width"_s, u"70000"_s});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(u"65535"_s)) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(path(u"big.tif"_s)));

    // A crossword that cannot be opened is also code 1, with the same message the convert command
    // gives.
    const BatchRun missing = batch({u"image"_s, u"missing.ktd"_s, u"m.tif"_s});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errors.startsWith(u"Fejl - Kan ikke åbne: missing.ktd"_s))
        << missing.errors.toStdString();
}

// The tiff command turns 1-bit and 4-bit bitmaps into 1-bit TIFFs. Only palette index 0 becomes
// black, whatever colour it holds.
TEST_F(BatchImage, TiffTakesOneAndFourBitBitmapsWithIndexZeroAsBlack) {
    // 16 x 4, all white but for two black points.
    write(u"one.bmp"_s, bmpFile(16, 4, 1, kBlackWhite, [](int x, int y) {
              return (x == 3 && y == 1) || (x == 15 && y == 3) ? 0u : 1u;
          }));
    QList<QRgb> sixteen(16, qRgb(255, 255, 255));
    sixteen[0] = qRgb(0, 0, 0);
    sixteen[5] = qRgb(0, 0, 255);
    // 10 x 2, cut to 8 wide: only index 0 is black, whatever colour 5 is.
    write(u"four.bmp"_s, bmpFile(10, 2, 4, sixteen, [](int x, int y) {
              return (x == 6 && y == 0) || x == 9 ? 0u : 5u;
          }));
    const struct {
        QString input;
        QSize size;
        QList<QPoint> black;
    } cases[] = {
        {u"one.bmp"_s, {16, 4}, {{3, 1}, {15, 3}}},
        {u"four.bmp"_s, {8, 2}, {{6, 0}}},
    };
    for (const auto& c : cases) {
        const BatchRun run = batch({u"tiff"_s, c.input, u"out.tif"_s});
        ASSERT_EQ(run.exitCode, 0) << c.input.toStdString() << run.errors.toStdString();
        const auto tiff = readTiff(bytes(u"out.tif"_s));
        ASSERT_TRUE(tiff);
        ASSERT_EQ(QSize(tiff->width(), tiff->height()), c.size);
        // The file ends right after the pixels: 16 / 8 * 4 = 8 bytes for one.bmp and 8 / 8 * 2 = 2
        // for four.bmp.
        ASSERT_EQ(tiff->bytes.size(), tiff->pixelsStart() + c.size.width() / 8 * c.size.height());
        for (int y = 0; y < c.size.height(); ++y)
            for (int x = 0; x < c.size.width(); ++x)
                EXPECT_EQ(tiff->black(x, y), c.black.contains(QPoint(x, y)))
                    << c.input.toStdString() << " at " << x << "," << y;
    }
}

// With --cmyk a 32-bit bitmap becomes a CMYK TIFF at the asked resolution.
TEST_F(BatchImage, TiffWritesThirtyTwoBitBitmapsAsCmykWithTheResolutionAsked) {
    write(u"true.bmp"_s, bmpFile(2, 2, 32, {}, [](int x, int y) {
              return x == 0 && y == 0 ? 0x000000u : x == 1 && y == 1 ? 0x808080u : 0xFFFFFFu;
          }));
    const BatchRun run =
        batch({u"tiff"_s, u"true.bmp"_s, u"out.tif"_s, u"--cmyk"_s, u"--dpi"_s, u"150"_s});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const auto tiff = readTiff(bytes(u"out.tif"_s));
    ASSERT_TRUE(tiff);
    EXPECT_EQ(QSize(tiff->width(), tiff->height()), QSize(2, 2));
    EXPECT_EQ(tiff->field(262), 5u);
    EXPECT_EQ(tiff->rational(282), 150u);
    // 2 * 2 points at 4 bytes each make 16 bytes after pixelsStart.
    ASSERT_EQ(tiff->bytes.size(), tiff->pixelsStart() + 2 * 2 * 4);
    EXPECT_EQ(tiff->inks(0, 0), QByteArray("\0\0\0\xff", 4)); // black: black ink only
    EXPECT_EQ(tiff->inks(1, 0), QByteArray(4, '\0'));         // white: no ink
    // Grey 0x80 gives 0x7f of black ink, 255 - 128, and no coloured ink.
    EXPECT_EQ(tiff->inks(1, 1), QByteArray("\0\0\0\x7f", 4)); // grey: some black
}

// Each refused bitmap or option gives code 1, a message with the expected words, and no out.tif.
TEST_F(BatchImage, TiffRefusesBitmapsItCannotWriteWithAMessage) {
    write(u"true.bmp"_s, bmpFile(8, 2, 32, {}, [](int, int) { return 0u; }));
    write(u"rgb.bmp"_s, bmpFile(8, 2, 24, {}, [](int, int) { return 0u; }));
    write(u"one.bmp"_s, bmpFile(8, 2, 1, kBlackWhite, [](int, int) { return 1u; }));
    write(u"narrow.bmp"_s, bmpFile(7, 2, 1, kBlackWhite, [](int, int) { return 1u; }));
    write(u"negative.bmp"_s,
          bmpFile(8, 2, 1, {qRgb(255, 255, 255), qRgb(0, 0, 0)}, [](int, int) { return 1u; }));
    write(u"text.bmp"_s, "this is no bitmap at all");
    // 64 x 64 at 1 bit is 8 bytes a row, so 512 pixel bytes after 62 bytes of headers and palette
    // make 574; cutting 100 leaves 474, too short for the rows.
    QByteArray cut = bmpFile(64, 64, 1, kBlackWhite, [](int, int) { return 1u; });
    cut.chop(100);
    write(u"cut.bmp"_s, cut);
    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        {{u"true.bmp"_s}, u"--cmyk"_s},
        {{u"rgb.bmp"_s}, u"ikke 24"_s},
        {{u"rgb.bmp"_s, u"--cmyk"_s}, u"32 bits"_s},
        {{u"one.bmp"_s, u"--cmyk"_s}, u"32 bits"_s},
        {{u"narrow.bmp"_s}, u"mindst 8 punkter"_s},
        {{u"negative.bmp"_s}, u"skal være sort"_s},
        {{u"text.bmp"_s}, u"ikke en bitmap-fil"_s},
        {{u"cut.bmp"_s}, u"ikke en bitmap-fil"_s},
        {{u"missing.bmp"_s}, u"Fejl - Kan ikke åbne"_s},
    };
    for (const auto& c : cases) {
        // out.tif is removed before each case, so a file left by an earlier case cannot hide a
        // write.
        QFile::remove(path(u"out.tif"_s));
        const QStringList args = QStringList{u"tiff"_s, c.args[0], u"out.tif"_s} + c.args.mid(1);
        const BatchRun run = batch(args);
        EXPECT_EQ(run.exitCode, 1) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(path(u"out.tif"_s)));
    }
    // A missing output name, --dpi 5 or --width (which tiff does not take) are usage errors, code
    // 2.
    for (const QStringList& args :
         {QStringList{u"tiff"_s, u"one.bmp"_s},
          QStringList{u"tiff"_s, u"one.bmp"_s, u"o.tif"_s, u"--dpi"_s, u"5"_s},
          QStringList{u"tiff"_s, u"one.bmp"_s, u"o.tif"_s, u"--width"_s, u"16"_s}})
        EXPECT_EQ(batch(args).exitCode, 2) << args.join(u' ').toStdString();
}

// Crosswords numbered 4, 5, 7 and 10 in a folder of their own.
class BatchSeries : public BatchImage {
protected:
    // Four copies of the sample under three-digit numbers with gaps at 6, 8 and 9; uge01.ktd stays
    // in the top folder.
    void SetUp() override {
        BatchImage::SetUp();
        QDir(dir.path()).mkdir(u"src"_s);
        for (const QString& name : {u"k004.ktd"_s, u"k005.ktd"_s, u"k007.ktd"_s, u"k010.ktd"_s})
            ASSERT_TRUE(QFile::copy(path(u"uge01.ktd"_s), path(u"src/"_s + name)));
    }
};

// The run of '+' in the input name picks the crosswords by number, and the run in the output name
// receives each one's number with leading zeros. Each case writes into a folder of its own, named
// by the first part of its first expected file.
TEST_F(BatchSeries, WritesTheNumbersInTheRangeUnderTheirNumbers) {
    const struct {
        QStringList args;
        QStringList written;
    } cases[] = {
        {{u"src/k+++.ktd"_s, u"a/b+++.tif"_s, u"--from"_s, u"5"_s, u"--to"_s, u"7"_s},
         {u"a/b005.tif"_s, u"a/b007.tif"_s}},
        // No upper bound without "--to".
        {{u"src/k+++.ktd"_s, u"b/b+++.tif"_s, u"--from"_s, u"5"_s},
         {u"b/b005.tif"_s, u"b/b007.tif"_s, u"b/b010.tif"_s}},
        // Without a run of '+' there is room for one picture only.
        {{u"src/k+++.ktd"_s, u"c/one.tif"_s}, {u"c/one.tif"_s}},
        // The number cut to the run's length; the format from the name.
        {{u"src/k+++.ktd"_s, u"d/b++"_s, u"--from"_s, u"8"_s}, {u"d/b10.tif"_s}},
        {{u"src/k+++.ktd"_s, u"e/b+++.bmp"_s, u"--to"_s, u"5"_s, u"--width"_s, u"80"_s},
         {u"e/b004.bmp"_s, u"e/b005.bmp"_s}},
        {{u"src/k+++.ktd"_s, u"--printer"_s, u"f/p+++.pdf"_s, u"--from"_s, u"7"_s},
         {u"f/p007.pdf"_s, u"f/p010.pdf"_s}},
        // Names without a number are printed in name order.
        {{u"src/k004.ktd"_s, u"--printer"_s, u"g/p+.pdf"_s}, {u"g/p1.pdf"_s}},
    };
    for (const auto& c : cases) {
        const QString folder = c.written[0].section(u'/', 0, 0);
        // mkdir fails if the folder already exists, which keeps the cases from sharing a folder.
        ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
        const BatchRun run = batch(QStringList{u"series"_s} + c.args);
        const std::string what = c.args.join(u' ').toStdString();
        ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.errors.toStdString();
        EXPECT_EQ(filesUnder(folder), c.written) << what;
        for (const QString& name : c.written) {
            const QByteArray file = bytes(name);
            // PDF output is only checked for its header, BMP output for the asked width of 80, and
            // anything else is read as TIFF.
            if (name.endsWith(u".pdf"_s))
                EXPECT_TRUE(file.startsWith("%PDF")) << name.toStdString();
            else if (name.endsWith(u".bmp"_s))
                EXPECT_EQ(QImage::fromData(file, "BMP").width(), 80) << name.toStdString();
            // The series opens the image dialog at 100 %: 1912 x 5 / 7.
            else
                EXPECT_EQ(readTiff(file).value_or(Tiff()).height(), 1365) << name.toStdString();
        }
    }
}

// From 100 only k123 is in range; its number in a run of two '+' keeps its last two digits, 23.
TEST_F(BatchSeries, AThreeDigitNumberFillsATwoPlusRunWithItsLastDigits) {
    ASSERT_TRUE(QFile::copy(path(u"uge01.ktd"_s), path(u"src/k123.ktd"_s)));
    QDir(dir.path()).mkdir(u"out"_s);
    const BatchRun run =
        batch({u"series"_s, u"src/k+++.ktd"_s, u"out/b++.tif"_s, u"--from"_s, u"100"_s});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(filesUnder(u"out"_s), QStringList{u"out/b23.tif"_s});
}

// Ranges the program refuses give code 1 with a message and write nothing. A damaged k006 between
// 5 and 7 is reported with a warning while 5 and 7 are still written, and the run still ends with
// code 1. From 7 to 7 is refused, so the first number must be smaller than the second. A number
// from 1000 up, a bad value, a printer name with no '+' or an option the printer route does not
// take give code 2.
TEST_F(BatchSeries, RefusedRangesAndFailedFilesExitWithFailure) {
    // A damaged crossword in the middle is reported; the others are written.
    QFile bad(path(u"src/k006.ktd"_s));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("101\t10\r\nBEGIN\t0");
    bad.close();
    const struct {
        QStringList args;
        int exitCode;
        QString message;
        QStringList written;
    } cases[] = {
        {{u"--from"_s, u"7"_s, u"--to"_s, u"7"_s}, 1, u"Fejl: Fra skal være mindre end til"_s, {}},
        {{u"--from"_s, u"9"_s, u"--to"_s, u"5"_s}, 1, u"Fra skal være mindre end til"_s, {}},
        {{u"--from"_s, u"11"_s}, 1, u"Serie: Intet krydsord"_s, {}},
        {{u"--from"_s, u"5"_s, u"--to"_s, u"7"_s},
         1,
         u"Advarsel"_s,
         {u"out/b005.tif"_s, u"out/b007.tif"_s}},
        {{u"--from"_s, u"1000"_s}, 2, u"from 0 to 999"_s, {}},
        {{u"--to"_s, u"x"_s}, 2, u"--to takes"_s, {}},
        {{u"--printer"_s, u"out/p.pdf"_s}, 2, u"run of '+'"_s, {}},
        {{u"--printer"_s, u"out/p+.pdf"_s, u"--colour"_s}, 2, u"unknown option --colour"_s, {}},
    };
    for (const auto& c : cases) {
        // The output folder is made empty again for each case, so filesUnder sees only this run's
        // files.
        QDir(path(u"out"_s)).removeRecursively();
        ASSERT_TRUE(QDir(dir.path()).mkdir(u"out"_s));
        QStringList args{u"series"_s, u"src/k+++.ktd"_s};
        // The printer cases give their output name after --printer, so no TIFF name is added for
        // them.
        if (!c.args.contains(u"--printer"_s))
            args << u"out/b+++.tif"_s;
        const BatchRun run = batch(args + c.args);
        const std::string what = c.args.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << what << "\n" << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.message)) << what << "\n" << run.errors.toStdString();
        EXPECT_EQ(filesUnder(u"out"_s), c.written) << what;
    }
}

} // namespace
