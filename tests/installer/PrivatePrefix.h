#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

#include "EnvGuard.h"

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A system prefix of the test's own (registry and drives), for the
// lifetime of the object.
class PrivatePrefix {
public:
    PrivatePrefix() {
        EXPECT_TRUE(dir_.isValid());
        qputenv("TAVLIX_PREFIX", QFile::encodeName(dir_.path()));
    }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    testfiles::EnvGuard guard_{"TAVLIX_PREFIX"};
    QTemporaryDir dir_;
};
