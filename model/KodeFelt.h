#pragma once

#include "RelaFont.h"

#include <cstdint>

// A numbered mark on a cell that crossword files carry. Nothing in the
// program creates, changes or draws code fields; they are read and written
// back in the order of the file.
struct KodeFelt : RelaFont {
    std::int32_t Kode = 0;
    std::int32_t Kol = 0;    // column, from 1
    std::int32_t Raekke = 0; // row, from 1
};
