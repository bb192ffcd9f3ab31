/*
 * Checks the blank test against a table of texts, from the empty one to an invalid byte.
 */
#include "ui/common/unicode_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vuvodo {
namespace {

TEST(UnicodeTextTest, OnlyUnicodeWhiteSpaceIsWhiteSpaceOnly) {
  struct Case {
    std::string text;
    bool blank;
  };
  // U+200B lacks the White_Space property and 0xff never occurs in UTF-8, so both count as
  // content.
  const Case cases[] = {
      {"", true},     {"  ", true},      {"\t\n\v\f\r", true}, {"\u00a0\u2003\u3000", true},
      {" a ", false}, {"\u200b", false}, {"\xff", false},      {"  .", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_white_space_only(c.text), c.blank) << c.text;
}

}  // namespace
}  // namespace vuvodo
