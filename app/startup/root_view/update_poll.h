#pragma once

#include <chrono>
#include <memory>
#include <utility>

#include "app/services/autoupdate/updater.h"
#include "app/services/server/server_api.h"
#include "app/startup/root_view/root_view_interface.h"
#include "base/delay.h"
#include "base/logging.h"
#include "ui/core/spawn.h"

// The root view's update poll: a check on the background pool, its result for the workspace,
// and the next check ten minutes later, for as long as the root view lives. The windows share
// one check per interval through the update poll gate. Nothing of it waits on the main thread.
namespace vorn::root_view {

inline constexpr std::chrono::seconds kUpdatePollInterval{600};

template <RootViewInterface V>
void update_check_complete(V& root, autoupdate::UpdateCheckResult result,
                           vuvodo::ViewContext<V>& cx);

template <RootViewInterface V>
void schedule_next_poll(vuvodo::ViewContext<V>& cx);

// Starts one check, or when another window checked less than an interval ago takes its outcome;
// the result goes to `update_check_complete`.
template <RootViewInterface V>
void poll_for_updates(V& root, vuvodo::ViewContext<V>& cx) {
  autoupdate::UpdatePollGate& gate = root.update_poll_gate();
  if (!gate.admit(cx.app().platform->main_thread_timers().now(), kUpdatePollInterval)) {
    if (gate.last_outcome()) {
      update_check_complete(root, *gate.last_outcome(), cx);
    } else {
      schedule_next_poll(cx);
    }
    return;
  }
  cx.spawn([updater = std::shared_ptr<autoupdate::Updater>(
                root.updater())] { return updater->check_for_update(); },
           [](V& self, autoupdate::UpdateCheckResult result, vuvodo::ViewContext<V>& self_cx) {
             self.update_poll_gate().finished(result);
             update_check_complete(self, std::move(result), self_cx);
           });
}

template <RootViewInterface V>
void schedule_next_poll(vuvodo::ViewContext<V>& cx) {
  cx.spawn_local(base::Delay(kUpdatePollInterval),
                 [](V& self, base::Elapsed, vuvodo::ViewContext<V>& self_cx) {
                   poll_for_updates(self, self_cx);
                 });
}

// The service's time, asked for when an update must be installed by a deadline.
template <RootViewInterface V>
void server_time_updated(V& root, base::Result<server::ServerTime> time,
                         vuvodo::ViewContext<V>& cx) {
  if (!time) {
    base::logger("vorn::root_view")
        ->error("Error fetching server time {}", time.error().to_string());
    return;
  }
  root.take_server_time(std::make_shared<const server::ServerTime>(std::move(*time)), cx);
}

template <RootViewInterface V>
void update_check_complete(V& root, autoupdate::UpdateCheckResult result,
                           vuvodo::ViewContext<V>& cx) {
  if (result && result->installed) {
    auto log = base::logger("vorn::root_view");
    log->info("Update ready for channel version {}", *result->installed);
    if (result->installed->update_by) {
      log->info("Update ready, there is an update-by time, checking for server time.");
      cx.spawn([server = std::shared_ptr<server::ServerApi>(
                    root.server_api())] { return server->server_time(); },
               [](V& self, base::Result<server::ServerTime> time, vuvodo::ViewContext<V>& self_cx) {
                 server_time_updated(self, std::move(time), self_cx);
               });
    }
  }
  root.take_update_check(result, cx);
  schedule_next_poll(cx);
}

}  // namespace vorn::root_view
