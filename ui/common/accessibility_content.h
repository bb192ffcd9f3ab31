#pragma once

#include <optional>
#include <string>

#include "ui/common/geometry.h"

namespace vuvodo {

// What is announced to the screen reader.
struct AccessibilityContent {
  std::string text;
  // A second, explanatory text; dropped when the user asks for concise announcements.
  std::optional<std::string> help;
  std::string role;
  std::optional<RectF> frame;
};

}  // namespace vuvodo
