#include "KtdWriter.h"

#include "KtdNumber.h"

#include "platform/Messages.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace KtdWriter {
namespace {

// Builds the text of one file. Text mode: every LF, also inside clue texts,
// is written as CR LF. Most pieces are short numbers; they are copied as
// whole slots into spare room at the end, which is much faster than copies
// of varying length.
class Builder {
public:
    explicit Builder(qsizetype expectedSize, NumberStyle style = NumberStyle::SixDigits)
        : style_(style) {
        out_.reserve(expectedSize + kSpare);
    }

    QByteArray result() {
        out_.resize(size_);
        return std::move(out_);
    }

    void line() { piece("\r\n", 2); }
    void text(std::string_view s) { piece(s.data(), s.size()); }
    void number(long long v) {
        room(24);
        size_ = std::to_chars(end(), end() + 24, v).ptr - out_.data();
    }
    void tabInt(long long v) {
        byte('\t');
        number(v);
    }
    void real(double v) {
        if (style_ == NumberStyle::SixDecimals) {
            const std::string fixed = KtdNumber::formatFixed(v);
            piece(fixed.data(), fixed.size());
            return;
        }
        const std::string_view s = numbers_.format(v);
        room(s.size());
        // A cached text sits in a whole slot that may be copied as one.
        std::memcpy(end(), s.data(), s.size() <= size_t(kSpare) ? size_t(kSpare) : s.size());
        size_ += qsizetype(s.size());
    }
    void tabReal(double v) {
        byte('\t');
        real(v);
    }
    void textByte(char c) {
        if (c == '\n')
            line();
        else
            byte(c);
    }

    void cell(const KPoint& c) {
        line();
        if (c.Led)
            clueCell(c);
        else
            letterCell(c);
    }

    void letterCell(const KPoint& cell) {
        text("\tBOGSTAV\t\"");
        textByte(cell.Tekst[0]); // a cell without a letter gives a NUL byte
        text("\"");
        tabReal(cell.Hoj[0]);
        tabInt(cell.DefVaegt[0]);
        tabReal(cell.Vaegt[0]);
        tabReal(cell.Op[0]);
        tabReal(cell.Reserve);
        flags(cell);
    }

    void clueCell(const KPoint& cell) {
        text("\tLEDEORD\t\"");
        for (int i = 0; i < KPoint::kTextSize && cell.Tekst[i]; ++i) {
            // The format has no escape for a quote inside the text; writing
            // one would cut the crossword short on reading, so it becomes an
            // apostrophe.
            textByte(cell.Tekst[i] == '"' ? '\'' : cell.Tekst[i]);
        }
        text("\"");
        for (int i = 0; i < RelaFont::kEntries; ++i) {
            tabReal(cell.Hoj[i]);
            tabInt(cell.DefVaegt[i]);
            tabReal(cell.Vaegt[i]);
            tabReal(cell.Op[i]);
        }
        flags(cell);
    }

    void kodeFelt(const KodeFelt& felt) {
        line();
        text("KODEFELT\t");
        real(felt.Hoj[0]);
        tabInt(felt.DefVaegt[0]);
        tabReal(felt.Vaegt[0]);
        tabReal(felt.Op[0]);
        tabReal(felt.Reserve);
        tabInt(felt.Kode);
        tabInt(felt.Kol);
        tabInt(felt.Raekke);
    }

    void picture(const Tegning& picture, bool last) {
        line();
        number(static_cast<quint32>(picture.DibStoerrelse));
        tabInt(picture.Kol);
        tabInt(picture.Raekke);
        tabReal(picture.BreddeFelter);
        tabReal(picture.HojdeFelter);
        tabReal(picture.ForskydY);
        tabReal(picture.ForskydX);
        line();
        for (char c : picture.Filnavn.left(Tegning::kPathSize - 1))
            textByte(c);
        line();
        text(last ? "-" : "+");
    }

private:
    static constexpr qsizetype kSpare = KtdNumber::Formatter::kSlot;

    char* end() { return out_.data() + size_; }
    // Makes sure n bytes and a slot more fit behind the end.
    void room(size_t n) {
        if (size_ + qsizetype(n) + kSpare > out_.size())
            out_.resize(std::max(out_.size() * 2, size_ + qsizetype(n) + kSpare));
    }
    void byte(char c) {
        room(1);
        out_.data()[size_++] = c;
    }
    void piece(const char* s, size_t n) {
        room(n);
        std::memcpy(end(), s, n);
        size_ += qsizetype(n);
    }
    void flags(const KPoint& cell) {
        text(cell.HojreKant ? "\t1" : "\t0");
        text(cell.BundKant ? "\t1" : "\t0");
    }

    NumberStyle style_;
    QByteArray out_;
    qsizetype size_ = 0;
    KtdNumber::Formatter numbers_;
};

} // namespace

QByteArray Bytes(const KrydsDokument& doc) {
    const int bredde = doc.grid.Bredde();
    const int hojde = doc.grid.Hojde();
    // A clue cell with default layout takes about 500 bytes.
    Builder file(64 + qsizetype(bredde) * hojde * 520);
    file.number(bredde);
    file.tabInt(hojde);
    for (int r = 0; r < hojde; ++r) {
        file.line();
        file.text("BEGIN");
        file.tabInt(r);
        for (int c = 0; c < bredde; ++c) {
            file.cell(doc.grid.Cell(c + 1, r + 1));
        }
        file.line();
        file.text("END");
        file.tabInt(r);
    }
    for (const KodeFelt& felt : doc.kodeFelter)
        file.kodeFelt(felt);
    if (!doc.tegninger.empty()) {
        file.line();
        file.text("IMAGES");
        file.line();
        for (size_t i = 0; i < doc.tegninger.size(); ++i)
            file.picture(doc.tegninger[i], i + 1 == doc.tegninger.size());
    }
    return file.result();
}

QByteArray CellRecord(const KPoint& cell, NumberStyle style) {
    Builder record(600, style);
    record.cell(cell);
    return record.result();
}

bool Write(KrydsDokument& doc, const QString& path) {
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
