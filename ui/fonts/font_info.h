#pragma once

#include <string>

namespace vuvodo::fonts {

// One installed family as the font chooser lists it.
struct FontInfo {
  std::string family_name;
  bool is_monospace = false;
  friend bool operator==(const FontInfo&, const FontInfo&) = default;
};

}  // namespace vuvodo::fonts
