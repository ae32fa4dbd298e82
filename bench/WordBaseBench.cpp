// Looking up the 500 solution words of a 50 x 50 crossword in the Danish word
// file: through the library as the drawing program does (dlopen, Base_Load
// per word into a cleared record) beside the same look-ups as bare prepared
// SQLite queries, which is the floor the library is measured against.
//
//   build-release/bin/wordbase_bench

#include "libs/wordbase/BaseStruct.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Look-ups per timed pass.
constexpr std::size_t kLookUps = 500;

// 500 real headwords spread evenly over the file, of the lengths solution
// words have.
std::vector<std::string> solutionWords(sqlite3* db) {
    std::vector<std::string> all;
    sqlite3_stmt* s = nullptr;
    // Words containing a space byte are excluded. Reading the column as a blob keeps each word's
    // bytes as stored.
    sqlite3_prepare_v2(db,
                       "SELECT word FROM words WHERE length(word) BETWEEN 2 AND 15"
                       " AND instr(word, x'20') = 0 ORDER BY word",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        all.emplace_back(static_cast<const char*>(sqlite3_column_blob(s, 0)),
                         static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    sqlite3_finalize(s);
    std::vector<std::string> chosen;
    // Picks evenly spaced indexes: with 20000 words they are 0, 40, 80 and so on up to 19960. With
    // fewer than 500 words some repeat, and with none the result is empty.
    for (std::size_t i = 0; i < kLookUps && !all.empty(); ++i)
        chosen.push_back(all[i * all.size() / kLookUps]);
    return chosen;
}

// Filled once by setup(). ok is true only when the file, both statements, the library and its two
// functions are all in place.
struct Setup {
    std::vector<std::string> words;
    BaseFunction load = nullptr;
    BaseLifeFunction open = nullptr;
    sqlite3* db = nullptr;
    sqlite3_stmt* findWord = nullptr;
    sqlite3_stmt* synonymsOf = nullptr;
    bool ok = false;
};

Setup& setup() {
    static Setup s = [] {
        Setup r;
        // Overwrite flag 0 keeps a value already set in the environment, so getenv returns that
        // value or else WORDBASE_FILE.
        setenv("TAVLIX_WORDBASE", WORDBASE_FILE, 0);
        const char* file = std::getenv("TAVLIX_WORDBASE");
        if (sqlite3_open_v2(file, &r.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "cannot open %s\n", file);
            return r;
        }
        r.words = solutionWords(r.db);
        // The persistent flag tells SQLite that the statement will be reused many times.
        sqlite3_prepare_v3(r.db,
                           "SELECT id, word, grammar, sources, note, inflections FROM words"
                           " WHERE word = ?1",
                           -1, SQLITE_PREPARE_PERSISTENT, &r.findWord, nullptr);
        sqlite3_prepare_v3(r.db,
                           "SELECT text, code FROM synonyms WHERE word_id = ?1 ORDER BY position",
                           -1, SQLITE_PREPARE_PERSISTENT, &r.synonymsOf, nullptr);
        // RTLD_NOW resolves all symbols at load time, so a missing one fails here rather than
        // during timing.
        void* library = dlopen(WORDBASE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            std::fprintf(stderr, "%s\n", dlerror());
            return r;
        }
        r.open = reinterpret_cast<BaseLifeFunction>(dlsym(library, "open_base"));
        r.load = reinterpret_cast<BaseFunction>(dlsym(library, "Base_Load"));
        // open() must return 1. The count check fails only when the file gave no words, since
        // solutionWords otherwise returns exactly 500.
        r.ok = r.open && r.load && r.open() == 1 && r.words.size() == kLookUps && r.findWord &&
               r.synonymsOf;
        return r;
    }();
    return s;
}

void BM_BaseLoad(benchmark::State& state) {
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("the word file or the library is missing");
        return;
    }
    // One record, allocated once and reused for every look-up.
    auto record = std::make_unique<BASESTRUCT>();
    std::size_t synonyms = 0;
    for (auto _ : state) {
        for (const std::string& word : s.words) {
            // Cleared before each word so no field of the previous look-up remains. The word is
            // copied without a NUL, so the zeroing supplies its end.
            std::memset(record.get(), 0, sizeof(BASESTRUCT));
            std::memcpy(record->ord, word.data(), word.size());
            benchmark::DoNotOptimize(s.load(record.get()));
            // Counts words whose first synonym is non-empty. The count feeds DoNotOptimize, so the
            // look-up's result is used.
            synonyms += record->synonymer[0].tekst[0] != '\0';
        }
    }
    benchmark::DoNotOptimize(synonyms);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLookUps));
}
BENCHMARK(BM_BaseLoad)->Unit(benchmark::kMillisecond);

void BM_BareSqlite(benchmark::State& state) {
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("the word file or the library is missing");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& word : s.words) {
            // SQLITE_STATIC requires the bytes to outlive the statement's use of them; they live
            // in s.words for the whole run.
            sqlite3_bind_blob(s.findWord, 1, word.data(), static_cast<int>(word.size()),
                              SQLITE_STATIC);
            if (sqlite3_step(s.findWord) == SQLITE_ROW) {
                // Adds the size of the note column, and later of each synonym's text, so the row
                // data is actually read.
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(s.findWord, 4));
                // The found word's id selects its synonyms.
                sqlite3_bind_int64(s.synonymsOf, 1, sqlite3_column_int64(s.findWord, 0));
                while (sqlite3_step(s.synonymsOf) == SQLITE_ROW) {
                    benchmark::DoNotOptimize(sqlite3_column_blob(s.synonymsOf, 0));
                    bytes += static_cast<std::size_t>(sqlite3_column_bytes(s.synonymsOf, 0));
                }
                // Both statements are reset so they can be stepped again for the next word.
                sqlite3_reset(s.synonymsOf);
            }
            sqlite3_reset(s.findWord);
        }
    }
    benchmark::DoNotOptimize(bytes);
    // Items are look-ups, so the reported rate is look-ups per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLookUps));
}
BENCHMARK(BM_BareSqlite)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which runs every registered benchmark.
BENCHMARK_MAIN();
