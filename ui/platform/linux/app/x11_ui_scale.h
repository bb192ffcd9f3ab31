#pragma once

#include <string_view>

namespace vuvodo::linux_platform {

// The scale an X11 desktop asks of its programs: its `Xft.dpi` resource over the 96 dpi of a
// 1x screen. A resource text without that entry, or with a value that is no positive number of
// a sensible size, gives 1.
float ui_scale_from_resources(std::string_view resources);

// The scale from the resource database (RESOURCE_MANAGER on the root window) of the X server
// DISPLAY names; 1 when there is none.
float x11_ui_scale();

}  // namespace vuvodo::linux_platform
