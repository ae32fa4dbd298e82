// The word-database library as the drawing program meets it: loaded with
// dlopen, its functions resolved by name, the word file chosen through
// TAVLIX_WORDBASE. Word files are made by the real builder from small
// thesauri written here, and one test reads the word file of the build.

#include "libs/wordbase/BaseStruct.h"
#include "libs/wordbase/Codes.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace codes = wordbase::codes;

namespace {

// Windows-1252 letters, spelled out so that a hex escape never swallows the
// letter after it.
const std::string AE = "\xC6";
const std::string OE = "\xD8";
const std::string AA = "\xC5";

// The library's entry points, resolved once by name in SetUpTestSuite and shared by every test;
// problem fills a buffer of the given size and answers nonzero when a problem text exists.
struct Api {
    BaseLifeFunction open = nullptr;
    BaseLifeFunction close = nullptr;
    BaseFunction load = nullptr;
    BaseFunction save = nullptr;
    BaseFunction next = nullptr;
    BaseFunction previous = nullptr;
    BaseFunction remove = nullptr;
    BaseStatusFunction status = nullptr;
    int (*problem)(char*, int) = nullptr;
};

// ASSERT inside this void helper only returns from it, so SetUpTestSuite goes on resolving the
// other names after a missing one; the failure is still recorded.
template <typename F> void resolve(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    ASSERT_NE(out, nullptr) << name << ": " << dlerror();
}

// A missing or unreadable file gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncates, so a shorter write leaves no old bytes behind.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

struct BuildRun {
    // Stays -1 when popen fails; otherwise it holds pclose's wait status, which is 0 only for a
    // clean exit with code 0.
    int status = -1;
    std::string output;
};

// Runs the builder as the build does.
BuildRun build(const fs::path& thesaurus, const fs::path& out) {
    // Both paths are wrapped in single quotes for the shell, and 2>&1 sends the builder's error
    // messages into output, where failing tests print them.
    const std::string command = std::string("'") + WORDBASE_BUILDER + "' '" + thesaurus.string() +
                                "' '" + out.string() + "' 2>&1";
    BuildRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    // fgets reads at most 511 bytes per call, so long lines arrive in pieces and are joined here.
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    run.status = pclose(pipe);
    return run;
}

std::unique_ptr<BASESTRUCT> record(const std::string& word) {
    // make_unique value-initializes the record, and sameRecord compares every byte, so records
    // built here start from the same bytes.
    auto r = std::make_unique<BASESTRUCT>();
    // A word as long as the field is copied without a terminating NUL; longer words are cut.
    std::memcpy(r->ord, word.data(), std::min(word.size(), sizeof r->ord));
    return r;
}

void addSynonym(BASESTRUCT& r, int i, const std::string& text, unsigned char code) {
    // Same rule as for the word: a text of the full field width gets no NUL.
    std::memcpy(r.synonymer[i].tekst, text.data(),
                std::min(text.size(), sizeof r.synonymer[i].tekst));
    r.synonymer[i].kode = code;
}

std::string synonymText(const BASESTRUCT_SYNONYM& s) {
    return std::string(s.tekst, strnlen(s.tekst, sizeof s.tekst));
}

std::vector<std::pair<std::string, int>> synonyms(const BASESTRUCT& r) {
    std::vector<std::pair<std::string, int>> list;
    // Stops at the first empty text, so entries after a gap are not listed.
    for (const BASESTRUCT_SYNONYM& s : r.synonymer) {
        if (s.tekst[0] == '\0')
            break;
        list.emplace_back(synonymText(s), s.kode);
    }
    return list;
}

bool sameRecord(const BASESTRUCT& a, const BASESTRUCT& b) {
    // Padding and ubrugt are compared too, which is why tests give ubrugt the same bytes on both
    // sides.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class WordBase : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // RTLD_NOW resolves every symbol at load, so an unresolved dependency fails here rather
        // than inside a test; RTLD_LOCAL keeps the library's symbols from resolving libraries
        // loaded later.
        handle_ = dlopen(WORDBASE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        resolve(handle_, "open_base", api_.open);
        resolve(handle_, "luk_base", api_.close);
        resolve(handle_, "Base_Load", api_.load);
        resolve(handle_, "Base_Save", api_.save);
        resolve(handle_, "Base_Naste", api_.next);
        resolve(handle_, "Base_Forrige", api_.previous);
        resolve(handle_, "Base_Delete", api_.remove);
        resolve(handle_, "Giv_Status", api_.status);
        resolve(handle_, "base_problem", api_.problem);
    }

    void SetUp() override {
        ASSERT_NE(handle_, nullptr);
        // mkdtemp replaces the XXXXXX in place, giving each test its own fresh folder.
        std::string name = (fs::temp_directory_path() / "wordbase-test.XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        dir_ = name;
    }

    void TearDown() override {
        // close runs here even when no base was opened, and use also calls it before each open, so
        // calling it with nothing open is expected to do no harm.
        api_.close();
        unsetenv("TAVLIX_WORDBASE");
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Points the library at path and opens it; returns open_base's answer.
    int use(const fs::path& path) {
        // Closed first: a second open_base without a close changes nothing, as the bad-file test
        // checks; the variable set here is what the following open_base reads.
        api_.close();
        setenv("TAVLIX_WORDBASE", path.c_str(), 1);
        return api_.open();
    }

    // A word file built from a thesaurus text (UTF-8); opened when open.
    fs::path wordFile(const std::string& thesaurus, bool open = true) {
        const fs::path source = dir_ / "thesaurus.dat";
        const fs::path out = dir_ / "ordfil.dat";
        writeFile(source, thesaurus);
        const BuildRun run = build(source, out);
        // On failure the builder's output is printed and the test goes on.
        EXPECT_EQ(run.status, 0) << run.output;
        // open is false where a test edits, cuts or reads the file itself before pointing the
        // library at it.
        if (open) {
            EXPECT_EQ(use(out), 1);
        }
        return out;
    }

    std::string problem() {
        char text[512];
        // Filled with x first, so a text the library left unterminated would show as up to 512
        // x's.
        std::memset(text, 'x', sizeof text);
        if (!api_.problem(text, sizeof text))
            return {};
        return std::string(text, strnlen(text, sizeof text));
    }

    std::string status(const std::string& before) {
        // The caller's text starts a zeroed buffer of kStatusBytes, and Giv_Status adds its report
        // after it; before must be shorter than the buffer.
        std::vector<char> text(wordbase::kStatusBytes, '\0');
        std::memcpy(text.data(), before.data(), before.size());
        api_.status(text.data());
        return std::string(text.data(), strnlen(text.data(), text.size()));
    }

    // The words in the order Base_Naste (or Base_Forrige) hands them out,
    // from an empty record to the end.
    std::vector<std::string> walk(bool forward) {
        std::vector<std::string> words;
        // From an empty record, next gives the first word and previous the last, as walk(false)
        // returning the reverse order shows; each call replaces the record, so the following call
        // goes on from there. The cap of 100 ends a walk that would not stop.
        auto r = record("");
        while ((forward ? api_.next : api_.previous)(r.get()) && words.size() < 100)
            words.emplace_back(r->ord, strnlen(r->ord, sizeof r->ord));
        return words;
    }

    // Static inline: one handle and one set of pointers for the whole suite.
    static inline void* handle_ = nullptr;
    static inline Api api_;
    fs::path dir_;
};

// ---- Records ------------------------------------------------------------

TEST_F(WordBase, SavedRecordsComeBackByteForByteAfterReopening) {
    // A thesaurus holding only its encoding line gives an empty word file.
    const fs::path file = wordFile("UTF-8\n");

    // Everything filled to the last byte a field carries.
    auto full = record(AE + "BLEGR" + OE + "D");
    // Both the high bit and low bits are set, so the whole 32-bit value must survive.
    full->grammatik = 0x8000'0005u;
    full->kilder = 0xFFFF'FFFFu;
    for (int i = 0; i < wordbase::kSynonyms; ++i)
        addSynonym(*full, i, "SYNONYM " + std::to_string(i), static_cast<unsigned char>(i * 7));
    // Overwrites slot 0 with 40 bytes and no NUL, and with the largest byte code.
    addSynonym(*full, 0, std::string(40, 'Q'), 255); // all 40 bytes, no NUL
    // Slot 199, filled to its full 40 bytes and starting with Å.
    addSynonym(*full, 199, AA + std::string(39, 'R'), 4);
    // One byte short of the field, so the zero byte left at the end still terminates it; the first
    // byte is then set above 0x7F.
    std::memset(full->note, 'n', wordbase::kNoteBytes - 1);
    full->note[0] = '\xE6';
    std::memset(full->boejninger, 'b', wordbase::kInflectionBytes - 1);

    auto plain = record("ORD");
    auto longest = record(std::string(39, 'L'));
    addSynonym(*longest, 0, "KORT", codes::kSynonym);
    std::strcpy(longest->note, "En note\r\nover to linjer");
    std::strcpy(longest->boejninger, "-en, -e, -ene");

    for (BASESTRUCT* r : {full.get(), plain.get(), longest.get()})
        ASSERT_EQ(api_.save(r), 1);
    // Reopened before loading, so what comes back has been through the file.
    ASSERT_EQ(use(file), 1);

    for (const auto* original : {full.get(), plain.get(), longest.get()}) {
        auto loaded = record(std::string(original->ord, strnlen(original->ord, 40)));
        std::memset(loaded->ubrugt, 'u', sizeof loaded->ubrugt);
        ASSERT_EQ(api_.load(loaded.get()), 1) << original->ord;
        // ubrugt is the program's, passed on unread.
        for (const auto& row : loaded->ubrugt)
            EXPECT_EQ(std::string(row, sizeof row), std::string(sizeof row, 'u'));
        // Zeroed again to match the originals, which never set ubrugt.
        std::memset(loaded->ubrugt, 0, sizeof loaded->ubrugt);
        EXPECT_TRUE(sameRecord(*loaded, *original)) << original->ord;
    }

    // Saving again replaces the whole record, synonyms included.
    auto shorter = record(AE + "BLEGR" + OE + "D");
    addSynonym(*shorter, 0, "GR" + OE + "D", codes::kNarrower);
    ASSERT_EQ(api_.save(shorter.get()), 1);
    auto loaded = record(AE + "BLEGR" + OE + "D");
    ASSERT_EQ(api_.load(loaded.get()), 1);
    EXPECT_TRUE(sameRecord(*loaded, *shorter));
    // The second save replaced ÆBLEGRØD rather than adding a word, so there are still three.
    EXPECT_EQ(walk(true).size(), 3u);
}

TEST_F(WordBase, WordsNotHeldAndBadKeysLeaveTheRecordAsItCame) {
    // The builder stores the head ORD in upper case.
    wordFile("UTF-8\nord|1\n|synonym\n");
    struct Case {
        const char* name;
        std::string ord;
    } cases[] = {
        {"unknown word", "UKENDT"},
        {"word in lower case", "ord"},
        {"longer than a word", "ORDET"},
        {"empty", ""},
        {"40 bytes without NUL", std::string(40, 'O')},
    };
    for (const Case& c : cases) {
        auto r = record(c.ord);
        std::memset(r->ubrugt, 'u', sizeof r->ubrugt);
        r->synonymer[0].kode = 9; // anything the program left there stays
        // A copy to compare against, since load matches the key's bytes exactly: lower case and
        // longer words find nothing, and a failed load must leave every byte as it was.
        const BASESTRUCT before = *r;
        EXPECT_EQ(api_.load(r.get()), 0) << c.name;
        EXPECT_TRUE(sameRecord(*r, before)) << c.name;
        // A key that cannot be a word is not saved either.
        if (c.ord.empty() || c.ord.size() == 40) {
            // Only the empty and 40-byte keys reach here, because the other three are valid words
            // that save would add; the walk below shows none was added.
            EXPECT_EQ(api_.save(r.get()), 0) << c.name;
            EXPECT_EQ(api_.remove(r.get()), 0) << c.name;
        }
    }
    EXPECT_EQ(walk(true), std::vector<std::string>{"ORD"});
    EXPECT_EQ(api_.load(nullptr), 0);
    EXPECT_EQ(api_.save(nullptr), 0);
    EXPECT_EQ(api_.next(nullptr), 0);
    EXPECT_EQ(api_.status(nullptr), 0);
}

TEST_F(WordBase, OversizedStoredTextIsCutToItsField) {
    // A word file written by other hands may hold more than a record
    // carries; what arrives must still fit.
    const fs::path file = wordFile("UTF-8\n", false);
    // The library is not pointed at the file until the rows below are written.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string word(45, 'W');
    const std::string note(5000, 'N');
    const std::string inflections(300, 'I');
    sqlite3_stmt* s = nullptr;
    // Rows written straight into the words and synonyms tables, past the record's field sizes: a
    // 45-byte word, a 5000-byte note and 300 bytes of inflections.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "INSERT INTO words(id, word, grammar, sources, note, inflections)"
                                 " VALUES(7, ?1, 4, 4, ?2, ?3)",
                                 -1, &s, nullptr),
              SQLITE_OK);
    // SQLITE_STATIC is enough here, because the strings outlive the step.
    sqlite3_bind_blob(s, 1, word.data(), static_cast<int>(word.size()), SQLITE_STATIC);
    sqlite3_bind_blob(s, 2, note.data(), static_cast<int>(note.size()), SQLITE_STATIC);
    sqlite3_bind_blob(s, 3, inflections.data(), static_cast<int>(inflections.size()),
                      SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(s), SQLITE_DONE);
    sqlite3_finalize(s);
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO synonyms VALUES(7, ?1, ?2, ?3)", -1, &s, nullptr),
              SQLITE_OK);
    for (int i = 0; i < 250; ++i) {
        // Position 1 holds an empty text, which must not end the list.
        const std::string text = i == 0   ? std::string(60, 'S')
                                 : i == 1 ? ""
                                          : "S" + std::to_string(i);
        sqlite3_bind_int(s, 1, i);
        // SQLITE_TRANSIENT makes SQLite copy the text, which is destroyed at the end of each pass.
        sqlite3_bind_blob(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        // 300 does not fit a byte code; it arrives as 300 % 256 = 44.
        sqlite3_bind_int(s, 3, i == 0 ? 300 : 2);
        ASSERT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);

    ASSERT_EQ(use(file), 1);
    auto r = record("");
    std::memset(r->ubrugt, 'u', sizeof r->ubrugt);
    // next from an empty record gives the one word held.
    ASSERT_EQ(api_.next(r.get()), 1);
    // 45 bytes are cut to 39 and a NUL.
    EXPECT_EQ(std::string(r->ord), std::string(39, 'W'));
    // 60 bytes are cut to the full 40, with no NUL, as synonym texts allow.
    EXPECT_EQ(synonymText(r->synonymer[0]), std::string(40, 'S'));
    EXPECT_EQ(r->synonymer[0].kode, 300 % 256);
    // Row 1 is skipped, so slot 1 holds row 2 and slot 199 holds row 200; rows 201 to 249 do not
    // fit.
    EXPECT_EQ(synonymText(r->synonymer[1]), "S2");
    EXPECT_EQ(synonymText(r->synonymer[199]), "S200");
    // Cut to 3999 and 199 bytes, each still ending in a NUL inside its field.
    EXPECT_EQ(strnlen(r->note, sizeof r->note), 3999u);
    EXPECT_EQ(strnlen(r->boejninger, sizeof r->boejninger), 199u);
    // next left ubrugt untouched at both corners.
    EXPECT_EQ(r->ubrugt[0][0], 'u');
    EXPECT_EQ(r->ubrugt[3][199], 'u');
}

TEST_F(WordBase, NasteAndForrigeWalkInByteOrderAndStopAtTheEnds) {
    // An empty word file; every word below is saved through the library.
    wordFile("UTF-8\n");
    // Byte order of Windows-1252: A-Z, then Å (C5), Æ (C6), Ø (D8).
    const std::vector<std::string> order = {"A", "B", "BB", "C", AA + "L", AE + "BLE", OE + "L"};
    // Saved out of order, so the walk's order comes from the library's byte ordering.
    for (const std::string& word :
         std::vector<std::string>{OE + "L", "B", AE + "BLE", "A", "C", AA + "L", "BB"}) {
        auto r = record(word);
        addSynonym(*r, 0, "S-" + word, codes::kSynonym);
        if (word == "A") { // more than the next one has, so leftovers would show
            addSynonym(*r, 1, "EKSTRA", codes::kNarrower);
            std::strcpy(r->note, "note");
            r->grammatik = 4;
        }
        ASSERT_EQ(api_.save(r.get()), 1);
    }
    EXPECT_EQ(walk(true), order);
    EXPECT_EQ(walk(false), std::vector<std::string>(order.rbegin(), order.rend()));

    // The step after A is a whole record, with nothing of A left in it.
    auto r = record("A");
    ASSERT_EQ(api_.load(r.get()), 1);
    ASSERT_EQ(api_.next(r.get()), 1);
    // Compared with a fresh B record: A's second synonym, note and grammar must all be gone.
    EXPECT_TRUE(sameRecord(*r, [] {
        auto b = record("B");
        addSynonym(*b, 0, "S-B", codes::kSynonym);
        return *b;
    }()));

    // From a word that is not held, the neighbours of where it would stand.
    auto between = record("BA");
    // BA is not held; it would stand between B and BB.
    ASSERT_EQ(api_.next(between.get()), 1);
    EXPECT_STREQ(between->ord, "BB");
    between = record("BA");
    ASSERT_EQ(api_.previous(between.get()), 1);
    EXPECT_STREQ(between->ord, "B");

    // At the ends nothing changes.
    for (auto [word, forward] : {std::pair{OE + "L", true}, std::pair{std::string("A"), false}}) {
        auto end = record(word);
        ASSERT_EQ(api_.load(end.get()), 1);
        const BASESTRUCT before = *end;
        // At each end the step answers 0 and leaves the loaded record unchanged, byte for byte.
        EXPECT_EQ((forward ? api_.next : api_.previous)(end.get()), 0);
        EXPECT_TRUE(sameRecord(*end, before));
    }
}

TEST_F(WordBase, DeleteRemovesTheWordAndItsSynonyms) {
    // Two heads with 3 and 1 synonyms give the 4 counted below; deleting HUS leaves BIL's one.
    wordFile("UTF-8\nhus|1\n|bolig|hjem|villa (underbegreb)\nbil|1\n|vogn\n");
    EXPECT_NE(status("").find("Antal synonymer: 4\r\n"), std::string::npos);
    auto r = record("HUS");
    EXPECT_EQ(api_.remove(r.get()), 1);
    EXPECT_EQ(api_.load(r.get()), 0);
    // A second delete of the same word finds nothing.
    EXPECT_EQ(api_.remove(r.get()), 0);
    EXPECT_EQ(walk(true), std::vector<std::string>{"BIL"});
    const std::string report = status("");
    EXPECT_NE(report.find("Antal ord: 1\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Antal synonymer: 1\r\n"), std::string::npos) << report;
}

// ---- Status -------------------------------------------------------------

TEST_F(WordBase, GivStatusAppendsARealReportAndStaysInsideTheBuffer) {
    const fs::path file = wordFile("UTF-8\nhus|1\n|bolig|hjem\nbil|1\n|vogn\n");
    const std::string before = "Krydsord: test.ktd\r\nCeller: 400";
    const std::string report = status(before);
    // rfind from position 0 tests for a prefix: the caller's text, then a CR LF that the report
    // adds, since before had none.
    ASSERT_EQ(report.rfind(before + "\r\n", 0), 0u) << report;
    EXPECT_NE(report.find("Antal ord: 2\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Antal synonymer: 3\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Ordbase: " + file.string() + "\r\n"), std::string::npos) << report;
    // Thousands get dots, counted from the right: 12288 becomes 12.288 and 1234567 becomes
    // 1.234.567.
    std::string size = std::to_string(fs::file_size(file));
    for (int i = static_cast<int>(size.size()) - 3; i > 0; i -= 3)
        size.insert(static_cast<std::size_t>(i), 1, '.');
    EXPECT_NE(report.find("Filst\xF8rrelse: " + size + " bytes\r\n"), std::string::npos) << report;
    EXPECT_EQ(report.back(), '\n');

    // Nearly full, full and unterminated buffers: the heap block is exactly
    // 4000 bytes, so a byte written beyond it is caught.
    for (std::size_t filled : {3990u, 3998u, 3999u, 4000u}) {
        // 3990 leaves room for a few bytes, 3998 for one, 3999 for none, and 4000 has no NUL at
        // all; each time the result must be 3999 bytes and a NUL, with the caller's leading x's
        // kept.
        auto text = std::make_unique<char[]>(wordbase::kStatusBytes);
        std::memset(text.get(), 'x', wordbase::kStatusBytes);
        if (filled < wordbase::kStatusBytes)
            text[filled] = '\0';
        api_.status(text.get());
        EXPECT_EQ(strnlen(text.get(), wordbase::kStatusBytes), wordbase::kStatusBytes - 1u)
            << filled;
        EXPECT_EQ(std::string(text.get(), std::min<std::size_t>(filled, 3999)),
                  std::string(std::min<std::size_t>(filled, 3999), 'x'));
    }
}

// ---- Word files that cannot be used ----------------------------------------

TEST_F(WordBase, ABadWordFileIsReportedAndAnEmptyBaseTakesItsPlace) {
    // A fixed seed gives the same bytes on each run.
    std::string random(64 * 1024, '\0');
    std::mt19937 generator(1234);
    for (char& c : random)
        c = static_cast<char>(generator());
    sqlite3* db = nullptr;
    const fs::path otherDatabase = dir_ / "other.db";
    ASSERT_EQ(sqlite3_open(otherDatabase.c_str(), &db), SQLITE_OK);
    // An SQLite file that holds a table named words but still lacks the word base's tables.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE words(x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    writeFile(dir_ / "random.dat", random);
    writeFile(dir_ / "empty.dat", "");
    // A truncated real word file: the header says more pages than there are.
    const fs::path good = wordFile("UTF-8\nhus|1\n|bolig\n", false);
    // Only the first 100 bytes of a real word file, the size of an SQLite header.
    writeFile(dir_ / "cut.dat", readFile(good).substr(0, 100));
    fs::create_directory(dir_ / "folder.dat");

    const struct {
        const char* name;
        fs::path path;
        const char* reason;
    } cases[] = {
        {"missing", dir_ / "missing.dat", "findes ikke"},
        {"random bytes", dir_ / "random.dat", "ikke en ordbase"},
        {"empty file", dir_ / "empty.dat", "mangler ordbasens tabeller"},
        {"other database", otherDatabase, "mangler ordbasens tabeller"},
        {"truncated", dir_ / "cut.dat", ""},
        {"folder", dir_ / "folder.dat", "mappe"},
    };
    for (const auto& c : cases) {
        // Taken before opening, to show below that the failed open changed nothing in the file.
        const std::string bytesBefore = fs::is_regular_file(c.path) ? readFile(c.path) : "";
        EXPECT_EQ(use(c.path), 0) << c.name;
        EXPECT_EQ(api_.open(), 0) << c.name << ": a second open_base changes nothing";
        const std::string text = problem();
        // The literal is split after \xE5 so that the hex escape stops before "bnes".
        EXPECT_EQ(text.rfind("Ordbasen " + c.path.string() +
                                 " kunne ikke \xE5"
                                 "bnes: ",
                             0),
                  0u)
            << c.name << ": " << text;
        // An empty reason, as for the truncated file, matches any text.
        EXPECT_NE(text.find(c.reason), std::string::npos) << c.name << ": " << text;
        EXPECT_EQ(text.find('\n'), std::string::npos) << c.name;

        // An empty base that works, in memory only.
        EXPECT_TRUE(walk(true).empty()) << c.name;
        auto r = record("HUS");
        EXPECT_EQ(api_.load(r.get()), 0) << c.name;
        addSynonym(*r, 0, "BOLIG", codes::kSynonym);
        EXPECT_EQ(api_.save(r.get()), 1) << c.name;
        auto again = record("HUS");
        EXPECT_EQ(api_.load(again.get()), 1) << c.name;
        // A further open_base also fails and keeps HUS, so it does not reset the base in memory.
        EXPECT_EQ(api_.open(), 0) << c.name;
        EXPECT_EQ(walk(true), std::vector<std::string>{"HUS"}) << c.name;
        const std::string report = status("");
        EXPECT_NE(report.find("hukommelsen"), std::string::npos) << c.name << ": " << report;
        // The report names the base in memory and repeats the problem text.
        EXPECT_NE(report.find(text), std::string::npos) << c.name << ": " << report;
        api_.close();

        // The file that could not be used is left exactly as it was.
        EXPECT_EQ(fs::exists(c.path), c.path != dir_ / "missing.dat") << c.name;
        // Only the missing path stays absent, so a failed open creates no file.
        if (fs::is_regular_file(c.path)) {
            EXPECT_EQ(readFile(c.path), bytesBefore) << c.name;
        }
    }

    // The problem text is cut to the caller's buffer.
    ASSERT_EQ(use(dir_ / "missing.dat"), 0);
    char small[12];
    std::memset(small, 'x', sizeof small);
    // With a size of 10 the text is cut to nine bytes and a NUL; small[10] stays untouched, and 1
    // still means a problem exists.
    EXPECT_EQ(api_.problem(small, 10), 1);
    EXPECT_STREQ(small, "Ordbasen ");
    EXPECT_EQ(small[10], 'x');
    // A zero size or a null buffer writes nothing but still answers 1.
    EXPECT_EQ(api_.problem(small, 0), 1);
    EXPECT_EQ(api_.problem(nullptr, 10), 1);

    // A good file afterwards clears the problem.
    EXPECT_EQ(use(good), 1);
    EXPECT_EQ(api_.problem(small, sizeof small), 0);
    EXPECT_EQ(problem(), "");
}

// ---- The builder --------------------------------------------------------

TEST_F(WordBase, BuilderTurnsAThesaurusIntoUpperCaseRecords) {
    const std::string longHead(40, 'a');
    // Longer than 40 bytes, so the builder cuts it to the first 40.
    const std::string longSynonym = "et synonym der er meget længere end fyrre bytes";
    const BuildRun run = [&] {
        const fs::path source = dir_ / "th.dat";
        // æble and ÆBLE merge into ÆBLE, and klage (sb.) and klage (vb.) merge into KLAGE. (sb.)
        // and (vb.) set the noun and verb bits, whether they follow a head or stand first on a
        // synonym line. (underbegreb) and (overbegreb) set the code, and other trailing remarks
        // such as (daglig tale) are dropped. Repeats of a synonym and the head itself are left
        // out, and the (sb.) line ends in CR LF.
        writeFile(source, "UTF-8\n"
                          "æble|2\n"
                          "|frugt|æblesort (underbegreb)\n"
                          "(sb.)|kernefrugt (overbegreb)|Malus|frugt\r\n"
                          "ærø|1\n"
                          "|ø|café\n"
                          "ÆBLE|1\n"
                          "|grønsag|frugt|æble\n"
                          "klage (sb.)|1\n"
                          "|protest (daglig tale)|brok\n"
                          "klage (vb.)|1\n"
                          "|jamre|klage (vb.)|optimater (pluralis) (underbegreb)\n" +
                              longHead +
                              "|1\n|noget\n"
                              "cote d\xC2\x92ivoire|1\n"
                              "|land\n"
                              "ord|1\n"
                              "|€-tegn|日本|gå (vulgær)|Cote d\xC2\x92Ivoire|" +
                              longSynonym + "|skille (ud) fra|tæt(t)\n");
        return build(source, dir_ / "ordfil.dat");
    }();
    ASSERT_EQ(run.status, 0) << run.output;
    // 5 synonyms for ÆBLE, 2 for ÆRØ, 4 for KLAGE and 5 for ORD make the 16.
    EXPECT_NE(run.output.find("4 ord, 16 synonymer"), std::string::npos) << run.output;
    // The skipped entries: one head outside Windows-1252, the 40-byte head, and two synonyms of
    // ORD that Windows-1252 cannot hold.
    EXPECT_NE(run.output.find("1 opslagsord uden for Windows-1252, 1 for lange opslagsord, "
                              "2 synonymer uden for Windows-1252"),
              std::string::npos)
        << run.output;
    // Checked after this success, and after each failure in the next test.
    EXPECT_FALSE(fs::exists(dir_ / "ordfil.dat.tmp"));
    ASSERT_EQ(use(dir_ / "ordfil.dat"), 1);

    // Headwords in byte order; the long one and the one with a character
    // Windows-1252 lacks are gone, the two spellings of æble are one word,
    // and the remark after klage has been taken off.
    EXPECT_EQ(walk(true), (std::vector<std::string>{"KLAGE", "ORD", AE + "BLE", AE + "R" + OE}));

    const int plain = codes::kSynonym;
    const struct {
        std::string word;
        std::uint32_t grammar;
        std::vector<std::pair<std::string, int>> synonyms;
    } expected[] = {
        {AE + "BLE",
         codes::bit(codes::kNoun),
         {{"FRUGT", plain},
          {AE + "BLESORT", codes::kNarrower},
          {"KERNEFRUGT", codes::kBroader},
          {"MALUS", plain},
          {"GR" + OE + "NSAG", plain}}},
        {AE + "R" + OE, 0, {{OE, plain}, {"CAF\xC9", plain}}},
        {"KLAGE",
         codes::bit(codes::kNoun) | codes::bit(codes::kVerb),
         {{"PROTEST", plain}, {"BROK", plain}, {"JAMRE", plain}, {"OPTIMATER", codes::kNarrower}}},
        {"ORD",
         0,
         {{"\x80-TEGN", plain},
          {"G" + AA, plain},
          {"ET SYNONYM DER ER MEGET L" + AE + "NGERE END FYRR", plain},
          {"SKILLE (UD) FRA", plain},
          {"T" + AE + "T(T)", plain}}},
    };
    // Every built word has the thesaurus as its only source.
    for (const auto& e : expected) {
        auto r = record(e.word);
        ASSERT_EQ(api_.load(r.get()), 1) << e.word;
        EXPECT_EQ(r->grammatik, e.grammar) << e.word;
        EXPECT_EQ(r->kilder, codes::bit(codes::kSourceThesaurus)) << e.word;
        EXPECT_EQ(synonyms(*r), e.synonyms) << e.word;
    }
}

TEST_F(WordBase, BuilderKeepsAtMost200SynonymsAndNeverLeavesAHalfFile) {
    // A lower-case encoding line is accepted as well.
    std::string thesaurus = "utf-8\nmange|1\n";
    // 250 synonyms on one line; only s0 to s199 are kept.
    for (int i = 0; i < 250; ++i)
        thesaurus += "|s" + std::to_string(i);
    thesaurus += "\n";
    const fs::path file = wordFile(thesaurus);
    auto r = record("MANGE");
    ASSERT_EQ(api_.load(r.get()), 1);
    EXPECT_EQ(synonyms(*r).size(), 200u);
    EXPECT_EQ(synonymText(r->synonymer[199]), "S199");
    api_.close();

    // A failed build leaves the old word file as it was and nothing beside it.
    const std::string before = readFile(file);
    // An unknown encoding and an empty thesaurus both fail without touching the existing file or
    // leaving a .tmp beside it.
    for (const std::string& bad : {std::string("KOI8-R\nord|1\n|x\n"), std::string()}) {
        writeFile(dir_ / "bad.dat", bad);
        EXPECT_NE(build(dir_ / "bad.dat", file).status, 0);
        EXPECT_EQ(readFile(file), before);
        EXPECT_FALSE(fs::exists(dir_ / "ordfil.dat.tmp"));
    }
    EXPECT_NE(build(dir_ / "no-such-thesaurus.dat", file).status, 0);
    EXPECT_EQ(readFile(file), before);
}

TEST_F(WordBase, CodeTablesBesideTheProgramsNameTheCodesTheBuilderWrites) {
    // Read as the program reads them: one name per line from code 2 on, up to
    // "**SLUT**"; Windows-1252 with CR LF.
    const fs::path bin = fs::path(WORDBASE_LIBRARY).parent_path();
    const struct {
        const char* file;
        std::vector<std::pair<int, std::string>> names;
    } tables[] = {
        {"Synkilde.HAC",
         {{codes::kSynonym, "Synonym"},
          {codes::kBroader, "Overbegreb"},
          {codes::kNarrower, "Underbegreb"}}},
        {"Ordkilde.HAC", {{codes::kSourceThesaurus, "Dansk synonymordbog (mythes-da)"}}},
        {"Grammar.HAC",
         {{codes::kNoun, "Navneord"},
          {codes::kVerb, "Udsagnsord"},
          {codes::kAdjective, "Till\xE6gsord"},
          {codes::kAdverb, "Biord"},
          {codes::kOther, "Andet"}}},
    };
    for (const auto& table : tables) {
        const std::string bytes = readFile(bin / table.file);
        ASSERT_FALSE(bytes.empty()) << table.file;
        std::vector<std::string> lines;
        // Every line must end in CR LF, the last one included.
        for (std::size_t pos = 0; pos < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", pos);
            ASSERT_NE(end, std::string::npos) << table.file << ": every line ends in CR LF";
            lines.push_back(bytes.substr(pos, end - pos));
            pos = end + 2;
        }
        // The marker ends the table and is not numbered.
        ASSERT_EQ(lines.back(), "**SLUT**") << table.file;
        lines.pop_back();
        std::vector<std::pair<int, std::string>> numbered;
        for (std::size_t i = 0; i < lines.size(); ++i)
            numbered.emplace_back(static_cast<int>(i) + 2, lines[i]);
        EXPECT_EQ(numbered, table.names) << table.file;
    }
}

// ---- The word file of the build ------------------------------------------

TEST_F(WordBase, TheBuiltDanishWordFileKnowsRealWords) {
    const fs::path copy = dir_ / "ordfil.dat";
    fs::copy_file(WORDBASE_REAL_FILE, copy);
    // Read-only for everyone, so the library must open the file without write access.
    fs::permissions(copy, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(use(copy), 1) << problem();

    const int plain = codes::kSynonym;
    const struct {
        std::string word;
        std::uint32_t grammar;
        std::vector<std::pair<std::string, int>> some;
    } words[] = {
        {"CENTRUM", 0, {{"MIDTBY", plain}, {"BYKERNE", plain}, {"SKUDLINJE", codes::kNarrower}}},
        {"KLAGE",
         codes::bit(codes::kNoun) | codes::bit(codes::kVerb),
         {{"JAMRE", plain}, {"PROTEST", plain}, {"ANKE", codes::kNarrower}}},
        {OE + "RET" + AE + "VE", 0, {{"T" + AE + "SK", plain}, {"BASTONADE", codes::kNarrower}}},
        {AA + "BENBAR", 0, {{AA + "BENLYS", plain}, {"EVIDENT", plain}}},
    };
    for (const auto& w : words) {
        auto r = record(w.word);
        ASSERT_EQ(api_.load(r.get()), 1) << w.word;
        EXPECT_EQ(r->grammatik, w.grammar) << w.word;
        EXPECT_EQ(r->kilder, codes::bit(codes::kSourceThesaurus)) << w.word;
        const auto list = synonyms(*r);
        for (const auto& s : w.some)
            EXPECT_NE(std::find(list.begin(), list.end(), s), list.end())
                << w.word << " " << s.first;
    }

    const std::string report = status("");
    const std::size_t at = report.find("Antal ord: ");
    ASSERT_NE(at, std::string::npos) << report;
    // 11 is the length of "Antal ord: "; the count runs to the CR, and its thousands dots are
    // removed before stol.
    std::string count = report.substr(at + 11, report.find('\r', at) - at - 11);
    std::erase(count, '.');
    EXPECT_GT(std::stol(count), 25000) << report;
}

} // namespace
