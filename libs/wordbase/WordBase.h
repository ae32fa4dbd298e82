#pragma once

// The word file: an SQLite database of words and their synonyms, read and
// written record by record. Shared by the library the drawing program loads
// and by the tool that builds the file, so both keep the same limits.
//
// Layout of the file:
//   words(id, word BLOB UNIQUE, grammar, sources, note BLOB, inflections BLOB)
//   synonyms(word_id, position, text BLOB, code) keyed by (word_id, position)
// All text is stored as the exact Windows-1252 bytes of the record, so BLOB
// comparison orders the words bytewise, which is the order of the walk.
// The index on the words lives inside the same file (the UNIQUE constraint),
// so the separate index file ordfil.idx of the old installation has no
// counterpart here.

#include "BaseStruct.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace wordbase {

// The version of the layout, kept in the file's user_version.
constexpr int kFileVersion = 1;

// ---- Text helpers (Windows-1252 bytes in std::string) ----------------------

// The crossword letter table: a-z and the Latin-1 lower-case range 0xE0-0xFD
// (æ ø å among them) become upper case; every other byte stays.
unsigned char UpperLetter(unsigned char b);
void UpperCase(std::string& text);

// UTF-8 to Windows-1252. Returns false, leaving out untouched, when the text
// is no valid UTF-8 or holds a character Windows-1252 cannot show.
bool Utf8ToWindows1252(std::string_view utf8, std::string& out);
// The same for texts shown to people (paths in messages): characters that
// cannot be shown become '?', and bytes that are no UTF-8 are kept.
std::string Utf8ToWindows1252Lossy(std::string_view utf8);

// The word of a record: up to the first NUL, and empty when the 40 bytes
// hold no NUL (such a word cannot be a key).
std::string_view RecordWord(const BASESTRUCT& r);

// ---- The database ------------------------------------------------------

class WordBase {
public:
    WordBase() = default;
    ~WordBase();
    WordBase(const WordBase&) = delete;
    WordBase& operator=(const WordBase&) = delete;

    // Opens an existing word file for reading and writing. On failure the
    // base stays closed and problem holds a Danish reason (UTF-8).
    bool OpenExisting(const std::string& path, std::string& problem);
    // Makes a new, empty word file; an existing file of that name is
    // replaced.
    bool CreateNew(const std::string& path, std::string& problem);
    // An empty word base that lives in memory only.
    bool OpenInMemory();
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    bool InMemory() const { return inMemory_; }
    const std::string& Path() const { return path_; }

    // Fills r (all but ubrugt) with the stored record of word; r is left
    // untouched when the word is not held.
    bool Load(std::string_view word, BASESTRUCT& r);
    // The word following (or, when forward is false, preceding) word in
    // byte order; an empty word asks for the first (last) one.
    bool LoadNeighbour(std::string_view word, bool forward, BASESTRUCT& r);
    // Stores the whole record under its word, replacing what was there.
    bool Save(const BASESTRUCT& r);
    bool Delete(std::string_view word);

    // Groups many saves into one transaction (the builder).
    bool Begin();
    bool Commit();

    bool Count(std::int64_t& words, std::int64_t& synonyms);

private:
    bool Prepare(std::string& problem);
    bool CreateTables(std::string& problem);
    bool Exec(const char* sql);
    bool LoadRow(sqlite3_stmt* row, BASESTRUCT& r);

    sqlite3* db_ = nullptr;
    bool inMemory_ = false;
    std::string path_;

    // Prepared once per opening: the look-ups run for every cell of a
    // crossword, and preparing costs more than the query itself.
    sqlite3_stmt* findWord_ = nullptr;
    sqlite3_stmt* nextWord_ = nullptr;
    sqlite3_stmt* previousWord_ = nullptr;
    sqlite3_stmt* firstWord_ = nullptr;
    sqlite3_stmt* lastWord_ = nullptr;
    sqlite3_stmt* synonymsOf_ = nullptr;
    sqlite3_stmt* upsertWord_ = nullptr;
    sqlite3_stmt* insertSynonym_ = nullptr;
    sqlite3_stmt* deleteSynonyms_ = nullptr;
    sqlite3_stmt* deleteWord_ = nullptr;
    sqlite3_stmt* countWords_ = nullptr;
    sqlite3_stmt* countSynonyms_ = nullptr;
};

} // namespace wordbase
