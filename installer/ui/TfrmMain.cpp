/*
 * Builds the frame every wizard page shares, along with the welcome page's own behavior. The
 * constructor lays out the picture, the text and the content column above a sunken rule and a
 * right-aligned button row. Pages then add widgets to content(), and may add a Back button or hide
 * the wizard buttons. Next, Back and Cancel route through the shared WizardFlow. Escape and any
 * close end in reject, which here runs Cancel only when that button is showing and enabled.
 */
#include "TfrmMain.h"

#include "ReadOnlyText.h"
#include "TfrmDestination.h"
#include "TfrmSetupType.h"
#include "WizardFlow.h"
#include "WizardPicture.h"

#include "installer/core/Edition.h"
#include "installer/core/EditionTexts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 96;

} // namespace

TfrmMain::TfrmMain(WizardFlow& flow, QWidget* parent)
    : TfrmMain(flow, parent, u"TfrmMain"_s, texts().welcomeCaption, texts().welcomeText) {}

TfrmMain::TfrmMain(WizardFlow& flow, QWidget* parent, const QString& name, const QString& caption,
                   const QString& text)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), flow_(flow) {
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(kPageWidth, kPageHeight);

    image1_ = new WizardPicture;
    image1_->setObjectName(u"Image1"_s);
    image1_->setFixedWidth(kPictureWidth);

    memo1_ = new ReadOnlyText;
    memo1_->setObjectName(u"Memo1"_s);
    memo1_->setPlainText(text);

    content_ = new QVBoxLayout;
    content_->setSpacing(8);
    // The text takes the column's spare height unless a page sets its stretch factor to 0.
    content_->addWidget(memo1_, 1);

    auto* upper = new QHBoxLayout;
    upper->setSpacing(16);
    upper->addWidget(image1_);
    upper->addLayout(content_, 1);

    panHR_ = new QFrame;
    panHR_->setObjectName(u"panHR"_s);
    panHR_->setFrameShape(QFrame::Panel);
    panHR_->setFrameShadow(QFrame::Sunken);
    panHR_->setLineWidth(1);
    panHR_->setFixedHeight(3);

    const EditionTexts& t = texts();
    btnNext_ = makeButton(u"btnNext"_s, t.next);
    btnNext_->setDefault(true);
    connect(btnNext_, &QPushButton::clicked, this, [this] { next(); });
    btnCancel_ = makeButton(u"btnCancel"_s, t.cancel);
    connect(btnCancel_, &QPushButton::clicked, this, &TfrmMain::cancel);

    buttonRow_ = new QHBoxLayout;
    buttonRow_->setSpacing(0);
    buttonRow_->addStretch(1);
    buttonRow_->addWidget(btnNext_);
    buttonRow_->addSpacing(kMargin);
    buttonRow_->addWidget(btnCancel_);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    root->setSpacing(kMargin);
    root->addLayout(upper, 1);
    root->addWidget(panHR_);
    root->addLayout(buttonRow_);
}

void TfrmMain::setVisible(bool visible) {
    // A page keeps its size; only an edition whose words need more room
    // than the usual page gets a larger one.
    if (visible && !sized_) {
        sized_ = true;
        // Sized on the first showing, once the page's own widgets are in the layout: a layout
        // minimum of 600 by 500 gives a page of 640 by 500.
        setFixedSize(QSize(kPageWidth, kPageHeight).expandedTo(layout()->totalMinimumSize()));
    }
    QDialog::setVisible(visible);
}

void TfrmMain::hideWizardButtons() {
    btnNext_->hide();
    btnCancel_->hide();
    panHR_->hide();
}

QPushButton* TfrmMain::makeButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setMinimumWidth(kButtonWidth);
    return button;
}

QPushButton* TfrmMain::addBackButton() {
    auto* button = makeButton(u"btnBack"_s, texts().back);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this] { back(); });
    // Inserted at Next's index, so the row reads Back, Next, gap, Cancel.
    buttonRow_->insertWidget(buttonRow_->indexOf(btnNext_), button);
    return button;
}

void TfrmMain::next() {
    // The welcome page's Next: the German edition goes straight to the setup type, the others to
    // the destination page first.
    if (editionLanguage() == German)
        flow_.go(flow_.setupType());
    else
        flow_.go(flow_.destination());
}

void TfrmMain::cancel() {
    flow_.askCancel();
}

void TfrmMain::reject() {
    // With Cancel hidden or disabled, Escape and a close from outside do nothing.
    if (btnCancel_->isVisible() && btnCancel_->isEnabled())
        cancel();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Only the wizard itself moves between pages; a close from outside is
    // taken as Cancel, where the page has one.
    event->ignore();
    reject();
}

} // namespace installer
