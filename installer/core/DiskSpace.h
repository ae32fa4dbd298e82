#pragma once

#include <QChar>
#include <QString>
#include <functional>

// How much room the chosen programs take and how much the install drive
// has, in megabytes, and the two ways the pages show these numbers.
namespace installer {

struct WizardState;

// Megabytes the chosen programs need: the solver 88 (3 when compact), the
// builder 20, the drawing program 160; and, when anything is chosen, 3 for
// the shared files and 160 more when a browser update comes along.
double spaceNeeded(const WizardState& state, bool browserUpdateNeeded);

// Free megabytes, rounded, on the host folder behind a drive letter; 0 when
// the drive cannot be asked.
double spaceAvailable(QChar drive);

// What spaceAvailable asks: the free bytes of a host folder, -1 when it
// cannot tell. Tests put their own answers in; an empty query restores the
// file system's.
using FreeBytesQuery = std::function<qint64(const QString& hostFolder)>;
void setFreeBytesQuery(FreeBytesQuery query);

// Free space as the pages show it: "N Mb" up to 1000 Mb, above that the
// edition's word for plenty.
QString freeSpaceText(double megabytes, const QString& plenty);
// Needed space: "N Mb" from 2 Mb on, below that in kilobytes ("N Kb").
QString neededSpaceText(double megabytes);

} // namespace installer
