#pragma once

#include <string>

#include <tl/expected.hpp>

#include "app/services/metrics_collector/percentile_histogram.h"
#include "app/services/telemetry/event_values.h"

namespace vorn::metrics_collector {

// The sample count and the 50th, 75th, 90th, 95th and 99th percentiles, asked in that order;
// the first failing query's error ends it.
tl::expected<telemetry::DrawFrameLatencyInfo, std::string> summarize(
    const PercentileHistogram& histogram);

}  // namespace vorn::metrics_collector
