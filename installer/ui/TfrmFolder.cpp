/*
 * Builds the program-folder page: a line edit for the Start menu group name, prefilled with the
 * edition's default. Below it is a list of the folders already in the programs folder, and a
 * double-click on one copies its name into the edit. The programs folder is read from the registry
 * and listed once, on the first showing. Next and Back both store the typed name in the state.
 * Back then returns to the programs page or the setup-type page, depending on the chosen setup
 * type.
 */
#include "TfrmFolder.h"

#include "ReadOnlyText.h"
#include "TfrmCustomSetup.h"
#include "TfrmSetupType.h"
#include "TfrmStartCopying.h"
#include "WizardFlow.h"

#include "installer/core/EditionTexts.h"

#include "platform/DrivePaths.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace installer {

TfrmFolder::TfrmFolder(WizardFlow& flow, QWidget* parent)
    : TfrmMain(flow, parent, u"TfrmFolder"_s, texts().folderCaption, texts().folderText) {
    const EditionTexts& t = texts();
    addBackButton();

    edProgramFolder_ = new QLineEdit(t.defaultGroup);
    edProgramFolder_->setObjectName(u"edProgramFolder"_s);
    folders_ = new QListWidget;
    folders_->setObjectName(u"lbExcistingProgramFolders"_s);
    connect(folders_, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { edProgramFolder_->setText(item->text()); });

    auto* folderLabel = new QLabel(t.programFolderLabel);
    folderLabel->setBuddy(edProgramFolder_);
    auto* listLabel = new QLabel(t.existingFoldersLabel);
    listLabel->setBuddy(folders_);
    content()->setStretchFactor(memo(), 0);
    content()->addWidget(folderLabel);
    content()->addWidget(edProgramFolder_);
    content()->addWidget(listLabel);
    content()->addWidget(folders_, 1);
}

void TfrmFolder::showEvent(QShowEvent* event) {
    // Only on the first showing, so a later return keeps the list and what the user typed.
    if (!activated_) {
        activated_ = true;
        flow().state().programsPath = programsFolder(flow().registry());
        listProgramFolders();
    }
    edProgramFolder_->setFocus();
    TfrmMain::showEvent(event);
}

void TfrmFolder::listProgramFolders() {
    // Windows lists the folders in the order of its file system; Linux
    // directories have no order worth showing, so they are sorted by name.
    const QStringList names = QDir(platform::hostPath(flow().state().programsPath))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                             QDir::Name | QDir::IgnoreCase);
    // Clearing first keeps a repeated listing free of duplicates. Hidden folders are included and
    // dot entries are left out.
    folders_->clear();
    folders_->addItems(names);
}

void TfrmFolder::next() {
    flow().state().groupName = edProgramFolder_->text();
    flow().go(flow().summary());
}

void TfrmFolder::back() {
    // Stored on Back too, so the state holds the name while the user moves back and forth.
    flow().state().groupName = edProgramFolder_->text();
    if (flow().setupType().itemIndex() == TfrmSetupType::Custom)
        flow().go(flow().customSetup());
    else
        flow().go(flow().setupType());
}

} // namespace installer
