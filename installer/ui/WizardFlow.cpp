/*
 * Builds every wizard window once under one background window, holds the shared WizardState and
 * SystemProbes, and switches which page is on show. Pages call back into go, browse, askCancel,
 * runInstallation and finish. current_ and chooserCaller_ record where the wizard is and where the
 * chooser returns to. Once ended_ is set, every later go, askCancel, finish or endApplication call
 * does nothing, so nothing can reappear after the end.
 */
#include "WizardFlow.h"

#include "TfrmBackground.h"
#include "TfrmChooseDir.h"
#include "TfrmComplete.h"
#include "TfrmCopyingFiles.h"
#include "TfrmCustomSetup.h"
#include "TfrmDestination.h"
#include "TfrmExit.h"
#include "TfrmFolder.h"
#include "TfrmGermanDlg.h"
#include "TfrmMain.h"
#include "TfrmSetupType.h"
#include "TfrmStartCopying.h"

#include "installer/core/DiskSpace.h"
#include "installer/core/Edition.h"
#include "installer/core/EditionTexts.h"

#include "platform/Messages.h"

namespace installer {

// probes_ is read from registry_ in the initializer list; this works because registry_ is declared
// before probes_ and so is constructed first.
WizardFlow::WizardFlow() : probes_(SystemProbes::read(registry_)) {
    // The order matters: the destination page sets the install location
    // that the chooser then starts from.
    background_ = std::make_unique<TfrmBackground>();
    // Both languages are set before any page is built, so a page that reads the state while it is
    // being constructed sees the edition language.
    state_.generatorLanguage = editionLanguage();
    state_.drawerLanguage = editionLanguage();
    // Every page and dialog gets the background as its Qt parent, so all of them are deleted with
    // it when background_ goes.
    QWidget* owner = background_.get();
    complete_ = new TfrmComplete(*this, owner);
    welcome_ = new TfrmMain(*this, owner);
    exit_ = new TfrmExit(owner);
    destination_ = new TfrmDestination(*this, owner);
    customSetup_ = new TfrmCustomSetup(*this, owner);
    folder_ = new TfrmFolder(*this, owner);
    summary_ = new TfrmStartCopying(*this, owner);
    copying_ = new TfrmCopyingFiles(*this, owner);
    chooser_ = new TfrmChooseDir(*this, owner);
    setupType_ = new TfrmSetupType(*this, owner);
    german_ = new TfrmGermanDlg(owner);

    // The welcome page waits for the background's firstShown signal; start() only shows the
    // background.
    connect(background_.get(), &TfrmBackground::firstShown, this, [this] { go(*welcome_); });
    connect(exit_, &QDialog::finished, this, [this](int result) {
        // Only the Exit result ends the program; any other result closes the dialog and leaves the
        // page on show as it was.
        if (result == TfrmExit::Exit)
            endApplication();
    });
}

WizardFlow::~WizardFlow() = default;

void WizardFlow::start() {
    background_->showOnScreen();
}

double WizardFlow::spaceNeeded() const {
    return installer::spaceNeeded(state_, probes_.browserUpdateNeeded());
}

double WizardFlow::spaceAvailable() const {
    return installer::spaceAvailable(state_.installDrive);
}

// For example, 120 MB needed against 80 MB free shows the message and returns false.
bool WizardFlow::roomForChoice() const {
    if (spaceNeeded() <= spaceAvailable())
        return true;
    platform::showMessage(texts().notEnoughSpace, texts().suiteTitle, platform::Icon::Exclamation);
    return false;
}

void WizardFlow::tellChooseProgram() const {
    platform::showMessage(texts().chooseProgram, texts().suiteTitle, platform::Icon::Exclamation);
}

void WizardFlow::go(TfrmMain& page) {
    if (ended_)
        return;
    // Going to the page already on show does not hide it; it is only shown and activated again.
    if (current_ && current_ != &page)
        current_->hide();
    current_ = &page;
    page.show();
    page.activateWindow();
}

void WizardFlow::browse(TfrmMain& caller) {
    chooserCaller_ = &caller;
    go(*chooser_);
}

void WizardFlow::returnFromChooser() {
    // With no caller recorded, the chooser returns to the destination page; the caller is cleared
    // so a later return cannot reuse it.
    TfrmMain* caller = chooserCaller_ ? chooserCaller_ : destination_;
    chooserCaller_ = nullptr;
    go(*caller);
}

void WizardFlow::askCancel() {
    // The visibility check keeps a second cancel request from showing the dialog again while it is
    // open.
    if (ended_ || exit_->isVisible())
        return;
    exit_->show();
    exit_->activateWindow();
}

void WizardFlow::runInstallation(TfrmCopyingFiles& page) {
    // With no run set, the installation counts as completed and the wizard goes straight to the
    // last page.
    const bool completed = !installationRun_ || installationRun_(state_, page);
    if (!completed) {
        endApplication();
        return;
    }
    page.finish();
    go(*complete_);
}

void WizardFlow::finish() {
    if (ended_)
        return;
    // The end comes first and the ended_ guard above stops a second call, so the closing launches
    // run at most once.
    endApplication();
    if (closingLaunches_)
        closingLaunches_(state_);
}

void WizardFlow::endApplication() {
    if (ended_)
        return;
    ended_ = true;
    // Only dialogs that are direct children of the background are hidden.
    for (QWidget* window : background_->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        window->hide();
    background_->hide();
    current_ = nullptr;
    emit ended();
}

int WizardFlow::askInGerman(const QString& text) {
    return german_->ask(text);
}

} // namespace installer
