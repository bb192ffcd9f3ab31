/*
 * Stores a tab's panes as a tree of splits and answers where panes lie, who their neighbours are
 * and how space is shared. Edits and searches walk down from the root; the recursive results tell
 * the level above whether to stop, go on or act itself. Pixel sizes are not stored here: they are
 * looked up from the last layout, and a resize turns them back into flex weights. Whatever changes
 * a branch's children must change its dividers in step, and `PaneData` keeps the pane count in
 * line with the tree.
 */
#include "app/workspace/pane_group/pane_tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vorn::pane_group {
namespace {

std::vector<Divider> dividers_between(std::size_t child_count) {
  // Three children get two dividers. The check for zero keeps the unsigned subtraction from
  // wrapping to a huge count.
  return std::vector<Divider>(child_count > 0 ? child_count - 1 : 0);
}

void append_panes(const PaneNode& node, std::vector<PaneId>& panes) {
  if (auto pane = node.pane()) {
    panes.push_back(*pane);
    return;
  }
  for (const PaneChild& child : node.branch()->children) {
    append_panes(child.node, panes);
  }
}

// The divider beside child `index`: the one after it, or the one before it for the last child.
std::size_t divider_beside(std::size_t index, std::size_t divider_count) {
  // With three children and two dividers, children 0, 1 and 2 give dividers 0, 1 and 1. With no
  // dividers the subtraction wraps and `index` comes back, so `remove` checks for that first and
  // `move_divider` refuses it by its own range check.
  return std::min(index, divider_count - 1);
}

std::optional<vuvodo::Vector2F> node_size(const PaneNode& node, PanePositions positions) {
  if (const PaneBranch* branch = node.branch()) {
    return branch->size(positions);
  }
  if (auto rect = positions(pane_position_id(*node.pane()))) {
    return rect->size();
  }
  return std::nullopt;
}

}  // namespace

std::string pane_position_id(PaneId pane) { return fmt::format("Pane:{}", pane); }

PaneBranch::PaneBranch(PaneId existing, PaneId added, Direction direction)
    : dividers(1), axis(axis_of(direction)) {
  if (points_before(direction)) {
    std::swap(existing, added);
  }
  children.push_back({kNewPaneFlex, PaneNode::leaf(existing)});
  children.push_back({kNewPaneFlex, PaneNode::leaf(added)});
}

PaneBranch::PaneBranch(Axis branch_axis, std::vector<PaneChild> branch_children)
    : children(std::move(branch_children)),
      dividers(dividers_between(children.size())),
      axis(branch_axis) {}

bool PaneBranch::split(PaneId target, PaneId added, Direction direction) {
  for (std::size_t k = 0; k < children.size(); ++k) {
    PaneNode& node = children[k].node;
    if (PaneBranch* inner = node.branch()) {
      if (inner->split(target, added, direction)) {
        return true;
      }
      continue;
    }
    if (node.pane() != target) {
      continue;
    }
    if (axis_of(direction) != axis) {
      // Only the node is replaced; the weight sits beside it in the child, so the new branch fills
      // exactly the space the leaf had.
      node = PaneNode{PaneBranch(target, added, direction)};
      return true;
    }
    const std::size_t at = points_before(direction) ? k : k + 1;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(at),
                    {kNewPaneFlex, PaneNode::leaf(added)});
    // Index k fits both sides. Splitting B of [A, B, C] to the left gives [A, N, B, C], to the
    // right [A, B, N, C]; in both the new divider 1 lies between B and N, and the old ones keep
    // their neighbours, ids and mouse state.
    dividers.insert(dividers.begin() + static_cast<std::ptrdiff_t>(k), Divider{});
    return true;
  }
  return false;
}

std::vector<PaneId> PaneBranch::get_children() const {
  std::vector<PaneId> panes;
  for (const PaneChild& child : children) {
    append_panes(child.node, panes);
  }
  return panes;
}

// Asks the innermost branch first. If the pane is there but has no neighbour on that side, this
// level tries again with the whole inner branch as the starting point: in a row of A and a column
// [B, C], left of C finds nothing in the column, then A in the row.
PaneSearch PaneBranch::pane_by_direction(PaneId pane, Direction direction) const {
  for (std::size_t k = 0; k < children.size(); ++k) {
    const PaneNode& node = children[k].node;
    if (const PaneBranch* inner = node.branch()) {
      PaneSearch inner_answer = inner->pane_by_direction(pane, direction);
      if (std::holds_alternative<PaneAbsent>(inner_answer)) {
        continue;
      }
      if (std::holds_alternative<FoundPane>(inner_answer)) {
        return inner_answer;
      }
      return resolve_neighbour(k, direction);
    }
    if (node.pane() == pane) {
      return resolve_neighbour(k, direction);
    }
  }
  return PaneAbsent{};
}

PaneSearch PaneBranch::resolve_neighbour(std::size_t index, Direction direction) const {
  if (axis_of(direction) != axis) {
    return NoNeighbourHere{};
  }
  std::optional<PaneId> neighbour;
  if (points_before(direction)) {
    if (index == 0) {
      return NoNeighbourHere{};
    }
    // Enters the neighbour from its near end in tree order: left of C in a row of a column [A, B]
    // and C is B, while a move to the right enters at the first pane.
    neighbour = children[index - 1].node.last_pane();
  } else {
    if (index + 1 == children.size()) {
      return NoNeighbourHere{};
    }
    neighbour = children[index + 1].node.first_pane();
  }
  if (!neighbour) {
    return PaneAbsent{};
  }
  return FoundPane{*neighbour};
}

std::optional<vuvodo::Vector2F> PaneBranch::size(PanePositions positions) const {
  vuvodo::Vector2F total{0, 0};
  bool first = true;
  for (const PaneChild& child : children) {
    const std::optional<vuvodo::Vector2F> extent = node_size(child.node, positions);
    if (!extent) {
      // One unmeasured pane voids the whole sum, since a partial size would skew a resize.
      return std::nullopt;
    }
    // Extents add up along the axis, and the first child stands for the other one: 200x300 beside
    // 150x300 gives 350x300.
    if (axis == Axis::Horizontal) {
      total.x += extent->x;
      total.y = first ? extent->y : total.y;
    } else {
      total.y += extent->y;
      total.x = first ? extent->x : total.x;
    }
    first = false;
  }
  return total;
}

bool PaneBranch::adjust_pane_size(vuvodo::EntityId divider_id, PanePositions positions,
                                  float delta) {
  for (std::size_t i = 0; i < dividers.size(); ++i) {
    if (dividers[i].id == divider_id) {
      move_divider(i, positions, delta);
      return true;
    }
  }
  for (PaneChild& child : children) {
    if (PaneBranch* inner = child.node.branch()) {
      if (inner->adjust_pane_size(divider_id, positions, delta)) {
        return true;
      }
    }
  }
  return false;
}

bool PaneBranch::adjust_pane_size_by_id(PaneId pane, Axis step_axis, PanePositions positions,
                                        float delta) {
  for (std::size_t k = 0; k < children.size(); ++k) {
    PaneNode& node = children[k].node;
    const bool holds_pane = node.branch() != nullptr ? node.branch()->adjust_pane_size_by_id(
                                                           pane, step_axis, positions, delta)
                                                     : node.pane() == pane;
    if (!holds_pane) {
      continue;
    }
    // The pane is below, but this branch runs the other way, so the level above is told to act
    // with this branch as its child. For B in a column inside a row, a horizontal step thus moves
    // the row's divider beside the column.
    if (axis != step_axis) {
      return true;
    }
    move_divider(divider_beside(k, dividers.size()), positions, delta);
    // Stops the outer levels from moving a divider of their own, even when the move was refused.
    return false;
  }
  return false;
}

void PaneBranch::move_divider(std::size_t index, PanePositions positions, float delta) {
  if (index + 1 >= children.size() || std::abs(delta) < std::numeric_limits<float>::epsilon()) {
    return;
  }
  auto extent = [&](const PaneChild& child) -> std::optional<float> {
    const std::optional<vuvodo::Vector2F> size = node_size(child.node, positions);
    if (!size) {
      return std::nullopt;
    }
    return axis == Axis::Horizontal ? size->x : size->y;
  };
  const std::optional<float> a = extent(children[index]);
  const std::optional<float> b = extent(children[index + 1]);
  // A pane not laid out yet gives nothing to measure against.
  if (!a || !b || *a + delta < kMinimumPaneExtent || *b - delta < kMinimumPaneExtent) {
    return;
  }
  // Only the pair's combined weight is shared out anew, so the other siblings keep their space.
  // Extents 300 and 100 with flexes 1 and 1, moved by 10, give 310 / 400 * 2 = 1.55 and 0.45; a
  // move by 60 is refused because it would leave 40.
  const PaneFlex sum = children[index].flex + children[index + 1].flex;
  PaneFlex first = (*a + delta) / (*a + *b) * sum;
  // Clamping would let a NaN through, so it is replaced first; the bounds keep both weights from
  // going negative.
  first = std::isnan(first) ? 0.0F : std::clamp(first, 0.0F, sum);
  children[index].flex = first;
  children[index + 1].flex = sum - first;
}

std::optional<PaneId> PaneNode::pane() const {
  if (const PaneId* pane = std::get_if<PaneId>(&value)) {
    return *pane;
  }
  return std::nullopt;
}

bool PaneNode::remove(PaneId pane) {
  PaneBranch* self = branch();
  if (self == nullptr) {
    return false;
  }
  auto& children = self->children;
  for (std::size_t k = 0; k < children.size(); ++k) {
    PaneNode& node = children[k].node;
    if (node.branch() != nullptr) {
      // Recurses through the node, not its branch, because a branch left with one child has to be
      // replaced in the node that holds it.
      if (node.remove(pane)) {
        return true;
      }
      continue;
    }
    if (node.pane() != pane) {
      continue;
    }
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(k));
    if (!self->dividers.empty()) {
      // Removing B from [A, B, C] drops the divider after it, and A and C keep the first one;
      // removing C drops the one before it.
      self->dividers.erase(self->dividers.begin() +
                           static_cast<std::ptrdiff_t>(divider_beside(k, self->dividers.size())));
    }
    if (children.size() == 1) {
      // The survivor lives inside the value being overwritten, so it is moved out first. The
      // assignment ends the life of `children`, so nothing may touch it afterwards. The parent's
      // weight for this node stays as it was.
      PaneNode only = std::move(children.front().node);
      *this = std::move(only);
    }
    return true;
  }
  return false;
}

bool PaneNode::contains(PaneId target) const {
  if (const PaneBranch* self = branch()) {
    return std::any_of(self->children.begin(), self->children.end(),
                       [&](const PaneChild& child) { return child.node.contains(target); });
  }
  return pane() == target;
}

std::optional<PaneId> PaneNode::first_pane() const {
  if (const PaneBranch* self = branch()) {
    if (self->children.empty()) {
      return std::nullopt;
    }
    return self->children.front().node.first_pane();
  }
  return pane();
}

std::optional<PaneId> PaneNode::last_pane() const {
  if (const PaneBranch* self = branch()) {
    if (self->children.empty()) {
      return std::nullopt;
    }
    return self->children.back().node.last_pane();
  }
  return pane();
}

std::optional<PaneId> PaneData::split(PaneId target, Direction direction,
                                      base::FunctionRef<PaneId()> create_pane) {
  if (!root.contains(target)) {
    return std::nullopt;
  }
  const PaneId added = create_pane();
  // The check above has found the target, so the branch's result needs no look. The pane is made
  // before the tree changes.
  if (PaneBranch* branch = root.branch()) {
    branch->split(target, added, direction);
  } else {
    root = PaneNode{PaneBranch(target, added, direction)};
  }
  ++pane_count;
  return added;
}

bool PaneData::remove(PaneId pane) {
  if (!root.remove(pane)) {
    return false;
  }
  // Stops at zero, since the count is unsigned.
  pane_count = pane_count > 0 ? pane_count - 1 : 0;
  return true;
}

}  // namespace vorn::pane_group
