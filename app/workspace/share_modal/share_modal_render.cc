/*
 * Builds the dialog's element tree from the view's current state: a title row with the close
 * button, an explanation with a link, the scrollable preview of the chosen block, and a footer
 * whose text and button come from share_footer. Building the tree leaves that state alone; button
 * clicks and dismissal dispatch a ShareModalAction, which handle_action turns into changes. The
 * footer's position is saved under a name so that the toast stack can be placed below it, and a
 * dark layer lies behind the whole dialog.
 */
#include <limits>
#include <string>
#include <utility>

#include "app/config/service_endpoints.h"
#include "app/config/web_pages.h"
#include "app/settings/theme/element_fill.h"
#include "app/workspace/share_modal/share_footer.h"
#include "app/workspace/share_modal/share_modal.h"
#include "app/workspace/share_modal/single_block.h"
#include "ui/elements/align.h"
#include "ui/elements/child_view.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/dismiss.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/save_position.h"
#include "ui/elements/scrollable.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"
#include "ui/ui_components/link.h"

namespace vorn::share_modal {
namespace {

// Used as a maximum height, so the toasts may grow as tall as they need.
constexpr float kShareModalInf = std::numeric_limits<float>::infinity();
// Both the SavePosition around the footer and the toasts' anchors use this name; if they differed,
// the toasts would have nothing to hang on.
constexpr const char* kShareModalFooterPosition = "share_modal:footer";
// The scroll bar's thumb; with the insets on both sides its track is 12 wide.
constexpr float kShareModalThumbWidth = 7;

// Makes a hoverable element send the action on each click. The handler keeps its own copy, so it
// can fire more than once.
vuvodo::ElementBox share_modal_click(vuvodo::Hoverable hoverable, ShareModalAction action) {
  return vuvodo::boxed(std::move(hoverable).on_click(
      [action = std::move(action)](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                   vuvodo::Vector2F) { cx.dispatch_typed_action(action); }));
}

}  // namespace

vuvodo::ElementBox ShareModal::render(const vuvodo::AppContext&) const {
  // Held for the whole method: the theme, the builder and the font settings used below are read
  // through references into this snapshot, so they all come from the same settings.
  const auto snapshot = settings_.read();
  const settings::Settings& current = *snapshot;
  const theme::VornTheme& theme = current.theme;
  const ui_builder::UiBuilder& builder = current.ui_builder;
  // The box is painted with this fill, and the text colours are derived from it so that they suit
  // it.
  const theme::Fill overlay = builder.overlay_background();
  const vuvodo::Fill outline = theme::to_element_fill(builder.outline_color());
  const base::ColorU main_text = theme.main_text_color(overlay).into_solid();
  const base::ColorU sub_text = theme.sub_text_color(overlay).into_solid();

  // Header: the title and the close icon.
  auto header =
      vuvodo::Flex::row()
          .with_main_axis_size(vuvodo::MainAxisSize::Max)
          .with_main_axis_alignment(vuvodo::MainAxisAlignment::SpaceBetween)
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
          .with_child(vuvodo::Expanded(
              1, vuvodo::Text("Share Block with people", current.ui_font_family, 26)
                     .with_properties({vuvodo::fonts::Style::Normal, vuvodo::fonts::Weight::Medium})
                     .with_color(main_text)))
          .with_child(share_modal_click(
              builder.animated_button(close_button_, "svg/close.svg", std::nullopt, 24).build(),
              share_modal_action::Close{}));

  // Explanation and the documentation link.
  const ui_builder::LinkStyles link_styles = builder.link_styles();
  // The mouse state is a member of the view, as for the two buttons, because the elements are
  // rebuilt on each render and could not carry it over themselves.
  vuvodo::ui_components::Link docs{
      .text = "click here.",
      .url = std::string(web_pages::kDocumentationUrl) + "features/blocks#actions-on-a-block",
      .default_style = link_styles.normal,
      .hovered_style = link_styles.hovered,
      .clicked_style = link_styles.clicked,
      .mouse_state = docs_link_};
  auto explanation =
      vuvodo::Flex::column()
          .with_child(
              vuvodo::Container(builder
                                    .span("Create a link to your Block and share it with your "
                                          "coworker(s) or community.")
                                    .with_style({.font_size = 14})
                                    .build())
                  .with_margin({.bottom = 5}))
          .with_child(
              vuvodo::Flex::row()
                  .with_main_axis_size(vuvodo::MainAxisSize::Max)
                  .with_child(builder
                                  .span("You can un-share the Block at any time via the Settings "
                                        "menu. For more information, ")
                                  .with_style({.font_size = 14})
                                  .build())
                  .with_child(std::move(docs).with_style({.font_size = 14}).build()));

  // The preview of the block.
  vuvodo::ElementBox preview = vuvodo::boxed(vuvodo::Empty());
  // Without a chosen block the empty element stays and goes into the same Expanded slot, so the
  // layout around it does not change.
  if (selected_block_) {
    // Worked out against theme.background, which is also the track's fill, and not against the
    // overlay used for the dialog's text.
    const vuvodo::ScrollbarFills fills{
        .thumb = theme::to_element_fill(theme.disabled_text_color(theme.background)),
        .thumb_hovered = theme::to_element_fill(theme.main_text_color(theme.background)),
        .track = theme::to_element_fill(theme.background),
    };
    // The preview gets the ChosenBlock, not an index, as positions in the list may have shifted
    // since the modal opened. scroll_top_ is the value last stored by a Scroll action, or 0 after
    // opening on another block.
    preview =
        vuvodo::boxed(vuvodo::Scrollable(scroll_state_,
                                         std::make_unique<SingleBlock>(SingleBlockArgs{
                                             .model = model_,
                                             .block = *selected_block_,
                                             .colors = colors_,
                                             .size_info = size_info_,
                                             .background = theme::to_element_fill(theme.background),
                                             .font_family = current.monospace_font_family,
                                             .font_size = current.font_size,
                                             .line_height_ratio = current.line_height_ratio,
                                             .scroll_top = scroll_top_}),
                                         fills, kShareModalThumbWidth));
  }

  auto inner =
      vuvodo::Flex::column()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
          .with_child(vuvodo::Container(std::move(header)).with_margin({.bottom = 20}))
          .with_child(vuvodo::Container(std::move(explanation)).with_margin({.bottom = 20}))
          .with_child(vuvodo::Expanded(1, std::move(preview)));

  // Footer: the status box and the one button.
  const ShareFooter footer = share_footer(request_state_, channel::service_configured());
  vuvodo::ElementBox status = vuvodo::boxed(vuvodo::Empty());
  // In the NotStarted state there is no text, so no box is drawn; the empty element still goes
  // into the row's Expanded slot, which keeps the button at the far end.
  if (footer.status) {
    status = vuvodo::boxed(
        vuvodo::Container(
            vuvodo::Flex::row()
                .with_main_axis_size(vuvodo::MainAxisSize::Max)
                .with_child(vuvodo::Expanded(
                    1, vuvodo::Text(*footer.status, current.ui_font_family, current.ui_font_size)
                           .with_color(footer.status_in_main_color ? main_text : sub_text))))
            .with_background(theme::to_element_fill(theme.background))
            .with_border(vuvodo::Border::all(1, outline))
            .with_padding(vuvodo::Insets::uniform(12))
            .with_margin({.right = 20})
            .with_corner_radius(vuvodo::CornerRadius::pixels(4)));
  }
  auto button = builder.button(ui_builder::ButtonVariant::Accent, link_button_);
  button.content = {vuvodo::ui_components::ButtonContent::Text{std::string(footer.button_label)}};
  // A missing action disables the button here and also leaves it without a click handler below.
  // Both happen while a request is pending.
  button.disabled = !footer.button_action;
  // The fixed width keeps the button the same size when its label changes, say from "Create and
  // Copy Link" to "Pending".
  button = std::move(button).with_style({.font_family_id = builder.ui_font_family,
                                         .width = 172,
                                         .font_size = 14,
                                         .padding = {{11, 11, 20, 20}}});
  vuvodo::ElementBox button_element =
      footer.button_action ? share_modal_click(std::move(button).build(), *footer.button_action)
                           : vuvodo::boxed(std::move(button).build());
  auto footer_row = vuvodo::Flex::row()
                        .with_main_axis_size(vuvodo::MainAxisSize::Max)
                        .with_child(vuvodo::Expanded(1, std::move(status)))
                        .with_child(std::move(button_element));

  // The upper part takes the free height, which keeps the footer at the bottom however short the
  // preview is.
  auto outer =
      vuvodo::Flex::column()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
          .with_child(vuvodo::Expanded(1, std::move(inner)))
          .with_child(vuvodo::SavePosition(vuvodo::Container(std::move(footer_row))
                                               .with_margin({.top = 20})
                                               .with_corner_radius(vuvodo::CornerRadius::pixels(
                                                   8, vuvodo::CornerRadius::Corners::Bottom)),
                                           kShareModalFooterPosition));

  auto box = vuvodo::Container(std::move(outer))
                 .with_background(theme::to_element_fill(overlay))
                 .with_border(vuvodo::Border::all(1, outline))
                 .with_margin(vuvodo::Insets::uniform(35))
                 .with_padding(vuvodo::Insets::uniform(30))
                 .with_corner_radius(vuvodo::CornerRadius::pixels(8));
  // The two pairs are the smallest and the largest size: the width is fixed at 862 and the height
  // may go up to 627. The container's margin of 35 lies within that, so the painted box is 862 -
  // 70 = 792 wide. Dismissing takes the same path as the close button, through a Close action.
  auto frame =
      vuvodo::Align(vuvodo::Dismiss(vuvodo::ConstrainedBox({{862, 0}, {862, 627}}, std::move(box)))
                        .on_dismiss([](vuvodo::EventContext& cx) {
                          cx.dispatch_typed_action(ShareModalAction{share_modal_action::Close{}});
                        }),
                    {0, 0});

  // Centres the toasts on the footer horizontally and puts their top edge 15 below its bottom
  // edge.
  vuvodo::OffsetPositioning below_footer;
  below_footer.x = {kShareModalFooterPosition, 0, false, vuvodo::XAxisAnchor::Middle,
                    vuvodo::XAxisAnchor::Middle};
  below_footer.y = {kShareModalFooterPosition, 15, false, vuvodo::YAxisAnchor::Bottom,
                    vuvodo::YAxisAnchor::Top};
  // The frame goes in first: its footer supplies the position that the toasts, added after it, are
  // placed against.
  auto stack = vuvodo::Stack().with_child(std::move(frame));
  stack.add_positioned_child(
      vuvodo::boxed(vuvodo::ConstrainedBox({{250, 0}, {250, kShareModalInf}},
                                           vuvodo::ChildView(toast_stack_.id()))),
      below_footer);
  // Black at 179 of 255, about 70 percent opaque, so what lies behind the dialog stays faintly
  // visible.
  return vuvodo::boxed(
      vuvodo::Container(std::move(stack)).with_background(vuvodo::Fill::solid({0, 0, 0, 179})));
}

}  // namespace vorn::share_modal
