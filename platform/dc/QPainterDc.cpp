#include "QPainterDc.h"

#include "DibImage.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace platform {

namespace {

// GDI's background colour for opaque text, which the program never changes.
const QColor kTextBackground = Qt::white;

// Far beyond any device, yet with room for sums and differences in an int:
// a damaged size must not overflow the arithmetic that follows.
constexpr double kCoordinateLimit = 1 << 29;
// Slanted one-pixel lines longer than this are left to the painter, which
// clips before it steps.
constexpr int kLongestSteppedLine = 1 << 15;

int clampCoordinate(double v) {
    return static_cast<int>(std::clamp(v, -kCoordinateLimit, kCoordinateLimit));
}

// v * numerator / denominator + offset to the nearest integer, as GDI
// rounds mapped coordinates. Doubles hold these 32-bit products exactly.
int mapCoordinate(int v, int numerator, int denominator, int offset) {
    return clampCoordinate(std::round(static_cast<double>(v) * numerator / denominator) + offset);
}

} // namespace

QPainterDc::QPainterDc(QPainter& painter, QSize resolution)
    : painter_(painter), resolution_(resolution) {
    painter_.save();
    base_ = painter_.worldTransform();
    // Whole pixels everywhere, as on a GDI device; pictures are stretched
    // by dropping and repeating pixels.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);

    if (const QPaintDevice* device = painter_.device(); device != nullptr) {
        const QRect deviceRect(0, 0, device->width(), device->height());
        visible_ = base_.isIdentity() ? QRegion(deviceRect)
                                      : QRegion(base_.inverted().mapRect(deviceRect));
    }
    if (painter_.hasClipping()) {
        visible_ &= painter_.clipRegion();
    }

    logFont_.setFaceName("System");
    logFont_.lfHeight = 16;
    logFont_.lfWeight = 400;
}

QPainterDc::~QPainterDc() {
    painter_.restore();
}

void QPainterDc::setMapMode(MapMode mode) {
    mode_ = mode;
    linePenStale_ = true;
}

// GDI refuses zero extents and keeps the old ones; so do we, which also
// keeps every division below safe.
void QPainterDc::setWindowExt(QSize extent) {
    if (extent.width() != 0 && extent.height() != 0) {
        windowExt_ = extent;
        linePenStale_ = true;
    }
}

void QPainterDc::setViewportExt(QSize extent) {
    if (extent.width() != 0 && extent.height() != 0) {
        viewportExt_ = extent;
        linePenStale_ = true;
    }
}

QPoint QPainterDc::lpToDp(QPoint logical) const {
    if (mode_ == MapMode::Text) {
        return {mapCoordinate(logical.x(), 1, 1, viewportOrg_.x()),
                mapCoordinate(logical.y(), 1, 1, viewportOrg_.y())};
    }
    return {
        mapCoordinate(logical.x(), viewportExt_.width(), windowExt_.width(), viewportOrg_.x()),
        mapCoordinate(logical.y(), viewportExt_.height(), windowExt_.height(), viewportOrg_.y())};
}

QPoint QPainterDc::dpToLp(QPoint device) const {
    const int x = clampCoordinate(static_cast<double>(device.x()) - viewportOrg_.x());
    const int y = clampCoordinate(static_cast<double>(device.y()) - viewportOrg_.y());
    if (mode_ == MapMode::Text) {
        return {x, y};
    }
    return {mapCoordinate(x, windowExt_.width(), viewportExt_.width(), 0),
            mapCoordinate(y, windowExt_.height(), viewportExt_.height(), 0)};
}

qreal QPainterDc::verticalScale() const {
    if (mode_ == MapMode::Text) {
        return 1;
    }
    return std::abs(static_cast<qreal>(viewportExt_.height()) / windowExt_.height());
}

QRect QPainterDc::mapRect(const QRect& rect) const {
    if (rect.width() <= 0 || rect.height() <= 0) {
        return {};
    }
    const QPoint a = lpToDp(rect.topLeft());
    const QPoint b = lpToDp(QPoint(rect.x() + rect.width(), rect.y() + rect.height()));
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
}

LogFont QPainterDc::selectFont(const LogFont& font) {
    // Mapped when next used: a font is often selected only to be put back.
    mapped_.reset();
    return std::exchange(logFont_, font);
}

Pen QPainterDc::selectPen(const Pen& pen) {
    linePenStale_ = true;
    return std::exchange(pen_, pen);
}

void QPainterDc::setTextColour(QColor colour) {
    if (colour != textPen_.color()) {
        textPen_ = QPen(colour);
        if (painterPen_ == PainterPen::Text) {
            painterPen_ = PainterPen::Unknown;
        }
    }
}

const MappedFont& QPainterDc::mappedFont() {
    const qreal scale = verticalScale();
    if (!mapped_ || mappedScale_ != scale) {
        mapped_ = cachedFont(logFont_, scale);
        mappedScale_ = scale;
        run_.setRawFont(mapped_->raw);
        run_.setUnderline(mapped_->font.underline());
        run_.setStrikeOut(mapped_->font.strikeOut());
    }
    return *mapped_;
}

void QPainterDc::useLinePen() {
    if (linePenStale_) {
        // Pen widths are logical units along the vertical axis; anything
        // thinner than a pixel is still drawn one pixel wide.
        const int width = pen_.width <= 0 ? 1 : std::max(1, qRound(pen_.width * verticalScale()));
        linePen_ = QPen(QBrush(pen_.colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        linePenStale_ = false;
        painterPen_ = PainterPen::Unknown;
    }
    if (painterPen_ != PainterPen::Line) {
        painter_.setPen(linePen_);
        painterPen_ = PainterPen::Line;
    }
}

void QPainterDc::useTextPen() {
    if (painterPen_ != PainterPen::Text) {
        painter_.setPen(textPen_);
        painterPen_ = PainterPen::Text;
    }
}

void QPainterDc::lineTo(QPoint point) {
    const QPoint from = lpToDp(position_);
    position_ = point;
    drawDeviceLine(from, lpToDp(point));
}

// GDI draws a line from its first point up to, not including, its last.
void QPainterDc::drawDeviceLine(QPoint from, QPoint to) {
    if (from == to) {
        return;
    }
    useLinePen();
    const int width = linePen_.width();
    const QColor colour = pen_.colour;
    // Lines along an axis, the grid's, are filled as the exact rectangles
    // GDI covers: centred on the line, the odd pixel of an even width above
    // or to the left.
    const int across = width / 2;
    if (from.y() == to.y()) {
        const int left = from.x() < to.x() ? from.x() : to.x() + 1;
        const int right = from.x() < to.x() ? to.x() : from.x() + 1;
        painter_.fillRect(QRect(left, from.y() - across, right - left, width), colour);
        return;
    }
    if (from.x() == to.x()) {
        const int top = from.y() < to.y() ? from.y() : to.y() + 1;
        const int bottom = from.y() < to.y() ? to.y() : from.y() + 1;
        painter_.fillRect(QRect(from.x() - across, top, width, bottom - top), colour);
        return;
    }
    if (width == 1 &&
        std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) <= kLongestSteppedLine) {
        drawThinLine(from, to, colour);
        return;
    }
    // Odd widths are centred on the pixel's centre, even ones on its corner,
    // as the fills above.
    const qreal offset = width % 2 != 0 ? 0.5 : 0.0;
    painter_.drawLine(QPointF(from) + QPointF(offset, offset),
                      QPointF(to) + QPointF(offset, offset));
}

// The raster engine's aliased lines leave out one end or the other by their
// slope, and printers draw them as they like; a slanted one-pixel line (an
// arrow's side) is therefore laid out here, one pixel per step along the
// longer axis, from the first point up to the last, and filled as runs.
void QPainterDc::drawThinLine(QPoint from, QPoint to, QColor colour) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const int steps = alongX ? std::abs(dx) : std::abs(dy);
    const int major = alongX ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
    const int minorDelta = alongX ? dy : dx;
    // The minor coordinate at step i, rounded half up: an integer form of
    // start + i * delta / steps.
    const auto minorAt = [&](int i) {
        const std::int64_t twice = 2 * std::int64_t{i} * minorDelta + steps;
        const std::int64_t den = 2 * std::int64_t{steps};
        return static_cast<int>(twice >= 0 ? twice / den : -((-twice + den - 1) / den));
    };
    int runStart = 0;
    int runMinor = minorAt(0);
    for (int i = 1; i <= steps; ++i) {
        const int minor = i < steps ? minorAt(i) : runMinor + 1; // flush the last run
        if (minor == runMinor) {
            continue;
        }
        const int first = runStart * major;
        const int last = (i - 1) * major;
        const int lo = std::min(first, last);
        const int length = std::abs(last - first) + 1;
        if (alongX) {
            painter_.fillRect(QRect(from.x() + lo, from.y() + runMinor, length, 1), colour);
        } else {
            painter_.fillRect(QRect(from.x() + runMinor, from.y() + lo, 1, length), colour);
        }
        runStart = i;
        runMinor = minor;
    }
}

void QPainterDc::fillRect(const QRect& rect, QColor colour) {
    const QRect device = mapRect(rect);
    if (!device.isEmpty()) {
        painter_.fillRect(device, colour);
    }
}

int QPainterDc::layOut(const MappedFont& font, const QByteArray& text) {
    const auto count = static_cast<std::size_t>(text.size());
    glyphs_.resize(count);
    positions_.resize(count);
    int x = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(text[static_cast<qsizetype>(i)]);
        glyphs_[i] = font.glyphs[byte];
        positions_[i] = QPointF(x, 0);
        x += font.advances[byte];
    }
    return x;
}

void QPainterDc::drawLaidOut(const MappedFont& font, QPoint origin, int width) {
    QPoint at = origin;
    if (font.rotation != 0) {
        QTransform rotated = base_;
        rotated.translate(origin.x(), origin.y());
        rotated.rotate(font.rotation);
        painter_.setWorldTransform(rotated);
        at = QPoint();
    }
    if (background_ == BackgroundMode::Opaque && width > 0) {
        painter_.fillRect(QRect(at.x(), at.y(), width, font.ascent + font.descent),
                          kTextBackground);
    }
    if (!glyphs_.empty()) {
        run_.setRawData(glyphs_.data(), positions_.data(), static_cast<int>(glyphs_.size()));
        useTextPen();
        painter_.drawGlyphRun(QPointF(at.x(), at.y() + font.ascent), run_);
    }
    if (font.rotation != 0) {
        painter_.setWorldTransform(base_);
    }
}

void QPainterDc::textOut(QPoint point, const QByteArray& text) {
    const MappedFont& font = mappedFont();
    const int width = layOut(font, text);
    drawLaidOut(font, lpToDp(point), width);
}

void QPainterDc::drawTextCentred(const QRect& box, const QByteArray& text) {
    const QRect device = mapRect(box);
    if (device.isEmpty()) {
        return;
    }
    const MappedFont& font = mappedFont();
    const int width = layOut(font, text);
    const PainterPen pen = painterPen_;
    painter_.save();
    painter_.setClipRect(device, Qt::IntersectClip);
    drawLaidOut(font, QPoint(device.x() + (device.width() - width) / 2, device.y()), width);
    painter_.restore();
    painterPen_ = pen;
}

const std::optional<QImage>& QPainterDc::decoded(const QByteArray& packedDib) {
    // The same picture is usually drawn in many cells of one painting.
    for (const DecodedDib& dib : dibs_) {
        if (!dib.source.isNull() && dib.source.constData() == packedDib.constData() &&
            dib.source.size() == packedDib.size()) {
            return dib.image;
        }
    }
    DecodedDib& slot = dibs_[nextDib_];
    nextDib_ = (nextDib_ + 1) % dibs_.size();
    slot.source = packedDib;
    slot.image = dibToImage(packedDib);
    return slot.image;
}

void QPainterDc::stretchDib(const QRect& dest, const QByteArray& packedDib) {
    if (dest.width() == 0 || dest.height() == 0) {
        return;
    }
    // A mapping or a destination that runs backwards mirrors the picture.
    const QPoint a = lpToDp(dest.topLeft());
    const QPoint b = lpToDp(QPoint(dest.x() + dest.width(), dest.y() + dest.height()));
    const QRect target(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                       QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
    if (target.isEmpty()) {
        return;
    }
    const std::optional<QImage>& image = decoded(packedDib);
    if (!image) {
        return;
    }
    const bool flipX = b.x() < a.x();
    const bool flipY = b.y() < a.y();
    if (flipX || flipY) {
        painter_.drawImage(target, image->mirrored(flipX, flipY));
    } else {
        painter_.drawImage(target, *image);
    }
}

std::optional<AbcWidth> QPainterDc::abcWidth(unsigned char ch) {
    const MappedFont& font = mappedFont();
    if (!font.raw.isValid()) {
        return std::nullopt;
    }
    const int advance = font.advances[ch];
    const QRectF ink = font.raw.boundingRect(font.glyphs[ch]);
    int a = 0;
    int c = 0;
    if (!ink.isEmpty()) {
        const int left = static_cast<int>(std::floor(ink.left()));
        const int right = static_cast<int>(std::ceil(ink.right()));
        a = left;
        c = advance - right;
    }
    // In logical units, rounded so that the three still add up to the
    // rounded advance.
    const qreal scale = verticalScale();
    AbcWidth abc;
    abc.a = qRound(a / scale);
    abc.c = qRound(c / scale);
    abc.b = qRound(advance / scale) - abc.a - abc.c;
    return abc;
}

TextMetrics QPainterDc::textMetrics() {
    const MappedFont& font = mappedFont();
    const qreal scale = verticalScale();
    const auto logical = [scale](qreal pixels) { return qRound(pixels / scale); };
    TextMetrics m;
    m.ascent = logical(font.ascent);
    m.descent = logical(font.descent);
    m.height = m.ascent + m.descent;
    m.internalLeading = m.height - logical(font.emPixels);
    m.averageCharWidth = logical(font.averageCharWidth);
    return m;
}

bool QPainterDc::rectVisible(const QRect& rect) const {
    const QRect device = mapRect(rect);
    return !device.isEmpty() && visible_.intersects(device);
}

} // namespace platform
