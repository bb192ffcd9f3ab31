#include "app/services/metrics_collector/percentile_histogram.h"

#include <gtest/gtest.h>

namespace vorn::metrics_collector {
namespace {

TEST(PercentileHistogramTest, RejectedSamplesCountAsOfferedAndHideTheHighPercentiles) {
  PercentileHistogram histogram(1000);
  for (std::uint64_t v = 1; v <= 6; ++v) ASSERT_TRUE(histogram.record(v));
  EXPECT_EQ(histogram.record(1001), tl::unexpected(std::string("sample value too large")));
  EXPECT_EQ(histogram.entries(), 7u);
  EXPECT_EQ(histogram.rejected(), 1u);

  struct Case {
    std::uint64_t percent;
    tl::expected<std::uint64_t, std::string> value;
  };
  // Of 7 samples the 50th percentile is the 4th. At the 75th (the 6th sample) only one sample
  // lies above the rank, and one was rejected, so it cannot be told.
  const Case cases[] = {
      {50, 4},
      {75, tl::unexpected(std::string("overflow"))},
      {90, tl::unexpected(std::string("overflow"))},
  };
  for (const Case& c : cases) EXPECT_EQ(histogram.percentile(c.percent), c.value) << c.percent;

  histogram.clear();
  EXPECT_EQ(histogram.entries(), 0u);
  EXPECT_EQ(histogram.rejected(), 0u);
  ASSERT_TRUE(histogram.record(1000));
  EXPECT_EQ(histogram.percentile(99), 1000u);
}

}  // namespace
}  // namespace vorn::metrics_collector
