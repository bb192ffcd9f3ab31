#include "app/services/metrics_collector/percentile_histogram.h"

#include <algorithm>

namespace vorn::metrics_collector {

PercentileHistogram::PercentileHistogram(std::uint64_t highest_value)
    : counts_(highest_value + 1, 0) {}

tl::expected<void, std::string> PercentileHistogram::record(std::uint64_t value) {
  ++entries_;
  if (value >= counts_.size()) {
    ++rejected_;
    return tl::unexpected(std::string("sample value too large"));
  }
  ++counts_[value];
  return {};
}

tl::expected<std::uint64_t, std::string> PercentileHistogram::percentile(
    std::uint64_t percent) const {
  // The rank of the sample asked for, rounded up.
  const std::uint64_t rank = (std::min<std::uint64_t>(percent, 100) * entries_ + 99) / 100;
  if (rejected_ > 0 && rejected_ >= entries_ - rank) {
    return tl::unexpected(std::string("overflow"));
  }
  // At least `rank` samples were counted, so the walk ends inside the counters.
  std::uint64_t value = 0;
  for (std::uint64_t seen = counts_[0]; seen < rank; seen += counts_[++value]) {
  }
  return value;
}

void PercentileHistogram::clear() {
  std::fill(counts_.begin(), counts_.end(), 0);
  entries_ = 0;
  rejected_ = 0;
}

}  // namespace vorn::metrics_collector
