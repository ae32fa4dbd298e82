#pragma once

#include <QByteArray>
#include <QString>

class KrydsDokument;
class Samling;

// A crossword for a web page: a solution file (.los), a clue file (.led),
// the tag that embeds the old "kryds.class" applet (_applet_tag.htm), and
// our own player page (.html) with both files inside it, which opens
// straight from the disk in today's browsers. The layouts of the first three
// are all that binds the applet, so they are kept to the byte.
namespace WebExport {

// The name of the list of down clues, written in the current folder and
// copied into the clue file; it stays on disk after the export.
inline constexpr char kDownListFile[] = "kryds.tmp";

// Part `part` (from 1) of a clue cell's text made into one line of plain
// text: line breaks between words become a space, a word broken with a
// hyphen is joined, markers after a line break vanish, and a rule ends the
// part. text is replaced by the part (one space when there is none); the
// result is the number of parts counted on the way, which equals `part`
// when the text has it.
int CluePart(QByteArray& text, int part);

// The files' contents, every line ending in '\n' as it is built; the line
// ends become CR LF when they are written.
struct Files {
    QByteArray solution;
    QByteArray across; // "vandrette ord" and the across list
    QByteArray down;   // "lodrette ord" and the down list
    QByteArray appletTag;
};
Files build(const Samling& grid, const QByteArray& modelName);

// The chosen name without its extension: cut at the last '.' of the file
// name. A '.' in a folder name ("./", "~/.local") is not an extension.
QString baseName(const QString& chosen);
// The file name of the base without its folder.
QString modelName(const QString& base);

// Text as a file opened in text mode stores it: every "\n" as CR LF.
QByteArray withCrLf(const QByteArray& text);

// The player page with the solution and clue files' bytes inside it.
QByteArray playerPage(const QByteArray& modelName, const QByteArray& solutionFile,
                      const QByteArray& clueFile);

// Writes base.los, base.led (through kDownListFile in the current folder),
// base_applet_tag.htm and base.html. A file that cannot be opened is
// reported ("Kan ikke åbne ...") and ends the export; true when every file
// was written.
bool write(const Samling& grid, const QString& base);

} // namespace WebExport
