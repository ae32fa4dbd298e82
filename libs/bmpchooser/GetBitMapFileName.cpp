#include "GetBitMapFileName.h"

#include "BmpChooserDialog.h"
#include "platform/DrivePaths.h"
#include "platform/Win1252.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <new>

using namespace Qt::StringLiterals;
using namespace bmpchooser;

namespace {

// An extension file is a handful of lines; anything bigger is not one.
constexpr qint64 kMaxExtensionFileSize = 64 * 1024;

QString text(const char* bytes) {
    return platform::fromWin1252(bytes, static_cast<qsizetype>(std::strlen(bytes)));
}

// The extension file of the folder: as named, or, since Windows names ignore
// case, a file whose name differs from it only in case.
QString extensionFilePath(const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(platform::hostPath(name));
    if (QFileInfo::exists(path) || name.contains(u'\\') || name.contains(u'/')) {
        return path;
    }
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return QDir(folder).filePath(entry);
        }
    }
    return path;
}

// "bmp" and every extension listed in the extension file, one a line, with
// or without "*." in front; lines that are no extension are passed over.
QStringList pictureExtensions(const QString& folder, const QString& extensionFile) {
    QStringList extensions{u"bmp"_s};
    if (extensionFile.trimmed().isEmpty()) {
        return extensions;
    }
    QFile file(extensionFilePath(folder, extensionFile));
    if (!file.open(QIODevice::ReadOnly)) {
        return extensions;
    }
    const QByteArray bytes = file.read(kMaxExtensionFileSize);
    for (const QByteArray& line : bytes.split('\n')) {
        QString extension = platform::fromWin1252(line).trimmed();
        if (extension.startsWith(u'*')) {
            extension.remove(0, 1);
        }
        if (extension.startsWith(u'.')) {
            extension.remove(0, 1);
        }
        extension = extension.toLower();
        const bool usable =
            !extension.isEmpty() && std::none_of(extension.cbegin(), extension.cend(), [](QChar c) {
                return c.isSpace() || c == u'/' || c == u'\\' || c == u'*' || c == u'?';
            });
        if (usable && !extensions.contains(extension)) {
            extensions.append(extension);
        }
    }
    return extensions;
}

int choose(char* result, const char* pictureFolder, const char* extensionFile, const char* caption,
           const char* okText, const char* cancelText, const char* findOnDiskText, int dialogWidth,
           int dialogHeight, int thumbWidth, int thumbHeight, int columns, int rows, int spacing,
           int helpContext) {
    // Widgets live only in a QApplication and only on its thread; anything
    // else would abort inside Qt.
    const auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr || QThread::currentThread() != app->thread()) {
        return kNoUi;
    }

    const QString folderText = text(pictureFolder);
    const QString folder = platform::hostPath(folderText);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return kNoFolder;
    }

    BmpChooserOptions options;
    options.folder = folder;
    options.folderText = folderText;
    options.extensions = pictureExtensions(folder, text(extensionFile));
    options.caption = text(caption);
    options.okText = text(okText);
    options.cancelText = text(cancelText);
    options.findOnDiskText = text(findOnDiskText);
    options.dialogSize = QSize(dialogWidth, dialogHeight);
    options.thumbSize = QSize(thumbWidth, thumbHeight);
    options.columns = columns;
    options.rows = rows;
    options.spacing = spacing;
    options.helpContext = helpContext;

    // Over the caller's window; a window closed while the chooser runs takes
    // the chooser with it, hence the guarded pointer.
    QPointer<BmpChooserDialog> dialog = new BmpChooserDialog(options, QApplication::activeWindow());
    dialog->exec();
    if (dialog.isNull()) {
        return kDone;
    }
    const BmpChooserDialog::Result choice = dialog->choice();
    QString name = dialog->chosenRelativePath();
    delete dialog.data();

    if (choice == BmpChooserDialog::Result::FindOnDisk) {
        return kFindOnDisk;
    }
    if (choice != BmpChooserDialog::Result::Chosen || name.isEmpty()) {
        return kDone;
    }
    // The caller joins folder and name in Windows form: a backslash inside a
    // host file name would split it, and a character without a Windows-1252
    // byte would name another file.
    if (name.contains(u'\\')) {
        return kNotWindowsName;
    }
    name.replace(u'/', u'\\');
    const QByteArray bytes = platform::toWin1252(name);
    if (platform::fromWin1252(bytes) != name) {
        return kNotWindowsName;
    }
    if (bytes.size() > kResultSize - 1) {
        return kNameTooLong;
    }
    std::memcpy(result, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    result[bytes.size()] = '\0';
    return kDone;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
GetBitMapFileName(char* result, const char* pictureFolder, const char* extensionFile,
                  const char* caption, const char* okText, const char* cancelText,
                  const char* findOnDiskText, int dialogWidth, int dialogHeight, int thumbWidth,
                  int thumbHeight, int columns, int rows, int spacing, int helpContext,
                  int /*flags*/) {
    if (result == nullptr) {
        return kNullArgument;
    }
    // Empty unless a picture is chosen, whatever happens below.
    result[0] = '\0';
    if (pictureFolder == nullptr || extensionFile == nullptr || caption == nullptr ||
        okText == nullptr || cancelText == nullptr || findOnDiskText == nullptr) {
        return kNullArgument;
    }
    // No exception may cross into the caller, which knows nothing of C++.
    try {
        return choose(result, pictureFolder, extensionFile, caption, okText, cancelText,
                      findOnDiskText, dialogWidth, dialogHeight, thumbWidth, thumbHeight, columns,
                      rows, spacing, helpContext);
    } catch (const std::bad_alloc&) {
        result[0] = '\0';
        return kNoMemory;
    } catch (...) {
        result[0] = '\0';
        return kFailed;
    }
}
