#pragma once

// The record the drawing program and the word-database library exchange,
// byte for byte: 8-bit text in the program's code page (Windows-1252),
// little-endian integers. Shared by both sides; plain C layout.

#include <cstddef>
#include <cstdint>

extern "C" {

struct BASESTRUCT_SYNONYM {
    char tekst[40];     // zero-terminated when shorter
    unsigned char kode; // index of its source in the synonym-source table
};

struct BASESTRUCT {
    char ord[40];                      // the key: zero-terminated, at most 39 characters
    std::uint32_t grammatik;           // bit i: grammar class i
    std::uint32_t kilder;              // bit i: word source i
    BASESTRUCT_SYNONYM synonymer[200]; // the list ends at the first empty text
    char note[4000];                   // zero-terminated
    char ubrugt[4][200];               // cleared by the program and passed on unread
    char boejninger[200];              // inflections and remarks, zero-terminated
};

// The library's entry points, resolved by name.
using BaseFunction = int (*)(BASESTRUCT*);
using BaseStatusFunction = int (*)(char* text4000);
using BaseLifeFunction = int (*)();

} // extern "C"

static_assert(sizeof(BASESTRUCT_SYNONYM) == 41);
static_assert(sizeof(BASESTRUCT) == 13248);
static_assert(offsetof(BASESTRUCT, grammatik) == 40);
static_assert(offsetof(BASESTRUCT, kilder) == 44);
static_assert(offsetof(BASESTRUCT, synonymer) == 48);
static_assert(offsetof(BASESTRUCT, note) == 8248);
static_assert(offsetof(BASESTRUCT, ubrugt) == 12248);
static_assert(offsetof(BASESTRUCT, boejninger) == 13048);

namespace wordbase {
constexpr int kWordBytes = 40;
constexpr int kSynonyms = 200;
constexpr int kSynonymBytes = 40;
constexpr int kNoteBytes = 4000;
constexpr int kInflectionBytes = 200;
constexpr int kStatusBytes = 4000;
} // namespace wordbase
