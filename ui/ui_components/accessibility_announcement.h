#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/common/accessibility_content.h"

namespace vuvodo::ui_components {

// What an announced thing is; its name is also its display text.
enum class AccessibilityRole : uint8_t {
  Button,
  Checkbox,
  Help,
  Image,
  Link,
  List,
  MenuItem,
  Menu,
  Popover,
  Scrollarea,
  Text,
  Textarea,
  Textfield,
  Window,
  Action,
};

std::string_view role_name(AccessibilityRole role);

// The spoken form of a text that is not blank: a single capital letter is "capital" and the
// letter, a single punctuation mark its name; anything longer is left as it is.
std::string string_announcement(std::string_view text);

// A content to announce, its text prepared for speech (a blank text is spelled out), without a
// frame; the help text is optional in the second form.
AccessibilityContent accessibility_content(std::string_view text, std::string_view help,
                                           AccessibilityRole role);
AccessibilityContent internal_accessibility_content(std::string_view text,
                                                    std::optional<std::string> help,
                                                    AccessibilityRole role);

// What a typed action that reports nothing of its own announces: its debug text and a period.
AccessibilityContent default_action_accessibility_content(std::string_view action_debug_text);

}  // namespace vuvodo::ui_components
