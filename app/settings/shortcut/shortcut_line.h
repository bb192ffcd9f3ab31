#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/color.h"
#include "ui/elements/constrained_box.h"
#include "ui/fonts/font_id.h"

namespace vorn::shortcut {

// A small key picture of the shortcut screen: a glyph or key name on a faint box.
struct ShortcutIcon {
  const char* text = "";
  float width = 0;

  // The text at alpha 100 on a box of the colour at alpha 30, exactly `width` by `height`.
  vuvodo::ConstrainedBox render_shortcut_icon(vuvodo::fonts::FamilyId family, base::ColorU color,
                                              float font_size, float height) const;
};

// One line of the shortcut screen: a label with its key icons at the right, or a gap.
struct Shortcut {
  struct Labeled {
    std::string label;
    // The icons live as long as the program.
    std::vector<const ShortcutIcon*> icons;
  };
  struct Spacer {
    float width = 0;
  };
  std::variant<Labeled, Spacer> value;
};

vuvodo::ConstrainedBox render_shortcut(const Shortcut& shortcut, vuvodo::fonts::FamilyId family,
                                       base::ColorU color, float font_size, float height);

}  // namespace vorn::shortcut
