#pragma once

#include "TfrmMain.h"

#include "installer/core/Progress.h"

class QProgressBar;

namespace installer {

// "Installations-processen er i gang": the installation runs when the page
// first appears, and its bar shows how far it has come. No buttons: the
// run decides when the page is done.
class TfrmCopyingFiles : public TfrmMain, public Progress {
    Q_OBJECT
public:
    explicit TfrmCopyingFiles(WizardFlow& flow, QWidget* parent = nullptr);

    int position() const;

    void advance() override;
    void setStep(int step) override;
    void finish() override;

    void reject() override {} // nothing stops a running installation

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setPosition(int position);

    QProgressBar* progressBar1_ = nullptr;
    int step_ = 1;
    bool started_ = false;
};

} // namespace installer
