#pragma once

#include "PaintSettings.h"
#include "PictureServices.h"

#include <QPoint>

class KrydsDokument;
class QWidget;

// A click with the middle button, or the left one with Shift or Ctrl:
// change the picture anchored at the clicked cell, or put one there from
// the picture chooser (Ctrl: straight from the file dialog).
namespace PicturePlacement {

struct Click {
    QPoint point; // in the drawing's units, scrolling included
    bool withCtrl = false;
    CellSize cell;
    int margin = 10;
};

// Returns true when the crossword changed. pictureFolder is the setting
// "Pix", in Windows form.
bool pictureClick(KrydsDokument& doc, PictureServices& services, const QByteArray& pictureFolder,
                  const Click& click, QWidget* parent);

// A picture path as crossword files keep it: Windows form, at most 63 bytes
// and without blanks. Says so and gives nothing when the path cannot be kept.
std::optional<QByteArray> storablePath(const QByteArray& windowsPath);

} // namespace PicturePlacement
