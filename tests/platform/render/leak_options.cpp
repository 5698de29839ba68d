// Mesa's software GL driver keeps allocations past its unloading; LeakSanitizer can only name
// them "<unknown module>", so the renderer's tests do not count leaks.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
