/*
 * Turns a crossword grid into the files a web page needs. build walks the cells row by row,
 * collecting the solution letters plus one across line and one down line for each numbered cell,
 * taken from parts of neighbouring clue cells through CluePart. write stores these through
 * TextFile, which converts line ends and tracks short writes. The clue file is the across list
 * followed by the down list read back from kDownListFile, so that file must be closed first. The
 * player page embeds the .los and .led bytes as read back from disk.
 */
#include "WebExport.h"

#include "model/LetterTable.h"
#include "model/Samling.h"
#include "platform/Messages.h"
#include "platform/Win1252.h"

#include <QFile>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace WebExport {

// The first loop skips to the start of the wanted part. For example, in "A|_B" the rule at index 2
// makes count 2, so part 2 is "B". Asking for part 3 runs off the end and gives " " with a return
// of 2.
int CluePart(QByteArray& text, int part) {
    const qsizetype size = text.size();
    int count = 1;
    qsizetype at = 0;
    // A rule is '_' right after '|'.
    for (; at < size && text[at] != '\0' && count < part; ++at)
        if (text[at] == '_' && at > 0 && text[at - 1] == '|')
            ++count;
    // The part does not exist, or is empty at the end of the text.
    if (count != part || at >= size || text[at] == '\0') {
        text = " ";
        return count;
    }
    const qsizetype start = at;
    // Reads 0 beyond the end, so the look-ahead at i + 1 never leaves the array.
    auto byteAt = [&text, size](qsizetype i) -> unsigned char {
        return i < size ? static_cast<unsigned char>(text[i]) : 0;
    };
    QByteArray line;
    line.reserve(size - start);
    // Any '_' stops the part, not only one right after '|'.
    for (qsizetype i = start; i < size && text[i] != '\0' && text[i] != '_';) {
        const unsigned char b = byteAt(i);
        if (b == '|') {
            const unsigned char next = byteAt(i + 1);
            // A letter, or a byte of value 9 or less (this includes the 0 past the end), marks a
            // plain line break. For example, "ord|del" gives "ord del", while "ord-|del" gives
            // "orddel" because the byte before '|' is then not a letter.
            if (LetterTable::IsLetter(next) || next <= 9) {
                // A line break: the words on either side are parted by one
                // space; the byte after it is read by the same rules.
                if (i > start && LetterTable::IsLetter(byteAt(i - 1)))
                    line += ' ';
                i += 1;
            } else {
                // A marker after a line break goes with it; a rule ends the part.
                if (next == '_')
                    break;
                // Both '|' and the byte after it are dropped, so "|*x" yields "x".
                i += 2;
            }
        } else {
            // A hyphen at a line end joins the word again.
            if (b != '-')
                line += static_cast<char>(b);
            i += 1;
        }
    }
    text = line;
    return count;
}

namespace {

// The cells in the 0-based terms of the walk, and the texts of their parts.
class Grid {
public:
    // Holds a reference only; the Samling must outlive the Grid.
    explicit Grid(const Samling& grid) : grid_(grid) {}
    int width() const { return grid_.Bredde(); }
    int height() const { return grid_.Hojde(); }
    // Samling's cells are addressed from 1, so both indexes are shifted.
    const KPoint& cell(int k, int r) const { return grid_.Cell(k + 1, r + 1); }
    bool clue(int k, int r) const { return cell(k, r).isClue(); }
    QByteArray part(int k, int r, int p) const {
        QByteArray text = cell(k, r).text();
        CluePart(text, p);
        return text;
    }
    // Only 1 or 2: CluePart stops counting once it reaches part 2.
    int parts(int k, int r) const {
        QByteArray text = cell(k, r).text();
        return CluePart(text, 2);
    }

private:
    const Samling& grid_;
};

// Replaces each "%d" in the placeholder with n.
QByteArray numbered(const char* placeholder, int n) {
    return QByteArray(placeholder).replace("%d", QByteArray::number(n));
}

// kOneSpace produces a line holding one space; kEmpty produces an empty line.
const QByteArray kOneSpace = " ";
const QByteArray kEmpty;

} // namespace

// Clue cells become spaces in the solution. A letter cell is numbered when it lies in the top row
// or left column, or has a clue above or to its left. Each numbered cell adds exactly one line to
// both lists, so line n of each list belongs to number n.
Files build(const Samling& samling, const QByteArray& modelName) {
    const Grid g(samling);
    const int w = g.width();
    const int h = g.height();
    Files files;
    files.across = "vandrette ord\n";
    files.down = "lodrette ord\n";
    int n = 0;
    for (int r = 0; r < h; ++r) {
        for (int k = 0; k < w; ++k) {
            if (g.clue(k, r)) {
                files.solution += ' ';
                continue;
            }
            files.solution += g.cell(k, r).LetterOf();
            // The tests for r == 0 and k == 0 come first, so clue() is never asked for row or
            // column -1.
            const bool numberedCell = r == 0 || k == 0 || g.clue(k, r - 1) || g.clue(k - 1, r);
            if (!numberedCell)
                continue;
            ++n;
            QByteArray across;
            QByteArray down;
            if (r == 0 && k == 0) {
                across = numbered("???? %d -", n);
                down = numbered("????? %d |", n);
            } else if (r == 0 && g.clue(k - 1, 0)) {
                down = g.part(k - 1, 0, 1);
                across = k < w - 1 && !g.clue(k + 1, 0) ? numbered("????? %d -", n) : kOneSpace;
            } else if (r == 0) {
                down = numbered("????? %d |", n);
                across = kEmpty;
            } else if (k == 0 && g.clue(0, r - 1)) {
                across = g.part(0, r - 1, 2);
                down = r < h - 1 && !g.clue(0, r + 1) ? numbered("????? %d |", n) : kOneSpace;
            } else if (k == 0) {
                down = kEmpty;
                across = numbered("???? %d -", n);
            } else if (g.clue(k, r - 1)) {
                if (g.parts(k, r - 1) >= 2)
                    down = g.part(k, r - 1, 2);
                else if (r >= h - 2 || g.clue(k, r + 1))
                    down = kOneSpace;
                else
                    down = g.part(k, r - 1, 1);
                across = g.clue(k - 1, r) ? g.part(k - 1, r, 1) : kEmpty;
            } else {
                // Above a letter, to the left a clue.
                down = kOneSpace;
                // The across line stays one space when the clue to the left does not start a word
                // here. It is used only when that clue has one part, has no clue below it, and the
                // next cell in the row is a letter not near the right edge.
                const bool endsHere = r < h - 1 && !g.clue(k - 1, r + 1) && g.parts(k - 1, r) < 2 &&
                                      (k >= w - 2 || g.clue(k + 1, r));
                across = endsHere ? kOneSpace : g.part(k - 1, r, 1);
            }
            files.across += across + '\n';
            files.down += down + '\n';
        }
        files.solution += '\n';
    }
    // Four lines holding one space each end the solution file.
    files.solution += QByteArray(" \n").repeated(4);

    files.appletTag = "<p>\n";
    // 30 pixels per cell plus fixed margins; a 15 by 15 grid gives 458 by 538.
    files.appletTag += "<applet code=\"kryds.class\" width=\"" + QByteArray::number(w * 30 + 8) +
                       "\" height=\"" + QByteArray::number(h * 30 + 88) + "\">\n";
    files.appletTag += "\t<param name=\"model\" value=\"" + modelName + "\">\n";
    files.appletTag += "\t<param name=\"X\" value=\"" + QByteArray::number(w) + "\">\n";
    files.appletTag += "\t<param name=\"Y\" value=\"" + QByteArray::number(h) +
                       "\">Your browser do not support java - sorry\n";
    files.appletTag += "</applet>\n</p>\n";
    return files;
}

// The dot counts only after the last separator. "C:/a.b/kryds" stays as it is, while
// "C:/a/kryds.txt" becomes "C:/a/kryds".
QString baseName(const QString& chosen) {
    const qsizetype dot = chosen.lastIndexOf(u'.');
    const qsizetype folder = std::max(chosen.lastIndexOf(u'/'), chosen.lastIndexOf(u'\\'));
    return dot > folder ? chosen.left(dot) : chosen;
}

// With no slash, the part after a drive colon is taken ("C:kryds" gives "kryds"). With neither,
// cut + 1 is 0 and the whole base is returned.
QString modelName(const QString& base) {
    qsizetype cut = std::max(base.lastIndexOf(u'/'), base.lastIndexOf(u'\\'));
    if (cut < 0)
        cut = base.lastIndexOf(u':');
    return base.mid(cut + 1);
}

// A CR already before '\n' is kept, so "\r\n" becomes "\r\r\n".
QByteArray withCrLf(const QByteArray& text) {
    QByteArray out;
    out.reserve(text.size() + text.count('\n'));
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

namespace {

// The template must contain exactly kEmptyDataElement for playerPage to fill it in.
const QByteArray kDataElementStart = R"(<script id="tavlix-crossword" type="application/json">)";
const QByteArray kEmptyDataElement = kDataElementStart + "null</script>";

// A JSON string of any text; '<' is escaped too, so that nothing in it can
// close the script element it stands in.
QByteArray jsonString(const QString& text) {
    QString out = u"\""_s;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'"' || c == u'\\')
            out += u'\\' + ch;
        else if (c < 0x20 || c == u'<' || c == u'>' || c == u'&')
            out += u"\\u"_s + QString::number(c, 16).rightJustified(4, u'0');
        else
            out += ch;
    }
    return (out + u'"').toUtf8();
}

// Read from the Qt resources. When it is missing, the empty template leaves playerPage with an
// empty page.
QByteArray playerTemplate() {
    QFile file(u":/web/player.html"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void cannotOpen(const QString& name) {
    platform::showMessage(u"Kan ikke åbne %1"_s.arg(name), u"Fejl - Kan ikke åbne"_s);
}

// An open file that remembers whether every byte went out.
class TextFile {
public:
    // written_ starts true and, once false, stays false, so later writes to a failed file are
    // skipped.
    explicit TextFile(const QString& name) : file_(name) {}
    bool open() {
        if (file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return true;
        cannotOpen(file_.fileName());
        return false;
    }
    void write(const QByteArray& text) {
        const QByteArray bytes = withCrLf(text);
        written_ = written_ && file_.write(bytes) == bytes.size();
    }
    void writeRaw(const QByteArray& bytes) {
        written_ = written_ && file_.write(bytes) == bytes.size();
    }
    // Closes the file; a file that did not get all its bytes (a full disk)
    // is reported, since the page would show a broken crossword.
    bool close() {
        // Flushed before close so that a failure in the buffered bytes still counts.
        written_ = written_ && file_.flush();
        file_.close();
        if (!written_)
            platform::showMessage(u"Kan ikke skrive %1"_s.arg(file_.fileName()),
                                  u"Fejl - Kan ikke skrive"_s);
        return written_;
    }

private:
    QFile file_;
    bool written_ = true;
};

} // namespace

// Base64 output contains no quote or '<', so the two files need no escaping inside the JSON.
QByteArray playerPage(const QByteArray& modelName, const QByteArray& solutionFile,
                      const QByteArray& clueFile) {
    QByteArray page = playerTemplate();
    const QByteArray data = kDataElementStart +
                            "{\"model\":" + jsonString(QString::fromUtf8(modelName)) +
                            ",\"los\":\"" + solutionFile.toBase64() + "\",\"led\":\"" +
                            clueFile.toBase64() + "\"}</script>";
    return page.replace(kEmptyDataElement, data);
}

bool write(const Samling& grid, const QString& base) {
    const QString model = modelName(base);
    const Files files = build(grid, platform::toWin1252(model));

    // All three are opened before anything is written, in this order.
    TextFile solution(base + u".los"_s);
    TextFile clues(base + u".led"_s);
    TextFile downList(QString::fromLatin1(kDownListFile));
    // Because of the short-circuit, a failure stops the opening. Files opened before it are
    // already truncated to empty.
    if (!solution.open() || !clues.open() || !downList.open())
        return false;
    downList.write(files.down);
    // Closed before reading back, so its bytes are all on disk.
    bool ok = downList.close();
    clues.write(files.across + " \n");
    // The down list comes back from its file, as text.
    QFile again(QString::fromLatin1(kDownListFile));
    if (again.open(QIODevice::ReadOnly)) {
        // The read-back text has CR LF line ends. Turning them back to "\n" keeps write from
        // doubling the CRs.
        clues.write(again.readAll().replace("\r\n", "\n"));
    } else {
        cannotOpen(again.fileName());
        ok = false;
    }
    clues.write(QByteArray(" \n").repeated(4));
    // clues.close() comes first so the file is closed even when ok is already false.
    ok = clues.close() && ok;
    solution.write(files.solution);
    ok = solution.close() && ok;

    TextFile tag(base + u"_applet_tag.htm"_s);
    if (!tag.open())
        return false;
    tag.write(files.appletTag);
    ok = tag.close() && ok;

    // Our own player, with both files inside it as they were written.
    TextFile page(base + u".html"_s);
    if (!page.open())
        return false;
    // An unreadable file embeds as empty bytes.
    auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Written as is: the page is not passed through withCrLf.
    page.writeRaw(playerPage(model.toUtf8(), bytesOf(base + u".los"_s), bytesOf(base + u".led"_s)));
    return page.close() && ok;
}

} // namespace WebExport
