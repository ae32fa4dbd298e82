/*
 * Tests reading and writing a Windows-style profile of section headers and key=value lines.
 * Lookups ignore case, Windows-1252 letters included, and trim spaces and tabs from names and
 * values; repeated sections are all searched, but the first occurrence of a key wins, and a
 * missing or unreadable file gives the default. Writes rewrite the whole file with CR LF line
 * ends, replace the first matching key in place, and append new keys to the end of their section
 * or a new section to the end of the file. Names or values that would break a line are refused,
 * and a refused or failed write leaves the file as it was.
 */
#include "platform/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestFiles.h"

#include <limits>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

class ProfileFileTest : public ::testing::Test {
protected:
    // Every test works inside a temporary folder that must exist.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // A profile file holding the given bytes.
    ProfileFile fileWith(const QByteArray& bytes) {
        // Each call overwrites the same file, so one test can try several contents in turn.
        testfiles::write(path(), bytes);
        return ProfileFile(path());
    }
    QString path() const { return dir_.filePath(u"Vorkel.ini"_s); }

    QTemporaryDir dir_;
};

// Mixed line ends, comments, blanks, quotes, duplicates and Windows-1252
// names, as files edited by hand on either system look.
const QByteArray kSample = QByteArrayLiteral("; settings of the drawing program\r\n"
                                             "Stray=before any section\r\n"
                                             "[Opsat]\r\n"
                                             "Zoom = 109 \r\n"
                                             "Face=\"Arial\"\r\n"
                                             "Padded=\"  inner  \"\r\n"
                                             "Half=\"open\r\n"
                                             "Inner=a \"b\" c\r\n"
                                             "Empty=\r\n"
                                             "Quotes=\"\"\r\n"
                                             "\tTabbed\t=\tvalue\t\r\n"
                                             "Eq=a=b\r\n"
                                             "Dup=first\r\n"
                                             "Dup=second\r\n"
                                             "\r\n"
                                             "[F\xE6rdig]\n"
                                             "Key=lf only\n"
                                             "[\xC6"
                                             "BLE]\r\n"
                                             "\xC4rger=1\r\n"
                                             "[\x8A\x8C\x8E\x9F]\r\n"
                                             "Pairs=yes\r\n"
                                             "[a\xD7]\r\n"
                                             "Times=1\r\n"
                                             "[ Spaced ]\r\n"
                                             "Inside=ok\r\n"
                                             "[Other]\r\n"
                                             "Zoom=5\r\n"
                                             "NoEquals line\r\n"
                                             "[Opsat]\r\n"
                                             "Late=yes\r\n"
                                             "Zoom=999\r\n"
                                             "[Unterminated\r\n"
                                             "Open=section");

} // namespace

TEST_F(ProfileFileTest, ReadsValuesWithWindowsProfileRules) {
    const ProfileFile file = fileWith(kSample);
    // Values lose one pair of enclosing quotes but keep the spaces inside them, while a lone
    // opening quote and quotes inside the value stay. Only the first equals sign splits. Lines
    // before any section, comments and lines without an equals sign are never keys, and an
    // unclosed header still opens a section.
    const struct {
        QByteArray section;
        QByteArray key;
        QByteArray expected;
    } cases[] = {
        {"Opsat", "Zoom", "109"}, // the first occurrence wins over the later section
        {"OPSAT", "zOOm", "109"},
        {"Opsat", "Face", "Arial"},
        {"Opsat", "Padded", "  inner  "},
        {"Opsat", "Half", "\"open"},
        {"Opsat", "Inner", "a \"b\" c"},
        {"Opsat", "Empty", ""},
        {"Opsat", "Quotes", ""},
        {"Opsat", "Tabbed", "value"},
        {"Opsat", "Eq", "a=b"},
        {"Opsat", "Dup", "first"},
        {"Opsat", "Late", "yes"},
        {" Opsat ", " Face ", "Arial"},
        {"F\xC6RDIG", "KEY", "lf only"},
        {"\xE6"
         "ble",
         "\xE4RGER", "1"},
        {"\x9A\x9C\x9E\xFF", "pairs", "yes"},
        {"Spaced", "Inside", "ok"},
        {"Other", "Zoom", "5"},
        {"Unterminated", "Open", "section"},
        // Not there: the default.
        {"a\xF7", "Times", "DEF"}, // × and ÷ are no case pair
        {"Opsat", "Missing", "DEF"},
        {"Nowhere", "Zoom", "DEF"},
        {"Other", "NoEquals line", "DEF"},
        {"", "Stray", "DEF"},
        {"Opsat", "; settings of the drawing program", "DEF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(file.readString(c.section, c.key, "DEF"), c.expected)
            << c.section.toStdString() << " / " << c.key.toStdString();
    }
}

TEST_F(ProfileFileTest, ReadStringTruncatesValueAndDefaultToTheBuffer) {
    const ProfileFile file = fileWith("[S]\r\nKey=abcdef\r\n");
    // The last argument limits the result to that many bytes; zero or a negative limit gives
    // nothing.
    EXPECT_EQ(file.readString("S", "Key", "", 3), "abc");
    EXPECT_EQ(file.readString("S", "Key", "", 6), "abcdef");
    EXPECT_EQ(file.readString("S", "Key", "", 0), "");
    EXPECT_EQ(file.readString("S", "Key", "", -5), "");
    // The default is cut the same way, to its first 4 bytes.
    EXPECT_EQ(file.readString("S", "Other", "default", 4), "defa");
}

TEST_F(ProfileFileTest, MissingOrUnreadableFileGivesDefaults) {
    const ProfileFile missing(dir_.filePath(u"absent.ini"_s));
    EXPECT_EQ(missing.readString("S", "K", "dflt"), "dflt");
    EXPECT_EQ(missing.readInt("S", "K", 17), 17);
    // Reading never creates the file.
    EXPECT_FALSE(QFile::exists(missing.path()));

    // A folder reads like a missing file.
    const ProfileFile folder(dir_.path()); // a folder is no file
    EXPECT_EQ(folder.readString("S", "K", "dflt"), "dflt");
    EXPECT_EQ(folder.readInt("S", "K", -4), -4);
}

TEST_F(ProfileFileTest, ReadIntTakesLeadingDigitsAndSaturates) {
    // Leading spaces, then an optional minus, then digits up to the first non-digit; a plus sign,
    // a space after the minus or a non-digit first byte give 0, 0x10 stops at the x, enclosing
    // quotes are stripped first, and values outside int clamp to its limits.
    const struct {
        QByteArray value;
        int expected;
    } cases[] = {
        {"42", 42},
        {"  -17", -17},
        {"12abc", 12},
        {"007", 7},
        {"\"7\"", 7},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"+5", 0},
        {"- 5", 0},
        {"0x10", 0},
        {"2147483647", std::numeric_limits<int>::max()},
        {"2147483648", std::numeric_limits<int>::max()},
        {"99999999999999999999999999", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"-2147483649", std::numeric_limits<int>::min()},
        {"-99999999999999999999999999", std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        // Each row gets a fresh file holding only that value.
        const ProfileFile file = fileWith("[S]\r\nN=" + c.value + "\r\n");
        EXPECT_EQ(file.readInt("S", "N", 1234), c.expected) << c.value.toStdString();
    }
    const ProfileFile file = fileWith("[S]\r\nN=1\r\n");
    // A missing key or section gives the default, not 0.
    EXPECT_EQ(file.readInt("S", "Missing", 1234), 1234);
    EXPECT_EQ(file.readInt("T", "N", -1234), -1234);
}

TEST_F(ProfileFileTest, WriteReplacesTheKeyInPlaceAndKeepsEveryOtherLine) {
    ProfileFile file = fileWith("; comment\n"
                                "[Opsat]\n"
                                "  ZOOM = 109\n"
                                "Face=Arial\n"
                                "[Recent]\r\n"
                                "File1=C:\\a.ktd\r\n");
    // The section matches regardless of case, and the rewritten line drops the spaces around the
    // key and the equals sign.
    ASSERT_TRUE(file.writeString("opsat", "Zoom", "150"));
    // The key keeps its spelling; every line now ends in CR LF.
    EXPECT_EQ(testfiles::read(path()), "; comment\r\n"
                                       "[Opsat]\r\n"
                                       "ZOOM=150\r\n"
                                       "Face=Arial\r\n"
                                       "[Recent]\r\n"
                                       "File1=C:\\a.ktd\r\n");
}

TEST_F(ProfileFileTest, WriteChangesOnlyTheFirstOfDuplicateKeys) {
    // K is in [S] twice with [T] between; only the first is replaced and [T]'s K is left alone.
    ProfileFile file = fileWith("[S]\r\nK=1\r\n[T]\r\nK=t\r\n[S]\r\nK=2\r\n");
    ASSERT_TRUE(file.writeString("S", "K", "new"));
    EXPECT_EQ(testfiles::read(path()), "[S]\r\nK=new\r\n[T]\r\nK=t\r\n[S]\r\nK=2\r\n");
}

TEST_F(ProfileFileTest, NewKeyGoesToTheEndOfItsSectionBeforeTrailingBlankLines) {
    ProfileFile file = fileWith("[A]\r\n"
                                "x=1\r\n"
                                "; note\r\n"
                                "\r\n"
                                "\r\n"
                                "[B]\r\n"
                                "y=2\r\n");
    // A new key goes after its section's last non-blank line, so the comment stays above it and
    // the blank lines still separate [A] from [B]; in the last section it lands at the file's end.
    ASSERT_TRUE(file.writeString("a", "New", "v"));
    ASSERT_TRUE(file.writeString("B", "Last", "w"));
    EXPECT_EQ(testfiles::read(path()), "[A]\r\n"
                                       "x=1\r\n"
                                       "; note\r\n"
                                       "New=v\r\n"
                                       "\r\n"
                                       "\r\n"
                                       "[B]\r\n"
                                       "y=2\r\n"
                                       "Last=w\r\n");
}

TEST_F(ProfileFileTest, NewKeyInEmptySectionFollowsTheHeader) {
    // With only a blank line in [A], the key follows the header directly.
    ProfileFile file = fileWith("[A]\r\n\r\n[B]\r\n");
    ASSERT_TRUE(file.writeString("A", "k", "v"));
    EXPECT_EQ(testfiles::read(path()), "[A]\r\nk=v\r\n\r\n[B]\r\n");
}

TEST_F(ProfileFileTest, NewSectionIsAppendedAtTheEnd) {
    // The missing final line end is added, then a blank line, then the new section.
    ProfileFile file = fileWith("[A]\r\nx=1"); // no line end at the end
    ASSERT_TRUE(file.writeString("Opsat", "Pix", "C:\\Pix"));
    EXPECT_EQ(testfiles::read(path()), "[A]\r\nx=1\r\n\r\n[Opsat]\r\nPix=C:\\Pix\r\n");
}

TEST_F(ProfileFileTest, WriteCreatesAMissingFile) {
    ProfileFile file(path());
    ASSERT_TRUE(file.writeInt("Opsat", "Zoom", -3));
    // A new file holds just the section header and the key, with the number written in decimal.
    EXPECT_EQ(testfiles::read(path()), "[Opsat]\r\nZoom=-3\r\n");
}

TEST_F(ProfileFileTest, WrittenValuesReadBackByteForByte) {
    ProfileFile file(path());
    // The high bytes must read back exactly as written.
    const QByteArray all1252 =
        QByteArrayLiteral("\x80\x81\x8D\x8F\x90\x9D\xC6\xD8\xC5\xE6\xF8\xE5\xFF");
    const int ints[] = {0, -1, 1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    ASSERT_TRUE(file.writeString("S", "Bytes", all1252));
    ASSERT_TRUE(file.writeString("S", "Path", "C:\\Program Files\\Kryds Quibo\\Pix"));
    for (int value : ints) {
        // Each write replaces the same key, and the limits of int read back exactly.
        ASSERT_TRUE(file.writeInt("S", "Int", value));
        EXPECT_EQ(file.readInt("S", "Int", 42), value);
    }
    EXPECT_EQ(file.readString("S", "Bytes", ""), all1252);
    EXPECT_EQ(file.readString("S", "Path", ""), "C:\\Program Files\\Kryds Quibo\\Pix");
}

TEST_F(ProfileFileTest, RefusesNamesAndValuesThatWouldBreakTheFile) {
    const QByteArray original = "[S]\r\nK=1\r\n";
    ProfileFile file = fileWith(original);
    // Each row holds a line break, an equals sign, a bracket or an empty key, any of which would
    // change how the file reads back.
    const struct {
        QByteArray section;
        QByteArray key;
        QByteArray value;
    } cases[] = {
        {"S", "K", "two\r\nlines"}, {"S", "K", "lf\nonly"}, {"S", "a=b", "v"},  {"S", "", "v"},
        {"S", "[T]", "v"},          {"S]x", "K", "v"},      {"S\nT", "K", "v"}, {"S", "K\r", "v"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(file.writeString(c.section, c.key, c.value)) << c.key.toStdString();
    }
    EXPECT_EQ(testfiles::read(path()), original);
}

TEST_F(ProfileFileTest, UnwritablePlacesReportFailure) {
    // A missing parent folder is not created, so both writes fail and no file appears.
    ProfileFile inMissingFolder(dir_.filePath(u"no/such/folder/x.ini"_s));
    EXPECT_FALSE(inMissingFolder.writeString("S", "K", "v"));
    EXPECT_FALSE(inMissingFolder.writeInt("S", "K", 1));
    EXPECT_FALSE(QFile::exists(inMissingFolder.path()));

    // A folder bearing the file's name can neither be written nor have a key removed.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"folder.ini"_s));
    ProfileFile folder(dir_.filePath(u"folder.ini"_s));
    EXPECT_FALSE(folder.writeString("S", "K", "v"));
    EXPECT_FALSE(folder.removeKey("S", "K"));
}

TEST_F(ProfileFileTest, FailedWriteLeavesTheFileAsItWas) {
    const QByteArray original = "[S]\r\nK=1\r\n";
    ProfileFile file = fileWith(original);
    // Owner read and execute only, so no entry can be created in the folder.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), readOnly));
    // The administrator writes anyway; the test means nothing then.
    const bool canStillWrite = QFile(dir_.filePath(u"probe"_s)).open(QIODevice::WriteOnly);
    if (!canStillWrite) {
        EXPECT_FALSE(file.writeString("S", "K", "2"));
        EXPECT_FALSE(file.writeString("S", "New", "3"));
    }
    // Write permission is given back before any skip or check, so the temporary folder can still
    // be removed.
    QFile::setPermissions(dir_.path(), readOnly | QFile::WriteOwner);
    if (canStillWrite) {
        GTEST_SKIP() << "folder permissions are not enforced for this user";
    }
    // Whatever happened above, the original bytes must remain.
    EXPECT_EQ(testfiles::read(path()), original);
}

TEST_F(ProfileFileTest, RemoveKeyTakesEveryLineOfTheKeyAndNothingElse) {
    // Removal matches section and key regardless of case, takes K from both [S] and [s] but not
    // from [T], rewrites with CR LF and keeps the emptied [s] header.
    ProfileFile file = fileWith("[S]\nK=1\nkeep=1\n[T]\nK=t\n[s]\nk=2\n");
    ASSERT_TRUE(file.removeKey("S", "K"));
    EXPECT_EQ(testfiles::read(path()), "[S]\r\nkeep=1\r\n[T]\r\nK=t\r\n[s]\r\n");
    EXPECT_EQ(file.readString("S", "K", "gone"), "gone");
}

TEST_F(ProfileFileTest, RemovingWhatIsNotThereSucceedsWithoutTouchingTheFile) {
    const QByteArray original = "[S]\nK=1\n"; // a rewrite would give CR LF
    ProfileFile file = fileWith(original);
    // Neither a missing key nor a missing section is a failure, and the LF-only file is not
    // rewritten.
    EXPECT_TRUE(file.removeKey("S", "Other"));
    EXPECT_TRUE(file.removeKey("T", "K"));
    EXPECT_EQ(testfiles::read(path()), original);

    ProfileFile missing(dir_.filePath(u"absent.ini"_s));
    // Removing from a missing file succeeds without creating it.
    EXPECT_TRUE(missing.removeKey("S", "K"));
    EXPECT_FALSE(QFile::exists(missing.path()));
}
