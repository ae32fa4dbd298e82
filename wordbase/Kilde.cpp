/*
 * Keeps a fixed array of names indexed by code, with slots 0 and 1 preset to "Ukendt". read fills
 * free slots from 2 upward out of a text file, one line per name. Lookups scan from 1 up to
 * capacity and treat the first empty slot as the end of the filled part, so a line "Ukendt" maps
 * to code 1.
 */
#include "Kilde.h"

#include <QFile>
#include <QString>
#include <algorithm>

Kilde::Kilde(QByteArray fileName, int capacity)
    : fileName_(std::move(fileName)), capacity_(std::clamp(capacity, 2, kMaxEntries)) {
    names_[0] = "Ukendt";
    names_[1] = "Ukendt";
}

bool Kilde::read() {
    QFile file(QString::fromLocal8Bit(fileName_));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Each line takes at most one new entry, so the file can never over-fill
    // the table; the end marker counts as one of the lines.
    for (int lines = 0; lines < capacity_ - 2 && !file.atEnd(); ++lines) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        line.truncate(kMaxLineBytes);
        // Lines that are skipped still count toward the capacity - 2 limit.
        if (line.isEmpty() || line.startsWith("**SLUT**"))
            continue;
        findOrAdd(line);
    }
    return true;
}

QByteArray Kilde::name(int code) const {
    if (code < 0 || code >= capacity_)
        return {};
    return names_[size_t(code)];
}

int Kilde::code(const QByteArray& name) const {
    for (int i = 1; i < capacity_ && !names_[size_t(i)].isEmpty(); ++i) {
        if (names_[size_t(i)] == name)
            return i;
    }
    return -1;
}

int Kilde::findOrAdd(const QByteArray& name) {
    for (int i = 1; i < capacity_; ++i) {
        QByteArray& entry = names_[size_t(i)];
        if (entry.isEmpty()) {
            entry = name;
            return i;
        }
        if (entry == name)
            return i;
    }
    return -1;
}
