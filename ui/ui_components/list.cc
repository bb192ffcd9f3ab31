/*
 * Stacks the items as lines of text in a column, each with its bullet or number in the same string
 * as the item, so that prefix and text wrap together.
 */
#include "ui/ui_components/list.h"

#include <fmt/format.h>

#include <utility>

#include "ui/elements/container.h"
#include "ui/ui_components/styled_elements.h"

namespace vuvodo::ui_components {

List List::with_style(const UiComponentStyles& override_style) && {
  style = UiComponentStyles::merge(style, override_style);
  return std::move(*this);
}

Flex List::build() && {
  Flex column = Flex::column()
                    .with_main_axis_size(MainAxisSize::Min)
                    .with_main_axis_alignment(MainAxisAlignment::Start)
                    .with_cross_axis_alignment(CrossAxisAlignment::Start);
  column.reserve_children(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    // The index starts at 0 and the numbers at 1: items "a" and "b" become "1 a" and "2 b".
    std::string line =
        bulleted ? fmt::format("\u2022 {}", items[i]) : fmt::format("{} {}", i + 1, items[i]);
    // The padding belongs to each line, so with the default of 2 neighbouring texts are 4 apart. A
    // padding in the style replaces the default as a whole, not side by side.
    column.add_child(
        boxed(Container(styled_text(std::move(line), style, 14).with_soft_wrap(true))
                  .with_padding(style.padding.value_or(Coords::uniform(2)).to_insets())));
  }
  return column;
}

}  // namespace vuvodo::ui_components
