/*
 * Checks SystemProbes::read against small registry files, and checks the probes' own rule for when
 * a browser update is needed. Each registry case writes a REGEDIT4 file into a temporary folder,
 * opens it as a platform::Registry and reads the probes from it. The version test instead sets the
 * Windows version the probes see, and VersionGuard restores the default afterwards.
 */
#include "installer/core/SystemProbes.h"

#include "platform/Registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestFiles.h"

using namespace Qt::StringLiterals;
using installer::SystemProbes;
using installer::WindowsVersion;
using platform::RegistryRoot;

namespace {

// Restores the version the probes see.
struct VersionGuard {
    // Setting a default-constructed version undoes whatever the test set, even if the test returns
    // early.
    ~VersionGuard() { installer::setWindowsVersion({}); }
};

} // namespace

TEST(SystemProbes, ViewersAndDcomFromTheRegistry) {
    // An extension key whose default value names its class.
    const QByteArray htm = "[HKEY_CLASSES_ROOT\\.htm]\r\n@=\"htmlfile\"\r\n\r\n";
    const QByteArray htmOpen =
        "[HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command]\r\n@=\"iexplore.exe %1\"\r\n\r\n";
    const QByteArray chm = "[HKEY_CLASSES_ROOT\\.chm]\r\n@=\"chm.file\"\r\n\r\n";
    // This class's command key is spelled in upper case, so the both-viewers case also shows that
    // key names match regardless of case.
    const QByteArray chmOpen =
        "[HKEY_CLASSES_ROOT\\chm.file\\SHELL\\OPEN\\COMMAND]\r\n@=\"hh.exe %1\"\r\n\r\n";
    const auto dcom = [](const char* value) {
        return QByteArray("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\OLE]\r\n\"EnableDCOM\"=\"") +
               value + "\"\r\n\r\n";
    };
    // A viewer counts only when the extension names a class and that class has a non-empty open
    // command; either half alone, or an empty value on either, is not enough. DCOM counts as on
    // for Y and for a lower-case yes padded with spaces, and as off for N and for an empty value.
    const struct {
        const char* name;
        QByteArray contents;
        bool htm, chm, dcom;
    } cases[] = {
        {"nothing", {}, false, false, false},
        {"both viewers", htm + htmOpen + chm + chmOpen, true, true, false},
        {"class without command", htm + chm, false, false, false},
        {"command without class", htmOpen + chmOpen, false, false, false},
        {"empty command",
         htm + "[HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command]\r\n@=\"\"\r\n\r\n", false,
         false, false},
        {"empty class", "[HKEY_CLASSES_ROOT\\.htm]\r\n@=\"\"\r\n\r\n" + htmOpen, false, false,
         false},
        {"DCOM Y", dcom("Y"), false, false, true},
        {"DCOM padded lower case", dcom("  yes "), false, false, true},
        {"DCOM N", dcom("N"), false, false, false},
        {"DCOM empty", dcom(""), false, false, false},
    };
    // A fresh folder per case, so no case sees another case's file.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString file = testfiles::write(dir.filePath(u"registry.reg"_s),
                                              QByteArrayLiteral("REGEDIT4\r\n\r\n") + c.contents);
        const platform::Registry registry(file);
        const SystemProbes probes = SystemProbes::read(registry);
        EXPECT_EQ(probes.htmViewerRegistered, c.htm) << c.name;
        EXPECT_EQ(probes.chmViewerRegistered, c.chm) << c.name;
        EXPECT_EQ(probes.dcomEnabled, c.dcom) << c.name;
        // Looking leaves the registry as it was.
        EXPECT_EQ(registry.keyExists(RegistryRoot::ClassesRoot, u".htm"_s),
                  c.contents.contains(".htm]"))
            << c.name;
    }
}

TEST(SystemProbes, OnlyVersionFourNoughtOfTheNineXLineIsWindows95) {
    const VersionGuard guard;
    // Only the first row counts as Windows 95; changing its first, second or last field alone is
    // enough to make it something else.
    const struct {
        const char* name;
        WindowsVersion version;
        bool windows95;
    } cases[] = {
        {"Windows 95", {true, 1, 4, 0}, true},
        {"Windows 98", {true, 1, 4, 10}, false},
        {"Windows NT 4", {true, 2, 4, 0}, false},
        {"unknown version", {false, 1, 4, 0}, false},
        {"default", {}, false},
    };
    // An empty registry, since the version test needs no keys.
    QTemporaryDir dir;
    const platform::Registry registry(
        testfiles::write(dir.filePath(u"registry.reg"_s), QByteArrayLiteral("REGEDIT4\r\n\r\n")));
    for (const auto& c : cases) {
        installer::setWindowsVersion(c.version);
        EXPECT_EQ(SystemProbes::read(registry).isWindows95, c.windows95) << c.name;
    }
}

TEST(SystemProbes, BrowserUpdateWhenHtmlCannotBeShownOrWindows95LacksHelpOrDcom) {
    const struct {
        // Fields: htm viewer, chm viewer, DCOM, Windows 95, and whether an update is expected. The
        // second row shows that lacking help and DCOM outside Windows 95 does not call for an
        // update.
        bool htm, chm, dcom, windows95, update;
    } cases[] = {
        {false, true, true, false, true}, {true, false, false, false, false},
        {true, false, true, true, true},  {true, true, false, true, true},
        {true, true, true, true, false},
    };
    for (const auto& c : cases) {
        SystemProbes probes;
        probes.htmViewerRegistered = c.htm;
        probes.chmViewerRegistered = c.chm;
        probes.dcomEnabled = c.dcom;
        probes.isWindows95 = c.windows95;
        EXPECT_EQ(probes.browserUpdateNeeded(), c.update)
            << c.htm << c.chm << c.dcom << c.windows95;
    }
}
