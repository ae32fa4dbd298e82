/*
 * Builds the word list for a crossword and fills in its synonym counts and delete lists.
 * collectWords reads every row and then every column through collectLine. countSynonyms then loads
 * each word into the client's one shared record, so it overwrites whatever the record held.
 * writeDeleteLists appends ticked words to the two files.
 */
#include "WordCheck.h"

#include "SymBase.h"
#include "model/Samling.h"

#include <QFile>
#include <cstring>

namespace WordCheck {

bool isWordLetter(char letter) {
    return letter != '\0' && letter != ' ' && letter != '#' && letter != '\x7f';
}

namespace {

// Collects the runs along one line of cells; at(i) gives the i-th cell's
// letter (0 for a clue cell) and where(i) its column and row.
template <typename LetterAt, typename Where>
void collectLine(int length, LetterAt at, Where where, std::vector<WordEntry>& words) {
    // A run of letters ends at the first non-letter, and the outer loop then steps past that cell.
    // For example, the row "AB#C" gives "AB" at column 1 and "C" at column 4.
    for (int i = 0; i < length;) {
        if (!isWordLetter(at(i))) {
            ++i;
            continue;
        }
        WordEntry entry;
        // The position is taken before i moves, so it names the run's first letter.
        std::tie(entry.column, entry.row) = where(i);
        for (; i < length && isWordLetter(at(i)); ++i)
            entry.text += at(i);
        words.push_back(std::move(entry));
    }
}

} // namespace

std::vector<WordEntry> collectWords(const Samling& grid) {
    std::vector<WordEntry> words;
    const int width = grid.Bredde();
    const int height = grid.Hojde();
    // Grid cells count from 1, so the lambdas add 1 to the zero-based i.
    for (int y = 1; y <= height; ++y)
        collectLine(
            width, [&grid, y](int i) { return grid.Cell(i + 1, y).LetterOf(); },
            [y](int i) { return std::pair(i + 1, y); }, words);
    for (int x = 1; x <= width; ++x)
        collectLine(
            height, [&grid, x](int i) { return grid.Cell(x, i + 1).LetterOf(); },
            [x](int i) { return std::pair(x, i + 1); }, words);
    return words;
}

void countSynonyms(std::vector<WordEntry>& words, SymBase& base) {
    for (WordEntry& entry : words) {
        base.load(entry.text);
        const BASESTRUCT& record = base.record();
        // The count stops at the first synonym with empty text, or at kSynonyms.
        int count = 0;
        while (count < wordbase::kSynonyms &&
               strnlen(record.synonymer[count].tekst, wordbase::kSynonymBytes) > 0)
            ++count;
        entry.synonyms = count;
    }
}

bool appendWord(const QByteArray& word, const QString& file) {
    QFile list(file);
    if (!list.open(QIODevice::Append))
        return false;
    // Lines end as in every text file of the suite: CR LF.
    list.write(word + "\r\n");
    return true;
}

void writeDeleteLists(const std::vector<WordEntry>& words, const DeleteLists& lists) {
    // The two ticks are independent, so a word ticked in both goes to both files.
    for (const WordEntry& entry : words) {
        if (entry.delete1)
            appendWord(entry.text, lists.first);
        if (entry.delete2)
            appendWord(entry.text, lists.second);
    }
}

} // namespace WordCheck
