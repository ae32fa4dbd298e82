#pragma once

#include "TfrmMain.h"

class QLineEdit;
class QListWidget;

namespace installer {

// "Vælg Program Mappe": the Start menu folder the program icons go into,
// typed or picked from the folders that are there.
class TfrmFolder : public TfrmMain {
    Q_OBJECT
public:
    explicit TfrmFolder(WizardFlow& flow, QWidget* parent = nullptr);

    void next() override;
    void back() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void listProgramFolders();

    QLineEdit* edProgramFolder_ = nullptr;
    QListWidget* folders_ = nullptr;
    bool activated_ = false;
};

} // namespace installer
