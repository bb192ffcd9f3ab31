#pragma once

#include <cstdint>

namespace vuvodo::text_layout {

// Which end of a line cut at its width limit fades out.
enum class ClipDirection : uint8_t { End = 0, Start = 1 };

}  // namespace vuvodo::text_layout
