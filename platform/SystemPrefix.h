#pragma once

#include <QString>

namespace platform {

// The folder that stands in for the Windows system: $TAVLIX_PREFIX, or
// $XDG_DATA_HOME/tavlix (by default ~/.local/share/tavlix). It holds the
// registry file and drive_c/. Created on first use.
QString systemPrefix();

// Where the registered-message sockets live: $XDG_RUNTIME_DIR, or the prefix.
QString runtimeFolder();

} // namespace platform
