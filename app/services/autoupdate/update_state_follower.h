#pragma once

#include "app/services/autoupdate/updater.h"
#include "ui/core/view_context.h"

namespace vorn::autoupdate {

// Re-renders the view after every later change of `updater`'s state or of its last check's
// problem, made on any thread; the view reads them anew while rendering.
template <typename V>
void notify_view_on_update_state_change(const Updater& updater, vuvodo::ViewContext<V>& cx) {
  auto changes = updater.state_changes();
  if (!changes) return;
  cx.spawn_stream_local(
      std::move(*changes), [](V&, UpdateStateChanged, vuvodo::ViewContext<V>& vcx) { vcx.notify(); },
      [](V&, vuvodo::ViewContext<V>&) {});
}

}  // namespace vorn::autoupdate
