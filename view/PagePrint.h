#pragma once

#include "PaintSettings.h"

#include <QRect>
#include <QSize>

class KrydsDokument;
class QPainter;
class QPdfWriter;
class QString;

// A crossword on one printed page: drawn by the grid painter as the window
// would show it if its drawing area had the page's shape at the screen's
// resolution, and stretched over the printable area. Whatever does not fit
// is cut at the page edge; there is only ever one page.
namespace PagePrint {

// The drawing area, in screen pixels, that stands for a page of pagePixels
// printer pixels.
QSize screenSizeOfPage(QSize pagePixels, QSize printerDpi, QSize screenDpi);

// Paints onto a painter that is active on the page; page is the printable
// area in the device's pixels.
void paintPage(QPainter& painter, const QRect& page, QSize printerDpi, QSize screenDpi,
               const KrydsDokument& doc, const PaintSettings& settings);

// Prints to a PDF file on A4, as "&Print..." prints; false (after a
// message) when the file cannot be written.
bool printToPdf(const KrydsDokument& doc, const PaintSettings& settings, const QString& path,
                const QString& title);

} // namespace PagePrint
