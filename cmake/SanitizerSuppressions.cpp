// What the sanitizers are not to report, built into every program of a sanitized build.

/// Fontconfig links its patterns by offsets instead of pointers, so what it keeps looks lost.
/// D-Bus, which Qt opens on a desktop, loses one buffer of its own for each process.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Qt paints, reads X events and talks to D-Bus on threads of its own. It and GLib, its event loop, join them
/// by futexes that the sanitizer cannot see.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:libQt6Gui.so\nrace:libQt6Core.so\nrace:libQt6XcbQpa.so\nrace:libglib-2.0.so\n";
}
