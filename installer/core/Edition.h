#pragma once

// The languages of the installer and of the installed programs, by their
// Windows primary language numbers (written to the registry as such).
namespace installer {

enum Language : int { Danish = 6, German = 7, English = 9, Spanish = 10 };

// The language this installer was built for (the CMake option
// TAVLIX_EDITION_LANGUAGE, Danish unless set). Every page takes its texts
// from it; tests switch it with setEditionLanguage to see each edition.
int editionLanguage();
void setEditionLanguage(int language);

// The texts of a language: every code other than 6, 7 and 10 has the
// English ones.
inline int textLanguage(int code) {
    return code == Danish || code == German || code == Spanish ? code : English;
}

// One of four values, chosen by the texts of a language.
template <typename T> T byLanguage(int code, T danish, T german, T spanish, T english) {
    switch (textLanguage(code)) {
    case Danish:
        return danish;
    case German:
        return german;
    case Spanish:
        return spanish;
    default:
        return english;
    }
}

} // namespace installer
