#pragma once

#include <QByteArray>
#include <cstdint>

namespace platform {

// The Windows font record, field for field. A positive height is the cell
// height of the font, a negative one the character (em) height; a width of 0
// lets the face choose. The face name is at most 31 bytes of Windows-1252.
struct LogFont {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};

    static constexpr int kFaceSize = 32;

    QByteArray faceName() const;
    // Copies at most 31 bytes, always NUL-terminated.
    void setFaceName(const QByteArray& face);

    friend bool operator==(const LogFont& a, const LogFont& b);
};

} // namespace platform
