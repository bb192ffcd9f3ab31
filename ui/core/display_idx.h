#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "base/error.h"
#include "base/strict_json.h"

namespace vuvodo {

// Which screen: the main one or an external one by index.
struct DisplayIdx {
  struct Primary {
    friend bool operator==(const Primary&, const Primary&) = default;
  };
  struct External {
    size_t index = 0;
    friend bool operator==(const External&, const External&) = default;
  };

  std::variant<Primary, External> screen;

  friend bool operator==(const DisplayIdx&, const DisplayIdx&) = default;
};

// "Primary" or "External(n)".
std::string debug_string(const DisplayIdx& display);

// The platform's index of the display: 0 for the primary one, n + 1 for external display n.
size_t platform_display_index(const DisplayIdx& display);

// Written as "Primary", or {"External": n}; for either flavour of nlohmann JSON.
template <typename Json>
void to_json(Json& json, const DisplayIdx& display) {
  if (const auto* external = std::get_if<DisplayIdx::External>(&display.screen)) {
    json = Json{{"External", external->index}};
  } else {
    json = "Primary";
  }
}

// Reads the written forms, and {"Primary": null}.
base::Result<DisplayIdx> read_display_idx(const base::strict_json::Value& value);

}  // namespace vuvodo

// "Main Screen", or "Screen n+2" for external screen n (the first external screen is screen 2).
template <>
struct fmt::formatter<vuvodo::DisplayIdx> : fmt::formatter<std::string_view> {
  auto format(const vuvodo::DisplayIdx& display, format_context& ctx) const {
    const auto* external = std::get_if<vuvodo::DisplayIdx::External>(&display.screen);
    std::string text =
        external ? fmt::format("Screen {}", external->index + 2) : std::string("Main Screen");
    return fmt::formatter<std::string_view>::format(text, ctx);
  }
};
