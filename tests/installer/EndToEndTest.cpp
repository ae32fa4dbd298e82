// The suite as a user gets it: installed from the real medium without pages,
// the installed drawing program started from its folder and handed a
// crossword, the crossword drawn, and everything taken away again by the
// installed uninstaller, but for what the user made.

#include "PrivatePrefix.h"
#include "TestFiles.h"

#include "platform/DrivePaths.h"
#include "platform/ProfileFile.h"
#include "platform/Registry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

const QString kMedium = QStringLiteral(TAVLIX_MEDIUM);
const QString kDrawer = u"C:\\Program Files\\Kryds Quibo\\Vorkel\\"_s;

struct Finished {
    int exitCode = -1;
    QString output;
    QString errors;
};

Finished runProgram(const QString& program, const QStringList& arguments,
                    const QString& folder = {}) {
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Every file and folder below a host folder, relative to it, sorted.
QStringList contents(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(folder).relativeFilePath(it.next()));
    found.sort();
    return found;
}

// Asks again until the answer is yes or the patience runs out; slow
// machines (and sanitizers) only make it ask more often.
template <typename Check> bool eventually(Check check) {
    QDeadlineTimer patience(120000);
    while (!check()) {
        if (patience.hasExpired())
            return false;
        QThread::msleep(200);
    }
    return true;
}

class EndToEnd : public ::testing::Test {
protected:
    void TearDown() override {
        if (drawer.state() != QProcess::NotRunning) {
            drawer.kill();
            drawer.waitForFinished();
        }
    }

    QProcess drawer;
    QTemporaryDir work;
};

} // namespace

TEST_F(EndToEnd, InstalledUsedAndUninstalledLeavingOnlyWhatTheUserMade) {
    ASSERT_TRUE(QFileInfo(kMedium + u"/installer"_s).isExecutable())
        << "no medium in " << kMedium.toStdString();
    PrivatePrefix prefix;

    const Finished installed =
        runProgram(kMedium + u"/installer"_s, {u"--silent"_s, u"--medium"_s, kMedium});
    ASSERT_EQ(installed.exitCode, 0) << installed.errors.toStdString();
    EXPECT_TRUE(installed.output.contains(u"drawing program: "_s + kDrawer))
        << installed.output.toStdString();

    // The installed program, started from its folder as its shortcut does.
    const QString folder = platform::hostPath(kDrawer);
    drawer.setWorkingDirectory(folder);
    drawer.setProcessChannelMode(QProcess::ForwardedChannels);
    drawer.start(folder + u"/Vorkel.exe"_s, {});
    ASSERT_TRUE(drawer.waitForStarted());

    // Handed the sample as a builder hands it, once the program listens.
    const QString sample = kDrawer + u"primero.ktd"_s;
    bool ended = false;
    ASSERT_TRUE(eventually([&] {
        ended = drawer.waitForFinished(0);
        return ended || runProgram(QStringLiteral(VORKEL_HANDOFF), {sample}).exitCode == 0;
    })) << "the installed drawing program never took the hand-off";
    ASSERT_FALSE(ended) << "the installed drawing program ended, status " << drawer.exitCode();
    // It opened it: the crossword heads its list of recent files.
    const platform::ProfileFile settings(folder + u"/Vorkel.ini"_s);
    ASSERT_TRUE(eventually([&] {
        return settings.readString("Recent Files", "File1", {}) ==
               platform::hostPath(sample).toUtf8();
    }));
    // The settings the installation wrote are the ones it runs with.
    EXPECT_EQ(settings.readString("Opsat", "Pix", {}), "C:\\Program Files\\Kryds Quibo\\Billeder");

    // The program draws no picture of its own accord; the batch tool draws
    // the installed crossword as "Gem som image" would.
    const QString picture = work.filePath(u"primero.tif"_s);
    const Finished drawn =
        runProgram(QStringLiteral(VORKEL_BATCH), {u"image"_s, platform::hostPath(sample), picture},
                   work.path());
    ASSERT_EQ(drawn.exitCode, 0) << drawn.errors.toStdString();
    const QByteArray tiff = testfiles::read(picture);
    EXPECT_TRUE(tiff.startsWith("II*") || tiff.startsWith("MM")) << tiff.left(8).toHex().data();

    drawer.terminate();
    if (!drawer.waitForFinished(30000)) {
        drawer.kill();
        drawer.waitForFinished();
    }

    // The user's own crossword, beside the installed ones.
    testfiles::write(folder + u"/mit kryds.ktd"_s, testfiles::read(folder + u"/primero.ktd"_s));

    const QString installFolder = platform::hostPath(u"C:\\Program Files\\Kryds Quibo"_s);
    const Finished removed = runProgram(installFolder + u"/UnInst.exe"_s, {});
    ASSERT_EQ(removed.exitCode, 0) << removed.errors.toStdString();
    EXPECT_TRUE(removed.output.contains(u"removed "_s + kDrawer + u"Vorkel.exe"_s));

    EXPECT_EQ(contents(platform::hostPath(u"C:\\Program Files"_s)),
              (QStringList{u"Kryds Quibo"_s, u"Kryds Quibo/Vorkel"_s,
                           u"Kryds Quibo/Vorkel/mit kryds.ktd"_s}));
    EXPECT_FALSE(QFileInfo::exists(
        platform::hostPath(u"C:\\Windows\\Start Menu\\Programs\\Kryds og Tværs"_s)));
    const QString applications =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/applications"_s;
    EXPECT_TRUE(contents(applications).isEmpty())
        << contents(applications).join(u' ').toStdString();
    EXPECT_FALSE(platform::Registry().keyExists(
        platform::RegistryRoot::LocalMachine,
        u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\UnInstall\\CrossWord Quibo"_s));
}
