// The functions the drawing program resolves by name in libwordbase.so.
// Every one of them takes the program's record or buffer as it is and never
// writes past a field; a word base that could not be opened behaves as an
// empty one kept in memory, and base_problem says why.

#include "BaseStruct.h"
#include "WordBase.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#define WORDBASE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The word file's name beside the library.
constexpr const char* kWordFileName = "ordfil.dat";

struct Library {
    std::mutex mutex;
    wordbase::WordBase base;
    bool open = false;
    // The last opening problem, one Danish line in Windows-1252; empty when
    // the word file opened.
    std::string problem;
};

Library& library() {
    // Never destroyed: the program may still call luk_base from its own
    // exit handlers after this library's static objects would be gone.
    static Library* instance = new Library;
    return *instance;
}

// Anything inside this library will do for dladdr to name the file.
const char kSelf = 0;

std::string wordFilePath() {
    if (const char* chosen = std::getenv("TAVLIX_WORDBASE"); chosen && *chosen)
        return chosen;
    Dl_info info{};
    if (dladdr(&kSelf, &info) == 0 || !info.dli_fname)
        return kWordFileName;
    std::string self = info.dli_fname;
    const std::size_t slash = self.rfind('/');
    if (slash == std::string::npos)
        return kWordFileName;
    return self.substr(0, slash + 1) + kWordFileName;
}

// Thousands grouped with '.', as Danish readers expect.
std::string grouped(long long n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), 1, '.');
    return n < 0 ? "-" + digits : digits;
}

} // namespace

WORDBASE_EXPORT int open_base() {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    if (lib.open)
        return lib.problem.empty() ? 1 : 0;
    const std::string path = wordFilePath();
    std::string reason;
    lib.problem.clear();
    if (!lib.base.OpenExisting(path, reason)) {
        lib.problem =
            wordbase::Utf8ToWindows1252Lossy("Ordbasen " + path + " kunne ikke åbnes: " + reason +
                                             ". Der arbejdes med en tom ordbase.");
        // The program goes on with an empty base; what it saves now is lost
        // at the end, but it never writes over a file it could not read.
        lib.base.OpenInMemory();
    }
    lib.open = true;
    return lib.problem.empty() ? 1 : 0;
}

WORDBASE_EXPORT int luk_base() {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    lib.base.Close();
    lib.open = false;
    return 1;
}

WORDBASE_EXPORT int base_problem(char* text, int size) {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    if (text && size > 0) {
        const std::size_t n = std::min(lib.problem.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(text, lib.problem.data(), n);
        text[n] = '\0';
    }
    return lib.problem.empty() ? 0 : 1;
}

WORDBASE_EXPORT int Base_Load(BASESTRUCT* r) {
    if (!r)
        return 0;
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    return lib.base.Load(wordbase::RecordWord(*r), *r) ? 1 : 0;
}

WORDBASE_EXPORT int Base_Save(BASESTRUCT* r) {
    if (!r)
        return 0;
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    return lib.base.Save(*r) ? 1 : 0;
}

WORDBASE_EXPORT int Base_Naste(BASESTRUCT* r) {
    if (!r)
        return 0;
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    return lib.base.LoadNeighbour(wordbase::RecordWord(*r), true, *r) ? 1 : 0;
}

WORDBASE_EXPORT int Base_Forrige(BASESTRUCT* r) {
    if (!r)
        return 0;
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    return lib.base.LoadNeighbour(wordbase::RecordWord(*r), false, *r) ? 1 : 0;
}

WORDBASE_EXPORT int Base_Delete(BASESTRUCT* r) {
    if (!r)
        return 0;
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    return lib.base.Delete(wordbase::RecordWord(*r)) ? 1 : 0;
}

WORDBASE_EXPORT int Giv_Status(char* text) {
    if (!text)
        return 0;
    constexpr std::size_t capacity = wordbase::kStatusBytes;
    std::size_t used = strnlen(text, capacity);
    if (used == capacity) {
        // Not terminated: the program's text is cut to the buffer, and there is
        // no room left to say more.
        text[capacity - 1] = '\0';
        return 0;
    }

    std::string report;
    if (used > 0 && text[used - 1] != '\n')
        report += "\r\n";
    {
        Library& lib = library();
        std::lock_guard lock(lib.mutex);
        if (!lib.open) {
            report += "Ordbasen er ikke åben.\r\n";
        } else {
            std::int64_t words = 0;
            std::int64_t synonyms = 0;
            lib.base.Count(words, synonyms);
            if (lib.base.InMemory()) {
                report += "Ordbase: tom ordbase i hukommelsen (gemmes ikke)\r\n";
            } else {
                struct stat info {};
                const long long bytes =
                    ::stat(lib.base.Path().c_str(), &info) == 0 ? info.st_size : 0;
                report += "Ordbase: " + lib.base.Path() + "\r\n";
                report += "Filstørrelse: " + grouped(bytes) + " bytes\r\n";
            }
            report += "Antal ord: " + grouped(words) + "\r\n";
            report += "Antal synonymer: " + grouped(synonyms) + "\r\n";
        }
        report = wordbase::Utf8ToWindows1252Lossy(report);
        if (!lib.problem.empty())
            report += lib.problem + "\r\n";
    }

    const std::size_t n = std::min(report.size(), capacity - 1 - used);
    std::memcpy(text + used, report.data(), n);
    text[used + n] = '\0';
    return 1;
}
