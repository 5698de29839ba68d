// Mesa's software GL driver keeps allocations past its unloading; LeakSanitizer can only name
// them "<unknown module>", so the tests that paint with the real renderer do not count leaks.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
