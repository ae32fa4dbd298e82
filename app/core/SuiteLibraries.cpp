/*
 * Builds the path to a library in the program's own folder, taking the ".dll" name when that file
 * exists.
 */
#include "SuiteLibraries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString suiteLibraryPath(const QString& name) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString installed = programFolder.filePath(name + u".dll"_s);
    return QFileInfo::exists(installed) ? installed : programFolder.filePath(name);
}
