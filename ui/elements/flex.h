/*
 * Declares the row and column container and the wrapper that makes a child flexible. A Flex is
 * started with row() or column(), configured through calls on the temporary, and filled with boxed
 * children. Expanded does no sharing itself: it publishes its factor as parent data, which the
 * layout of Flex looks up to tell flexible children from fixed ones.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/elements/element.h"
#include "ui/elements/parent_element.h"
#include "ui/elements/wrapper_element.h"

namespace vuvodo {

enum class Axis : uint8_t { Horizontal, Vertical };
// Min ends the flex where its children end; Max takes the whole main axis, and only then is there
// free space to align with.
enum class MainAxisSize : uint8_t { Min, Max };
enum class MainAxisAlignment : uint8_t { Start, SpaceBetween, SpaceEvenly, Center, End };
// Stretch acts on fixed children only; flexible ones keep the cross minimum the flex itself was
// given.
enum class CrossAxisAlignment : uint8_t { Center, Start, End, Stretch };

// A row or column. Children wrapped in `Expanded` share the main-axis space the others leave,
// in proportion to their flex factors.
class Flex final : public SizedElement, public ParentElement<Flex> {
 public:
  static Flex row() { return Flex(Axis::Horizontal); }
  static Flex column() { return Flex(Axis::Vertical); }

  // Callable on an rvalue only, and returns a new Flex moved from this one, so the result must be
  // used.
  Flex with_main_axis_size(MainAxisSize size) && {
    main_axis_size_ = size;
    return std::move(*this);
  }
  Flex with_main_axis_alignment(MainAxisAlignment alignment) && {
    main_axis_alignment_ = alignment;
    return std::move(*this);
  }
  Flex with_cross_axis_alignment(CrossAxisAlignment alignment) && {
    cross_axis_alignment_ = alignment;
    return std::move(*this);
  }

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override;
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override;

  void add_child(ElementBox child) { children_.push_back(std::move(child)); }
  // `count` is the number of children still to come, while vector::reserve wants the total.
  void reserve_children(size_t count) { children_.reserve(children_.size() + count); }
  size_t child_count() const { return children_.size(); }

 private:
  explicit Flex(Axis axis) : axis_(axis) {}

  float main(Vector2F v) const { return axis_ == Axis::Horizontal ? v.x : v.y; }
  float cross(Vector2F v) const { return axis_ == Axis::Horizontal ? v.y : v.x; }
  // The inverse of main() and cross(): in a column, along(30, 5) is {5, 30}.
  Vector2F along(float main, float cross) const {
    return axis_ == Axis::Horizontal ? Vector2F{main, cross} : Vector2F{cross, main};
  }

  // Set by layout, read by paint; the cross components are 0.
  struct LayoutState {
    Vector2F spacing;
    Vector2F leading_offset;
  };

  std::vector<ElementBox> children_;
  Axis axis_;
  MainAxisSize main_axis_size_ = MainAxisSize::Min;
  MainAxisAlignment main_axis_alignment_ = MainAxisAlignment::Start;
  CrossAxisAlignment cross_axis_alignment_ = CrossAxisAlignment::Start;
  // Empty until the first layout, which is how paint detects a missing one.
  std::optional<LayoutState> layout_state_;
};

// A child of a `Flex` that takes a share of the space the fixed children leave.
class Expanded final : public WrapperElement {
 public:
  Expanded(float flex, ElementBox child) : WrapperElement(std::move(child)), flex_(flex) {}
  template <ElementType E>
  Expanded(float flex, E child) : Expanded(flex, boxed(std::move(child))) {}

  // The member's type has to match the float that Flex::layout asks for, or the child would no
  // longer be found to be flexible.
  std::optional<AnyRef> parent_data() const override { return AnyRef::of(flex_); }

 private:
  float flex_;
};

}  // namespace vuvodo
