#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Registry;
}

// What the installation tells the system besides copying files: registry
// values, fonts, shortcuts in the program group, the uninstall entry, and
// the packages started once the wizard is finished. Paths are Windows paths;
// registry errors are ignored, as a missing value only costs a default.
namespace installer {

class FileCopy;
struct SystemProbes;
struct WizardState;

// A shortcut in the program group. Every path is a Windows path; folders end
// in '\'.
struct Shortcut {
    QString groupFolder;
    QString title;
    QString target;
    QString description;
    QString workingFolder;
};

class SystemIntegration {
public:
    // Starts a program given by its Windows path, detached; a failure is
    // ignored. Tests install a recorder.
    using Launcher = std::function<void(const QString& program, const QStringList& arguments)>;

    explicit SystemIntegration(platform::Registry& registry);

    // Before anything is copied: where the medium is and which one it is.
    void recordMedium(const QString& mediumFolder);
    void recordSolver(const QString& mediumFolder, const WizardState& state);
    // Where the uninstaller finds the installation and its program group.
    void recordUninstallInfo(const QString& installFolder, const QString& groupFolder);
    void recordBuilder(const QString& dictionaryPath, const QString& modelPath,
                       const QString& walkPath, const QString& storePath,
                       const QString& mediumFolder);
    void recordDrawer(const QString& installFolder);
    void recordUninstallEntry(const QString& installFolder);

    // Copies the two fonts from the medium into the system's fonts folder
    // (keeping fonts already there), makes them known to fontconfig and
    // registers them where the system keeps a fonts key.
    void installFonts(const QString& mediumFolder, FileCopy& copy);

    // The program group: a folder, created with its parents. Program-manager
    // conversations have no counterpart here.
    static void createProgramGroup(const QString& groupFolder);
    // TITLE.lnk in the group folder and the same shortcut as a desktop entry
    // in the user's applications folder. False when the link file cannot be
    // written.
    static bool createShortcut(const Shortcut& shortcut);

    // The host path of the desktop entry a shortcut gets.
    static QString desktopEntryPath(const QString& groupFolder, const QString& title);
    // The key in a desktop entry that names the link file it belongs to, so
    // that the uninstaller takes both away together.
    static inline const QString kLinkKey = QStringLiteral("X-Tavlix-Link");

    // HKEY_LOCAL_MACHINE keys the uninstaller reads and removes.
    static inline const QString kUninstallInfoKey =
        QStringLiteral("SOFTWARE\\CrossWord Quibo\\Zolvi\\UnInstallInfo");
    static inline const QString kUninstallEntryKey =
        QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\UnInstall\\CrossWord Quibo");

    // After the wizard is finished: the browser, HTML Help and DCOM packages
    // from the medium that this system lacks, in the edition's language.
    static void startClosingPackages(const SystemProbes& probes, const QString& mediumFolder,
                                     int edition, const Launcher& launch);
    // Starts the host program a Windows path maps to, detached.
    static void launchDetached(const QString& program, const QStringList& arguments);

private:
    platform::Registry& registry_;
};

} // namespace installer
