#pragma once

#include <dlfcn.h>

namespace vuvodo::linux_platform {

// Keeps Mesa's driver loaded after SDL lets go of GL, so that the leak checker can name the
// driver's own leaks and skip them.
inline void keep_gl_driver_loaded() {
  dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
  dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
  dlopen("libglapi.so.0", RTLD_NOW | RTLD_NODELETE);
}

}  // namespace vuvodo::linux_platform
