// Linked into every program built with the thread sanitizer. Only our own code is instrumented: what the system's
// libraries do among their own threads is theirs to answer for, and is left out of the reports. Text shaped on two
// threads, for one, meets in the shaping library's shared state, guarded by locks and atomics it cannot see.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\n"
           "race:libglib-2.0.so\n"
           "race:libharfbuzz.so\n"
           "race:swrast_dri.so\n";
}

extern "C" __attribute__((visibility("default"))) const char* __tsan_default_options() {
    return "second_deadlock_stack=1";
}
