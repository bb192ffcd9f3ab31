/*
 * Builds the contents handed to a screen reader. All the public builders end in
 * `internal_accessibility_content`, which prepares the text, adds the role's name and leaves the
 * frame unset. Preparation takes one of two ways: blank text has its white space spelled out,
 * other text goes through `string_announcement`, which changes only single-byte texts.
 */
#include "ui/ui_components/accessibility_announcement.h"

#include <array>
#include <utility>

#include "base/enum_names.h"
#include "ui/common/unicode_text.h"

namespace vuvodo::ui_components {
namespace {

// Holds one row for each role; a new role needs a row here and a larger array size.
constexpr std::array<base::EnumName<AccessibilityRole>, 15> kRoleNames{{
    {AccessibilityRole::Button, "Button"},
    {AccessibilityRole::Checkbox, "Checkbox"},
    {AccessibilityRole::Help, "Help"},
    {AccessibilityRole::Image, "Image"},
    {AccessibilityRole::Link, "Link"},
    {AccessibilityRole::List, "List"},
    {AccessibilityRole::MenuItem, "MenuItem"},
    {AccessibilityRole::Menu, "Menu"},
    {AccessibilityRole::Popover, "Popover"},
    {AccessibilityRole::Scrollarea, "Scrollarea"},
    {AccessibilityRole::Text, "Text"},
    {AccessibilityRole::Textarea, "Textarea"},
    {AccessibilityRole::Textfield, "Textfield"},
    {AccessibilityRole::Window, "Window"},
    {AccessibilityRole::Action, "Action"},
}};

struct SpokenMark {
  char mark;
  std::string_view name;
};

// Marks without a row, such as '#' or '@', are announced as they are.
constexpr std::array<SpokenMark, 22> kSpokenMarks{{
    {'!', "exclamation mark"},
    {'"', "double quotation mark"},
    {'\'', "single quotation mark"},
    {'(', "left parenthesis"},
    {')', "right parenthesis"},
    {',', "comma"},
    {'-', "hyphen"},
    {'.', "period"},
    {'/', "slash"},
    {':', "colon"},
    {';', "semicolon"},
    {'?', "question mark"},
    {'[', "left bracket"},
    {'\\', "backslash"},
    {']', "right bracket"},
    {'^', "caret"},
    {'_', "underscore"},
    {'`', "accent"},
    {'{', "left brace"},
    {'|', "vertical line"},
    {'}', "right brace"},
    {'~', "tilde"},
}};

// The search resumes after the inserted text. Replacing " " with " space" puts a space back in, so
// resuming at `at` would find it again and never end.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Blank text is spelled out so that the screen reader says something.
std::string spell_out_white_space(std::string_view text) {
  std::string spelled(text);
  // Spaces must go first: the tab and newline replacements begin with a space of their own, which
  // this step would otherwise spell out too.
  replace_all(spelled, " ", " space");
  replace_all(spelled, "\t", " tab");
  replace_all(spelled, "\n", " newline");
  // The words are views into `spelled`, so the span from the first to the last drops white space
  // at both ends. "  \t" becomes " space space tab" and ends as "space space tab".
  auto words = split_at_white_space(spelled);
  // Reached for an empty text, or for white space with none of the three replaced characters, such
  // as a lone "\r".
  if (words.empty()) {
    return "";
  }
  const char* start = words.front().data();
  const char* end = words.back().data() + words.back().size();
  return std::string(start, end);
}

std::string prepared_text(std::string_view text) {
  return split_at_white_space(text).empty() ? spell_out_white_space(text)
                                            : string_announcement(text);
}

}  // namespace

std::string_view role_name(AccessibilityRole role) { return base::name_of(role, kRoleNames); }

std::string string_announcement(std::string_view text) {
  // Counts bytes, not characters: a single non-ASCII letter in UTF-8 is longer than one and is
  // returned unchanged.
  if (text.size() != 1) {
    return std::string(text);
  }
  char c = text[0];
  if (c >= 'A' && c <= 'Z') {
    return std::string("capital ") + c;
  }
  for (const SpokenMark& spoken : kSpokenMarks) {
    if (spoken.mark == c) {
      return std::string(spoken.name);
    }
  }
  return std::string(text);
}

AccessibilityContent accessibility_content(std::string_view text, std::string_view help,
                                           AccessibilityRole role) {
  // Help is always present in this form, even when it is an empty string.
  return internal_accessibility_content(text, std::string(help), role);
}

AccessibilityContent internal_accessibility_content(std::string_view text,
                                                    std::optional<std::string> help,
                                                    AccessibilityRole role) {
  return {.text = prepared_text(text),
          .help = std::move(help),
          .role = std::string(role_name(role)),
          .frame = std::nullopt};
}

AccessibilityContent default_action_accessibility_content(std::string_view action_debug_text) {
  // With an empty debug text only "." remains, a single mark, so it is announced as "period".
  return internal_accessibility_content(std::string(action_debug_text) + ".", std::nullopt,
                                        AccessibilityRole::Action);
}

}  // namespace vuvodo::ui_components
