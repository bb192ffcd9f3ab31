/*
 * Builds the bar as a row of two boxes of fixed size, foreground first, whose widths add up to the
 * style's width.
 */
#include "ui/ui_components/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/fatal.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"

namespace vuvodo::ui_components {
namespace {

// The strict constraint sets the size, as the Empty child brings no content to take one from.
ElementBox part(float width, float height, const Fill& fill) {
  return boxed(ConstrainedBox(SizeConstraint::strict({width, height}),
                              Container(Empty()).with_background(fill)));
}

}  // namespace

ProgressBar ProgressBar::with_style(const UiComponentStyles& override_style) && {
  style = UiComponentStyles::merge(style, override_style);
  return std::move(*this);
}

Flex ProgressBar::build() && {
  // Asks whether each field is present, not what it holds, so a width of 0 passes.
  if (!style.width || !style.height || !style.foreground || !style.background) {
    base::fatal("A progress bar needs a width, a height, a foreground and a background");
  }
  // Beyond 0..1 one part would get a negative width.
  float fraction = std::isnan(progress) ? 0 : std::clamp(progress, 0.0f, 1.0f);
  // At a width of 200, progress 0.25 fills 50 and leaves 150. NaN needed its own test above, since
  // std::clamp would hand it back unchanged.
  float filled = fraction * *style.width;
  Flex row = Flex::row()
                 .with_main_axis_size(MainAxisSize::Min)
                 .with_main_axis_alignment(MainAxisAlignment::Start)
                 .with_cross_axis_alignment(CrossAxisAlignment::Start);
  // Both parts are added even when one has no width, so the row has two children at every
  // progress.
  row.add_child(part(filled, *style.height, *style.foreground));
  row.add_child(part(*style.width - filled, *style.height, *style.background));
  return row;
}

}  // namespace vuvodo::ui_components
