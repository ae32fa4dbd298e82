/*
 * Reads a crossword file into a KrydsDokument. ReadBytes checks width and height and resets the
 * grid. readCells then reads BEGIN/END rows of BOGSTAV and LEDEORD records, or hands the input to
 * RawCrossword when the first row does not start like one. readSections follows with KODEFELT
 * records and IMAGES lists until another word or the end. Once any read fails, KtdInput's failed
 * state makes every later read fail, so the remaining fields keep their defaults. Pictures are
 * loaded through the Context, so the disk loader can be replaced.
 */
#include "KtdReader.h"

#include "KtdInput.h"
#include "RawCrossword.h"

#include "platform/DrivePaths.h"
#include "platform/Messages.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cfloat>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;
using platform::Icon;
using platform::showMessage;

namespace KtdReader {
namespace {

const QString kPictureCaption = u"Indlæsning - tegning"_s;

// Values outside int, such as 3000000000, become INT_MAX instead of wrapping.
int clampToInt(long long v) {
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Clamping first keeps the cast defined; inside the range the fraction is dropped toward zero, so
// -2.7 gives -2.
int truncToInt(double v) {
    return static_cast<int>(std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// A layout value beyond float range becomes plus or minus FLT_MAX rather than infinity.
float toFloat(double v) {
    return static_cast<float>(
        std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// A failed read leaves target unchanged, so the member keeps its default.
template <typename T> void assign(T& target, const std::optional<T>& value) {
    if (value)
        target = *value;
}

void readField(KtdInput& in, double& target) {
    assign(target, in.field());
}

void readIntField(KtdInput& in, std::int32_t& target) {
    if (const auto v = in.field())
        target = truncToInt(*v);
}

void readInt(KtdInput& in, std::int32_t& target) {
    if (const auto v = in.integer())
        target = clampToInt(*v);
}

void readReal(KtdInput& in, double& target) {
    assign(target, in.real());
}

// Edge flags are extracted like a C++ bool: 0 or 1, anything else fails.
void readFlag(KtdInput& in, bool& target) {
    const auto v = in.integer();
    if (!v)
        return;
    // A value such as 2 fails the input, which stops all later reads, and leaves the flag true.
    if (*v != 0 && *v != 1) {
        in.fail();
        target = true;
        return;
    }
    target = *v == 1;
}

void reportUnknownKeyword(const QByteArray& word) {
    // Shown as C shows a string: up to its first NUL, cut so that the whole
    // text fits the 100-byte message the format has always used.
    const QByteArray shown = word.left(word.indexOf('\0') < 0 ? word.size() : word.indexOf('\0'));
    const QByteArray suffix = "<< strlen " + QByteArray::number(shown.size());
    // 99 bytes leave room for the NUL of a 100-byte message; for a 150-byte word the suffix "<<
    // strlen 150" takes 13 bytes, so 84 bytes of the word are shown and the text is exactly 99.
    const qsizetype room = 99 - 2 - suffix.size();
    const QByteArray text = ">>" + shown.left(std::max<qsizetype>(room, 0)) + suffix;
    showMessage(platform::fromWin1252(text),
                u"Ukendt streng i Kpoint\nSkal være enten bogstavs- eller ledeords-felt\n"
                u"Formentlig fejl i ktd-filen\n"_s,
                Icon::Exclamation);
}

// Tekst[1] is cleared first so the cell holds a one-byte text even if reading stops after the
// letter; then come the first line's four numbers and Reserve.
void readLetterCell(KtdInput& in, KPoint& cell) {
    cell.Led = 0;
    cell.Tekst[1] = 0;
    if (!in.skipPast('"'))
        return;
    const int letter = in.get();
    if (letter < 0)
        return;
    cell.Tekst[0] = static_cast<char>(letter);
    in.get(); // the closing quote
    readField(in, cell.Hoj[0]);
    readIntField(in, cell.DefVaegt[0]);
    readField(in, cell.Vaegt[0]);
    readField(in, cell.Op[0]);
    readField(in, cell.Reserve);
}

void readClueCell(KtdInput& in, KPoint& cell) {
    cell.Led = 1;
    cell.Tekst[0] = 0;
    if (!in.skipPast('"'))
        return;
    // The text runs to the next quote byte, so a clue cannot contain one; the limit leaves room
    // for the NUL written after the loop.
    int length = 0;
    for (int c = in.get(); c >= 0 && c != '"'; c = in.get()) {
        // Longer texts are cut; the rest up to the closing quote is skipped.
        if (length < KPoint::kTextSize - 1)
            cell.Tekst[length++] = static_cast<char>(c);
    }
    cell.Tekst[length] = 0;
    // Clue cells carry four numbers for each of the kEntries lines and, unlike letter cells, no
    // Reserve.
    for (int i = 0; i < RelaFont::kEntries; ++i) {
        readField(in, cell.Hoj[i]);
        readIntField(in, cell.DefVaegt[i]);
        readField(in, cell.Vaegt[i]);
        readField(in, cell.Op[i]);
    }
}

// An unknown keyword is reported and no flags are read, so the cell keeps its contents and the
// following bytes are read as the next cell's keyword.
void readCellRecord(KtdInput& in, KPoint& cell) {
    const auto keyword = in.word();
    if (!keyword)
        return;
    if (*keyword == "BOGSTAV") {
        readLetterCell(in, cell);
    } else if (*keyword == "LEDEORD") {
        readClueCell(in, cell);
    } else {
        reportUnknownKeyword(*keyword);
        return;
    }
    readFlag(in, cell.HojreKant);
    readFlag(in, cell.BundKant);
}

void reportTruncated(int row) {
    showMessage(u"Filen slutter midt i krydsen (række %1)\nResten af felterne er tomme"_s.arg(row),
                u"Advarsel"_s, Icon::Exclamation);
}

// Reads the rows of a .KTD file, or hands the whole file to the raw reading
// when the first row does not start like one.
void readCells(KtdInput& in, KrydsDokument& doc) {
    const int bredde = doc.size.Bredde;
    const int hojde = doc.size.Hojde;
    for (int r = 0; r < hojde; ++r) {
        const auto header = in.word();
        // No header on the first row means the file is not a .KTD at all, so it goes to the raw
        // reader rather than being reported as truncated.
        if (!header && r > 0) {
            // A .KTD file that ends early: what was read stays, the rest is default.
            reportTruncated(r + 1);
            return;
        }
        if (!header || (*header != "BEGIN" && *header != "EGIN")) {
            // The raw reader continues from the current position, after the sizes and the word
            // just read.
            RawCrossword::ReadGrid(in, doc.grid);
            return;
        }
        // The row number is consumed but not compared with r.
        in.integer(); // the row number
        for (int c = 0; c < bredde; ++c)
            readCellRecord(in, doc.grid.Cell(c + 1, r + 1));
        in.word(); // "END"
        in.integer();
        // Any failure in the row, a bad edge flag included, is reported as the file ending at that
        // row, counted from 1.
        if (in.failed()) {
            reportTruncated(r + 1);
            return;
        }
    }
}

// Code fields use stream-style integer and real reads, where exponents are allowed, unlike cell
// layout numbers; the field is appended even when a read failed, with the unread members at their
// defaults.
void readKodeFelt(KtdInput& in, KrydsDokument& doc) {
    KodeFelt felt;
    readReal(in, felt.Hoj[0]);
    readInt(in, felt.DefVaegt[0]);
    readReal(in, felt.Vaegt[0]);
    readReal(in, felt.Op[0]);
    readReal(in, felt.Reserve);
    readInt(in, felt.Kode);
    readInt(in, felt.Kol);
    readInt(in, felt.Raekke);
    doc.kodeFelter.push_back(felt);
}

// The path stands on its own line after the sizes. Read it as a word that
// does not run past that line, so that a picture stored without a name does
// not swallow the continuation mark below it.
QByteArray readPicturePath(KtdInput& in) {
    in.skipBlanksInLine();
    if (!in.failed() && !in.atEnd() && in.peek() == '\n') {
        in.get();
        in.skipBlanksInLine();
    }
    // An empty line, or a second line end, gives an empty name and leaves that line end for the
    // caller.
    if (in.failed() || in.atEnd() || in.peek() == '\n')
        return {};
    return in.word().value_or(QByteArray());
}

// When the named picture cannot be loaded, help.bmp in the start directory is tried in its place;
// if that fails too, Dib and DibStoerrelse stay as they were.
void loadPicture(Tegning& picture, const Context& context) {
    if (auto loaded = context.loadPicture(picture.Filnavn)) {
        picture.Dib = std::move(loaded->dib);
        picture.DibStoerrelse = loaded->size;
        return;
    }
    showMessage(u"Alloc eller readfejl i ReadDib\nTegningen ikke indlæst\n"
                u"Fejl i fil eller ikke mere ledig memory ?"_s,
                platform::fromWin1252(picture.Filnavn), Icon::Exclamation);
    const QString help = QDir(context.startDirectory).filePath(u"help.bmp"_s);
    if (auto loaded = context.loadPicture(platform::toWin1252(help))) {
        picture.Dib = std::move(loaded->dib);
        picture.DibStoerrelse = loaded->size;
    }
}

// Returns false when the record is incomplete.
bool readPictureRecord(KtdInput& in, Tegning& picture, const Context& context) {
    // The stored size is read and discarded; DibStoerrelse comes from the loaded file instead.
    std::int32_t dibStoerrelse = 0;
    readInt(in, dibStoerrelse);
    readInt(in, picture.Kol);
    readInt(in, picture.Raekke);
    // Starting from the picture's current values lets a failed field keep them, and ForskydX stays
    // 0 for the three-size form.
    double bredde = picture.BreddeFelter, hojde = picture.HojdeFelter;
    double forskydY = picture.ForskydY, forskydX = 0.0;
    readField(in, bredde);
    readField(in, hojde);
    readField(in, forskydY);
    // The single byte after the third size decides the form: a line end means the older three-size
    // record.
    const int c = in.get();
    if (c >= 0 && c != '\n') {
        // The four-size form; the older form ends its line after three.
        in.unget();
        readField(in, forskydX);
    }
    picture.BreddeFelter = toFloat(bredde);
    picture.HojdeFelter = toFloat(hojde);
    picture.ForskydY = toFloat(forskydY);
    picture.ForskydX = toFloat(forskydX);
    picture.setFilnavn(readPicturePath(in));
    if (in.failed())
        return false;
    in.get(); // the line end after the path
    loadPicture(picture, context);
    return true;
}

// Each record is followed by '+' for another or '-' for the last. Any other mark shows that byte,
// the next three non-blank bytes and the file offset, and drops every picture read so far. Running
// out before a '-' keeps the pictures, with a warning.
std::vector<Tegning> readPictures(KtdInput& in, const Context& context) {
    std::vector<Tegning> pictures;
    while (!in.failed() && !in.atEnd()) {
        Tegning picture;
        if (!readPictureRecord(in, picture, context))
            break;
        pictures.push_back(std::move(picture));
        const int mark = in.get();
        if (mark == '-')
            return pictures;
        if (mark == '+')
            continue; // every record is kept, loaded or not
        if (mark < 0)
            break;

        char seen[3] = {' ', ' ', ' '};
        for (char& s : seen) {
            int b = in.get();
            while (b >= 0 && KtdInput::isBlank(b))
                b = in.get();
            if (b < 0)
                break;
            s = static_cast<char>(b);
        }
        // A NUL mark is shown as the character '0'.
        const QChar found = mark == 0 ? u'0' : platform::fromWin1252(QByteArray(1, char(mark)))[0];
        const QString three = platform::fromWin1252(QByteArray(seen, 3));
        showMessage(u"Ikke Plus opdaget: >%1<\n(%2,%3,%4)\nposition %5"_s.arg(found)
                        .arg(three[0])
                        .arg(three[1])
                        .arg(three[2])
                        .arg(in.position()),
                    kPictureCaption);
        return {};
    }
    showMessage(u"EOF uden minus\nMulig fejl i din ktd-fil"_s, kPictureCaption, Icon::Exclamation);
    return pictures;
}

// Sections may repeat in any order: code fields accumulate, while a later IMAGES section replaces
// the pictures of an earlier one. The first other word, or the end, stops reading.
void readSections(KtdInput& in, KrydsDokument& doc, const Context& context) {
    doc.kodeFelter.clear();
    while (const auto word = in.word()) {
        if (*word == "KODEFELT")
            readKodeFelt(in, doc);
        else if (*word == "IMAGES")
            doc.tegninger = readPictures(in, context);
        else
            break;
    }
}

} // namespace

Context Context::forCurrentFolder() {
    Context context;
    // The start directory is fixed when the context is made, so help.bmp is looked for in the
    // folder that was current then.
    context.startDirectory = QDir::currentPath();
    context.loadPicture = loadPictureFromDisk;
    return context;
}

// Names in crossword files are Windows-1252 bytes; they are decoded and turned into a host path
// before loading.
std::optional<DibFile::Loaded> loadPictureFromDisk(const QByteArray& path) {
    return DibFile::Load(platform::hostPath(platform::fromWin1252(path)));
}

void ReadCell(KtdInput& in, KPoint& cell) {
    readCellRecord(in, cell);
}

Result ReadBytes(KrydsDokument& doc, QByteArrayView bytes, const Context& context) {
    KtdInput in(bytes);
    const auto bredde = in.integer();
    const auto hojde = in.integer();
    // Both sizes must lie in 1..kMaxSide, so "13 10" gives a grid 13 wide and 10 high; otherwise
    // the document is left untouched.
    if (!bredde || !hojde || *bredde < 1 || *bredde > kMaxSide || *hojde < 1 || *hojde > kMaxSide) {
        showMessage(u"Meget\nunderligt\ninput\n\nDet er vist ikke en Rå-kryds eller en ktd-fil\n"
                    u"Afbryder"_s,
                    u"Advarsel"_s, Icon::Stop);
        return Result::BadSize;
    }
    doc.resetGrid(static_cast<int>(*bredde), static_cast<int>(*hojde));
    readCells(in, doc);
    readSections(in, doc, context);
    // A file that was read counts as saved and named, even after a truncation warning or a picture
    // error.
    doc.modified = 0;
    doc.untitled = 0;
    return Result::Read;
}

Result Read(KrydsDokument& doc, const QString& path, const Context& context) {
    QFile file(path);
    // Only regular files: a device or a pipe would never end.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        showMessage(path, u"Fejl - Kan ikke åbne"_s, Icon::Stop);
        return Result::CannotOpen;
    }
    // The whole file is read at once, and KtdInput then works only on these bytes.
    const QByteArray bytes = file.readAll();
    file.close();
    return ReadBytes(doc, bytes, context);
}

} // namespace KtdReader
