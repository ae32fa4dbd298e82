/*
 * Paints a crossword onto a fresh white RGB image of the given size, using the same grid painter
 * as the window.
 */
#include "RenderImage.h"

#include "GridPainter.h"
#include "platform/dc/QPainterDc.h"

#include <QPainter>

QImage renderImage(const KrydsDokument& doc, QSize size, const PaintSettings& settings) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A fixed 96 DPI means the drawing does not follow the screen's DPI the way the window's does.
    platform::QPainterDc dc(painter, QSize(96, 96));
    PaintView view;
    view.clientHeight = size.height();
    view.highlightCursor = false;
    GridPainter::paint(dc, doc, view, settings);
    return image;
}
