#pragma once

#include <string>
#include <variant>
#include <vector>

#include "ui/common/keystroke.h"
#include "ui/elements/align.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vorn::shortcut {

// One key cap: a modifier, or the keystroke's own key.
struct Key {
  struct Cmd {};
  struct Alt {};
  struct Ctrl {};
  struct Shift {};
  struct Meta {};
  struct Other {
    std::string key;
  };
  std::variant<Cmd, Alt, Ctrl, Shift, Meta, Other> kind;

  // What the cap shows: a modifier's symbol, or the key with arrows and tab spelled out.
  std::string text() const;
  // The cap on the style's box, with the style's margin outside the box.
  vuvodo::Container render(const vuvodo::ui_components::UiComponentStyles& style) const;
};

// A keystroke drawn as a row of key caps, modifiers first in the order ctrl, shift, meta, alt,
// cmd, each cap styled alike.
struct KeyboardShortcut {
  std::vector<Key> keys;
  vuvodo::ui_components::UiComponentStyles style;

  // The style must name a font family.
  static KeyboardShortcut create(const vuvodo::Keystroke& keystroke,
                                 vuvodo::ui_components::UiComponentStyles style);

  KeyboardShortcut with_style(const vuvodo::ui_components::UiComponentStyles& override_style) &&;
  vuvodo::Flex build() &&;
};

}  // namespace vorn::shortcut
