/*
 * Drives the copying page's progress bar while the installation runs. The run starts once, from
 * the first showEvent, through a queued call into the flow. It reports through the Progress
 * interface by setting a step, calling advance and then finish. Each change goes through
 * setPosition, which clamps the value to 0..100 and processes pending events so the bar repaints
 * while the run holds the thread.
 */
#include "TfrmCopyingFiles.h"

#include "ReadOnlyText.h"
#include "WizardFlow.h"

#include "installer/core/EditionTexts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

constexpr int kMaximum = 100;

} // namespace

TfrmCopyingFiles::TfrmCopyingFiles(WizardFlow& flow, QWidget* parent)
    : TfrmMain(flow, parent, u"TfrmCopyingFiles"_s, texts().copyingCaption, texts().copyingText) {
    hideWizardButtons();

    progressBar1_ = new QProgressBar;
    progressBar1_->setObjectName(u"ProgressBar1"_s);
    progressBar1_->setRange(0, kMaximum);
    progressBar1_->setValue(0);
    content()->addWidget(progressBar1_);
    content()->addStretch(1);
    content()->setStretchFactor(memo(), 0);
}

int TfrmCopyingFiles::position() const {
    return progressBar1_->value();
}

void TfrmCopyingFiles::setPosition(int position) {
    // The clamp makes an overshooting step stop at the top: at 95 with step 10, advance shows 100,
    // not 105.
    progressBar1_->setValue(qBound(0, position, kMaximum));
    // The run works on the user interface's thread: let the bar be drawn,
    // but take no input meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmCopyingFiles::advance() {
    setPosition(position() + step_);
}

void TfrmCopyingFiles::setStep(int step) {
    step_ = step;
}

void TfrmCopyingFiles::finish() {
    setPosition(kMaximum);
}

void TfrmCopyingFiles::showEvent(QShowEvent* event) {
    TfrmMain::showEvent(event);
    if (started_)
        return;
    // The flag keeps a later showing of the page from starting a second run.
    started_ = true;
    // Once the page is on screen.
    QMetaObject::invokeMethod(
        this, [this] { flow().runInstallation(*this); }, Qt::QueuedConnection);
}

} // namespace installer
