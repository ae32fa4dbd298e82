#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Reads the version record that a program of the suite carries inside its
// own file (see VersionRecord.cpp): a marker followed by NUL-terminated
// names and values, the names in the Windows form
// "\StringFileInfo\<language and code page>\ProductName".
class TProjectRCVersion {
public:
    // The running program's file by default.
    explicit TProjectRCVersion(const QString& programFile = {});

    bool hasData() const { return !data_.isEmpty(); }
    // Language in the high 16 bits, code page in the low 16 bits.
    std::uint32_t translation() const { return translation_; }

    bool GetProductName(QString& out) const { return value("ProductName", out); }
    bool GetProductVersion(QString& out) const { return value("ProductVersion", out); }
    bool GetCopyright(QString& out) const { return value("LegalCopyright", out); }
    bool GetSpecialBuild(QString& out) const { return value("SpecialBuild", out); }
    bool GetBuildDate(QString& out) const { return value("BuildDate", out); }

    // The marker the record starts with. Made at run time so that a program
    // that reads records does not seem to carry one itself.
    static QByteArray marker();
    // Finds and checks a record in a file's bytes; empty when there is none.
    static QByteArray findRecord(const QByteArray& fileBytes);

private:
    bool value(const char* name, QString& out) const;

    QByteArray data_; // the entries after the marker
    std::uint32_t translation_ = 0;
};
