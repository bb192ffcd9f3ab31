/*
 * Turns keystrokes into a row of key caps. create flattens a sequence into one list of keys and
 * remembers where each later keystroke begins, with_style can adjust the style in between, and
 * build renders the caps and widens the gap at the remembered places. with_style and build work on
 * an rvalue, so a named shortcut has to be moved into them.
 */
#include "app/settings/shortcut/keyboard_shortcut.h"

#include <algorithm>

#include <utility>

#include "ui/common/linux_key_bindings.h"
#include "ui/elements/constrained_box.h"
#include "ui/ui_components/styled_elements.h"
#include "ui/ui_components/wrappable_text.h"

namespace vorn::shortcut {
namespace {

using vuvodo::ui_components::UiComponentStyles;

// Arrows keep their glyphs: a cap is too narrow for "Right".
std::string other_key_text(const std::string& key) {
  if (key == "up") return "↑";
  if (key == "down") return "↓";
  if (key == "left") return "←";
  if (key == "right") return "→";
  // The arrow names match only as whole words, so a key such as "upx" ends up here.
  return vuvodo::displayed_key_name(key);
}

std::string name(bool vuvodo::Keystroke::*modifier) {
  return std::string(vuvodo::displayed_modifier_name(modifier));
}

}  // namespace

std::string Key::text() const {
  // There is one overload per alternative of kind; an alternative added without one here fails to
  // compile.
  struct Visitor {
    std::string operator()(const Cmd&) const { return name(&vuvodo::Keystroke::cmd); }
    std::string operator()(const Alt&) const { return name(&vuvodo::Keystroke::alt); }
    std::string operator()(const Ctrl&) const { return name(&vuvodo::Keystroke::ctrl); }
    std::string operator()(const Shift&) const { return name(&vuvodo::Keystroke::shift); }
    std::string operator()(const Meta&) const { return name(&vuvodo::Keystroke::meta); }
    std::string operator()(const Other& other) const { return other_key_text(other.key); }
  };
  return std::visit(Visitor{}, kind);
}

vuvodo::Container Key::render(const UiComponentStyles& style) const {
  // The text and the cap both use this copy without a margin. With the margin left in, it would be
  // applied inside the fixed size below and shrink the visible cap.
  UiComponentStyles unmargined = style;
  unmargined.margin.reset();
  vuvodo::Align text(
      vuvodo::ui_components::WrappableText{.text = this->text(), .style = unmargined}.build(),
      {0, 0});

  // The margin goes outside the cap, once.
  vuvodo::Container cap =
      vuvodo::ui_components::styled_container(vuvodo::boxed(std::move(text)), unmargined);

  vuvodo::ConstrainedBox sized(vuvodo::ui_components::styled_size(style), std::move(cap));

  vuvodo::Container outer(vuvodo::Align(std::move(sized), {0, 0}));
  if (style.margin) outer = std::move(outer).with_margin(style.margin->to_insets());
  return outer;
}

KeyboardShortcut KeyboardShortcut::create(const vuvodo::Keystroke& keystroke,
                                          UiComponentStyles style) {
  // The span points at the caller's keystroke only during this call, since the key text is copied
  // into the result.
  return create(std::span(&keystroke, 1), std::move(style));
}

KeyboardShortcut KeyboardShortcut::create(std::span<const vuvodo::Keystroke> sequence,
                                          UiComponentStyles style) {
  KeyboardShortcut shortcut{.keys = {}, .style = std::move(style), .stroke_starts = {}};
  for (const vuvodo::Keystroke& keystroke : sequence) {
    // Has to run before this keystroke's caps are added, because the current size is the index of
    // its first cap. Ctrl-X followed by P gives the keys Ctrl, X, P and the starts {2}; the first
    // keystroke records nothing.
    if (!shortcut.keys.empty()) shortcut.stroke_starts.push_back(shortcut.keys.size());
    if (keystroke.ctrl) shortcut.keys.push_back({Key::Ctrl{}});
    if (keystroke.shift) shortcut.keys.push_back({Key::Shift{}});
    if (keystroke.meta) shortcut.keys.push_back({Key::Meta{}});
    if (keystroke.alt) shortcut.keys.push_back({Key::Alt{}});
    if (keystroke.cmd) shortcut.keys.push_back({Key::Cmd{}});
    shortcut.keys.push_back({Key::Other{keystroke.key}});
  }
  return shortcut;
}

KeyboardShortcut KeyboardShortcut::with_style(const UiComponentStyles& override_style) && {
  style = UiComponentStyles::merge(style, override_style);
  return std::move(*this);
}

vuvodo::Flex KeyboardShortcut::build() && {
  vuvodo::Flex row = vuvodo::Flex::row();
  row.reserve_children(keys.size());
  // A wider gap before each later keystroke of a sequence, so "Ctrl X" then "P" reads as two.
  UiComponentStyles next_stroke = style;
  // A missing margin counts as zero, so the gap appears without one too. A left margin of 3
  // becomes 11 at the start of a later keystroke.
  vuvodo::ui_components::Coords margin = style.margin.value_or(vuvodo::ui_components::Coords{});
  margin.left += kStrokeGap;
  next_stroke.margin = margin;
  for (size_t i = 0; i < keys.size(); ++i) {
    // create never records index 0, so the row does not begin with the wider gap.
    const bool starts_stroke = std::find(stroke_starts.begin(), stroke_starts.end(), i) !=
                               stroke_starts.end();
    row.add_child(vuvodo::boxed(keys[i].render(starts_stroke ? next_stroke : style)));
  }
  return row;
}

}  // namespace vorn::shortcut
