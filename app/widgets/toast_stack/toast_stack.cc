/*
 * Keeps toasts in the order they came, starts one timer for each and draws only the one at the
 * back. Timers find their toast by id, because an error can outlast a success added after it, so
 * places in the queue shift.
 */
#include "app/widgets/toast_stack/toast_stack.h"

#include <algorithm>
#include <random>

#include "base/delay.h"
#include "base/logging.h"
#include "ui/core/spawn.h"
#include "ui/elements/empty.h"

namespace vorn::toast_stack {
namespace {

// Each thread seeds its generator once, on its first call.
std::uint64_t random_toast_id() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  return generator();
}

}  // namespace

// Computed from the enumerator's number: Success is 0, so 5 * (0 + 1) = 5, and Error is 1, giving
// 10. Reordering the flavors would change the times.
std::chrono::seconds display_time(ToastFlavor flavor) {
  return std::chrono::seconds(5 * (static_cast<int>(flavor) + 1));
}

void ToastStack::add_toast(std::string message, ToastFlavor flavor,
                           vuvodo::ViewContext<ToastStack>& cx) {
  const std::uint64_t id = random_toast_id();
  toasts_.push_back({id, std::move(message), flavor});
  cx.notify();
  // The wait runs on the main loop's timers, so its end reaches the stack with no channel in
  // between that could drop it: a toast always goes on time.
  cx.spawn_local(base::Delay(display_time(flavor)),
                 [id](ToastStack& stack, base::Elapsed, vuvodo::ViewContext<ToastStack>& cx) {
                   stack.on_toast_timeout(id, cx);
                 });
}

void ToastStack::on_toast_timeout(std::uint64_t id, vuvodo::ViewContext<ToastStack>& cx) {
  auto found = std::find_if(toasts_.begin(), toasts_.end(),
                            [id](const Toast& toast) { return toast.id == id; });
  if (found != toasts_.end()) {
    toasts_.erase(found);
  } else {
    base::logger("vorn::toast_stack")->error("Tried to remove toast that does not exist");
  }
  cx.notify();
}

vuvodo::ElementBox ToastStack::render(const vuvodo::AppContext&) const {
  if (toasts_.empty()) return vuvodo::boxed(vuvodo::Empty());
  // Held for the whole render, since the reference below points into it.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const Toast& newest = toasts_.back();
  return vuvodo::boxed(settings.ui_builder.toast(newest.message, newest.flavor).build());
}

}  // namespace vorn::toast_stack
