#include "DibFile.h"

#include "platform/DibLayout.h"
#include "platform/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <limits>

using namespace Qt::StringLiterals;

namespace DibFile {

std::optional<Loaded> Load(const QString& hostPath) {
    QFile file(hostPath);
    // Only regular files: a device or a pipe would never end.
    if (hostPath.isEmpty() || !QFileInfo(hostPath).isFile() || !file.open(QIODevice::ReadOnly)) {
        platform::showMessage(hostPath, u"Fejl - Kan ikke åbne"_s, platform::Icon::Exclamation);
        return std::nullopt;
    }
    constexpr qint64 kFileHeader = 14;
    const QByteArray header = file.read(kFileHeader);
    if (header.size() < kFileHeader || header[0] != 'B' || header[1] != 'M')
        return std::nullopt;

    // The size comes from the file system; the header's own figure is often wrong.
    const qint64 dibSize = file.size() - kFileHeader;
    if (dibSize < 4 || dibSize > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    QByteArray dib = file.read(dibSize);
    if (dib.size() != dibSize)
        return std::nullopt;

    return fromBytes(std::move(dib));
}

std::optional<Loaded> fromBytes(QByteArray dib) {
    if (dib.size() < 4)
        return std::nullopt;
    const quint32 headerSize = qFromLittleEndian<quint32>(dib.constData());
    if (headerSize < 12 || (headerSize > 12 && headerSize < 16))
        return std::nullopt;
    // A bitmap whose colours, rows or bits claim more than the file holds
    // would have the painter read past it.
    if (!platform::parseDib(dib))
        return std::nullopt;
    const auto size = static_cast<std::int32_t>(dib.size());
    return Loaded{std::move(dib), size};
}

} // namespace DibFile
