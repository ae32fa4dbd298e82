#pragma once

#include "FileCopy.h"
#include "InstallPlan.h"
#include "SystemIntegration.h"
#include "WizardState.h"

#include "platform/Registry.h"

#include <QList>
#include <QString>
#include <functional>

// The installation itself, run once by the copying page (or by --silent):
// questions and checks first, then the files, the registry values, the
// shortcuts and the settings lines, with the progress bar moving along.
namespace installer {

class Progress;

// Every folder of the installation as Windows paths. All end in '\' but the
// medium drive ("E:") and the pictures folder, which the settings keep
// without one.
struct InstallFolders {
    QString medium;
    QString mediumDrive;
    QString install;
    QString solver;
    QString builder;
    QString drawer;
    QString dictionary;
    QString pictures;
    QString group;

    static InstallFolders of(const WizardState& state, const QString& mediumFolder);
};

class InstallRun {
public:
    enum class Result { Finished, Stopped };
    // The German edition asks its questions with its own dialog, which
    // answers 6 for yes and 7 for no.
    using GermanQuestion = std::function<int(const QString& text)>;

    // mediumFolder ends in '\'; progress may be null.
    InstallRun(const WizardState& state, QString mediumFolder, Progress* progress = nullptr);

    // The folder of the running installer, as a Windows path ending in '\'.
    static QString runningMediumFolder();

    void setGermanQuestion(GermanQuestion question) { germanQuestion_ = std::move(question); }

    // Runs the installation the first time it is called; Stopped when a
    // check or a copy failed and its message was shown. Later calls do
    // nothing and return the first result.
    Result run();

    const InstallFolders& folders() const { return folders_; }

private:
    bool install();
    bool checkAndAsk();
    bool installSolver();
    bool installBuilder();
    bool installDrawer();
    bool addHelpShortcuts();
    void appendSettings();
    bool sharedLibrariesMatch(const QStringList& names, const QString& folder);
    bool askOverwrite(const QString& source, const QString& target, const QString& label);
    bool copyAll(const QList<PlanFile>& files, const QString& from, const QString& to);

    const WizardState state_;
    InstallFolders folders_;
    Progress* progress_;
    platform::Registry registry_;
    FileCopy copy_;
    SystemIntegration system_;
    GermanQuestion germanQuestion_;
    bool ran_ = false;
    Result result_ = Result::Finished;

    // The answers of the overwrite questions, asked before anything is
    // copied.
    bool copyWordFile_ = true;
    QList<bool> copyDictionary_;
};

} // namespace installer
