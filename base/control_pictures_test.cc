/*
 * Checks the replacement of controls, the exemption of kept ones, the repair of invalid UTF-8 and
 * the cutting of excerpts, comparing whole strings so that neighbouring text is shown to survive.
 */
#include "base/control_pictures.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(ControlPicturesTest, ControlsBecomeTheirPictures) {
  EXPECT_EQ(with_control_pictures("ls\x1b[2J\r\n"), "ls\u241b[2J\u240d\u240a");
  // The explicit length of 4 keeps the NUL inside the view; built from the literal alone, it would
  // end after the first letter.
  EXPECT_EQ(with_control_pictures(std::string_view("a\0b\x7f", 4)), "a\u2400b\u2421");
  EXPECT_EQ(with_control_pictures("caf\u00e9 \u2603"), "caf\u00e9 \u2603");
  EXPECT_TRUE(has_control_character("\t"));
  EXPECT_FALSE(has_control_character("plain \u00e9"));
}

TEST(ControlPicturesTest, KeptControlsStay) {
  EXPECT_EQ(with_control_pictures("a\n\tb\x1b", "\n\t"), "a\n\tb\u241b");
  EXPECT_FALSE(has_control_character("a\nb", "\n"));
  EXPECT_TRUE(has_control_character("a\nb\r", "\n"));
}

TEST(ControlPicturesTest, PrintableTextHasNeitherControlsNorInvalidUtf8) {
  // The two invalid bytes give two replacement characters, not one for the run.
  EXPECT_EQ(printable_text("x\xff\xfe\x1b]0;t\x07 caf\u00e9"),
            "x\ufffd\ufffd\u241b]0;t\u2407 caf\u00e9");
}

TEST(ControlPicturesTest, AnExcerptIsCutAtACharacterAndMarked) {
  struct ExcerptCase {
    std::string_view bytes;
    std::size_t max_bytes;
    std::string_view expected;
  };
  // With "exactly" the size equals the limit, so no ellipsis is added. In the é row, byte 4 is the
  // second byte of é, so the cut moves back to 3. In the last row the limit covers the escape and
  // four more bytes; the escape counts as one although its picture takes three.
  const ExcerptCase cases[] = {
      {"short", 40, "short"},
      {"exactly", 7, "exactly"},
      {"abcdef", 3, "abc\u2026"},
      // The cut would split the two bytes of é: the character goes whole.
      {"caf\u00e9s", 4, "caf\u2026"},
      {"\x1b]0;t\x07rest", 5, "\u241b]0;t\u2026"},
  };
  for (const ExcerptCase& each : cases) {
    EXPECT_EQ(printable_excerpt(each.bytes, each.max_bytes), each.expected) << each.bytes;
  }
}

}  // namespace
}  // namespace base
