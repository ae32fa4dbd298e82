// The drawing program's version record, kept in a section of its own in the
// program file, where the About box reads it back (TProjectRCVersion).
// Danish (0x0406) in the Windows-1252 code page (0x04E4); the translation is
// stored language first, as Windows version records do.

#define VORKEL_STRINGS "\\StringFileInfo\\040604e4\\"

extern "C" {
[[gnu::used, gnu::section(".tavlix_version")]] const char tavlixVersionRecord[] =
    "TAVLIX-VERSION-RECORD\0"
    "\\VarFileInfo\\Translation\0"
    "\x06\x04\xe4\x04" VORKEL_STRINGS "ProductName\0"
    "Tavlix Vorkel\0" VORKEL_STRINGS "ProductVersion\0"
    "0.1\0" VORKEL_STRINGS "LegalCopyright\0"
    "\xa9 2026 Tavlix\0" VORKEL_STRINGS "SpecialBuild\0"
    "Linux-udgave\0" VORKEL_STRINGS "BuildDate\0" __DATE__ "\0";
}
