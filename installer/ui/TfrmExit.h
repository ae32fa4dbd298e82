#pragma once

#include "MessageDialog.h"

namespace installer {

// "Afbryd installationen": asked by every Cancel. "Fortsæt" (and closing
// the dialog) goes back to the page, "Afslut" ends the installer.
class TfrmExit : public MessageDialog {
    Q_OBJECT
public:
    enum Result { Resume = QDialog::Rejected, Exit = QDialog::Accepted };

    explicit TfrmExit(QWidget* parent = nullptr);
};

} // namespace installer
