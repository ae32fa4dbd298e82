/*
 * Carries out one installation from a WizardState: InstallFolders::of turns the choices into
 * Windows paths, and run calls install at most once. install records the medium, then checkAndAsk
 * runs every library check and overwrite question, keeping the answers in copyWordFile_ and
 * copyDictionary_ for installDrawer and installBuilder. Next it creates the folders, opens the
 * uninstall log, and copies the uninstaller and fonts. It then adds the help shortcuts, installs
 * each selected program, creates the program group and appends the settings lines. Every copy goes
 * through copy_, which also moves the progress and writes the log, and the first failed step stops
 * the rest.
 */
#include "InstallRun.h"

#include "Edition.h"
#include "Progress.h"

#include "platform/DrivePaths.h"
#include "platform/Messages.h"
#include "platform/Win1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace installer {

using platform::withBackslash;
using platform::withoutBackslash;

namespace {

QString wordFileLabel() {
    return byLanguage(editionLanguage(), u"for tegneprogrammet"_s, u"des Zeichenprogramms"_s,
                      u"del programa de dibujo"_s, u"of the drawing program"_s);
}

// The name is wrapped in single quotes and followed by the builder phrase with a leading space, so
// overwriteQuestion can drop the result straight into its sentence.
QString dictionaryLabel(const QString& name) {
    return u'\'' + name + u'\'' +
           byLanguage(editionLanguage(), u" for byggeprogrammet"_s, u" des Generators"_s,
                      u" del constructor"_s, u" of the builder"_s);
}

// German puts the label mid-sentence, before "vorgenommen haben"; the other languages end with the
// label and a question mark.
QString overwriteQuestion(const QString& label) {
    switch (textLanguage(editionLanguage())) {
    case Danish:
        return u"Vil du overskrive de ændringer du har lavet til ordforrådet "_s + label + u'?';
    case German:
        return u"Wollen Sie die Änderungen überschreiben, die Sie am Wortschatz "_s + label +
               u" vorgenommen haben?"_s;
    case Spanish:
        return u"¿Quiere sobrescribir los cambios que ha hecho en el vocabulario "_s + label + u'?';
    default:
        return u"Do you want to overwrite the changes you have made to the vocabulary "_s + label +
               u'?';
    }
}

// Appends the lines after one empty line, each ending in CR LF. A settings
// file that is not there, or cannot be written, is left as it is: a file of
// these lines alone would be no settings file and no installed file.
void appendLines(const QString& windowsPath, const QStringList& lines) {
    QFile file(FileCopy::hostFile(windowsPath));
    // Existence is tested first because opening with Append would otherwise create the file.
    if (!file.exists() || !file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // For example, the single line Pix=C:\Prog\Bmps is written as CR LF, the line, then CR LF.
    QByteArray bytes = "\r\n";
    for (const QString& line : lines)
        bytes += platform::toWin1252(line) + "\r\n";
    file.write(bytes);
}

} // namespace

InstallFolders InstallFolders::of(const WizardState& state, const QString& mediumFolder) {
    InstallFolders f;
    f.medium = withBackslash(mediumFolder);
    const qsizetype colon = f.medium.indexOf(u':');
    f.mediumDrive = colon < 0 ? QString() : f.medium.left(colon + 1);
    f.install = withBackslash(state.installPath());
    f.solver =
        f.install + solverPlan(editionLanguage(), state.solverHelpLanguage).folderName + u'\\';
    f.builder = f.install + builderPlan(state.generatorLanguage).folderName + u'\\';
    const DrawerPlan drawer = drawerPlan(state.drawerLanguage);
    f.drawer = f.install + drawer.folderName + u'\\';
    // Kept without a trailing backslash because it goes into the Pix= line as it is.
    f.pictures = f.install + drawer.picturesFolderName;
    f.dictionary = f.install + plan::kDictionaryFolder + u'\\';
    // programsPath is joined directly with the group name, so it must already end in a backslash.
    // An empty group name puts the shortcuts straight into programsPath.
    f.group = state.groupName.isEmpty() ? state.programsPath
                                        : state.programsPath + state.groupName + u'\\';
    return f;
}

// Members are built in declaration order, and registry_ is declared before system_, so system_
// receives a registry that already exists. Moving registry_ below system_ in the class would break
// this.
InstallRun::InstallRun(const WizardState& state, QString mediumFolder, Progress* progress)
    : state_(state), folders_(InstallFolders::of(state, mediumFolder)), progress_(progress),
      copy_(progress), system_(registry_) {}

// Cuts the path just after its last backslash; a path with none gives an empty string.
QString InstallRun::runningMediumFolder() {
    const QString self = platform::windowsPath(QCoreApplication::applicationFilePath());
    return self.left(self.lastIndexOf(u'\\') + 1);
}

// ran_ is set before install starts, and the log is closed whether the run finished or stopped.
InstallRun::Result InstallRun::run() {
    if (ran_)
        return result_;
    ran_ = true;
    result_ = install() ? Result::Finished : Result::Stopped;
    copy_.closeLog();
    return result_;
}

bool InstallRun::install() {
    // The first progress step and the medium record happen before the checks, so both take place
    // even when the checks stop the run.
    copy_.advance();
    system_.recordMedium(folders_.medium);
    if (!checkAndAsk())
        return false;

    // The install folder has to exist before the uninstall log is opened inside it, and the
    // uninstaller is the first file copied.
    FileCopy::createDirectoryTree(folders_.install);
    copy_.openLog(folders_.install + plan::kUninstallLog);
    FileCopy::createDirectoryTree(folders_.group);
    if (!copy_.planCopy(folders_.medium + plan::kUninstaller,
                        folders_.install + plan::kUninstaller))
        return false;
    system_.installFonts(folders_.medium, copy_);

    // Help shortcuts, and for the Danish edition the startup picture, come before any program's
    // files.
    if (!addHelpShortcuts())
        return false;
    if (state_.solverSelected && !installSolver())
        return false;
    // The uninstall information is recorded after the solver step, whether or not the solver was
    // selected.
    system_.recordUninstallInfo(folders_.install, folders_.group);
    if (state_.generatorSelected && !installBuilder())
        return false;
    if (state_.drawerSelected && !installDrawer())
        return false;

    SystemIntegration::createProgramGroup(folders_.group);
    // Runs only after every program's files are in place, since appendLines skips a settings file
    // that does not exist yet.
    appendSettings();
    system_.recordUninstallEntry(folders_.install);
    // progress may be null, as the constructor allows.
    if (progress_)
        progress_->finish();
    return true;
}

// Everything that may stop the installation, and every question, comes
// before the first file is copied.
bool InstallRun::checkAndAsk() {
    if (state_.drawerSelected) {
        const DrawerPlan drawer = drawerPlan(state_.drawerLanguage);
        // The first entry is the .dat file, so the question compares that file on the medium with
        // the installed copy.
        const QString wordFile = drawer.wordFile.first().source;
        copyWordFile_ =
            askOverwrite(folders_.medium + wordFile, folders_.drawer + wordFile, wordFileLabel());
        // The word-file question is asked before this check, so it is still asked when the check
        // then stops the run.
        if (!sharedLibrariesMatch(drawer.sharedLibraries, folders_.drawer))
            return false;
    }
    if (state_.generatorSelected) {
        const BuilderPlan builder = builderPlan(state_.generatorLanguage);
        // The libraries are checked before any dictionary question, so a mismatch leaves every
        // dictionary unasked.
        if (!sharedLibrariesMatch(builder.sharedLibraries, folders_.builder))
            return false;
        for (const QString& name : builder.dictionaries) {
            // One answer per dictionary, appended in list order, which is the index installBuilder
            // reads them by.
            copyDictionary_.append(
                askOverwrite(folders_.medium + plan::kDictionaryFolder + u'\\' + name,
                             folders_.dictionary + name, dictionaryLabel(name)));
        }
    }
    return true;
}

bool InstallRun::sharedLibrariesMatch(const QStringList& names, const QString& folder) {
    for (const QString& name : names) {
        // Stops at the first library whose lengths differ and shows the copy-failure message for
        // that pair.
        if (!FileCopy::sameLength(folders_.medium + name, folder + name)) {
            FileCopy::showCopyFailure(folders_.medium + name, folder + name);
            return false;
        }
    }
    return true;
}

bool InstallRun::askOverwrite(const QString& source, const QString& target, const QString& label) {
    // Equal lengths count as unchanged, so the file is copied without a question; true always
    // means copy.
    if (FileCopy::sameLength(source, target))
        return true;
    const QString text = overwriteQuestion(label);
    if (textLanguage(editionLanguage()) == German)
        return !germanQuestion_ || germanQuestion_(text) == 6;
    // The Spanish caption is chosen by an exact edition match, while the question text goes by
    // textLanguage.
    const QString caption = editionLanguage() == Spanish ? u"Confirmar"_s : u"Confirm"_s;
    return platform::showMessage(text, caption, platform::Icon::Question,
                                 platform::Buttons::YesNo) == platform::Answer::Yes;
}

bool InstallRun::copyAll(const QList<PlanFile>& files, const QString& from, const QString& to) {
    for (const PlanFile& file : files) {
        // Stops at the first failed copy, and the files copied before it stay in place.
        if (!copy_.planCopy(from + file.source, to + file.target))
            return false;
    }
    return true;
}

bool InstallRun::addHelpShortcuts() {
    const ShortcutTexts texts = shortcutTexts(editionLanguage());
    if (state_.generatorSelected) {
        // The builder's help shortcut uses its title as its description too, and every help
        // shortcut works in the install folder.
        SystemIntegration::createShortcut(
            {folders_.group, texts.builderHelpTitle,
             folders_.builder + builderPlan(state_.generatorLanguage).help, texts.builderHelpTitle,
             folders_.install});
    }
    if (state_.drawerSelected) {
        SystemIntegration::createShortcut({folders_.group, texts.drawerHelpTitle,
                                           folders_.drawer + drawerPlan(state_.drawerLanguage).help,
                                           texts.drawerHelpDescription, folders_.install});
    }
    // For the Danish edition a failed copy of the startup picture stops the installation.
    if (editionLanguage() == Danish && !copy_.planCopy(folders_.medium + plan::kStartupPicture,
                                                       folders_.install + plan::kStartupPicture))
        return false;
    if (state_.solverSelected) {
        const QString help = solverPlan(editionLanguage(), state_.solverHelpLanguage).help;
        SystemIntegration::createShortcut({folders_.group, texts.solverHelpTitle,
                                           folders_.solver + help, texts.solverHelpTitle,
                                           folders_.install});
    }
    return true;
}

bool InstallRun::installSolver() {
    const SolverPlan solver = solverPlan(editionLanguage(), state_.solverHelpLanguage);
    FileCopy::createDirectoryTree(folders_.solver);
    QList<PlanFile> files{solver.program, {solver.help, solver.help}};
    // A compact installation copies only the program and the help file.
    if (!state_.solverCompact)
        files += sameNames(solver.data);
    if (!copyAll(files, folders_.medium, folders_.solver))
        return false;
    const ShortcutTexts texts = shortcutTexts(editionLanguage());
    SystemIntegration::createShortcut({folders_.group, texts.solverTitle,
                                       folders_.solver + solver.program.target,
                                       texts.solverDescription, folders_.solver});
    copy_.advance();
    system_.recordSolver(folders_.medium, state_);
    return true;
}

bool InstallRun::installBuilder() {
    const BuilderPlan builder = builderPlan(state_.generatorLanguage);
    const QString& medium = folders_.medium;
    FileCopy::createDirectoryTree(folders_.builder);
    // The templates are small; the bar moves for the files that take time.
    copy_.setStep(0);
    if (!copyAll(sameNames(builder.commonTemplates), medium, folders_.builder))
        return false;
    copy_.setStep(1);
    // Evaluation short-circuits, so the first failing list skips the lists after it.
    if (!copyAll(builder.languageFiles, medium, folders_.builder) ||
        !copyAll(sameNames(builder.commonFiles), medium, folders_.builder) ||
        !copyAll(sameNames(builder.runtimeLibraries), medium, folders_.builder))
        return false;
    // The model and walk folders go under the builder folder, but the store folder goes under the
    // install folder.
    if (!copy_.copyFolder(medium + builder.modelFolder.source,
                          folders_.builder + builder.modelFolder.target) ||
        !copy_.copyFolder(medium + builder.walkFolder.source,
                          folders_.builder + builder.walkFolder.target) ||
        !copy_.copyFolder(medium + builder.storeFolder.source,
                          folders_.install + builder.storeFolder.target))
        return false;
    FileCopy::createDirectoryTree(folders_.dictionary);
    for (qsizetype i = 0; i < builder.dictionaries.size(); ++i) {
        const QString& name = builder.dictionaries.at(i);
        // A dictionary with no stored answer counts as answered yes and is copied.
        if (copyDictionary_.value(i, true) &&
            !copy_.planCopy(medium + plan::kDictionaryFolder + u'\\' + name,
                            folders_.dictionary + name))
            return false;
    }
    // The folders are recorded without a trailing backslash, the same form the settings lines use.
    system_.recordBuilder(withoutBackslash(folders_.dictionary),
                          folders_.builder + withoutBackslash(builder.modelFolder.target),
                          folders_.builder + withoutBackslash(builder.walkFolder.target),
                          folders_.install + withoutBackslash(builder.storeFolder.target), medium);
    const ShortcutTexts texts = shortcutTexts(editionLanguage());
    SystemIntegration::createShortcut({folders_.group, texts.builderTitle,
                                       folders_.builder + builder.program, texts.builderDescription,
                                       folders_.builder});
    copy_.advance();
    return true;
}

bool InstallRun::installDrawer() {
    const DrawerPlan drawer = drawerPlan(state_.drawerLanguage);
    const QString& medium = folders_.medium;
    FileCopy::createDirectoryTree(folders_.drawer);
    if (!copyAll(drawer.beforeWordFile, medium, folders_.drawer))
        return false;
    // When the word file is skipped, the bar does not move by either of these amounts.
    if (copyWordFile_) {
        // The word file is by far the largest file; the bar says so.
        copy_.advance(5);
        if (!copyAll(drawer.wordFile, medium, folders_.drawer))
            return false;
        copy_.advance(drawer.progressStepsAfterWordFile);
    }
    if (!copyAll(drawer.afterWordFile, medium, folders_.drawer))
        return false;
    for (const PlanFolder& folder : drawer.pictureFolders) {
        // The picture folders go under the install folder, not the drawing program's folder.
        if (!copy_.copyFolder(medium + folder.source, folders_.install + folder.target))
            return false;
    }
    // The help pages, unlike the pictures, go beside the program in the drawing program's folder.
    if (!copy_.planCopy(medium + drawer.pictureExtensions.source,
                        folders_.install + drawer.pictureExtensions.target) ||
        !copy_.copyFolder(medium + drawer.helpPages.source,
                          folders_.drawer + drawer.helpPages.target))
        return false;
    const ShortcutTexts texts = shortcutTexts(editionLanguage());
    SystemIntegration::createShortcut({folders_.group, texts.drawerTitle,
                                       folders_.drawer + drawer.program, texts.drawerDescription,
                                       folders_.drawer});
    copy_.advance();
    system_.recordDrawer(folders_.install);
    return true;
}

void InstallRun::appendSettings() {
    if (state_.drawerSelected) {
        appendLines(folders_.drawer + drawerPlan(state_.drawerLanguage).settingsFile,
                    {u"Pix="_s + folders_.pictures});
    }
    if (state_.generatorSelected) {
        const BuilderPlan builder = builderPlan(state_.generatorLanguage);
        const QString walk = folders_.builder + withoutBackslash(builder.walkFolder.target);
        // ModelOgVej and Parametre both get the walk folder, and CDRom gets the medium drive,
        // which may be empty.
        appendLines(
            folders_.builder + builder.settingsFile,
            {u"Gemmested="_s + folders_.install + withoutBackslash(builder.storeFolder.target),
             u"Skabelon="_s + folders_.builder + withoutBackslash(builder.modelFolder.target),
             u"CDRom="_s + folders_.mediumDrive,
             u"Dictionary="_s + withoutBackslash(folders_.dictionary), u"ModelOgVej="_s + walk,
             u"Parametre="_s + walk});
    }
}

} // namespace installer
