#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>

#include "ui/common/event.h"
#include "ui/common/geometry.h"
#include "ui/common/type_id.h"
#include "ui/elements/size_constraint.h"
#include "ui/scene/element_origin.h"

namespace vuvodo {

class AppContext;
class LayoutContext;
class AfterLayoutContext;
class PaintContext;
class EventContext;

// The element-facing form of an input event; the same variants and fields.
using DispatchedEvent = event::Event;

// A node of a view's rendered element tree. Each frame the presenter lays the tree out, runs
// after-layout over it, paints it into the scene, and between frames offers it input events.
// An element owns its children; trees are single-threaded and never shared.
class Element {
 public:
  virtual ~Element() = default;

  // Measures the element and its children; stores and returns the chosen size.
  virtual Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) = 0;
  // A second pass once the whole window tree is laid out; containers forward it.
  virtual void after_layout(AfterLayoutContext& /*cx*/, const AppContext& /*app*/) {}
  // Records the element's origin and draws it and its children.
  virtual void paint(Vector2F origin, PaintContext& cx, const AppContext& app) = 0;
  // The size of the last layout and the origin of the last paint.
  virtual std::optional<Vector2F> size() const = 0;
  virtual std::optional<ElementOrigin> origin() const = 0;
  // Data this element offers the container above it, recognised by its type.
  virtual std::optional<AnyRef> parent_data() const { return std::nullopt; }
  // True when the element or a descendant handled the event.
  virtual bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                              const AppContext& app) = 0;

  std::optional<uint16_t> z_index() const;
  std::optional<RectF> bounds() const;

  // The parent data as a T, or null when there is none of that type.
  template <typename T>
  const T* parent_data_as() const {
    auto data = parent_data();
    return data ? data->downcast<T>() : nullptr;
  }
};

using ElementBox = std::unique_ptr<Element>;

template <typename E>
concept ElementType = std::derived_from<E, Element>;

template <ElementType E>
ElementBox boxed(E element) {
  return std::make_unique<E>(std::move(element));
}

// Holds the size and origin of elements that keep their own.
class SizedElement : public Element {
 public:
  std::optional<Vector2F> size() const override { return size_; }
  std::optional<ElementOrigin> origin() const override { return origin_; }

 protected:
  Vector2F store_size(Vector2F size) {
    size_ = size;
    return size;
  }
  // Records the origin with the scene's active layer.
  void record_origin(Vector2F origin, const PaintContext& cx);
  // The stored size; stops the program with `message` before the first layout.
  Vector2F size_at_paint(const char* message) const;

  std::optional<Vector2F> size_;
  std::optional<ElementOrigin> origin_;
};

}  // namespace vuvodo
