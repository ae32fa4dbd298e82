#pragma once

#include "platform/LogFont.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// A device context in the manner the crossword painter was written for:
// logical units mapped onto a device, a selected font and pen, text drawn
// from its top-left corner, GDI's rules for text under a stretched mapping
// (the text is not stretched; only its origin and size follow the mapping).
// One implementation paints with QPainter on a widget, an image or a printer;
// another records every call for tests.
namespace platform {

enum class MapMode {
    Text,        // one logical unit is one device pixel
    Anisotropic, // window extent mapped onto viewport extent, each axis apart
};

enum class BackgroundMode { Opaque, Transparent };

// A solid pen. Width 0 draws one device pixel wide, as GDI does.
struct Pen {
    QColor colour = Qt::black;
    int width = 1;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// The widths of one glyph: A before the black part, B the black part, C after it.
struct AbcWidth {
    int a = 0;
    int b = 0;
    int c = 0;
    friend bool operator==(const AbcWidth&, const AbcWidth&) = default;
};

struct TextMetrics {
    int height = 0; // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int averageCharWidth = 0;
};

class Dc {
public:
    virtual ~Dc() = default;

    // Mapping of logical units to the device.
    virtual void setMapMode(MapMode mode) = 0;
    virtual void setWindowExt(QSize extent) = 0;
    virtual void setViewportExt(QSize extent) = 0;
    virtual void setViewportOrg(QPoint origin) = 0;
    virtual QPoint lpToDp(QPoint logical) const = 0;
    virtual QPoint dpToLp(QPoint device) const = 0;

    // Fonts and pens are selected by value; selecting returns what was
    // selected before, so that callers can put it back.
    virtual LogFont selectFont(const LogFont& font) = 0;
    virtual Pen selectPen(const Pen& pen) = 0;
    virtual void setTextColour(QColor colour) = 0;
    virtual void setBackgroundMode(BackgroundMode mode) = 0;

    virtual void moveTo(QPoint point) = 0;
    virtual void lineTo(QPoint point) = 0;
    // Fills left/top inclusive, right/bottom exclusive, without a border.
    virtual void fillRect(const QRect& rect, QColor colour) = 0;
    // Windows-1252 text with its top-left corner at point, in the selected font.
    virtual void textOut(QPoint point, const QByteArray& text) = 0;
    // The text centred horizontally in box, from the box's top, clipped to it.
    virtual void drawTextCentred(const QRect& box, const QByteArray& text) = 0;
    // Stretches a packed device-independent bitmap over dest.
    virtual void stretchDib(const QRect& dest, const QByteArray& packedDib) = 0;

    // Measures in the selected font, in logical units.
    virtual std::optional<AbcWidth> abcWidth(unsigned char ch) = 0;
    virtual TextMetrics textMetrics() = 0;
    // Whether any part of rect lies inside the clip region.
    virtual bool rectVisible(const QRect& rect) const = 0;
    // Device resolution in dots per inch.
    virtual QSize resolution() const = 0;
};

// Puts a DC's font and pen back when a drawing step ends.
class DcSelection {
public:
    explicit DcSelection(Dc& dc) : dc_(dc) {}
    ~DcSelection() {
        if (font_)
            dc_.selectFont(*font_);
        if (pen_)
            dc_.selectPen(*pen_);
    }
    DcSelection(const DcSelection&) = delete;
    DcSelection& operator=(const DcSelection&) = delete;

    void font(const LogFont& f) {
        const LogFont previous = dc_.selectFont(f);
        if (!font_)
            font_ = previous;
    }
    void pen(const Pen& p) {
        const Pen previous = dc_.selectPen(p);
        if (!pen_)
            pen_ = previous;
    }

private:
    Dc& dc_;
    std::optional<LogFont> font_;
    std::optional<Pen> pen_;
};

} // namespace platform
