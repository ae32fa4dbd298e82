/*
 * Copies the first value of a registry key into a string and reports each failure in a message
 * box.
 */
#include "DisplayKeyData.h"

#include "platform/Messages.h"

using namespace Qt::StringLiterals;
using platform::RegistryType;

void DisplayKeyData(QString& destination, const QString& subKey, platform::RegistryRoot root,
                    const platform::Registry& registry) {
    // A missing key is reported with the platform's file-not-found code, and no value is read.
    if (!registry.keyExists(root, subKey)) {
        platform::showMessage(u"Error to open registry code %1"_s.arg(platform::kErrorFileNotFound),
                              u"DisplayKeyData()"_s);
        return;
    }
    platform::RegistryValue value;
    // Index 0 asks for the first value under the key.
    const int error = registry.enumValue(root, subKey, 0, value);
    if (error != platform::kErrorSuccess) {
        if (static_cast<int>(value.type) < 9) {
            platform::showMessage(u"Error from EnumVal code %1 data %2 in line %3"_s.arg(error)
                                      .arg(value.text)
                                      .arg(126),
                                  QString());
        }
        return;
    }
    // Both string kinds are copied into destination. A value of type None is skipped without a
    // message, and any other type gets a message and leaves destination unchanged.
    if (value.type == RegistryType::String || value.type == RegistryType::ExpandString)
        destination = value.text;
    else if (value.type != RegistryType::None)
        platform::showMessage(u"defualt-type %1"_s.arg(static_cast<int>(value.type)),
                              u"default fra givkey"_s);
}
