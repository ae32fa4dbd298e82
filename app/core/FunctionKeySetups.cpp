/*
 * Holds a fixed set of cell layouts, one per slot, and saves them to or loads them from one file
 * in the start directory. store() copies a cell into a slot without its clue. fileBytes() writes
 * one cell record per slot in slot order, and load() reads them back in that same order.
 * loadOnce() loads only on its first call.
 */
#include "FunctionKeySetups.h"

#include "model/KtdInput.h"
#include "model/KtdReader.h"
#include "model/KtdWriter.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

FunctionKeySetups::FunctionKeySetups(QString startDirectory)
    : startDirectory_(std::move(startDirectory)) {
    // Every slot starts with no clue, these line settings and right and bottom edges, and keeps
    // them until it is stored or loaded.
    for (KPoint& slot : slots_) {
        slot.SetClue("");
        slot.SetLines(38, 0, 100, 0);
        slot.HojreKant = true;
        slot.BundKant = true;
    }
}

void FunctionKeySetups::store(int i, const KPoint& cell) {
    // An index outside 0 to kSlots-1 is ignored.
    if (i < 0 || i >= kSlots)
        return;
    slots_[size_t(i)] = cell;
    slots_[size_t(i)].SetClue("");
}

QByteArray FunctionKeySetups::fileBytes() const {
    QByteArray bytes;
    for (const KPoint& slot : slots_)
        bytes += KtdWriter::CellRecord(slot, KtdWriter::NumberStyle::SixDecimals);
    return bytes;
}

bool FunctionKeySetups::save() const {
    // The file name is relative, so the whole process's current directory is switched to the start
    // directory first.
    QDir::setCurrent(startDirectory_);
    const QString name = QString::fromLatin1(kFileName);
    QSaveFile file(name);
    const QByteArray bytes = fileBytes();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        platform::showMessage(u"Kan ikke åbne %1"_s.arg(name), u"Fejl"_s, platform::Icon::Stop);
        return false;
    }
    return true;
}

bool FunctionKeySetups::load() {
    QDir::setCurrent(startDirectory_);
    const QString name = QString::fromLatin1(kFileName);
    QFile file(name);
    if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly)) {
        platform::showMessage(name, u"Fejl - Kan ikke åbne"_s, platform::Icon::Stop);
        return false;
    }
    const QByteArray bytes = file.readAll();
    KtdInput in(bytes);
    // Records fill the slots in order; a parse failure stops reading, yet load still returns true.
    for (KPoint& slot : slots_) {
        if (in.failed() || in.atEnd())
            break; // a short file leaves the remaining slots as they were
        KtdReader::ReadCell(in, slot);
    }
    return true;
}

void FunctionKeySetups::loadOnce() {
    if (loaded_)
        return;
    // Set before loading, so a missing file is reported once and is not retried on later calls.
    loaded_ = true;
    load();
}
