#pragma once

#include "Dc.h"
#include "FontMapping.h"

#include <QGlyphRun>
#include <QImage>
#include <QPen>
#include <QRegion>
#include <QTransform>
#include <array>
#include <memory>
#include <vector>

class QPainter;

namespace platform {

// Paints on whatever a QPainter paints on: a widget, an image, a printer.
//
// The mapping from logical units is applied here, point by point, and the
// painter keeps the transform it had when this DC was made (normally none):
// that way text keeps its shape under a stretched mapping, as under GDI,
// while its origin and its height follow the mapping.
//
// The painter's state is saved on construction and restored on destruction.
// The painter's clip at construction (a paint event's region, say) is what
// rectVisible tests against.
class QPainterDc final : public Dc {
public:
    // resolution: the device's dots per inch, as the drawing code asks for it.
    QPainterDc(QPainter& painter, QSize resolution);
    ~QPainterDc() override;
    QPainterDc(const QPainterDc&) = delete;
    QPainterDc& operator=(const QPainterDc&) = delete;

    void setMapMode(MapMode mode) override;
    void setWindowExt(QSize extent) override;
    void setViewportExt(QSize extent) override;
    void setViewportOrg(QPoint origin) override { viewportOrg_ = origin; }
    QPoint lpToDp(QPoint logical) const override;
    QPoint dpToLp(QPoint device) const override;

    LogFont selectFont(const LogFont& font) override;
    Pen selectPen(const Pen& pen) override;
    void setTextColour(QColor colour) override;
    void setBackgroundMode(BackgroundMode mode) override { background_ = mode; }

    void moveTo(QPoint point) override { position_ = point; }
    void lineTo(QPoint point) override;
    void fillRect(const QRect& rect, QColor colour) override;
    void textOut(QPoint point, const QByteArray& text) override;
    void drawTextCentred(const QRect& box, const QByteArray& text) override;
    void stretchDib(const QRect& dest, const QByteArray& packedDib) override;

    std::optional<AbcWidth> abcWidth(unsigned char ch) override;
    TextMetrics textMetrics() override;
    bool rectVisible(const QRect& rect) const override;
    QSize resolution() const override { return resolution_; }

private:
    enum class PainterPen { Unknown, Text, Line };
    struct DecodedDib {
        QByteArray source; // held, so that its address cannot be reused
        std::optional<QImage> image;
    };

    qreal verticalScale() const;
    // The device rectangle with the logical corners of rect (right and bottom
    // exclusive); empty when rect is.
    QRect mapRect(const QRect& rect) const;
    const MappedFont& mappedFont();
    void useLinePen();
    void useTextPen();
    void drawDeviceLine(QPoint from, QPoint to);
    void drawThinLine(QPoint from, QPoint to, QColor colour);
    // Lays the glyphs out from x = 0 and returns the advance of the text.
    int layOut(const MappedFont& font, const QByteArray& text);
    // Draws what layOut prepared with its cell's top-left corner at origin.
    void drawLaidOut(const MappedFont& font, QPoint origin, int width);
    const std::optional<QImage>& decoded(const QByteArray& packedDib);

    QPainter& painter_;
    QTransform base_;
    QSize resolution_;
    QRegion visible_;

    MapMode mode_ = MapMode::Text;
    QSize windowExt_{1, 1};
    QSize viewportExt_{1, 1};
    QPoint viewportOrg_;

    LogFont logFont_;
    std::shared_ptr<const MappedFont> mapped_;
    qreal mappedScale_ = 0;
    Pen pen_;
    QPen linePen_;
    bool linePenStale_ = true;
    QPen textPen_{QColor(Qt::black)};
    PainterPen painterPen_ = PainterPen::Unknown;
    BackgroundMode background_ = BackgroundMode::Opaque;
    QPoint position_;

    // Reused from text to text, so that drawing allocates nothing.
    std::vector<quint32> glyphs_;
    std::vector<QPointF> positions_;
    QGlyphRun run_;

    std::array<DecodedDib, 4> dibs_;
    std::size_t nextDib_ = 0;
};

} // namespace platform
