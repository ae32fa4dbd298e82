#pragma once

#include <QMainWindow>
#include <optional>

class QMdiArea;
class TVorkelApp;

// The main window: the crossword windows live in its MDI area.
class TVorkelFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit TVorkelFrame(TVorkelApp& app);

    QMdiArea* mdiArea() const { return mdiArea_; }
    // The squeeze of the active crossword window, if one is open.
    std::optional<double> activeSqueeze() const;

private:
    void buildMenus(TVorkelApp& app);

    QMdiArea* mdiArea_;
};
