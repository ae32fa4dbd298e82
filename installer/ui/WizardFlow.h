#pragma once

#include "installer/core/SystemProbes.h"
#include "installer/core/WizardState.h"

#include "platform/Registry.h"

#include <QObject>
#include <functional>
#include <memory>

namespace installer {

class Progress;
class TfrmBackground;
class TfrmChooseDir;
class TfrmComplete;
class TfrmCopyingFiles;
class TfrmCustomSetup;
class TfrmDestination;
class TfrmExit;
class TfrmFolder;
class TfrmGermanDlg;
class TfrmMain;
class TfrmSetupType;
class TfrmStartCopying;

// The installer's wizard: makes its windows once, keeps the choices, and
// moves between the pages. One page is on show at a time, application
// modal over the background window; showing a page hides the one before,
// and Back shows the page the wizard came from. The program ends through
// "Afslut" of the cancel dialog or of the last page (ended()).
class WizardFlow final : public QObject {
    Q_OBJECT
public:
    // The installation itself, started once when the copying page appears.
    // It advances the page's progress bar and answers whether it completed:
    // true goes on to the last page, false ends the installer at once (the
    // run has told the user why).
    using InstallationRun = std::function<bool(WizardState&, Progress&)>;
    // What the installer starts once "Afslut" of the last page has ended it.
    using ClosingLaunches = std::function<void(const WizardState&)>;

    // Makes every window; none is shown yet.
    WizardFlow();
    ~WizardFlow() override;
    WizardFlow(const WizardFlow&) = delete;
    WizardFlow& operator=(const WizardFlow&) = delete;

    // Shows the background window; once it is on screen it shows the
    // welcome page.
    void start();

    void setInstallationRun(InstallationRun run) { installationRun_ = std::move(run); }
    void setClosingLaunches(ClosingLaunches launches) { closingLaunches_ = std::move(launches); }

    WizardState& state() { return state_; }
    const SystemProbes& probes() const { return probes_; }
    const platform::Registry& registry() const { return registry_; }

    // Megabytes the chosen programs need, and free on the install drive.
    double spaceNeeded() const;
    double spaceAvailable() const;
    // Whether the chosen programs fit on the install drive; says so when
    // they do not.
    bool roomForChoice() const;
    // Says that no program is chosen.
    void tellChooseProgram() const;

    // Hides the page on show and shows page instead.
    void go(TfrmMain& page);
    // Shows the directory chooser in place of caller; closing the chooser
    // shows caller again.
    void browse(TfrmMain& caller);
    void returnFromChooser();
    // The cancel dialog over the page on show; its "Afslut" ends the program.
    void askCancel();
    // The copying page's work: the installation run, then the last page.
    void runInstallation(TfrmCopyingFiles& page);
    // "Afslut" of the last page: the end, then the closing launches.
    void finish();
    void endApplication();
    bool hasEnded() const { return ended_; }

    // Asks a yes/no question in German: 6 for "Ja", 7 for "Nein".
    int askInGerman(const QString& text);

    TfrmMain* currentPage() const { return current_; }

    TfrmBackground& background() const { return *background_; }
    TfrmMain& welcome() const { return *welcome_; }
    TfrmDestination& destination() const { return *destination_; }
    TfrmSetupType& setupType() const { return *setupType_; }
    TfrmCustomSetup& customSetup() const { return *customSetup_; }
    TfrmChooseDir& chooser() const { return *chooser_; }
    TfrmFolder& folder() const { return *folder_; }
    TfrmStartCopying& summary() const { return *summary_; }
    TfrmCopyingFiles& copying() const { return *copying_; }
    TfrmComplete& complete() const { return *complete_; }
    TfrmExit& exitDialog() const { return *exit_; }
    TfrmGermanDlg& germanDialog() const { return *german_; }

signals:
    void ended();

private:
    platform::Registry registry_;
    WizardState state_;
    SystemProbes probes_;
    InstallationRun installationRun_;
    ClosingLaunches closingLaunches_;

    // The background owns every other window.
    std::unique_ptr<TfrmBackground> background_;
    TfrmComplete* complete_ = nullptr;
    TfrmMain* welcome_ = nullptr;
    TfrmExit* exit_ = nullptr;
    TfrmDestination* destination_ = nullptr;
    TfrmCustomSetup* customSetup_ = nullptr;
    TfrmFolder* folder_ = nullptr;
    TfrmStartCopying* summary_ = nullptr;
    TfrmCopyingFiles* copying_ = nullptr;
    TfrmChooseDir* chooser_ = nullptr;
    TfrmSetupType* setupType_ = nullptr;
    TfrmGermanDlg* german_ = nullptr;

    TfrmMain* current_ = nullptr;
    TfrmMain* chooserCaller_ = nullptr;
    bool ended_ = false;
};

} // namespace installer
