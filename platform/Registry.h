#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

enum class RegistryRoot { ClassesRoot, LocalMachine, CurrentUser };

// Windows registry value types, with their Windows numbers.
enum class RegistryType : int { None = 0, String = 1, ExpandString = 2, Binary = 3, Dword = 4 };

struct RegistryValue {
    QString name; // empty = the key's default value
    RegistryType type = RegistryType::None;
    QString text;      // String and ExpandString
    quint32 dword = 0; // Dword
};

// Windows error codes the callers show in their messages.
constexpr int kErrorSuccess = 0;
constexpr int kErrorFileNotFound = 2;
constexpr int kErrorAccessDenied = 5;
constexpr int kErrorNoMoreItems = 259;

// The three registry roots the suite uses, kept as one REGEDIT4 text file
// ($prefix/registry.reg). Key paths use backslashes and are compared without
// regard to case. Each call reads the file; each change rewrites it whole
// (through a temporary file, so a crash never leaves half a registry). A new
// file starts with the values every Windows system has and the suite reads.
class Registry {
public:
    // The registry of the system prefix.
    Registry();
    explicit Registry(QString filePath);

    const QString& filePath() const { return filePath_; }

    bool keyExists(RegistryRoot root, const QString& key) const;
    // Creates the key and its missing parents. Returns an error code.
    int createKey(RegistryRoot root, const QString& key);
    // Fails (kErrorAccessDenied) when the key has sub-keys, as on Windows NT;
    // kErrorFileNotFound when it does not exist.
    int deleteKey(RegistryRoot root, const QString& key);

    // Sets a value, creating the key when needed. name empty = default value.
    int setString(RegistryRoot root, const QString& key, const QString& name, const QString& value,
                  RegistryType type = RegistryType::String);
    int setDword(RegistryRoot root, const QString& key, const QString& name, quint32 value);
    int deleteValue(RegistryRoot root, const QString& key, const QString& name);

    // A value by name, or nothing when the key or value is missing.
    std::optional<RegistryValue> value(RegistryRoot root, const QString& key,
                                       const QString& name) const;
    // Values of a key in the order they were first set (the default value first
    // when it is set); error kErrorNoMoreItems past the end, kErrorFileNotFound
    // when the key is missing.
    int enumValue(RegistryRoot root, const QString& key, int index, RegistryValue& out) const;
    // Names of the direct sub-keys, in the order they were created.
    QStringList subKeys(RegistryRoot root, const QString& key) const;

private:
    // Stores a value under a key, creating the key when needed.
    int setValue(RegistryRoot root, const QString& key, RegistryValue stored);

    QString filePath_;
};

QString registryRootName(RegistryRoot root); // "HKEY_CLASSES_ROOT", ...

} // namespace platform
