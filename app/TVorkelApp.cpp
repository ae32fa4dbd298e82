/*
 * Implements the application object. The constructor installs the message sink, print-dialog and
 * document-opener hooks, sets up the file-dialog data and reads the settings from Vorkel.ini in
 * the starting directory. InitInstance then builds the frame, listens for registered messages,
 * loads the optional picture-chooser library and writes or removes the file-type registration. The
 * Cm methods act on the frame's active crossword window or on settings_, which later windows and
 * CmSaveSettings use. Printing shares one QPrinter, made again when the system's default printer
 * changes, and printing_ counts running prints and the open preview. Messages from the builder
 * program are answered at once and acted on later through zero-delay timers.
 */
#include "TVorkelApp.h"

#include "HelpController.h"
#include "TApxPreviewWin.h"
#include "TVorkelAboutDlg.h"
#include "TVorkelFrame.h"
#include "TVorkelMDIChild.h"
#include "TVorkelMDIClient.h"
#include "app/core/DisplayKeyData.h"
#include "app/core/FileTypeRegistration.h"
#include "app/core/SuiteLibraries.h"
#include "app/core/TProjectRCVersion.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/TLedeDialog.h"
#include "dialogs/TSizeDialog.h"
#include "dialogs/opslagsdia.h"
#include "dialogs/slettedia.h"
#include "export/BunkeDialog.h"
#include "model/KrydsDokument.h"
#include "platform/DrivePaths.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/Win1252.h"
#include "platform/ipc/RegisteredMessages.h"
#include "platform/ipc/SharedBlock.h"
#include "resources/StringTable.h"
#include "view/PagePrint.h"
#include "view/TVorkelWindow.h"
#include "wordbase/BaseInformation.h"
#include "wordbase/SymBase.h"

#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QLibrary>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QTimer>

using namespace Qt::StringLiterals;

// recentFiles_ is built from settingsFile_, which works because settingsFile_ is declared before
// it in the class.
TVorkelApp::TVorkelApp(int& argc, char** argv)
    : QApplication(argc, argv), settingsFile_(QDir::current().filePath(u"Vorkel.ini"_s)),
      recentFiles_(settingsFile_) {
    setApplicationName(u"Vorkel"_s);
    setApplicationDisplayName(u"Vorkel"_s);
    // Tests and tools bring their own sink; the program shows real dialogs.
    if (!platform::messageSink()) {
        platform::setMessageSink(&dialogSink_);
        // The destructor removes the sink only when this flag is set, since dialogSink_ is
        // destroyed together with the application.
        ownsSink_ = true;
    }
    printDialog = [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        // One page, always: no page range to choose.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        return dialog.exec() == QDialog::Accepted;
    };
    // setDocumentOpener({}) hands back the opener already set; a non-empty one is put back
    // unchanged, and only when there is none does the desktop opener become the default.
    if (auto previous = platform::setDocumentOpener({}))
        platform::setDocumentOpener(std::move(previous));
    else
        platform::setDocumentOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); });

    crosswordDialogData = KrydsDokument::crosswordFileDialog();
    pictures_.imageDialog.filter = u"Image filer (*.bmp)|*.bmp|All Files (*.*)|*.*|"_s;
    pictures_.imageDialog.defaultExtension = u"BMP"_s;
    pictures_.imageDialog.options = platform::FileDialogData::Explorer |
                                    platform::FileDialogData::FileMustExist |
                                    platform::FileDialogData::OverwritePrompt;

    // The directory is taken before anything can change the current directory; CmHelpOnHelp and
    // the delete-list dialog use it later.
    startDirectory_ = QDir::currentPath();
    pictures_.startDirectory = startDirectory_;
    functionKeys_ = FunctionKeySetups(startDirectory_);
    const QString pixDefault = checkInstallation();
    // The registry's picture folder becomes the settings' default picture folder, converted to
    // Windows-1252 before it is passed on.
    settings_ = VorkelSettings::read(settingsFile_, platform::toWin1252(pixDefault));
    // A picture folder shorter than two characters counts as no installation, and the program
    // still starts after the message.
    if (settings_.pictureFolder.size() < 2) {
        platform::showMessage(u"Programmet er ikke installeret korrekt"_s, u"Error"_s,
                              platform::Icon::Stop);
    }
}

TVorkelApp::~TVorkelApp() {
    // The frame is destroyed before the sink is removed.
    frame_.reset();
    if (ownsSink_)
        platform::setMessageSink(nullptr);
}

TVorkelApp* TVorkelApp::instance() {
    // Gives null when no application object exists or when it is not a TVorkelApp.
    return qobject_cast<TVorkelApp*>(QCoreApplication::instance());
}

QString TVorkelApp::checkInstallation() {
    QString folder;
    const platform::Registry registry;
    // The folder is looked up under the file-type registration's pictures key in the classes root.
    DisplayKeyData(folder, FileTypeRegistration::kPicturesKey, platform::RegistryRoot::ClassesRoot,
                   registry);
    return folder;
}

void TVorkelApp::InitInstance() {
    // The main window is built before the registry work, so it is already showing while
    // registration runs.
    InitMainWindow();
    platform::Registry registry;
    // The arguments after the program name decide between removing the file-type registration and
    // writing it with the program's path in Windows form.
    if (FileTypeRegistration::wantsUnregister(arguments().mid(1)))
        FileTypeRegistration::removeRegistration(registry);
    else
        FileTypeRegistration::registerFileType(
            registry, platform::windowsPath(QCoreApplication::applicationFilePath()));
}

void TVorkelApp::InitMainWindow() {
    frame_ = std::make_unique<TVorkelFrame>(*this);
    frame_->show();
    // Builders and the recent-files list reach the program by message.
    listener_ = new platform::MessageListener(this);
    connect(listener_, &platform::MessageListener::received, this,
            &TVorkelApp::onRegisteredMessage);
    loadPictureChooser();
    // The registry is read a second time here, so the warning can appear once more after the one
    // in the constructor.
    if (checkInstallation().size() < 2) {
        platform::showMessage(u"Programmet er ikke installeret korrekt"_s, u"Error"_s,
                              platform::Icon::Stop);
    }
}

void TVorkelApp::loadPictureChooser() {
    using Entry = int (*)(char*, const char*, const char*, const char*, const char*, const char*,
                          const char*, int, int, int, int, int, int, int, int, int);
    chooserLibrary_ = std::make_unique<QLibrary>(suiteLibraryPath(u"bmpchooser"_s));
    const auto entry = reinterpret_cast<Entry>(chooserLibrary_->resolve("GetBitMapFileName"));
    // When the library or its entry point is missing, pictures_.chooser stays unset.
    if (!entry)
        return; // pictures can still be placed from the file dialog
    pictures_.chooser = [entry](char* result, const QByteArray& folder) {
        // The chooser writes its answer into result; the folder is passed as a zero-terminated
        // byte string.
        return entry(result, folder.constData(), "bmps.ext", "V\xe6lg en tegning", "&OK",
                     "&Fortryd", "Find p\xe5 disk", 500, 350, 80, 70, 5, 3, 10, 8062, 100);
    };
}

void TVorkelApp::CmGeneralZoom() {
    platform::InputRequest request;
    request.caption = u"Zoom ind eller ud på kryds"_s;
    request.prompt = u"Angiv generel Zoom-procent"_s;
    request.initialText = QString::number(settings_.zoomPercent, 'f', 2);
    request.maxLength = 7;
    const auto answer = platform::askText(request);
    if (!answer)
        return;
    bool ok = false;
    // Commas count as decimal points, so " 12,5 " is read as 12.5.
    const double percent = answer->trimmed().replace(u',', u'.').toDouble(&ok);
    // A zoom of nothing or less would leave new windows without cells.
    if (!ok || percent < VorkelSettings::kMinZoomPercent ||
        percent > VorkelSettings::kMaxZoomPercent) {
        platform::showMessage(u"Værdien for %1 skal være mellem %2 og %3"_s.arg(u"Zoom-procent"_s)
                                  .arg(VorkelSettings::kMinZoomPercent)
                                  .arg(VorkelSettings::kMaxZoomPercent),
                              u"Indtastet forkert værdi"_s, platform::Icon::Exclamation);
        return;
    }
    // Open windows keep their zoom; only settings_ changes here.
    settings_.zoomPercent = static_cast<float>(percent);
}

bool TVorkelApp::chooseFont(platform::LogFont& font, QColor& colour) {
    // Masking with 0xFFFFFF drops the alpha byte of the QRgb, so the dialog gets plain RGB.
    const auto choice = platform::chooseFont({u"Skrifttype"_s, {font, colour.rgb() & 0xFFFFFFu}});
    if (!choice)
        return false;
    // Exactly these fields come from the dialog; the rest stays as it was.
    font.setFaceName(choice->font.faceName());
    font.lfHeight = choice->font.lfHeight;
    font.lfWeight = choice->font.lfWeight;
    font.lfItalic = choice->font.lfItalic;
    font.lfUnderline = choice->font.lfUnderline;
    font.lfStrikeOut = choice->font.lfStrikeOut;
    // fromRgb ignores alpha, so the chosen colour is always opaque.
    colour = QColor::fromRgb(choice->colour);
    return true;
}

void TVorkelApp::CmClueFont() {
    if (!chooseFont(settings_.clueFont, settings_.clueColour))
        return;
    // Only the font goes into the active document; the colour stays in settings_.
    if (TVorkelWindow* view = frame_ ? frame_->activeView() : nullptr)
        view->document().clueFont = settings_.clueFont;
}

void TVorkelApp::CmSolutionFont() {
    if (!chooseFont(settings_.solutionFont, settings_.letterColour))
        return;
    if (TVorkelWindow* view = frame_ ? frame_->activeView() : nullptr)
        view->document().solutionFont = settings_.solutionFont;
}

void TVorkelApp::CmClueSqueeze() {
    const auto answer = platform::askText(
        {u"Mas skriften"_s, u"Angiv procent for hvor meget skriften skal gøres smallere"_s,
         QString::number(settings_.clueSqueeze), 3});
    if (!answer)
        return;
    bool ok = false;
    // Only the first three characters are read, so "120" gives 120. Unreadable text, or a value
    // outside 6 to 9999 such as "5", leaves the setting unchanged without a message.
    const int value = answer->left(3).trimmed().toInt(&ok);
    if (ok && value >= 6 && value <= 9999) {
        settings_.clueSqueeze = value;
        // The factor gets the same number as the percent.
        settings_.clueSqueezeFactor = static_cast<float>(value);
    }
}

void TVorkelApp::editClue(TVorkelWindow& view, int x, int y) {
    Samling& grid = view.document().grid;
    // Coordinates outside the grid end the edit without a message.
    if (!grid.contains(x, y))
        return;
    KPoint& cell = grid.Cell(x, y);
    const KPoint before = cell;
    // The editor gets the height of the view's font as the system font height.
    const int systemFontHeight = QFontMetrics(view.font()).height();
    if (!TLedeDialog::editCell(grid, x, y, settings_, functionKeys_, wordBase_, systemFontHeight,
                               &view))
        return;
    // The editor wrote the cell; put it back and apply the result as one
    // step that can be undone.
    const KPoint edited = cell;
    cell = before;
    view.replaceCell(x, y, edited, u"Rediger ledeord"_s);
}

void TVorkelApp::CmCheckWords() {
    TVorkelWindow* view = frame_ ? frame_->activeView() : nullptr;
    if (!view)
        return;
    // Synonym counts are added only when a word base is connected; without one the words are
    // listed as collected.
    std::vector<WordCheck::WordEntry> words = WordCheck::collectWords(view->document().grid);
    if (wordBase_)
        WordCheck::countSynonyms(words, *wordBase_);
    // shown is set only after the dialog is built, so the look-up callback can open the base
    // editor with the dialog as its parent.
    opslagsdia* shown = nullptr;
    opslagsdia dialog(
        words,
        [this, &shown](const QByteArray& word) {
            if (!wordBase_)
                return;
            wordBase_->load(word);
            BaseDialog::edit(*wordBase_, shown);
        },
        [this] { CmDeleteListNames(nullptr); }, view);
    shown = &dialog;
    // Ticked words go to the delete lists only when the dialog ends with OK.
    if (dialog.exec() == QDialog::Accepted)
        WordCheck::writeDeleteLists(words, deleteLists);
}

void TVorkelApp::CmDeleteListNames(QWidget* parent) {
    slettedia dialog(deleteLists, startDirectory_, parent);
    dialog.exec();
}

void TVorkelApp::CmWordBase() {
    // Without a word base the command does nothing.
    if (wordBase_)
        BaseDialog::edit(*wordBase_, frame_.get());
}

void TVorkelApp::CmWordBaseInformation() {
    if (wordBase_)
        platform::showMessage(baseInformation(*wordBase_), u"Oplys"_s);
}

bool TVorkelApp::printerReady() {
    // A change of the system's default printer gives a new printer object,
    // as a change of the default printer did on the old system.
    const QString defaultPrinter = QPrinterInfo::defaultPrinterName();
    // Example: if the default printer has changed since the last use, a new high-resolution
    // printer is made, and any earlier page setup on the old object is dropped.
    if (!printer_ || defaultPrinter != printerName_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printerName_ = defaultPrinter;
    }
    return printer_->isValid();
}

void TVorkelApp::CmPrint() {
    TVorkelWindow* view = frame_ ? frame_->activeView() : nullptr;
    if (view)
        printView(*view, frame_->client()->activeChild()->caption());
}

bool TVorkelApp::printView(TVorkelWindow& view, const QString& caption) {
    if (!printerReady())
        return false;
    // The document name is cut to 259 characters.
    const QString title = caption.left(259);
    printer_->setDocName(title);
    // printing_ stays raised through both the dialog and the printing; there is no return before
    // it is lowered again.
    ++printing_;
    bool printed = false;
    if (printDialog(*printer_, frame_.get())) {
        QPainter painter;
        if (painter.begin(printer_.get())) {
            paintForPrinter(painter, *printer_, view);
            // The print counts as done only when the painter ends without error.
            printed = painter.end();
        } else {
            // "'<title>' på <printer> ikke udskrevet. Fejl opstod under print."
            const QString where =
                printer_->printerName().isEmpty()
                    ? title
                    : title + StringTable::text(StringTable::PrintOn) + printer_->printerName();
            platform::showMessage(StringTable::text(StringTable::PrintNotPrinted)
                                      .arg(where, StringTable::text(StringTable::PrintFailed)),
                                  StringTable::text(StringTable::PrinterError),
                                  platform::Icon::Stop);
        }
    }
    --printing_;
    return printed;
}

void TVorkelApp::CmSeries() {
    TVorkelMDIChild* child = frame_ ? frame_->client()->activeChild() : nullptr;
    if (!child)
        return;
    TVorkelWindow& view = *child->view();
    {
        // The dialog is scoped so that it is gone before the progress dialog appears; cancelling
        // it ends the command.
        BunkeDialog dialog(seriesTransfer, frame_.get());
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    QProgressDialog progress(frame_.get());
    progress.setWindowTitle(u"Bunke-udskrift"_s);
    progress.setCancelButtonText(u"&Stop serien"_s);
    progress.setMinimumDuration(0);
    progress.setMinimumWidth(420);
    // With auto-reset off, the dialog does not reset when the value reaches the maximum, so it
    // stays open on the last file.
    progress.setAutoReset(false);
    // The window the series loads into must stay open while it runs.
    progress.setWindowModality(Qt::ApplicationModal);

    SeriesExport::Hooks hooks;
    // For index 0 of 12 the label shows the path and "(1 af 12)". Events are processed so the Stop
    // button can be pressed, and returning false stops the series.
    hooks.progress = [&progress](int index, int count, const QString& path) {
        progress.setMaximum(count);
        progress.setValue(index);
        progress.setLabelText(
            u"%1\n(%2 af %3)"_s.arg(QDir::toNativeSeparators(path)).arg(index + 1).arg(count));
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    hooks.load = [this, &view](const QString& path) {
        return view.replaceWithFile(path, startDirectory_);
    };
    // Each print goes through printView, so it uses the shared printer and the print dialog.
    hooks.print = [this, &view, child] { return printView(view, child->caption()); };
    // The image dialog opens at 100 %, whatever the window showed before.
    hooks.chooseImageSettings = [this, &view] {
        return view.chooseImageSettings(imageExport, 1.0).has_value();
    };
    hooks.writeImage = [this, &view](const QString& path) {
        return view.saveImage(imageExport, path);
    };
    SeriesExport::run(seriesTransfer, hooks);
}

void TVorkelApp::paintForPrinter(QPainter& painter, QPrinter& printer, TVorkelWindow& view) {
    // The page starts at 0,0 and has the size of the printable area in printer pixels. PagePrint
    // gets both the printer's and the view's resolution to scale between them.
    const QRect page(QPoint(0, 0),
                     printer.pageLayout().paintRectPixels(printer.resolution()).size());
    PagePrint::paintPage(painter, page, QSize(printer.resolution(), printer.resolution()),
                         QSize(view.logicalDpiX(), view.logicalDpiY()), view.document(),
                         settings_.paintSettings());
}

void TVorkelApp::CmPrintSetup() {
    if (!printerReady())
        return;
    QPageSetupDialog dialog(printer_.get(), frame_.get());
    dialog.exec();
}

void TVorkelApp::CmPrintPreview() {
    TVorkelWindow* view = frame_ ? frame_->activeView() : nullptr;
    // Only one preview at a time: while preview_ is set, a second request does nothing.
    if (!view || !printerReady() || preview_)
        return;
    // printing_ stays raised until the preview closes; the finished handler lowers it.
    ++printing_;
    auto paint = [this, view](QPrinter& printer) {
        QPainter painter(&printer);
        paintForPrinter(painter, printer, *view);
    };
    // The preview takes the main window's place while it is open, and its
    // "&Print..." prints the crossword it shows.
    const QString caption = frame_->client()->activeChild()->caption();
    // The preview draws the page at screen resolution: at the printer's, the
    // grid's thin lines shrink below a screen pixel and vanish.
    previewPrinter_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    // The preview printer copies the real printer's page layout, so the page shape matches what
    // will be printed.
    previewPrinter_->setPageLayout(printer_->pageLayout());
    // view is captured as a raw pointer, so that window has to outlive the preview.
    preview_ = new TApxPreviewWin(*previewPrinter_, frame_->windowTitle(), paint,
                                  [this, view, caption] { printView(*view, caption); });
    // The window deletes itself once closed; finished, emitted from its closeEvent, clears
    // preview_ before that.
    preview_->setAttribute(Qt::WA_DeleteOnClose);
    preview_->setGeometry(frame_->geometry());
    connect(preview_, &TApxPreviewWin::finished, this, [this] {
        // The frame takes the preview's geometry, so a move or resize of the preview carries over.
        frame_->setGeometry(preview_->geometry());
        frame_->show();
        preview_ = nullptr;
        --printing_;
    });
    preview_->show();
    frame_->hide();
}

void TVorkelApp::CmStartSize() {
    const auto size = TSizeDialog::askSize(
        settings_.defaultSize, {}, [](TSizeDialog& dialog) { return dialog.exec(); }, frame_.get());
    if (size)
        settings_.defaultSize = *size;
}

void TVorkelApp::CmAbout() {
    const TProjectRCVersion version;
    TVorkelAboutDlg dialog(version, frame_.get());
    dialog.exec();
}

void TVorkelApp::CmHelpOnHelp() {
    QDir::setCurrent(startDirectory_);
    if (frame_)
        frame_->help().showContents();
}

void TVorkelApp::CmRecentFile(int id) {
    // An id without an entry gives an empty path, and nothing is opened.
    const QString path = recentFiles_.entry(id);
    if (frame_ && !path.isEmpty())
        frame_->client()->OpenByPath(path);
}

void TVorkelApp::openDroppedFiles(const QStringList& paths) {
    if (!frame_)
        return;
    for (const QString& path : paths)
        frame_->client()->OpenByPath(path);
}

void TVorkelApp::onRegisteredMessage(const QString& name, quint64 wParam, qint64) {
    if (!frame_)
        return;
    // For this message, wParam is the id of a recent-files entry.
    if (name == u"MRUFILEMESSAGE") {
        CmRecentFile(static_cast<int>(wParam));
        return;
    }
    if (name != u"FraByggerMsg")
        return;
    if (wParam == 2) {
        // showNormal also restores a minimised frame before it is raised and activated.
        frame_->showNormal();
        frame_->raise();
        frame_->activateWindow();
        return;
    }
    // Any other wParam value is ignored.
    if (wParam != 1)
        return;
    platform::SharedBlock* block = frame_->client()->handoffBlock();
    if (!block) {
        // No path to be had: a new crossword.
        QTimer::singleShot(0, this, [this] { frame_->client()->OpenByPath(QString()); });
        return;
    }
    // The block is read at once, so the builder may use it again as soon as
    // it has the answer; the window opens, and any message shows, after the
    // answer has gone back.
    const auto handed = platform::SharedBlock::readPath(block->read());
    // The read result is copied into the lambda, so the block is no longer needed when the path is
    // opened.
    QTimer::singleShot(0, this, [this, handed] { openHandedPath(handed); });
}

void TVorkelApp::openHandedPath(const platform::SharedBlock::HandoffPath& handed) {
    if (!frame_)
        return;
    if (handed.result != platform::SharedBlock::PathResult::Ok) {
        // Read only inside the block; a path that does not end there, or is
        // longer than a path may be, is not opened.
        platform::showMessage(
            u"Byggeprogrammet har afleveret en ugyldig sti (%1).\nKrydsen er ikke åbnet."_s.arg(
                handed.result == platform::SharedBlock::PathResult::TooLong ? u"mere end 259 tegn"_s
                                                                            : u"uden afslutning"_s),
            u"Fra byggeprogrammet"_s, platform::Icon::Exclamation);
        return;
    }
    // The path is converted from Windows-1252 and then to the host's path form before it is
    // opened.
    frame_->client()->OpenByPath(platform::hostPath(platform::fromWin1252(handed.path)));
}

void TVorkelApp::CmSaveSettings() {
    // The active window's squeeze value is passed when a frame exists, and nothing otherwise; a
    // failed write shows a message naming the file.
    if (!settings_.write(settingsFile_, frame_ ? frame_->activeSqueeze() : std::nullopt)) {
        platform::showMessage(u"Kan ikke skrive filen %1"_s.arg(settingsFile_.path()), u"Fejl"_s,
                              platform::Icon::Stop);
    }
}
