#pragma once

#include "TfrmMain.h"

class QLabel;
class QLineEdit;

namespace installer {

class DirectoryListBox;
class DriveComboBox;

// "Vælg bibliotek": the folder to install into is the folder chosen in the
// list and the name typed below it; every change is the install location
// at once. "OK" keeps it, "Annuller" puts back what it was when the
// chooser came up.
class TfrmChooseDir : public TfrmMain {
    Q_OBJECT
public:
    explicit TfrmChooseDir(WizardFlow& flow, QWidget* parent = nullptr);

    void ok();
    void reject() override; // "Annuller"

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The controls from the install location, without change events.
    void showLocation();
    // The install location from the controls, and what the page shows of it.
    void takeLocation();

    QLineEdit* edXWordFolder_ = nullptr;
    DirectoryListBox* directories_ = nullptr;
    DriveComboBox* drives_ = nullptr;
    QLabel* lbFullPath_ = nullptr;
    QLabel* lbFreeSpace_ = nullptr;
    QString rememberedBase_;
    QString rememberedFolder_;
};

} // namespace installer
