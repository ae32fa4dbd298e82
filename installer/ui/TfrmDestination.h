#pragma once

#include "TfrmMain.h"

class QGroupBox;
class QLabel;

namespace installer {

// "Udpeg plads på harddisk": shows where the suite goes and offers the
// directory chooser. Next chooses the drawing program alone.
class TfrmDestination : public TfrmMain {
    Q_OBJECT
public:
    // Takes the install location from the registry's program folder.
    explicit TfrmDestination(WizardFlow& flow, QWidget* parent = nullptr);

    void next() override;
    void back() override;
    void browse();

    // The short install path, the way the page shows it.
    virtual void refresh();

protected:
    // For the pages built on this one: the same controls, no location set.
    struct Inherited {};
    TfrmDestination(WizardFlow& flow, QWidget* parent, Inherited);

    QGroupBox* destinationGroup() const { return gbDestination_; }
    QPushButton* browseButton() const { return btnBrowse_; }

    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* gbDestination_ = nullptr;
    QLabel* lbProgramFilesDir_ = nullptr;
    QPushButton* btnBrowse_ = nullptr;
};

} // namespace installer
