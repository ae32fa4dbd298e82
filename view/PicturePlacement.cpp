/*
 * Handles a picture click on the grid. The point is mapped to a cell; a picture anchored there
 * opens the size dialog, and otherwise a new picture is picked through the chooser callback or the
 * file dialog. Every placement goes through place, which first checks the path with storablePath.
 * The file dialog's choice travels through services.imageDialog.fileName, and the current
 * directory is set back to startDirectory after the file dialog is used.
 */
#include "PicturePlacement.h"

#include "ImStorDia.h"
#include "model/KrydsDokument.h"
#include "model/TegningList.h"
#include "platform/DrivePaths.h"
#include "platform/Messages.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace PicturePlacement {
namespace {

constexpr int kFindOnDisk = 32;
constexpr int kChooserBuffer = 512;

std::optional<DibFile::Loaded> loadFromDisk(const QByteArray& path) {
    // The path is kept in Windows form and Windows-1252 bytes; it becomes a host path only for
    // loading.
    return DibFile::Load(platform::hostPath(platform::fromWin1252(path)));
}

// Puts the picture of path at the anchor; false when nothing was placed.
bool place(KrydsDokument& doc, const QByteArray& path, QPoint anchor) {
    const auto storable = storablePath(path);
    if (!storable)
        return false;
    TegningList::Place(doc.tegninger,
                       TegningList::Construct(anchor.x(), anchor.y(), *storable, loadFromDisk));
    doc.modified = 1;
    return true;
}

// The standard file dialog; on OK its file name is the picture to place.
bool chooseFromDisk(PictureServices& services) {
    if (!services.lastPictureFolder.isEmpty())
        QDir::setCurrent(services.lastPictureFolder);
    // placeFromFileDialog reads the chosen file from imageDialog.fileName, not from the path
    // returned here.
    services.imageDialog.fileName.clear();
    const auto path = platform::chooseFile(platform::FileRequest::Mode::Open, services.imageDialog,
                                           u"Vælg en tegning"_s);
    if (!path)
        return false;
    services.lastPictureFolder = QFileInfo(*path).absolutePath();
    return true;
}

bool placeFromFileDialog(KrydsDokument& doc, PictureServices& services, QPoint anchor) {
    const QString host = services.imageDialog.fileName;
    const bool placed = place(
        doc, platform::toWin1252(host.isEmpty() ? host : platform::windowsPath(host)), anchor);
    QDir::setCurrent(services.startDirectory);
    return placed;
}

bool chooseAndPlace(KrydsDokument& doc, PictureServices& services, const QByteArray& pictureFolder,
                    QPoint anchor, bool straightToDisk) {
    if (!straightToDisk) {
        QDir::setCurrent(services.startDirectory);
        // Zeroed so that a chooser writing nothing gives an empty name; strnlen stops at 512 bytes
        // even without a terminator.
        char buffer[kChooserBuffer] = {};
        // Without a chooser the result is -1, which is reported as an error code before the file
        // step.
        const int result = services.chooser ? services.chooser(buffer, pictureFolder) : -1;
        if (result == 0) {
            const QByteArray name(buffer, qsizetype(strnlen(buffer, kChooserBuffer)));
            if (name.isEmpty())
                return false;
            QByteArray folder = pictureFolder;
            // Trailing separators are dropped so that the join has one backslash: "Pix\" and
            // "a.bmp" give "Pix\a.bmp".
            while (folder.endsWith('\\') || folder.endsWith('/'))
                folder.chop(1);
            return place(doc, folder + '\\' + name, anchor);
        }
        // 32 falls through to the file dialog below; any other code is shown, and then the name
        // already in imageDialog is placed without opening the dialog.
        if (result != kFindOnDisk) {
            platform::showMessage(
                u"Fejl i kald af billed-databasen\nFejlkode %1\n>>%2<<"_s.arg(result).arg(
                    platform::fromWin1252(pictureFolder)),
                u"FEJL"_s);
            return placeFromFileDialog(doc, services, anchor);
        }
    }
    if (!chooseFromDisk(services))
        return false;
    return placeFromFileDialog(doc, services, anchor);
}

} // namespace

std::optional<QByteArray> storablePath(const QByteArray& windowsPath) {
    const bool blank = std::any_of(windowsPath.begin(), windowsPath.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    });
    if (windowsPath.size() <= 63 && !blank)
        return windowsPath;
    // The crossword file keeps a picture's path in 63 bytes without blanks;
    // a longer one would come back as another file.
    platform::showMessage(u"Stien til tegningen kan ikke gemmes i krydsen\n%1\n"
                          u"Den må højst være 63 tegn lang og uden mellemrum."_s.arg(
                              platform::fromWin1252(windowsPath)),
                          u"Tegning"_s, platform::Icon::Exclamation);
    return std::nullopt;
}

bool pictureClick(KrydsDokument& doc, PictureServices& services, const QByteArray& pictureFolder,
                  const Click& click, QWidget* parent) {
    const int m = click.margin;
    const int x = click.point.x();
    const int y = click.point.y();
    if (y < m || y > m + doc.grid.Hojde() * click.cell.c || x < m ||
        x > m + doc.grid.Bredde() * click.cell.f)
        return false;
    // The anchor is the zero-based column and row, as the painter's m + f * Kol expects: with
    // margin 10 and cells 30 wide, x = 75 gives column 2.
    const QPoint anchor((x - m) / click.cell.f, (y - m) / click.cell.c);

    if (Tegning* picture = TegningList::Find(doc.tegninger, anchor.x(), anchor.y())) {
        ImStorDia dialog(
            {picture->BreddeFelter, picture->HojdeFelter, picture->ForskydY, picture->ForskydX},
            parent);
        const int result = dialog.exec();
        if (result == QDialog::Accepted) {
            const ImStorDia::Geometry g = dialog.geometry();
            picture->BreddeFelter = g.width;
            picture->HojdeFelter = g.height;
            picture->ForskydY = g.down;
            picture->ForskydX = g.right;
            doc.modified = 1;
            return true;
        }
        // Fortryd or closing the window changes nothing; kChangePicture goes to the chooser
        // whether or not Ctrl was held.
        if (result != ImStorDia::kChangePicture)
            return false;
        return chooseAndPlace(doc, services, pictureFolder, anchor, false);
    }
    // With no picture at the cell, Ctrl skips the chooser and opens the file dialog at once.
    return chooseAndPlace(doc, services, pictureFolder, anchor, click.withCtrl);
}

} // namespace PicturePlacement
