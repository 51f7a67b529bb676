// Mesa's software renderer keeps threads and allocations that LeakSanitizer cannot follow (its tracer
// even crashes at exit now and then), so this test program alone runs without the leak check; the
// address and undefined-behaviour checks stay on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
