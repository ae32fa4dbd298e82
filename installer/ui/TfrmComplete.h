#pragma once

#include "TfrmMain.h"

namespace installer {

// "Installationen er fuldendt": "Afslut", or closing the page in any other
// way, ends the installer.
class TfrmComplete : public TfrmMain {
    Q_OBJECT
public:
    explicit TfrmComplete(WizardFlow& flow, QWidget* parent = nullptr);

    void next() override;
    void reject() override;
};

} // namespace installer
