/*
 * Reads the registry and the held Windows version into the four SystemProbes flags. The version is
 * whatever setWindowsVersion() last stored, or the struct's defaults until then.
 */
#include "SystemProbes.h"

#include "platform/Registry.h"

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// One value for the whole process, shared by every later read().
WindowsVersion version;

QString text(const platform::Registry& registry, platform::RegistryRoot root, const QString& key,
             const QString& name) {
    const std::optional<platform::RegistryValue> value = registry.value(root, key, name);
    return value ? value->text : QString();
}

// Whether files of an extension have a program to open them: the
// extension's class, and that class's open command.
bool hasOpenCommand(const platform::Registry& registry, const QString& extension) {
    using platform::RegistryRoot;
    const QString fileClass = text(registry, RegistryRoot::ClassesRoot, extension, {});
    if (fileClass.isEmpty())
        return false;
    return !text(registry, RegistryRoot::ClassesRoot, fileClass + u"\\SHELL\\OPEN\\COMMAND"_s, {})
                .isEmpty();
}

} // namespace

WindowsVersion windowsVersion() {
    return version;
}

void setWindowsVersion(const WindowsVersion& v) {
    version = v;
}

SystemProbes SystemProbes::read(const platform::Registry& registry) {
    SystemProbes probes;
    probes.htmViewerRegistered = hasOpenCommand(registry, u".htm"_s);
    probes.chmViewerRegistered = hasOpenCommand(registry, u".chm"_s);
    const QString dcom = text(registry, platform::RegistryRoot::LocalMachine,
                              u"SOFTWARE\\MICROSOFT\\OLE"_s, u"EnableDCOM"_s)
                             .trimmed();
    // After trimming, any value starting with y or Y counts as enabled. A missing, empty or other
    // value does not.
    probes.dcomEnabled = !dcom.isEmpty() && dcom.at(0).toUpper() == u'Y';
    const WindowsVersion v = windowsVersion();
    // With the default version (NT line, 5.0) this is false.
    probes.isWindows95 = v.ok && v.platformId == 1 && v.major == 4 && v.minor == 0;
    return probes;
}

} // namespace installer
