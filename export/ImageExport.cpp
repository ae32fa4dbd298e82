#include "ImageExport.h"

#include "TiffWriter.h"
#include "model/KrydsDokument.h"
#include "platform/Messages.h"
#include "platform/dc/QPainterDc.h"
#include "view/GridPainter.h"

#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

using namespace Qt::StringLiterals;

namespace ImageExport {

QImage render(const KrydsDokument& doc, int clientHeight, const Settings& settings,
              const PaintSettings& paint) {
    // A bitmap beyond this is refused rather than tried: the allocation may
    // succeed on paper and then exhaust the machine while it is filled.
    constexpr qint64 kMaxBitmapBytes = qint64(4) << 30;
    if (settings.size.isEmpty() ||
        qint64(settings.size.width()) * settings.size.height() * 4 > kMaxBitmapBytes)
        return {};
    QImage image(settings.size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(settings.background);
    QPainter painter(&image);
    platform::QPainterDc dc(painter, QSize(96, 96));
    // The grid's area fills the bitmap, stretched to its proportions.
    const CellSize cell = GridPainter::cellSize(doc, clientHeight);
    const QSize grid(doc.grid.Bredde() * cell.f + 2, doc.grid.Hojde() * cell.c + 2);
    dc.setMapMode(platform::MapMode::Anisotropic);
    dc.setWindowExt(grid * 2);
    dc.setViewportExt(settings.size * 2);
    PaintView view;
    view.clientHeight = clientHeight;
    view.margin = 1;
    view.highlightCursor = false; // never in an exported image
    GridPainter::paint(dc, doc, view, paint);
    return image;
}

QByteArray toDib(const QImage& source) {
    const bool mono = source.format() == QImage::Format_Mono;
    // Colour as the screen keeps it: 32 bits a pixel, which the CMYK writer wants.
    const QImage image = mono ? source : source.convertToFormat(QImage::Format_RGB32);
    const int bits = mono ? 1 : 32;
    const int w = image.width();
    const int h = image.height();
    const int stride = (w * bits + 31) / 32 * 4;
    const int palette = mono ? 2 * 4 : 0;
    QByteArray dib(40 + palette + qsizetype(stride) * h, '\0');
    char* d = dib.data();
    qToLittleEndian<quint32>(40, d);
    qToLittleEndian<qint32>(w, d + 4);
    qToLittleEndian<qint32>(h, d + 8);
    qToLittleEndian<quint16>(1, d + 12);
    qToLittleEndian<quint16>(quint16(bits), d + 14);
    if (mono) {
        for (int i = 0; i < 2; ++i) {
            const QRgb c = image.color(i);
            d[40 + 4 * i] = char(qBlue(c));
            d[41 + 4 * i] = char(qGreen(c));
            d[42 + 4 * i] = char(qRed(c));
        }
    }
    char* bitsStart = d + 40 + palette;
    for (int y = 0; y < h; ++y) {
        const uchar* row = image.constScanLine(h - 1 - y); // bottom-up
        char* out = bitsStart + qsizetype(y) * stride;
        if (mono) {
            std::memcpy(out, row, size_t((w + 7) / 8));
        } else {
            const auto* pixels = reinterpret_cast<const QRgb*>(row);
            for (int x = 0; x < w; ++x) { // blue, green, red and an unused byte
                out[4 * x] = char(qBlue(pixels[x]));
                out[4 * x + 1] = char(qGreen(pixels[x]));
                out[4 * x + 2] = char(qRed(pixels[x]));
            }
        }
    }
    return dib;
}

Result renderToFile(const KrydsDokument& doc, int clientHeight, const Settings& settings,
                    const PaintSettings& paint, const QString& path) {
    Result result;
    if (settings.tiff && !TiffWriter::checkFits(settings.size))
        return result;
    QImage colour = render(doc, clientHeight, settings, paint);
    if (colour.isNull()) {
        platform::showMessage(u"Could Not Create Bitmap\nProbably insufficient memory \nBye more "
                              u"memory or change the screen resolution to only 256 color or less "
                              u"and try again"_s,
                              u"Creation error"_s);
        return result;
    }
    // Black and white: the colours reduced to black and white, bit 0 black
    // as in a Windows monochrome bitmap (the TIFF writer relies on it).
    if (settings.colours == 2) {
        QImage mono =
            colour.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
        if (qGray(mono.color(0)) > qGray(mono.color(1))) {
            mono.invertPixels();
            mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        }
        result.image = mono;
    } else {
        result.image = colour;
    }
    if (settings.tiff) {
        const TiffWriter::Options options{settings.size, settings.dpi};
        const QByteArray dib = toDib(result.image);
        result.written = settings.colours == 2 ? TiffWriter::saveBlackAndWhite(path, dib, options)
                                               : TiffWriter::saveCmyk(path, dib, options);
        return result;
    }
    // Through a temporary file: a failed save leaves the old picture whole.
    QSaveFile file(path);
    result.written =
        file.open(QIODevice::WriteOnly) && result.image.save(&file, "BMP") && file.commit();
    if (!result.written)
        platform::showMessage(u"Error on save - but the picture is on the clipboard"_s,
                              QFileInfo(path).fileName());
    return result;
}

} // namespace ImageExport
