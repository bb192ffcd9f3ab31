/*
 * Checks that both written lengths read as opaque colours and that each malformed text gives one
 * of three exact messages.
 */
#include "app/settings/theme/hex_color.h"

#include <gtest/gtest.h>

namespace vorn::theme {
namespace {

constexpr const char* kStart = "Expected hex color string starting with #.";
constexpr const char* kLength =
    "Expected hex color string starting with # followed by 3 or 6 characters.";
constexpr const char* kInvalid = "Invalid hex color string";

TEST(HexColorTest, ReadsShortAndLongFormsInEitherCase) {
  const base::ColorU white{255, 255, 255, 255};
  for (const char* text : {"#FFF", "#fff", "#ffffff", "#FfFfFf"}) {
    EXPECT_EQ(coloru_from_hex_string(text), white) << text;
  }
  // A short form doubles each digit, so 1, a and f become 11, aa and ff.
  EXPECT_EQ(coloru_from_hex_string("#1af"), (base::ColorU{0x11, 0xaa, 0xff, 255}));
  EXPECT_EQ(coloru_from_hex_string("#007972"), (base::ColorU{0x00, 0x79, 0x72, 255}));
}

TEST(HexColorTest, EachMalformedTextGivesItsMessage) {
  struct Case {
    std::string text;
    const char* message;
  };
  // A hex escape takes every hex digit after it, so the literals are split to keep "cd" and "f"
  // out of it. Both non-ASCII texts have a valid length counted in bytes and so fail on their
  // characters.
  const Case cases[] = {
      {"", kStart},
      {"ffffff", kStart},
      {"#", kLength},
      {"#ffff", kLength},
      {"#fffffff", kLength},
      {"#gggggg", kInvalid},
      {"#12345z", kInvalid},
      {"#ab\xc3\xa9"
       "cd",
       kInvalid},  // seven bytes, one character not ASCII
      {"#\xc3\xa9"
       "f",
       kInvalid},
  };
  for (const auto& c : cases) {
    auto color = coloru_from_hex_string(c.text);
    ASSERT_FALSE(color) << c.text;
    EXPECT_EQ(color.error().message(), c.message) << c.text;
  }
}

}  // namespace
}  // namespace vorn::theme
