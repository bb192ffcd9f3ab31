#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "ui/common/keystroke.h"
#include "ui/common/standard_action.h"

namespace vuvodo {

// What fires a binding. Compared and hashed by variant and payload.
struct Trigger {
  // Typing the sequence, one keystroke after another.
  struct Keystrokes {
    std::vector<Keystroke> keystrokes;
    friend bool operator==(const Keystrokes&, const Keystrokes&) = default;
  };
  // The platform reporting a standard command.
  struct Standard {
    StandardAction action;
    friend bool operator==(const Standard&, const Standard&) = default;
  };
  // Dispatching the application's custom action with this tag, as menu items do.
  struct Custom {
    uint64_t tag;
    friend bool operator==(const Custom&, const Custom&) = default;
  };
  // Never fires: the binding only lists an action with its description.
  struct Empty {
    friend bool operator==(const Empty&, const Empty&) = default;
  };

  std::variant<Keystrokes, Standard, Custom, Empty> value;

  bool is_empty() const { return std::holds_alternative<Empty>(value); }
  // The tag of the custom action that fires it; none for any other trigger.
  std::optional<uint64_t> custom_tag() const {
    const auto* custom = std::get_if<Custom>(&value);
    return custom != nullptr ? std::optional(custom->tag) : std::nullopt;
  }

  friend bool operator==(const Trigger&, const Trigger&) = default;
};

}  // namespace vuvodo

template <>
struct std::hash<vuvodo::Trigger> {
  size_t operator()(const vuvodo::Trigger& trigger) const noexcept;
};
