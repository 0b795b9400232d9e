// Fontconfig and the GL driver keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\nleak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
