/*
 * Keeps the word file in SQLite and moves records between its rows and the fixed-size BASESTRUCT
 * fields, with Windows-1252 helpers that turn UTF-8 text into the record's bytes. Each opening
 * (OpenExisting, CreateNew or OpenInMemory) first closes whatever was held and then prepares every
 * statement once. Load, LoadNeighbour, Save, Delete and Count reuse those statements, and each use
 * sits under a Reset guard, so the statement is reset and unbound on every way out. Save and
 * Delete work inside a Savepoint that rolls back unless it is released. A null db_ is the closed
 * state, and the record and count methods check it first.
 */
#include "WordBase.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace wordbase {

// ---- Text helpers -------------------------------------------------------

namespace {

// The same letters the drawing program's letter table upper-cases, so that a
// word typed in the program and a word from the thesaurus meet as one key.
constexpr std::array<unsigned char, 256> makeUpperTable() {
    // Starts as the identity, so any byte not shifted below upper-cases to itself.
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
    // ASCII lower case sits 0x20 above its capital: 'a' (0x61) becomes 'A' (0x41).
    for (int b = 'a'; b <= 'z'; ++b)
        t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b - 0x20);
    // The same 0x20 distance holds in the Latin-1 block: 0xE6 (æ) becomes 0xC6 (Æ), and 0xE5 (å)
    // becomes 0xC5 (Å).
    for (int b = 0xE0; b <= 0xFD; ++b)
        t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b - 0x20);
    return t;
}
// Built at compile time, so UpperLetter and UpperCase are plain table look-ups.
constexpr auto kUpper = makeUpperTable();

// Windows-1252 bytes 0x80-0x9F; 0 where the code page leaves a hole.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a character, or -1.
int windows1252Byte(char32_t c) {
    // Below 0x80 and from 0xA0 to 0xFF, Windows-1252 bytes equal the code point: U+00E5 (å)
    // becomes byte 0xE5.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // Code points U+0080 to U+009F are not in kHigh, so they fall through to -1. The euro sign
    // U+20AC is found at index 0 and becomes byte 0x80.
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] != 0 && kHigh[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Decodes one UTF-8 character at text[pos]; returns its length, or 0 when
// the bytes there are no valid UTF-8 (overlong forms and surrogates too).
std::size_t decodeUtf8(std::string_view text, std::size_t pos, char32_t& c) {
    // The caller must pass pos below text.size(). Only the continuation bytes are range-checked
    // further down.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    std::size_t length = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        // Example: "å" is C3 A5. The lead 0xC3 gives length 2 and c = 0x03. The loop then makes c
        // = (0x03 << 6) | 0x25 = 0xE5, which is not below min 0x80.
        length = 2, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, c = b0 & 0x07, min = 0x10000;
    } else {
        // Lone continuation bytes (0x80 to 0xBF) and the leads 0xF8 to 0xFF start no character.
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, not read past.
    if (pos + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // The min test rejects overlong forms: C0 80 decodes to 0, below 0x80. The other tests reject
    // values past Unicode and UTF-16 surrogates.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

unsigned char UpperLetter(unsigned char b) {
    return kUpper[b];
}

void UpperCase(std::string& text) {
    for (char& c : text)
        c = static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
}

// Builds into a local string, so out changes only when every character converts.
bool Utf8ToWindows1252(std::string_view utf8, std::string& out) {
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(utf8, pos, c);
        // One bad sequence rejects the whole text.
        if (length == 0)
            return false;
        const int b = windows1252Byte(c);
        if (b < 0)
            return false;
        result.push_back(static_cast<char>(b));
        pos += length;
    }
    out = std::move(result);
    return true;
}

std::string Utf8ToWindows1252Lossy(std::string_view utf8) {
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(utf8, pos, c);
        // Invalid bytes pass through one at a time, so the next byte is tried again as the start
        // of a character.
        if (length == 0) {
            result.push_back(utf8[pos++]);
            continue;
        }
        const int b = windows1252Byte(c);
        // Valid characters outside the code page, such as U+2192, become '?'.
        result.push_back(b < 0 ? '?' : static_cast<char>(b));
        pos += length;
    }
    return result;
}

// When ord holds no NUL, the view covers the whole field, and isKey then rules on it.
std::string_view RecordWord(const BASESTRUCT& r) {
    return std::string_view(r.ord, strnlen(r.ord, sizeof r.ord));
}

// ---- The database ------------------------------------------------------

namespace {

// Empty words and words of kWordBytes bytes or more never reach SQL; Load, Save and Delete return
// false for them.
bool isKey(std::string_view word) {
    return !word.empty() && word.size() < static_cast<std::size_t>(kWordBytes);
}

// SQLITE_STATIC means the bytes are not copied, so the caller's buffer must outlive the step.
// Every caller's Reset guard clears the binding before that buffer goes away.
void bindBytes(sqlite3_stmt* s, int index, const char* data, std::size_t size) {
    // A zero-length blob rather than NULL, so an empty note reads back empty.
    sqlite3_bind_blob(s, index, size ? data : "", static_cast<int>(size), SQLITE_STATIC);
}

// Copies a text column into a record field of capacity bytes, leaving room
// for the terminating NUL when terminated, and stopping at a NUL inside the
// stored bytes (the record could not carry what follows it anyway).
std::size_t copyColumn(sqlite3_stmt* s, int column, char* field, std::size_t capacity,
                       bool terminated) {
    // The column is read as a blob, so the stored bytes come back exactly, without any text
    // conversion.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(s, column));
    const int bytes = sqlite3_column_bytes(s, column);
    // A NULL or empty column copies nothing and leaves the field as the caller cleared it.
    if (!data || bytes <= 0)
        return 0;
    // With capacity 40, a terminated field takes at most 39 bytes and a synonym takes all 40.
    std::size_t size = std::min(static_cast<std::size_t>(bytes), capacity - (terminated ? 1 : 0));
    if (const void* nul = std::memchr(data, 0, size))
        size = static_cast<std::size_t>(static_cast<const char*>(nul) - data);
    // No terminator is written here; LoadRow zeroes each field beforehand so the copy ends in
    // NULs.
    std::memcpy(field, data, size);
    return size;
}

// A named SQLite savepoint. Outside a transaction it acts as one of its own; inside Begin's
// transaction it nests and commits nothing by itself.
class Savepoint {
public:
    explicit Savepoint(sqlite3* db) : db_(db) {
        ok_ = sqlite3_exec(db_, "SAVEPOINT record", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Savepoint() {
        // A savepoint never released, for example after an early return, is rolled back and then
        // popped, so the next Savepoint starts clean.
        if (ok_ && !released_)
            sqlite3_exec(db_, "ROLLBACK TO record; RELEASE record", nullptr, nullptr, nullptr);
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    bool ok() const { return ok_; }
    // A failed release leaves released_ false, so the destructor still rolls the work back.
    bool release() {
        released_ = sqlite3_exec(db_, "RELEASE record", nullptr, nullptr, nullptr) == SQLITE_OK;
        return released_;
    }

private:
    sqlite3* db_;
    bool ok_ = false;
    bool released_ = false;
};

// Resets a statement when the look-up leaves, whatever way it leaves.
class Reset {
public:
    explicit Reset(sqlite3_stmt* s) : s_(s) {}
    // Clearing the bindings drops the SQLITE_STATIC pointers into the caller's buffers along with
    // the reset.
    ~Reset() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Reset(const Reset&) = delete;
    Reset& operator=(const Reset&) = delete;

private:
    sqlite3_stmt* s_;
};

// LoadRow reads these columns by index: 0 id, 1 word, 2 grammar, 3 sources, 4 note, 5 inflections.
// The trailing space lets WHERE or ORDER BY be appended.
constexpr const char* kWordColumns =
    "SELECT id, word, grammar, sources, note, inflections FROM words ";

} // namespace

WordBase::~WordBase() {
    Close();
}

bool WordBase::OpenExisting(const std::string& path, std::string& problem) {
    // Closing first means a failed open always leaves the base closed, never still holding the
    // previous file.
    Close();
    // SQLite's own messages say little about a missing or locked-away file;
    // the constructor deserves a plain reason.
    struct stat info {};
    // These checks run before SQLite so a missing file, a folder or a read-protected file gets its
    // own message. Only read permission is checked; a write refusal comes from SQLite later.
    if (::stat(path.c_str(), &info) != 0) {
        problem = errno == ENOENT
                      ? "filen findes ikke"
                      : std::string("filen kan ikke nås (") + std::strerror(errno) + ")";
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        problem = "det er en mappe, ikke en fil";
        return false;
    }
    if (::access(path.c_str(), R_OK) != 0) {
        problem = "filen kan ikke læses (adgang nægtet)";
        return false;
    }
    // Never SQLITE_OPEN_CREATE: a word file that is not there is a problem to
    // report, not an empty file to leave behind.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problem = std::string("filen kan ikke åbnes (") + sqlite3_errmsg(db_) + ")";
        Close();
        return false;
    }
    // Another connection's lock is waited on for up to 2000 ms before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    path_ = path;

    sqlite3_stmt* version = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &version, nullptr);
    int fileVersion = -1;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(version);
        if (rc == SQLITE_ROW) {
            fileVersion = sqlite3_column_int(version, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(version);
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
        problem = "filen er ikke en ordbase (beskadiget eller en anden slags fil)";
        Close();
        return false;
    }
    if (rc != SQLITE_OK) {
        problem = std::string("filen kan ikke læses (") + sqlite3_errmsg(db_) + ")";
        Close();
        return false;
    }
    // Prepare runs before the version test, so a file without the tables reports missing tables,
    // whatever its user_version holds.
    if (!Prepare(problem)) {
        Close();
        return false;
    }
    // A file with the tables but a user_version other than kFileVersion is refused and closed.
    if (fileVersion != kFileVersion) {
        problem = "ordbasen har en ukendt udgave (" + std::to_string(fileVersion) + ")";
        Close();
        return false;
    }
    return true;
}

bool WordBase::CreateNew(const std::string& path, std::string& problem) {
    Close();
    // A file that is already missing (ENOENT) is fine; any other unlink failure stops before
    // SQLite runs.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        problem = std::string("den gamle fil kan ikke fjernes (") + std::strerror(errno) + ")";
        return false;
    }
    ::unlink((path + "-journal").c_str());
    // The old file and its leftover journal are removed first, so SQLite finds no stale rollback
    // journal beside the new file. The journal's unlink result is not checked.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        problem = std::string("filen kan ikke oprettes (") + sqlite3_errmsg(db_) + ")";
        Close();
        return false;
    }
    path_ = path;
    if (!CreateTables(problem) || !Prepare(problem)) {
        Close();
        return false;
    }
    return true;
}

// Each ":memory:" connection is a fresh, empty database that is lost at Close; path_ stays empty.
bool WordBase::OpenInMemory() {
    Close();
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        Close();
        return false;
    }
    std::string problem;
    if (!CreateTables(problem) || !Prepare(problem)) {
        Close();
        return false;
    }
    // Set only after success, because each of the Close calls above clears it.
    inMemory_ = true;
    return true;
}

// Finalizing a null statement does nothing, so Close works on a half-prepared base and when called
// twice.
void WordBase::Close() {
    for (sqlite3_stmt** s : {&findWord_, &nextWord_, &previousWord_, &firstWord_, &lastWord_,
                             &synonymsOf_, &upsertWord_, &insertSynonym_, &deleteSynonyms_,
                             &deleteWord_, &countWords_, &countSynonyms_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
    inMemory_ = false;
    path_.clear();
}

// Only success is reported; callers read sqlite3_errmsg(db_) for the reason.
bool WordBase::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// sqlite3_exec stops at the first failing statement, so COMMIT runs only when every table and the
// version were made.
bool WordBase::CreateTables(std::string& problem) {
    // The UNIQUE constraint is the index on the words; the synonyms are kept
    // in the order of their word and position, so a word's list is one range.
    const std::string sql =
        "BEGIN;"
        "CREATE TABLE words(id INTEGER PRIMARY KEY, word BLOB UNIQUE NOT NULL,"
        " grammar INTEGER NOT NULL DEFAULT 0, sources INTEGER NOT NULL DEFAULT 0,"
        " note BLOB, inflections BLOB);"
        "CREATE TABLE synonyms(word_id INTEGER NOT NULL, position INTEGER NOT NULL,"
        " text BLOB NOT NULL, code INTEGER NOT NULL DEFAULT 0,"
        " PRIMARY KEY(word_id, position)) WITHOUT ROWID;"
        "PRAGMA user_version = " +
        std::to_string(kFileVersion) + ";COMMIT;";
    if (!Exec(sql.c_str())) {
        problem = std::string("ordbasens tabeller kan ikke oprettes (") + sqlite3_errmsg(db_) + ")";
        // Undoes whatever part of the script ran before the failure.
        Exec("ROLLBACK");
        return false;
    }
    return true;
}

// Word order is BLOB order, which is byte order: "ÆBLE" (0xC6 …) follows "ZEBRA", so nextWord_
// after "ZEBRA" finds it. The upsert keeps a word's id on conflict, and RETURNING yields that id
// for both a new row and an updated one.
bool WordBase::Prepare(std::string& problem) {
    const std::string columns = kWordColumns;
    const struct {
        sqlite3_stmt** statement;
        std::string sql;
    } statements[] = {
        {&findWord_, columns + "WHERE word = ?1"},
        {&nextWord_, columns + "WHERE word > ?1 ORDER BY word LIMIT 1"},
        {&previousWord_, columns + "WHERE word < ?1 ORDER BY word DESC LIMIT 1"},
        {&firstWord_, columns + "ORDER BY word LIMIT 1"},
        {&lastWord_, columns + "ORDER BY word DESC LIMIT 1"},
        {&synonymsOf_, "SELECT text, code FROM synonyms WHERE word_id = ?1 ORDER BY position"},
        {&upsertWord_, "INSERT INTO words(word, grammar, sources, note, inflections)"
                       " VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(word) DO UPDATE SET"
                       " grammar = excluded.grammar, sources = excluded.sources,"
                       " note = excluded.note, inflections = excluded.inflections"
                       " RETURNING id"},
        {&insertSynonym_, "INSERT INTO synonyms(word_id, position, text, code)"
                          " VALUES(?1, ?2, ?3, ?4)"},
        {&deleteSynonyms_, "DELETE FROM synonyms WHERE word_id = ?1"},
        {&deleteWord_, "DELETE FROM words WHERE id = ?1"},
        {&countWords_, "SELECT count(*) FROM words"},
        {&countSynonyms_, "SELECT count(*) FROM synonyms"},
    };
    for (const auto& s : statements) {
        // Preparing compiles against the schema, so a missing table fails here. Statements already
        // prepared stay for the caller's Close to finalize.
        const int rc = sqlite3_prepare_v3(db_, s.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                          s.statement, nullptr);
        if (rc == SQLITE_OK)
            continue;
        if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
            problem = "filen er ikke en ordbase (beskadiget eller en anden slags fil)";
        else
            problem = std::string("filen mangler ordbasens tabeller (") + sqlite3_errmsg(db_) + ")";
        return false;
    }
    return true;
}

bool WordBase::LoadRow(sqlite3_stmt* row, BASESTRUCT& r) {
    // The id is needed for the synonym query after the record's fields have been cleared.
    const sqlite3_int64 id = sqlite3_column_int64(row, 0);
    // ubrugt is the program's own and passes through untouched.
    std::memset(r.ord, 0, sizeof r.ord);
    r.grammatik = 0;
    r.kilder = 0;
    std::memset(r.synonymer, 0, sizeof r.synonymer);
    std::memset(r.note, 0, sizeof r.note);
    std::memset(r.boejninger, 0, sizeof r.boejninger);

    copyColumn(row, 1, r.ord, sizeof r.ord, true);
    r.grammatik = static_cast<std::uint32_t>(sqlite3_column_int64(row, 2));
    r.kilder = static_cast<std::uint32_t>(sqlite3_column_int64(row, 3));
    copyColumn(row, 4, r.note, sizeof r.note, true);
    copyColumn(row, 5, r.boejninger, sizeof r.boejninger, true);

    Reset reset(synonymsOf_);
    sqlite3_bind_int64(synonymsOf_, 1, id);
    int count = 0;
    // The limit is tested before stepping, so rows past kSynonyms are never read.
    while (count < kSynonyms && sqlite3_step(synonymsOf_) == SQLITE_ROW) {
        BASESTRUCT_SYNONYM& synonym = r.synonymer[count];
        // A synonym may fill all 40 bytes; the list ends at the first empty
        // text, so an empty stored one must not cut the rest off.
        if (copyColumn(synonymsOf_, 0, synonym.tekst, sizeof synonym.tekst, false) == 0)
            continue;
        synonym.kode = static_cast<unsigned char>(sqlite3_column_int(synonymsOf_, 1));
        ++count;
    }
    // Always true; the return lets Load and LoadNeighbour chain it after a found row.
    return true;
}

// When no row matches, LoadRow never runs and r is left as it was.
bool WordBase::Load(std::string_view word, BASESTRUCT& r) {
    if (!db_ || !isKey(word))
        return false;
    Reset reset(findWord_);
    bindBytes(findWord_, 1, word.data(), word.size());
    return sqlite3_step(findWord_) == SQLITE_ROW && LoadRow(findWord_, r);
}

bool WordBase::LoadNeighbour(std::string_view word, bool forward, BASESTRUCT& r) {
    if (!db_)
        return false;
    sqlite3_stmt* s = nullptr;
    // An empty word starts the walk at the first or last word; otherwise the statement finds the
    // nearest word strictly past word. Unlike Load, no isKey check is made here.
    if (word.empty())
        s = forward ? firstWord_ : lastWord_;
    else
        s = forward ? nextWord_ : previousWord_;
    Reset reset(s);
    if (!word.empty())
        bindBytes(s, 1, word.data(), word.size());
    return sqlite3_step(s) == SQLITE_ROW && LoadRow(s, r);
}

bool WordBase::Save(const BASESTRUCT& r) {
    const std::string_view word = RecordWord(r);
    if (!db_ || !isKey(word))
        return false;
    // The Reset guards below sit in inner scopes or end before the savepoint, so each statement is
    // reset before any rollback runs.
    Savepoint savepoint(db_);
    if (!savepoint.ok())
        return false;

    sqlite3_int64 id = 0;
    {
        Reset reset(upsertWord_);
        bindBytes(upsertWord_, 1, word.data(), word.size());
        sqlite3_bind_int64(upsertWord_, 2, r.grammatik);
        sqlite3_bind_int64(upsertWord_, 3, r.kilder);
        // The last byte of note and inflections, the terminator's place, is never stored; this
        // matches copyColumn's terminated read.
        bindBytes(upsertWord_, 4, r.note, strnlen(r.note, sizeof r.note - 1));
        bindBytes(upsertWord_, 5, r.boejninger, strnlen(r.boejninger, sizeof r.boejninger - 1));
        // The upsert yields one row with the id. Stepping on to SQLITE_DONE lets the statement
        // finish before the synonyms are touched.
        if (sqlite3_step(upsertWord_) != SQLITE_ROW)
            return false;
        id = sqlite3_column_int64(upsertWord_, 0);
        if (sqlite3_step(upsertWord_) != SQLITE_DONE)
            return false;
    }
    {
        // All old synonyms go first, so a shorter new list leaves none of the old rows behind.
        Reset reset(deleteSynonyms_);
        sqlite3_bind_int64(deleteSynonyms_, 1, id);
        if (sqlite3_step(deleteSynonyms_) != SQLITE_DONE)
            return false;
    }
    for (int i = 0; i < kSynonyms; ++i) {
        const BASESTRUCT_SYNONYM& synonym = r.synonymer[i];
        const std::size_t size = strnlen(synonym.tekst, sizeof synonym.tekst);
        // The list ends at the first empty text; later slots are not stored, and the positions
        // stay 0, 1, 2 and so on without gaps.
        if (size == 0)
            break;
        Reset reset(insertSynonym_);
        sqlite3_bind_int64(insertSynonym_, 1, id);
        sqlite3_bind_int(insertSynonym_, 2, i);
        bindBytes(insertSynonym_, 3, synonym.tekst, size);
        sqlite3_bind_int(insertSynonym_, 4, synonym.kode);
        if (sqlite3_step(insertSynonym_) != SQLITE_DONE)
            return false;
    }
    // Releasing commits the row and its synonyms together when no transaction from Begin is open.
    return savepoint.release();
}

bool WordBase::Delete(std::string_view word) {
    if (!db_ || !isKey(word))
        return false;
    sqlite3_int64 id = 0;
    {
        Reset reset(findWord_);
        bindBytes(findWord_, 1, word.data(), word.size());
        if (sqlite3_step(findWord_) != SQLITE_ROW)
            return false;
        // The id is looked up before the savepoint; a word that is not held returns false without
        // opening one.
        id = sqlite3_column_int64(findWord_, 0);
    }
    Savepoint savepoint(db_);
    if (!savepoint.ok())
        return false;
    // Synonyms go before their word, and both deletes share the savepoint, so either both go or
    // neither does.
    for (sqlite3_stmt* s : {deleteSynonyms_, deleteWord_}) {
        Reset reset(s);
        sqlite3_bind_int64(s, 1, id);
        if (sqlite3_step(s) != SQLITE_DONE)
            return false;
    }
    return savepoint.release();
}

// While this transaction is open, each Save's savepoint nests inside it, and nothing reaches the
// file before Commit.
bool WordBase::Begin() {
    return db_ && Exec("BEGIN");
}

bool WordBase::Commit() {
    return db_ && Exec("COMMIT");
}

bool WordBase::Count(std::int64_t& words, std::int64_t& synonyms) {
    if (!db_)
        return false;
    bool ok = true;
    // Both counts run even when the first fails. An output whose count fails keeps its old value,
    // and the result is then false.
    for (auto [s, out] : {std::pair{countWords_, &words}, std::pair{countSynonyms_, &synonyms}}) {
        Reset reset(s);
        if (sqlite3_step(s) == SQLITE_ROW)
            *out = sqlite3_column_int64(s, 0);
        else
            ok = false;
    }
    return ok;
}

} // namespace wordbase
