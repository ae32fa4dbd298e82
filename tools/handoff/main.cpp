// vorkel-handoff: the builder's half of the hand-off. Puts the path of a
// crossword into the shared block and tells every running drawing program to
// open it, exactly as a builder program does. Needs no display.

#include "platform/Win1252.h"
#include "platform/ipc/RegisteredMessages.h"
#include "platform/ipc/SharedBlock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

enum Exit { Delivered = 0, Failed = 1, Usage = 2 };

const auto kBlockName = u"FraByggerMappingId"_s;
const auto kMessageName = u"FraByggerMsg"_s;
constexpr quint64 kOpenPath = 1;
constexpr quint64 kToFront = 2;

void printUsage(FILE* to) {
    std::fputs("usage: vorkel-handoff PATH [--front]\n"
               "\n"
               "Hands the crossword PATH to the running drawing program (vorkel), which\n"
               "opens it in a new window. --front also brings its window to the front.\n"
               "\n"
               "exit status: 0 handed over, 1 not handed over (no vorkel running, path too\n"
               "long, shared block unavailable), 2 wrong arguments\n",
               to);
}

int fail(const QString& text) {
    std::fprintf(stderr, "vorkel-handoff: %s\n", qUtf8Printable(text));
    return Failed;
}

// The drawing program runs in its own working folder, so a relative host
// path would mean something else there. A Windows path with a drive letter
// is the drawing program's to map and stays as it is.
QString pathForReceiver(const QString& path) {
    const bool drivePath = path.size() >= 2 && path[0].isLetter() && path[1] == u':';
    if (drivePath)
        return path;
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString path;
    bool toFront = false;
    bool optionsEnded = false;
    const QStringList args = app.arguments().mid(1);
    for (const QString& arg : args) {
        if (!optionsEnded && (arg == u"--help" || arg == u"-h")) {
            printUsage(stdout);
            return Delivered;
        }
        if (!optionsEnded && arg == u"--front") {
            toFront = true;
        } else if (!optionsEnded && arg == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.startsWith(u'-') && arg.size() > 1) {
            std::fprintf(stderr, "vorkel-handoff: unknown option %s\n", qUtf8Printable(arg));
            printUsage(stderr);
            return Usage;
        } else if (path.isEmpty() && !arg.isEmpty()) {
            path = arg;
        } else {
            printUsage(stderr);
            return Usage;
        }
    }
    if (path.isEmpty()) {
        printUsage(stderr);
        return Usage;
    }

    // The drawing program reads the block as Windows-1252 bytes; a character
    // it cannot hold would turn into '?' and name another file.
    const QString receiverPath = pathForReceiver(path);
    const QByteArray bytes = platform::toWin1252(receiverPath);
    if (platform::fromWin1252(bytes) != receiverPath)
        return fail(u"Stien kan ikke skrives i Windows-1252: %1"_s.arg(receiverPath));
    if (bytes.size() > platform::SharedBlock::kMaxPathBytes)
        return fail(u"Stien er for lang (%1 bytes, højst %2): %3"_s.arg(bytes.size())
                        .arg(platform::SharedBlock::kMaxPathBytes)
                        .arg(receiverPath));

    const auto block =
        platform::SharedBlock::createOrOpen(kBlockName, platform::SharedBlock::kHandoffSize);
    if (!block)
        return fail(u"Den delte blok %1 kan ikke oprettes eller åbnes."_s.arg(kBlockName));
    if (!platform::SharedBlock::writePath(*block, bytes))
        return fail(u"Stien kan ikke skrives i den delte blok %1."_s.arg(kBlockName));

    if (platform::broadcastMessage(kMessageName, kOpenPath, 0) == 0)
        return fail(u"Ingen kørende vorkel fundet: %1 blev ikke afleveret."_s.arg(receiverPath));
    if (toFront)
        platform::broadcastMessage(kMessageName, kToFront, 0);
    return Delivered;
}
