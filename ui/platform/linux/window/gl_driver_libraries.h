#pragma once

namespace vuvodo::linux_platform {

// What an X11 window's GL loads, in order: the dispatcher SDL opens, Mesa's GLX, its dispatch
// table and its driver, which brings in LLVM. Every Mesa driver of the distribution is a link
// to this one file, so loading it serves whichever the display asks for.
inline constexpr const char* kGlDriverLibraries[] = {"libGL.so.1", "libGLX_mesa.so.0",
                                                     "libglapi.so.0",
                                                     "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"};

}  // namespace vuvodo::linux_platform
