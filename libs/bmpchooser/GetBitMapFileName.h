#pragma once

// The picture chooser as the drawing program sees it: one C function in
// libbmpchooser.so, loaded by name with QLibrary and resolved as
// "GetBitMapFileName". All texts are Windows-1252 bytes, NUL-terminated.

namespace bmpchooser {

// Return values of GetBitMapFileName. The error values are those of errno,
// so that they say what went wrong in a word everybody knows.
inline constexpr int kDone = 0;            // result holds the chosen name, or is empty: cancelled
inline constexpr int kFindOnDisk = 32;     // the user wants the caller's own file dialog
inline constexpr int kNoFolder = 2;        // ENOENT: the picture folder is not an existing folder
inline constexpr int kNoUi = 19;           // ENODEV: no QApplication, or not called on its thread
inline constexpr int kFailed = 5;          // EIO: anything else that went wrong
inline constexpr int kNoMemory = 12;       // ENOMEM
inline constexpr int kNullArgument = 22;   // EINVAL: one of the texts or the result is null
inline constexpr int kNameTooLong = 36;    // ENAMETOOLONG: the name does not fit in the result
inline constexpr int kNotWindowsName = 84; // EILSEQ: the name has no Windows-1252 form

// The result buffer the caller provides: a name of up to 511 bytes and its NUL.
inline constexpr int kResultSize = 512;

} // namespace bmpchooser

// Shows the modal picture chooser for pictureFolder (a Windows path such as
// "C:\Programmer\Kryds\Pix", mapped onto the host, or a host path) and its
// sub-folders. The pictures are the *.bmp files and, when the folder holds
// the file named extensionFile ("bmps.ext"), files with each extension listed
// in it, one a line. On kDone, result holds the chosen file relative to the
// folder with backslashes between folders ("A\sol.bmp"), or is empty when the
// user cancelled; on every other return it is empty. Error returns show
// nothing. Sizes are in pixels; dialogWidth x dialogHeight is the least size
// of the dialog, columns x rows thumbnails of thumbWidth x thumbHeight are
// visible with spacing between them. helpContext and flags are accepted for
// the caller's sake and change nothing.
extern "C" __attribute__((visibility("default"))) int
GetBitMapFileName(char* result, const char* pictureFolder, const char* extensionFile,
                  const char* caption, const char* okText, const char* cancelText,
                  const char* findOnDiskText, int dialogWidth, int dialogHeight, int thumbWidth,
                  int thumbHeight, int columns, int rows, int spacing, int helpContext, int flags);

// The type to resolve the function as.
using GetBitMapFileNameFunction = int (*)(char*, const char*, const char*, const char*, const char*,
                                          const char*, const char*, int, int, int, int, int, int,
                                          int, int, int);
