#pragma once

#include "app/core/VorkelSettings.h"
#include "model/KrydsDokument.h"

#include <QStringList>
#include <optional>

// The commands of vorkel-batch. Each takes the arguments after its name and
// returns the exit status; after Usage the caller shows the usage text.
namespace batch {

enum Exit { Ok = 0, Failed = 1, Usage = 2 };

int convert(const QStringList& args);
int png(const QStringList& args);
int pdf(const QStringList& args);
int image(const QStringList& args);
int tiff(const QStringList& args);
int series(const QStringList& args);
int web(const QStringList& args);
int words(const QStringList& args);

// The drawing program's settings as it starts without a Vorkel.ini: the tool
// keeps no settings file, and its pictures must not depend on the folder it
// is run in.
const VorkelSettings& programSettings();

// The crossword in path as a new window of the program holds it; nothing
// when it could not be read (the reader has said why).
std::optional<KrydsDokument> readCrossword(const QString& path);

} // namespace batch
