#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "base/fatal.h"

namespace base {

// One row of an enumeration's name table: the text form used in stored data and logs.
template <typename E>
struct EnumName {
  E value;
  std::string_view name;
};

template <typename E, std::size_t N>
std::string_view name_of(E value, const std::array<EnumName<E>, N>& names) {
  for (const auto& row : names) {
    if (row.value == value) {
      return row.name;
    }
  }
  fatal("Enumeration value missing from its name table");
}

// Names are case-sensitive.
template <typename E, std::size_t N>
std::optional<E> value_named(std::string_view name, const std::array<EnumName<E>, N>& names) {
  for (const auto& row : names) {
    if (row.name == name) {
      return row.value;
    }
  }
  return std::nullopt;
}

// The fmt formatter of an enumeration with a name table:
//   template <> struct fmt::formatter<Channel> : base::EnumNameFormatter<kChannelNames> {};
template <const auto& kNames>
struct EnumNameFormatter : fmt::formatter<std::string_view> {
  template <typename E>
  auto format(E value, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(name_of(value, kNames), ctx);
  }
};

}  // namespace base
