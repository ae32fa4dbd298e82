/*
 * Writes and removes the shell registry keys that give the program and its .KTD documents their
 * icons, and recognises an unregister option on the command line.
 */
#include "FileTypeRegistration.h"

#include "platform/Registry.h"

using namespace Qt::StringLiterals;
using platform::RegistryRoot;

namespace FileTypeRegistration {

void registerFileType(platform::Registry& registry, const QString& programPath) {
    // The empty value name writes each key's default value. The document icon is programPath
    // followed by ",1", the shell's form for the icon at index 1 of that file.
    registry.setString(RegistryRoot::ClassesRoot, u"Vorkel.Application\\DefaultIcon"_s, QString(),
                       programPath);
    registry.setString(RegistryRoot::ClassesRoot, u"Vorkel.Document.1\\DefaultIcon"_s, QString(),
                       programPath + u",1"_s);
    registry.setString(RegistryRoot::ClassesRoot, u".KTD"_s, QString(), u"Vorkel.Document.1"_s);
}

void removeRegistration(platform::Registry& registry) {
    // Subkeys come before the keys that hold them: both DefaultIcon keys and the pictures key go
    // before Vorkel.Application and Vorkel.Document.1.
    for (const QString& key :
         {u"Vorkel.Application\\DefaultIcon"_s, kPicturesKey, u"Vorkel.Document.1\\DefaultIcon"_s,
          u"Vorkel.Application"_s, u"Vorkel.Document.1"_s, u".KTD"_s})
        registry.deleteKey(RegistryRoot::ClassesRoot, key);
}

bool wantsUnregister(const QStringList& arguments) {
    static const QString kWord = u"unregister"_s;
    for (const QString& token : arguments) {
        // Examples: "/unreg" and "-U" match, "--unregister" does not because "-unregister" is no
        // prefix, and a token without a leading sign never matches.
        const bool option = token.startsWith(u'-') || token.startsWith(u'/');
        // A bare '-' or '/' is a prefix of the word too.
        if (option && kWord.startsWith(token.mid(1), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace FileTypeRegistration
