/*
 * Reads and writes the fixed 32-byte face-name field of LogFont, and compares two records field by
 * field.
 */
#include "LogFont.h"

#include <algorithm>
#include <cstring>

namespace platform {

QByteArray LogFont::faceName() const {
    // strnlen stops at the first NUL or after all 32 bytes, so a field filled without a terminator
    // yields 32 bytes and no more.
    return QByteArray(lfFaceName, static_cast<qsizetype>(strnlen(lfFaceName, kFaceSize)));
}

void LogFont::setFaceName(const QByteArray& face) {
    std::memset(lfFaceName, 0, sizeof lfFaceName);
    const auto n = std::min<qsizetype>(face.size(), kFaceSize - 1);
    std::memcpy(lfFaceName, face.constData(), static_cast<size_t>(n));
}

bool operator==(const LogFont& a, const LogFont& b) {
    // The face is compared as text, so bytes after its terminator do not affect equality.
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight &&
           a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline &&
           a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           a.faceName() == b.faceName();
}

} // namespace platform
