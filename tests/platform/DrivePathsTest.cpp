/*
 * Tests the mapping between Windows drive paths and host paths. Drive letters other than Z map to
 * lower-case drive folders under a prefix taken from an environment variable, Z maps to the host
 * root, and windowsPath maps host paths back, using Z for anything outside a drive folder. Each
 * fixture test points the variable at a folder inside a fresh temporary folder. The file also
 * covers the drive-letter and trailing-backslash helpers, the list of mapped letters, and how the
 * prefix and runtime folder are chosen from the environment.
 */
#include "platform/DrivePaths.h"
#include "platform/SystemPrefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "EnvGuard.h"

using namespace platform;
using namespace Qt::StringLiterals;
using testfiles::EnvGuard;

namespace {

// Values go through the file-name encoding, so non-ASCII paths reach the environment intact.
void setEnv(const char* name, const QString& value) {
    qputenv(name, QFile::encodeName(value));
}

// Every test gets a prefix of its own.
class DrivePathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Only the temporary folder exists; the prefix path inside it is cleaned but not created
        // here.
        prefix_ = QDir::cleanPath(dir_.filePath(u"prefix"_s));
        setEnv("TAVLIX_PREFIX", prefix_);
    }

    // "<prefix>" in a table stands for the test's prefix.
    QString expand(const QString& text) const {
        // Copies first, because replace changes the string it is called on.
        return QString(text).replace(u"<prefix>"_s, prefix_);
    }

    EnvGuard guard_{"TAVLIX_PREFIX"};
    QTemporaryDir dir_;
    QString prefix_;
};

} // namespace

TEST_F(DrivePathsTest, HostPathMapsDriveLettersToFolders) {
    // Backslashes and slashes both separate, repeated separators, dot and dot-dot collapse but
    // never climb above the drive folder, the letter's case doesn't matter, and a drive-relative
    // name such as C:Vorkel.ini is taken from the drive folder. Without a letter from A to Z, only
    // the separators change.
    const struct {
        QString windows;
        QString host;
    } cases[] = {
        {u"C:\\Programmer\\x.ini"_s, u"<prefix>/drive_c/Programmer/x.ini"_s},
        {u"c:\\Programmer\\x.ini"_s, u"<prefix>/drive_c/Programmer/x.ini"_s},
        {u"C:"_s, u"<prefix>/drive_c"_s},
        {u"C:\\"_s, u"<prefix>/drive_c"_s},
        {u"C:/"_s, u"<prefix>/drive_c"_s},
        {u"C:/a\\b/c"_s, u"<prefix>/drive_c/a/b/c"_s},
        {u"C:\\a\\\\b\\"_s, u"<prefix>/drive_c/a/b"_s},
        {u"C:\\a\\.\\b\\..\\c"_s, u"<prefix>/drive_c/a/c"_s},
        {u"C:\\..\\..\\etc\\passwd"_s, u"<prefix>/drive_c/etc/passwd"_s}, // never above the drive
        {u"C:\\..\\etc"_s, u"<prefix>/drive_c/etc"_s},
        {u"Z:\\..\\etc"_s, u"/etc"_s},
        {u"C:Vorkel.ini"_s, u"<prefix>/drive_c/Vorkel.ini"_s},
        {u"C:\\Program Files\\Kryds Quibo\\\u00c6bler"_s,
         u"<prefix>/drive_c/Program Files/Kryds Quibo/\u00c6bler"_s},
        {u"d:\\Data"_s, u"<prefix>/drive_d/Data"_s},
        {u"Z:\\etc\\hosts"_s, u"/etc/hosts"_s},
        {u"z:"_s, u"/"_s},
        {u"Z:\\"_s, u"/"_s},
        // No drive letter: only the separators change.
        {u".\\Vorkel.ini"_s, u"./Vorkel.ini"_s},
        {u"sub\\..\\x.ini"_s, u"sub/../x.ini"_s},
        {u"\\\\server\\share"_s, u"//server/share"_s},
        {u"1:\\x"_s, u"1:/x"_s},
        {u"C"_s, u"C"_s},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hostPath(c.windows), expand(c.host)) << c.windows.toStdString();
    }
}

TEST_F(DrivePathsTest, WindowsPathMapsDriveFoldersBackAndTheRestToZ) {
    // Paths inside a drive folder map back to its letter; everything else, including the prefix
    // itself, files beside the drive folders, drive_cc, drive_C, drive_z and a sibling whose name
    // merely starts like the prefix, becomes a Z: path. Relative paths only swap separators, and a
    // Windows path comes back unchanged.
    const struct {
        QString host;
        QString windows;
    } cases[] = {
        {u"<prefix>/drive_c/Programmer/x.ini"_s, u"C:\\Programmer\\x.ini"_s},
        {u"<prefix>/drive_c"_s, u"C:\\"_s},
        {u"<prefix>/drive_c/"_s, u"C:\\"_s},
        {u"<prefix>//drive_c///a/./b/../c"_s, u"C:\\a\\c"_s},
        {u"<prefix>/drive_d/x"_s, u"D:\\x"_s},
        {u"/etc/hosts"_s, u"Z:\\etc\\hosts"_s},
        {u"/"_s, u"Z:\\"_s},
        {u"/../etc"_s, u"Z:\\etc"_s},
        {u"<prefix>"_s, u"Z:<prefix>"_s},
        {u"<prefix>/registry.reg"_s, u"Z:<prefix>/registry.reg"_s},
        {u"<prefix>/drive_cc/x"_s, u"Z:<prefix>/drive_cc/x"_s},
        {u"<prefix>/drive_C/x"_s, u"Z:<prefix>/drive_C/x"_s},
        {u"<prefix>/drive_z/x"_s, u"Z:<prefix>/drive_z/x"_s},
        {u"<prefix>2/drive_c/x"_s, u"Z:<prefix>2/drive_c/x"_s}, // a sibling, not the prefix
        {u"<prefix>/drive_c/../drive_d/y"_s, u"D:\\y"_s},
        {u"relative/x.ini"_s, u"relative\\x.ini"_s},
        {u"C:\\already"_s, u"C:\\already"_s},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        QString expected = expand(c.windows);
        // Expected Z: rows are spelled with the prefix's slashes, so they are turned into
        // backslashes to match the output.
        if (expected.startsWith(u"Z:"_s)) {
            expected.replace(u'/', u'\\');
        }
        EXPECT_EQ(windowsPath(expand(c.host)), expected) << c.host.toStdString();
    }
}

TEST_F(DrivePathsTest, WindowsPathsSurviveTheRoundTrip) {
    // Each path is already in the normalised form windowsPath gives, so mapping there and back
    // must return it unchanged.
    const QString paths[] = {
        u"C:\\"_s,
        u"C:\\Program Files\\Kryds Quibo\\Pix"_s,
        u"D:\\Lager\\ord.db"_s,
        u"Z:\\"_s,
        u"Z:\\usr\\share\\fonts"_s,
    };
    for (const QString& path : paths) {
        EXPECT_EQ(windowsPath(hostPath(path)), path) << path.toStdString();
    }
}

TEST_F(DrivePathsTest, PrefixReachedThroughALinkStillMapsToItsDrive) {
    // real holds drive_c and link points to real; with the prefix set to the link, both spellings
    // of the path must map back to C:.
    const QString real = dir_.filePath(u"real"_s);
    const QString link = dir_.filePath(u"link"_s);
    ASSERT_TRUE(QDir().mkpath(real + u"/drive_c"_s));
    ASSERT_TRUE(QFile::link(real, link));
    setEnv("TAVLIX_PREFIX", link);
    EXPECT_EQ(windowsPath(real + u"/drive_c/x.ini"_s), u"C:\\x.ini"_s);
    EXPECT_EQ(windowsPath(link + u"/drive_c/x.ini"_s), u"C:\\x.ini"_s);
}

TEST_F(DrivePathsTest, DriveFolderIsNamedAfterTheLetterAndNotCreated) {
    // The letter's case is folded, so C and c name the same lower-case folder.
    EXPECT_EQ(driveFolder(u'C'), prefix_ + u"/drive_c"_s);
    EXPECT_EQ(driveFolder(u'c'), prefix_ + u"/drive_c"_s);
    EXPECT_EQ(driveFolder(u'Q'), prefix_ + u"/drive_q"_s);
    // Z is the host root; a digit or a non-ASCII letter gives an empty string.
    EXPECT_EQ(driveFolder(u'Z'), u"/"_s);
    EXPECT_EQ(driveFolder(u'z'), u"/"_s);
    EXPECT_TRUE(driveFolder(u'1').isEmpty());
    EXPECT_TRUE(driveFolder(QChar(0x00C6)).isEmpty());
    // Naming a drive folder does not create it.
    EXPECT_FALSE(QFileInfo::exists(prefix_ + u"/drive_q"_s));
}

TEST(WindowsPathParts, DrivesAndTrailingBackslashes) {
    const struct {
        QString path;
        bool drive;
        QString with;
        QString without;
    } cases[] = {
        {u"C:\\Program Files"_s, true, u"C:\\Program Files\\"_s, u"C:\\Program Files"_s},
        {u"d:\\"_s, true, u"d:\\"_s, u"d:"_s},
        {u"Kryds Quibo\\"_s, false, u"Kryds Quibo\\"_s, u"Kryds Quibo"_s},
        {u"1:\\x"_s, false, u"1:\\x\\"_s, u"1:\\x"_s},
        {u"\u00C6:\\x"_s, false, u"\u00C6:\\x\\"_s, u"\u00C6:\\x"_s},
        {u"C"_s, false, u"C\\"_s, u"C"_s},
        {QString(), false, u"\\"_s, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasDriveLetter(c.path), c.drive) << c.path.toStdString();
        EXPECT_EQ(withBackslash(c.path), c.with) << c.path.toStdString();
        EXPECT_EQ(withoutBackslash(c.path), c.without) << c.path.toStdString();
    }
}

TEST_F(DrivePathsTest, MappedLettersAreCZAndEachExistingDriveFolder) {
    // With no drive folders the list is C and Z, and asking creates the drive_c folder.
    EXPECT_EQ(mappedDriveLetters(), u"CZ"_s);
    EXPECT_TRUE(QFileInfo(prefix_ + u"/drive_c"_s).isDir()); // C: is made on demand

    ASSERT_TRUE(QDir(prefix_).mkdir(u"drive_d"_s));
    ASSERT_TRUE(QDir(prefix_).mkdir(u"drive_a"_s));
    // A folder named drive_E doesn't count, nor does a plain file named drive_f; the letters come
    // back in alphabetical order.
    ASSERT_TRUE(QDir(prefix_).mkdir(u"drive_E"_s)); // not a drive: the name is lower case
    QFile notAFolder(prefix_ + u"/drive_f"_s);
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    EXPECT_EQ(mappedDriveLetters(), u"ACDZ"_s);
}

TEST(SystemPrefix, ComesFromTheEnvironmentAndIsCreated) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Every variable this test changes is held by an EnvGuard for the test's length.
    const EnvGuard prefixGuard("TAVLIX_PREFIX");
    const EnvGuard dataGuard("XDG_DATA_HOME");
    const EnvGuard homeGuard("HOME");
    const EnvGuard runtimeGuard("XDG_RUNTIME_DIR");
    const QString base = dir.path();

    // Paths in each row are relative to the temporary folder. A set prefix wins, with its trailing
    // slash dropped; an empty or unset prefix falls back to the data home plus a fixed subfolder,
    // and an empty or unset data home to the .local/share folder under HOME.
    const struct {
        const char* prefix;   // nullptr: unset
        const char* dataHome; // nullptr: unset
        QString expected;
    } cases[] = {
        {"/p", "/d", u"/p"_s},
        {"/p/", nullptr, u"/p"_s},
        {"", "/d", u"/d/tavlix"_s},
        {nullptr, "/d", u"/d/tavlix"_s},
        {nullptr, "", u"/home/.local/share/tavlix"_s},
        {nullptr, nullptr, u"/home/.local/share/tavlix"_s},
    };
    // HOME points into the temporary folder, so the fallback rows stay inside it.
    setEnv("HOME", base + u"/home"_s);
    for (const auto& c : cases) {
        const auto apply = [&base](const char* name, const char* value) {
            if (value == nullptr) {
                qunsetenv(name);
            } else if (*value == '\0') {
                // An empty string sets the variable to an empty value instead of unsetting it, and
                // the expected results match the unset rows.
                qputenv(name, QByteArray());
            } else {
                setEnv(name, base + QString::fromUtf8(value));
            }
        };
        apply("TAVLIX_PREFIX", c.prefix);
        apply("XDG_DATA_HOME", c.dataHome);
        const QString expected = base + c.expected;
        EXPECT_EQ(systemPrefix(), expected)
            << (c.prefix ? c.prefix : "unset") << " / " << (c.dataHome ? c.dataHome : "unset");
        // systemPrefix also creates the folder it returns.
        EXPECT_TRUE(QFileInfo(expected).isDir()) << expected.toStdString();
    }

    setEnv("TAVLIX_PREFIX", base + u"/p"_s);
    // The runtime folder is the runtime variable while set, and the prefix once it is unset.
    setEnv("XDG_RUNTIME_DIR", base + u"/run"_s);
    EXPECT_EQ(runtimeFolder(), base + u"/run"_s);
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(runtimeFolder(), base + u"/p"_s);
}
