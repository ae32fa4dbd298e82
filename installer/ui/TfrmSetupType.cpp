/*
 * Builds the setup-type page on the destination page's controls. A group of three radio items with
 * wrapped descriptions is inserted above the location group, and space labels go below.
 * applyChoice turns the checked item into program selections and shows the needed space; it runs
 * on every showing and every item click. refresh adds the available space to the path update. Next
 * sets the solver languages to the edition's, then goes to the programs page for Custom or, if
 * there is room for the choice, to the folder page.
 */
#include "TfrmSetupType.h"

#include "ReadOnlyText.h"
#include "SpaceLabels.h"
#include "TfrmCustomSetup.h"
#include "TfrmFolder.h"
#include "WizardFlow.h"

#include "installer/core/Edition.h"
#include "installer/core/EditionTexts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// The descriptions start this far right of the widest item text and leave
// a small margin to the group's right edge.
constexpr int kDescriptionGap = 45;
constexpr int kDescriptionMargin = 5;

const char16_t* const kDescriptionNames[] = {u"memoTypical", u"memoCustom", u"memoCompact"};

} // namespace

TfrmSetupType::TfrmSetupType(WizardFlow& flow, QWidget* parent)
    : TfrmDestination(flow, parent, Inherited{}) {
    setObjectName(u"TfrmSetupType"_s);
    const EditionTexts& t = texts();
    setWindowTitle(t.setupTypeCaption);
    nextButton()->setText(t.next);
    browseButton()->setText(t.setupTypeBrowse);
    // The items describe themselves; the page has no text of its own.
    memo()->hide();

    auto* rgSetupType = new QGroupBox(t.setupTypeGroup);
    rgSetupType->setObjectName(u"rgSetupType"_s);
    auto* grid = new QGridLayout(rgSetupType);
    grid->setHorizontalSpacing(kDescriptionGap);
    grid->setVerticalSpacing(10);
    QMargins margins = grid->contentsMargins();
    margins.setRight(kDescriptionMargin);
    grid->setContentsMargins(margins);
    items_ = new QButtonGroup(this);
    const QStringList names = t.setupTypes();
    const QStringList descriptions = t.setupTypeDescriptions();
    // Item i reads descriptions[i] and kDescriptionNames[i], so the descriptions need as many
    // entries as the names, and there can be no more than three names.
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QRadioButton(names[i]);
        item->setObjectName(u"rgSetupTypeItem"_s + QString::number(i));
        items_->addButton(item, i);
        auto* description = new QLabel(descriptions[i]);
        description->setObjectName(QString::fromUtf16(kDescriptionNames[i]));
        description->setWordWrap(true);
        grid->addWidget(item, i, 0, Qt::AlignTop);
        grid->addWidget(description, i, 1, Qt::AlignTop);
    }
    grid->setColumnStretch(1, 1);
    // Typical starts checked, and the exclusive group keeps one item checked, so itemIndex returns
    // a real item.
    items_->button(Typical)->setChecked(true);
    connect(items_, &QButtonGroup::idClicked, this, &TfrmSetupType::applyChoice);

    // Placed before the location group, where it takes the column's spare height.
    content()->insertWidget(content()->indexOf(destinationGroup()), rgSetupType, 1);
    space_ = new SpaceLabels;
    content()->addWidget(space_);
}

int TfrmSetupType::itemIndex() const {
    return items_->checkedId();
}

QString TfrmSetupType::itemText() const {
    const QAbstractButton* item = items_->checkedButton();
    return item ? item->text() : QString();
}

void TfrmSetupType::applyChoice() {
    WizardState& state = flow().state();
    switch (itemIndex()) {
    case Custom:
        // Custom takes its programs from the programs page's boxes as they stand, even before that
        // page has been shown.
        flow().customSetup().recompute();
        break;
    case Compact:
        state.solverSelected = state.generatorSelected = state.drawerSelected = true;
        state.solverCompact = true;
        break;
    // Typical, and any other id, selects all three programs without compact.
    default:
        state.solverSelected = state.generatorSelected = state.drawerSelected = true;
        state.solverCompact = false;
        break;
    }
    space_->setNeeded(flow().spaceNeeded());
}

void TfrmSetupType::refresh() {
    TfrmDestination::refresh();
    space_->setAvailable(flow().spaceAvailable());
    space_->setNeeded(flow().spaceNeeded());
}

void TfrmSetupType::showEvent(QShowEvent* event) {
    applyChoice();
    TfrmDestination::showEvent(event);
}

void TfrmSetupType::next() {
    WizardState& state = flow().state();
    state.solverMainLanguage = editionLanguage();
    state.solverHelpLanguage = editionLanguage();
    state.solverDictionaryLanguage = editionLanguage();
    // For Custom, the programs page's Next replaces these languages with its boxes' and makes the
    // room check itself.
    if (itemIndex() == Custom)
        flow().go(flow().customSetup());
    else if (flow().roomForChoice())
        flow().go(flow().folder());
}

void TfrmSetupType::back() {
    if (editionLanguage() == German)
        flow().go(flow().welcome());
    else
        flow().go(flow().destination());
}

} // namespace installer
