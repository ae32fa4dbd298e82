#pragma once

#include "view/PaintSettings.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <optional>

class KrydsDokument;

// Saving a crossword as a picture: the grid painter draws it stretched over
// a bitmap of the chosen size, which is written as BMP, or as TIFF in black
// and white or CMYK.
namespace ImageExport {

// The export settings of a run.
struct Settings {
    QSize size{1912, 1912};
    int dpi = 300;
    bool tiff = true;
    int colours = 2; // 2 black and white, 256 colour
    QColor background = Qt::white;
};

// Draws the crossword over the whole image: the grid's area, worked out for a
// window whose drawing area is clientHeight high, is stretched to the image.
QImage render(const KrydsDokument& doc, int clientHeight, const Settings& settings,
              const PaintSettings& paint);

// The image as a packed device-independent bitmap (1 bit for a mono image,
// else 32 bits), rows bottom-up, as the TIFF writers take it.
QByteArray toDib(const QImage& image);

// Renders and writes path. Returns the image that was made (for the
// clipboard) and whether the file was written.
struct Result {
    QImage image;
    bool written = false;
};
Result renderToFile(const KrydsDokument& doc, int clientHeight, const Settings& settings,
                    const PaintSettings& paint, const QString& path);

} // namespace ImageExport
