#include "ui/platform/linux/font_matching.h"

#include <gtest/gtest.h>

#include <vector>

namespace vuvodo::linux_platform {
namespace {

using fonts::Style;

TEST(FontMatchingTest, StretchThenStyleThenWeight) {
  const std::vector<FaceTraits> faces{
      {Style::Normal, 300, 1},      // 0
      {Style::Normal, 500, 1},      // 1
      {Style::Normal, 700, 1},      // 2
      {Style::Oblique, 400, 1},     // 3
      {Style::Normal, 400, 0.75f},  // 4 condensed
      {Style::Normal, 400, 1.25f},  // 5 expanded
  };
  struct Case {
    FaceTraits wanted;
    std::size_t face;
  };
  for (const Case& c : std::vector<Case>{
           // 400 looks up to 500 before it looks lighter.
           {{Style::Normal, 400, 1}, 1},
           // Below 400, lighter first; above 500, heavier first.
           {{Style::Normal, 200, 1}, 0},
           {{Style::Normal, 350, 1}, 0},
           {{Style::Normal, 600, 1}, 2},
           {{Style::Normal, 900, 1}, 2},
           // Italic falls back to oblique before normal.
           {{Style::Italic, 700, 1}, 3},
           // Narrower than normal prefers narrower faces, wider prefers wider.
           {{Style::Normal, 400, 0.875f}, 4},
           {{Style::Normal, 400, 1.125f}, 5},
           {{Style::Normal, 400, 2}, 5},
       }) {
    EXPECT_EQ(best_match(faces, c.wanted), c.face)
        << static_cast<int>(c.wanted.style) << " " << c.wanted.weight << " " << c.wanted.stretch;
  }
  EXPECT_EQ(best_match({}, {}), std::nullopt);
}

}  // namespace
}  // namespace vuvodo::linux_platform
