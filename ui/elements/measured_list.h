#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "ui/elements/scrollable_element.h"
#include "ui/elements/uniform_list.h"

namespace vuvodo {

// The pixel scroll position of one measured list, kept by its view between frames.
class MeasuredListState {
 public:
  // Brings the item into view at the next layout.
  void scroll_to(size_t index) {
    std::lock_guard lock(mutex_);
    pending_scroll_to_ = index;
  }
  float scroll_top() const {
    std::lock_guard lock(mutex_);
    return scroll_top_;
  }

 private:
  friend class MeasuredList;
  mutable std::mutex mutex_;
  float scroll_top_ = 0;
  std::optional<size_t> pending_scroll_to_;
};

using MeasuredListStateHandle = std::shared_ptr<MeasuredListState>;

// A list whose items each take the height of their own content. Every layout builds and
// measures all of them, so it suits lists of bounded length; long lists of equal rows are
// uniform lists.
class MeasuredList final : public ScrollableElement {
 public:
  // Returns the elements of the range, in index order.
  using BuildItems = UniformList::BuildItems;

  MeasuredList(MeasuredListStateHandle state, size_t item_count, BuildItems build_items)
      : state_(std::move(state)), item_count_(item_count), build_items_(std::move(build_items)) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override;
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  std::optional<Vector2F> size() const override { return size_; }
  std::optional<ElementOrigin> origin() const override { return origin_; }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override;

  std::optional<ScrollData> scroll_data() const override;
  void scroll_lines(float delta, EventContext& cx) override;

 private:
  void scroll_by(float pixels, EventContext& cx);

  MeasuredListStateHandle state_;
  size_t item_count_;
  BuildItems build_items_;
  std::vector<ElementBox> items_;
  // Where each item starts in the content, and where the content ends.
  std::vector<float> item_tops_;
  float content_height_ = 0;
  std::optional<Vector2F> size_;
  std::optional<ElementOrigin> origin_;
  std::optional<uint16_t> top_layer_index_;
};

}  // namespace vuvodo
