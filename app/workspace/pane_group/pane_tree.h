#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/workspace/pane_group/direction.h"
#include "base/function_ref.h"
#include "ui/common/entity_id.h"
#include "ui/common/geometry.h"
#include "ui/elements/mouse_state.h"

namespace vorn::pane_group {

// A pane is named by the id of the view it shows.
using PaneId = vuvodo::EntityId;

// A child's weight within its branch: along the branch's axis each child gets the space the
// dividers leave in proportion to its flex over the sum of its siblings' flexes.
using PaneFlex = app_state::PaneFlex;

// The flex of every child this tree creates.
inline constexpr PaneFlex kNewPaneFlex = 1.0F;
// No divider move leaves a pane narrower (or lower) than this, in logical pixels.
inline constexpr float kMinimumPaneExtent = 50.0F;
// How far one keyboard resize moves a divider, in logical pixels.
inline constexpr float kResizeStep = 10.0F;

// Lies between two neighbouring children; its mouse state keeps hover and press across frames.
// Not copyable: a copy would share the id and the mouse state.
struct Divider {
  Divider() = default;
  Divider(const Divider&) = delete;
  Divider& operator=(const Divider&) = delete;
  Divider(Divider&&) = default;
  Divider& operator=(Divider&&) = default;

  vuvodo::EntityId id = vuvodo::EntityId::next();
  vuvodo::MouseStateHandle mouse_state;
};

// The rectangle a pane had in the last layout, looked up by the name it was saved under
// (`pane_position_id`); none before the pane was first laid out.
using PanePositions = base::FunctionRef<std::optional<vuvodo::RectF>(const std::string&)>;

// "Pane:" and the pane's id: the name under which a pane's laid-out rectangle is saved.
std::string pane_position_id(PaneId pane);

// The answer of a neighbour search in one subtree.
struct FoundPane {
  PaneId pane;
  friend bool operator==(const FoundPane&, const FoundPane&) = default;
};
// The pane is in the subtree but has no neighbour on that side at this level.
struct NoNeighbourHere {
  friend bool operator==(const NoNeighbourHere&, const NoNeighbourHere&) = default;
};
// The pane is not in the subtree.
struct PaneAbsent {
  friend bool operator==(const PaneAbsent&, const PaneAbsent&) = default;
};
using PaneSearch = std::variant<FoundPane, NoNeighbourHere, PaneAbsent>;

struct PaneChild;

// A split: two or more children in screen order (left to right or top to bottom) with one
// divider between each two neighbours. A child may be a branch on the same axis.
struct PaneBranch {
  // The branch a split of `existing` towards `direction` makes: [existing, added] for Right and
  // Down, [added, existing] for Left and Up.
  PaneBranch(PaneId existing, PaneId added, Direction direction);
  // A branch of these children, with a fresh divider between each two.
  PaneBranch(Axis axis, std::vector<PaneChild> children);

  // Puts `added` directly beside `target` towards `direction`; a split across this branch's
  // axis replaces the target's leaf by a new branch that keeps the leaf's flex. False, changing
  // nothing, when the target is not in this subtree.
  bool split(PaneId target, PaneId added, Direction direction);

  // Every pane of the subtree in tree order: from the top left as they lie on screen.
  std::vector<PaneId> get_children() const;

  PaneSearch pane_by_direction(PaneId pane, Direction direction) const;

  // The subtree's laid-out width and height, dividers not counted; none while a pane of it has
  // not been laid out.
  std::optional<vuvodo::Vector2F> size(PanePositions positions) const;

  // Moves the divider `divider_id` by `delta` along its branch's axis (positive: right or down),
  // refusing a move that would leave either neighbour below the minimum extent. True when the
  // divider is in this subtree, whether or not it moved.
  bool adjust_pane_size(vuvodo::EntityId divider_id, PanePositions positions, float delta);

  // Moves, by `delta`, a divider of `pane` in the innermost branch on the path to the pane whose
  // axis is `axis`: the one after the pane, or before it when the pane is last. The result only
  // serves the recursion: true while the pane was found but no branch of that axis acted yet.
  bool adjust_pane_size_by_id(PaneId pane, Axis axis, PanePositions positions, float delta);

  std::vector<PaneChild> children;
  // One fewer than the children; divider i lies between child i and child i + 1.
  std::vector<Divider> dividers;
  Axis axis;

 private:
  PaneSearch resolve_neighbour(std::size_t index, Direction direction) const;
  void move_divider(std::size_t index, PanePositions positions, float delta);
};

// A pane or a split of panes.
struct PaneNode {
  // Defined after `PaneChild`: making a node needs the destructor of a branch's children.
  static PaneNode leaf(PaneId pane);

  // The leaf's pane; none for a branch.
  std::optional<PaneId> pane() const;
  const PaneBranch* branch() const { return std::get_if<PaneBranch>(&value); }
  PaneBranch* branch() { return std::get_if<PaneBranch>(&value); }

  // Removes the pane from a branch; a branch left with one child is replaced here by that
  // child. A leaf refuses: the last pane is not the tree's to remove.
  bool remove(PaneId pane);

  bool contains(PaneId pane) const;
  std::optional<PaneId> first_pane() const;
  std::optional<PaneId> last_pane() const;

  std::variant<PaneId, PaneBranch> value;
};

struct PaneChild {
  PaneFlex flex = kNewPaneFlex;
  PaneNode node;
};

inline PaneNode PaneNode::leaf(PaneId pane) { return PaneNode{pane}; }

// A tab's tree with the count of its panes.
struct PaneData {
  // Splits `target` towards `direction` with the pane that `create_pane` makes, turning a lone
  // root leaf into a branch. `create_pane` starts a session, so it is called only once the tree
  // is known to hold the target; none, with nothing created, when it does not.
  std::optional<PaneId> split(PaneId target, Direction direction,
                              base::FunctionRef<PaneId()> create_pane);
  // Removes a pane other than the last; false when the tree does not hold it or it is the last.
  bool remove(PaneId pane);

  PaneNode root;
  std::size_t pane_count = 1;
};

}  // namespace vorn::pane_group
