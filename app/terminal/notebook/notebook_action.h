/*
 * Carries a block's index from its play button to the notebook's action handler as a value that
 * can be compared and formatted, with index 2 printing as "ExecuteBlock(2)".
 */
#pragma once

#include <fmt/format.h>

#include <cstddef>

namespace vorn::notebook {

// Runs the code block at an index.
struct NotebookAction {
  size_t execute_block = 0;
  friend bool operator==(const NotebookAction&, const NotebookAction&) = default;
};

}  // namespace vorn::notebook

// "ExecuteBlock(2)".
template <>
struct fmt::formatter<vorn::notebook::NotebookAction> : fmt::formatter<std::string_view> {
  auto format(const vorn::notebook::NotebookAction& action, format_context& cx) const {
    return fmt::format_to(cx.out(), "ExecuteBlock({})", action.execute_block);
  }
};
