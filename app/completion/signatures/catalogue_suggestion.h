#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/completion/signatures/priority.h"

namespace vorn::completion {

// Picks the menu row's icon.
enum class SuggestionKind : uint8_t { File = 0, Folder = 1, GitBranch = 2 };

// One value the catalogue or a generator offers.
struct CatalogueSuggestion {
  std::string value = {};
  std::optional<std::string> description = {};
  std::optional<Priority> priority = {};
  std::optional<SuggestionKind> kind = {};
  // Offered only for a query equal to `value`.
  bool is_hidden = false;

  static CatalogueSuggestion make(std::string_view value) {
    return {std::string(value), std::nullopt, std::nullopt, std::nullopt, false};
  }
  static CatalogueSuggestion with_description(std::string_view value,
                                              std::string_view description) {
    return {std::string(value), std::string(description), std::nullopt, std::nullopt, false};
  }

  friend bool operator==(const CatalogueSuggestion&, const CatalogueSuggestion&) = default;
};

}  // namespace vorn::completion
