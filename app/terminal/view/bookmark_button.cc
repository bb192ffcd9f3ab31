/*
 * Builds the bookmark buttons that sit beside laid-out blocks. The list function decides which
 * blocks show a button and hands those to the single-button function, which draws from the hover
 * state and the bookmarked flag. Clicking changes nothing here: it dispatches a BookmarkBlock
 * action carrying the block's index, and a later render shows the result through the bookmarked
 * list.
 */
#include "app/terminal/view/bookmark_button.h"

#include <algorithm>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/settings/ui_builder/info_tooltip.h"
#include "app/terminal/elements/terminal_action.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"
#include "ui/elements/stack.h"

namespace vorn::terminal {
namespace {

constexpr float kIconSize = 26;
constexpr float kTooltipLift = 5;
constexpr const char* kTooltipText = "Bookmark this block to quickly scroll to it";

}  // namespace

vuvodo::ElementBox render_bookmark_element(BlockIndex index,
                                           const vuvodo::MouseStateHandle& hover_state,
                                           bool bookmarked, const settings::Settings& settings) {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::Fill overlay = builder.overlay_background();
  const base::ColorU color = bookmarked ? settings.theme.accent.into_solid()
                                        : settings.theme.sub_text_color(overlay).into_solid();
  const char* icon = bookmarked ? "svg/bookmark_filled.svg" : "svg/bookmark.svg";
  return vuvodo::boxed(
      vuvodo::Hoverable(hover_state, [&](const vuvodo::MouseState& state) {
        auto container =
            vuvodo::Container(
                vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({kIconSize, kIconSize}),
                                       vuvodo::Icon(icon, color)))
                .with_corner_radius(vuvodo::CornerRadius::pixels(5));
        // The background also stays while the button is held down, even if the pointer has left
        // it; the tooltip below needs a real hover.
        if (state.is_hovered || state.is_clicked) {
          container = std::move(container).with_background(theme::to_element_fill(overlay));
        }
        vuvodo::Stack stack;
        stack.add_child(vuvodo::boxed(std::move(container)));
        if (state.is_hovered) {
          stack.add_positioned_child(vuvodo::boxed(builder.tool_tip(kTooltipText).build()),
                                     ui_builder::tooltip_above(kTooltipLift));
        }
        return stack;
      }).on_click([index](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
        cx.dispatch_typed_action(TerminalAction(terminal_action::BookmarkBlock{index}));
      }));
}

std::vector<vuvodo::ElementBox> render_bookmark_elements(const std::vector<BlockIndex>& indices,
                                                         std::optional<BlockIndex> hovered,
                                                         const BlockListMouseStates& mouse_states,
                                                         const std::vector<BlockIndex>& bookmarked,
                                                         const settings::Settings& settings) {
  std::vector<vuvodo::ElementBox> buttons;
  buttons.reserve(indices.size());
  for (const BlockIndex index : indices) {
    const auto state = mouse_states.bookmark_indicators.find(index);
    // Binary search needs the bookmarked list in ascending order, which is how
    // Bookmarks::indices() returns it; an unsorted list could miss bookmarks.
    const bool is_bookmarked = std::binary_search(bookmarked.begin(), bookmarked.end(), index);
    // An empty hovered compares unequal to every index, so without a hover only bookmarked blocks
    // pass. For indices 3, 4, 5 with 4 hovered and 5 bookmarked, all having a hover state, the
    // result is null, outline, filled.
    if (state == mouse_states.bookmark_indicators.end() || (!is_bookmarked && hovered != index)) {
      // The null entry keeps the result aligned with the indices, so position i still belongs to
      // the i-th block.
      buttons.emplace_back();
      continue;
    }
    buttons.push_back(render_bookmark_element(index, state->second, is_bookmarked, settings));
  }
  return buttons;
}

}  // namespace vorn::terminal
