/*
 * Measures the time from a given start to the first drawn frame and sends it as a usage event in
 * the background. The work is registered as a callback, so the user and the clock are read when
 * the frame is drawn, not at registration.
 */
#include "app/startup/first_frame.h"

#include <utility>

#include "app/services/server/usage_event.h"
#include "app/services/telemetry/telemetry_event.h"
#include "base/startup_trace.h"

namespace vorn::startup {

std::uint64_t elapsed_milliseconds(std::chrono::steady_clock::time_point start,
                                   std::chrono::steady_clock::time_point now) {
  // Without this, a negative difference cast to unsigned would become a huge number.
  if (now < start) return 0;
  // Fractions are cut off, not rounded: 1.9 ms gives 1.
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count());
}

void report_first_frame(const vuvodo::App& app, std::chrono::steady_clock::time_point start,
                        std::shared_ptr<server::ServerApi> server_api,
                        bool is_session_restoration_on) {
  // The callback can outlive this call, so it holds its own copies and a share of the server API.
  app.on_first_frame_drawn(
      [app, start, server_api = std::move(server_api), is_session_restoration_on] {
        base::startup_trace::mark("first frame");
        // Only for a signed-in user; the stored one may have been restored only just before.
        if (!server_api->user()) return;
        const telemetry::events::AppStartup event{
            .info = {.is_session_restoration_on = is_session_restoration_on,
                     .ms_to_first_frame =
                         elapsed_milliseconds(start, std::chrono::steady_clock::now())}};
        app.update([&](vuvodo::MutableAppContext& cx) {
          server::send_usage_event_detached(event, *cx.background, *server_api);
        });
      });
}

}  // namespace vorn::startup
