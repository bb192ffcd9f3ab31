/*
 * Turns a tree of panes and dividers into nested flex elements and routes left presses on them to
 * the shared PaneTreeActions. render_pane_branch calls itself for an inner branch, so the elements
 * nest as the pane tree does. Each pane saves its rectangle under its position name, which a
 * divider drag can look up to learn the current shares. The tree is only read here: a flex changed
 * elsewhere shows once the branch is rendered again.
 */
#include "app/workspace/pane_group/pane_tree_element.h"

#include <utility>

#include "app/settings/theme/fill.h"
#include "ui/elements/align.h"
#include "ui/elements/child_view.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/rect.h"
#include "ui/elements/save_position.h"
#include "ui/elements/size_constraint.h"

namespace vorn::pane_group {
namespace {

using vuvodo::ElementBox;

// The divider's share of the foreground colour when the theme does not say.
constexpr uint8_t kDefaultDividerOpacity = 20;

constexpr vuvodo::Vector2F kTopLeft{-1, -1};

ElementBox render_pane(PaneId pane, const std::shared_ptr<const PaneTreeActions>& actions) {
  // A view can lay out wider than its share (fixed paddings in a narrow pane); the pane still
  // takes exactly its share, so the dividers after it stay in place and a drag measures the
  // share it set.
  vuvodo::Align held_to_share(vuvodo::ChildView(pane), kTopLeft);
  // SavePosition goes around the Align, not the view, so the saved rectangle is the share and not
  // the size the view asked for.
  return vuvodo::boxed(
      vuvodo::EventHandler(vuvodo::SavePosition(std::move(held_to_share), pane_position_id(pane)))
          .on_left_mouse_down([actions, pane](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                              vuvodo::Vector2F) { actions->activate(cx, pane); }));
}

ElementBox render_divider(const Divider& divider, Axis axis, const theme::VornTheme& theme,
                          const std::shared_ptr<const PaneTreeActions>& actions) {
  // The opacity is a percentage applied to the foreground's alpha: the default 20 turns 255 into
  // 51.
  const base::ColorU color = theme::scale_alpha(
      theme.foreground,
      theme.detail(&theme::CustomDetails::split_pane_divider_opacity, kDefaultDividerOpacity));
  const bool side_by_side = axis == Axis::Horizontal;
  const vuvodo::SizeConstraint thickness =
      side_by_side
          ? vuvodo::SizeConstraint{{kDividerThickness, 0}, {kDividerThickness, vuvodo::kUnbounded}}
          : vuvodo::SizeConstraint{{0, kDividerThickness}, {vuvodo::kUnbounded, kDividerThickness}};
  // The builder borrows color and thickness by reference, so it may run only before this function
  // returns. The press handler runs later and therefore copies the id, the axis and the shared
  // actions.
  return vuvodo::boxed(
      vuvodo::Hoverable(
          divider.mouse_state,
          [&](vuvodo::MouseState&) {
            return vuvodo::EventHandler(
                       vuvodo::ConstrainedBox(
                           thickness, vuvodo::Rect().with_background(vuvodo::Fill::solid(color))))
                .on_left_mouse_down([actions, id = divider.id, axis](vuvodo::EventContext& cx,
                                                                     const vuvodo::AppContext&,
                                                                     vuvodo::Vector2F position) {
                  actions->start_resizing(cx, DraggedBorder{id, axis, position});
                });
          })
          .with_cursor(side_by_side ? vuvodo::Cursor::ResizeLeftRight
                                    : vuvodo::Cursor::ResizeUpDown));
}

}  // namespace

ElementBox render_pane_branch(const PaneBranch& branch, const theme::VornTheme& theme,
                              const std::shared_ptr<const PaneTreeActions>& actions) {
  vuvodo::Flex flex =
      branch.axis == Axis::Horizontal ? vuvodo::Flex::row() : vuvodo::Flex::column();
  flex.reserve_children(branch.children.size() + branch.dividers.size());
  for (std::size_t i = 0; i < branch.children.size(); ++i) {
    const PaneChild& child = branch.children[i];
    const PaneBranch* inner = child.node.branch();
    // Children are Expanded and dividers are not, so a divider keeps its 4 pixels and the children
    // split the rest: in 604 pixels, flexes 1.1 and 0.9 share 600 as 330 and 270.
    flex.add_child(vuvodo::boxed(
        vuvodo::Expanded(child.flex, inner != nullptr ? render_pane_branch(*inner, theme, actions)
                                                      : render_pane(*child.node.pane(), actions))));
    // Branches hold one divider fewer than children, so three children give c0 d0 c1 d1 c2 with
    // nothing after the last.
    if (i < branch.dividers.size()) {
      flex.add_child(render_divider(branch.dividers[i], branch.axis, theme, actions));
    }
  }
  return vuvodo::boxed(std::move(flex));
}

}  // namespace vorn::pane_group
