/// Leaks that LeakSanitizer is not to report, built into every program of a sanitized build.
///
/// Fontconfig links its patterns by offsets instead of pointers, so what it keeps looks lost.
/// D-Bus, which Qt opens on a desktop, loses one buffer of its own for each process.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}
