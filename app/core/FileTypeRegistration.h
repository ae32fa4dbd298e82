#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Registry;
}

// The shell's knowledge of crossword files: their icon and document type.
namespace FileTypeRegistration {

inline const QString kPicturesKey = QStringLiteral("Vorkel.Application\\Tegninger");

// Sets the icon of the program and of its documents to programPath and ties
// the .KTD extension to the document type, creating keys as needed.
// Failures are ignored: the program runs without the registration.
void registerFileType(platform::Registry& registry, const QString& programPath);

// Removes every key the program and its installation put under
// HKEY_CLASSES_ROOT, innermost first. Failures are ignored.
void removeRegistration(platform::Registry& registry);

// True when an option among the arguments (a token starting with '-' or
// '/') is a prefix of "unregister", compared without regard to case.
bool wantsUnregister(const QStringList& arguments);

} // namespace FileTypeRegistration
