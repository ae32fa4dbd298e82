/*
 * Draws the clue text of one crossword cell with side a, and measures which part of that cell a
 * vertical position falls in. Painter and Measurer are driven by the same walk over the cell's
 * Tekst bytes, so the two count lines the same way. Each line number, starting at 1, asks the cell
 * for that line's offset, height and width, and a marker at the start of a line uses up a line
 * number just as a line end does. Painter moves a cursor down the cell, drawing text, rules and
 * arrows and changing the font as lines change. Measurer adds up the same distances until they
 * pass the asked position.
 */
#include "CluePainter.h"

#include "model/KPoint.h"
#include "platform/dc/Dc.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>

using platform::Dc;
using platform::LogFont;
using platform::Pen;

namespace CluePainter {
namespace {

constexpr unsigned char kHalf = 0xBD;     // arrow left into the previous cell, then down
constexpr unsigned char kCurrency = 0xA4; // arrow left, then down
constexpr unsigned char kPound = 0xA3;    // the rest of the cell runs downwards
constexpr int kLineBufferBytes = 199;     // the longest line drawn; the rest is cut
// Escapement is in tenths of a degree, so 2700 turns the text through 270 degrees.
constexpr int kDownwards = 2700;          // escapement of text running downwards

// These fourteen bytes are markers only before any text on a line, since walk checks that first;
// later on a line they are ordinary text. The pound sign is handled on its own.
bool isMarker(unsigned char b) {
    switch (b) {
    case '_':
    case '^':
    case '~':
    case '>':
    case '<':
    case '#':
    case '!':
    case '@':
    case '[':
    case ']':
    case '{':
    case '}':
    case kHalf:
    case kCurrency:
        return true;
    default:
        return false;
    }
}

// How far a marker moves the line cursor, given its line's shift u.
int markerAdvance(unsigned char marker, int a, int u) {
    // Example with a = 60 and u = 10: '_' moves 10; '>' moves 10 - 40 = -30, back up the cell; '!'
    // moves 10 + 15 = 25.
    switch (marker) {
    case '_':
    case '^':
    case '~':
    case '#':
    case ']':
    case '{':
        return u;
    case '>':
    case '<':
    case kHalf:
        return u - 2 * a / 3;
    case '!':
        return u + a / 4;
    default:
        return 0; // '@', '[', '}' and the currency sign stand beside the text
    }
}

bool movesCursor(unsigned char marker) {
    // This must stay true exactly for the markers that markerAdvance moves, since Measurer uses it
    // to tell which markers take up height.
    return marker != '@' && marker != '[' && marker != '}' && marker != kCurrency;
}

// Walks a clue text the way both the painter and the measurer read it: line
// ends, markers at the start of a line (with the rule's skipping), text.
template <typename Visitor> void walk(const char* text, bool verticalTextIsSpecial, Visitor& v) {
    // Never read past the cell's text, terminated or not.
    auto at = [text](size_t k) { return k < size_t(KPoint::kTextSize) ? text[k] : '\0'; };
    // A marker or the pound sign leaves the line empty, so "_^" counts as two markers; only a text
    // byte ends the start of a line.
    bool lineEmpty = true;
    // Stops at the first zero byte, or after kTextSize bytes when the text has no terminator.
    for (size_t i = 0; at(i); ++i) {
        const auto b = static_cast<unsigned char>(at(i));
        // CR LF counts as two line ends, each using up a line number.
        if (b == '|' || b == '\n' || b == '\r') {
            // A visitor that returns false stops the walk here, and end is then not called.
            if (!v.lineEnd())
                return;
            lineEmpty = true;
        } else if (lineEmpty && isMarker(b)) {
            bool twoCells = false;
            if (b == '_') {
                // "_" rules one cell, "__" two; a line end right after the
                // rule belongs to it.
                twoCells = at(i + 1) == '_';
                // For "__|abc": twoCells is set, i steps over the second '_' and then the '|', so
                // the rule swallows the line end and "abc" still counts as the start of a line.
                if (at(i + 1) == '|') {
                    ++i;
                } else if (twoCells) {
                    ++i;
                    if (at(i + 1) == '|')
                        ++i;
                }
            }
            if (!v.marker(b, twoCells))
                return;
        } else if (lineEmpty && b == kPound && verticalTextIsSpecial) {
            // Only painting passes true; when measuring, the pound sign falls through to text,
            // which Measurer ignores.
            v.downwards();
        } else {
            v.text(static_cast<char>(b));
            lineEmpty = false;
        }
        // Called once after each byte the loop handles, markers and line ends included, but once
        // only for the bytes a rule swallows.
        v.afterByte();
    }
    v.end();
}

class Painter {
public:
    Painter(Dc& dc, const KPoint& cell, int a, int x, int y0, const LogFont& clueFont,
            const PaintSettings& s)
        : dc_(dc), cell_(cell), a_(a), x_(x), y0_(y0), settings_(s),
          restore_(dc), cellPen_{Qt::black, s.gridPenWidth}, o_(y0) {
        // When centring, the box reaches a/19 left of the cell, e.g. 3 pixels for a = 57.
        box_ = QRect(QPoint(s.centreClues ? x - a / 19 : x, y0), QPoint(x + a - 1, y0 + a - 1));
        font_ = clueFont;
        font_.lfWeight = s.letterWeight;
        // The font height is LineHeight × clueFontHeight / 20, truncated, e.g. 20 × 15 × 0.05 =
        // 15; the width uses clueSqueeze as a percentage.
        font_.lfHeight =
            static_cast<int>(std::trunc(cell.LineHeight(a, 1) * s.clueFontHeight * 0.05));
        font_.lfWidth = static_cast<int>(std::trunc(cell.LineWidth(a, 1) * s.clueSqueeze * 0.01));
        restore_.font(font_);
        restore_.pen(cellPen_);
        buffer_.reserve(kLineBufferBytes);
    }

    bool lineEnd() {
        // The offset is added before drawing so the line sits at its own offset; the height is
        // added after, so the next line starts below it.
        o_ += cell_.LineOffset(a_, n_);
        fontRule();
        drawLine();
        o_ += cell_.LineHeight(a_, n_);
        ++n_;
        buffer_.clear();
        return true;
    }

    bool marker(unsigned char m, bool twoCells) {
        const int u = cell_.LineOffset(a_, n_);
        // The stroke is drawn at the advanced cursor, and n_ moves on, so the next line uses the
        // next line's offset and height.
        o_ += markerAdvance(m, a_, u);
        strokes(m, u, twoCells);
        ++n_;
        return true;
    }

    void downwards() {
        font_.lfEscapement = kDownwards;
        font_.lfOrientation = kDownwards;
        dc_.selectFont(font_);
        // The text then starts 9/10 of the cell to the right. The rotation is never undone within
        // the cell, while the indent lasts for one drawn line only.
        indent_ = 9 * a_ / 10;
    }

    void text(char b) {
        // Bytes past the 199th on a line are dropped.
        if (buffer_.size() < kLineBufferBytes)
            buffer_.append(b);
    }

    // n_ changes only in lineEnd and marker, so on most bytes fontRule finds the font unchanged
    // and returns.
    void afterByte() { fontRule(); }

    void end() {
        o_ += cell_.LineOffset(a_, n_);
        fontRule();
        // The last line needs no line end: its offset is added and it is drawn only if it holds
        // text.
        if (!buffer_.isEmpty())
            drawLine();
    }

private:
    // Each line has its own height and width; the font follows the line.
    void fontRule() {
        const int h = static_cast<int>(
            std::trunc(cell_.LineHeight(a_, n_) * settings_.clueFontHeight * 0.05));
        const double w = cell_.LineWidth(a_, n_) * settings_.clueSqueeze * 0.01;
        // Selecting a new font only when the line's size differs saves a font change on every
        // byte.
        if (h == font_.lfHeight && w == font_.lfWidth)
            return;
        font_.lfHeight = h;
        font_.lfWidth = static_cast<int>(std::trunc(w));
        dc_.selectFont(font_);
    }

    void drawLine() {
        if (buffer_.isEmpty())
            return;
        // Centring is skipped while a downward line is pending, which is always drawn from its
        // indent.
        if (settings_.centreClues && indent_ < 1) {
            QRect box = box_;
            box.setTop(o_);
            dc_.drawTextCentred(box, buffer_);
        } else {
            dc_.textOut(QPoint(x_ + indent_, o_), buffer_);
            indent_ = 0;
        }
    }

    void line(QPoint from, QPoint to) {
        dc_.moveTo(from);
        dc_.lineTo(to);
    }
    void polyline(QPoint p1, QPoint p2, QPoint p3) {
        dc_.moveTo(p1);
        dc_.lineTo(p2);
        dc_.lineTo(p3);
    }
    void head(QPoint tip, QPoint barb1, QPoint barb2) {
        line(tip, barb1);
        line(tip, barb2);
    }

    void strokes(unsigned char m, int u, bool twoCells) {
        const int a = a_, x = x_, y0 = y0_, o = o_;
        // The barbs' half spread; for a = 60 it is 3 pixels.
        const int a16 = a / 16;
        // Arrows drawn with the arrow pen; the cell pen is selected again
        // afterwards, so that rules later in the cell keep the cell's pen.
        const bool arrowPen = m == '[' || m == ']' || m == '{' || m == '}' || m == kCurrency;
        if (arrowPen)
            dc_.selectPen(Pen{QColor(0, 0, 255), settings_.arrowPenWidth});
        switch (m) {
        case '_':
            // For a = 60 the rule is 54 pixels long, or 114 for "__", reaching into the next cell.
            line({x, o}, {x + (twoCells ? 19 * a / 10 : 9 * a / 10), o});
            break;
        case '^':
            polyline({x + a / 6, o}, {x + a / 6, o + a / 3}, {x + a / 2, o + a / 3});
            head({x + a / 2, o + a / 3}, {x + a / 3, o + a / 3 - a16},
                 {x + a / 3, o + a / 3 + a16});
            break;
        case '~':
            polyline({x + a / 6, o}, {x + a / 6, o - a / 3}, {x + a / 2, o - a / 3});
            head({x + a / 2, o - a / 3}, {x + a / 3, o - a / 3 - a16},
                 {x + a / 3, o - a / 3 + a16});
            break;
        case '>': {
            // a/6 is divided first, so for a = 64 p is 80, which puts the arrow's bend past the
            // cell's right edge.
            const int p = 8 * (a / 6);
            polyline({x + 5 * (a / 6), o}, {x + p, o}, {x + p, o + a / 3});
            head({x + p, o + a / 3}, {x + p - a16, o + a / 6}, {x + p + a16, o + a / 6});
            break;
        }
        case kHalf:
        case '<': {
            // For a = 64 '<' bends at 21 pixels left of the cell, the half sign at 20.
            const int p = m == '<' ? a / 3 : 2 * (a / 6);
            polyline({x + a / 6, o}, {x - p, o}, {x - p, o + a / 3});
            head({x - p, o + a / 3}, {x - p - a16, o + a / 6}, {x - p + a16, o + a / 6});
            break;
        }
        case '#':
            line({x + 5 * (a / 6), o}, {x + 8 * (a / 6), o});
            head({x + 8 * (a / 6), o}, {x + 7 * (a / 6), o + a16}, {x + 7 * (a / 6), o - a16});
            break;
        case '!': {
            const int p = 2 * (a / 3);
            const int e = o + a / 3 + a16;
            line({x + p, o}, {x + p, e});
            head({x + p, e}, {x + p + a16, e - a / 6}, {x + p - a16, e - a / 6});
            break;
        }
        case '@':
            // The markers that do not move the cursor place their line at x + u and span the cell
            // from its top y0, not from the cursor.
            line({x + u, y0 + a / 20}, {x + u, y0 + 9 * a / 10});
            break;
        case '[':
            line({x + u, y0 + a / 10}, {x + u, y0 + 8 * a / 10});
            head({x + u, y0 + 8 * a / 10}, {x + u - a16, y0 + 6 * a / 10},
                 {x + u + a16, y0 + 6 * a / 10});
            break;
        case ']':
            line({x + a / 10, o}, {x + 8 * a / 10, o});
            head({x + 8 * a / 10, o}, {x + 6 * a / 10, o + a16}, {x + 6 * a / 10, o - a16});
            break;
        case '{':
            polyline({x + a / 4, y0 + a / 10}, {x + a / 4, o}, {x + 8 * a / 10, o});
            head({x + 8 * a / 10, o}, {x + 6 * a / 10, o + a16}, {x + 6 * a / 10, o - a16});
            break;
        case '}': {
            int v = cell_.LineWidth(a, n_);
            if (v == 0)
                v = 1;
            // The line's width is in units, so a * v / 4 lands several cells
            // below for any real cell; the arrow's bar stays inside its own.
            const int t = std::min(y0 + (a * v) / 4, y0 + 6 * a / 10);
            // The barbs start at t when t has reached the cap, else one pixel below it: a = 60 and
            // v = 2 give t = y0 + 30 and barbs from y0 + 37.
            const int b = t >= y0 + 6 * a / 10 ? t : y0 + 6 * a / 10 + 1;
            polyline({x + a / 10, t}, {x + u, t}, {x + u, y0 + 9 * a / 10});
            head({x + u, y0 + 9 * a / 10}, {x + u - a16, b}, {x + u + a16, b});
            break;
        }
        case kCurrency:
            polyline({x + 9 * a / 10, y0 + a / 4}, {x + u, y0 + a / 4}, {x + u, y0 + 8 * a / 10});
            head({x + u, y0 + 8 * a / 10}, {x + u - a16, y0 + 6 * a / 10},
                 {x + u + a16, y0 + 6 * a / 10});
            break;
        default:
            break;
        }
        if (arrowPen)
            dc_.selectPen(cellPen_);
    }

    Dc& dc_;
    const KPoint& cell_;
    const int a_, x_, y0_;
    const PaintSettings& settings_;
    platform::DcSelection restore_;
    const Pen cellPen_;
    LogFont font_;
    QRect box_;
    QByteArray buffer_;
    // The cursor is absolute: it starts at the cell's top y0.
    int o_;
    int n_ = 1;
    int indent_ = 0;
};

class Measurer {
public:
    // t is measured from the cell's top, in the same frame as d_, which leaves out y0.
    Measurer(const KPoint& cell, int a, int t) : cell_(cell), a_(a), t_(t) {}

    bool lineEnd() {
        // The part found is the whole line: its offset and its height together.
        d_ += cell_.LineOffset(a_, n_) + cell_.LineHeight(a_, n_);
        if (t_ < d_)
            return found({n_, cell_.LineHeight(a_, n_), d_});
        ++n_;
        return true;
    }

    bool marker(unsigned char m, bool) {
        const int u = cell_.LineOffset(a_, n_);
        if (movesCursor(m)) {
            // A moving marker's part is as tall as its advance, which can be negative.
            const int s = markerAdvance(m, a_, u);
            d_ += s;
            if (t_ < d_)
                return found({n_, s, d_});
        } else if (t_ < d_) {
            return found({n_, u, d_});
        }
        ++n_;
        return true;
    }

    void downwards() {}
    void text(char) {}
    void afterByte() {}

    void end() {
        if (!done_)
            result_ = {n_, cell_.LineHeight(a_, n_),
                       d_ + cell_.LineOffset(a_, n_) + cell_.LineHeight(a_, n_)};
    }

    Part result() const { return result_; }

private:
    // Returning false stops the walk, so later lines are never measured.
    bool found(Part p) {
        result_ = p;
        done_ = true;
        return false;
    }

    const KPoint& cell_;
    const int a_, t_;
    int d_ = 2;
    int n_ = 1;
    bool done_ = false;
    Part result_;
};

} // namespace

void paint(Dc& dc, const KPoint& cell, int a, int x, int y0, const LogFont& clueFont,
           const PaintSettings& settings) {
    // A cell with side below 1, or outside the visible area, draws nothing and selects no font or
    // pen.
    if (a < 1 || !dc.rectVisible(QRect(x, y0, a, a)))
        return;
    Painter painter(dc, cell, a, x, y0, clueFont, settings);
    walk(cell.Tekst, true, painter);
}

Part measure(const KPoint& cell, int a, int t) {
    Measurer measurer(cell, a, t);
    // Passing false makes the pound sign plain text, so a downward line measures like any other.
    walk(cell.Tekst, false, measurer);
    return measurer.result();
}

} // namespace CluePainter
