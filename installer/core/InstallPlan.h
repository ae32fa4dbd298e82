#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the installation run copies, per program and language: every file and
// folder name the run uses stands in this one table. Names are relative: a
// source to the medium folder, a target to the program's own folder unless
// said otherwise. Sources are the medium's names; a target differs only
// where the installed program opens the file under another name.
namespace installer {

struct PlanFile {
    QString source;
    QString target;
};

// A folder copied whole, without its sub-folders. Both names end in '\'.
struct PlanFolder {
    QString source;
    QString target;
};

struct DrawerPlan {
    QString folderName; // under the install folder, no '\'
    QString program;
    QString help;
    QString settingsFile;             // receives "Pix="
    QList<PlanFile> beforeWordFile;   // program, help, libraries, tables, settings
    QList<PlanFile> wordFile;         // the word file and its index, same name both sides
    QList<PlanFile> afterWordFile;    // samples and run-time libraries
    QList<PlanFolder> pictureFolders; // targets relative to the install folder
    PlanFile pictureExtensions;       // target relative to the install folder
    QString picturesFolderName;       // under the install folder, no '\'
    // The pages the help file and the program's help command open, beside
    // the program.
    PlanFolder helpPages;
    int progressStepsAfterWordFile = 5;
    // Libraries other programs may share: an installed one of another size
    // stops the installation before anything is copied.
    QStringList sharedLibraries;
};

struct BuilderPlan {
    QString folderName;
    QString program;
    QString help;
    QString settingsFile; // receives the folder lines
    QStringList commonTemplates;
    QList<PlanFile> languageFiles;
    QStringList commonFiles;
    QStringList runtimeLibraries;
    PlanFolder modelFolder;   // target relative to the builder folder
    PlanFolder walkFolder;    // target relative to the builder folder
    PlanFolder storeFolder;   // target relative to the install folder
    QStringList dictionaries; // from the medium's dictionary folder
    QStringList sharedLibraries;
};

struct SolverPlan {
    QString folderName;
    PlanFile program;
    QString help;
    QStringList data; // left out of a compact installation
};

// Titles and descriptions of the shortcuts in the program group.
struct ShortcutTexts {
    QString solverTitle;
    QString solverDescription;
    QString solverHelpTitle;
    QString builderTitle;
    QString builderDescription;
    QString builderHelpTitle;
    QString drawerTitle;
    QString drawerDescription;
    QString drawerHelpTitle;
    QString drawerHelpDescription;
};

namespace plan {

inline const QString kUninstaller = QStringLiteral("UnInst.exe");
inline const QString kUninstallLog = QStringLiteral("UnInst.inf");
inline const QString kStartupPicture = QStringLiteral("Startup.bmp"); // Danish edition only
inline const QString kDictionaryFolder = QStringLiteral("Dic");       // on the medium and installed
inline const QString kFontsFolder = QStringLiteral("Fonts\\");        // on the medium
inline const QString kRegularFont = QStringLiteral("techncln.ttf");
inline const QString kItalicFont = QStringLiteral("techncli.ttf");

} // namespace plan

// Files that keep their name on the way.
QList<PlanFile> sameNames(const QStringList& names);

DrawerPlan drawerPlan(int drawerLanguage);
BuilderPlan builderPlan(int generatorLanguage);
// The program's target by the edition, its help by the help language, its
// data by the edition.
SolverPlan solverPlan(int edition, int helpLanguage);
ShortcutTexts shortcutTexts(int edition);

// The language folder of the packages started after the installation
// ("da", "de", "es", "en").
QString packageLanguageFolder(int edition);

} // namespace installer
