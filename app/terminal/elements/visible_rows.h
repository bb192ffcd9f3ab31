#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vorn::terminal {

// The rows of a grid that lie in view, when known.
struct VisibleRows {
  std::optional<size_t> start_row;
  std::optional<size_t> end_row;
  friend bool operator==(const VisibleRows&, const VisibleRows&) = default;
};

std::string debug_text(const VisibleRows& rows);

}  // namespace vorn::terminal
