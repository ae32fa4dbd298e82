#pragma once

#include <QObject>
#include <QString>

// F1 help and Shift+F1 help mode. Sees every event of the program before it
// is delivered: F1 shows the help's contents, Shift+F1 (or F1 in an open
// menu) enters help mode, in which the next command shows help instead of
// being carried out; Esc leaves help mode.
class HelpController : public QObject {
    Q_OBJECT
public:
    // helpFolder holds index.html and the other pages.
    explicit HelpController(QString helpFolder, QObject* parent = nullptr);
    ~HelpController() override;

    bool inHelpMode() const { return helpMode_; }
    void enterHelpMode();
    void leaveHelpMode();
    // Opens the contents page in the user's browser.
    void showContents();

    // For the command dispatcher: true when the command was taken for help.
    bool takeCommand();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString helpFolder_;
    bool helpMode_ = false;
    bool f1Held_ = false;
};
