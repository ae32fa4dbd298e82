/*
 * Runs DisplayKeyData against a temporary registry in five cases: a key with a string default, the
 * same key in other case, a missing key, a key with no values, and a key whose default is a
 * number. Only the first two change the destination; each failure gives exactly one message, with
 * the text and caption shown in the table.
 */
#include "app/core/DisplayKeyData.h"
#include "platform/MessageRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using platform::RegistryRoot;

TEST(DisplayKeyData, ReadsTheFirstValueAndReportsEveryProblem) {
    QTemporaryDir dir;
    platform::Registry registry(dir.filePath(u"registry.reg"_s));
    registry.setString(RegistryRoot::ClassesRoot, u"Vorkel.Application\\Tegninger"_s, QString(),
                       u"C:\\Programmer\\Kryds\\Pix"_s);
    // A key with no values at all, for the enumeration-error case.
    registry.createKey(RegistryRoot::ClassesRoot, u"Tom"_s);
    // A number rather than a string as default value, for the type-error case.
    registry.setDword(RegistryRoot::ClassesRoot, u"Tal"_s, QString(), 7);

    const struct {
        QString key;
        QString expected; // what the destination holds afterwards
        QString message;  // empty = none
        QString caption;
    } cases[] = {
        {u"Vorkel.Application\\Tegninger"_s, u"C:\\Programmer\\Kryds\\Pix"_s, {}, {}},
        {u"vorkel.application\\TEGNINGER"_s, u"C:\\Programmer\\Kryds\\Pix"_s, {}, {}},
        {u"Mangler"_s, u"før"_s, u"Error to open registry code 2"_s, u"DisplayKeyData()"_s},
        {u"Tom"_s, u"før"_s, u"Error from EnumVal code 259 data  in line 126"_s, QString()},
        {u"Tal"_s, u"før"_s, u"defualt-type 4"_s, u"default fra givkey"_s},
    };
    for (const auto& c : cases) {
        // A fresh recorder per case, so each case counts only its own messages.
        platform::MessageRecorder messages;
        // Starts with a known value, so a failing read can be seen to leave it alone.
        QString destination = u"før"_s;
        DisplayKeyData(destination, c.key, RegistryRoot::ClassesRoot, registry);
        EXPECT_EQ(destination, c.expected) << c.key.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.messages().isEmpty()) << c.key.toStdString();
        } else {
            ASSERT_EQ(messages.messages().size(), 1) << c.key.toStdString();
            EXPECT_EQ(messages.messages()[0].text, c.message);
            EXPECT_EQ(messages.messages()[0].caption, c.caption);
        }
    }
}
