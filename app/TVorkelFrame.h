#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <optional>

class HelpController;
class QLabel;
class QMenu;
class QMimeData;
class TVorkelApp;
class TVorkelMDIClient;
class TVorkelWindow;

// The main window: menu, toolbar and status bar around the area of
// crossword windows. Every command, from menu, toolbar or accelerator, goes
// through dispatch(), where help mode can take it instead.
class TVorkelFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit TVorkelFrame(TVorkelApp& app);
    ~TVorkelFrame() override;

    TVorkelMDIClient* client() const { return client_; }
    HelpController& help() const { return *help_; }
    // The menu and toolbar action of a command.
    QAction* action(int command) const { return actions_.value(command); }
    // The crossword view of the active child window, if any.
    TVorkelWindow* activeView() const;
    std::optional<double> activeSqueeze() const;

    // Carries out a command unless help mode takes it.
    void dispatch(int command);
    // Opens the files of a drop, in the order they come.
    void openDropped(const QMimeData& dropped);

signals:
    // Every command that reaches the dispatcher, carried out or not.
    void commandDispatched(int command);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void defineCommands(TVorkelApp& app);
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void updateCommandStates();
    void updateLockIndicators();
    void fillRecentFiles(QMenu* menu);
    void arrangeIcons();
    void showAllSolutions();
    void repaintCrosswords();

    struct Command {
        std::function<void()> run;
        std::function<bool()> enabled; // empty = always
    };

    TVorkelApp& app_;
    TVorkelMDIClient* client_;
    HelpController* help_;
    QHash<int, Command> commands_;
    QHash<int, QAction*> actions_;
    QList<QAction*> recentActions_;
    QLabel* capsLock_ = nullptr;
    QLabel* numLock_ = nullptr;
    QLabel* scrollLock_ = nullptr;
};
