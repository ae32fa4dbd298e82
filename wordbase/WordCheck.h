#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class Samling;
class SymBase;

// The solution words of a crossword, each with the number of synonyms the
// word base holds for it, and the two delete lists into which the user
// collects words the builder should not use again.
namespace WordCheck {

struct WordEntry {
    bool selected = false; // the row's hidden tick; kept with the page, no effect
    QByteArray text;       // Windows-1252; the whole run, however long
    int synonyms = 0;
    bool delete1 = false; // goes to the first delete list
    bool delete2 = false; // goes to the second delete list
    int column = 0;       // of the first letter, from 1
    int row = 0;
};

// Whether a letter cell's byte is a letter of a word: no letter, a blank,
// '#' and DEL break words as clue cells do.
bool isWordLetter(char letter);

// Every maximal run of letters, however short: across (rows from the top,
// left to right), then down (columns from the left, top to bottom).
std::vector<WordEntry> collectWords(const Samling& grid);

// Looks each word up, in list order, and counts the synonyms up to the
// first empty one. The client's record holds the last word afterwards.
void countSynonyms(std::vector<WordEntry>& words, SymBase& base);

// The names of the two delete lists: program-wide for the run, relative to
// the current folder unless given with a folder.
struct DeleteLists {
    static constexpr int kMaxName = 255;
    QString first = QStringLiteral("sletfil.txt");
    QString second = QStringLiteral("extrafil.txt");
};

// Appends the word as one line to the file, creating it when missing; false
// when the file cannot be opened.
bool appendWord(const QByteArray& word, const QString& file);

// The ticked words, in list order, each to the first list and then to the
// second as ticked. A list that cannot be opened is passed over.
void writeDeleteLists(const std::vector<WordEntry>& words, const DeleteLists& lists);

} // namespace WordCheck
