#include "BaseInformation.h"

#include "SymBase.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace wordbase {

namespace {

// The kB figure of a line "Name:   12345 kB", or -1.
qint64 kilobytes(const QList<QByteArray>& lines, const QByteArray& name) {
    for (const QByteArray& line : lines) {
        if (!line.startsWith(name + ':'))
            continue;
        QByteArray figure = line.mid(name.size() + 1).trimmed();
        if (figure.endsWith(" kB"))
            figure.chop(3);
        bool ok = false;
        const qint64 value = figure.trimmed().toLongLong(&ok);
        return ok && value >= 0 ? value : -1;
    }
    return -1;
}

} // namespace

int memoryLoadFrom(const QByteArray& meminfo) {
    const QList<QByteArray> lines = meminfo.split('\n');
    const qint64 total = kilobytes(lines, "MemTotal");
    const qint64 available = kilobytes(lines, "MemAvailable");
    if (total <= 0 || available < 0)
        return 0;
    // More available than there is would be a kernel's slip; it is no load.
    const qint64 used = std::max<qint64>(total - available, 0);
    return int(100 * used / total);
}

int memoryLoad() {
    QFile file(u"/proc/meminfo"_s);
    // /proc files report no size; readAll reads until the end all the same.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return memoryLoadFrom(file.readAll());
}

} // namespace wordbase

QString baseInformation(SymBase& base) {
    QByteArray text = "Procent memory brugt: " + QByteArray::number(wordbase::memoryLoad()) + '\n';
    text += QByteArray(39, '-') + '\n';
    // The library writes its lines Windows-style; the message box wants
    // plain line feeds.
    return platform::fromWin1252(base.status(text)).replace(u"\r\n"_s, u"\n"_s);
}
