#pragma once

#include <cstdint>
#include <memory>

#include "app/services/server/server_api.h"
#include "base/channel.h"
#include "base/error.h"
#include "base/join_handle.h"
#include "ui/core/draw_frame_time.h"

namespace vorn::metrics_collector {

// Frame-time samples above this many milliseconds are expensive frames.
inline constexpr std::uint64_t kHighestFrameTimeMs = 1000;
// The samples each latency summary covers.
inline constexpr std::uint64_t kFramesPerSummary = 7200;

struct CollectorHandles {
  base::JoinHandle collector_thread;
  base::Sender<vuvodo::DrawFrameTimeMs> frame_time_sender;
};

// Starts the "Metrics Collector" thread, which receives frame times until every sender of its
// channel is gone: each expensive frame is sent at once, and every `kFramesPerSummary` samples
// their latency percentiles (or the overflow when too many were expensive).
base::Result<CollectorHandles> start_metrics_collector(
    std::shared_ptr<const server::ServerApi> server_api);

}  // namespace vorn::metrics_collector
