#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/platform/linux/face_descriptor.h"

namespace vuvodo::linux_platform {

// The faces of the installed family `name`, none when no family has that name: fontconfig's
// substitutes for other names never count.
std::vector<FaceDescriptor> faces_of_family(std::string_view name);

// Every installed face, in fontconfig's order.
std::vector<FaceDescriptor> all_faces();

// The faces to try, in order, for characters a face of `family` lacks: fontconfig's sorted
// cascade for the family in English, colour emoji ahead, a symbols face last. The family's own
// faces are left out.
std::vector<FaceDescriptor> fallback_cascade(std::string_view family);

// A stable name for a face whose file gives it no PostScript name.
std::string synthesised_postscript_name(const FaceDescriptor& face);

}  // namespace vuvodo::linux_platform
