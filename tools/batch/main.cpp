// vorkel-batch: the drawing program's file and export work from the command
// line, without a display. Messages go to standard error as "caption: text".

#include "BatchCommands.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Goes to standard error. Main prints it when no command matches and whenever a command returns
// the wrong-arguments status.
void printUsage() {
    std::fputs(
        "usage: vorkel-batch COMMAND ARGS...\n"
        "\n"
        "commands:\n"
        "  convert IN OUT         read the crossword IN (.KTD or raw) and write it to OUT as .KTD\n"
        "  png IN OUT [HEIGHT]    draw IN as a window HEIGHT pixels high (50-20000, default 1000)\n"
        "  pdf IN OUT             print IN on one A4 page into the PDF file OUT\n"
        "  image IN OUT [IMAGE OPTIONS]\n"
        "                         save IN as \"Gem som image\" does from a new window: BMP when\n"
        "                         OUT ends in .bmp, else TIFF (\".tif\" added to a name without "
        "one)\n"
        "  tiff IN.bmp OUT [--cmyk] [--dpi N]\n"
        "                         a BMP file as TIFF: 1 or 4 bits a point in black and white\n"
        "                         (colour 0 black), 32 bits in CMYK with --cmyk\n"
        "  web IN NAME            the files for a web page, as \"Internet filer\" writes them\n"
        "                         with NAME chosen: NAME.los, NAME.led, NAME_applet_tag.htm and\n"
        "                         the player NAME.html (and kryds.tmp in the current folder)\n"
        "  words IN               the solution words of IN, across then down, each as word,\n"
        "                         column, row and synonym count, separated by tabs\n"
        "  series SOURCE IMAGES [--from N] [--to N] [IMAGE OPTIONS]\n"
        "  series SOURCE --printer FILE [--from N] [--to N]\n"
        "                         every crossword file SOURCE matches (? and * as in the shell)\n"
        "                         as a picture, or printed to PDF. A run of '+' in SOURCE stands\n"
        "                         for each file's number, which --from and --to limit (0-999);\n"
        "                         a run of '+' in IMAGES or FILE is replaced by the number, "
        "padded\n"
        "                         to its length. IMAGES without one gets only the first "
        "crossword.\n"
        "                         FILE must have one: a PDF per crossword, numbered 1, 2, ... in\n"
        "                         name order when SOURCE has no run.\n"
        "\n"
        "image options:\n"
        "  --width N              16-100000 points (TIFF up to 65535), default 1912\n"
        "  --height N             1-100000, default as the image dialog proposes:\n"
        "                         width x rows / (columns x the dialog's zoom)\n"
        "  --colour               in colour (TIFF: CMYK), not black and white\n"
        "  --dpi N                10-9999,  default 300; black-and-white TIFF is always 300\n"
        "  --background RRGGBB    the colour behind the crossword, default FFFFFF\n"
        "  --zoom PERCENT         21-5000; default the dialog's: a new window's 109 for image,\n"
        "                         100 for series\n"
        "\n"
        "exit status: 0 done, 1 a file could not be read or written (or a series did\n"
        "nothing), 2 wrong arguments\n",
        stderr);
}

// The name is a UTF-16 literal so main can compare it with an argument through QStringView without
// building a QString.
struct Command {
    const char16_t* name;
    int (*run)(const QStringList& args);
};

// The eight names are distinct, so at most one entry matches an argument and the order here does
// not change which command runs.
constexpr Command kCommands[] = {
    {u"convert", batch::convert}, {u"png", batch::png},     {u"pdf", batch::pdf},
    {u"image", batch::image},     {u"tiff", batch::tiff},   {u"series", batch::series},
    {u"web", batch::web},         {u"words", batch::words},
};

} // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts, and fonts a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this object is built, because the platform plugin
    // is chosen during construction; a value the user already set is left alone.
    QGuiApplication app(argc, argv);
    // Drops the program's own name, so args[0] is the command name and the rest belong to the
    // command.
    const QStringList args = app.arguments().mid(1);
    for (const Command& command : kCommands) {
        // Matching is exact and case-sensitive, so "Image" matches no entry; with no arguments at
        // all every entry is skipped and the loop falls through.
        if (args.isEmpty() || args[0] != QStringView(command.name))
            continue;
        // The command sees only its own arguments, without its name.
        const int exit = command.run(args.mid(1));
        // Only the wrong-arguments status adds the usage text; for a failed file the command has
        // already written its own message, and success prints nothing.
        if (exit == batch::Usage)
            printUsage();
        return exit;
    }
    // An unknown or missing command gets the usage text and the same status as wrong arguments.
    printUsage();
    return batch::Usage;
}
