/*
 * Prints a crossword on one page by drawing it at screen size and stretching that drawing over the
 * printable area. paintPage turns the page into a screen-sized window with screenSizeOfPage, maps
 * that window anisotropically onto the page and runs the grid painter without the cursor
 * highlight. printToPdf sets up an A4 PDF at 600 dpi with 10 mm margins and calls paintPage with a
 * 96 dpi screen.
 */
#include "PagePrint.h"

#include "GridPainter.h"
#include "model/KrydsDokument.h"
#include "platform/Messages.h"
#include "platform/dc/QPainterDc.h"
#include "resources/StringTable.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace PagePrint {
namespace {

// a * b / c rounded, as the system's MulDiv does.
int mulDiv(int a, int b, int c) {
    if (c == 0)
        return 0;
    // The 64-bit product cannot overflow, and adding c/2 rounds to nearest for positive values:
    // 4800 printer pixels at 600 dpi become (4800 * 96 + 300) / 600 = 768 screen pixels.
    return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c);
}

} // namespace

QSize screenSizeOfPage(QSize pagePixels, QSize printerDpi, QSize screenDpi) {
    // Each side is at least 1, so the mapping never gets an empty window.
    return {std::max(1, mulDiv(pagePixels.width(), screenDpi.width(), printerDpi.width())),
            std::max(1, mulDiv(pagePixels.height(), screenDpi.height(), printerDpi.height()))};
}

void paintPage(QPainter& painter, const QRect& page, QSize printerDpi, QSize screenDpi,
               const KrydsDokument& doc, const PaintSettings& settings) {
    const QSize window = screenSizeOfPage(page.size(), printerDpi, screenDpi);
    painter.save();
    // Anything drawn past the printable area is cut here; save and restore keep the clip and the
    // painter's other state from leaking to the caller.
    painter.setClipRect(page);
    platform::QPainterDc dc(painter, printerDpi);
    // The screen-sized drawing stretched over the printable area.
    dc.setMapMode(platform::MapMode::Anisotropic);
    dc.setWindowExt(window);
    dc.setViewportExt(page.size());
    dc.setViewportOrg(page.topLeft());
    PaintView view;
    // The grid painter fits the cells to this height, so the page's screen-sized height decides
    // the cell size.
    view.clientHeight = window.height();
    view.highlightCursor = false; // never on paper
    GridPainter::paint(dc, doc, view, settings);
    painter.restore();
}

bool printToPdf(const KrydsDokument& doc, const PaintSettings& settings, const QString& path,
                const QString& title) {
    QPdfWriter pdf(path);
    pdf.setTitle(title);
    pdf.setCreator(u"Tavlix Vorkel"_s);
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        platform::showMessage(StringTable::text(StringTable::PrintNotPrinted)
                                  .arg(title, StringTable::text(StringTable::PrintFailed)),
                              StringTable::text(StringTable::PrinterError), platform::Icon::Stop);
        return false;
    }
    const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    // The page's own coordinates start at the printable area.
    paintPage(painter, QRect(QPoint(0, 0), page.size()), QSize(600, 600), QSize(96, 96), doc,
              settings);
    painter.end();
    // A file of zero bytes counts as a failure even though painting began.
    return QFileInfo(path).size() > 0;
}

} // namespace PagePrint
