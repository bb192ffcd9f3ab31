#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "app/widgets/menu/menu_item_element.h"
#include "ui/elements/wrapper_element.h"

namespace vorn::menu {

// What one entry needs side by side: its label, its shortcut and whether it has a copy button.
struct EntryParts {
  vuvodo::ElementBox label;
  std::optional<vuvodo::ElementBox> shortcut;
  bool copy_button = false;
};

// Lays the menu out at its own width, or wider where an entry's label and shortcut need more:
// they are measured here, where text is shaped as it is drawn, so no shortcut is cut off.
class MenuWidth final : public vuvodo::WrapperElement {
 public:
  MenuWidth(float min_width, std::vector<EntryParts> entries, vuvodo::ElementBox child)
      : WrapperElement(std::move(child)), min_width_(min_width), entries_(std::move(entries)) {}

  vuvodo::Vector2F layout(vuvodo::SizeConstraint constraint, vuvodo::LayoutContext& cx,
                          const vuvodo::AppContext& app) override {
    float width = min_width_;
    for (EntryParts& entry : entries_) width = std::max(width, needed(entry, cx, app));
    width = std::ceil(std::min(width, constraint.max.x));
    return child().layout({{width, 0}, {width, vuvodo::kUnbounded}}, cx, app);
  }

 private:
  static float natural_width(vuvodo::Element& part, vuvodo::LayoutContext& cx,
                             const vuvodo::AppContext& app) {
    const vuvodo::Vector2F size =
        part.layout({{0, 0}, {vuvodo::kUnbounded, vuvodo::kUnbounded}}, cx, app);
    return std::isfinite(size.x) ? size.x : 0;
  }

  static float needed(EntryParts& entry, vuvodo::LayoutContext& cx, const vuvodo::AppContext& app) {
    const float label = natural_width(*entry.label, cx, app);
    // The label takes four fifths of what the shortcut leaves when a copy button shares it.
    float room = entry.copy_button ? std::max(label * 5 / 4, label + kCopyButtonSize) : label;
    if (entry.shortcut) room += natural_width(**entry.shortcut, cx, app);
    return room + 2 * kItemHorizontalPadding + 2 * kRowInset;
  }

  float min_width_;
  std::vector<EntryParts> entries_;
};

}  // namespace vorn::menu
