/*
 * Works out the folder that stands in for the Windows system from the environment, falling back to
 * the home folder, and creates that folder on each call.
 */
#include "SystemPrefix.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString systemPrefix() {
    QString prefix = qEnvironmentVariable("TAVLIX_PREFIX");
    if (prefix.isEmpty()) {
        QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        if (dataHome.isEmpty()) {
            QString home = qEnvironmentVariable("HOME");
            if (home.isEmpty()) {
                home = QDir::homePath();
            }
            // For example, HOME=/home/a with no XDG_DATA_HOME gives /home/a/.local/share/tavlix.
            dataHome = home + QStringLiteral("/.local/share");
        }
        prefix = dataHome + QStringLiteral("/tavlix");
    }
    // An absolute, clean form, so that drive mapping can compare host paths
    // against it textually.
    prefix = QDir::cleanPath(QFileInfo(prefix).absoluteFilePath());
    // mkpath also creates any missing parents; its result is not checked, and the path is returned
    // either way.
    QDir().mkpath(prefix);
    return prefix;
}

QString runtimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        return runtime;
    }
    // Without a runtime folder the prefix is used, and it is created by this call.
    return systemPrefix();
}

} // namespace platform
