/*
 * Estimates the megabytes an installation needs from the wizard's choices and asks the file system
 * how much is free on the chosen drive. The free-space question goes through a replaceable query
 * kept in a function-local static, so tests can substitute answers. The two formatting functions
 * turn either figure into page text.
 */
#include "DiskSpace.h"

#include "WizardState.h"

#include "platform/DrivePaths.h"

#include <QStorageInfo>
#include <cmath>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

constexpr double kBytesPerMegabyte = 1048576.0;

// Returns -1 when the volume is invalid or not ready.
qint64 storageFreeBytes(const QString& hostFolder) {
    const QStorageInfo storage(hostFolder);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

// Created on first use, holding the file-system query until setFreeBytesQuery replaces it.
FreeBytesQuery& freeBytesQuery() {
    static FreeBytesQuery query = storageFreeBytes;
    return query;
}

} // namespace

double spaceNeeded(const WizardState& state, bool browserUpdateNeeded) {
    double needed = 0;
    if (state.solverSelected) {
        needed += 88;
        // The compact solver totals 88 - 85 = 3.
        if (state.solverCompact)
            needed -= 85;
    }
    if (state.generatorSelected)
        needed += 20;
    if (state.drawerSelected)
        needed += 160;
    // Extras are added only when something is chosen. For example, the builder alone with a
    // browser update gives 20 + 3 + 160 = 183.
    if (needed > 0.004) {
        needed += 3;
        if (browserUpdateNeeded)
            needed += 160;
    }
    return needed;
}

double spaceAvailable(QChar drive) {
    const QString folder = platform::driveFolder(drive);
    // A drive with no host folder is not asked and counts as -1.
    const qint64 bytes = folder.isEmpty() ? -1 : freeBytesQuery()(folder);
    // An unknown amount (-1 byte) rounds to nothing; adding 0.0 turns the
    // rounded -0 into a plain 0 for the display.
    return std::round(double(bytes) / kBytesPerMegabyte) + 0.0;
}

void setFreeBytesQuery(FreeBytesQuery query) {
    // An empty std::function puts the default query back.
    freeBytesQuery() = query ? std::move(query) : FreeBytesQuery(storageFreeBytes);
}

QString freeSpaceText(double megabytes, const QString& plenty) {
    if (megabytes > 1000)
        return plenty;
    // Exactly 1000 still shows "1000 Mb".
    return QString::number(std::llround(megabytes)) + u" Mb"_s;
}

QString neededSpaceText(double megabytes) {
    if (megabytes >= 2)
        return QString::number(std::llround(megabytes)) + u" Mb"_s;
    // Below 2 Mb, 1.5 shows as "1536 Kb" and 0 as "0 Kb".
    return QString::number(std::llround(megabytes * 1024)) + u" Kb"_s;
}

} // namespace installer
