#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A numbered series of crossword files printed or written as pictures in one
// run. A run of '+' characters in a file pattern marks where the number
// stands; its place is counted from the end of the name, because the names
// the search finds carry no folder and the folder part may differ in length.
namespace SeriesExport {

// What the series dialog holds. It lives for the run of the program, so the
// dialog shows the last entries again.
struct BunkTrans {
    static constexpr int kPatternLength = 511;
    static constexpr int kNumberLength = 3;

    QString sourcePattern;
    QString from;
    QString to;
    QString imagePattern;
    bool printer = false; // else picture files
};

// The first run of '+' in a pattern: where it starts, counted from the end
// (the pattern's length minus its index), and how many '+' follow in a row.
struct PlusRun {
    int fromEnd = 0;
    int length = 0;
};
std::optional<PlusRun> findPlusRun(const QString& pattern);

// The integer at the start of text, read as C's atoi reads it: leading
// blanks, an optional sign, then digits; anything else gives 0.
int leadingInt(QStringView text);

// The number a found file name carries at the run's place, or -1 when the
// pattern has no run.
int fileNumber(const QString& name, const std::optional<PlusRun>& run);

// The pattern with its run replaced by the number, padded with '0' on the
// left or cut to its last digits so it fills the run exactly. Without a run
// the pattern is the name.
QString numberedName(const QString& pattern, const std::optional<PlusRun>& run, int number);

// The files (not folders) that match the pattern, its run standing for as
// many single characters, as paths in the pattern's folder, in ascending
// name order. Letter case is not significant, as on the disks the series
// have always come from.
QStringList findFiles(const QString& sourcePattern);

// What the series does to each file; the program and the command-line tool
// fill these in.
struct Hooks {
    // Loads a crossword in place of the last; false when it could not be read
    // (the reader has said why).
    std::function<bool(const QString& path)> load;
    // Prints the loaded crossword; false when it was not printed.
    std::function<bool()> print;
    // Asked once, after the first crossword is loaded, when pictures are
    // wanted: size, format and the rest. False stops the series.
    std::function<bool()> chooseImageSettings;
    // Writes the loaded crossword as a picture to path; false when it failed.
    std::function<bool(const QString& path)> writeImage;
    // Before each file: its place in the series and its path. False stops the
    // series there. May be left empty.
    std::function<bool(int index, int count, const QString& path)> progress;
};

struct Outcome {
    int processed = 0; // files that were printed or written
    int failed = 0;    // files that could not be read, printed or written
    bool stopped = false;
};

// The whole series: the range and the patterns are checked (with the
// messages the user knows), then every matching file in the range is loaded
// and printed or written.
Outcome run(BunkTrans& trans, const Hooks& hooks);

} // namespace SeriesExport
