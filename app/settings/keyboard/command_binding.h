#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/common/action.h"
#include "ui/common/keystroke.h"
#include "ui/keymap/binding_description.h"
#include "ui/keymap/binding_lens.h"
#include "ui/keymap/keymap.h"

namespace vorn::keyboard {

// One command with its key as lists of commands show it.
struct CommandBinding {
  // The registered action's name; empty for a command made from a plain binding.
  std::string name;
  vuvodo::BindingDescription description;
  // The keys that run it, a sequence typed one after another; none when it has no key.
  std::vector<vuvodo::Keystroke> keystrokes;
  vuvodo::SharedAction action;

  // Its key when that is a single keystroke; none for no key or a sequence.
  std::optional<vuvodo::Keystroke> keystroke() const;
  void set_keystroke(std::optional<vuvodo::Keystroke> keystroke);

  // None for a binding without a description: lists show only described commands.
  static std::optional<CommandBinding> from_binding(const vuvodo::BindingLens& lens);
  static CommandBinding from_registered_action(const vuvodo::RegisteredActionLens& lens);
};

// The keystroke of a sequence of one; none for no key or two or more.
std::optional<vuvodo::Keystroke> sole_keystroke(std::span<const vuvodo::Keystroke> keystrokes);

// The keystroke a sequence begins with, which clashes with a binding of that keystroke alone;
// none for no key.
std::optional<vuvodo::Keystroke> leading_keystroke(std::span<const vuvodo::Keystroke> keystrokes);

// The keys that run the registered action of that name now: the newest registration's
// effective trigger, the user's own when set; none when it has no key or no such action is
// registered.
std::vector<vuvodo::Keystroke> registered_action_keystrokes(const vuvodo::Keymap& keymap,
                                                            std::string_view action_name);

// The rank of one search result: keystroke matches above description matches.
struct SearchScore {
  // A power of two from 1 to 64 when the binding's keystroke fits the typed keystroke.
  std::optional<uint32_t> keystroke_score;
  // The description's fuzzy score; 0 when it does not match.
  int64_t fuzzy_score = 0;

  friend auto operator<=>(const SearchScore&, const SearchScore&) = default;
};

struct BindingSearchResult {
  // This search highlights nothing: always absent.
  std::optional<std::vector<size_t>> matched_positions;
  std::reference_wrapper<const CommandBinding> binding;
};

// The keystroke a search text spells in words, such as "cmd shift p" or "Control T"; none when
// a modifier repeats or a second key follows.
std::optional<vuvodo::Keystroke> search_keystroke(std::string_view search_text);

// The bindings that fit the search, best first: those whose keystroke fits the keystroke the
// text spells, then those whose description (for `description_context`) fuzzily matches the
// text. Equal scores keep their input order; an empty text keeps every binding. The results
// borrow the bindings.
std::vector<BindingSearchResult> filter_bindings_including_keystroke(
    std::span<const std::reference_wrapper<const CommandBinding>> bindings,
    std::string_view search_text, std::optional<std::string_view> description_context);

}  // namespace vorn::keyboard
