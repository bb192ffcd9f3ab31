/*
 * Lays out the banner's strip and passes its button presses on. `render` reads the current
 * settings and builds a row of items followed by an area that fills the remaining width and holds
 * the buttons. A click dispatches a typed action carrying the kind of dismissal, and
 * `handle_action` emits that action as the view's event. Nothing here changes what is shown after
 * a press.
 */
#include "app/widgets/banner/banner.h"

#include <algorithm>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/size_constraint.h"

namespace vorn::banner {
namespace {

using ui_builder::ButtonVariant;

// The callback holds its own copy of `kind`, so it can run long after this call returns.
vuvodo::Hoverable::ClickCallback dispatch_dismiss(DismissalKind kind) {
  return [kind](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
    cx.dispatch_typed_action(BannerAction{BannerAction::Dismiss{kind}});
  };
}

}  // namespace

// At size 14 the padding is 4, and with the first item's left margin of 14 the text starts at 18.
// At size 20 the padding is 0 and the text starts at 20.
float banner_left_padding(float font_size) { return std::max(0.0f, 18.0f - font_size); }

Banner Banner::create(watch::Receiver<settings::Settings> settings, std::vector<BannerItem> items,
                      vuvodo::ViewContext<Banner>& cx) {
  // This must come before the receiver is moved into the banner on the next line.
  settings.notify_view_on_change(cx);
  return Banner(std::move(settings), std::move(items), std::nullopt);
}

// Differs from `create` only in passing a mouse state, whose presence makes `render` add the
// second button.
Banner Banner::create_permanently_dismissible(watch::Receiver<settings::Settings> settings,
                                              std::vector<BannerItem> items,
                                              vuvodo::ViewContext<Banner>& cx) {
  settings.notify_view_on_change(cx);
  return Banner(std::move(settings), std::move(items), vuvodo::MouseStateHandle());
}

void Banner::handle_action(const BannerAction& action, vuvodo::ViewContext<Banner>& cx) {
  cx.emit(action);
}

vuvodo::ElementBox Banner::render(const vuvodo::AppContext&) const {
  // The snapshot must stay in scope for the whole render, as `settings` and `builder` are
  // references into it.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const float font_size = settings.ui_large_font_size;
  const theme::Fill background = builder.overlay_background();
  const base::ColorU text_color = builder.theme.main_text_color(background).into_solid();

  vuvodo::Flex buttons =
      vuvodo::Flex::row().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
  if (dont_show_again_mouse_state_) {
    vuvodo::ui_components::Button dont_show_again =
        builder.button(ButtonVariant::Text, *dont_show_again_mouse_state_);
    dont_show_again.content = {vuvodo::ui_components::ButtonContent::Text{"Don't show me again"}};
    buttons.add_child(
        vuvodo::boxed(vuvodo::Container(std::move(dont_show_again)
                                            .with_style({.font_size = font_size})
                                            .build()
                                            .on_click(dispatch_dismiss(DismissalKind::Permanent)))
                          .with_margin({.right = 18.0f})));
  }
  buttons.add_child(vuvodo::boxed(
      builder.animated_button(close_button_mouse_state_, "svg/close.svg", std::nullopt, 20)
          .with_style({.font_color = text_color})
          .build()
          .on_click(dispatch_dismiss(DismissalKind::Temporary))));

  vuvodo::Flex row = vuvodo::Flex::row();
  // One more than the items, for the button area.
  row.reserve_children(items_.size() + 1);
  for (const BannerItem& item : items_) {
    // Each item a large font's width from the one before, centred on the line.
    row.add_child(vuvodo::boxed(vuvodo::Align(
        vuvodo::Container(item.render(settings)).with_margin({.left = font_size}), {0, 0})));
  }
  // The expanded child takes all the width the items leave, and the alignment of 1 pushes the
  // buttons to its right end.
  row.add_child(vuvodo::boxed(vuvodo::Expanded(1.0f, vuvodo::Align(std::move(buttons), {1, 0}))));

  vuvodo::Container strip =
      vuvodo::Container(std::move(row))
          .with_background(theme::to_element_fill(background))
          .with_padding(
              {.top = 0, .left = banner_left_padding(font_size), .bottom = 0, .right = 18.0f});
  // The least and greatest heights are equal, so the content cannot change the strip's height:
  // size 14 gives 42. The width is left open to the parent.
  const float height = 3.0f * font_size;
  return vuvodo::boxed(
      vuvodo::ConstrainedBox({{0, height}, {vuvodo::kUnbounded, height}}, std::move(strip)));
}

}  // namespace vorn::banner
