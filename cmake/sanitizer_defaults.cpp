// Fontconfig and the GL driver keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\nleak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// A failed assertion, like any other report, should say where it happened.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:max_allocation_size_mb=2048";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
