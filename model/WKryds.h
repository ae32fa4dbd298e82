#pragma once

#include <cstdint>

// The size of a crossword in cells.
struct WKryds {
    std::int32_t Bredde = 0; // columns
    std::int32_t Hojde = 0;  // rows

    WKryds() = default;
    WKryds(std::int32_t bredde, std::int32_t hojde) : Bredde(bredde), Hojde(hojde) {}

    friend bool operator==(const WKryds&, const WKryds&) = default;
};
