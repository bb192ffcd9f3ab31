#pragma once

#include <optional>
#include <stop_token>
#include <system_error>
#include <type_traits>
#include <utility>

#include "app/terminal/model/session/waiting_threads.h"
#include "app/terminal/view/view_log.h"
#include "base/bounded_channel.h"
#include "base/poll_context.h"
#include "ui/core/spawn.h"

namespace vorn::terminal {

// The main-thread wait for the one value a waiting thread sends; a thread that ended without
// sending (it threw) leaves the wait unanswered, and its callback never runs.
template <typename Output>
class WaitingThreadOutput {
 public:
  explicit WaitingThreadOutput(base::Receiver<Output> receiver) : receiver_(std::move(receiver)) {}

  std::optional<Output> poll(base::PollContext& cx) {
    auto received = receiver_.poll_next(cx);
    if (!received) return std::nullopt;
    return std::move(*received);
  }

 private:
  base::Receiver<Output> receiver_;
};

// Runs `work`, which waits on a child process (ssh, a shell), on a thread of its own called
// `thread_name`, never on the shared pool; `callback(View&, output, ViewContext<View>&)` receives
// its output on the main thread, as `cx.spawn`'s does. Without a thread to run it, nothing runs.
template <typename View, typename Work, typename Callback>
void spawn_waiting(vuvodo::ViewContext<View>& cx, const char* thread_name, Work work,
                   Callback callback) {
  using Output = std::invoke_result_t<Work&>;
  auto [sender, receiver] = base::make_bounded_channel<Output>(1);
  try {
    WaitingThreads::shared().start(
        thread_name, [work = std::move(work), sender = std::move(sender)](std::stop_token) mutable {
          // The view may have gone meanwhile: its output is then nobody's.
          (void)sender.send(work());
        });
  } catch (const std::system_error& error) {
    view_log().error("Unable to spawn thread {}", error.what());
    return;
  }
  cx.spawn_local(WaitingThreadOutput<Output>(std::move(receiver)), std::move(callback));
}

}  // namespace vorn::terminal
