#pragma once

// For tests: comparing a drawn bitmap with a golden PNG.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/platform/linux/renderer/png_file.h"

namespace vuvodo::linux_platform {

// The pixels of `actual` with a channel more than `tolerance` off `golden`'s, each marked in
// `diff` (of `actual`'s size) by how far off it is.
inline size_t golden_mismatches(const Bitmap& golden, const Bitmap& actual, int tolerance,
                                Bitmap& diff) {
  size_t mismatched = 0;
  for (size_t i = 0; i < actual.rgba.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 4; ++c) {
      worst = std::max(worst, std::abs(actual.rgba[i + c] - golden.rgba[i + c]));
    }
    if (worst > tolerance) ++mismatched;
    diff.rgba[i] = static_cast<uint8_t>(std::min(255, worst * 8));
    diff.rgba[i + 3] = 255;
  }
  return mismatched;
}

// Whether `actual` is <testdata>/<name>.png within `tolerance`, for a test that waits until a
// window shows it; false while there is no such golden.
inline bool matches_golden_image(const std::filesystem::path& testdata, const Bitmap& actual,
                                 const std::string& name, int tolerance = 8) {
  auto golden = read_png(testdata / (name + ".png"));
  if (!golden || golden->size != actual.size) return false;
  Bitmap diff{actual.size, std::vector<uint8_t>(actual.rgba.size(), 0)};
  return golden_mismatches(*golden, actual, tolerance, diff) == 0;
}

// Compares with <testdata>/<name>.png, each channel within `tolerance`. A mismatch writes the
// actual image and a diff beside the test log; VORN_UPDATE_GOLDENS=1 rewrites the golden.
inline void expect_golden_image(const std::filesystem::path& testdata, const Bitmap& actual,
                                const std::string& name, int tolerance = 8) {
  const std::filesystem::path golden_path = testdata / (name + ".png");
  if (const char* update = std::getenv("VORN_UPDATE_GOLDENS"); update && *update == '1') {
    ASSERT_TRUE(write_png(golden_path, actual));
    return;
  }
  auto golden = read_png(golden_path);
  ASSERT_TRUE(golden) << golden.error().to_string();
  ASSERT_EQ(golden->size, actual.size) << name;
  Bitmap diff{actual.size, std::vector<uint8_t>(actual.rgba.size(), 0)};
  const size_t mismatched = golden_mismatches(*golden, actual, tolerance, diff);
  if (mismatched == 0) return;
  const std::filesystem::path out = std::filesystem::current_path() / "golden_failures";
  std::filesystem::create_directories(out);
  (void)write_png(out / (name + ".actual.png"), actual);
  (void)write_png(out / (name + ".diff.png"), diff);
  ADD_FAILURE() << name << ": " << mismatched << " pixels differ; see " << out.string();
}

}  // namespace vuvodo::linux_platform
