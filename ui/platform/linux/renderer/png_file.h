#pragma once

#include <filesystem>

#include "base/error.h"
#include "ui/scene/bitmap.h"

namespace vuvodo::linux_platform {

// RGBA8 PNG files, for reading back what was drawn.
base::Result<void> write_png(const std::filesystem::path& path, const Bitmap& bitmap);
// Any PNG, converted to RGBA8.
base::Result<Bitmap> read_png(const std::filesystem::path& path);

}  // namespace vuvodo::linux_platform
