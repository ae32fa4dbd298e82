#pragma once

#include <QString>

// The suite's logic speaks Windows paths ("C:\Program Files\Kryds Quibo");
// files live on the host. A drive letter maps to a folder under the system
// prefix (C: to $prefix/drive_c, D: to $prefix/drive_d where it exists) and Z:
// to the host root. Paths are kept in Windows form and mapped only where a
// file is touched.
namespace platform {

// "C:\Programmer\x.ini" -> "<prefix>/drive_c/Programmer/x.ini". A path
// without a drive letter has its backslashes turned into slashes and is
// otherwise left as it is (relative to the working folder).
QString hostPath(const QString& windowsPath);

// The reverse: a host path under a drive folder becomes "C:\...", any other
// absolute host path "Z:\...". Relative paths only get backslashes.
QString windowsPath(const QString& hostPath);

// Whether a path starts with a drive ("C:", "d:").
bool hasDriveLetter(const QString& path);

// A Windows folder path with one trailing '\', and without it.
QString withBackslash(const QString& folder);
QString withoutBackslash(const QString& folder);

// The host folder of a drive letter ('C' -> "<prefix>/drive_c", 'Z' -> "/"),
// whether it exists or not.
QString driveFolder(QChar letter);

// The letters that are mapped now: C: (always; its folder is created),
// Z:, and each other letter whose drive_x folder exists, in alphabetic order.
QString mappedDriveLetters();

} // namespace platform
