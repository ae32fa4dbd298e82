// vorkel-batch: the drawing program's file and export work from the command
// line, without a display. Messages go to standard error as "caption: text".

#include "model/KtdReader.h"
#include "model/KtdWriter.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

enum Exit { Ok = 0, Failed = 1, Usage = 2 };

void printUsage() {
    std::fputs(
        "usage: vorkel-batch COMMAND ARGS...\n"
        "\n"
        "commands:\n"
        "  convert IN OUT   read the crossword IN (.KTD or raw) and write it to OUT as .KTD\n",
        stderr);
}

int convert(const QString& in, const QString& out) {
    KrydsDokument doc;
    if (KtdReader::Read(doc, in, KtdReader::Context::forCurrentFolder()) != KtdReader::Result::Read)
        return Failed;
    return KtdWriter::Write(doc, out) ? Ok : Failed;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == u"convert")
        return convert(args[1], args[2]);
    printUsage();
    return Usage;
}
