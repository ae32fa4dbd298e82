/*
 * Carries out the installer's file work on Windows-style paths, turning each into a host path with
 * hostFile first and matching missing components without regard to case. copyFile is the one
 * copying primitive; planCopy and copyFolder wrap it, show the failure message and advance the
 * optional Progress. The uninstall log is a QFile member opened by openLog and fed by appendToLog
 * with the Windows paths of copied files, and closeLog, also run by the destructor, ends it.
 */
#include "FileCopy.h"

#include "Edition.h"
#include "Progress.h"

#include "platform/DrivePaths.h"
#include "platform/Messages.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace installer {

using platform::withBackslash;

namespace {

// The entry of folder spelled like name but for case, or empty.
QString entryLike(const QString& folder, const QString& name) {
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

bool exists(const QString& hostPath) {
    return QFileInfo(hostPath).exists() || QFileInfo(hostPath).isSymLink();
}

} // namespace

FileCopy::FileCopy(Progress* progress) : progress_(progress) {}

FileCopy::~FileCopy() {
    closeLog();
}

QString FileCopy::hostFile(const QString& windowsPath) {
    const QString mapped = platform::hostPath(windowsPath);
    if (exists(mapped) || !mapped.startsWith(u'/'))
        return mapped;
    const QStringList parts = mapped.split(u'/', Qt::SkipEmptyParts);
    QString path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString spelled = path + u'/' + parts.at(i);
        if (exists(spelled)) {
            path = spelled;
            continue;
        }
        // The root has no path text yet, so it is listed as "/". When several entries match, the
        // first in QDir::Name order is taken.
        const QString found = entryLike(path.isEmpty() ? u"/"_s : path, parts.at(i));
        if (found.isEmpty()) {
            // Nothing further down can exist: the rest stays as spelled.
            return path + u'/' + parts.mid(i).join(u'/');
        }
        path += u'/' + found;
    }
    return path;
}

bool FileCopy::sameLength(const QString& source, const QString& target) {
    QFile targetFile(hostFile(target));
    if (!targetFile.open(QIODevice::ReadOnly))
        return true;
    QFile sourceFile(hostFile(source));
    if (!sourceFile.open(QIODevice::ReadOnly))
        return true;
    const qint64 sourceSize = sourceFile.size();
    const qint64 targetSize = targetFile.size();
    if (sourceSize < 0 || targetSize < 0)
        return true;
    // Integer division compares whole blocks: 1000 and 1023 bytes both give 7 and count as the
    // same, while 1023 and 1024 give 7 and 8.
    return sourceSize / 128 == targetSize / 128;
}

void FileCopy::createDirectoryTree(const QString& windowsPath) {
    const QString host = hostFile(windowsPath);
    const QStringList parts = host.split(u'/', Qt::SkipEmptyParts);
    // A relative path is built up from the current folder. Folders are made from the top down, so
    // each parent exists before its child; mkdir on an existing folder just fails, and the loop
    // goes on.
    QString path = host.startsWith(u'/') ? QString() : u"."_s;
    for (const QString& part : parts) {
        path += u'/' + part;
        QDir().mkdir(path);
    }
}

void FileCopy::openLog(const QString& windowsPath) {
    closeLog();
    log_.setFileName(hostFile(windowsPath));
    // Opening WriteOnly with Append creates a missing file. The fallback opens without Append,
    // which truncates the file. When both fail, the log stays closed and appendToLog writes
    // nothing.
    if (!log_.open(QIODevice::WriteOnly | QIODevice::Append))
        log_.open(QIODevice::WriteOnly);
}

void FileCopy::closeLog() {
    if (log_.isOpen())
        log_.close();
}

void FileCopy::appendToLog(const QString& windowsPath) {
    if (!log_.isOpen())
        return;
    // The Windows path, not the host one, goes into the log, encoded as Windows-1252 and ended
    // with CRLF.
    log_.write(platform::toWin1252(windowsPath) + "\r\n");
    // Written at once, so that an installation ended half-way can still be
    // taken away again.
    log_.flush();
}

FileCopy::Outcome FileCopy::copyFile(const QString& source, const QString& target, bool log,
                                     bool keepExisting) {
    const QString from = hostFile(source);
    if (!QFileInfo(from).isFile())
        return Outcome::NotOnMedium;
    const QString to = hostFile(target);
    const QFileInfo existing(to);
    // isSymLink makes a dangling link count as present. keepExisting is checked before isDir, so a
    // folder in the way gives Kept rather than Failed.
    if (existing.exists() || existing.isSymLink()) {
        if (keepExisting)
            return Outcome::Kept;
        if (existing.isDir())
            return Outcome::Failed;
        // A read-only file is replaced all the same, as the installation's
        // own files are.
        QFile::setPermissions(to, existing.permissions() | QFile::WriteOwner | QFile::WriteUser);
        if (!QFile::remove(to))
            return Outcome::Failed;
    }
    // QFile::copy does not overwrite an existing file, which is why any target was removed above.
    if (!QFile::copy(from, to))
        return Outcome::Failed;
    QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner | QFile::WriteUser);
    if (log)
        appendToLog(target);
    return Outcome::Copied;
}

bool FileCopy::planCopy(const QString& source, const QString& target) {
    // NotOnMedium counts as success: the file is skipped, not logged, and the step still advances.
    if (copyFile(source, target, true, false) == Outcome::Failed) {
        showCopyFailure(source, target);
        return false;
    }
    advance();
    return true;
}

bool FileCopy::copyFolder(const QString& source, const QString& target) {
    const QString from = withBackslash(source);
    const QString to = withBackslash(target);
    createDirectoryTree(to);
    // Only the plain files of the top folder are taken, hidden and system ones included, in name
    // order. A missing source folder lists nothing, so the call returns true and still advances.
    // After a failure, the files copied before it stay in place and in the log.
    const QStringList names =
        QDir(hostFile(from)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (copyFile(from + name, to + name, true, false) == Outcome::Failed) {
            showCopyFailure(from + name, to + name);
            return false;
        }
    }
    advance();
    return true;
}

void FileCopy::advance(int times) {
    if (!progress_)
        return;
    for (int i = 0; i < times; ++i)
        progress_->advance();
}

void FileCopy::setStep(int step) {
    if (progress_)
        progress_->setStep(step);
}

void FileCopy::showCopyFailure(const QString& source, const QString& target) {
    QString text;
    QString caption;
    switch (textLanguage(editionLanguage())) {
    case Danish:
        caption = u"Advarsel"_s;
        text = u"Installationen må desværre afbrydes, da det ikke er muligt at kopiere fra "_s +
               source + u" til "_s + target + u'.';
        break;
    case German:
        caption = u"Warnung"_s;
        // Unlike the other editions' messages, the German one names neither path.
        text = u"Die Installation muß leider abgebrochen werden, da ein Kopierfehler "
               u"aufgetreten ist."_s;
        break;
    case Spanish:
        caption = u"Alerta"_s;
        text = u"El programa de instalación ha sido interrumpido. Es imposible copiar de "_s +
               source + u" para "_s + target + u'.';
        break;
    default:
        caption = u"Warning"_s;
        text = u"Setup has to stop. Unfortunately it is not possible to copy from "_s + source +
               u" to "_s + target + u'.';
        break;
    }
    platform::showMessage(text, caption, platform::Icon::Exclamation, platform::Buttons::Ok);
}

} // namespace installer
