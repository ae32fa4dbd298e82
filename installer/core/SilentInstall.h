#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class Registry;
}

// The installer without its pages: "installer --silent [options]" makes the
// choices the pages would make from the options, runs the same installation
// and says on standard error what the pages would have shown.
namespace installer {

struct WizardState;

class SilentInstall {
public:
    enum Exit { Installed = 0, Stopped = 1, Usage = 2 };
    enum class Type { DrawerOnly, Typical, Compact, Custom };

    struct Options {
        QString medium; // host folder or Windows path; empty: the installer's own folder
        QString base;   // Windows path; empty: the registry's program files folder
        std::optional<QString> folder; // nothing: the edition's folder ("Kryds Quibo")
        std::optional<QString> group;  // nothing: the edition's program group
        Type type = Type::DrawerOnly;
        bool drawer = true;
        bool builder = false;
        bool solver = false;
        bool compactSolver = false;
        bool overwrite = true;
    };

    // Whether the command line asks for the silent installation.
    static bool requested(int argc, char** argv);

    // The options after "--silent", or nothing with the reason in error.
    static std::optional<Options> parse(const QStringList& arguments, QString* error);

    // The wizard state the pages would have left for these options.
    static WizardState stateFor(const Options& options, const platform::Registry& registry);

    // The medium folder as a Windows path ending in '\'.
    static QString mediumFolder(const Options& options);

    // Parses, installs and returns the exit status. Needs a Qt application
    // object; main() makes a console one.
    static int run(const QStringList& arguments);
    static int main(int argc, char** argv);

    static QString usage();
};

} // namespace installer
