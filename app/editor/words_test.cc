/*
 * Pins down which characters separate words and where a split falls, including multi-byte text and
 * empty input.
 */
#include "app/editor/words.h"

#include <gtest/gtest.h>

namespace vorn::words {
namespace {

TEST(WordsTest, Separators) {
  // The vertical tab and the no-break space are white space elsewhere, but here they belong to
  // words.
  for (char32_t c : {U'_', U'\v', U'\u00a0', U'a', U'7', U'\u00e9'}) {
    EXPECT_FALSE(is_word_separator(c)) << static_cast<int>(c);
  }
  for (char32_t c : {U'-', U'.', U' ', U'\t', U'\n', U'"', U'@', U'`', U'~', U'[', U'^'}) {
    EXPECT_TRUE(is_word_separator(c)) << static_cast<int>(c);
  }
}

TEST(WordsTest, SplitAtNextWordStart) {
  struct Case {
    std::string_view text;
    std::string_view first;
    std::string_view rest;
  };
  // Text with no later word leaves `rest` empty, and the two parts joined give the input again.
  const Case cases[] = {
      {"foo  bar", "foo  ", "bar"}, {"  foo", "  ", "foo"},
      {"word", "word", ""},         {"", "", ""},
      {"a-b", "a-", "b"},           {"\u00e9t\u00e9 x", "\u00e9t\u00e9 ", "x"},
  };
  for (const Case& c : cases) {
    const auto [first, rest] = split_at_next_word_start(c.text);
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

}  // namespace
}  // namespace vorn::words
