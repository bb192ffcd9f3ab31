/*
 * Builds command entries from keymap bindings and searches them by keystroke and by description.
 * The search text is first read as a keystroke; each entry is then scored against that keystroke,
 * if there is one, and against the raw text, and is kept when either fits. Sorting on the pair of
 * scores puts the results in order.
 */
#include "app/settings/keyboard/command_binding.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/settings/keyboard/custom_action.h"
#include "base/fuzzy_match.h"
#include "ui/common/unicode_text.h"

namespace vorn::keyboard {
namespace {

// Changes A to Z and nothing else, whatever the locale, so the bytes of UTF-8 characters pass
// through intact.
std::string ascii_lower(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return lower;
}

// Ties a spelling to the keystroke flag it sets; two spellings of one modifier share a flag, which
// is how a repeat is noticed.
struct ModifierWord {
  std::string_view word;
  bool vuvodo::Keystroke::*flag;
};
constexpr std::array<ModifierWord, 8> kModifierWords = {{
    {"cmd", &vuvodo::Keystroke::cmd},
    {"command", &vuvodo::Keystroke::cmd},
    {"alt", &vuvodo::Keystroke::alt},
    {"option", &vuvodo::Keystroke::alt},
    {"ctrl", &vuvodo::Keystroke::ctrl},
    {"control", &vuvodo::Keystroke::ctrl},
    {"shift", &vuvodo::Keystroke::shift},
    {"meta", &vuvodo::Keystroke::meta},
}};

// Each typed modifier must be held (2) or it rules the binding out (0); each untyped one the
// binding holds halves the score against one it does not (1 against 2). Typed keys are lower
// case and Linux keys are shown in upper case ("Ctrl+Shift+T"), so case does not count.
uint32_t keystroke_score(const vuvodo::Keystroke& search, const vuvodo::Keystroke& binding) {
  // The key gives 2 when equal, 1 when none was typed and 0 when different. "shift" against
  // Ctrl+Shift+T starts at 1, doubles for shift, stays for the held ctrl and doubles for each of
  // cmd, alt and meta: 16. As everything is multiplied, a single 0 rules the binding out.
  // `search.key` must already be lower case.
  uint32_t score = ascii_lower(binding.key) == search.key ? 2 : search.key.empty() ? 1 : 0;
  for (const vuvodo::KeystrokeModifier& modifier : vuvodo::kKeystrokeModifiers) {
    const bool held = binding.*modifier.flag;
    if (search.*modifier.flag) {
      score *= held ? 2 : 0;
    } else {
      score *= held ? 1 : 2;
    }
  }
  return score;
}

}  // namespace

std::optional<CommandBinding> CommandBinding::from_binding(const vuvodo::BindingLens& lens) {
  if (lens.description == nullptr) {
    return std::nullopt;
  }
  return CommandBinding{"", *lens.description, trigger_keystrokes(lens.trigger), lens.action};
}

CommandBinding CommandBinding::from_registered_action(const vuvodo::RegisteredActionLens& lens) {
  return CommandBinding{lens.name, lens.description, trigger_keystrokes(lens.trigger),
                        lens.action};
}

std::optional<vuvodo::Keystroke> sole_keystroke(std::span<const vuvodo::Keystroke> keystrokes) {
  if (keystrokes.size() != 1) return std::nullopt;
  return keystrokes.front();
}

std::optional<vuvodo::Keystroke> leading_keystroke(
    std::span<const vuvodo::Keystroke> keystrokes) {
  if (keystrokes.empty()) return std::nullopt;
  return keystrokes.front();
}

std::optional<vuvodo::Keystroke> CommandBinding::keystroke() const {
  return sole_keystroke(keystrokes);
}

void CommandBinding::set_keystroke(std::optional<vuvodo::Keystroke> keystroke) {
  keystrokes.clear();
  if (keystroke) keystrokes.push_back(std::move(*keystroke));
}

std::vector<vuvodo::Keystroke> registered_action_keystrokes(const vuvodo::Keymap& keymap,
                                                            std::string_view action_name) {
  // Newest first.
  for (const vuvodo::RegisteredActionLens& lens : keymap.registered_actions()) {
    // The first match decides even if it has no keys; an older registration of the same name is
    // not consulted.
    if (lens.name == action_name) return trigger_keystrokes(lens.trigger);
  }
  return {};
}

std::optional<vuvodo::Keystroke> search_keystroke(std::string_view search_text) {
  vuvodo::Keystroke keystroke;
  bool has_key = false;
  for (std::string_view word : vuvodo::split_at_white_space(search_text)) {
    std::string lower = ascii_lower(word);
    auto modifier = std::find_if(kModifierWords.begin(), kModifierWords.end(),
                                 [&](const ModifierWord& m) { return m.word == lower; });
    if (modifier != kModifierWords.end()) {
      // "cmd command" stops here, because both words set the same flag.
      if (keystroke.*modifier->flag) {
        return std::nullopt;
      }
      keystroke.*modifier->flag = true;
      continue;
    }
    if (has_key) {
      return std::nullopt;
    }
    // A word that is no modifier is taken whole as the key, so "cmd-t" is a key of that name and
    // not a combination.
    keystroke.key = std::move(lower);
    has_key = true;
  }
  // Text of white space alone arrives here with no key and no flags, a keystroke that fits any
  // single-keystroke binding.
  return keystroke;
}

std::vector<BindingSearchResult> filter_bindings_including_keystroke(
    std::span<const std::reference_wrapper<const CommandBinding>> bindings,
    std::string_view search_text, std::optional<std::string_view> description_context) {
  const std::optional<vuvodo::Keystroke> search = search_keystroke(search_text);
  std::vector<std::pair<SearchScore, const CommandBinding*>> kept;
  for (const CommandBinding& binding : bindings) {
    // Tests the raw text, so a lone space is still scored below and can reorder or drop entries.
    if (search_text.empty()) {
      kept.emplace_back(SearchScore{}, &binding);
      continue;
    }
    SearchScore score;
    // An entry with a key sequence has no single keystroke, so it can be found by its description
    // alone.
    if (search && binding.keystroke()) {
      // A product of 0 must leave the score absent: a stored 0 would count as a match and rank
      // above every entry without one.
      if (uint32_t product = keystroke_score(*search, *binding.keystroke()); product > 0) {
        score.keystroke_score = product;
      }
    }
    // Runs even after a keystroke match, since the fuzzy score then orders entries with equal
    // keystroke scores.
    std::optional<base::FuzzyMatchResult> fuzzy = base::match_indices_case_insensitive(
        binding.description.in_context(description_context), search_text);
    if (fuzzy) {
      score.fuzzy_score = fuzzy->score;
    }
    if (score.keystroke_score || fuzzy) {
      kept.emplace_back(score, &binding);
    }
  }
  // An absent keystroke score compares below any present one, which puts description matches last;
  // the stable sort preserves input order among ties.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<BindingSearchResult> results;
  results.reserve(kept.size());
  for (const auto& [score, binding] : kept) {
    // The pointer leads to the caller's own binding, not to a copy in `kept`, so the reference
    // outlives this function.
    results.push_back(BindingSearchResult{std::nullopt, std::cref(*binding)});
  }
  return results;
}

}  // namespace vorn::keyboard
