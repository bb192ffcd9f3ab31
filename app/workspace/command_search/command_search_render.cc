/*
 * Draws the command search overlay: a list of results above the search field, in one panel. The
 * view supplies the shared results and the selected index, the list asks for the rows it needs,
 * and each result draws its own icon and text inside the common row layout. Dismissing the panel
 * sends an action back to the view, which turns it into a close event.
 */
#include <memory>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/workspace/command_search/command_search_view.h"
#include "base/logging.h"
#include "ui/elements/align.h"
#include "ui/elements/child_view.h"
#include "ui/elements/clipped.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/dismiss.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/icon.h"
#include "ui/elements/size_constraint.h"

namespace vorn::search {
namespace {

constexpr uint8_t kAccentOverlayOpacity = 30;

// Forces `child` to exactly `side` by `side`, which lets icons follow the font size.
vuvodo::ElementBox square(vuvodo::ElementBox child, float side) {
  return vuvodo::boxed(
      vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({side, side}), std::move(child)));
}

}  // namespace

vuvodo::ElementBox CommandSearchResult::render(bool selected,
                                               const settings::Settings& settings) const {
  // Half of the line's extra height goes above the text and half below, plus 2. With font size 10
  // and line height ratio 1.4 that is (14 - 10) / 2 + 2 = 4.
  const float w = (settings.font_size * settings.line_height_ratio - settings.font_size) / 2 + 2;
  vuvodo::Container row =
      vuvodo::Container(
          vuvodo::Flex::row()
              .with_child(
                  vuvodo::Container(square(render_icon(selected, settings), settings.font_size))
                      .with_margin({.right = 12}))
              .with_child(vuvodo::Expanded(
                  1.0f,
                  vuvodo::Container(render_item(selected, settings)).with_padding({.top = 2}))))
          .with_padding({.top = w, .left = 8, .bottom = w, .right = 8});
  // Only the selected row gets a background; the others let the panel show through.
  if (selected) {
    row = std::move(row).with_background(vuvodo::Fill::solid(settings.theme.accent.into_solid()));
  }
  return vuvodo::boxed(std::move(row));
}

namespace view {

vuvodo::ElementBox CommandSearchView::render(const vuvodo::AppContext&) const {
  const auto snapshot = settings_.read();
  const settings::Settings& current = *snapshot;
  const theme::VornTheme& theme = current.theme;
  vuvodo::ElementBox list = vuvodo::boxed(vuvodo::Empty());
  // Until a first non-empty result has set a selection, an empty element holds the list's place.
  if (selected_index_ && results_) {
    const size_t selected = *selected_index_;
    // The row callback shares ownership of the results and the settings snapshot, so both stay
    // valid for it after this function returns, even if a newer query replaces `results_`.
    std::shared_ptr<const CommandSearchResults> results = results_;
    list = vuvodo::boxed(vuvodo::UniformList(
        list_state_, results->size(),
        [results, selected, snapshot](vuvodo::ItemRange range, const vuvodo::AppContext&) {
          std::vector<vuvodo::ElementBox> rows;
          // The range is also checked against the number of results, so no row past the end is
          // read. An empty result leaves the old selected index in place, and then no row is drawn
          // at all.
          for (size_t i = range.start; i < range.end && i < results->size(); ++i) {
            rows.push_back((*results)[i]->render(i == selected, *snapshot));
          }
          return rows;
        }));
  }
  // As for a row, but with 4 added instead of 2, so the field is slightly taller: 6 in place of 4
  // for font size 10 and ratio 1.4.
  const float v = (current.font_size * current.line_height_ratio - current.font_size) / 2 + 4;
  vuvodo::Container search_bar =
      vuvodo::Container(
          vuvodo::Flex::row()
              .with_child(vuvodo::Container(square(vuvodo::boxed(vuvodo::Icon(
                                                       "svg/find.svg", {255, 255, 255, 204})),
                                                   current.font_size))
                              .with_margin({.right = 12}))
              .with_child(vuvodo::Expanded(
                  1.0f, vuvodo::Clipped(vuvodo::Container(vuvodo::ChildView(editor_.id()))
                                            .with_padding({.top = 2, .bottom = 2})))))
          .with_background(vuvodo::Fill::solid({255, 255, 255, 50}))
          .with_margin({.top = 8})
          .with_padding({.top = v, .left = 8, .bottom = v, .right = 8})
          .with_corner_radius(vuvodo::CornerRadius::percentage(50));
  // The accent is made translucent and blended over the background, so the panel is tinted but
  // still follows the theme.
  const theme::Fill overlay = theme.background.blend(theme.accent.with_opacity(
      theme.detail(&theme::CustomDetails::accent_overlay_opacity, kAccentOverlayOpacity)));
  // The width may shrink but stops at 516. The list is held at 200 high however many results there
  // are, which keeps the field from moving while the user types.
  vuvodo::Container panel =
      vuvodo::Container(
          vuvodo::ConstrainedBox({{0, 0}, {516, vuvodo::kUnbounded}},
                                 vuvodo::Flex::column()
                                     .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
                                     .with_child(vuvodo::ConstrainedBox(
                                         {{0, 200}, {vuvodo::kUnbounded, 200}}, std::move(list)))
                                     .with_child(std::move(search_bar))))
          .with_background(theme::to_element_fill(overlay))
          .with_margin({.left = 4, .bottom = 72})
          .with_padding(vuvodo::Insets::uniform(8))
          .with_corner_radius(vuvodo::CornerRadius::pixels(8));
  return vuvodo::boxed(
      vuvodo::Align(vuvodo::Dismiss(std::move(panel)).on_dismiss([](vuvodo::EventContext& cx) {
        base::logger("vorn::search::view")->info("on_dismiss called...");
        // The element has no access to the view itself, so the dismissal travels as an action;
        // `handle_action` then emits the same `Close` that Escape does.
        cx.dispatch_typed_action(CommandSearchAction{CommandSearchClose{}});
      }),
                    {-1, 1}));
}

}  // namespace view
}  // namespace vorn::search
