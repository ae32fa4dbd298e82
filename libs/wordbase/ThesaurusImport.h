#pragma once

// Reads a MyThes thesaurus (the .dat file of Debian's mythes-* packages) into
// word records for the word file.
//
// The file: a first line naming the encoding, then entries of a line
// "headword|N" followed by N meaning lines "pos|synonym|synonym|...". A
// synonym may end in remarks in parentheses: "(underbegreb)" marks a
// narrower term, "(overbegreb)" a broader one, and labels such as
// "(daglig tale)" or "(sb.)" say how or as what the word is used.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace wordbase {

struct ImportedSynonym {
    std::string text; // Windows-1252, upper case, at most 40 bytes
    unsigned char code = 0;
};

struct ImportedWord {
    std::string word; // Windows-1252, upper case, at most 39 bytes
    std::uint32_t grammar = 0;
    std::uint32_t sources = 0;
    std::vector<ImportedSynonym> synonyms; // in file order, at most 200
};

struct ImportResult {
    bool ok = false;
    std::string error;               // why the file could not be read at all
    std::vector<ImportedWord> words; // in the order of their first entry
    long entries = 0;
    long mergedEntries = 0;     // entries whose headword an earlier entry had
    long skippedHeadwords = 0;  // no Windows-1252 (or control characters)
    long longHeadwords = 0;     // over 39 bytes
    long skippedSynonyms = 0;   // no Windows-1252
    long synonymsOverLimit = 0; // beyond the 200 a record holds
    long malformedLines = 0;
    long synonymCount = 0; // synonyms kept
};

ImportResult ImportThesaurus(std::istream& in);

} // namespace wordbase
