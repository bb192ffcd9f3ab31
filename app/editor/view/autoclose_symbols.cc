/*
 * Answers which symbol closes an opening one and whether a text is a closing symbol. Both lookups
 * rest on one table of pairs, and both match the entire text: "(" finds ")", while "((" finds
 * nothing.
 */
#include "app/editor/view/autoclose_symbols.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace vorn::editor {

namespace {

// Built once on first use (static initialisation is thread-safe) and then only read.
const std::unordered_map<std::string_view, std::string_view>& AUTOCOMPLETE_SYMBOLS() {
  // Keys and values view string literals, so the views handed to callers stay valid for the whole
  // run.
  static const std::unordered_map<std::string_view, std::string_view> symbols = {
      {"(", ")"}, {"[", "]"}, {"{", "}"}, {"'", "'"}, {"\"", "\""}};
  return symbols;
}

const std::unordered_set<std::string_view>& CLOSING_SYMBOLS() {
  // Derived from the pairs, so a pair added there is also stepped over. A quote is its own closer
  // and is found by both lookups.
  static const std::unordered_set<std::string_view> symbols = [] {
    std::unordered_set<std::string_view> closing;
    for (const auto& [opening, closing_symbol] : AUTOCOMPLETE_SYMBOLS()) {
      closing.insert(closing_symbol);
    }
    return closing;
  }();
  return symbols;
}

}  // namespace

std::optional<std::string_view> closing_symbol_for(std::string_view opening) {
  auto found = AUTOCOMPLETE_SYMBOLS().find(opening);
  if (found == AUTOCOMPLETE_SYMBOLS().end()) return std::nullopt;
  return found->second;
}

bool is_closing_symbol(std::string_view text) { return CLOSING_SYMBOLS().contains(text); }

}  // namespace vorn::editor
