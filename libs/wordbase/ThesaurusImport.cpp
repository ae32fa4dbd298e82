/*
 * Turns a thesaurus text into words for the word file. The first line names the encoding, and
 * Latin-1 lines are re-encoded as UTF-8 before any parsing. Each entry line "headword|count" is
 * followed by count meaning lines "part of speech|synonym|synonym...". Headwords and synonyms lose
 * their known trailing remarks, are converted to upper-case Windows-1252 and checked against the
 * record's field sizes. Entries whose headwords come out the same are merged into one word, and
 * the counters in ImportResult record every line or text that was left out.
 */
#include "ThesaurusImport.h"

#include "BaseStruct.h"
#include "Codes.h"
#include "WordBase.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace wordbase {
namespace {

// What a trailing remark in parentheses tells about a word.
struct Remark {
    std::string_view text;
    unsigned char synonymCode; // 0: says nothing about the relation
    int grammarClass;          // -1: says nothing about the grammar
};

// The remarks the Danish thesaurus uses as labels. Anything else in
// parentheses, such as "(sig)" in "blamere (sig)", belongs to the phrase
// and stays.
constexpr Remark kRemarks[] = {
    {"underbegreb", codes::kNarrower, -1},
    {"overbegreb", codes::kBroader, -1},
    {"sb.", 0, codes::kNoun},
    {"vb.", 0, codes::kVerb},
    {"adj.", 0, codes::kAdjective},
    {"adv.", 0, codes::kAdverb},
    {"daglig tale", 0, -1},
    {"fagudtryk", 0, -1},
    {"vulgær", 0, -1},
    {"rå/ondsindet", 0, -1},
    {"juridisk", 0, -1},
    {"musik", 0, -1},
    {"pluralis", 0, -1},
};

// The part-of-speech field of a meaning line, in the spellings thesauri of
// the MyThes family use. The Danish file leaves it empty today.
int grammarOfPartOfSpeech(std::string_view pos) {
    // Accepts the field with or without parentheses, so "(sb)" and "sb" both become "sb".
    while (!pos.empty() && (pos.front() == '(' || pos.front() == ' '))
        pos.remove_prefix(1);
    while (!pos.empty() && (pos.back() == ')' || pos.back() == ' '))
        pos.remove_suffix(1);
    if (pos.empty())
        return -1;
    std::string lower(pos);
    // Lower-cases only ASCII letters, so the bytes of UTF-8 characters are left as they are.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; });
    for (const Remark& remark : kRemarks) {
        // Appending the dot lets "sb" match the label "sb.", giving the noun class.
        if (remark.grammarClass >= 0 && (lower == remark.text || lower + "." == remark.text))
            return remark.grammarClass;
    }
    const struct {
        std::string_view name;
        int grammarClass;
    } names[] = {{"substantiv", codes::kNoun},    {"noun", codes::kNoun},
                 {"verbum", codes::kVerb},        {"verb", codes::kVerb},
                 {"adjektiv", codes::kAdjective}, {"adjective", codes::kAdjective},
                 {"adverbium", codes::kAdverb},   {"adverb", codes::kAdverb}};
    for (const auto& n : names) {
        if (lower == n.name)
            return n.grammarClass;
    }
    // Any other non-empty field still marks the word, as "Andet".
    return codes::kOther;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Takes the known remarks off the end of a word (several may follow each
// other: "optimater (pluralis) (underbegreb)") and notes what they said.
std::string_view withoutRemarks(std::string_view text, unsigned char* synonymCode,
                                std::uint32_t* grammar) {
    text = trimmed(text);
    // Peels one remark per pass from the right. For "optimater (pluralis) (underbegreb)", the
    // first pass takes "underbegreb" and sets the code to kNarrower. The second takes "pluralis",
    // which carries neither a code nor a class, and leaves "optimater".
    while (text.size() > 2 && text.back() == ')') {
        const std::size_t open = text.rfind('(');
        // A parenthesis that does not follow a space, or that starts the text, is part of the
        // word, so peeling stops there.
        if (open == std::string_view::npos || open == 0 || text[open - 1] != ' ')
            break;
        const std::string_view label = text.substr(open + 1, text.size() - open - 2);
        const Remark* found = nullptr;
        for (const Remark& remark : kRemarks) {
            if (remark.text == label)
                found = &remark;
        }
        if (!found)
            break;
        // Only the rightmost remark with a code sets it; codes from remarks further left are
        // ignored.
        if (found->synonymCode && synonymCode && *synonymCode == 0)
            *synonymCode = found->synonymCode;
        if (found->grammarClass >= 0 && grammar)
            *grammar |= codes::bit(found->grammarClass);
        text = trimmed(text.substr(0, open));
    }
    return text;
}

// The crossword form of a thesaurus text: Windows-1252 and upper case.
// False when it has a character the code page lacks, or a control character
// that has no place in a word.
bool crosswordText(std::string_view utf8, std::string& out) {
    if (!Utf8ToWindows1252(utf8, out))
        return false;
    // Tabs are below 0x20 too, so a text containing one is rejected rather than kept.
    if (std::any_of(out.begin(), out.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return false;
    UpperCase(out);
    return true;
}

bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line))
        return false;
    // Drops the carriage return of CRLF files, so it does not end up in a headword or a count.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

std::string latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out.push_back(c);
        } else {
            // A Latin-1 byte is its own code point, so two UTF-8 bytes always suffice: 0xE6 ('æ')
            // gives 0xC3 0xA6.
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

} // namespace

ImportResult ImportThesaurus(std::istream& in) {
    ImportResult result;
    std::string line;
    if (!readLine(in, line)) {
        result.error = "filen er tom";
        return result;
    }
    // A UTF-8 byte-order mark can only precede the encoding line.
    if (line.rfind("\xEF\xBB\xBF", 0) == 0)
        line.erase(0, 3);
    std::string encoding(trimmed(line));
    std::transform(encoding.begin(), encoding.end(), encoding.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; });
    bool latin1 = false;
    if (encoding == "ISO8859-1" || encoding == "ISO-8859-1" || encoding == "LATIN1")
        latin1 = true;
    else if (encoding != "UTF-8" && encoding != "UTF8") {
        result.error = "ukendt tegnsæt \"" + line + "\" (kun UTF-8 og ISO8859-1 læses)";
        return result;
    }

    // index maps an upper-case headword to its position in result.words. seen holds, at the same
    // position, the synonym texts already listed for that word, so both vectors must grow
    // together.
    std::unordered_map<std::string, std::size_t> index;
    std::vector<std::unordered_set<std::string>> seen;

    while (readLine(in, line)) {
        if (latin1)
            line = latin1ToUtf8(line);
        if (line.empty())
            continue;
        const std::size_t bar = line.rfind('|');
        long meanings = -1;
        if (bar != std::string::npos) {
            const char* first = line.data() + bar + 1;
            const char* last = line.data() + line.size();
            // The count must fill the whole rest of the line. "-1" parses but is negative, so it
            // falls under the malformed case below.
            const auto [end, ec] = std::from_chars(first, last, meanings);
            if (ec != std::errc() || end != last)
                meanings = -1;
        }
        if (meanings < 0) {
            ++result.malformedLines;
            continue;
        }
        ++result.entries;
        const std::string entryHead = line.substr(0, bar);

        // The meaning lines belong to this entry whatever becomes of its
        // headword, so they are read first.
        std::vector<std::string> meaningLines;
        // An entry cut short by the end of the stream keeps the lines it has; no error is counted.
        for (long i = 0; i < meanings && readLine(in, line); ++i)
            meaningLines.push_back(latin1 ? latin1ToUtf8(line) : line);

        std::uint32_t grammar = 0;
        std::string head;
        // Grammar remarks on the headword, such as "(sb.)", become grammar bits. A headword that
        // is nothing but remarks ends up empty and is skipped.
        if (!crosswordText(withoutRemarks(entryHead, nullptr, &grammar), head) || head.empty()) {
            ++result.skippedHeadwords;
            continue;
        }
        // ord holds 40 bytes including its terminator, so at most 39 are kept. The check is made
        // after conversion, where one character is one byte.
        if (head.size() >= static_cast<std::size_t>(kWordBytes)) {
            ++result.longHeadwords;
            continue;
        }

        // A new headword gets the next free position; a repeated one reuses the word already
        // built, and its synonyms pile up under one 200 limit.
        const auto [where, added] = index.try_emplace(head, result.words.size());
        if (added) {
            result.words.push_back(ImportedWord{head, 0, 0, {}});
            seen.emplace_back();
        } else {
            ++result.mergedEntries;
        }
        ImportedWord& word = result.words[where->second];
        std::unordered_set<std::string>& known = seen[where->second];
        word.sources |= codes::bit(codes::kSourceThesaurus);
        word.grammar |= grammar;

        for (const std::string& meaning : meaningLines) {
            // Only the first field is the part of speech; every further '|' separates synonyms.
            const std::size_t posEnd = meaning.find('|');
            if (posEnd == std::string::npos) {
                ++result.malformedLines;
                continue;
            }
            if (const int grammarClass = grammarOfPartOfSpeech(meaning.substr(0, posEnd));
                grammarClass >= 0)
                word.grammar |= codes::bit(grammarClass);

            std::string_view rest = std::string_view(meaning).substr(posEnd + 1);
            while (true) {
                const std::size_t next = rest.find('|');
                const std::string_view field = rest.substr(0, next);
                unsigned char code = 0;
                // Synonyms take a relation code from their remarks but no grammar, which belongs
                // to the headword.
                const std::string_view bare = withoutRemarks(field, &code, nullptr);
                std::string text;
                // Empty fields, such as the one after a trailing '|', are passed over without
                // being counted.
                if (!bare.empty()) {
                    if (!crosswordText(bare, text)) {
                        ++result.skippedSynonyms;
                    } else {
                        // The cut comes before duplicate checking, so two synonyms sharing their
                        // first 40 bytes are listed once. A cut that ends in a space leaves
                        // trailing spaces, which the next step trims.
                        if (text.size() > static_cast<std::size_t>(kSynonymBytes))
                            text.resize(static_cast<std::size_t>(kSynonymBytes));
                        while (!text.empty() && text.back() == ' ')
                            text.pop_back();
                        // A word is no synonym of itself, and one text is
                        // listed once under its word, with its first code.
                        if (!text.empty() && text != head && known.insert(text).second) {
                            if (word.synonyms.size() < static_cast<std::size_t>(kSynonyms)) {
                                word.synonyms.push_back(
                                    ImportedSynonym{text, code ? code : codes::kSynonym});
                                ++result.synonymCount;
                            } else {
                                ++result.synonymsOverLimit;
                            }
                        }
                    }
                }
                if (next == std::string_view::npos)
                    break;
                rest.remove_prefix(next + 1);
            }
        }
    }
    // Malformed or skipped lines do not fail the import; only a missing or unknown encoding line
    // does.
    result.ok = true;
    return result;
}

} // namespace wordbase
