// wordbase-build THESAURUS OUT: turns a MyThes thesaurus into the word file
// the word-database library reads. Runs at build time.
//
// The file is written as OUT.tmp and renamed over OUT only when complete, so
// an interrupted build never leaves a half word file where the programs look.

#include "BaseStruct.h"
#include "ThesaurusImport.h"
#include "WordBase.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "wordbase-build: %s\n", message.c_str());
    return 1;
}

void fill(BASESTRUCT& r, const wordbase::ImportedWord& word) {
    std::memset(&r, 0, sizeof r);
    // The importer keeps every text within its field; the cuts here only make
    // that visible where the bytes are copied.
    std::memcpy(r.ord, word.word.data(), std::min(word.word.size(), sizeof r.ord - 1));
    r.grammatik = word.grammar;
    r.kilder = word.sources;
    std::size_t i = 0;
    for (const wordbase::ImportedSynonym& synonym : word.synonyms) {
        if (i == std::size(r.synonymer))
            break;
        BASESTRUCT_SYNONYM& out = r.synonymer[i++];
        std::memcpy(out.tekst, synonym.text.data(),
                    std::min(synonym.text.size(), sizeof out.tekst));
        out.kode = synonym.code;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Brug: wordbase-build THESAURUS ORDFIL\n");
        return 2;
    }
    const std::string thesaurusPath = argv[1];
    const std::string outPath = argv[2];

    std::ifstream in(thesaurusPath, std::ios::binary);
    if (!in)
        return fail("kan ikke læse " + thesaurusPath + ": " + std::strerror(errno));
    const wordbase::ImportResult imported = wordbase::ImportThesaurus(in);
    if (!imported.ok)
        return fail(thesaurusPath + ": " + imported.error);
    if (in.bad())
        return fail("fejl ved læsning af " + thesaurusPath);

    const std::string tmpPath = outPath + ".tmp";
    wordbase::WordBase base;
    std::string problem;
    if (!base.CreateNew(tmpPath, problem))
        return fail(tmpPath + ": " + problem);
    auto record = std::make_unique<BASESTRUCT>();
    bool ok = base.Begin();
    for (const wordbase::ImportedWord& word : imported.words) {
        if (!ok)
            break;
        fill(*record, word);
        ok = base.Save(*record);
    }
    ok = ok && base.Commit();
    base.Close();
    if (!ok) {
        std::remove(tmpPath.c_str());
        return fail(tmpPath + ": ordfilen kunne ikke skrives");
    }
    if (std::rename(tmpPath.c_str(), outPath.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(tmpPath.c_str());
        return fail("kan ikke omdøbe " + tmpPath + " til " + outPath + ": " + reason);
    }

    std::printf("wordbase-build: %s: %zu ord, %ld synonymer; sprunget over: %ld opslagsord uden "
                "for Windows-1252, %ld for lange opslagsord, %ld synonymer uden for "
                "Windows-1252, %ld synonymer ud over 200 pr. ord (%ld opslag, %ld slået sammen, "
                "%ld ulæselige linjer)\n",
                outPath.c_str(), imported.words.size(), imported.synonymCount,
                imported.skippedHeadwords, imported.longHeadwords, imported.skippedSynonyms,
                imported.synonymsOverLimit, imported.entries, imported.mergedEntries,
                imported.malformedLines);
    return 0;
}
