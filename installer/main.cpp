#include "installer/core/Edition.h"
#include "installer/core/InstallRun.h"
#include "installer/core/SilentInstall.h"
#include "installer/core/SystemIntegration.h"
#include "installer/ui/WizardFlow.h"

#include "platform/widgets/DialogMessageSink.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    // Unattended: no pages, so no display either.
    if (installer::SilentInstall::requested(argc, argv))
        return installer::SilentInstall::main(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(u"installer"_s);
    // The wizard hides and shows its pages; it alone says when it is over.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::DialogMessageSink messages;
    platform::setMessageSink(&messages);

    installer::WizardFlow wizard;
    wizard.setInstallationRun([&wizard](installer::WizardState& state,
                                        installer::Progress& progress) {
        installer::InstallRun run(state, installer::InstallRun::runningMediumFolder(), &progress);
        run.setGermanQuestion([&wizard](const QString& text) { return wizard.askInGerman(text); });
        return run.run() == installer::InstallRun::Result::Finished;
    });
    // Browser, help and the programs just installed start on their own
    // once the wizard is gone; whether they start is not ours to report.
    wizard.setClosingLaunches([&wizard](const installer::WizardState&) {
        installer::SystemIntegration::startClosingPackages(
            wizard.probes(), installer::InstallRun::runningMediumFolder(),
            installer::editionLanguage(), installer::SystemIntegration::launchDetached);
    });
    QObject::connect(&wizard, &installer::WizardFlow::ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    wizard.start();
    const int result = QApplication::exec();
    platform::setMessageSink(nullptr);
    return result;
}
