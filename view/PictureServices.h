#pragma once

#include "platform/FileDialogData.h"

#include <QByteArray>
#include <QString>
#include <functional>

// What picture placement needs of the program: the picture chooser of the
// bmpchooser library, the image file dialog and the folders it works in.
struct PictureServices {
    // The chooser's entry point, if the library was loaded: fills a 512-byte
    // buffer with a name relative to the folder; 0 chosen (an empty name is
    // a cancel), 32 "Find på disk", anything else an error code.
    using Chooser = std::function<int(char* result, const QByteArray& folder)>;
    Chooser chooser;
    // The program folder, made current again after picture work.
    QString startDirectory;
    // The folder the file dialog was last confirmed in, empty at start.
    QString lastPictureFolder;
    platform::FileDialogData imageDialog;
};
