#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "base/channel.h"
#include "ui/elements/scrollable_element.h"

namespace vuvodo {

// The scroll position of one list, in items, kept by its view between frames.
class UniformListState {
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
  void set_scroll_top(float value) {
    std::lock_guard lock(mutex_);
    scroll_top_ = value;
  }

 private:
  friend class UniformList;
  mutable std::mutex mutex_;
  float scroll_top_ = 0;  // 2.5: item 2 is half scrolled out at the top
  std::optional<size_t> pending_scroll_to_;
};

using UniformListStateHandle = std::shared_ptr<UniformListState>;

// Half-open index range [start, end).
struct ItemRange {
  size_t start = 0;
  size_t end = 0;
  friend bool operator==(const ItemRange&, const ItemRange&) = default;
};

// A list whose items share one height; each layout builds only the items in view.
class UniformList final : public ScrollableElement {
 public:
  // Returns the elements of the range, in index order.
  using BuildItems = std::function<std::vector<ElementBox>(ItemRange, const AppContext&)>;

  UniformList(UniformListStateHandle state, size_t item_count, BuildItems build_items)
      : state_(std::move(state)), item_count_(item_count), build_items_(std::move(build_items)) {}

  // Reports the built range on every layout.
  UniformList&& notify_visible_items(base::Sender<ItemRange> sender) && {
    visible_items_sender_ = std::move(sender);
    return std::move(*this);
  }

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
  void report_visible_items(ItemRange range);
  void scroll_by(float delta, EventContext& cx);

  UniformListStateHandle state_;
  size_t item_count_;
  BuildItems build_items_;
  std::optional<base::Sender<ItemRange>> visible_items_sender_;
  std::vector<ElementBox> items_;
  std::optional<float> item_height_;
  // Not floored at 0: a list shorter than its viewport has a negative one.
  std::optional<float> max_scroll_top_;
  std::optional<Vector2F> size_;
  std::optional<ElementOrigin> origin_;
  std::optional<uint16_t> top_layer_index_;
};

}  // namespace vuvodo
