/*
 * Defines the events the find bar emits as one variant, with a debug text and an fmt formatter
 * built on it. Each alternative has its own equality, which the variant's == relies on when two
 * events hold the same alternative.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <variant>

namespace vorn::terminal::find {

enum class Direction : std::uint8_t { Up = 0, Down = 1 };

// What the find bar tells its owner, in tag order. The owner runs the search.
namespace event {
// As the first alternative of Event, this is also what a default-constructed Event holds.
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
struct QueryChanged {
  std::string query;
  friend bool operator==(const QueryChanged&, const QueryChanged&) = default;
};
struct QueryCleared {
  friend bool operator==(const QueryCleared&, const QueryCleared&) = default;
};
// `direction` has no default value, so it must be given when the event is made.
struct Navigate {
  Direction direction;
  friend bool operator==(const Navigate&, const Navigate&) = default;
};
struct FindInBlockChanged {
  bool find_in_block;
  friend bool operator==(const FindInBlockChanged&, const FindInBlockChanged&) = default;
};
struct CaseSensitivityChanged {
  bool case_sensitive;
  friend bool operator==(const CaseSensitivityChanged&, const CaseSensitivityChanged&) = default;
};
struct RegexChanged {
  bool regex;
  friend bool operator==(const RegexChanged&, const RegexChanged&) = default;
};
}  // namespace event

using Event =
    std::variant<event::Close, event::QueryChanged, event::QueryCleared, event::Navigate,
                 event::FindInBlockChanged, event::CaseSensitivityChanged, event::RegexChanged>;

// The debug form, e.g. `QueryChanged(" a ")`, `Navigate(Up)`, `RegexChanged(true)`.
std::string debug_text(const Event& event);

}  // namespace vorn::terminal::find

template <>
struct fmt::formatter<vorn::terminal::find::Event> : fmt::formatter<std::string_view> {
  // The temporary string from debug_text lives until this full expression ends, so the view passed
  // on is valid while it is written out.
  auto format(const vorn::terminal::find::Event& event, format_context& cx) const {
    return fmt::formatter<std::string_view>::format(vorn::terminal::find::debug_text(event), cx);
  }
};
