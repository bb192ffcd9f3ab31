#include "app/startup/periodic_telemetry.h"

#include <utility>

#include "base/logging.h"
#include "base/timer_queue.h"

namespace vorn::startup {
namespace {

struct Flusher {
  std::shared_ptr<vuvodo::platform::Platform> platform;
  std::shared_ptr<const vuvodo::Background> background;
  std::shared_ptr<const server::ServerApi> server_api;

  void schedule() const {
    base::TimerQueue& timers = platform->main_thread_timers();
    timers
        .schedule(timers.now() + kTelemetryFlushInterval,
                  [flusher = *this] {
                    flusher.background->spawn([server_api = flusher.server_api] {
                      if (auto flushed = server_api->telemetry_api().flush_events_to_segment();
                          !flushed) {
                        base::logger("vorn::server::telemetry_api")
                            ->warn("Failed to flush usage events: {}", flushed.error().to_string());
                      }
                    });
                    flusher.schedule();
                  })
        .detach();
  }
};

}  // namespace

void start_periodic_telemetry(const vuvodo::App& app,
                              std::shared_ptr<const server::ServerApi> server_api) {
  app.update([&](vuvodo::MutableAppContext& cx) {
    Flusher{cx.platform, cx.background, std::move(server_api)}.schedule();
  });
}

}  // namespace vorn::startup
