/*
 * Runs the installation from a command line, with no pages. parse() turns the arguments into
 * Options or an error, stateFor() turns Options into the WizardState the pages would have left,
 * and mediumFolder() fixes where the files come from. run() ties these together around an
 * InstallRun and returns an Exit value. While the run lasts, SilentAnswers is the message sink, so
 * questions are answered from --overwrite and nobody has to reply. main() only adds the Qt
 * application object that run() needs.
 */
#include "SilentInstall.h"

#include "Edition.h"
#include "EditionTexts.h"
#include "InstallRun.h"
#include "WizardState.h"

#include "platform/DrivePaths.h"
#include "platform/Messages.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// Shows every message where messages go (standard error, unless a test
// records them), and answers the overwrite questions as --overwrite says.
class SilentAnswers final : public platform::MessageSink {
public:
    // Installs itself as the process-wide sink and keeps the sink it replaced. The destructor puts
    // that sink back, so instances have to end in the reverse order of their creation.
    explicit SilentAnswers(bool overwrite) : overwrite_(overwrite) {
        previous_ = platform::setMessageSink(this);
    }
    ~SilentAnswers() override { platform::setMessageSink(previous_); }
    SilentAnswers(const SilentAnswers&) = delete;
    SilentAnswers& operator=(const SilentAnswers&) = delete;

    // Every message is shown first. Only Yes/No questions are answered from the flag; every other
    // button set gets its default answer.
    platform::Answer show(const platform::Message& message) override {
        shown().show(message);
        if (message.buttons != platform::Buttons::YesNo)
            return platform::defaultAnswer(message.buttons);
        return overwrite_ ? platform::Answer::Yes : platform::Answer::No;
    }
    std::optional<QString> input(const platform::InputRequest& request) override {
        return shown().input(request);
    }
    std::optional<QString> chooseFile(const platform::FileRequest& request) override {
        return shown().chooseFile(request);
    }
    std::optional<platform::FontChoice> chooseFont(const platform::FontRequest& request) override {
        return shown().chooseFont(request);
    }

private:
    // Returns the sink that was active before this one. When there was none, it returns the
    // console sink.
    platform::MessageSink& shown() {
        if (previous_)
            return *previous_;
        return console_;
    }

    bool overwrite_;
    platform::ConsoleMessageSink console_;
    platform::MessageSink* previous_ = nullptr;
};

// "C:, D: and Z:"
QString drivesList() {
    QStringList drives;
    for (const QChar letter : platform::mappedDriveLetters())
        drives.append(QString(letter) + u':');
    // With a single mapped drive, say C, the list holds only "C:", and that entry is returned on
    // its own with no " and ".
    const QString last = drives.takeLast();
    return drives.isEmpty() ? last : drives.join(u", "_s) + u" and "_s + last;
}

void print(FILE* to, const QString& text) {
    // The text is converted to the local 8-bit encoding and flushed at once. Messages on standard
    // error and the report on standard output therefore appear in the order they were printed.
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

} // namespace

bool SilentInstall::requested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Null entries are skipped. "--silent" may stand anywhere after the program name, and
        // parse() ignores it wherever it is.
        if (argv[i] && std::strcmp(argv[i], "--silent") == 0)
            return true;
    }
    return false;
}

QString SilentInstall::usage() {
    return u"usage: installer --silent [--medium DIR] [--base WINPATH] [--folder NAME]\n"
           u"                          [--group NAME] [--type typical|custom|compact]\n"
           u"                          [--programs drawer,builder,solver] [--compact-solver]\n"
           u"                          [--overwrite yes|no]\n"
           u"\n"
           u"Installs without pages: the drawing program alone into the edition's folder\n"
           u"under the program files folder (\"C:\\Program Files\\Kryds Quibo\" in the\n"
           u"Danish edition) unless the options choose otherwise.\n"
           u"--type typical installs all three programs, compact all three with the\n"
           u"compact solver, custom those --programs names. --overwrite answers the\n"
           u"questions about changed word files (yes when not given). Messages go to\n"
           u"standard error.\n"
           u"\n"
           u"exit status: 0 installed, 1 the installation stopped, 2 wrong arguments\n"_s;
}

std::optional<SilentInstall::Options> SilentInstall::parse(const QStringList& arguments,
                                                           QString* error) {
    Options options;
    bool typeGiven = false;
    bool programsGiven = false;
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Options are read left to right, and a later --base, --folder, --group or --type replaces an
    // earlier one. An option name always consumes the next argument as its value, even when that
    // argument starts with "--".
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == u"--silent")
            continue;
        if (arg == u"--compact-solver") {
            options.compactSolver = true;
            continue;
        }
        static const QStringList withValue{u"--medium"_s,   u"--base"_s, u"--folder"_s,
                                           u"--group"_s,    u"--type"_s, u"--programs"_s,
                                           u"--overwrite"_s};
        // A name that is neither a flag nor in this list fails. Because of this check, the last
        // branch below can only be --overwrite.
        if (!withValue.contains(arg))
            return fail(u"unknown option %1"_s.arg(arg));
        if (i + 1 >= arguments.size())
            return fail(u"%1 needs a value"_s.arg(arg));
        const QString value = arguments.at(++i);
        if (arg == u"--medium") {
            if (value.isEmpty())
                return fail(u"--medium needs a folder"_s);
            options.medium = value;
        } else if (arg == u"--base") {
            // Only the drive letter is checked, after upper-casing: "d:\Games" passes when D is
            // mapped.
            if (!platform::hasDriveLetter(value))
                return fail(u"--base needs a Windows path with a drive, such as "
                            u"\"C:\\Program Files\", not \"%1\""_s.arg(value));
            // The pages offer only the drives there are; a drive that is not
            // mapped would be made up on the spot.
            if (!platform::mappedDriveLetters().contains(value.at(0).toUpper()))
                return fail(
                    u"--base names drive %1:, which this system does not have (it has %2)"_s.arg(
                        value.at(0).toUpper(), drivesList()));
            options.base = value;
        } else if (arg == u"--folder") {
            options.folder = value;
        } else if (arg == u"--group") {
            options.group = value;
        } else if (arg == u"--type") {
            typeGiven = true;
            if (value == u"typical")
                options.type = Type::Typical;
            else if (value == u"compact")
                options.type = Type::Compact;
            else if (value == u"custom")
                options.type = Type::Custom;
            else
                return fail(u"--type is typical, custom or compact, not \"%1\""_s.arg(value));
        } else if (arg == u"--programs") {
            programsGiven = true;
            // Clears the default drawer so that only the named programs count, and a second
            // --programs starts over. In "drawer,,solver" the empty part is skipped, while ",,"
            // names nothing and fails below.
            options.drawer = options.builder = options.solver = false;
            for (const QString& program : value.split(u',', Qt::SkipEmptyParts)) {
                if (program == u"drawer")
                    options.drawer = true;
                else if (program == u"builder")
                    options.builder = true;
                else if (program == u"solver")
                    options.solver = true;
                else
                    return fail(
                        u"--programs lists drawer, builder and solver, not \"%1\""_s.arg(program));
            }
            if (!options.drawer && !options.builder && !options.solver)
                return fail(u"--programs names no program"_s);
        } else if (value == u"yes" || value == u"no") {
            options.overwrite = value == u"yes";
        } else {
            return fail(u"--overwrite is yes or no, not \"%1\""_s.arg(value));
        }
    }
    // --programs on its own implies custom. "--type typical --programs solver" fails, because
    // typical and compact fix the programs themselves.
    if (programsGiven && !typeGiven)
        options.type = Type::Custom;
    if (programsGiven && options.type != Type::Custom)
        return fail(u"--programs goes with --type custom"_s);
    // Example: --type compact selects all three programs and sets the compact solver, while --type
    // typical sets the compact solver only if --compact-solver was given. DrawerOnly and Custom
    // keep the programs as parsed.
    if (options.type == Type::Typical || options.type == Type::Compact) {
        options.drawer = options.builder = options.solver = true;
        options.compactSolver = options.compactSolver || options.type == Type::Compact;
    }
    return options;
}

// Starts from the drawing program alone in the edition's language, then overrides the selection
// with the options. For DrawerOnly the defaults keep drawer true and the other two false.
WizardState SilentInstall::stateFor(const Options& options, const platform::Registry& registry) {
    const int edition = editionLanguage();
    WizardState state;
    state.setInstallLocation(options.base.isEmpty() ? programFilesDir(registry) : options.base,
                             options.folder.value_or(editionTexts(edition).installFolder));
    state.chooseDrawerAlone(edition);
    state.generatorLanguage = state.drawerLanguage = edition;
    state.solverMainLanguage = state.solverHelpLanguage = state.solverDictionaryLanguage = edition;
    state.drawerSelected = options.drawer;
    state.generatorSelected = options.builder;
    state.solverSelected = options.solver;
    // The compact choice only holds with the solver, so "--compact-solver" without the solver
    // leaves it false.
    state.solverCompact = options.solver && options.compactSolver;
    state.programsPath = programsFolder(registry);
    state.groupName = options.group.value_or(editionTexts(edition).defaultGroup);
    return state;
}

QString SilentInstall::mediumFolder(const Options& options) {
    // An empty medium means the folder the running installer came from, used as InstallRun reports
    // it and without the conversion below.
    if (options.medium.isEmpty())
        return InstallRun::runningMediumFolder();
    // A path with a drive letter is taken as a Windows path. Anything else is a host path, made
    // absolute against the current directory and then mapped to its Windows path. In both cases a
    // trailing backslash is ensured.
    return platform::withBackslash(
        platform::hasDriveLetter(options.medium)
            ? options.medium
            : platform::windowsPath(QFileInfo(options.medium).absoluteFilePath()));
}

int SilentInstall::run(const QStringList& arguments) {
    QString error;
    const std::optional<Options> options = parse(arguments, &error);
    // Wrong arguments print the reason, then the usage text, and exit with Usage before anything
    // touches the registry or the disk.
    if (!options) {
        print(stderr, u"installer: "_s + error + u"\n\n"_s + usage());
        return Usage;
    }
    const QString medium = mediumFolder(*options);
    // The medium is checked through its host path. A missing folder is also reported with the
    // Usage status.
    if (!QFileInfo(platform::hostPath(medium)).isDir()) {
        print(stderr, u"installer: the medium folder %1 does not exist\n"_s.arg(medium));
        return Usage;
    }
    const platform::Registry registry;
    const WizardState state = stateFor(*options, registry);

    // This object has to stay alive through installation.run() so that every question asked during
    // the copy is answered. It is destroyed when run() returns, which restores the previous sink.
    SilentAnswers answers(options->overwrite);
    InstallRun installation(state, medium);
    const bool overwrite = options->overwrite;
    // The German question goes through its own callback, not the sink. The callback echoes the
    // text to standard error and returns 6 when --overwrite is yes and 7 otherwise.
    installation.setGermanQuestion([overwrite](const QString& text) {
        print(stderr, u"Bestätigen: "_s + text + u'\n');
        return overwrite ? 6 : 7;
    });
    // Any result other than Finished is reported as Stopped, and no report is printed.
    if (installation.run() != InstallRun::Result::Finished) {
        print(stderr, u"installer: the installation stopped\n"_s);
        return Stopped;
    }
    const InstallFolders& folders = installation.folders();
    // The report on standard output gives the install folder both as a Windows path and as its
    // host path. It then adds one line per selected program and one for the group.
    QString report =
        u"installed into %1 (%2)\n"_s.arg(folders.install, platform::hostPath(folders.install));
    if (state.drawerSelected)
        report += u"drawing program: %1\n"_s.arg(folders.drawer);
    if (state.generatorSelected)
        report += u"builder: %1\n"_s.arg(folders.builder);
    if (state.solverSelected)
        report += u"solver: %1\n"_s.arg(folders.solver);
    report += u"program group: %1\n"_s.arg(folders.group);
    print(stdout, report);
    return Installed;
}

int SilentInstall::main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name; the remaining arguments go to parse() as given.
    return run(app.arguments().mid(1));
}

} // namespace installer
