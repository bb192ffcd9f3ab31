/*
 * Feeds frame times from a channel into one histogram on a background thread and turns them into
 * telemetry. A rejected sample is reported at once; when the histogram holds kFramesPerSummary
 * entries, their summary is sent and the counters start over. The histogram belongs to the
 * collector thread alone, so it needs no lock. The loop ends when receiving fails, and a window
 * still unfinished then is not sent.
 */
#include "app/services/metrics_collector/metrics_collector.h"

#include <limits>
#include <system_error>
#include <utility>

#include "app/config/flag_states.h"
#include "app/services/metrics_collector/percentile_histogram.h"
#include "app/services/metrics_collector/summarize.h"
#include "base/logging.h"

namespace vorn::metrics_collector {
namespace {

auto metrics_collector_log() {
  static auto logger = base::logger("vorn::metrics_collector");
  return logger;
}

void record_expensive_frame(const server::ServerApi& server_api, std::uint64_t ms,
                            const std::string& rejection) {
  if (auto sent = server_api.send_telemetry_sync(telemetry::events::ExpensiveFrame{ms}); !sent) {
    metrics_collector_log()->warn("Couldn't send expensive frame event to Segment {}",
                                  sent.error().to_string());
  }
  // The flag only changes the log level; the telemetry event above is sent either way.
  const auto level = features::is_enabled(features::FeatureFlag::LogExpensiveFramesInSentry)
                         ? spdlog::level::err
                         : spdlog::level::warn;
  metrics_collector_log()->log(level, "Failed to record time \"{}\"", rejection);
}

void send_summary(const server::ServerApi& server_api, const PercentileHistogram& histogram) {
  auto summary = summarize(histogram);
  if (summary) {
    if (auto sent = server_api.send_telemetry_sync(telemetry::events::DrawFrameLatency{*summary});
        !sent) {
      metrics_collector_log()->warn("Failed to send draw frame latency event to Segment {}",
                                    sent.error().to_string());
    }
    return;
  }
  if (auto sent =
          server_api.send_telemetry_sync(telemetry::events::DrawFrameLatencyHistogramOverflow{});
      !sent) {
    metrics_collector_log()->warn("Couldn't send histogram overflow event to Segment {}",
                                  sent.error().to_string());
  }
  metrics_collector_log()->warn("Failed to summarize histogram: {}", summary.error());
}

void collect(base::Receiver<vuvodo::DrawFrameTimeMs> receiver,
             const server::ServerApi& server_api) {
  PercentileHistogram histogram(kHighestFrameTimeMs);
  while (true) {
    auto received = receiver.recv();
    if (!received) {
      metrics_collector_log()->debug("Failed to receive redraw time {}", "RecvError");
      return;
    }
    // Dropped before the cast, which would wrap 2^64 to 0; such a time is no entry and does not
    // move the window.
    if (received->ms > std::numeric_limits<std::uint64_t>::max()) continue;
    const auto ms = static_cast<std::uint64_t>(received->ms);
    if (auto recorded = histogram.record(ms); !recorded) {
      record_expensive_frame(server_api, ms, recorded.error());
    }
    // A rejected sample falls through to here because record() counts it as an entry too, so an
    // expensive frame can close the window.
    if (histogram.entries() < kFramesPerSummary) continue;
    send_summary(server_api, histogram);
    histogram.clear();
  }
}

}  // namespace

base::Result<CollectorHandles> start_metrics_collector(
    std::shared_ptr<const server::ServerApi> server_api) {
  auto [sender, receiver] = base::make_channel<vuvodo::DrawFrameTimeMs>();
  try {
    // The thread owns the receiver and shares ownership of the ServerApi, so the reference
    // collect() holds stays valid until it returns. The lambda is mutable because the receiver is
    // moved out of it.
    base::JoinHandle thread("Metrics Collector", [receiver = std::move(receiver),
                                                  server_api = std::move(server_api)]() mutable {
      collect(std::move(receiver), *server_api);
    });
    return CollectorHandles{std::move(thread), std::move(sender)};
  } catch (const std::system_error& e) {
    return base::make_error(e.what());
  }
}

}  // namespace vorn::metrics_collector
