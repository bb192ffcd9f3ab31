/*
 * Draws the checklist panel: a scrolling list of tip rows above a skip button, with an overlay on
 * top once every checklist tip is done. `render` takes one snapshot of the settings and passes it
 * to each part, so a frame never mixes two themes. Done marks are read from the model on each
 * draw. Clicks and keys change nothing here; they are dispatched as a `TipsAction` for
 * `handle_action`. Panel and overlay both hang from the pill's saved position, so the pill has to
 * be drawn under that name.
 */
#include <memory>
#include <utility>

#include "app/onboarding/tips/tips_view.h"
#include "app/settings/theme/element_fill.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"

namespace vorn::tips {
namespace {

using theme::to_element_fill;
using vuvodo::ElementBox;

// A done row is cut from this width: 250 - 6 for the scroll bar - 20 for the check leaves 224 for
// the text.
constexpr float kTipsPanelWidth = 250;
// At this cap the list and the 40 px skip button add up to 430, the overlay's fixed height. Change
// one and the others must follow for the overlay to cover the panel exactly.
constexpr float kTipsListMaxHeight = 390;
constexpr float kTipsScrollbarWidth = 6;
constexpr float kTipsCheckWidth = 20;
constexpr base::ColorU kTipDoneGreen{0, 142, 65, 255};
constexpr base::ColorU kTipsWhite{255, 255, 255, 255};

// Equal minimum and maximum pin the width, while the height may run from 0 to whatever the content
// needs.
vuvodo::SizeConstraint tips_exact_width(float width) {
  return {{width, 0}, {width, vuvodo::kUnbounded}};
}

// Right edge on the pill's right edge, top 10 px under its bottom.
vuvodo::OffsetPositioning under_tips_pill() {
  const std::string pill(kWelcomeTipsPillPosition);
  return vuvodo::OffsetPositioning{.x = {.saved_position_id = pill,
                                         .offset = 0,
                                         .bounded = false,
                                         .anchor = vuvodo::XAxisAnchor::Right,
                                         .child_anchor = vuvodo::XAxisAnchor::Right},
                                   .y = {.saved_position_id = pill,
                                         .offset = 10,
                                         .bounded = false,
                                         .anchor = vuvodo::YAxisAnchor::Bottom,
                                         .child_anchor = vuvodo::YAxisAnchor::Top}};
}

// Rows, scroll bar and skip button all take this shade as the base for choosing readable colours,
// so it is worked out in one place.
theme::Fill tips_list_background(const theme::VornTheme& theme) {
  return theme.background.blend(
      theme::Fill::solid(theme.foreground)
          .with_opacity(theme.detail(&theme::CustomDetails::overlay_opacity, 20)));
}

// Wraps a bare action in the `TipsAction` variant. It is captured by value because the callback
// runs on a later click, when the caller's object is gone.
template <typename A>
vuvodo::Hoverable::ClickCallback tips_dispatch(A action) {
  return [action](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
    cx.dispatch_typed_action(TipsAction{action});
  };
}

}  // namespace

ElementBox TipsView::render_tip_item(const settings::Settings& settings, std::size_t index,
                                     bool done) const {
  // `index` must be below the number of items, which is also the number of mouse states; it is not
  // checked here. `render` meets this by looping over the items.
  const TipItem& item = tip_items_[index];
  const theme::VornTheme& theme = settings.ui_builder.theme;
  const theme::Fill background = tips_list_background(theme);
  const base::ColorU text = theme.main_text_color(background).into_solid();
  // The title has the full size, the description and the shortcut label 0.8 of it: at 15 they are
  // 12.
  const float size = settings.font_size;
  vuvodo::Flex content = vuvodo::Flex::column();
  content.add_child(
      vuvodo::boxed(vuvodo::Container(vuvodo::Text(item.title, settings.ui_font_family, size)
                                          .with_properties({.weight = vuvodo::fonts::Weight::Bold})
                                          .with_color(text))
                        .with_padding({.bottom = 10})));
  content.add_child(vuvodo::boxed(
      vuvodo::Container(vuvodo::Text(item.description, settings.ui_font_family, size * 0.8f)
                            .with_soft_wrap(true)
                            .with_color(text))
          .with_padding({.bottom = 10})));
  // A row without a key gets no shortcut line at all, not an empty one.
  if (!item.keystrokes.empty()) {
    content.add_child(vuvodo::boxed(
        vuvodo::Flex::row()
            .with_child(
                vuvodo::Container(
                    vuvodo::Text("Shortcut", settings.ui_font_family, size * 0.8f).with_color(text))
                    .with_padding({.right = 10}))
            .with_child(settings.ui_builder.keyboard_shortcut(item.keystrokes).build())));
  }
  // The lambda borrows this method's locals and moves `content` out, so it may run only once and
  // only before the method returns.
  vuvodo::Hoverable row(row_mouse_states_[index], [&](const vuvodo::MouseState& state) {
    ElementBox body;
    // In a done row only the text column gets the completion tint. The check column has no fill of
    // its own, so the row's green shows through behind the icon.
    if (done) {
      body = vuvodo::boxed(
          // The scroll bar's width comes out of the text, not the check, which sits in the
          // middle of the row's height.
          vuvodo::Flex::row()
              .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
              .with_child(vuvodo::ConstrainedBox(
                  tips_exact_width(kTipsPanelWidth - kTipsScrollbarWidth - kTipsCheckWidth),
                  vuvodo::Container(std::move(content))
                      .with_padding({.top = 20, .left = 20, .bottom = 20, .right = 10})
                      .with_background(to_element_fill(theme.welcome_tips_completion_overlay()))))
              .with_child(
                  vuvodo::ConstrainedBox(tips_exact_width(kTipsCheckWidth),
                                         vuvodo::Align(vuvodo::ConstrainedBox(
                                             vuvodo::SizeConstraint::strict({13, 8}),
                                             vuvodo::Icon("svg/check-skinny.svg", kTipsWhite))))));
    } else {
      body = vuvodo::boxed(
          vuvodo::Container(std::move(content)).with_padding(vuvodo::Insets::uniform(20)));
    }
    vuvodo::Container container(std::move(body));
    // Done wins over hover, so a finished row stays green under the pointer. It can still be
    // clicked, as the handler below is attached either way.
    if (done) {
      container = std::move(container).with_background(vuvodo::Fill::solid(kTipDoneGreen));
    } else if (state.is_hovered) {
      container = std::move(container).with_background(to_element_fill(theme.accent.with_opacity(
          theme.detail(&theme::CustomDetails::block_selection_opacity, 10))));
    }
    return std::move(container).with_border(vuvodo::Border{
        .fill = to_element_fill(
            theme::Fill::solid(theme.foreground)
                .with_opacity(theme.detail(&theme::CustomDetails::split_pane_divider_opacity, 20))),
        .width = 1,
        .bottom = true});
  });
  // The click carries the row's position, and `handle_action` looks the item up by it. It must be
  // the index into `tip_items_`, not into the table of rows.
  std::move(row).on_click(tips_dispatch(tips_action::Click{index}));
  return vuvodo::boxed(std::move(row));
}

ElementBox TipsView::render_skip_button(const settings::Settings& settings) const {
  const theme::VornTheme& theme = settings.ui_builder.theme;
  const theme::Fill list = tips_list_background(theme);
  vuvodo::Hoverable button(skip_mouse_state_, [&](const vuvodo::MouseState& state) {
    const theme::Fill layer = state.is_hovered
                                  ? theme.accent.with_opacity(20)
                                  : theme::Fill::solid({0, 0, 0, 255}).with_opacity(20);
    // The layer is blended in before the text colour is picked, so contrast is judged against the
    // shade actually drawn, hovered or not.
    const theme::Fill background = list.blend(layer);
    // The height is pinned at 40 and the width left free. Padding of 10 above and below leaves 20
    // for the label.
    return vuvodo::ConstrainedBox(
        {{0, 40}, {vuvodo::kUnbounded, 40}},
        vuvodo::Container(
            vuvodo::Align(
                vuvodo::Text("Skip Welcome Tips", settings.ui_font_family, settings.ui_font_size)
                    .with_color(theme.main_text_color(background).into_solid())))
            .with_padding(vuvodo::Insets::uniform(10))
            .with_corner_radius(vuvodo::CornerRadius::pixels(8))
            .with_background(to_element_fill(background)));
  });
  std::move(button).on_click(tips_dispatch(tips_action::DismissTips{}));
  return vuvodo::boxed(std::move(button));
}

ElementBox TipsView::render_completion_overlay(const settings::Settings& settings) const {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  // The four children share the height left inside the box, 430 - 107 - 97 = 226, by weight. The
  // weights add up to 2.1, so the emoji's 1 gets about 108, each text's 0.3 about 32 and the
  // button's 0.5 about 54.
  vuvodo::Flex column =
      vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
  column.add_child(vuvodo::boxed(vuvodo::Expanded(
      1, vuvodo::Align(vuvodo::Text("🎉", settings.ui_font_family, 60).with_color(kTipsWhite)))));
  column.add_child(vuvodo::boxed(vuvodo::Expanded(
      0.3f,
      vuvodo::Align(vuvodo::Text("Complete!", settings.ui_font_family, settings.title_font_size)
                        .with_properties({.weight = vuvodo::fonts::Weight::Bold})
                        .with_color(kTipsWhite)))));
  column.add_child(vuvodo::boxed(
      vuvodo::Expanded(0.3f, vuvodo::Align(vuvodo::Text("Nice work on finishing the welcome tips!",
                                                        settings.ui_font_family, 12)
                                               .with_soft_wrap(true)
                                               .with_color(kTipsWhite)))));
  vuvodo::ui_components::Button button =
      builder.button(ui_builder::ButtonVariant::Accent, close_mouse_state_);
  // Set before the button is styled and built, since those calls consume it.
  button.content = {vuvodo::ui_components::ButtonContent::CenteredText{"Close Welcome Tips"}};
  vuvodo::Hoverable close =
      std::move(button).with_style({.width = 152, .height = 34, .font_size = 12}).build();
  // Despite its label the button sends `DismissTips`, like the skip button, and not `Close`, which
  // is what escape and losing focus lead to.
  std::move(close).on_click(tips_dispatch(tips_action::DismissTips{}));
  column.add_child(vuvodo::boxed(vuvodo::Expanded(0.5f, vuvodo::Align(std::move(close)))));
  // An alpha of 217 out of 255 is about 85%, so the finished list stays faintly visible behind the
  // message.
  return vuvodo::boxed(
      vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({kTipsPanelWidth, 430}),
                             vuvodo::Container(std::move(column))
                                 .with_padding({.top = 107, .bottom = 97})
                                 .with_corner_radius(vuvodo::CornerRadius::pixels(8))
                                 .with_background(vuvodo::Fill::solid({0, 0, 0, 217}))));
}

ElementBox TipsView::render(const vuvodo::AppContext& cx) const {
  // `settings` refers into the snapshot, so the snapshot must outlive every use of it in this
  // method.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const TipsCompleted& tips = cx.model(tips_model_);
  vuvodo::Flex rows = vuvodo::Flex::column();
  // Whether a row is done is not stored in its item, so a redraw is enough to show a newly marked
  // tip.
  for (std::size_t index = 0; index < tip_items_.size(); ++index) {
    rows.add_child(render_tip_item(settings, index, tips.uses(tip_items_[index].tip)));
  }
  const theme::VornTheme& theme = settings.ui_builder.theme;
  const theme::Fill list_background = tips_list_background(theme);
  const vuvodo::ScrollbarFills fills{
      .thumb = to_element_fill(theme.disabled_text_color(list_background)),
      .thumb_hovered = to_element_fill(theme.main_text_color(list_background)),
      .track = vuvodo::Fill::none()};
  // The list takes its own height up to the cap and scrolls beyond it.
  auto list = vuvodo::ConstrainedBox(
      {{0, 0}, {vuvodo::kUnbounded, kTipsListMaxHeight}},
      vuvodo::Scrollable(
          scrollbar_state_,
          std::make_unique<vuvodo::ClippedScrollable>(
              list_scroll_state_, vuvodo::boxed(std::move(rows)), to_element_fill(list_background)),
          fills, kTipsScrollbarWidth));
  vuvodo::Flex panel = vuvodo::Flex::column();
  panel.add_child(vuvodo::boxed(std::move(list)));
  // Added beside the scrolling list, not inside it, so the button stays in view however far the
  // rows are scrolled.
  panel.add_child(render_skip_button(settings));
  // The width is fixed on the whole panel, so list and button line up. Each key pressed is passed
  // on unfiltered, and `handle_action` decides whether it runs something.
  auto keyed = vuvodo::EventHandler(
                   vuvodo::ConstrainedBox(tips_exact_width(kTipsPanelWidth), std::move(panel)))
                   .on_keydown([](vuvodo::EventContext& ecx, const vuvodo::AppContext&,
                                  const vuvodo::Keystroke& keystroke) {
                     ecx.dispatch_typed_action(TipsAction{tips_action::KeyDown{keystroke}});
                   });
  vuvodo::Stack stack;
  stack.add_positioned_child(vuvodo::boxed(std::move(keyed)), under_tips_pill());
  // Depends on the checklist tips and not on `completed()`, which skipping also sets, so skipping
  // does not bring up the congratulations. Added second and with the same anchor, the overlay lies
  // over the panel.
  if (tips.welcome_tips_all_used()) {
    stack.add_positioned_child(render_completion_overlay(settings), under_tips_pill());
  }
  return vuvodo::boxed(std::move(stack));
}

}  // namespace vorn::tips
