#pragma once

#include <QString>

// Where the program finds the suite's own libraries: beside itself, under
// the name the installation gives them ("wordbase.dll") when that file is
// there, else under the build's name ("wordbase", which the loader
// completes to libwordbase.so).
QString suiteLibraryPath(const QString& name);
