#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <variant>

namespace vorn::terminal {

// The position of a block in a session's block list, from 0. Also the block-count dimension
// of the list's height tree.
struct BlockIndex {
  uint64_t value = 0;

  constexpr BlockIndex() = default;
  constexpr BlockIndex(uint64_t v) : value(v) {}  // NOLINT: an index is a number

  template <typename Summary>
  void add_summary(const Summary& summary) {
    value += summary.block_count;
  }
  friend constexpr auto operator<=>(const BlockIndex&, const BlockIndex&) = default;
};

// Which grid of a block.
enum class GridType { Prompt, Command, Output };

// A value located in one grid of one block.
template <typename T>
struct WithinBlock {
  T inner;
  BlockIndex block_index;
  GridType grid = GridType::Output;
  friend bool operator==(const WithinBlock&, const WithinBlock&) = default;
};

// A value located on the alternate screen or in the block list.
template <typename T>
struct WithinModel {
  struct AltScreen {
    T inner;
    friend bool operator==(const AltScreen&, const AltScreen&) = default;
  };
  std::variant<AltScreen, WithinBlock<T>> location;
  friend bool operator==(const WithinModel&, const WithinModel&) = default;
};

}  // namespace vorn::terminal

template <>
struct std::hash<vorn::terminal::BlockIndex> {
  size_t operator()(vorn::terminal::BlockIndex index) const noexcept {
    return std::hash<uint64_t>()(index.value);
  }
};

template <>
struct fmt::formatter<vorn::terminal::BlockIndex> : fmt::formatter<uint64_t> {
  auto format(vorn::terminal::BlockIndex index, format_context& ctx) const {
    return fmt::formatter<uint64_t>::format(index.value, ctx);
  }
};
