/*
 * The last page hides cancel and labels its next button as finish; that button and closing the
 * page both end the flow through finish().
 */
#include "TfrmComplete.h"

#include "WizardFlow.h"

#include "installer/core/EditionTexts.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace installer {

TfrmComplete::TfrmComplete(WizardFlow& flow, QWidget* parent)
    : TfrmMain(flow, parent, u"TfrmComplete"_s, texts().completeCaption, texts().completeText) {
    cancelButton()->hide();
    nextButton()->setText(texts().finish);
}

void TfrmComplete::next() {
    flow().finish();
}

void TfrmComplete::reject() {
    flow().finish();
}

} // namespace installer
