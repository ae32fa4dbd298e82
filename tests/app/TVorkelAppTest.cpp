/*
 * Starts the application in the work folder with and without an installation and checks the
 * startup messages, the registry entries for the .KTD file type, the /UNREG option and the general
 * zoom setting, including how it is saved to Vorkel.ini. texts turns the recorded message boxes
 * into "caption: text" lines so that whole sequences can be compared at once.
 */
#include "AppFixture.h"

#include "app/TVorkelFrame.h"
#include "app/TVorkelMDIClient.h"
#include "platform/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using platform::RegistryRoot;

namespace {

QStringList texts(const platform::MessageRecorder& recorder) {
    QStringList result;
    for (const auto& m : recorder.messages())
        result.append(m.caption + u": "_s + m.text);
    return result;
}

} // namespace

TEST_F(AppFixture, NotInstalledIsSaidAtStartAndAgainWhenTheWindowIsBuilt) {
    auto& app = start();
    const QStringList atStart = {u"DisplayKeyData(): Error to open registry code 2"_s,
                                 u"Error: Programmet er ikke installeret korrekt"_s};
    EXPECT_EQ(texts(messages), atStart);
    app.InitInstance();
    // InitInstance repeats the same two messages, so the list becomes the start list twice.
    EXPECT_EQ(texts(messages), atStart + atStart);
    ASSERT_NE(app.frame(), nullptr);
    EXPECT_TRUE(app.frame()->isVisible());
    EXPECT_EQ(app.frame()->windowTitle(), u"Vorkel"_s);
    EXPECT_TRUE(app.settings().pictureFolder.isEmpty());
}

TEST_F(AppFixture, InstalledProgramStartsQuietlyAndRegistersItsFileType) {
    install(u"C:\\Programmer\\Kryds Quibo\\Pix"_s);
    auto& app = start({u"kryds.ktd"_s});
    app.InitInstance();
    EXPECT_TRUE(messages.messages().isEmpty()) << texts(messages).join(u'\n').toStdString();
    EXPECT_EQ(app.settings().pictureFolder, QByteArray("C:\\Programmer\\Kryds Quibo\\Pix"));
    EXPECT_EQ(app.startDirectory(), work.path());
    const platform::Registry registry;
    const auto ktd = registry.value(RegistryRoot::ClassesRoot, u".KTD"_s, QString());
    ASSERT_TRUE(ktd.has_value());
    EXPECT_EQ(ktd->text, u"Vorkel.Document.1"_s);
    const auto icon =
        registry.value(RegistryRoot::ClassesRoot, u"Vorkel.Document.1\\DefaultIcon"_s, QString());
    ASSERT_TRUE(icon.has_value());
    // The icon entry ends with the running program's name and icon index 1.
    EXPECT_TRUE(icon->text.endsWith(u"app_tests,1"_s)) << icon->text.toStdString();
    // A file name on the command line opens nothing.
    EXPECT_TRUE(app.frame()->client()->subWindowList().isEmpty());
}

TEST_F(AppFixture, UnregisterOptionRemovesTheRegistrationAndRunsOn) {
    install(u"C:\\Pix"_s);
    {
        // The first run registers the file type, so /UNREG has entries to remove.
        auto& first = start();
        first.InitInstance();
    }
    // Clears the arguments left from the first start so that the second start sees only /UNREG.
    argStorage.clear();
    argv.clear();
    auto& app = start({u"/UNREG"_s});
    app.InitInstance();
    const platform::Registry registry;
    EXPECT_FALSE(registry.keyExists(RegistryRoot::ClassesRoot, u".KTD"_s));
    EXPECT_FALSE(registry.keyExists(RegistryRoot::ClassesRoot, u"Vorkel.Application"_s));
    EXPECT_TRUE(app.frame()->isVisible());
}

TEST_F(AppFixture, GeneralZoomAppliesToLaterWindowsAndIsSaved) {
    install(u"C:\\Pix"_s);
    auto& app = start();
    app.InitInstance();

    messages.scriptInput(u"150.5"_s);
    app.CmGeneralZoom();
    ASSERT_EQ(messages.inputRequests().size(), 1);
    EXPECT_EQ(messages.inputRequests()[0].caption, u"Zoom ind eller ud på kryds"_s);
    EXPECT_EQ(messages.inputRequests()[0].prompt, u"Angiv generel Zoom-procent"_s);
    // The prompt shows the current general zoom, 109 %, with two decimals.
    EXPECT_EQ(messages.inputRequests()[0].initialText, u"109.00"_s);
    EXPECT_EQ(messages.inputRequests()[0].maxLength, 7);
    EXPECT_FLOAT_EQ(app.settings().zoomPercent, 150.5f);
    // The document zoom is the percentage over 100: 150.5 gives 1.505.
    EXPECT_DOUBLE_EQ(KrydsDokument(app.settings().documentDefaults()).zoom, 1.505);

    // Cancel and nonsense change nothing; nonsense is explained.
    app.CmGeneralZoom();
    messages.scriptInput(u"abc"_s);
    app.CmGeneralZoom();
    messages.scriptInput(u"0"_s);
    app.CmGeneralZoom();
    EXPECT_FLOAT_EQ(app.settings().zoomPercent, 150.5f);
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].caption, u"Indtastet forkert værdi"_s);

    app.CmSaveSettings();
    const platform::ProfileFile ini(QDir(work.path()).filePath(u"Vorkel.ini"_s));
    // The profile keeps the zoom in tenths of a percent: 150.5 is stored as 1505.
    EXPECT_EQ(ini.readInt("Opsat", "Zoom", 0), 1505);
    EXPECT_EQ(ini.readInt("Opsat", "Sqeeze", 0), 100);
    EXPECT_EQ(ini.readString("Opsat", "Pix", ""), QByteArray("C:\\Pix"));
}
