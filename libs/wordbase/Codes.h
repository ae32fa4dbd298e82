#pragma once

// The codes the word file uses inside a record, numbered as the drawing
// program numbers its three code tables. The program reads the tables from
// Synkilde.HAC, Ordkilde.HAC and Grammar.HAC (resources/wordbase, copied
// beside the programs): codes 0 and 1 are built into the program as
// "Ukendt", and the first name in a table's file becomes code 2, the next
// code 3, and so on. Keep these numbers and the order of the names in the
// files in step; the library tests compare them.

namespace wordbase::codes {

// Synkilde.HAC: where a synonym comes from, one code byte per synonym.
constexpr unsigned char kSynonymUnknown = 1;
constexpr unsigned char kSynonym = 2;  // "Synonym": a plain synonym
constexpr unsigned char kBroader = 3;  // "Overbegreb": the headword is a kind of it
constexpr unsigned char kNarrower = 4; // "Underbegreb": it is a kind of the headword

// Ordkilde.HAC: where a word comes from, as bit i of the record's kilder.
constexpr int kSourceThesaurus = 2; // "Dansk synonymordbog (mythes-da)"

// Grammar.HAC: the word's classes, as bit i of the record's grammatik.
constexpr int kNoun = 2;      // "Navneord"
constexpr int kVerb = 3;      // "Udsagnsord"
constexpr int kAdjective = 4; // "Tillægsord"
constexpr int kAdverb = 5;    // "Biord"
constexpr int kOther = 6;     // "Andet"

constexpr unsigned bit(int code) {
    return 1u << code;
}

} // namespace wordbase::codes
