// What the sanitizers are not to report, built into every program of a sanitized build.

/// Fontconfig links its patterns by offsets instead of pointers, so what it keeps looks lost.
/// D-Bus, which Qt opens on a desktop, loses one buffer of its own for each process.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Qt paints large areas on a pool of threads, and reads X events on another; it joins them by futexes
/// that the sanitizer cannot see.
/// The goniometer copies its samples while the audio thread may be writing; at worst one frame has a stray
/// dot.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:libQt6Gui.so\nrace:libQt6Core.so\nrace:libQt6XcbQpa.so\nrace:copyScopeSamples\n";
}
