/*
 * Asks the histogram for five percentiles and gathers them with the entry count; an empty
 * histogram gives zeros throughout.
 */
#include "app/services/metrics_collector/summarize.h"

#include <array>
#include <cstdint>
#include <utility>

namespace vorn::metrics_collector {

tl::expected<telemetry::DrawFrameLatencyInfo, std::string> summarize(
    const PercentileHistogram& histogram) {
  telemetry::DrawFrameLatencyInfo info{};
  info.entries = histogram.entries();
  // Each percentile is paired with the field it fills, so one loop serves them all; on an error
  // the partly filled info is dropped.
  const std::array<std::pair<std::uint64_t, std::uint64_t*>, 5> queries{{
      {50, &info.p50},
      {75, &info.p75},
      {90, &info.p90},
      {95, &info.p95},
      {99, &info.p99},
  }};
  for (const auto& [percent, field] : queries) {
    auto value = histogram.percentile(percent);
    if (!value) return tl::unexpected(std::move(value.error()));
    *field = *value;
  }
  return info;
}

}  // namespace vorn::metrics_collector
