#pragma once

#include <cstddef>
#include <span>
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

// A keystroke, or a sequence of them, drawn as a row of key caps: each keystroke's modifiers
// first in the order ctrl, shift, meta, alt, cmd, each cap styled alike, a wider gap between
// the keystrokes of a sequence.
struct KeyboardShortcut {
  // The extra space before each later keystroke of a sequence.
  static constexpr float kStrokeGap = 8.0f;

  std::vector<Key> keys;
  vuvodo::ui_components::UiComponentStyles style;
  // The indices in `keys` where a later keystroke of the sequence begins.
  std::vector<size_t> stroke_starts;

  // The style must name a font family.
  static KeyboardShortcut create(const vuvodo::Keystroke& keystroke,
                                 vuvodo::ui_components::UiComponentStyles style);
  static KeyboardShortcut create(std::span<const vuvodo::Keystroke> sequence,
                                 vuvodo::ui_components::UiComponentStyles style);

  KeyboardShortcut with_style(const vuvodo::ui_components::UiComponentStyles& override_style) &&;
  vuvodo::Flex build() &&;
};

}  // namespace vorn::shortcut
