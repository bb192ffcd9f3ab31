#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "app/settings/settings.h"
#include "app/settings/ui_builder/ui_builder.h"
#include "app/settings/watch/channel.h"
#include "ui/core/app_context.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::toast_stack {

using ui_builder::ToastFlavor;

struct Toast {
  std::uint64_t id = 0;
  std::string message;
  ToastFlavor flavor = ToastFlavor::Success;
  friend bool operator==(const Toast&, const Toast&) = default;
};

// How long a toast of `flavor` stays: 5 s for a success, 10 s for an error.
std::chrono::seconds display_time(ToastFlavor flavor);

// Short messages over the workspace, each gone after its display time; only the newest is drawn.
class ToastStack {
 public:
  struct Event {};
  static std::string_view ui_name() { return "ToastStack"; }

  explicit ToastStack(watch::Receiver<settings::Settings> settings)
      : settings_(std::move(settings)) {}

  // Shows `message`, drawn at once, until its display time has passed, counted from now.
  void add_toast(std::string message, ToastFlavor flavor, vuvodo::ViewContext<ToastStack>& cx);
  // Takes down the toast with `id`; any other toast stays where it is.
  void on_toast_timeout(std::uint64_t id, vuvodo::ViewContext<ToastStack>& cx);

  // Takes down every toast.
  void clear_toasts(vuvodo::ViewContext<ToastStack>& cx) {
    toasts_.clear();
    cx.notify();
  }

  vuvodo::ElementBox render(const vuvodo::AppContext& app) const;

  const std::deque<Toast>& toasts() const { return toasts_; }

 private:
  watch::Receiver<settings::Settings> settings_;
  // Oldest first.
  std::deque<Toast> toasts_;
};

}  // namespace vorn::toast_stack
