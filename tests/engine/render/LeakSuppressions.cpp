// The GL driver keeps some memory for the life of the process, and is unloaded before the leak check
// runs, which would leave its allocations without a name to pass over. Keep it loaded, and tell the
// leak check that what it holds is not ours.

#include <dlfcn.h>

#include <initializer_list>

// The leak checker asks for suppressions by this one name.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:swrast_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libLLVM\n"
           "leak:libglapi.so\n";
}

namespace {

const bool s_driverPinned = [] {
    for (const char* name : {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    return true;
}();

} // namespace
