/*
 * Builds the element tree of the shared-blocks page from the view's current state. The request
 * state decides the main content: a line of text, or a scrolling list whose rows are made on
 * demand from a copy of the blocks. Toasts, the open overflow menu and the unshare dialog are then
 * stacked over that content in this order. Clicks change nothing here; they dispatch a
 * ShowBlocksAction, and a later render shows the result.
 */
#include <fmt/format.h>

#include <limits>
#include <utility>

#include "app/config/service_endpoints.h"
#include "app/settings/theme/element_fill.h"
#include "app/workspace/settings_modal/show_blocks_view.h"
#include "ui/elements/align.h"
#include "ui/elements/child_view.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/dismiss.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"

namespace vorn::settings_modal {
namespace {

// The content is saved under this name and the toasts look it up, so both uses must keep the same
// string.
constexpr const char* kShowBlocksModalPosition = "show_blocks_view:modal";
constexpr float kShowBlocksInf = std::numeric_limits<float>::infinity();
// The bar and the gaps of 5 and 3 around it.
constexpr float kShowBlocksScrollbarWidth = 8.5f;

// Finishes a hoverable as an element that sends `action` when clicked. The action is held by value
// because the click comes after the render that made it, and each click dispatches it afresh, so
// the element can be clicked more than once.
vuvodo::ElementBox show_blocks_click(vuvodo::Hoverable hoverable, ShowBlocksAction action) {
  return vuvodo::boxed(std::move(hoverable).on_click(
      [action = std::move(action)](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                   vuvodo::Vector2F) { cx.dispatch_typed_action(action); }));
}

}  // namespace

// Lays out the question with its two buttons in a fixed box of 300 by 220; the padding of 20 on
// each side leaves 260 by 180 for the column. Nothing here names the block: ConfirmUnshare carries
// no id, so the view itself must remember which block was asked about.
vuvodo::ElementBox ShowBlocksView::render_confirm_delete_block_dialog(
    const settings::Settings& settings) const {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  // Each button takes a mouse state kept in the view, since the elements are rebuilt on every
  // render and could not carry hover or press from one to the next.
  auto button = [&](ui_builder::ButtonVariant variant, const vuvodo::MouseStateHandle& state,
                    const char* label, ShowBlocksAction action) {
    auto styled = builder.button(variant, state);
    styled.content = {vuvodo::ui_components::ButtonContent::Text{label}};
    return show_blocks_click(std::move(styled).build(), std::move(action));
  };
  auto buttons =
      vuvodo::Flex::row()
          .with_child(button(ui_builder::ButtonVariant::Basic, cancel_button_mouse_state_, "Cancel",
                             ShowBlocksAction{ShowBlocksAction::CancelUnshare{}}))
          .with_child(vuvodo::Container(
                          button(ui_builder::ButtonVariant::Accent, unshare_button_mouse_state_,
                                 "Unshare", ShowBlocksAction{ShowBlocksAction::ConfirmUnshare{}}))
                          .with_padding({.left = 10}));
  auto column =
      vuvodo::Flex::column()
          .with_child(vuvodo::Align(builder.span("Unshare block")
                                        .with_style({.font_size = settings.ui_large_font_size})
                                        .build(),
                                    {0, -1}))
          .with_child(vuvodo::Container(
                          builder
                              .paragraph("Are you sure you want to unshare this block?\n\nIt will "
                                         "no longer be accessible by link and will be permanently "
                                         "deleted from Vorn servers.")
                              .with_style({.font_size = settings.ui_font_size * 1.16f})
                              .build())
                          .with_padding({.top = 9}))
          .with_child(vuvodo::Container(vuvodo::Align(std::move(buttons), {0, -1}))
                          .with_padding({.top = 20}));
  // Dismiss wraps the centred box, so a click beside the dialog counts as leaving it.
  return vuvodo::boxed(
      vuvodo::Dismiss(vuvodo::Align(vuvodo::ConstrainedBox(
                                        vuvodo::SizeConstraint::strict({300, 220}),
                                        vuvodo::Container(std::move(column))
                                            .with_padding(vuvodo::Insets::uniform(20))
                                            .with_corner_radius(vuvodo::CornerRadius::pixels(4))
                                            .with_background(theme::to_element_fill(
                                                builder.overlay_background()))),
                                    {0, 0}))
          .on_dismiss([](vuvodo::EventContext& cx) {
            // The same action as the Cancel button sends, so both ways out leave the view in the
            // same state.
            cx.dispatch_typed_action(ShowBlocksAction{ShowBlocksAction::CancelUnshare{}});
          }));
}

vuvodo::ElementBox ShowBlocksView::render(const vuvodo::AppContext&) const {
  // One snapshot serves the whole render. `current` refers into it, and the row builder below
  // takes its own copy, so rows made later use the same settings as the rest of the page.
  const auto snapshot = settings_.read();
  const settings::Settings& current = *snapshot;
  const ui_builder::UiBuilder& builder = current.ui_builder;
  const theme::Fill surface = builder.overlay_background();

  vuvodo::ElementBox content;
  auto text = [&](std::string message) {
    return vuvodo::boxed(builder.span(std::move(message)).build());
  };
  // Without a service nothing is asked, and the page says why.
  const GetBlocksForUserRequestState no_service =
      blocks_request::Failed{std::string(kNoSharedBlocksServiceText)};
  // Each branch sets `content`. The state visited is `no_service` when no service is configured,
  // which hides whatever request_state_ holds at that moment.
  std::visit(
      [&](const auto& state) {
        using S = std::decay_t<decltype(state)>;
        if constexpr (std::is_same_v<S, blocks_request::NotStarted>) {
          content = text("You don't have any shared blocks yet.");
        } else if constexpr (std::is_same_v<S, blocks_request::Loading>) {
          content = text("Getting blocks...");
        } else if constexpr (std::is_same_v<S, blocks_request::Failed>) {
          content = text(state.message);
        } else {
          // Loaded blocks may include some that is_listed() leaves out, so the size of the vector
          // is not the number of rows.
          const auto listed = static_cast<std::size_t>(
              std::count_if(state.blocks.begin(), state.blocks.end(),
                            [](const UserOwnedBlock& block) { return block.is_listed(); }));
          // Reached also when blocks were loaded but none of them is listed; the text is the same
          // as before the first request.
          if (listed == 0) {
            content = text("You don't have any shared blocks yet.");
            return;
          }
          // Captures copies, not references, because the list may ask for a range after this
          // function has returned.
          auto build = [blocks = state.blocks, snapshot](vuvodo::ItemRange range,
                                                         const vuvodo::AppContext&) {
            std::vector<vuvodo::ElementBox> rows;
            // Two counters run side by side: `index` is the place in the full vector,
            // `listed_position` the place among the visible rows. With blocks A, B, C where B is
            // not listed, the range 1 to 2 skips A at position 0, passes B without counting it,
            // and yields C with position 1 and index 2.
            std::size_t listed_position = 0;
            for (std::size_t index = 0; index < blocks.size(); ++index) {
              if (!blocks[index].is_listed()) continue;
              if (listed_position >= range.start && listed_position < range.end) {
                // The first argument counts from the start of the range, the second is the index
                // in the full vector. Actions address blocks by the latter, so swapping the two
                // would act on the wrong block once the list is scrolled or a block is left out.
                rows.push_back(UserOwnedBlock::render(listed_position - range.start, index,
                                                      blocks[index], *snapshot));
              }
              ++listed_position;
            }
            return rows;
          };
          const vuvodo::ScrollbarFills fills{
              .thumb = theme::to_element_fill(current.theme.disabled_text_color(surface)),
              .thumb_hovered = theme::to_element_fill(current.theme.main_text_color(surface)),
              .track = vuvodo::Fill::none(),
          };
          // The scroll and list states belong to the view, so the scroll position outlives this
          // render. `listed` must come from the same is_listed() test as the builder uses, or the
          // list would ask for rows the builder cannot supply.
          content = vuvodo::boxed(vuvodo::Scrollable(
              scroll_state_, std::make_unique<vuvodo::UniformList>(list_state_, listed, build),
              fills, kShowBlocksScrollbarWidth));
        }
      },
      channel::service_configured() ? request_state_ : no_service);

  // Later children lie over earlier ones, so the content goes in first. It also has to save its
  // position for the toasts placed against it.
  auto stack = vuvodo::Stack().with_child(
      vuvodo::SavePosition(vuvodo::Container(std::move(content)), kShowBlocksModalPosition));
  // The toasts are at least 400 wide with no upper limit, and are placed by an offset of 20 from
  // the bottom left corner of the content.
  stack.add_positioned_child(
      vuvodo::boxed(
          vuvodo::Align(vuvodo::ConstrainedBox({{400, 0}, {kShowBlocksInf, kShowBlocksInf}},
                                               vuvodo::ChildView(toast_stack_.id())),
                        {0, -1})),
      vuvodo::OffsetPositioning::offset_from_bottom_left_of_stack_child(
          kShowBlocksModalPosition, {0, 20}, false, vuvodo::ChildAnchor::TopLeft));
  // The menu is placed against the saved position that carries the block's index in its name, such
  // as "show_blocks_view:overflow_2" for index 2. The row's overflow button has to be saved under
  // exactly this name.
  if (overflow_menu_open_) {
    stack.add_positioned_child(
        vuvodo::boxed(vuvodo::ChildView(overflow_menu_.id())),
        vuvodo::OffsetPositioning::offset_from_bottom_left_of_stack_child(
            fmt::format("show_blocks_view:overflow_{}", overflow_menu_open_->index), {0, 2}, false,
            vuvodo::ChildAnchor::TopLeft)
            .flipping());
  }
  // Added last, so the dialog covers the list, the toasts and the menu.
  if (confirm_unshare_) stack.add_child(render_confirm_delete_block_dialog(current));
  return vuvodo::boxed(std::move(stack));
}

}  // namespace vorn::settings_modal
