#pragma once

#include <optional>

#include "app/terminal/elements/latest_value.h"
#include "ui/elements/wrapper_element.h"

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
class TerminalSizeElement final : public vuvodo::WrapperElement {
 public:
  TerminalSizeElement(vuvodo::ElementBox child, ResizeChannel::Sender resize_sender,
                      vuvodo::Vector2F size_offset)
      : WrapperElement(std::move(child)),
        resize_sender_(std::move(resize_sender)),
        size_offset_(size_offset) {}

  void after_layout(vuvodo::AfterLayoutContext& cx, const vuvodo::AppContext& app) override;
  std::optional<vuvodo::AnyRef> parent_data() const override { return child().parent_data(); }

 private:
  ResizeChannel::Sender resize_sender_;
  vuvodo::Vector2F size_offset_;
};

}  // namespace vorn::terminal
