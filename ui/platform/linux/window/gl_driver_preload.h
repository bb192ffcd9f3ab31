#pragma once

namespace vuvodo::linux_platform {

// Loads the GL libraries and Mesa's driver on a thread of its own, while start-up goes on: they
// take tens of milliseconds to load and relocate, which the first window's GL context would
// otherwise spend on the main thread. They stay loaded for the life of the process. While they
// are relocated the loader holds the lock that starting a thread or loading a library takes, so
// a thread that does either meanwhile waits for them: the caller starts its early threads first.
void preload_gl_driver();

}  // namespace vuvodo::linux_platform
