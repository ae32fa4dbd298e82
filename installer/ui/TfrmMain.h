#pragma once

#include <QDialog>

class QFrame;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace installer {

class WizardFlow;
class ReadOnlyText;
class WizardPicture;

// The welcome page, and the frame every page of the wizard is built on:
// the picture strip on the left, the page's text beside it, a lowered rule
// and the buttons below. Pages are made once and only hidden between
// showings, so that what the user entered stays in them. No page can be
// closed from its title bar; Escape is the Cancel button.
class TfrmMain : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPageWidth = 640;
    static constexpr int kPageHeight = 460;
    static constexpr int kPictureWidth = 150;

    // The welcome page.
    explicit TfrmMain(WizardFlow& flow, QWidget* parent = nullptr);

    void setVisible(bool visible) override;

    QPushButton* nextButton() const { return btnNext_; }
    QPushButton* cancelButton() const { return btnCancel_; }

    // The buttons' commands.
    virtual void next();
    virtual void back() {}
    void cancel();

    void reject() override;

protected:
    // A page of its own name, window caption and text.
    TfrmMain(WizardFlow& flow, QWidget* parent, const QString& name, const QString& caption,
             const QString& text);

    WizardFlow& flow() const { return flow_; }
    // Where a page puts its controls: right of the picture, below the text.
    QVBoxLayout* content() const { return content_; }
    ReadOnlyText* memo() const { return memo1_; }
    QFrame* rule() const { return panHR_; }
    QHBoxLayout* buttonRow() const { return buttonRow_; }

    // For the pages that have buttons of their own: no Next, no Cancel and
    // no rule above them.
    void hideWizardButtons();
    // Puts "< Back" left of Next, for the pages that have one.
    QPushButton* addBackButton();
    // A push button of the wizard's size, named for the tests.
    QPushButton* makeButton(const QString& name, const QString& caption);

    void closeEvent(QCloseEvent* event) override;

private:
    WizardFlow& flow_;
    WizardPicture* image1_ = nullptr;
    ReadOnlyText* memo1_ = nullptr;
    QVBoxLayout* content_ = nullptr;
    QFrame* panHR_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
    QPushButton* btnNext_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    bool sized_ = false;
};

} // namespace installer
