#pragma once

namespace vuvodo::linux_platform {

// Mesa's part of an X11 window's GL, in order: its GLX, its dispatch table and its driver, which
// brings in LLVM. Every Mesa driver of the distribution is a link to this one file, so loading
// it serves whichever the display asks for. The dispatcher SDL opens stays SDL's to unload.
inline constexpr const char* kGlDriverLibraries[] = {"libGLX_mesa.so.0", "libglapi.so.0",
                                                     "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"};

}  // namespace vuvodo::linux_platform
