#pragma once

#include <optional>

#include "base/color.h"

namespace vuvodo {

// The colours of a stretch of text; either may be absent.
struct TextStyle {
  std::optional<base::ColorU> foreground;
  std::optional<base::ColorU> background;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace vuvodo
