// tavlix-uninstall: takes an installation of the suite away again, going by
// the uninstall log the installer wrote. On the installation medium and in
// the install folder it is called UnInst.exe.

#include "Uninstaller.h"

#include "platform/DrivePaths.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// These codes are the exit statuses that the usage text promises.
enum Exit { Done = 0, Failed = 1, Usage = 2 };

void printUsage(FILE* to) {
    std::fputs("usage: tavlix-uninstall [FOLDER]\n"
               "\n"
               "Removes the installation in FOLDER (a host folder or a Windows path such as\n"
               "\"C:\\Program Files\\Kryds Quibo\"), by default the folder this program is in:\n"
               "every file its UnInst.inf lists, the folders left empty, its shortcuts and its\n"
               "uninstall entry. Files the installation did not put there stay.\n"
               "\n"
               "exit status: 0 removed, 1 no installation there or a file could not be\n"
               "removed, 2 wrong arguments\n",
               to);
}

void printLine(FILE* to, const QString& text) {
    std::fprintf(to, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program name is dropped, leaving only the user's arguments.
    const QStringList args = app.arguments().mid(1);
    // Help is given only when it is the sole argument; it prints to stdout and exits 0.
    if (args.size() == 1 && (args[0] == u"--help" || args[0] == u"-h")) {
        printUsage(stdout);
        return Done;
    }
    // More than one argument, or any other dash option, is a usage error and exits 2.
    if (args.size() > 1 || (args.size() == 1 && args[0].startsWith(u'-'))) {
        printUsage(stderr);
        return Usage;
    }
    // With no argument, the folder this program runs from is the installation.
    QString folder = args.isEmpty() ? QCoreApplication::applicationDirPath() : args[0];
    // A letter followed by a colon, such as "C:\Program Files\...", marks a Windows path, which is
    // turned into the host path first.
    const bool windowsPath = folder.size() >= 2 && folder[1] == u':' && folder[0].isLetter();
    if (windowsPath)
        folder = platform::hostPath(folder);

    platform::Registry registry;
    Uninstaller uninstaller(folder, registry);
    // A false result means no log was found and nothing was removed.
    if (!uninstaller.run()) {
        printLine(stderr,
                  u"tavlix-uninstall: no installation in %1 (it has no UnInst.inf)"_s.arg(folder));
        return Failed;
    }
    for (const QString& removed : uninstaller.removed())
        printLine(stdout, u"removed "_s + removed);
    for (const QString& problem : uninstaller.problems())
        printLine(stderr, u"tavlix-uninstall: "_s + problem);
    // Any problem makes the exit status 1, even though every other removal went ahead.
    return uninstaller.problems().isEmpty() ? Done : Failed;
}
