/*
 * Keeps a crossword's pictures as a list with one picture per anchor cell: Construct builds a
 * picture through the given loader, Find looks an anchor up, and Place either replaces the picture
 * found there or appends.
 */
#include "TegningList.h"

#include "platform/Messages.h"
#include "platform/Win1252.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TegningList {

Tegning Construct(int column, int row, const QByteArray& path, const Loader& load) {
    Tegning picture;
    picture.Kol = column;
    picture.Raekke = row;
    const QString caption = u"Kunne ikke Åbne DIB/BMP-fil"_s;
    // An empty path gives a message that names no file.
    if (path.isEmpty()) {
        platform::showMessage(u"Eksisterer filen ?"_s, caption, platform::Icon::Exclamation);
        return picture;
    }
    if (auto loaded = load(path)) {
        picture.Dib = std::move(loaded->dib);
        picture.DibStoerrelse = loaded->size;
        picture.setFilnavn(path);
    } else {
        // The message names the path, converted from Windows-1252 for display; the returned
        // picture keeps only its anchor.
        platform::showMessage(platform::fromWin1252(path), caption, platform::Icon::Exclamation);
    }
    return picture;
}

Tegning* Find(std::vector<Tegning>& pictures, int column, int row) {
    const auto it = std::find_if(pictures.begin(), pictures.end(), [&](const Tegning& t) {
        return t.Kol == column && t.Raekke == row;
    });
    return it == pictures.end() ? nullptr : &*it;
}

void Place(std::vector<Tegning>& pictures, Tegning picture) {
    if (Tegning* old = Find(pictures, picture.Kol, picture.Raekke))
        *old = std::move(picture);
    else
        pictures.push_back(std::move(picture));
}

} // namespace TegningList
