#pragma once

#include "app/core/FunctionKeySetups.h"
#include "app/core/RecentFiles.h"
#include "app/core/VorkelSettings.h"
#include "export/ImageExport.h"
#include "export/SeriesExport.h"
#include "wordbase/WordCheck.h"
#include "platform/FileDialogData.h"
#include "platform/ProfileFile.h"
#include "platform/ipc/SharedBlock.h"
#include "platform/widgets/DialogMessageSink.h"
#include "view/PictureServices.h"

#include <QApplication>
#include <functional>
#include <memory>

class QLibrary;
class QPainter;
class QPrinter;
class TApxPreviewWin;
class TVorkelWindow;
class SymBase;
namespace platform {
class MessageListener;
}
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
    PictureServices& pictureServices() { return pictures_; }
    // The word-base client, once the program has started it.
    SymBase* wordBase() const { return wordBase_; }
    void setWordBase(SymBase* client) { wordBase_ = client; }

    platform::FileDialogData crosswordDialogData;
    // How the last picture was saved; kept for the run only.
    ImageExport::Settings imageExport;
    // The series dialog's last entries; kept for the run only.
    SeriesExport::BunkTrans seriesTransfer;
    // The delete lists' file names; kept for the run only.
    WordCheck::DeleteLists deleteLists;

    // "Generel &Zoom %": the zoom of windows opened from now on.
    void CmGeneralZoom();
    // "Sæt &Font" and "&Font i løsning": the fonts of clue text and of the
    // solution letters, for the active crossword and windows opened later.
    void CmClueFont();
    void CmSolutionFont();
    // "&Print...", "P&rint Opsæt..." and "Print Pre&view..." for the active
    // crossword window; the printer is made on first use and kept.
    void CmPrint();
    void CmPrintSetup();
    void CmPrintPreview();
    // "Se&rie IMG-filer": a numbered series of crosswords read one by one
    // into the active window and printed or written as pictures.
    void CmSeries();
    // Whether printing can be offered: a printer whose setup has no error.
    bool printerReady();
    // The print dialog; tests put an answer of their own here.
    std::function<bool(QPrinter&, QWidget*)> printDialog;
    // Non-zero while a print or a preview runs.
    int printingCounter() const { return printing_; }
    TApxPreviewWin* preview() const { return preview_; }

    // "&Tjek ord i kryds": the active crossword's solution words with their
    // synonym counts; ticked words go to the delete lists on OK.
    void CmCheckWords();
    // "Opsæt &filnavne": the delete lists' names, over parent (or none).
    void CmDeleteListNames(QWidget* parent);
    // "&Ordbase": the word-base editor on the word last looked up.
    void CmWordBase();
    // "&Information": the memory load and the word base's own report.
    void CmWordBaseInformation();
    // "Start Størrelse": the size of crosswords made from now on.
    void CmStartSize();
    // The clue editor on a cell of a crossword window.
    void editClue(TVorkelWindow& view, int x, int y);
    FunctionKeySetups& functionKeys() { return functionKeys_; }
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
    // A registered message from another program: "FraByggerMsg" (1 open the
    // path in the hand-off block, 2 come to the front) or "MRUFILEMESSAGE".
    void onRegisteredMessage(const QString& name, quint64 wParam, qint64 lParam);

private:
    void InitMainWindow();
    // Shows the font dialog on font and colour; true when the user chose.
    bool chooseFont(platform::LogFont& font, QColor& colour);
    // Reads the installation's picture folder; warns when it is missing.
    QString checkInstallation();
    void openHandedPath(const platform::SharedBlock::HandoffPath& handed);
    // True when the crossword went to the printer.
    bool printView(TVorkelWindow& view, const QString& caption);
    void paintForPrinter(QPainter& painter, QPrinter& printer, TVorkelWindow& view);
    // The picture chooser library beside the program, if it is there.
    void loadPictureChooser();

    platform::DialogMessageSink dialogSink_;
    bool ownsSink_ = false;
    platform::ProfileFile settingsFile_;
    RecentFiles recentFiles_;
    VorkelSettings settings_;
    QString startDirectory_;
    PictureServices pictures_;
    FunctionKeySetups functionKeys_{QString()};
    std::unique_ptr<QLibrary> chooserLibrary_;
    platform::MessageListener* listener_ = nullptr;
    SymBase* wordBase_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPrinter> previewPrinter_;
    QString printerName_; // the system's default printer when printer_ was made
    int printing_ = 0;
    TApxPreviewWin* preview_ = nullptr;
    std::unique_ptr<TVorkelFrame> frame_;
};
