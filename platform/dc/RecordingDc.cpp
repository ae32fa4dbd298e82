/*
 * Records each drawing call in one of four lists instead of drawing, stamping lines and texts with
 * the pen, font and text colour selected at that moment. Mapping and measurements use integer
 * arithmetic on the extents, origin and font height the caller set.
 */
#include "RecordingDc.h"

#include <cstdlib>
#include <utility>

namespace platform {

RecordingDc::RecordingDc() {
    font_.setFaceName("System");
    font_.lfHeight = 16;
}

void RecordingDc::clear() {
    lines_.clear();
    fills_.clear();
    texts_.clear();
    pictures_.clear();
    fontSelections_ = 0;
}

// Text mode only adds the viewport origin; otherwise, with window width 100 and viewport width 50,
// logical x 10 gives 10*50/100 = 5 plus the origin, truncating.
QPoint RecordingDc::lpToDp(QPoint logical) const {
    if (mode_ == MapMode::Text)
        return logical + viewportOrg_;
    return {logical.x() * viewportExt_.width() / windowExt_.width() + viewportOrg_.x(),
            logical.y() * viewportExt_.height() / windowExt_.height() + viewportOrg_.y()};
}

QPoint RecordingDc::dpToLp(QPoint device) const {
    const QPoint d = device - viewportOrg_;
    if (mode_ == MapMode::Text)
        return d;
    return {d.x() * windowExt_.width() / viewportExt_.width(),
            d.y() * windowExt_.height() / viewportExt_.height()};
}

// Counts every call, even one that reselects the same font, and returns the font it replaces.
LogFont RecordingDc::selectFont(const LogFont& font) {
    ++fontSelections_;
    return std::exchange(font_, font);
}

Pen RecordingDc::selectPen(const Pen& pen) {
    return std::exchange(pen_, pen);
}

// Starts at the current position and moves it, so consecutive calls chain into a polyline.
void RecordingDc::lineTo(QPoint point) {
    lines_.append({position_, point, pen_});
    position_ = point;
}

void RecordingDc::fillRect(const QRect& rect, QColor colour) {
    fills_.append({rect, colour});
}

void RecordingDc::textOut(QPoint point, const QByteArray& text) {
    texts_.append({point, QRect(), text, font_, textColour_});
}

void RecordingDc::drawTextCentred(const QRect& box, const QByteArray& text) {
    texts_.append({box.topLeft(), box, text, font_, textColour_});
}

void RecordingDc::stretchDib(const QRect& dest, const QByteArray& packedDib) {
    pictures_.append({dest, packedDib});
}

std::optional<AbcWidth> RecordingDc::abcWidth(unsigned char ch) {
    if (const auto it = abc_.constFind(ch); it != abc_.constEnd())
        return *it;
    return AbcWidth{1, std::abs(font_.lfHeight) / 2, 1};
}

TextMetrics RecordingDc::textMetrics() {
    const int h = std::abs(font_.lfHeight);
    // With lfHeight 16 or -16 this gives 16, 12, 4, 1 and 8.
    return {h, h * 8 / 10, h - h * 8 / 10, h / 10, h / 2};
}

bool RecordingDc::rectVisible(const QRect& rect) const {
    return !clip_ || clip_->intersects(rect);
}

} // namespace platform
