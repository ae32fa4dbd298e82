/*
 * Turns a LogFont into a MappedFont sized as GDI would size it, and keeps the results in a small
 * per-thread cache. Face names resolve first to an installed family, then through the alias table,
 * then to the fallback face, and each answer is remembered per thread. mapFont probes the chosen
 * face at 100 pixels to read its metrics in font units, then picks a whole-pixel em and a stretch
 * from the record's height and width. cachedFont looks a normalised record and scale up in the
 * cache, calls mapFont on a miss, and evicts the least recently used entry once 64 are held. On
 * the application's thread, the first miss also arranges for that thread's cache to be emptied
 * when the application object goes away.
 */
#include "FontMapping.h"

#include "platform/Win1252.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPointF>
#include <QStringView>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// The cell height GDI gives a font record of height 0, in logical units.
constexpr qreal kDefaultCellHeight = 16;
// Ems beyond this are nonsense from a damaged record, and would only make the
// rasteriser build enormous glyphs.
constexpr int kMaxEmPixels = 16384;
// Once this many entries are held, each new font replaces the one whose lastUse is smallest.
constexpr int kCacheCapacity = 64;

// The vertical metrics GDI sizes TrueType fonts by, in font units.
struct FaceMetrics {
    // Kept only when neither the rasteriser nor a plausible head table gives units per em.
    qreal unitsPerEm = 2048;
    qreal winAscent = 0;
    qreal winDescent = 0;
    qreal averageWidth = 0;
};

// A big-endian 16-bit field of a font table; nothing when the table is too
// short to hold it.
std::optional<int> field16(const QByteArray& table, qsizetype offset, bool isSigned) {
    // Also covers the empty array a missing table gives, so absent tables read as nothing.
    if (offset < 0 || offset + 2 > table.size()) {
        return std::nullopt;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(table.constData()) + offset;
    const unsigned value = (unsigned{p[0]} << 8) | p[1];
    // Two's complement: 0xFFFE gives 65534 - 65536 = -2.
    if (isSigned && value >= 0x8000u) {
        return static_cast<int>(value) - 0x10000;
    }
    return static_cast<int>(value);
}

// Starts from the rasteriser's pixel metrics converted back to font units. For example, ascent
// 90.5 at pixel size 100 with 2048 units per em gives 1853.44. Table values then replace these
// where they are present and plausible.
FaceMetrics readMetrics(const QRawFont& raw) {
    FaceMetrics m;
    // What the rasteriser knows, for faces without the tables.
    const qreal probe = raw.pixelSize() > 0 ? raw.pixelSize() : 1;
    if (raw.unitsPerEm() > 0) {
        m.unitsPerEm = raw.unitsPerEm();
    }
    m.winAscent = raw.ascent() * m.unitsPerEm / probe;
    m.winDescent = raw.descent() * m.unitsPerEm / probe;
    m.averageWidth = raw.averageCharWidth() * m.unitsPerEm / probe;

    const QByteArray head = raw.fontTable("head");
    // Values outside 16 to 16384 are ignored, and the rasteriser's figure stays.
    if (const auto upm = field16(head, 18, false); upm && *upm >= 16 && *upm <= 16384) {
        m.unitsPerEm = *upm;
    }
    const QByteArray os2 = raw.fontTable("OS/2");
    const auto winAscent = field16(os2, 74, false);
    const auto winDescent = field16(os2, 76, false);
    // Both values must be readable and sum above zero; otherwise the rasteriser's values stay, so
    // the cell height is never replaced by zero.
    if (winAscent && winDescent && *winAscent + *winDescent > 0) {
        m.winAscent = *winAscent;
        m.winDescent = *winDescent;
    }
    // Zero or negative average widths are ignored.
    if (const auto average = field16(os2, 2, true); average && *average > 0) {
        m.averageWidth = *average;
    }
    return m;
}

// Windows faces every document of the old program names, and the faces
// made to the same metrics that stand in for them here.
struct MetricAlias {
    QStringView face;
    QStringView substitute;
};
// Matched case-insensitively; the first matching entry decides.
constexpr MetricAlias kMetricAliases[] = {
    {u"Arial", u"Liberation Sans"},
    {u"Helvetica", u"Liberation Sans"},
    {u"Arial Narrow", u"Liberation Sans Narrow"},
    {u"Times New Roman", u"Liberation Serif"},
    {u"Times", u"Liberation Serif"},
    {u"Courier New", u"Liberation Mono"},
    {u"Courier", u"Liberation Mono"},
};

// The key is the normalised record together with the scale; lastUse is the cache clock at the last
// hit or insert.
struct CacheEntry {
    LogFont font;
    qreal scale = 1;
    std::shared_ptr<const MappedFont> mapped;
    quint64 lastUse = 0;
};

// Fonts belong to the thread that made them, so each thread keeps its own.
struct FontCache {
    std::vector<CacheEntry> entries;
    // Keyed by trimmed face name, and holding fallback answers too, so an unknown face is looked
    // up in the font database only once per thread.
    QHash<QString, QString> families;
    quint64 clock = 0;
    bool cleanupRegistered = false;
};

FontCache& threadCache() {
    thread_local FontCache cache;
    return cache;
}

// Fonts must not outlive the application's font database: the main thread's
// cache is emptied as the application object is destroyed.
void clearAtExit() {
    // Cleared before emptying, so that a later miss on this thread can register the routine again.
    threadCache().cleanupRegistered = false;
    clearFontCache();
}

void registerCleanup(FontCache& cache) {
    if (cache.cleanupRegistered) {
        return;
    }
    const QCoreApplication* app = QCoreApplication::instance();
    // Other threads never register, and with no application object yet the next miss tries again.
    if (app != nullptr && app->thread() == QThread::currentThread()) {
        qAddPostRoutine(clearAtExit);
        cache.cleanupRegistered = true;
    }
}

// The face name ends at its first NUL; what follows must not split the cache.
LogFont normalised(const LogFont& font) {
    LogFont key = font;
    // Bounded by kFaceSize, so an unterminated name reads no further. For example, "Arial", a NUL,
    // then stray bytes, keys the same as "Arial" followed by zeros.
    const auto length = strnlen(key.lfFaceName, LogFont::kFaceSize);
    std::memset(key.lfFaceName + length, 0, LogFont::kFaceSize - length);
    return key;
}

bool sameKey(const LogFont& a, const LogFont& b) {
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight &&
           a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline &&
           a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           std::memcmp(a.lfFaceName, b.lfFaceName, LogFont::kFaceSize) == 0;
}

QString resolveUncached(const QString& face) {
    // An empty name matches no alias either, so it goes to the fallback.
    if (!face.isEmpty() && QFontDatabase::hasFamily(face)) {
        return face;
    }
    for (const MetricAlias& alias : kMetricAliases) {
        if (face.compare(alias.face, Qt::CaseInsensitive) == 0) {
            const QString substitute = alias.substitute.toString();
            if (QFontDatabase::hasFamily(substitute)) {
                return substitute;
            }
            // When the alias matches but its substitute is missing, the fallback is used rather
            // than a later entry.
            break;
        }
    }
    return fallbackFamily();
}

// All 256 bytes are decoded once and mapped in a single call. Any failure, or a count other than
// 256, leaves every glyph 0 and every advance 0.
void fillGlyphTables(MappedFont& m) {
    static const QString allBytes = [] {
        std::array<char, 256> bytes{};
        for (int i = 0; i < 256; ++i) {
            bytes[static_cast<std::size_t>(i)] = static_cast<char>(i);
        }
        return fromWin1252(bytes.data(), 256);
    }();
    int count = 256;
    if (!m.raw.isValid() ||
        !m.raw.glyphIndexesForChars(allBytes.constData(), 256, m.glyphs.data(), &count) ||
        count != 256) {
        m.glyphs.fill(0);
        return;
    }
    std::array<QPointF, 256> advances;
    if (!m.raw.advancesForGlyphIndexes(m.glyphs.data(), advances.data(), 256)) {
        return;
    }
    for (std::size_t i = 0; i < advances.size(); ++i) {
        // Rounded to whole pixels as GDI lays text out, so 7.6 becomes 8.
        m.advances[i] = qRound(advances[i].x());
    }
}

} // namespace

QString fallbackFamily() {
    // Decided once per process and shared by all threads.
    static const QString family = [] {
        const QString liberation = u"Liberation Sans"_s;
        if (QFontDatabase::hasFamily(liberation)) {
            return liberation;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QString resolveFamily(const QString& face) {
    FontCache& cache = threadCache();
    // Trimmed so that " Arial" and "Arial" share one entry.
    const QString key = face.trimmed();
    if (const auto it = cache.families.constFind(key); it != cache.families.constEnd()) {
        return *it;
    }
    QString family = resolveUncached(key);
    cache.families.insert(key, family);
    return family;
}

MappedFont mapFont(const LogFont& logFont, qreal scale) {
    // Rejects zero, negative, NaN (which fails the comparison) and infinite scales.
    if (!(scale > 0) || !std::isfinite(scale)) {
        scale = 1;
    }
    QFont font;
    font.setFamilies({resolveFamily(fromWin1252(logFont.faceName()))});
    // GDI lays text out glyph by glyph at whole-pixel advances: no kerning,
    // no fallback to other faces, hinted to the pixel grid.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setWeight(logFont.lfWeight <= 0
                       ? QFont::Normal
                       : static_cast<QFont::Weight>(std::clamp(logFont.lfWeight, 1, 1000)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    // A probe size only: readMetrics converts back to font units, so its value does not affect the
    // result.
    font.setPixelSize(100);

    const FaceMetrics metrics = readMetrics(QRawFont::fromFont(font));
    const qreal cellUnits = metrics.winAscent + metrics.winDescent;
    // Widened so that negating the most negative int cannot overflow.
    const auto height = static_cast<qint64>(logFont.lfHeight);
    qreal em = 0;
    // A negative height is the em itself; a positive one is the cell, ascent plus descent. For
    // example, 20 with 2048 units per em and a 1854 + 434 cell gives 20 × 2048 / 2288 = 17.9,
    // which rounds to 18.
    if (height < 0) {
        em = static_cast<qreal>(-height) * scale;
    } else {
        const qreal cell = height > 0 ? static_cast<qreal>(height) : kDefaultCellHeight;
        em = cellUnits > 0 ? cell * scale * metrics.unitsPerEm / cellUnits : cell * scale;
    }
    const int pixels = static_cast<int>(std::clamp<qreal>(std::round(em), 1, kMaxEmPixels));
    font.setPixelSize(pixels);

    int stretch = 100;
    // In pixels at the final em. For example, 904 units at 18 pixels is about 7.95.
    const qreal naturalAverage = metrics.averageWidth * pixels / metrics.unitsPerEm;
    // The sign of lfWidth is ignored. Width 10 against 7.95 gives a stretch of 126, clamped to 1
    // to 4000.
    if (logFont.lfWidth != 0 && naturalAverage > 0) {
        const qreal wanted = static_cast<qreal>(std::llabs(logFont.lfWidth)) * scale;
        stretch =
            static_cast<int>(std::clamp<qreal>(std::round(100 * wanted / naturalAverage), 1, 4000));
        font.setStretch(stretch);
    }

    MappedFont m;
    m.font = font;
    m.raw = QRawFont::fromFont(font);
    m.emPixels = pixels;
    // Only the escapement the program uses besides 0: text running down the
    // page, its tops facing right.
    m.rotation = logFont.lfEscapement == 2700 ? 90 : 0;
    m.ascent = qRound(metrics.winAscent * pixels / metrics.unitsPerEm);
    m.descent = qRound(metrics.winDescent * pixels / metrics.unitsPerEm);
    // The natural width scaled by the stretch: 7.95 × 126 / 100 rounds to 10.
    m.averageCharWidth = qRound(naturalAverage * stretch / 100);
    fillGlyphTables(m);
    return m;
}

std::shared_ptr<const MappedFont> cachedFont(const LogFont& font, qreal scale) {
    FontCache& cache = threadCache();
    const LogFont key = normalised(font);
    // Advanced on every call, hits included, so lastUse orders fonts by their latest use.
    ++cache.clock;
    for (CacheEntry& entry : cache.entries) {
        // Scales must match exactly; values that differ only by rounding map separately.
        if (entry.scale == scale && sameKey(entry.font, key)) {
            entry.lastUse = cache.clock;
            return entry.mapped;
        }
    }
    auto mapped = std::make_shared<const MappedFont>(mapFont(key, scale));
    registerCleanup(cache);
    if (cache.entries.size() < kCacheCapacity) {
        cache.entries.push_back({key, scale, mapped, cache.clock});
    } else {
        // On ties the earliest entry in the vector is replaced.
        auto oldest = std::min_element(
            cache.entries.begin(), cache.entries.end(),
            [](const CacheEntry& a, const CacheEntry& b) { return a.lastUse < b.lastUse; });
        *oldest = {key, scale, mapped, cache.clock};
    }
    return mapped;
}

void clearFontCache() {
    FontCache& cache = threadCache();
    cache.entries.clear();
    // Also frees the vector's storage. Pointers already handed out keep their fonts alive, and
    // installed families are checked afresh afterwards.
    cache.entries.shrink_to_fit();
    cache.families.clear();
}

// Counts only the calling thread's cache.
int fontCacheSize() {
    return static_cast<int>(threadCache().entries.size());
}

} // namespace platform
