// The GL stack under SDL (libglvnd, Mesa's EGL and llvmpipe, LLVM) keeps small allocations for
// the life of the process and unloads its modules on the way out, so LeakSanitizer would report
// them with no module to name. Under the sanitizer these libraries are loaded once more here
// and pinned, so that the reports name them and the suppressions below can match them. Our own
// leaks never pass through these libraries, so they are still reported.

#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>

#include <initializer_list>

namespace {

const bool g_pinned = [] {
    for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libGLdispatch.so.0", "libglapi.so.0", "libgbm.so.1",
             "libdrm.so.2", "libLLVM-15.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        // A library that is not installed is simply not pinned.
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
    return true;
}();

} // namespace

extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libSDL2\n"
           "leak:libEGL\n"
           "leak:libGLdispatch\n"
           "leak:libglapi\n"
           "leak:libgbm\n"
           "leak:libdrm\n"
           "leak:libLLVM\n"
           "leak:swrast_dri\n"
           "leak:libepoxy\n";
}

#endif
