/*
 * Turns text, style and highlight ranges into a container: the ranges are sorted and handed to the
 * text element, and the margin goes around it.
 */
#include "ui/ui_components/wrappable_text.h"

#include <algorithm>
#include <utility>

#include "ui/ui_components/styled_elements.h"

namespace vuvodo::ui_components {

WrappableText WrappableText::with_highlights(std::vector<size_t> indices, Highlight highlight) && {
  highlights.clear();
  highlights.push_back({highlight, std::move(indices)});
  return std::move(*this);
}

WrappableText WrappableText::with_style(const UiComponentStyles& override_style) && {
  style = UiComponentStyles::merge(style, override_style);
  return std::move(*this);
}

Container WrappableText::build() && {
  // The text element wants its ranges in ascending order; ranges without indices go first.
  std::stable_sort(highlights.begin(), highlights.end(),
                   [](const HighlightedRange& a, const HighlightedRange& b) {
                     // Two empty ranges must compare as equal, so an empty b gives false even when
                     // a is empty too; past this line b has an index for front(). Ranges starting
                     // at 7, 2 and none end up as none, 2, 7.
                     if (b.highlight_indices.empty()) return false;
                     return a.highlight_indices.empty() ||
                            a.highlight_indices.front() < b.highlight_indices.front();
                   });
  Text label = styled_text(std::move(text), style, 0)
                   .with_properties(
                       {fonts::Style::Normal, style.font_weight.value_or(fonts::Weight::Normal)})
                   .with_soft_wrap(soft_wrap)
                   .with_highlights(std::move(highlights));
  // Without a margin in the style the insets are all zero.
  return Container(std::move(label)).with_margin(style.margin.value_or(Coords{}).to_insets());
}

}  // namespace vuvodo::ui_components
