#pragma once

namespace vuvodo::linux_platform {

// Sets up, on the calling thread, the GIO classes the platform's D-Bus users share. GLib 2.74
// deadlocks when one thread registers a type with interfaces (the D-Bus connection's, on first
// use) while another initialises a class that needs that type (libsecret's service, on first
// use): the first waits for the class lock the second holds, the second for the registration.
// Called on the main thread before any other thread may speak D-Bus.
void set_up_gio_types();

}  // namespace vuvodo::linux_platform
