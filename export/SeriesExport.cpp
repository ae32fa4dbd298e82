/*
 * Carries out a series run in four steps. The source pattern's '+' run becomes '?' wildcards,
 * which list the candidate files. The number found at the same place, counted from the end of each
 * name, keeps only the files inside the from–to range. Each kept file is loaded through the hooks,
 * then printed or written as a picture named by the image pattern's own run. The image checks and
 * the settings question wait until the first kept file has been loaded. An image pattern without a
 * run ends the series after one picture.
 */
#include "SeriesExport.h"

#include "platform/Messages.h"
#include "resources/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace SeriesExport {

// Example: for "kr+++.krs" the first '+' is at index 2 and the loop stops at 5, giving fromEnd 9 −
// 2 = 7 and length 3. Only the first run counts; any later '+' stays literal.
std::optional<PlusRun> findPlusRun(const QString& pattern) {
    const qsizetype first = pattern.indexOf(u'+');
    if (first < 0)
        return std::nullopt;
    qsizetype end = first;
    while (end < pattern.size() && pattern[end] == u'+')
        ++end;
    return PlusRun{int(pattern.size() - first), int(end - first)};
}

// Blanks are space and tab through carriage return, as C's isspace takes them in the C locale.
// Once the value passes INT_MAX the result saturates: "99999999999" gives INT_MAX and
// "-99999999999" gives INT_MIN.
int leadingInt(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

int fileNumber(const QString& name, const std::optional<PlusRun>& run) {
    if (!run)
        return -1;
    // The name is cut at the same distance from its end as the run has in the pattern, and a name
    // shorter than that is read from its start. With fromEnd 7, "kr012.krs" is read from index 2
    // as "012.krs", giving 12. Letters matched by the wildcards there give 0.
    const qsizetype start = std::max<qsizetype>(0, name.size() - run->fromEnd);
    return leadingInt(QStringView(name).mid(start));
}

QString numberedName(const QString& pattern, const std::optional<PlusRun>& run, int number) {
    if (!run)
        return pattern;
    // Example with a run of 3: 7 becomes "007" and 12345 becomes "345".
    QString digits = QString::number(number);
    if (digits.size() < run->length)
        digits = QString(run->length - digits.size(), u'0') + digits;
    else
        digits = digits.right(run->length);
    QString name = pattern;
    name.replace(pattern.size() - run->fromEnd, run->length, digits);
    return name;
}

QStringList findFiles(const QString& sourcePattern) {
    QString search = sourcePattern;
    if (const auto plus = findPlusRun(sourcePattern))
        search.replace(search.size() - plus->fromEnd, plus->length, QString(plus->length, u'?'));
    const QFileInfo info(search);
    if (info.fileName().isEmpty())
        return {};
    const QDir folder = info.dir();
    QStringList paths;
    // The name filter is not case sensitive unless asked to be.
    for (const QString& name : folder.entryList({info.fileName()}, QDir::Files | QDir::Hidden,
                                                QDir::Name | QDir::IgnoreCase))
        paths << folder.filePath(name);
    return paths;
}

namespace {

// The checks before the first picture: a place to write to, and a warning
// that a pattern without a run holds only one picture.
bool imagePatternUsable(const QString& pattern) {
    if (pattern.size() < 3) {
        platform::showMessage(u"Du skal angive hvor tiff-filerne skal gemmes.\n"
                              u"Altså angive en Path til tiff-fil navne"_s,
                              u"Om igen"_s, platform::Icon::Exclamation);
        return false;
    }
    if (!findPlusRun(pattern))
        platform::showMessage(u"Uden plusser til tal\nkan du kun udskrive\nen IMG-FIL"_s,
                              u"Pas På"_s, platform::Icon::Exclamation);
    return true;
}

} // namespace

Outcome run(BunkTrans& trans, const Hooks& hooks) {
    Outcome outcome;
    // Two characters or fewer counts as no pattern: nothing is done or shown, and the outcome is
    // not marked stopped.
    if (trans.sourcePattern.size() <= 2)
        return outcome;
    int from = leadingInt(trans.from);
    int to = leadingInt(trans.to);
    // Equal bounds are refused too, so a set range always spans at least two numbers.
    if (to != 0 && from >= to) {
        platform::showMessage(StringTable::text(StringTable::SeriesFromNotBelowTo), u"Fejl"_s,
                              platform::Icon::Stop);
        return outcome;
    }
    const auto sourceRun = findPlusRun(trans.sourcePattern);
    // Without a run in the source pattern the names carry no number, so a range cannot apply. On
    // Yes the range is cleared and every found file is taken.
    if (!sourceRun && (from != 0 || to != 0)) {
        const auto answer = platform::showMessage(
            u"Fra og Til virker kun\nhvis du angiver et sted\nnumrene kan stå\n"
            u"Nu bliver alle filer valgt!"_s,
            u"Vil du fortsætte?"_s, platform::Icon::Question, platform::Buttons::YesNo);
        if (answer != platform::Answer::Yes)
            return outcome;
        from = to = 0;
    }

    const QStringList files = findFiles(trans.sourcePattern);
    std::optional<PlusRun> imageRun;
    bool imageSettingsChosen = false;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        // Without a source run this is -1, and any negative number passes the range test below, so
        // the file is taken.
        const int number = fileNumber(QFileInfo(path).fileName(), sourceRun);
        // An empty "Til Nr." is no upper bound, here as in the check above.
        if (number >= 0 && (number < from || (to != 0 && number > to)))
            continue;
        // The index counts every found file, skipped ones included, so progress follows the
        // position in the listing.
        if (hooks.progress && !hooks.progress(int(i), int(files.size()), path)) {
            outcome.stopped = true;
            return outcome;
        }
        const bool loaded = hooks.load(path);
        if (trans.printer) {
            if (loaded && hooks.print())
                ++outcome.processed;
            else
                ++outcome.failed;
            continue;
        }
        // The pattern check and the settings question come once, after the first kept file has
        // been loaded. A refusal there stops the series without counting that file as processed or
        // failed.
        if (!imageSettingsChosen) {
            if (!imagePatternUsable(trans.imagePattern)) {
                outcome.stopped = true;
                return outcome;
            }
            imageRun = findPlusRun(trans.imagePattern);
            if (!hooks.chooseImageSettings()) {
                outcome.stopped = true;
                return outcome;
            }
            imageSettingsChosen = true;
        }
        // A crossword that could not be read is not written: the picture
        // would show another crossword, or none, under this one's number.
        if (loaded && hooks.writeImage(numberedName(trans.imagePattern, imageRun, number)))
            ++outcome.processed;
        else
            ++outcome.failed;
        // Without a run in the image pattern every picture would get the same name, so the series
        // ends after the first.
        if (!imageRun)
            break;
    }
    return outcome;
}

} // namespace SeriesExport
