#pragma once

#include <string>
#include <variant>
#include <vector>

namespace vuvodo::platform {

struct PlainText {
  std::string text;
  friend bool operator==(const PlainText&, const PlainText&) = default;
};
// Absolute paths of copied files, in clipboard order.
struct Paths {
  std::vector<std::string> paths;
  friend bool operator==(const Paths&, const Paths&) = default;
};

// What a clipboard read finds: copied files paste as their paths, anything else as text.
using ClipboardContent = std::variant<PlainText, Paths>;

}  // namespace vuvodo::platform
