// Linked into every program of the sanitizer build (the program, the test
// programs, the tools, the fuzz targets): the settings its sanitizers start
// with, so that a test run by hand, the listing of a program's tests and the
// data drawn during the build behave as the test command does. The
// environment (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) still overrides them.

extern "C" {

// A stack trace for each report; the first report ends the program.
// intercept_tls_get_addr=0: clang 14's run-time misreads glibc's thread-local
// blocks of loaded libraries (the Qt plugins), and its leak check at the end of
// the program then crashes now and then ("Tracer caught signal 11").
const char *__asan_default_options() { return "halt_on_error=1:print_stacktrace=1:intercept_tls_get_addr=0"; }

const char *__ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

} // extern "C"
