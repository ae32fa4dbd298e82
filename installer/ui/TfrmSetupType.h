#pragma once

#include "TfrmDestination.h"

class QButtonGroup;

namespace installer {

class SpaceLabels;

// "Type af installation": typical, custom (the programs page) or compact,
// with the install location of the destination page and the space the
// choice needs.
class TfrmSetupType : public TfrmDestination {
    Q_OBJECT
public:
    enum Item { Typical = 0, Custom = 1, Compact = 2 };

    explicit TfrmSetupType(WizardFlow& flow, QWidget* parent = nullptr);

    int itemIndex() const;
    QString itemText() const;

    // Sets the programs from the chosen item (the custom one reads the
    // programs page's boxes) and shows the space they need.
    void applyChoice();

    void next() override;
    void back() override;
    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QButtonGroup* items_ = nullptr;
    SpaceLabels* space_ = nullptr;
};

} // namespace installer
