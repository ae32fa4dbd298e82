#pragma once

#include <QApplication>

namespace testfiles {

// The one QApplication of a test program, made on first use and kept to
// the end: fonts, pixmaps and widgets need it.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "tavlix_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

} // namespace testfiles
