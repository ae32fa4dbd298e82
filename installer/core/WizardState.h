#pragma once

#include <QChar>
#include <QString>

namespace platform {
class Registry;
}

// The choices the installer's pages collect and its installation run reads.
// Paths are Windows paths ("C:\Program Files\"), as the programs and the
// registry keep them; they are mapped to host folders only where a file is
// touched.
namespace installer {

struct WizardState {
    QString installBase;   // always ends in '\'
    QString installFolder; // no leading or trailing '\'
    QChar installDrive = u'c';
    QString programsPath; // ends in '\' once the program-folder page has read it
    QString groupName;

    bool solverSelected = true;
    bool generatorSelected = true; // the builder
    bool drawerSelected = true;    // the drawing program
    bool solverCompact = false;

    int generatorLanguage = 0;
    int drawerLanguage = 0;
    int solverMainLanguage = 0;
    int solverHelpLanguage = 0;
    int solverDictionaryLanguage = 0;

    // The one way the install location changes: the drive from the path
    // (c without one), the base expanded and ending in '\', the folder name
    // without one leading and one trailing '\'.
    void setInstallLocation(const QString& path, const QString& name);

    // InstallBase followed by InstallFolder.
    QString installPath() const { return installBase + installFolder; }

    // The install path for display: whole when at most limit characters,
    // else the base up to the first '\' at the fourth character or later,
    // then "\...\" and the folder; a drive root's path stays whole.
    QString shortInstallPath(int limit) const;

    // Next on the destination page: the drawing program alone, every
    // language the edition's.
    void chooseDrawerAlone(int edition);
};

// "ProgramFilesDir" from the registry, or "C:\Program Files" when it cannot
// be read.
QString programFilesDir(const platform::Registry& registry);
// The user's Start menu Programs folder from the registry (or
// "C:\Windows\Start Menu\Programs"), ending in '\'.
QString programsFolder(const platform::Registry& registry);

} // namespace installer
