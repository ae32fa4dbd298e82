/*
 * Holds the edition language in a mutable global that starts from the build's value and can be
 * changed through setEditionLanguage.
 */
#include "Edition.h"

#ifndef TAVLIX_EDITION_LANGUAGE
#error "TAVLIX_EDITION_LANGUAGE must name the edition's language (set by the build)"
#endif

namespace installer {

namespace {

int edition = TAVLIX_EDITION_LANGUAGE;

} // namespace

int editionLanguage() {
    return edition;
}

void setEditionLanguage(int language) {
    edition = language;
}

} // namespace installer
