#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {

// What an open or save dialog starts with and hands back: the filter in the
// Windows form "Text|*.ext|Text|*.*|", the default extension, the option
// flags, and the file name chosen last.
struct FileDialogData {
    enum Option : std::uint32_t {
        OverwritePrompt = 0x00000002,
        HideReadOnly = 0x00000004,
        FileMustExist = 0x00001000,
        Explorer = 0x00080000,
    };

    QString filter;
    QString defaultExtension;
    std::uint32_t options = 0;
    QString fileName;

    // The filter as Qt name filters: "Kryds Filer (*.ktd)", "All Files (*.*)".
    QStringList qtNameFilters() const;
};

} // namespace platform
