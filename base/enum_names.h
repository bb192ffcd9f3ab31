#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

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

}  // namespace base
