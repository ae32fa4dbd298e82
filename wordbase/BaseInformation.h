#pragma once

#include <QByteArray>
#include <QString>

class SymBase;

// The text of "&Information": how much of the machine's memory is in use,
// then the word-database library's own report of the word base.
QString baseInformation(SymBase& base);

namespace wordbase {

// Memory in use in percent (0 to 100) from the text of /proc/meminfo:
// 100 × (MemTotal − MemAvailable) / MemTotal; 0 when either line is missing
// or makes no sense.
int memoryLoadFrom(const QByteArray& meminfo);
// The same from this machine's /proc/meminfo; 0 when it cannot be read.
int memoryLoad();

} // namespace wordbase
