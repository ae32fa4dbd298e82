/*
 * Builds the destination page: a group with the shortened install path and a Browse button that
 * hands the choice to the flow. The public constructor also sets the install location from the
 * registry's program-files folder. The Inherited constructor builds only the controls, for the
 * pages built on this one. The path label is refreshed on every showing through the virtual
 * refresh, so an override can add its own updates.
 */
#include "TfrmDestination.h"

#include "TfrmFolder.h"
#include "WizardFlow.h"

#include "installer/core/Edition.h"
#include "installer/core/EditionTexts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// The length limit passed to shortInstallPath for the path label.
constexpr int kShortPathLimit = 30;

} // namespace

TfrmDestination::TfrmDestination(WizardFlow& flow, QWidget* parent)
    : TfrmDestination(flow, parent, Inherited{}) {
    flow.state().setInstallLocation(programFilesDir(flow.registry()), texts().installFolder);
}

TfrmDestination::TfrmDestination(WizardFlow& flow, QWidget* parent, Inherited)
    : TfrmMain(flow, parent, u"TfrmDestination"_s, texts().destinationCaption,
               texts().destinationText) {
    const EditionTexts& t = texts();
    nextButton()->setText(t.destinationNext);
    addBackButton();

    gbDestination_ = new QGroupBox(t.destinationGroup);
    gbDestination_->setObjectName(u"gbDestination"_s);
    lbProgramFilesDir_ = new QLabel;
    lbProgramFilesDir_->setObjectName(u"lbProgramFilesDir"_s);
    btnBrowse_ = makeButton(u"btnBrowse"_s, t.browse);
    // Not auto-default, so Enter still triggers Next even while Browse has focus.
    btnBrowse_->setAutoDefault(false);
    connect(btnBrowse_, &QPushButton::clicked, this, &TfrmDestination::browse);
    auto* row = new QHBoxLayout(gbDestination_);
    row->addWidget(lbProgramFilesDir_, 1);
    row->addWidget(btnBrowse_);
    content()->addWidget(gbDestination_);
}

void TfrmDestination::refresh() {
    lbProgramFilesDir_->setText(flow().state().shortInstallPath(kShortPathLimit));
}

void TfrmDestination::showEvent(QShowEvent* event) {
    refresh();
    TfrmMain::showEvent(event);
}

void TfrmDestination::browse() {
    flow().browse(*this);
}

void TfrmDestination::next() {
    // This way through the wizard installs the drawing program alone, in
    // the edition's language; there is no space check on it.
    flow().state().chooseDrawerAlone(editionLanguage());
    flow().go(flow().folder());
}

void TfrmDestination::back() {
    flow().go(flow().welcome());
}

} // namespace installer
