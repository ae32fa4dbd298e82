#pragma once

#include <QMainWindow>
#include <functional>

class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QAction;

// "Print Preview": the page as it will be printed, in a window that takes
// the main window's place while it is open.
class TApxPreviewWin : public QMainWindow {
    Q_OBJECT
public:
    enum Command {
        PreviousPage = 24500,
        NextPage = 24501,
        OnePage = 24502,
        TwoPages = 24503,
        PageText = 24504,
        BackToCrossword = 24505,
        Print = 24337,
    };

    // paint draws the page onto the printer's painter; print prints it.
    TApxPreviewWin(QPrinter& printer, const QString& caption, std::function<void(QPrinter&)> paint,
                   std::function<void()> print, QWidget* parent = nullptr);

    QAction* action(Command command) const;
    QString pageText() const;
    int pagesShown() const { return twoPages_ ? 2 : 1; }

signals:
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showPages(int first);
    void updateState();

    QPrintPreviewWidget* preview_;
    QLineEdit* pageText_;
    int first_ = 1;
    int last_ = 1;
    bool twoPages_ = false;
    QPrinter& printer_;
};
