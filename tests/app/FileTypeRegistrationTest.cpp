/*
 * Checks that registering the file type writes the program icon, the document icon and the
 * extension link, and leaves the pictures key in place. It also checks that removal deletes the
 * three keys, keeps system values and may be repeated. A table test covers which command-line
 * arguments ask for unregistering.
 */
#include "app/core/FileTypeRegistration.h"
#include "platform/Registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using platform::RegistryRoot;

namespace {

QString defaultValue(const platform::Registry& registry, const QString& key) {
    const auto v = registry.value(RegistryRoot::ClassesRoot, key, QString());
    return v ? v->text : u"<none>"_s;
}

} // namespace

TEST(FileTypeRegistration, RegistersIconsAndExtensionThenRemovesEverything) {
    QTemporaryDir dir;
    platform::Registry registry(dir.filePath(u"registry.reg"_s));
    // Set as install() does; registration must keep it (checked below).
    registry.setString(RegistryRoot::ClassesRoot, FileTypeRegistration::kPicturesKey, QString(),
                       u"C:\\Pix"_s);
    const QString program = u"C:\\Programmer\\Kryds Quibo\\Vorkel.exe"_s;
    FileTypeRegistration::registerFileType(registry, program);
    EXPECT_EQ(defaultValue(registry, u"Vorkel.Application\\DefaultIcon"_s), program);
    // The document icon is the program's icon at index 1.
    EXPECT_EQ(defaultValue(registry, u"Vorkel.Document.1\\DefaultIcon"_s), program + u",1"_s);
    EXPECT_EQ(defaultValue(registry, u".KTD"_s), u"Vorkel.Document.1"_s);
    EXPECT_EQ(defaultValue(registry, FileTypeRegistration::kPicturesKey), u"C:\\Pix"_s);

    // Only the keys the registration made go; a second call finds nothing and must not fail.
    FileTypeRegistration::removeRegistration(registry);
    for (const QString& key : {u"Vorkel.Application"_s, u"Vorkel.Document.1"_s, u".KTD"_s})
        EXPECT_FALSE(registry.keyExists(RegistryRoot::ClassesRoot, key)) << key.toStdString();
    // What every system has stays.
    EXPECT_TRUE(registry
                    .value(RegistryRoot::LocalMachine,
                           u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion"_s, u"ProgramFilesDir"_s)
                    .has_value());
    // Removing again is harmless.
    FileTypeRegistration::removeRegistration(registry);
}

// An argument starting with / or - unregisters when the rest is a prefix of "unregister" in any
// case. "-unregistered" is too long, a bare word is a file name, and "/-u" has a second sign. Any
// argument in the list may carry the option.
TEST(FileTypeRegistration, UnregisterOptionIsAnyPrefixOfTheWord) {
    const struct {
        QStringList args;
        bool unregister;
    } cases[] = {
        {{}, false},
        {{u"/UNREG"_s}, true},
        {{u"-u"_s}, true},
        {{u"-unregister"_s}, true},
        {{u"/Unregister"_s}, true},
        {{u"/x"_s}, false},
        {{u"-unregistered"_s}, false},
        {{u"unregister"_s}, false}, // a file name, not an option
        {{u"kryds.ktd"_s, u"/x"_s, u"-un"_s}, true},
        {{u"/-u"_s}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileTypeRegistration::wantsUnregister(c.args), c.unregister)
            << c.args.join(u' ').toStdString();
}
