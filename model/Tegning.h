#pragma once

#include <QByteArray>
#include <cstdint>

// A picture laid over cells. Anchored by 0-based column and row; size and
// offsets are measured in cells so that the picture scales with the grid.
struct Tegning {
    static constexpr int kPathSize = 64; // at most 63 bytes of path

    std::int32_t Kol = 0;    // anchor column, from 0
    std::int32_t Raekke = 0; // anchor row, from 0
    float BreddeFelter = 1.0f;
    float HojdeFelter = 1.0f;
    float ForskydY = 0.0f; // offset from the anchor cell's top, in cell heights
    float ForskydX = 0.0f; // offset from the anchor cell's left side, in cell widths
    // The bitmap as a packed device-independent bitmap (info header, colour
    // table, bits); empty when none is loaded.
    QByteArray Dib;
    QByteArray Filnavn;             // path of the BMP file, Windows-1252, at most 63 bytes
    std::int32_t DibStoerrelse = 0; // size of the loaded bitmap in bytes

    bool hasBitmap() const { return !Dib.isEmpty(); }
    // Keeps at most 63 bytes.
    void setFilnavn(const QByteArray& path);
};
