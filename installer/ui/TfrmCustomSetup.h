#pragma once

#include "TfrmMain.h"

#include <array>

class QCheckBox;
class QGridLayout;

namespace installer {

class LanguageBox;
class ProgramGroup;
class SpaceLabels;

// "Vælg programmer": which of the three programs to install, the solver
// compact or not, and the languages of each. The builder's and the drawing
// program's boxes go together: choosing a language in one of their four
// boxes chooses it in the other three.
class TfrmCustomSetup : public TfrmMain {
    Q_OBJECT
public:
    explicit TfrmCustomSetup(WizardFlow& flow, QWidget* parent = nullptr);

    // The programs from the boxes into the choice, and the space they need.
    void recompute();

    void next() override;
    void back() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Program {
        ProgramGroup* group = nullptr;
        QGridLayout* rows = nullptr;
        int nextRow = 0;
        bool chosen() const;
    };

    Program addProgram(const QString& name, const QString& caption);
    LanguageBox* addLanguageBox(Program& program, const QString& name, const QString& caption);
    void linkLanguages(LanguageBox* chosen);

    Program solver_;
    Program builder_;
    Program drawer_;
    QCheckBox* compact_ = nullptr;
    std::array<LanguageBox*, 3> solverLanguages_{}; // main, help, dictionary
    std::array<LanguageBox*, 4> linkedLanguages_{}; // builder main, help; drawer main, help
    SpaceLabels* space_ = nullptr;
    int labelWidth_ = 0;
    bool activated_ = false;
    bool linking_ = false;
};

} // namespace installer
