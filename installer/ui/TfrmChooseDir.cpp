/*
 * The folder chooser page on TfrmMain: path label, folder name edit, directory list, drive combo
 * and free-space label, each beside its caption. Changes in the edit and the list go straight into
 * the flow's WizardState through takeLocation; showLocation goes the other way with signals
 * blocked. showEvent records the state's base and folder so that reject can restore them. OK and
 * cancel both hand control back through returnFromChooser.
 */
#include "TfrmChooseDir.h"

#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "ReadOnlyText.h"
#include "WizardFlow.h"

#include "installer/core/DiskSpace.h"
#include "installer/core/EditionTexts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// Characters allowed before the full-path label is shortened to base, "\...\" and folder.
constexpr int kShortPathLimit = 30;

} // namespace

TfrmChooseDir::TfrmChooseDir(WizardFlow& flow, QWidget* parent)
    : TfrmMain(flow, parent, u"TfrmChooseDir"_s, texts().chooserCaption, texts().chooserText) {
    const EditionTexts& t = texts();
    // The page has its own OK and cancel buttons in place of the wizard's.
    hideWizardButtons();

    lbFullPath_ = new QLabel;
    lbFullPath_->setObjectName(u"lbFullPath"_s);
    edXWordFolder_ = new QLineEdit;
    edXWordFolder_->setObjectName(u"edXWordFolder"_s);
    directories_ = new DirectoryListBox;
    directories_->setObjectName(u"DirectoryListBox1"_s);
    drives_ = new DriveComboBox;
    drives_->setObjectName(u"DriveComboBox1"_s);
    // Linked, so that picking a drive moves the list to that drive's root, and the list's
    // directoryChanged then updates the location.
    drives_->setDirList(directories_);
    lbFreeSpace_ = new QLabel;
    lbFreeSpace_->setObjectName(u"lbFreeSpace"_s);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    const struct {
        const QString& label;
        QWidget* control;
    } rows[] = {{t.pathLabel, lbFullPath_},
                {t.folderLabel, edXWordFolder_},
                {t.directoryLabel, directories_},
                {t.driveLabel, drives_},
                {t.freeLabel, lbFreeSpace_}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(r.label);
        label->setBuddy(r.control);
        grid->addWidget(label, row, 0,
                        r.control == directories_ ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft);
        grid->addWidget(r.control, row, 1);
        ++row;
    }
    // Row 2, the directory list, takes the spare height.
    grid->setRowStretch(2, 1);
    // The page's text keeps its own height, and the grid gets the rest.
    content()->setStretchFactor(memo(), 0);
    content()->addLayout(grid, 1);

    auto* btnOK = makeButton(u"btnOK"_s, t.ok);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmChooseDir::ok);
    auto* btnCancelx = makeButton(u"btnCancelx"_s, t.chooserCancel);
    btnCancelx->setAutoDefault(false);
    connect(btnCancelx, &QPushButton::clicked, this, &TfrmChooseDir::reject);
    buttonRow()->addWidget(btnOK);
    buttonRow()->addSpacing(12);
    buttonRow()->addWidget(btnCancelx);

    // The controls start from the install location; only then do their
    // changes count.
    showLocation();
    connect(edXWordFolder_, &QLineEdit::textChanged, this, &TfrmChooseDir::takeLocation);
    connect(directories_, &DirectoryListBox::directoryChanged, this, &TfrmChooseDir::takeLocation);
}

void TfrmChooseDir::showLocation() {
    const WizardState& state = flow().state();
    const QSignalBlocker quietEdit(edXWordFolder_);
    const QSignalBlocker quietList(directories_);
    const QSignalBlocker quietDrives(drives_);
    edXWordFolder_->setText(state.installFolder);
    // A base on a drive that is not there leaves the list where it was.
    directories_->setDirectory(state.installBase);
    // The combo follows the list's drive, which stays the old drive when the base names a drive
    // that is missing.
    drives_->setDrive(directories_->drive());
}

void TfrmChooseDir::takeLocation() {
    WizardState& state = flow().state();
    state.setInstallLocation(directories_->directory(), edXWordFolder_->text());
    // The free space is read back from the flow after the location changes, so it follows the new
    // drive.
    lbFreeSpace_->setText(freeSpaceText(flow().spaceAvailable(), texts().plenty));
    lbFullPath_->setText(state.shortInstallPath(kShortPathLimit));
}

void TfrmChooseDir::showEvent(QShowEvent* event) {
    const WizardState& state = flow().state();
    rememberedBase_ = state.installBase;
    rememberedFolder_ = state.installFolder;
    {
        const QSignalBlocker quiet(drives_);
        // Drives may have been mapped or unmapped since the last show; the signals are blocked so
        // that the refresh does not move the list.
        drives_->refresh();
        drives_->setDrive(directories_->drive());
    }
    // Brings the state and the labels up to date with the controls as they stand.
    takeLocation();
    TfrmMain::showEvent(event);
}

void TfrmChooseDir::ok() {
    flow().returnFromChooser();
}

void TfrmChooseDir::reject() {
    // Puts back the values recorded at show time, then resets the controls with signals blocked so
    // that they do not overwrite those values.
    flow().state().setInstallLocation(rememberedBase_, rememberedFolder_);
    showLocation();
    flow().returnFromChooser();
}

} // namespace installer
