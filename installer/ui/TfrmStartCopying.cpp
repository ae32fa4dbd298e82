/*
 * Builds the summary page shown before copying: a bold heading and a read-only, non-wrapping text
 * box listing the setup type, install path and program group. The text is rebuilt from the flow's
 * state on every showing, so it reflects changes made after going back. Next moves to the copying
 * page, whose first showing starts the run. Back returns to the folder page.
 */
#include "TfrmStartCopying.h"

#include "ReadOnlyText.h"
#include "TfrmCopyingFiles.h"
#include "TfrmFolder.h"
#include "TfrmSetupType.h"
#include "WizardFlow.h"

#include "installer/core/EditionTexts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// Three spaces set before each value line under its heading.
const QString kIndent = u"   "_s;

} // namespace

TfrmStartCopying::TfrmStartCopying(WizardFlow& flow, QWidget* parent)
    : TfrmMain(flow, parent, u"TfrmStartCopying"_s, texts().summaryCaption, texts().summaryText) {
    const EditionTexts& t = texts();
    addBackButton();

    auto* settings = new QLabel(t.summarySettings);
    settings->setObjectName(u"Label1"_s);
    QFont bold = settings->font();
    bold.setBold(true);
    settings->setFont(bold);

    memo2_ = new QPlainTextEdit;
    memo2_->setObjectName(u"Memo2"_s);
    memo2_->setReadOnly(true);
    memo2_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    content()->setStretchFactor(memo(), 0);
    content()->addWidget(settings);
    content()->addWidget(memo2_, 1);
}

QStringList TfrmStartCopying::summaryLines() const {
    const EditionTexts& t = texts();
    const WizardState& state = flow().state();
    // Blank entries separate the three heading and value pairs, giving eight lines once joined
    // with newlines.
    return {t.summaryTypeHeading,
            kIndent + flow().setupType().itemText(),
            QString(),
            t.summaryFolderHeading,
            kIndent + state.installPath(),
            QString(),
            t.summaryGroupHeading,
            kIndent + state.groupName};
}

void TfrmStartCopying::showEvent(QShowEvent* event) {
    memo2_->setPlainText(summaryLines().join(u'\n'));
    TfrmMain::showEvent(event);
}

void TfrmStartCopying::next() {
    flow().go(flow().copying());
}

void TfrmStartCopying::back() {
    flow().go(flow().folder());
}

} // namespace installer
