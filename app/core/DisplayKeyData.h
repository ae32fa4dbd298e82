#pragma once

#include "platform/Registry.h"

#include <QString>

// Reads the first value of a registry key as text into destination, which
// stays untouched when the key cannot be opened or its value is no string.
// Every problem is shown in a message, as the installation check relies on.
void DisplayKeyData(QString& destination, const QString& subKey, platform::RegistryRoot root,
                    const platform::Registry& registry);
