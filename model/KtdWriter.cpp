#include "KtdWriter.h"

#include "KtdNumber.h"

#include "platform/Messages.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace KtdWriter {
namespace {

// Files are text files with CR LF line ends, also inside clue texts.
void appendTextByte(QByteArray& out, char c)
{
    if (c == '\n')
        out.append("\r\n");
    else
        out.append(c);
}

void appendLine(QByteArray& out)
{
    out.append("\r\n");
}

void appendTabDouble(QByteArray& out, double v)
{
    out.append('\t');
    KtdNumber::appendDouble(out, v);
}

void appendTabInt(QByteArray& out, long long v)
{
    out.append('\t');
    out.append(QByteArray::number(v));
}

void appendFlags(QByteArray& out, const KPoint& cell)
{
    out.append(cell.HojreKant ? "\t1" : "\t0");
    out.append(cell.BundKant ? "\t1" : "\t0");
}

void appendLetterCell(QByteArray& out, const KPoint& cell)
{
    out.append("\tBOGSTAV\t\"");
    appendTextByte(out, cell.Tekst[0]); // a cell without a letter gives a NUL byte
    out.append('"');
    appendTabDouble(out, cell.Hoj[0]);
    appendTabInt(out, cell.DefVaegt[0]);
    appendTabDouble(out, cell.Vaegt[0]);
    appendTabDouble(out, cell.Op[0]);
    appendTabDouble(out, cell.Reserve);
    appendFlags(out, cell);
}

void appendClueCell(QByteArray& out, const KPoint& cell)
{
    out.append("\tLEDEORD\t\"");
    for (int i = 0; i < KPoint::kTextSize && cell.Tekst[i]; ++i) {
        // The format has no escape for a quote inside the text; writing one
        // would cut the crossword short on reading, so it becomes an apostrophe.
        appendTextByte(out, cell.Tekst[i] == '"' ? '\'' : cell.Tekst[i]);
    }
    out.append('"');
    for (int i = 0; i < RelaFont::kEntries; ++i) {
        appendTabDouble(out, cell.Hoj[i]);
        appendTabInt(out, cell.DefVaegt[i]);
        appendTabDouble(out, cell.Vaegt[i]);
        appendTabDouble(out, cell.Op[i]);
    }
    appendFlags(out, cell);
}

void appendKodeFelt(QByteArray& out, const KodeFelt& felt)
{
    appendLine(out);
    out.append("KODEFELT\t");
    KtdNumber::appendDouble(out, felt.Hoj[0]);
    appendTabInt(out, felt.DefVaegt[0]);
    appendTabDouble(out, felt.Vaegt[0]);
    appendTabDouble(out, felt.Op[0]);
    appendTabDouble(out, felt.Reserve);
    appendTabInt(out, felt.Kode);
    appendTabInt(out, felt.Kol);
    appendTabInt(out, felt.Raekke);
}

void appendPicture(QByteArray& out, const Tegning& picture, bool last)
{
    appendLine(out);
    out.append(QByteArray::number(static_cast<quint32>(picture.DibStoerrelse)));
    appendTabInt(out, picture.Kol);
    appendTabInt(out, picture.Raekke);
    appendTabDouble(out, picture.BreddeFelter);
    appendTabDouble(out, picture.HojdeFelter);
    appendTabDouble(out, picture.ForskydY);
    appendTabDouble(out, picture.ForskydX);
    appendLine(out);
    for (char c : picture.Filnavn.left(Tegning::kPathSize - 1))
        appendTextByte(out, c);
    appendLine(out);
    out.append(last ? '-' : '+');
}

} // namespace

QByteArray Bytes(const KrydsDokument& doc)
{
    const int bredde = doc.grid.Bredde();
    const int hojde = doc.grid.Hojde();
    QByteArray out;
    // A clue cell with default layout takes about 500 bytes.
    out.reserve(64 + qsizetype(bredde) * hojde * 520);
    out.append(QByteArray::number(bredde));
    out.append('\t');
    out.append(QByteArray::number(hojde));
    for (int r = 0; r < hojde; ++r) {
        appendLine(out);
        out.append("BEGIN\t");
        out.append(QByteArray::number(r));
        for (int c = 0; c < bredde; ++c) {
            const KPoint& cell = doc.grid.Cell(c + 1, r + 1);
            appendLine(out);
            if (cell.Led)
                appendClueCell(out, cell);
            else
                appendLetterCell(out, cell);
        }
        appendLine(out);
        out.append("END\t");
        out.append(QByteArray::number(r));
    }
    for (const KodeFelt& felt : doc.kodeFelter)
        appendKodeFelt(out, felt);
    if (!doc.tegninger.empty()) {
        appendLine(out);
        out.append("IMAGES");
        appendLine(out);
        for (size_t i = 0; i < doc.tegninger.size(); ++i)
            appendPicture(out, doc.tegninger[i], i + 1 == doc.tegninger.size());
    }
    return out;
}

bool Write(KrydsDokument& doc, const QString& path)
{
    QSaveFile file(path);
    // A crossword replaces a file, never a folder or a device.
    const QFileInfo target(path);
    const bool replaceable = !target.exists() || target.isFile();
    if (path.isEmpty() || !replaceable || !file.open(QIODevice::WriteOnly)) {
        platform::showMessage(u"Kan ikke åbne filen %1"_s.arg(path), u"Fejl"_s,
                              platform::Icon::Stop);
        return false;
    }
    const QByteArray bytes = Bytes(doc);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        platform::showMessage(
            u"Kan ikke skrive filen %1\n%2\nFilen på disken er ikke ændret."_s.arg(path, reason),
            u"Fejl"_s, platform::Icon::Stop);
        return false;
    }
    doc.modified = 0;
    doc.untitled = 0;
    return true;
}

} // namespace KtdWriter
