#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tl/expected.hpp>

namespace vorn::metrics_collector {

// Counts whole-number samples from 0 to a highest value exactly, one counter per value. A larger
// sample is rejected but still counts as offered, so a high percentile that would need the
// rejected samples cannot be told.
class PercentileHistogram {
 public:
  explicit PercentileHistogram(std::uint64_t highest_value);

  // "sample value too large" above the highest value.
  tl::expected<void, std::string> record(std::uint64_t value);

  // The smallest counted value that `percent` (0 to 100) of the offered samples do not exceed;
  // "overflow" when the rejected samples are at least the offered ones above that rank.
  tl::expected<std::uint64_t, std::string> percentile(std::uint64_t percent) const;

  // Every sample offered, accepted and rejected alike.
  std::uint64_t entries() const { return entries_; }
  std::uint64_t rejected() const { return rejected_; }

  // Back to no samples; the counters keep their storage.
  void clear();

 private:
  std::vector<std::uint64_t> counts_;
  std::uint64_t entries_ = 0;
  std::uint64_t rejected_ = 0;
};

}  // namespace vorn::metrics_collector
