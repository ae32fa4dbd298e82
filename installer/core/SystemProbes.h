#pragma once

#include <functional>

namespace platform {
class Registry;
}

// What the installer asks of the system before it estimates the space and
// when it decides which packages to start at the end: whether .htm and .chm
// files have an open command, whether DCOM is enabled, and whether the
// system is Windows 95. The registry is the platform's; the version is what
// the platform answers (a Windows NT-line system unless set otherwise).
namespace installer {

struct WindowsVersion {
    bool ok = true;
    int platformId = 2; // 1 the Windows 9x line, 2 the NT line
    int major = 5;
    int minor = 0;
};

// The version the probes see; tests set another.
WindowsVersion windowsVersion();
void setWindowsVersion(const WindowsVersion& version);

struct SystemProbes {
    bool htmViewerRegistered = false;
    bool chmViewerRegistered = false;
    bool dcomEnabled = false;
    bool isWindows95 = false;

    static SystemProbes read(const platform::Registry& registry);
    bool browserUpdateNeeded() const {
        return !htmViewerRegistered || (isWindows95 && !chmViewerRegistered) ||
               (isWindows95 && !dcomEnabled);
    }
};

} // namespace installer
