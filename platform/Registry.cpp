/*
 * Keeps the registry as a REGEDIT4 text file in Windows-1252. Each public Registry call loads the
 * whole file into a Hive, an ordered list of Key entries, works on it, and for changes writes the
 * whole list back through QSaveFile. Keys are found by root and a case-insensitive component path,
 * and ensureKey keeps every key's parents present, which deleteKey and subKeys rely on. Only
 * strings, expandable strings and DWORDs survive a load. Results are Windows error codes, with
 * kErrorAccessDenied standing for any load or save failure.
 */
#include "Registry.h"

#include "SystemPrefix.h"
#include "Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <utility>

namespace platform {

namespace {

// One key of the file, in the order in which keys were created. The roots
// themselves have no entry unless a value is set on them.
struct Key {
    RegistryRoot root = RegistryRoot::ClassesRoot;
    // Components without separators; empty for the entry of a root that holds values.
    QStringList path;
    // Kept in stored order, which is also the order of enumValue and of the saved file.
    QList<RegistryValue> values;
};

using Hive = QList<Key>;

constexpr RegistryRoot kRoots[] = {RegistryRoot::ClassesRoot, RegistryRoot::LocalMachine,
                                   RegistryRoot::CurrentUser};

bool isValidRoot(RegistryRoot root) {
    // registryRootName gives empty text only for a value outside the three roots, which makes it
    // the validity test.
    return !registryRootName(root).isEmpty();
}

QStringList splitPath(const QString& key) {
    // Empty parts vanish: "\Software\\X\" gives [Software, X], and an empty key names the root
    // itself.
    return key.split(u'\\', Qt::SkipEmptyParts);
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// True when the first parent.size() components of path are parent's.
bool startsWith(const QStringList& path, const QStringList& parent) {
    if (path.size() < parent.size()) {
        return false;
    }
    for (qsizetype i = 0; i < parent.size(); ++i) {
        if (!sameName(path.at(i), parent.at(i))) {
            return false;
        }
    }
    return true;
}

qsizetype findKey(const Hive& hive, RegistryRoot root, const QStringList& path) {
    for (qsizetype i = 0; i < hive.size(); ++i) {
        const Key& key = hive.at(i);
        // Equal length plus a matching prefix means the same path ignoring case, so "software\x"
        // finds "Software\X".
        if (key.root == root && key.path.size() == path.size() && startsWith(key.path, path)) {
            return i;
        }
    }
    return -1;
}

// The key's index; the key and any missing parents are added at the end,
// spelled as their existing parents are.
qsizetype ensureKey(Hive& hive, RegistryRoot root, const QStringList& path) {
    qsizetype index = findKey(hive, root, path);
    if (index >= 0) {
        return index;
    }
    QStringList spelled;
    // An empty path starts at depth 0 so that the root's own entry is found or made; otherwise
    // depth runs from 1, one component at a time.
    for (qsizetype depth = path.isEmpty() ? 0 : 1; depth <= path.size(); ++depth) {
        if (depth > 0) {
            spelled.append(path.at(depth - 1));
        }
        index = findKey(hive, root, spelled);
        if (index < 0) {
            hive.append(Key{root, spelled, {}});
            index = hive.size() - 1;
        } else {
            // Taking the found key's path keeps its spelling: with "Software" stored, ensuring
            // "SOFTWARE\New" adds "Software\New".
            spelled = hive.at(index).path;
        }
    }
    // The index of the deepest key, which may have just been appended.
    return index;
}

qsizetype findValue(const Key& key, const QString& name) {
    for (qsizetype i = 0; i < key.values.size(); ++i) {
        if (sameName(key.values.at(i).name, name)) {
            return i;
        }
    }
    return -1;
}

// Replaces a value in place (keeping the spelling of its name) or adds it;
// the default value always comes first.
void putValue(Key& key, RegistryValue value) {
    const qsizetype index = findValue(key, value.name);
    if (index >= 0) {
        // The stored spelling of the name survives: setting "path" over "Path" keeps "Path" with
        // the new data.
        value.name = key.values.at(index).name;
        key.values[index] = std::move(value);
    } else if (value.name.isEmpty()) {
        // Because findValue runs first, an existing default is replaced where it stands, and only
        // a new one is prepended.
        key.values.prepend(std::move(value));
    } else {
        key.values.append(std::move(value));
    }
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// Names that the REGEDIT4 format cannot hold on one line.
bool isStorableName(const QStringList& path) {
    for (const QString& part : path) {
        if (hasLineBreak(part)) {
            return false;
        }
    }
    return true;
}

// The values a fresh registry starts with: the program-files folder under LocalMachine, and the
// Programs and Fonts shell folders under CurrentUser, all as C: paths.
Hive seededHive() {
    Hive hive;
    const auto setString = [&hive](RegistryRoot root, const QString& key, const QString& name,
                                   const QString& text) {
        RegistryValue value;
        value.name = name;
        value.type = RegistryType::String;
        value.text = text;
        putValue(hive[ensureKey(hive, root, splitPath(key))], std::move(value));
    };
    setString(RegistryRoot::LocalMachine,
              QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"),
              QStringLiteral("ProgramFilesDir"), QStringLiteral("C:\\Program Files"));
    const QString shellFolders =
        QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
    setString(RegistryRoot::CurrentUser, shellFolders, QStringLiteral("Programs"),
              QStringLiteral("C:\\Windows\\Start Menu\\Programs"));
    setString(RegistryRoot::CurrentUser, shellFolders, QStringLiteral("Fonts"),
              QStringLiteral("C:\\Windows\\Fonts"));
    return hive;
}

// ---- Reading -------------------------------------------------------------

// A quoted string starting at line[start] == '"', with \\ and \" undone.
// Returns the index after the closing quote, or -1 when there is none.
qsizetype parseQuoted(const QString& line, qsizetype start, QString& out) {
    out.clear();
    for (qsizetype i = start + 1; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            return i + 1;
        }
        if (c == u'\\') {
            // A backslash as the last character leaves the string unclosed.
            if (i + 1 >= line.size()) {
                return -1;
            }
            const QChar next = line.at(i + 1);
            if (next == u'\\' || next == u'"') {
                out.append(next);
                ++i;
                continue;
            }
        }
        out.append(c);
    }
    return -1;
}

std::optional<QByteArray> parseHexBytes(const QString& text) {
    QByteArray bytes;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return bytes;
    }
    // "41, 42,00" gives three bytes; an empty part, as in "41,,42", fails toUInt and rejects the
    // whole list.
    for (const QString& part : trimmed.split(u',')) {
        const QString digits = part.trimmed();
        bool ok = false;
        const uint byte = digits.toUInt(&ok, 16);
        // More than two digits is refused even when the value would fit, as with "041".
        if (!ok || digits.size() > 2 || byte > 0xFF) {
            return std::nullopt;
        }
        bytes.append(static_cast<char>(byte));
    }
    return bytes;
}

QString textUpToNul(const QByteArray& bytes) {
    // Text ends at the first NUL, which undoes the terminator hexData appends when writing.
    const qsizetype nul = bytes.indexOf('\0');
    return fromWin1252(nul < 0 ? bytes : bytes.left(nul));
}

// The data part of a value line (after '='), or nothing when it is garbled
// or of a kind this registry does not keep.
std::optional<RegistryValue> parseData(const QString& data) {
    RegistryValue value;
    if (data.startsWith(u'"')) {
        const qsizetype end = parseQuoted(data, 0, value.text);
        // Anything but blanks after the closing quote makes the line garbled.
        if (end < 0 || !data.mid(end).trimmed().isEmpty()) {
            return std::nullopt;
        }
        value.type = RegistryType::String;
        return value;
    }
    const auto hexData = [&data](QLatin1String tag) -> std::optional<QByteArray> {
        if (!data.startsWith(tag, Qt::CaseInsensitive)) {
            return std::nullopt;
        }
        return parseHexBytes(data.mid(tag.size()));
    };
    const QLatin1String dwordTag("dword:");
    if (data.startsWith(dwordTag, Qt::CaseInsensitive)) {
        const QString digits = data.mid(dwordTag.size()).trimmed();
        bool ok = false;
        value.dword = digits.toUInt(&ok, 16);
        // One to eight hex digits without a sign: "dword:000000ff" is 255, while "dword:" and
        // "dword:123456789" are refused.
        if (!ok || digits.isEmpty() || digits.size() > 8 || digits.startsWith(u'+') ||
            digits.startsWith(u'-')) {
            return std::nullopt;
        }
        value.type = RegistryType::Dword;
        return value;
    }
    // hex(2) is an expandable string, and hex(1) a plain string, the form dataText uses for text
    // with line breaks. Any other form, such as plain "hex:" data, yields nothing, and the line is
    // skipped.
    if (const auto bytes = hexData(QLatin1String("hex(2):"))) {
        value.type = RegistryType::ExpandString;
        value.text = textUpToNul(*bytes);
        return value;
    }
    if (const auto bytes = hexData(QLatin1String("hex(1):"))) {
        value.type = RegistryType::String;
        value.text = textUpToNul(*bytes);
        return value;
    }
    return std::nullopt;
}

// The key named by a "[ROOT\path]" line; nothing for an unknown root.
std::optional<std::pair<RegistryRoot, QStringList>> parseKeyLine(const QString& line) {
    // The last ']' closes the name, so a key name may itself contain ']'; close is -1 when the
    // line has no ']'.
    const qsizetype close = line.lastIndexOf(u']');
    if (close < 1) {
        return std::nullopt;
    }
    QStringList path = line.mid(1, close - 1).split(u'\\');
    const QString rootName = path.takeFirst();
    // Empty components are dropped after the root has been taken, so [HKEY_CURRENT_USER\\A\] names
    // key A.
    path.removeAll(QString());
    for (RegistryRoot root : kRoots) {
        if (sameName(rootName, registryRootName(root))) {
            return std::make_pair(root, path);
        }
    }
    return std::nullopt;
}

void parseHive(const QByteArray& bytes, Hive& hive) {
    // Splitting on LF alone and trimming each line also handles CR LF files.
    QStringList lines = fromWin1252(bytes).split(u'\n');
    qsizetype current = -1; // index of the key that value lines belong to
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u';')) {
            continue;
        }
        if (line.startsWith(u'[')) {
            const auto key = parseKeyLine(line);
            // An unknown root sets current to -1, so its value lines are skipped instead of
            // landing in the previous key. A header seen twice reuses its key, merging the values.
            current = key ? ensureKey(hive, key->first, key->second) : -1;
            continue;
        }
        if (current < 0) {
            continue;
        }
        // Long hex data may go on over lines that end in a backslash.
        while (line.endsWith(u'\\') && line.contains(QLatin1String("=hex"), Qt::CaseInsensitive) &&
               i + 1 < lines.size()) {
            line.chop(1);
            line += lines.at(++i).trimmed();
        }
        QString name;
        qsizetype pos = 0;
        // '@' names the default value, stored with an empty name; a line that starts with neither
        // '@' nor a quoted name is ignored.
        if (line.startsWith(u'@')) {
            pos = 1;
        } else if (line.startsWith(u'"')) {
            pos = parseQuoted(line, 0, name);
            if (pos < 0) {
                continue;
            }
        } else {
            continue;
        }
        const QString rest = line.mid(pos).trimmed();
        if (!rest.startsWith(u'=')) {
            continue;
        }
        if (auto value = parseData(rest.mid(1).trimmed())) {
            value->name = name;
            // A repeated value name replaces the earlier data but keeps the earlier spelling.
            putValue(hive[current], std::move(*value));
        }
    }
}

// Reads the registry. A missing file holds the values every new system has;
// false when the file is there but cannot be read.
bool load(const QString& path, Hive& hive) {
    hive.clear();
    const QFileInfo info(path);
    if (!info.exists()) {
        // The seeded values are returned without being written; the file appears at the first
        // change that saves.
        hive = seededHive();
        return true;
    }
    if (info.isDir()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return false;
    }
    parseHive(bytes, hive);
    return true;
}

// ---- Writing -------------------------------------------------------------

QString quoted(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out.append(u'"');
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"') {
            out.append(u'\\');
        }
        out.append(c);
    }
    out.append(u'"');
    return out;
}

QString hexData(const QString& text) {
    QByteArray bytes = toWin1252(text);
    // The terminating NUL is written as part of the data, and textUpToNul stops at it when
    // reading: "AB" gives 41,42,00.
    bytes.append('\0');
    QStringList parts;
    parts.reserve(bytes.size());
    for (const char byte : bytes) {
        parts.append(
            QStringLiteral("%1").arg(uint{static_cast<unsigned char>(byte)}, 2, 16, QChar(u'0')));
    }
    return parts.join(u',');
}

QString dataText(const RegistryValue& value) {
    switch (value.type) {
    case RegistryType::Dword:
        // Eight lower-case hex digits with leading zeros: 255 gives dword:000000ff.
        return QStringLiteral("dword:%1").arg(value.dword, 8, 16, QChar(u'0'));
    case RegistryType::ExpandString:
        return QStringLiteral("hex(2):") + hexData(value.text);
    case RegistryType::String:
    // None and Binary have no form of their own here and are written from their text field as
    // strings.
    case RegistryType::None:
    case RegistryType::Binary:
        break;
    }
    // A line break cannot stand inside a quoted string of this format.
    if (hasLineBreak(value.text)) {
        return QStringLiteral("hex(1):") + hexData(value.text);
    }
    return quoted(value.text);
}

bool save(const QString& path, const Hive& hive) {
    const QString crlf = QStringLiteral("\r\n");
    // The header and a blank line come first; each key is then written as its header line, its
    // values and a blank line, in hive order.
    QString text = QStringLiteral("REGEDIT4") + crlf + crlf;
    for (const Key& key : hive) {
        QString name = registryRootName(key.root);
        if (!key.path.isEmpty()) {
            name += u'\\' + key.path.join(u'\\');
        }
        text += u'[' + name + u']' + crlf;
        for (const RegistryValue& value : key.values) {
            const QString valueName =
                value.name.isEmpty() ? QStringLiteral("@") : quoted(value.name);
            text += valueName + u'=' + dataText(value) + crlf;
        }
        text += crlf;
    }
    const QByteArray bytes = toWin1252(text);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        // QSaveFile writes to a temporary file. Cancelling on a short write and committing only at
        // the end keeps the old file on any failure.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

int saveResult(const QString& path, const Hive& hive) {
    // Any save failure is reported as kErrorAccessDenied.
    return save(path, hive) ? kErrorSuccess : kErrorAccessDenied;
}

} // namespace

QString registryRootName(RegistryRoot root) {
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegistryRoot::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegistryRoot::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    }
    return {};
}

// The default file lies directly under the system prefix.
Registry::Registry() : Registry(systemPrefix() + QStringLiteral("/registry.reg")) {}

Registry::Registry(QString filePath) : filePath_(std::move(filePath)) {
    if (!QFileInfo::exists(filePath_)) {
        // Failure shows up again, as an error code, at the first change.
        save(filePath_, seededHive());
    }
}

bool Registry::keyExists(RegistryRoot root, const QString& key) const {
    if (!isValidRoot(root)) {
        return false;
    }
    const QStringList path = splitPath(key);
    // A root always exists, so an empty key answers true without reading the file.
    if (path.isEmpty()) {
        return true;
    }
    Hive hive;
    return load(filePath_, hive) && findKey(hive, root, path) >= 0;
}

int Registry::createKey(RegistryRoot root, const QString& key) {
    const QStringList path = splitPath(key);
    // The checks come before the file is read, so a bad root or a name with a line break never
    // touches it.
    if (!isValidRoot(root) || !isStorableName(path)) {
        return kErrorAccessDenied;
    }
    if (path.isEmpty()) {
        return kErrorSuccess;
    }
    Hive hive;
    if (!load(filePath_, hive)) {
        return kErrorAccessDenied;
    }
    // An existing key is not saved again, so the file is left as it was.
    if (findKey(hive, root, path) >= 0) {
        return kErrorSuccess;
    }
    ensureKey(hive, root, path);
    return saveResult(filePath_, hive);
}

int Registry::deleteKey(RegistryRoot root, const QString& key) {
    const QStringList path = splitPath(key);
    if (!isValidRoot(root)) {
        return kErrorFileNotFound;
    }
    if (path.isEmpty()) {
        return kErrorAccessDenied; // a root cannot go
    }
    Hive hive;
    if (!load(filePath_, hive)) {
        return kErrorAccessDenied;
    }
    const qsizetype index = findKey(hive, root, path);
    if (index < 0) {
        return kErrorFileNotFound;
    }
    // Only keys with children are refused. Since ensureKey adds parents, any deeper key under this
    // path counts as such a child.
    for (const Key& other : std::as_const(hive)) {
        if (other.root == root && other.path.size() > path.size() && startsWith(other.path, path)) {
            return kErrorAccessDenied;
        }
    }
    // The key goes together with its values; the other keys keep their order.
    hive.removeAt(index);
    return saveResult(filePath_, hive);
}

int Registry::setString(RegistryRoot root, const QString& key, const QString& name,
                        const QString& value, RegistryType type) {
    // Only the two string types are accepted here; DWORDs go through setDword.
    if (type != RegistryType::String && type != RegistryType::ExpandString) {
        return kErrorAccessDenied;
    }
    RegistryValue stored;
    stored.name = name;
    stored.type = type;
    stored.text = value;
    return setValue(root, key, std::move(stored));
}

int Registry::setDword(RegistryRoot root, const QString& key, const QString& name, quint32 value) {
    RegistryValue stored;
    stored.name = name;
    stored.type = RegistryType::Dword;
    stored.dword = value;
    return setValue(root, key, std::move(stored));
}

int Registry::setValue(RegistryRoot root, const QString& key, RegistryValue stored) {
    const QStringList path = splitPath(key);
    // The value name is checked for line breaks, but its data may contain them, since dataText
    // switches to hex for such text.
    if (!isValidRoot(root) || !isStorableName(path) || hasLineBreak(stored.name)) {
        return kErrorAccessDenied;
    }
    Hive hive;
    if (!load(filePath_, hive)) {
        return kErrorAccessDenied;
    }
    // Creates the key and any missing parents; an empty key puts the value on the root's own
    // entry.
    putValue(hive[ensureKey(hive, root, path)], std::move(stored));
    return saveResult(filePath_, hive);
}

int Registry::deleteValue(RegistryRoot root, const QString& key, const QString& name) {
    if (!isValidRoot(root)) {
        return kErrorFileNotFound;
    }
    Hive hive;
    if (!load(filePath_, hive)) {
        return kErrorAccessDenied;
    }
    const qsizetype index = findKey(hive, root, splitPath(key));
    if (index < 0) {
        return kErrorFileNotFound;
    }
    Key& found = hive[index];
    // An empty name finds the default value.
    const qsizetype valueIndex = findValue(found, name);
    if (valueIndex < 0) {
        return kErrorFileNotFound;
    }
    found.values.removeAt(valueIndex);
    return saveResult(filePath_, hive);
}

std::optional<RegistryValue> Registry::value(RegistryRoot root, const QString& key,
                                             const QString& name) const {
    Hive hive;
    if (!isValidRoot(root) || !load(filePath_, hive)) {
        return std::nullopt;
    }
    const qsizetype index = findKey(hive, root, splitPath(key));
    if (index < 0) {
        return std::nullopt;
    }
    const Key& found = hive.at(index);
    const qsizetype valueIndex = findValue(found, name);
    if (valueIndex < 0) {
        return std::nullopt;
    }
    // A copy from the freshly loaded hive, so later changes to the file do not alter it.
    return found.values.at(valueIndex);
}

int Registry::enumValue(RegistryRoot root, const QString& key, int index,
                        RegistryValue& out) const {
    if (!isValidRoot(root)) {
        return kErrorFileNotFound;
    }
    const QStringList path = splitPath(key);
    Hive hive;
    const bool loaded = load(filePath_, hive);
    // A load failure is handled as if the key were missing.
    const qsizetype keyIndex = loaded ? findKey(hive, root, path) : -1;
    if (keyIndex < 0) {
        // A root always exists, even with no values of its own.
        return path.isEmpty() ? kErrorNoMoreItems : kErrorFileNotFound;
    }
    const Key& found = hive.at(keyIndex);
    // Index order is stored order with the default value first, so counting up from 0 until
    // kErrorNoMoreItems visits each value once.
    if (index < 0 || index >= found.values.size()) {
        return kErrorNoMoreItems;
    }
    out = found.values.at(index);
    return kErrorSuccess;
}

QStringList Registry::subKeys(RegistryRoot root, const QString& key) const {
    QStringList names;
    Hive hive;
    if (!isValidRoot(root) || !load(filePath_, hive)) {
        return names;
    }
    const QStringList path = splitPath(key);
    for (const Key& other : std::as_const(hive)) {
        // Only direct children, one component deeper, in the order they were created and spelled
        // as stored; an unknown key or a load failure gives an empty list.
        if (other.root == root && other.path.size() == path.size() + 1 &&
            startsWith(other.path, path)) {
            names.append(other.path.constLast());
        }
    }
    return names;
}

} // namespace platform
