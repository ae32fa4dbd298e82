/*
 * Builds the main window around an area of crossword windows and routes every command through one
 * table. defineCommands fills commands_ with a run function and an optional enabled test for each
 * command id. buildMenus makes one QAction per menu item, keyed by the same id in actions_ and
 * wired to dispatch(), and buildToolbar reuses those actions. After each dispatched command and
 * each change of active window, updateCommandStates greys any action whose entry is missing or
 * whose test fails. An application-wide event filter keeps the Caps, Num and Scroll Lock
 * indicators in the status bar current.
 */
#include "TVorkelFrame.h"

#include "HelpController.h"
#include "TVorkelApp.h"
#include "TVorkelMDIChild.h"
#include "TVorkelMDIClient.h"
#include "platform/KeyboardLocks.h"
#include "resources/CommandIds.h"
#include "resources/MenuTable.h"
#include "resources/StringTable.h"
#include "resources/art/ResourceArt.h"
#include "view/TVorkelWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

using namespace Qt::StringLiterals;

// The help folder is looked up next to the executable: a program in some directory D looks in
// D/help.
TVorkelFrame::TVorkelFrame(TVorkelApp& app)
    : app_(app), client_(new TVorkelMDIClient(app, this)),
      help_(new HelpController(QDir(QCoreApplication::applicationDirPath()).filePath(u"help"_s),
                               this)) {
    setWindowTitle(u"Vorkel"_s);
    setWindowIcon(ResourceArt::applicationIcon());
    setCentralWidget(client_);
    setAcceptDrops(true);
    // Order matters: buildToolbar looks up the actions that buildMenus put in actions_, and the
    // first updateCommandStates needs both commands_ and actions_ filled.
    defineCommands(app);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    // The accelerator table: Ctrl+Del saves the crossword as an image.
    auto* saveImage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this);
    // An application-wide context lets Ctrl+Del fire in whichever of the program's windows has
    // focus, not only when the frame itself has it.
    saveImage->setContext(Qt::ApplicationShortcut);
    connect(saveImage, &QShortcut::activated, this, [this] { dispatch(Cmd::SaveImage); });
    // Switching crossword windows changes which view the enabled tests look at, so the greying is
    // worked out again.
    connect(client_, &QMdiArea::subWindowActivated, this, &TVorkelFrame::updateCommandStates);
    // Installed only after buildStatusBar has made the indicator labels, because the filter writes
    // to them on the first lock-key release.
    qApp->installEventFilter(this);
    // No crossword window is open yet, so every command whose test needs a view starts greyed.
    updateCommandStates();
    resize(1000, 720);
}

TVorkelFrame::~TVorkelFrame() {
    // Removed first, so no further application event reaches a frame that is being destroyed.
    qApp->removeEventFilter(this);
    // The area still reports activations while the base class tears the
    // windows down; this frame is no longer there to hear them.
    disconnect(client_, nullptr, this, nullptr);
}

// Null when no window is active or the active subwindow is not a crossword child.
TVorkelWindow* TVorkelFrame::activeView() const {
    TVorkelMDIChild* child = client_->activeChild();
    return child ? child->view() : nullptr;
}

// Empty rather than a default number when no crossword is active, so callers can tell the two
// cases apart.
std::optional<double> TVorkelFrame::activeSqueeze() const {
    if (TVorkelWindow* view = activeView())
        return view->document().squeeze;
    return std::nullopt;
}

// Which object carries each command that exists so far. Commands without an
// entry are in the menu but greyed until their feature is built.
void TVorkelFrame::defineCommands(TVorkelApp& app) {
    // The tests are asked again on every dispatch and state update, so they always judge the
    // window that is active at that moment.
    auto hasView = [this] { return activeView() != nullptr; };
    auto canPrint = [this, &app] { return activeView() != nullptr && app.printerReady(); };
    // A command of the active crossword window.
    auto onView = [this](auto command) {
        // Turns a TVorkelWindow member function pointer into a run function; if no window is
        // active when it runs, it does nothing.
        return [this, command] {
            if (TVorkelWindow* view = activeView())
                (view->*command)();
        };
    };
    // An entry with an empty enabled test is always available. Undo and Redo can call activeView()
    // without a check because dispatch() runs a command only after its test has passed.
    commands_ = {
        {Cmd::FileNew, {[this] { client_->CmFileNew(); }, {}}},
        {Cmd::FileOpen, {[this] { client_->CmFileOpen(); }, {}}},
        {Cmd::FileClose, {[this] { client_->CmFileClose(); }, hasView}},
        {Cmd::FileSave, {onView(&TVorkelWindow::CmFileSave), hasView}},
        {Cmd::FileSaveAs, {onView(&TVorkelWindow::CmFileSaveAs), hasView}},
        {Cmd::Exit, {[this] { close(); }, {}}},
        {Cmd::Print, {[&app] { app.CmPrint(); }, canPrint}},
        {Cmd::PrintSetup, {[&app] { app.CmPrintSetup(); }, canPrint}},
        {Cmd::PrintPreview, {[&app] { app.CmPrintPreview(); }, canPrint}},
        {Cmd::ShowSolution, {onView(&TVorkelWindow::CmShowSolution), hasView}},
        {Cmd::ShowAllSolutions, {[this] { showAllSolutions(); }, {}}},
        {Cmd::Zoom, {onView(&TVorkelWindow::CmZoom), hasView}},
        {Cmd::GeneralZoom, {[&app] { app.CmGeneralZoom(); }, {}}},
        {Cmd::ClueSqueeze,
         {[this, &app] {
              // Squeeze and font settings belong to the whole program, so every open crossword is
              // repainted, not only the active one.
              app.CmClueSqueeze();
              repaintCrosswords();
          },
          {}}},
        {Cmd::ClueFont,
         {[this, &app] {
              app.CmClueFont();
              repaintCrosswords();
          },
          {}}},
        {Cmd::SolutionFont,
         {[this, &app] {
              app.CmSolutionFont();
              repaintCrosswords();
          },
          {}}},
        {Cmd::LetterWeight, {onView(&TVorkelWindow::CmLetterWeight), hasView}},
        {Cmd::ArrowPenWidth, {onView(&TVorkelWindow::CmArrowPenWidth), hasView}},
        {Cmd::GridPenWidth, {onView(&TVorkelWindow::CmGridPenWidth), hasView}},
        {Cmd::CentreClues, {onView(&TVorkelWindow::CmCentreClues), hasView}},
        {Cmd::Transpose, {onView(&TVorkelWindow::CmTranspose), hasView}},
        {Cmd::Size, {onView(&TVorkelWindow::CmSize), hasView}},
        {Cmd::StartSize, {[&app] { app.CmStartSize(); }, {}}},
        {Cmd::SaveImage,
         {[this, &app] {
              if (TVorkelWindow* view = activeView())
                  view->CmSaveImage(app.imageExport);
          },
          hasView}},
        {Cmd::Series, {[&app] { app.CmSeries(); }, hasView}},
        {Cmd::WebFiles, {onView(&TVorkelWindow::CmWebFiles), hasView}},
        {Cmd::CheckWords, {[&app] { app.CmCheckWords(); }, hasView}},
        {Cmd::DeleteListNames, {[this, &app] { app.CmDeleteListNames(activeView()); }, hasView}},
        {Cmd::WordBase, {[&app] { app.CmWordBase(); }, {}}},
        {Cmd::WordBaseInformation, {[&app] { app.CmWordBaseInformation(); }, {}}},
        {Cmd::BackgroundColour,
         {[this, &app] {
              if (TVorkelWindow* view = activeView())
                  view->CmBackgroundColour(app.imageExport);
          },
          hasView}},
        {Cmd::Undo,
         {[this] { activeView()->undoStack().undo(); },
          [this] { return activeView() && activeView()->undoStack().canUndo(); }}},
        {Cmd::Redo,
         {[this] { activeView()->undoStack().redo(); },
          [this] { return activeView() && activeView()->undoStack().canRedo(); }}},
        {Cmd::Squeeze, {onView(&TVorkelWindow::CmSqueeze), hasView}},
        {Cmd::SaveSettings, {[&app] { app.CmSaveSettings(); }, {}}},
        {Cmd::Cascade, {[this] { client_->cascadeSubWindows(); }, hasView}},
        {Cmd::Tile, {[this] { client_->tileSubWindows(); }, hasView}},
        {Cmd::ArrangeIcons, {[this] { arrangeIcons(); }, hasView}},
        {Cmd::CloseAll, {[this] { client_->closeAllChildren(); }, hasView}},
        {Cmd::HelpContents, {[this] { help_->showContents(); }, {}}},
        {Cmd::HelpOnHelp, {[&app] { app.CmHelpOnHelp(); }, {}}},
        {Cmd::About, {[&app] { app.CmAbout(); }, {}}},
    };
}

// The program-wide default flips, and so does every open window's own flag.
void TVorkelFrame::showAllSolutions() {
    VorkelSettings& settings = app_.settings();
    settings.showSolution = settings.showSolution ? 0 : 1;
    for (TVorkelMDIChild* child : client_->children())
        child->view()->CmShowSolution();
}

// Program-wide drawing settings changed: every window draws anew.
void TVorkelFrame::repaintCrosswords() {
    // Each view repaints its viewport, where the crossword is drawn, and the frame repaints
    // itself; update() only schedules the painting.
    for (TVorkelMDIChild* child : client_->children())
        child->view()->viewport()->update();
    update();
}

void TVorkelFrame::dispatch(int command) {
    // Emitted before help mode is asked, so listeners also see commands that help takes and
    // commands that turn out to be disabled.
    emit commandDispatched(command);
    // When help mode takes the command, the command is neither run nor followed by a state update.
    if (help_->takeCommand())
        return;
    const auto it = commands_.constFind(command);
    // An id with no entry, or one whose test now fails, is dropped silently. The test is asked
    // again here because an accelerator can fire without looking at the greying.
    if (it == commands_.constEnd() || (it->enabled && !it->enabled()))
        return;
    it->run();
    // A command can open or close windows or change an undo stack, so all greying is refreshed
    // after it.
    updateCommandStates();
}

void TVorkelFrame::buildMenus() {
    for (const MenuTable::Popup& popup : MenuTable::mainMenu()) {
        QMenu* menu = menuBar()->addMenu(popup.text);
        menu->menuAction()->setStatusTip(StringTable::text(popup.hintId()));
        for (const MenuTable::Item& item : popup.items) {
            // "Ud\tAlt+F4": the text after the TAB is the shortcut's.
            const QStringList parts = item.text.split(u'\t');
            auto* action = new QAction(parts.constFirst(), this);
            if (parts.size() > 1)
                action->setShortcut(QKeySequence(parts[1]));
            action->setStatusTip(StringTable::text(item.command));
            action->setData(item.command);
            // Only Centre Clues shows a check mark, and updateCommandStates keeps it in step with
            // the setting.
            action->setCheckable(item.command == Cmd::CentreClues);
            // A missing menu icon is left for buildToolbar, which falls back to the toolbar
            // entry's picture.
            if (const QIcon icon = ResourceArt::toolbarIcon(item.command); !icon.isNull())
                action->setIcon(icon);
            connect(action, &QAction::triggered, this, [this, id = item.command] { dispatch(id); });
            // The separator goes into recentActions_ first because fillRecentFiles treats element
            // 0 as the separator. Exit is not yet in actions_ here, so this first fill appends the
            // entries, and Exit is added right after them.
            if (item.command == Cmd::Exit) {
                recentActions_.append(menu->addSeparator());
                fillRecentFiles(menu);
            }
            menu->addAction(action);
            // Actions are parented to the frame and are found later by command id.
            actions_.insert(item.command, action);
        }
        // Only the popup that starts with New is refilled each time it opens, so its list shows
        // files opened since the last time.
        if (popup.items.constFirst().command == Cmd::FileNew)
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillRecentFiles(menu); });
    }
}

// The recent-files entries stand between the file commands and "Ud".
void TVorkelFrame::fillRecentFiles(QMenu* menu) {
    // Element 0, the separator, is kept and the earlier entries are deleted; for example, with
    // three entries recentActions_ shrinks from four elements to one before refilling.
    QAction* separator = recentActions_.constFirst();
    for (qsizetype i = 1; i < recentActions_.size(); ++i)
        delete recentActions_[i];
    recentActions_.resize(1);
    const QStringList entries = app_.recentFiles().entries();
    // The separator is hidden while the list is empty, so an empty list adds nothing above Exit.
    separator->setVisible(!entries.isEmpty());
    // Null during the first fill from buildMenus, when entries are appended; on later fills the
    // entries go just before Exit.
    QAction* before = actions_.value(Cmd::Exit);
    for (int i = 0; i < entries.size(); ++i) {
        // Entries are numbered from 1 with a mnemonic: the third entry reads "&3 " followed by its
        // path and sends id RecentFiles::kFirstId + 2.
        auto* action = new QAction(u"&%1 %2"_s.arg(i + 1).arg(entries[i]), this);
        action->setStatusTip(entries[i]);
        connect(action, &QAction::triggered, this,
                [this, id = RecentFiles::kFirstId + i] { app_.CmRecentFile(id); });
        if (before)
            menu->insertAction(before, action);
        else
            menu->addAction(action);
        recentActions_.append(action);
    }
}

void TVorkelFrame::buildToolbar() {
    auto* toolbar = new QToolBar(u"Toolbar"_s, this);
    // The object name lets QMainWindow save and restore the toolbar's place.
    toolbar->setObjectName(u"Toolbar"_s);
    QFont font = toolbar->font();
    font.setPointSize(10);
    font.setBold(false);
    font.setItalic(false);
    toolbar->setFont(font);
    toolbar->setIconSize(QSize(24, 24));
    for (const MenuTable::ToolbarEntry& entry : MenuTable::toolbar()) {
        // A zero command marks a gap of separatorWidth pixels, made from an empty widget rather
        // than a separator line.
        if (entry.command) {
            QAction* action = actions_.value(entry.command);
            // The toolbar shares the menu's action, so an icon set here also shows in the menu.
            if (action->icon().isNull())
                action->setIcon(ResourceArt::toolbarIcon(entry.picture));
            toolbar->addAction(action);
        } else {
            auto* gap = new QWidget(toolbar);
            gap->setFixedWidth(entry.separatorWidth);
            toolbar->addWidget(gap);
        }
    }
    addToolBar(Qt::TopToolBarArea, toolbar);
}

void TVorkelFrame::buildStatusBar() {
    auto indicator = [this](int id) {
        auto* label = new QLabel(StringTable::text(id));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        // The minimum width is the text's advance plus 12 pixels; text 40 pixels wide gives 52.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + 12);
        statusBar()->addPermanentWidget(label);
        return label;
    };
    capsLock_ = indicator(StringTable::CapsLock);
    numLock_ = indicator(StringTable::NumLock);
    scrollLock_ = indicator(StringTable::ScrollLock);
    updateLockIndicators();
}

void TVorkelFrame::updateLockIndicators() {
    // The state is read from the platform rather than tracked from key presses, so a lock changed
    // in another program shows on the next activation.
    const platform::KeyboardLocks locks = platform::keyboardLocks();
    // An indicator shows its text while its lock is on.
    const struct {
        QLabel* label;
        bool on;
    } indicators[] = {
        {capsLock_, locks.capsLock}, {numLock_, locks.numLock}, {scrollLock_, locks.scrollLock}};
    for (const auto& i : indicators)
        i.label->setEnabled(i.on);
}

void TVorkelFrame::updateCommandStates() {
    for (auto it = actions_.constBegin(); it != actions_.constEnd(); ++it) {
        const auto command = commands_.constFind(it.key());
        const bool built = command != commands_.constEnd();
        // Short-circuiting stops command from being dereferenced when there is no entry, and such
        // an action is greyed.
        it.value()->setEnabled(built && (!command->enabled || command->enabled()));
    }
    // The check mark follows the program-wide setting, not the active window.
    actions_.value(Cmd::CentreClues)->setChecked(app_.settings().centreClues != 0);
}

void TVorkelFrame::arrangeIcons() {
    // Minimised windows line up along the bottom of the area.
    int x = 0;
    // Example: two minimised windows 160 wide and 30 tall in a viewport 500 high go to (0,470) and
    // (160,470); windows that are not minimised keep their place.
    for (TVorkelMDIChild* child : client_->children()) {
        if (!child->isMinimized())
            continue;
        const int height = child->height();
        child->move(x, client_->viewport()->height() - height);
        x += child->width();
    }
}

void TVorkelFrame::closeEvent(QCloseEvent* event) {
    // The frame closes only if every crossword agreed; windows before the one that refused are
    // already closed.
    if (client_->closeAllChildren())
        event->accept();
    else
        event->ignore();
}

void TVorkelFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry URLs are accepted, so other drags show no drop cursor.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TVorkelFrame::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    openDropped(*event->mimeData());
}

void TVorkelFrame::openDropped(const QMimeData& dropped) {
    QStringList paths;
    // URLs that are not local files are skipped, so the list can be empty.
    for (const QUrl& url : dropped.urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    app_.openDroppedFiles(paths);
}

bool TVorkelFrame::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees every event in the application but acts only on lock-key releases and on the
    // frame's own activation, when the lock state may have changed in another program.
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            updateLockIndicators();
    } else if (event->type() == QEvent::WindowActivate && watched == this) {
        updateLockIndicators();
    }
    // Every event is passed on, so this filter consumes nothing.
    return QMainWindow::eventFilter(watched, event);
}
