/*
 * Exercises Registry, an object bound to one REGEDIT4 text file in a per-test temporary directory,
 * across its whole surface: seeding a new file, writing keys and values in creation order, reading
 * them back, case-insensitive names, deletion rules and error codes. Each test starts from bytes
 * written by registryWith or from no file at all, then calls setters and compares the file's exact
 * bytes after each change. Reads are checked both on the writing object and on a second Registry
 * built on the same path, which can only see what reached the file. The last tests feed garbled
 * and random files and unwritable paths, and expect error codes rather than crashes.
 */
#include "platform/Registry.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestFiles.h"

#include "EnvGuard.h"

#include <random>

using namespace platform;
using namespace Qt::StringLiterals;
using testfiles::EnvGuard;

namespace {

// Short aliases so that each case reads like the usual root abbreviation.
constexpr auto HKCR = RegistryRoot::ClassesRoot;
constexpr auto HKLM = RegistryRoot::LocalMachine;
constexpr auto HKCU = RegistryRoot::CurrentUser;

// Only the header and a blank line, which is a file that exists but holds no keys, so the
// constructor leaves it as it is instead of seeding it.
const QByteArray kEmptyRegistry = QByteArrayLiteral("REGEDIT4\r\n\r\n");

class RegistryTest : public ::testing::Test {
protected:
    // Stops the test at once if the directory could not be made, since every path used below lives
    // inside it.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Each fixture instance has its own directory, so this single name never carries a file from
    // one test into another.
    QString path() const { return dir_.filePath(u"registry.reg"_s); }

    // A registry that starts with the given file content.
    Registry registryWith(const QByteArray& bytes) {
        // The file has to exist before the Registry is built, because a missing file is seeded by
        // the constructor (see NewFileStartsWithTheValuesEverySystemHas).
        testfiles::write(path(), bytes);
        return Registry(path());
    }

    // Removed together with its contents when the fixture is destroyed at the end of each test.
    QTemporaryDir dir_;
};

// The exact bytes a Registry writes when it creates a missing file: each parent key gets its own
// section before its child, values follow their key's header, and every backslash inside a value's
// data appears doubled in the file.
const QByteArray kSeeded = QByteArrayLiteral(
    "REGEDIT4\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft]\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows]\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\r\n"
    "\"ProgramFilesDir\"=\"C:\\\\Program Files\"\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software]\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Microsoft]\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows]\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion]\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer]\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\r\n"
    "\"Programs\"=\"C:\\\\Windows\\\\Start Menu\\\\Programs\"\r\n"
    "\"Fonts\"=\"C:\\\\Windows\\\\Fonts\"\r\n"
    "\r\n");

// Checks the three seeded string values through value(); the new-file, default-path and
// unwritable-path tests share it, so a change to the seed only has to be reflected here.
void expectSeedValues(const Registry& registry) {
    const QString shellFolders =
        u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"_s;
    const struct {
        RegistryRoot root;
        QString key;
        QString name;
        QString text;
    } cases[] = {
        {HKLM, u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion"_s, u"ProgramFilesDir"_s,
         u"C:\\Program Files"_s},
        {HKCU, shellFolders, u"Programs"_s, u"C:\\Windows\\Start Menu\\Programs"_s},
        {HKCU, shellFolders, u"Fonts"_s, u"C:\\Windows\\Fonts"_s},
    };
    // An ASSERT inside a void helper returns from the helper only, so a missing value ends the
    // loop without failing the rest of the caller; the streamed name shows which case it was.
    for (const auto& c : cases) {
        const auto value = registry.value(c.root, c.key, c.name);
        ASSERT_TRUE(value.has_value()) << c.name.toStdString();
        EXPECT_EQ(value->type, RegistryType::String);
        EXPECT_EQ(value->text, c.text);
    }
}

} // namespace

// A path with no file behind it is created and filled with exactly kSeeded, byte for byte.
TEST_F(RegistryTest, NewFileStartsWithTheValuesEverySystemHas) {
    const Registry registry(path());
    EXPECT_EQ(testfiles::read(path()), kSeeded);
    expectSeedValues(registry);
}

// With no path given, the constructor places registry.reg directly under the folder named by
// TAVLIX_PREFIX. The test never creates that folder, yet the file is read back afterwards, so the
// constructor creates it.
TEST_F(RegistryTest, DefaultRegistryLivesInTheSystemPrefix) {
    const EnvGuard guard("TAVLIX_PREFIX");
    const QString prefix = dir_.filePath(u"prefix"_s);
    qputenv("TAVLIX_PREFIX", QFile::encodeName(prefix));
    const Registry registry;
    EXPECT_EQ(registry.filePath(), prefix + u"/registry.reg"_s);
    EXPECT_EQ(testfiles::read(registry.filePath()), kSeeded);
    expectSeedValues(registry);
}

// An existing file, even one with no keys, is left untouched and gains none of the seed keys.
TEST_F(RegistryTest, ExistingFileIsNotSeeded) {
    const Registry registry = registryWith(kEmptyRegistry);
    EXPECT_EQ(testfiles::read(path()), kEmptyRegistry);
    EXPECT_FALSE(registry.keyExists(HKLM, u"SOFTWARE"_s));
}

// Compares the whole file text: sections appear in the order the keys were first created, a
// missing parent gets its own empty section ahead of its child, an empty or null value name is
// written as @, expand strings become hex(2) bytes in Windows-1252 followed by a zero byte, and
// quotes and backslashes in names and data are escaped with a backslash.
TEST_F(RegistryTest, WritesRegedit4TextInCreationOrder) {
    Registry registry = registryWith(kEmptyRegistry);
    const QString icon = u"C:\\Program Files\\Kryds Quibo\\vorkel.exe"_s;
    ASSERT_EQ(registry.setString(HKCR, u"Vorkel.Application\\DefaultIcon"_s, {}, icon),
              kErrorSuccess);
    ASSERT_EQ(registry.setString(HKCR, u".KTD"_s, QString(), u"Vorkel.Document.1"_s),
              kErrorSuccess);
    // DWORDs are written as eight lower-case hex digits: 10 becomes dword:0000000a, and 0xFFFFFFFF
    // below becomes dword:ffffffff, so the full unsigned range fits.
    ASSERT_EQ(registry.setDword(HKCU, u"Software\\Kryds"_s, u"Sprog"_s, 10), kErrorSuccess);
    ASSERT_EQ(registry.setString(HKCU, u"Software\\Kryds"_s, u"Sti"_s, u"%HOME%\\\u00e6"_s,
                                 RegistryType::ExpandString),
              kErrorSuccess);
    // Both the name and the data contain a quote, and the data ends in a backslash; in the
    // expected line these show up as \" and \\.
    ASSERT_EQ(registry.setString(HKCU, u"Software\\Kryds"_s, u"Say \"hi\""_s, u"a\"b\\"_s),
              kErrorSuccess);
    ASSERT_EQ(registry.setDword(HKCU, u"Software\\Kryds"_s, u"Max"_s, 0xFFFFFFFFu), kErrorSuccess);
    // A key with no values still gets its own section, and it comes last because it was created
    // last, not because of where its root ranks.
    ASSERT_EQ(registry.createKey(HKLM, u"Empty"_s), kErrorSuccess);
    EXPECT_EQ(testfiles::read(path()),
              QByteArrayLiteral("REGEDIT4\r\n"
                                "\r\n"
                                "[HKEY_CLASSES_ROOT\\Vorkel.Application]\r\n"
                                "\r\n"
                                "[HKEY_CLASSES_ROOT\\Vorkel.Application\\DefaultIcon]\r\n"
                                "@=\"C:\\\\Program Files\\\\Kryds Quibo\\\\vorkel.exe\"\r\n"
                                "\r\n"
                                "[HKEY_CLASSES_ROOT\\.KTD]\r\n"
                                "@=\"Vorkel.Document.1\"\r\n"
                                "\r\n"
                                "[HKEY_CURRENT_USER\\Software]\r\n"
                                "\r\n"
                                "[HKEY_CURRENT_USER\\Software\\Kryds]\r\n"
                                "\"Sprog\"=dword:0000000a\r\n"
                                "\"Sti\"=hex(2):25,48,4f,4d,45,25,5c,e6,00\r\n"
                                "\"Say \\\"hi\\\"\"=\"a\\\"b\\\\\"\r\n"
                                "\"Max\"=dword:ffffffff\r\n"
                                "\r\n"
                                "[HKEY_LOCAL_MACHINE\\Empty]\r\n"
                                "\r\n"));
}

// Round-trips texts chosen to hit the escaping rules, such as a trailing backslash, doubled
// backslashes, quotes, non-ASCII Windows-1252 letters, text that looks like a key or value line,
// and embedded CR and LF, both as String and as ExpandString.
TEST_F(RegistryTest, StringsRoundTripThroughTheFile) {
    const QString texts[] = {
        u""_s,
        u"plain"_s,
        u"C:\\Program Files\\"_s, // ends in a backslash
        u"\\\\server\\share"_s,
        u"say \"hi\" \\\"there\\\""_s,
        u"\u00c6\u00d8\u00c5 \u00e6\u00f8\u00e5 \u20ac"_s,
        u"[not a key]"_s,
        u"@=\"not a value\""_s,
        u"two\r\nlines\nand a\rreturn"_s,
        u"  padded  "_s,
        u"semi;colon=equals"_s,
    };
    Registry writer = registryWith(kEmptyRegistry);
    for (int i = 0; i < int(std::size(texts)); ++i) {
        const QString name = u"v"_s + QString::number(i);
        ASSERT_EQ(writer.setString(HKCU, u"Strings"_s, name, texts[i]), kErrorSuccess);
        ASSERT_EQ(writer.setString(HKCU, u"Expand"_s, name, texts[i], RegistryType::ExpandString),
                  kErrorSuccess);
    }
    const Registry reader(path()); // a fresh object reads only the file
    for (int i = 0; i < int(std::size(texts)); ++i) {
        const QString name = u"v"_s + QString::number(i);
        const auto plain = reader.value(HKCU, u"Strings"_s, name);
        const auto expand = reader.value(HKCU, u"Expand"_s, name);
        ASSERT_TRUE(plain && expand) << i;
        EXPECT_EQ(plain->type, RegistryType::String) << i;
        EXPECT_EQ(plain->text, texts[i]) << i;
        EXPECT_EQ(expand->type, RegistryType::ExpandString) << i;
        EXPECT_EQ(expand->text, texts[i]) << i;
    }
    // Every line of the file is a key, a value or blank: nothing leaked onto lines of its own.
    const QList<QByteArray> lines = testfiles::read(path()).split('\n');
    // Splitting on LF leaves the CR at the end of every line, hence the "\r" and "REGEDIT4\r"
    // cases; a CR or LF inside a string has to be written in escaped or hex form for this check to
    // pass.
    for (const QByteArray& line : lines) {
        EXPECT_TRUE(line.isEmpty() || line == "\r" || line.startsWith('[') ||
                    line.startsWith('"') || line.startsWith('@') || line == "REGEDIT4\r")
            << line.toStdString();
    }
}

// A character with no Windows-1252 byte is stored as '?', and the loss shows up even on the object
// that wrote it; in this string the CJK character is replaced while the euro sign, which has a
// byte, comes back intact.
TEST_F(RegistryTest, CharactersOutsideWindows1252BecomeQuestionMarks) {
    Registry registry = registryWith(kEmptyRegistry);
    ASSERT_EQ(registry.setString(HKCU, u"K"_s, u"V"_s, u"a\u4e2d\u20acb"_s), kErrorSuccess);
    EXPECT_EQ(registry.value(HKCU, u"K"_s, u"V"_s)->text, u"a?\u20acb"_s);
}

// Key and value names match without regard to case. The first spelling of a key or value is the
// one that is kept and written, and later spellings only find it; setting a value under a
// differently cased name replaces its data but keeps both its first spelling and its place in the
// enumeration.
TEST_F(RegistryTest, NamesCompareWithoutCaseAndKeepTheirFirstSpelling) {
    Registry registry = registryWith(kEmptyRegistry);
    ASSERT_EQ(registry.createKey(HKCR, u"Vorkel.Application"_s), kErrorSuccess);
    ASSERT_EQ(registry.createKey(HKCR, u"VORKEL.APPLICATION\\DefaultIcon"_s), kErrorSuccess);
    ASSERT_EQ(registry.setString(HKCR, u"vorkel.application"_s, u"Tegninger"_s, u"one"_s),
              kErrorSuccess);
    ASSERT_EQ(registry.setString(HKCR, u"Vorkel.Application"_s, u"Other"_s, u"x"_s), kErrorSuccess);
    ASSERT_EQ(registry.setString(HKCR, u"Vorkel.Application"_s, u"TEGNINGER"_s, u"two"_s),
              kErrorSuccess);

    // An empty path lists the root's direct subkeys, and there is one entry even though the key
    // was reached through two spellings.
    EXPECT_EQ(registry.subKeys(HKCR, {}), QStringList{u"Vorkel.Application"_s});
    EXPECT_EQ(registry.subKeys(HKCR, u"vOrKeL.aPpLiCaTiOn"_s), QStringList{u"DefaultIcon"_s});
    EXPECT_TRUE(registry.keyExists(HKCR, u"VORKEL.application\\defaulticon"_s));
    const auto value = registry.value(HKCR, u"VORKEL.APPLICATION"_s, u"tegninger"_s);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->text, u"two"_s);
    EXPECT_EQ(value->name, u"Tegninger"_s);
    RegistryValue first;
    ASSERT_EQ(registry.enumValue(HKCR, u"Vorkel.Application"_s, 0, first), kErrorSuccess);
    EXPECT_EQ(first.name, u"Tegninger"_s); // replaced where it stood
    EXPECT_TRUE(
        testfiles::read(path()).contains("[HKEY_CLASSES_ROOT\\Vorkel.Application\\DefaultIcon]"));
    // No upper-case spelling reached the file, so the second createKey reused the existing section
    // instead of adding another one.
    EXPECT_FALSE(testfiles::read(path()).contains("VORKEL"));
}

TEST_F(RegistryTest, KeyPathsIgnoreStrayBackslashes) {
    Registry registry = registryWith(kEmptyRegistry);
    ASSERT_EQ(registry.createKey(HKCU, u"\\A\\\\B\\"_s), kErrorSuccess);
    EXPECT_TRUE(registry.keyExists(HKCU, u"A\\B"_s));
    EXPECT_EQ(registry.subKeys(HKCU, u"A"_s), QStringList{u"B"_s});
    EXPECT_FALSE(registry.keyExists(HKCR, u"A"_s)); // roots are separate
    EXPECT_FALSE(registry.keyExists(HKCU, u"A\\B\\C"_s));
}

// enumValue puts the unnamed default value at index 0, whenever it was set, and then the named
// values in the order they were first set. Setting "B" updates the existing "b", so index 1 holds
// b with the data 2 and index 2 holds a with 7.
TEST_F(RegistryTest, EnumeratesValuesDefaultFirstThenInOrderOfFirstSetting) {
    Registry registry = registryWith(kEmptyRegistry);
    ASSERT_EQ(registry.setString(HKCR, u"K"_s, u"b"_s, u"1"_s), kErrorSuccess);
    ASSERT_EQ(registry.setDword(HKCR, u"K"_s, u"a"_s, 7), kErrorSuccess);
    ASSERT_EQ(registry.setString(HKCR, u"K"_s, {}, u"default"_s), kErrorSuccess);
    ASSERT_EQ(registry.setString(HKCR, u"K"_s, u"B"_s, u"2"_s), kErrorSuccess);

    // Each fresh RegistryValue is compared field by field, so a string value has to come back with
    // dword 0 and a DWORD value with empty text.
    const struct {
        QString name;
        RegistryType type;
        QString text;
        quint32 dword;
    } expected[] = {
        {QString(), RegistryType::String, u"default"_s, 0},
        {u"b"_s, RegistryType::String, u"2"_s, 0},
        {u"a"_s, RegistryType::Dword, QString(), 7},
    };
    // A separate object on the same path, so these expectations check what was written to the
    // file.
    const Registry reader(path());
    for (int i = 0; i < int(std::size(expected)); ++i) {
        RegistryValue out;
        ASSERT_EQ(reader.enumValue(HKCR, u"K"_s, i, out), kErrorSuccess) << i;
        EXPECT_EQ(out.name, expected[i].name) << i;
        EXPECT_EQ(out.type, expected[i].type) << i;
        EXPECT_EQ(out.text, expected[i].text) << i;
        EXPECT_EQ(out.dword, expected[i].dword) << i;
    }
    RegistryValue out;
    // Index 3 is one past the last value; a negative index gets the same code rather than an error
    // of its own.
    EXPECT_EQ(reader.enumValue(HKCR, u"K"_s, 3, out), kErrorNoMoreItems);
    EXPECT_EQ(reader.enumValue(HKCR, u"K"_s, -1, out), kErrorNoMoreItems);
    EXPECT_EQ(reader.enumValue(HKCR, u"Missing"_s, 0, out), kErrorFileNotFound);
    // The key is created through the other object after reader was built, and reader still finds
    // it, so reads consult the file as it is at call time rather than a copy taken at
    // construction.
    ASSERT_EQ(registry.createKey(HKCR, u"NoValues"_s), kErrorSuccess);
    EXPECT_EQ(reader.enumValue(HKCR, u"NoValues"_s, 0, out), kErrorNoMoreItems);
    EXPECT_EQ(reader.enumValue(HKLM, {}, 0, out), kErrorNoMoreItems); // a root always exists
}

// deleteKey removes only keys with no subkeys and otherwise returns kErrorAccessDenied and leaves
// the key in place. A missing key gives kErrorFileNotFound and a root (empty path) cannot be
// deleted. Once every added key is gone the file is byte-for-byte kEmptyRegistry again, so the
// implicitly created parent leaves no section behind.
TEST_F(RegistryTest, DeleteKeyRefusesKeysWithSubKeys) {
    Registry registry = registryWith(kEmptyRegistry);
    ASSERT_EQ(registry.setString(HKCR, u"Vorkel.Application\\DefaultIcon"_s, {}, u"x"_s),
              kErrorSuccess);
    ASSERT_EQ(registry.setString(HKCR, u"Vorkel.Application\\Tegninger"_s, {}, u"y"_s),
              kErrorSuccess);

    EXPECT_EQ(registry.deleteKey(HKCR, u"Vorkel.Application"_s), kErrorAccessDenied);
    EXPECT_TRUE(registry.keyExists(HKCR, u"Vorkel.Application\\DefaultIcon"_s));
    // The same case-insensitive match applies when deleting.
    EXPECT_EQ(registry.deleteKey(HKCR, u"vorkel.application\\defaulticon"_s), kErrorSuccess);
    EXPECT_EQ(registry.deleteKey(HKCR, u"Vorkel.Application\\DefaultIcon"_s), kErrorFileNotFound);
    EXPECT_EQ(registry.deleteKey(HKCR, u"Vorkel.Application"_s), kErrorAccessDenied);
    EXPECT_EQ(registry.deleteKey(HKCR, u"Vorkel.Application\\Tegninger"_s), kErrorSuccess);
    EXPECT_EQ(registry.deleteKey(HKCR, u"Vorkel.Application"_s), kErrorSuccess);
    EXPECT_FALSE(registry.keyExists(HKCR, u"Vorkel.Application"_s));
    EXPECT_EQ(registry.deleteKey(HKCR, u"Never.There"_s), kErrorFileNotFound);
    EXPECT_EQ(registry.deleteKey(HKCR, {}), kErrorAccessDenied);
    EXPECT_EQ(testfiles::read(path()), kEmptyRegistry);
}

// deleteValue matches names without case, returns kErrorFileNotFound both for a missing value and
// for a missing key, and removes the default value when given an empty name, while the key itself
// stays.
TEST_F(RegistryTest, DeleteValueAndItsErrors) {
    Registry registry = registryWith(kEmptyRegistry);
    ASSERT_EQ(registry.setString(HKCU, u"K"_s, {}, u"d"_s), kErrorSuccess);
    ASSERT_EQ(registry.setDword(HKCU, u"K"_s, u"N"_s, 1), kErrorSuccess);
    EXPECT_EQ(registry.deleteValue(HKCU, u"K"_s, u"n"_s), kErrorSuccess);
    EXPECT_FALSE(registry.value(HKCU, u"K"_s, u"N"_s));
    EXPECT_EQ(registry.deleteValue(HKCU, u"K"_s, u"N"_s), kErrorFileNotFound);
    EXPECT_EQ(registry.deleteValue(HKCU, u"Missing"_s, u"N"_s), kErrorFileNotFound);
    EXPECT_EQ(registry.deleteValue(HKCU, u"K"_s, {}), kErrorSuccess);
    EXPECT_FALSE(registry.value(HKCU, u"K"_s, {}));
    EXPECT_TRUE(registry.keyExists(HKCU, u"K"_s)); // the key stays
}

// A root always exists and creating it is a no-op that leaves the file unchanged. A value set
// directly on a root is written under a bare [HKEY_CURRENT_USER] section and read back by a fresh
// object.
TEST_F(RegistryTest, ValuesOnARootKeyAndCreatingARoot) {
    Registry registry = registryWith(kEmptyRegistry);
    EXPECT_TRUE(registry.keyExists(HKCU, {}));
    EXPECT_EQ(registry.createKey(HKCU, {}), kErrorSuccess);
    EXPECT_EQ(testfiles::read(path()), kEmptyRegistry);
    ASSERT_EQ(registry.setDword(HKCU, {}, u"AtRoot"_s, 3), kErrorSuccess);
    EXPECT_TRUE(
        testfiles::read(path()).contains("[HKEY_CURRENT_USER]\r\n\"AtRoot\"=dword:00000003\r\n"));
    EXPECT_EQ(Registry(path()).value(HKCU, {}, u"AtRoot"_s)->dword, 3u);
}

// A CR or LF in a key path or value name, and setString with a non-string type, are refused with
// kErrorAccessDenied before anything is written, as the unchanged file shows.
TEST_F(RegistryTest, RefusesWhatTheFileCannotHold) {
    Registry registry = registryWith(kEmptyRegistry);
    EXPECT_EQ(registry.createKey(HKCU, u"two\nlines"_s), kErrorAccessDenied);
    EXPECT_EQ(registry.setString(HKCU, u"K"_s, u"name\r"_s, u"v"_s), kErrorAccessDenied);
    EXPECT_EQ(registry.setDword(HKCU, u"K\rX"_s, u"n"_s, 1), kErrorAccessDenied);
    EXPECT_EQ(registry.setString(HKCU, u"K"_s, u"n"_s, u"v"_s, RegistryType::Dword),
              kErrorAccessDenied);
    EXPECT_EQ(registry.setString(HKCU, u"K"_s, u"n"_s, u"v"_s, RegistryType::Binary),
              kErrorAccessDenied);
    EXPECT_EQ(testfiles::read(path()), kEmptyRegistry);
}

// Checks how the parser recovers from bad input: a bad line is dropped on its own without ending
// the current key. Values that come before any key, under an unknown root, or after a broken
// section header are discarded. A repeated section merges into the earlier one, and a later
// duplicate value wins.
TEST_F(RegistryTest, GarbledLinesAreSkippedAndTheRestIsRead) {
    const Registry registry =
        registryWith(QByteArrayLiteral("REGEDIT4\n" // LF only is accepted as well
                                       "\n"
                                       "\"Orphan\"=\"before any key\"\n"
                                       "[HKEY_CLASSES_ROOT\\Good]\n"
                                       "\"A\"=\"1\"\n"
                                       "\"Unterminated=\"x\"\n"
                                       "\"B\"=dword:xyz\n"
                                       "\"C\"=dword:123456789\n"
                                       "\"D\"=hex(2):zz,00\n"
                                       "\"E\"=\"trailing\" junk\n"
                                       "\"F\"=hex:01,02\n"
                                       "\"G\"=\"no end\n"
                                       "\"H\"\n"
                                       "garbage line\n"
                                       "; a comment\n"
                                       "  \"Spaced\" = \"ok\"  \n"
                                       "\"Escape\"=\"back\\q\\\\slash\"\n"
                                       "[NOT_A_ROOT\\X]\n"
                                       "\"Lost\"=\"in an unknown root\"\n"
                                       "[HKEY_CURRENT_USER\\Deep\\Child]\r\n"
                                       "@=\"default\"\r\n"
                                       "\"Hex\"=dword:0000002A\r\n"
                                       "\"Long\"=hex(2):41,42,\\\r\n"
                                       "  43,00\r\n"
                                       "\"Str\"=hex(1):78,79,00\r\n"
                                       "[HKEY_CLASSES_ROOT\n"
                                       "\"Lost\"=\"after a broken key line\"\n"
                                       "[HKEY_CLASSES_ROOT\\Good]\n"
                                       "\"Again\"=\"merged\"\n"
                                       "\"A\"=\"later wins\"\n"));

    RegistryValue out;
    QStringList goodNames;
    for (int i = 0; registry.enumValue(HKCR, u"Good"_s, i, out) == kErrorSuccess; ++i) {
        goodNames.append(out.name);
    }
    // Only A, Spaced, Escape and Again survive under Good: the unterminated name, the bad and
    // over-long dwords, the bad hex(2), the trailing junk, the plain hex: data, the unclosed
    // string, the name with no value and the non-value lines are each dropped. A keeps its first
    // slot even though its data comes from the later section.
    EXPECT_EQ(goodNames, (QStringList{u"A"_s, u"Spaced"_s, u"Escape"_s, u"Again"_s}));
    EXPECT_EQ(registry.value(HKCR, u"Good"_s, u"A"_s)->text, u"later wins"_s);
    // Spaces around the name, around the '=' and at the ends of the line are ignored.
    EXPECT_EQ(registry.value(HKCR, u"Good"_s, u"Spaced"_s)->text, u"ok"_s);
    EXPECT_EQ(registry.value(HKCR, u"Good"_s, u"Escape"_s)->text, u"back\\q\\slash"_s);

    EXPECT_TRUE(registry.keyExists(HKCU, u"Deep"_s)); // the parent is implied
    EXPECT_EQ(registry.value(HKCU, u"Deep\\Child"_s, {})->text, u"default"_s);
    // Upper-case hex digits are accepted, so 0000002A reads as 42.
    EXPECT_EQ(registry.value(HKCU, u"Deep\\Child"_s, u"Hex"_s)->dword, 42u);
    const auto longValue = registry.value(HKCU, u"Deep\\Child"_s, u"Long"_s);
    ASSERT_TRUE(longValue);
    // A hex(2) list that ends in a backslash continues on the indented next line, and the bytes
    // before the closing zero become the text.
    EXPECT_EQ(longValue->type, RegistryType::ExpandString);
    EXPECT_EQ(longValue->text, u"ABC"_s);
    const auto str = registry.value(HKCU, u"Deep\\Child"_s, u"Str"_s);
    ASSERT_TRUE(str);
    // hex(1) data is read as a plain String rather than refused.
    EXPECT_EQ(str->type, RegistryType::String);
    EXPECT_EQ(str->text, u"xy"_s);
    // The broken [HKEY_CLASSES_ROOT line created no key, so Good is the only subkey.
    EXPECT_EQ(registry.subKeys(HKCR, {}), QStringList{u"Good"_s});

    // The next change writes the file anew in clean form.
    Registry writer(path());
    ASSERT_EQ(writer.setDword(HKCU, u"Deep"_s, u"n"_s, 1), kErrorSuccess);
    const QByteArray rewritten = testfiles::read(path());
    // The rewrite starts with the first key read, uses CRLF line ends, and leaves out everything
    // that was discarded on reading.
    EXPECT_TRUE(rewritten.startsWith("REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\Good]\r\n"));
    EXPECT_TRUE(rewritten.contains("[HKEY_CURRENT_USER\\Deep]\r\n\"n\"=dword:00000001\r\n"));
    EXPECT_FALSE(rewritten.contains("Lost"));
    EXPECT_FALSE(rewritten.contains("NOT_A_ROOT"));
}

// Random bytes, rich in the characters the format cares about, must never
// crash a reader or a writer.
TEST_F(RegistryTest, SurvivesRandomFiles) {
    // Each appended byte comes either from this alphabet of format-significant characters or from
    // raw random bits, so many lines come close to being valid.
    const char alphabet[] = "[]\\\"@=:,\r\n \tdwordhex(2)HKEY_CLASSES_ROOT0123456789abcdef;";
    // A fixed seed makes every run see the same 200 files, so any failure can be repeated.
    std::mt19937 random(20240611u);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes = "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\K]\r\n";
        const int size = int(random() % 400);
        for (int i = 0; i < size; ++i) {
            const unsigned r = random();
            // Bit 0 of each draw picks the source and the remaining bits pick the byte; for
            // example r = 5 has bit 0 set and picks alphabet[2], a backslash. sizeof alphabet - 1
            // leaves out the literal's terminating zero.
            bytes.append((r & 1) != 0 ? alphabet[(r >> 1) % (sizeof alphabet - 1)]
                                      : static_cast<char>(r >> 8));
        }
        Registry registry = registryWith(bytes);
        RegistryValue out;
        // The i < 1000 cap stops the loop even if enumValue kept succeeding; the body is empty
        // because only getting through without a crash matters.
        for (int i = 0; registry.enumValue(HKCR, u"K"_s, i, out) == kErrorSuccess && i < 1000;
             ++i) {
        }
        registry.subKeys(HKCR, {});
        registry.value(HKCR, u"K"_s, u"d"_s);
        // Whatever random bytes follow, the header and [HKEY_CLASSES_ROOT\K] lead the file, so a
        // write to K has to succeed and be visible to a fresh object.
        ASSERT_EQ(registry.setDword(HKCR, u"K"_s, u"after"_s, 5), kErrorSuccess) << round;
        EXPECT_EQ(Registry(path()).value(HKCR, u"K"_s, u"after"_s)->dword, 5u) << round;
    }
}

TEST_F(RegistryTest, UnreadableOrUnwritableFileGivesErrorsNotCrashes) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"folder.reg"_s));
    // The path exists but is a directory, so it reads as an empty registry and every change fails
    // with kErrorAccessDenied.
    Registry folder(dir_.filePath(u"folder.reg"_s));
    EXPECT_FALSE(folder.keyExists(HKLM, u"SOFTWARE"_s));
    EXPECT_FALSE(folder.value(HKLM, u"SOFTWARE"_s, u"x"_s));
    EXPECT_TRUE(folder.subKeys(HKLM, {}).isEmpty());
    EXPECT_EQ(folder.createKey(HKCU, u"K"_s), kErrorAccessDenied);
    EXPECT_EQ(folder.setString(HKCU, u"K"_s, u"n"_s, u"v"_s), kErrorAccessDenied);
    EXPECT_EQ(folder.deleteKey(HKCU, u"K"_s), kErrorAccessDenied);

    // Where no file can be made, reads still see what a new system holds.
    Registry nowhere(dir_.filePath(u"no/such/folder/registry.reg"_s));
    // The missing folders are not created, so no file appears; reads still return the seed values
    // while writes are refused.
    EXPECT_FALSE(QFile::exists(nowhere.filePath()));
    expectSeedValues(nowhere);
    EXPECT_EQ(nowhere.setDword(HKCU, u"K"_s, u"n"_s, 1), kErrorAccessDenied);
}

// Removes write permission from the directory so that no file can be created or replaced in it;
// each change has to fail and leave the file byte-for-byte as before.
TEST_F(RegistryTest, FailedChangeLeavesTheFileAsItWas) {
    Registry registry = registryWith(kEmptyRegistry);
    ASSERT_EQ(registry.createKey(HKCU, u"Keep"_s), kErrorSuccess);
    const QByteArray before = testfiles::read(path());
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), readOnly));
    // A user who bypasses permission checks can still create files here; the probe detects this so
    // the test skips instead of failing.
    const bool canStillWrite = QFile(dir_.filePath(u"probe"_s)).open(QIODevice::WriteOnly);
    if (!canStillWrite) {
        EXPECT_EQ(registry.createKey(HKCU, u"New"_s), kErrorAccessDenied);
        EXPECT_EQ(registry.deleteKey(HKCU, u"Keep"_s), kErrorAccessDenied);
    }
    // Write permission is restored before any skip or return so that QTemporaryDir can still
    // remove the folder.
    QFile::setPermissions(dir_.path(), readOnly | QFile::WriteOwner);
    if (canStillWrite) {
        GTEST_SKIP() << "folder permissions are not enforced for this user";
    }
    EXPECT_EQ(testfiles::read(path()), before);
}

// registryRootName gives the full root names that head the file's section lines.
TEST(RegistryRootName, NamesTheThreeRoots) {
    EXPECT_EQ(registryRootName(RegistryRoot::ClassesRoot), u"HKEY_CLASSES_ROOT"_s);
    EXPECT_EQ(registryRootName(RegistryRoot::LocalMachine), u"HKEY_LOCAL_MACHINE"_s);
    EXPECT_EQ(registryRootName(RegistryRoot::CurrentUser), u"HKEY_CURRENT_USER"_s);
}
