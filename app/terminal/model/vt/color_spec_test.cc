/*
 * Checks the colour parser against a table of accepted and refused strings, and the lookup of mode
 * numbers with and without a prefix character.
 */
#include "app/terminal/model/vt/color_spec.h"

#include <gtest/gtest.h>

#include "app/terminal/model/vt/terminal_types.h"

namespace vorn::terminal {
namespace {

// The same digit differs between the forms: "#f00" gives red 240 (15 * 16), while "rgb:f/8/0"
// scales 15 of 15 to 255.
TEST(XparseColor, ReadsBothFormsAndRefusesTheRest) {
  struct Case {
    std::string_view spec;
    std::optional<Rgba> expected;
  } cases[] = {
      {"#f00", Rgba{240, 0, 0, 255}},
      {"#ff0000", Rgba{255, 0, 0, 255}},
      {"#fff000000", Rgba{255, 0, 0, 255}},
      {"#12345", Rgba{0x10, 0x20, 0x34, 255}},
      {"rgb:f/8/0", Rgba{255, 136, 0, 255}},
      {"rgb:ffff/8000/0000", Rgba{255, 127, 0, 255}},
      {"rgb:80/80/80", Rgba{128, 128, 128, 255}},
      {"#", std::nullopt},
      {"#ab", std::nullopt},
      {"#gg0000", std::nullopt},
      {"rgb:1/2", std::nullopt},
      {"rgb:1/2/3/4", std::nullopt},
      {"rgb:12345/0/0", std::nullopt},
      {"rgb://0", std::nullopt},
      {"RGB:1/2/3", std::nullopt},
      {"red", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    // The spec is printed on failure, since every row fails at the same source line.
    EXPECT_EQ(xparse_color(c.spec), c.expected) << c.spec;
  }
}

TEST(ModeFromPrimitive, PrivateAndAnsiNumbers) {
  EXPECT_EQ(mode_from_primitive('?', 1049), Mode::SwapScreenAndSetRestoreCursor);
  EXPECT_EQ(mode_from_primitive('?', 2004), Mode::BracketedPaste);
  EXPECT_EQ(mode_from_primitive('?', 47), std::nullopt);
  EXPECT_EQ(mode_from_primitive(std::nullopt, 4), Mode::Insert);
  EXPECT_EQ(mode_from_primitive(std::nullopt, 20), Mode::LineFeedNewLine);
  EXPECT_EQ(mode_from_primitive(std::nullopt, 25), std::nullopt);
  // A number counts only together with its prefix: 4 is Insert without one, but gives none after
  // '?' or '>'.
  EXPECT_EQ(mode_from_primitive('?', 4), std::nullopt);
  EXPECT_EQ(mode_from_primitive('>', 4), std::nullopt);
}

}  // namespace
}  // namespace vorn::terminal
