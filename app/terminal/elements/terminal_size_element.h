#pragma once

#include <optional>

#include "app/terminal/elements/latest_value.h"
#include "ui/elements/element.h"

namespace vorn::terminal {

// The size the terminal content may use, in pixels; the view derives rows and columns from it.
using ResizeChannel = LatestValue<vuvodo::Vector2F>;

// The view's end of the resize channel: a size only when it differs from the last one taken,
// so equal frames resize the terminal once.
class ResizeReceiver {
 public:
  ResizeChannel::Sender sender() const { return channel_.sender(); }
  std::optional<vuvodo::Vector2F> take_changed() {
    auto size = channel_.take();
    if (!size || size == last_) return std::nullopt;
    last_ = size;
    return size;
  }

 private:
  ResizeChannel channel_;
  std::optional<vuvodo::Vector2F> last_;
};

// The root of the terminal view's tree: passes everything to its child and, after every
// layout, reports the child's size less `size_offset` (the block list's gutter).
class TerminalSizeElement final : public vuvodo::Element {
 public:
  TerminalSizeElement(vuvodo::ElementBox child, ResizeChannel::Sender resize_sender,
                      vuvodo::Vector2F size_offset)
      : child_(std::move(child)),
        resize_sender_(std::move(resize_sender)),
        size_offset_(size_offset) {}

  vuvodo::Vector2F layout(vuvodo::SizeConstraint constraint, vuvodo::LayoutContext& cx,
                          const vuvodo::AppContext& app) override {
    return child_->layout(constraint, cx, app);
  }
  void after_layout(vuvodo::AfterLayoutContext& cx, const vuvodo::AppContext& app) override;
  void paint(vuvodo::Vector2F origin, vuvodo::PaintContext& cx,
             const vuvodo::AppContext& app) override {
    child_->paint(origin, cx, app);
  }
  std::optional<vuvodo::Vector2F> size() const override { return child_->size(); }
  std::optional<vuvodo::ElementOrigin> origin() const override { return child_->origin(); }
  std::optional<vuvodo::AnyRef> parent_data() const override { return child_->parent_data(); }
  bool dispatch_event(const vuvodo::DispatchedEvent& event, vuvodo::EventContext& cx,
                      const vuvodo::AppContext& app) override {
    return child_->dispatch_event(event, cx, app);
  }

 private:
  vuvodo::ElementBox child_;
  ResizeChannel::Sender resize_sender_;
  vuvodo::Vector2F size_offset_;
};

}  // namespace vorn::terminal
