#pragma once

#include <QFile>
#include <QString>

// The installation's file work on Windows paths: comparing, copying files
// and folders, creating folders, and the uninstall log that lists every file
// the installation put in place. A copy the system refuses shows the
// copy-failure message once and ends the installation; the caller stops at
// the first false.
namespace installer {

class Progress;

class FileCopy {
public:
    enum class Outcome { Copied, Kept, NotOnMedium, Failed };

    // progress may be null.
    explicit FileCopy(Progress* progress);
    ~FileCopy();
    FileCopy(const FileCopy&) = delete;
    FileCopy& operator=(const FileCopy&) = delete;

    // The host file a Windows path names, found as Windows would find it:
    // a component that does not exist as spelled is looked for in its folder
    // without regard to case. What is not found stays as spelled.
    static QString hostFile(const QString& windowsPath);

    // Whether source and target count as the same file: their lengths in
    // whole 128-byte blocks agree, or the target cannot be opened, or either
    // cannot be measured.
    static bool sameLength(const QString& source, const QString& target);

    // Creates each folder of the path; what cannot be created is left.
    static void createDirectoryTree(const QString& windowsPath);

    // Opens the uninstall log for appending, creating it when missing. The
    // installation goes on without a log when neither works.
    void openLog(const QString& windowsPath);
    void closeLog();

    // Copies source over target (unless keepExisting and target exists),
    // clears the target's read-only flag and, when log is set, appends the
    // target to the uninstall log. A source the medium does not have is
    // skipped and not logged: the uninstaller would look for a file that
    // was never there.
    Outcome copyFile(const QString& source, const QString& target, bool log, bool keepExisting);

    // copyFile with the log, replacing the target, then one progress step.
    // False after the copy-failure message: the installation ends.
    bool planCopy(const QString& source, const QString& target);

    // Every file (not the sub-folders) of the source folder into the target
    // folder, created first; one progress step for the folder. False after
    // the copy-failure message for the file that failed.
    bool copyFolder(const QString& source, const QString& target);

    void advance(int times = 1);
    void setStep(int step);

    // "Installation must stop: cannot copy source to target", in the
    // edition's language, with an OK button.
    static void showCopyFailure(const QString& source, const QString& target);

private:
    void appendToLog(const QString& windowsPath);

    Progress* progress_;
    QFile log_;
};

} // namespace installer
