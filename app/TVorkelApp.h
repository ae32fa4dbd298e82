#pragma once

#include "app/core/RecentFiles.h"
#include "app/core/VorkelSettings.h"
#include "platform/FileDialogData.h"
#include "platform/ProfileFile.h"
#include "platform/widgets/DialogMessageSink.h"

#include <QApplication>
#include <memory>

class TVorkelFrame;

// The drawing program's application object: reads the program-wide
// settings and the installation's registry keys, builds the main window,
// registers the crossword file type, and carries the commands that act on
// the whole program.
class TVorkelApp : public QApplication {
    Q_OBJECT
public:
    TVorkelApp(int& argc, char** argv);
    ~TVorkelApp() override;

    static TVorkelApp* instance();

    // Builds and shows the main window, then handles the command line.
    void InitInstance();

    VorkelSettings& settings() { return settings_; }
    const QString& startDirectory() const { return startDirectory_; }
    platform::ProfileFile& settingsFile() { return settingsFile_; }
    TVorkelFrame* frame() const { return frame_.get(); }
    RecentFiles& recentFiles() { return recentFiles_; }

    platform::FileDialogData crosswordDialogData;
    platform::FileDialogData imageDialogData;

    // "Generel &Zoom %": the zoom of windows opened from now on.
    void CmGeneralZoom();
    // "Sæt &Font" and "&Font i løsning": the fonts of clue text and of the
    // solution letters, for the active crossword and windows opened later.
    void CmClueFont();
    void CmSolutionFont();
    // "M&as Font": how narrow clue text is drawn, in percent.
    void CmClueSqueeze();
    // "Gem Op&sætning": writes the settings for the next start.
    void CmSaveSettings();
    // "&Om vorkelen...".
    void CmAbout();
    // Help on help: the contents, seen from the folder the program started in.
    void CmHelpOnHelp();
    // An entry of the recent-files list was chosen.
    void CmRecentFile(int id);
    // Files dropped on the main window, opened in the order given.
    void openDroppedFiles(const QStringList& paths);

private:
    void InitMainWindow();
    // Shows the font dialog on font and colour; true when the user chose.
    bool chooseFont(platform::LogFont& font, QColor& colour);
    // Reads the installation's picture folder; warns when it is missing.
    QString checkInstallation();

    platform::DialogMessageSink dialogSink_;
    bool ownsSink_ = false;
    platform::ProfileFile settingsFile_;
    RecentFiles recentFiles_;
    VorkelSettings settings_;
    QString startDirectory_;
    std::unique_ptr<TVorkelFrame> frame_;
};
