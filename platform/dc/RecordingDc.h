#pragma once

#include "Dc.h"

#include <QHash>
#include <QList>

// A device context that draws nothing and remembers every stroke, fill and
// text in logical units, so that tests can check geometry exactly. Glyph
// widths are synthetic and settable, so that centring can be checked too.
namespace platform {

class RecordingDc final : public Dc {
public:
    struct Line {
        QPoint from;
        QPoint to;
        Pen pen;
        friend bool operator==(const Line&, const Line&) = default;
    };
    struct Fill {
        QRect rect;
        QColor colour;
    };
    struct Text {
        QPoint at; // textOut: top-left; drawTextCentred: box top-left
        QRect box; // drawTextCentred only, else empty
        QByteArray text;
        LogFont font;
        QColor colour;
    };
    struct Picture {
        QRect dest;
        QByteArray dib;
    };

    RecordingDc();

    // What the drawing did, in order of kind.
    const QList<Line>& lines() const { return lines_; }
    const QList<Fill>& fills() const { return fills_; }
    const QList<Text>& texts() const { return texts_; }
    const QList<Picture>& pictures() const { return pictures_; }
    LogFont currentFont() const { return font_; }
    Pen currentPen() const { return pen_; }
    BackgroundMode backgroundMode() const { return background_; }
    // How many fonts were selected, to see that fonts are not made needlessly.
    int fontSelections() const { return fontSelections_; }
    void clear();

    // Glyph widths the measurements report; by default a = c = 1 and
    // b = half the font height for every byte.
    void setAbcWidth(unsigned char ch, AbcWidth width) { abc_.insert(ch, width); }
    // Only rectangles meeting this one are visible; none set = all.
    void setClip(const QRect& clip) { clip_ = clip; }

    void setMapMode(MapMode mode) override { mode_ = mode; }
    void setWindowExt(QSize extent) override { windowExt_ = extent; }
    void setViewportExt(QSize extent) override { viewportExt_ = extent; }
    void setViewportOrg(QPoint origin) override { viewportOrg_ = origin; }
    QPoint lpToDp(QPoint logical) const override;
    QPoint dpToLp(QPoint device) const override;

    LogFont selectFont(const LogFont& font) override;
    Pen selectPen(const Pen& pen) override;
    void setTextColour(QColor colour) override { textColour_ = colour; }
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
    QSize resolution() const override { return {96, 96}; }

private:
    QList<Line> lines_;
    QList<Fill> fills_;
    QList<Text> texts_;
    QList<Picture> pictures_;
    QHash<unsigned char, AbcWidth> abc_;
    std::optional<QRect> clip_;
    MapMode mode_ = MapMode::Text;
    QSize windowExt_{1, 1};
    QSize viewportExt_{1, 1};
    QPoint viewportOrg_;
    LogFont font_;
    Pen pen_;
    QColor textColour_ = Qt::black;
    BackgroundMode background_ = BackgroundMode::Opaque;
    QPoint position_;
    int fontSelections_ = 0;
};

} // namespace platform
