/*
 * Builds the programs page as three checkable program groups, each with a grid of label and
 * language-box rows, and keeps the wizard's choice in step with them. Checking a group or the
 * compact box calls recompute, which copies the selections into the flow's state and updates the
 * needed space. The four builder and drawer boxes mirror one another through linkLanguages, and
 * linking_ guards that method against re-entry. Languages reach the state only in next, except on
 * the first showing, which sets the solver's languages to the edition's.
 */
#include "TfrmCustomSetup.h"

#include "LanguageBox.h"
#include "ProgramGroup.h"
#include "ReadOnlyText.h"
#include "SpaceLabels.h"
#include "TfrmFolder.h"
#include "TfrmSetupType.h"
#include "WizardFlow.h"

#include "installer/core/Edition.h"
#include "installer/core/EditionTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

constexpr int kBoxGap = 5; // between the widest language label and the boxes

} // namespace

TfrmCustomSetup::TfrmCustomSetup(WizardFlow& flow, QWidget* parent)
    : TfrmMain(flow, parent, u"TfrmCustomSetup"_s, texts().programsCaption, texts().programsText) {
    const EditionTexts& t = texts();
    addBackButton();
    content()->setSpacing(6);

    // The widest of the three row labels sets column 0's minimum width in every group, so the
    // boxes of all programs line up. This must run before addProgram, which reads labelWidth_.
    for (const QString& label :
         {t.mainLanguageLabel, t.helpLanguageLabel, t.dictionaryLanguageLabel})
        labelWidth_ = qMax(labelWidth_, fontMetrics().horizontalAdvance(label));

    solver_ = addProgram(u"Solver"_s, t.solver);
    builder_ = addProgram(u"Builder"_s, t.builder);
    drawer_ = addProgram(u"Drawer"_s, t.drawer);

    compact_ = new QCheckBox(t.compactInstallation);
    compact_->setObjectName(u"chkCompact"_s);
    // The box stands right of its text.
    compact_->setLayoutDirection(Qt::RightToLeft);
    // The compact box takes the solver group's first row and spans both columns.
    solver_.rows->addWidget(compact_, solver_.nextRow++, 0, 1, 2,
                            Qt::AlignLeft | Qt::AlignAbsolute);
    connect(compact_, &QCheckBox::clicked, this, &TfrmCustomSetup::recompute);

    solverLanguages_ = {
        addLanguageBox(solver_, u"cbSolverMain"_s, t.mainLanguageLabel),
        addLanguageBox(solver_, u"cbSolverHelp"_s, t.helpLanguageLabel),
        addLanguageBox(solver_, u"cbSolverDictionary"_s, t.dictionaryLanguageLabel)};
    // Indexes 0 and 2 are the builder's and drawer's main boxes, the ones next reads.
    linkedLanguages_ = {addLanguageBox(builder_, u"cbBuilderMain"_s, t.mainLanguageLabel),
                        addLanguageBox(builder_, u"cbBuilderHelp"_s, t.helpLanguageLabel),
                        addLanguageBox(drawer_, u"cbDrawerMain"_s, t.mainLanguageLabel),
                        addLanguageBox(drawer_, u"cbDrawerHelp"_s, t.helpLanguageLabel)};
    for (LanguageBox* box : linkedLanguages_)
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { linkLanguages(box); });

    content()->setStretchFactor(memo(), 0);
    content()->addStretch(1);
    space_ = new SpaceLabels;
    content()->addWidget(space_);
}

bool TfrmCustomSetup::Program::chosen() const {
    return group->check()->isChecked();
}

TfrmCustomSetup::Program TfrmCustomSetup::addProgram(const QString& name, const QString& caption) {
    Program program;
    program.group = new ProgramGroup(caption);
    program.group->setObjectName(u"gb"_s + name);
    program.group->check()->setObjectName(u"chk"_s + name);
    program.rows = new QGridLayout(program.group);
    program.rows->setHorizontalSpacing(kBoxGap);
    program.rows->setVerticalSpacing(2);
    program.rows->setContentsMargins(9, 4, 9, 6);
    program.rows->setColumnMinimumWidth(0, labelWidth_);
    program.rows->setColumnStretch(1, 1);
    content()->addWidget(program.group);
    ProgramGroup* group = program.group;
    // Unchecking a group disables its rows and drops the program from the state at once.
    connect(group->check(), &QCheckBox::clicked, this, [this, group](bool checked) {
        group->setContentsEnabled(checked);
        recompute();
    });
    return program;
}

LanguageBox* TfrmCustomSetup::addLanguageBox(Program& program, const QString& name,
                                             const QString& caption) {
    auto* box = new LanguageBox;
    box->setObjectName(name);
    // Rows are numbered in call order, so the solver's compact row comes before its language rows.
    const int row = program.nextRow++;
    program.rows->addWidget(new QLabel(caption), row, 0);
    program.rows->addWidget(box, row, 1, Qt::AlignLeft);
    return box;
}

void TfrmCustomSetup::linkLanguages(LanguageBox* chosen) {
    if (linking_)
        return;
    // Setting each other box fires currentIndexChanged back into this method. The flag, restored
    // on leaving, makes those calls return at once, so the copy runs only once.
    const QScopedValueRollback linking(linking_, true);
    for (LanguageBox* box : linkedLanguages_)
        if (box != chosen)
            box->setCurrentIndex(chosen->currentIndex());
}

void TfrmCustomSetup::recompute() {
    WizardState& state = flow().state();
    state.solverSelected = solver_.chosen();
    // Compact counts only with the solver chosen: a checked compact box under an unchecked solver
    // group still leaves solverCompact false.
    state.solverCompact = state.solverSelected && compact_->isChecked();
    state.generatorSelected = builder_.chosen();
    state.drawerSelected = drawer_.chosen();
    space_->setNeeded(flow().spaceNeeded());
}

void TfrmCustomSetup::showEvent(QShowEvent* event) {
    if (!activated_) {
        activated_ = true;
        recompute();
        // Filling the boxes changes their current index; the flag keeps those changes from being
        // copied between the linked boxes.
        const QScopedValueRollback linking(linking_, true);
        for (LanguageBox* box : solverLanguages_)
            box->fill(texts().languages);
        for (LanguageBox* box : linkedLanguages_)
            box->fill(texts().languages);
        WizardState& state = flow().state();
        state.solverMainLanguage = editionLanguage();
        state.solverHelpLanguage = editionLanguage();
        state.solverDictionaryLanguage = editionLanguage();
    }
    // Available and needed space are refreshed on every showing, not only the first.
    space_->setAvailable(flow().spaceAvailable());
    space_->setNeeded(flow().spaceNeeded());
    TfrmMain::showEvent(event);
}

void TfrmCustomSetup::next() {
    WizardState& state = flow().state();
    // When roomForChoice fails, the page stays and nothing is stored.
    if (!flow().roomForChoice())
        return;
    // At least one program must be chosen before the languages are stored and the folder page
    // follows.
    if (!state.solverSelected && !state.generatorSelected && !state.drawerSelected) {
        flow().tellChooseProgram();
        return;
    }
    state.solverMainLanguage = solverLanguages_[0]->language();
    state.solverHelpLanguage = solverLanguages_[1]->language();
    state.solverDictionaryLanguage = solverLanguages_[2]->language();
    state.generatorLanguage = linkedLanguages_[0]->language();
    // Only the main boxes are read for builder and drawer; linkLanguages keeps their help boxes at
    // the same index.
    state.drawerLanguage = linkedLanguages_[2]->language();
    flow().go(flow().folder());
}

void TfrmCustomSetup::back() {
    flow().go(flow().setupType());
}

} // namespace installer
