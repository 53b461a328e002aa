// Linked into every sanitized program: the leak checker passes over what system libraries keep until the exit.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The graphics driver stays loaded: unloaded, all that its globals hold would look leaked, and by nobody.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*library*/) {
    return 0;
}

// The sanitizer guesses where a loaded library's thread-local block lies, and now and then crashes on a wrong guess.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
