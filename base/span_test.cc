/*
 * Checks joining, slicing and mapping of spans, and also the search for an insertion index and the
 * trimming of a line ending. Broken spans end the process, so they run as death tests that match
 * the message.
 */
#include "base/span.h"

#include <gtest/gtest.h>

#include "base/find_insertion_index.h"
#include "base/trim_trailing_newline.h"

namespace base {
namespace {

TEST(Span, UntilAndSlice) {
  EXPECT_EQ((Span{3, 5}.until(Span{8, 12})), (Span{3, 12}));
  EXPECT_EQ((Span{2, 2}.slice("hello")), "");
  EXPECT_EQ((Span{1, 4}.slice("hello")), "ell");
}

TEST(SpanDeathTest, BrokenSpansStop) {
  EXPECT_DEATH((Span{8, 12}.until(Span{1, 5})),
               "Can't create a Span whose end < start, start=8, end=5");
  EXPECT_DEATH((Span{1, 9}.slice("short")), "Span does not fit its text");
  // "é" takes two bytes, so a span ending at 1 would cut it in half.
  EXPECT_DEATH((Span{0, 1}.slice("é")), "Span does not fit its text");
}

TEST(Spanned, MapKeepsTheSpan) {
  const Spanned<std::string> word{{4, 9}, "'a b'"};
  const auto mapped = word.map([](const std::string& s) { return s.size(); });
  EXPECT_EQ(mapped.span, (Span{4, 9}));
  // The quotes count: `'a b'` is five bytes long.
  EXPECT_EQ(mapped.item, 5u);
}

TEST(FindInsertionIndex, Cases) {
  auto index_for = [](std::vector<int> sorted, int value) {
    return find_insertion_index(
        std::span<const int>(sorted),
        [value](int element) -> tl::expected<std::strong_ordering, std::string> {
          return element <=> value;
        });
  };
  EXPECT_EQ(index_for({}, 1), 0u);
  // Among equal elements the answer is the last one's index, 2 and not 3; without a match it is
  // where the value would go, as 4 goes to index 2 of {1, 3, 5, 7}.
  EXPECT_EQ(index_for({5, 5, 5}, 5), 2u);
  EXPECT_EQ(index_for({1, 2, 3}, 9), 3u);
  EXPECT_EQ(index_for({1, 2, 3}, 0), 0u);
  EXPECT_EQ(index_for({1, 3, 5, 7}, 4), 2u);
}

TEST(FindInsertionIndex, PassesTheFirstFailureOn) {
  const std::vector<int> sorted{1, 2, 3, 4};
  int calls = 0;
  const auto result = find_insertion_index(
      std::span<const int>(sorted), [&](int) -> tl::expected<std::strong_ordering, std::string> {
        ++calls;
        return tl::unexpected(std::string("anchor not found"));
      });
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "anchor not found");
  // The search ends at the first failed comparison.
  EXPECT_EQ(calls, 1);
}

TEST(TrimTrailingNewline, Cases) {
  struct Case {
    std::string text;
    std::string trimmed;
  };
  // One line ending goes at most: "\r\n" counts as one, while "\n\r" loses only its return.
  const Case cases[] = {
      {"", ""},     {"\n", ""},       {"\r\n", ""}, {"\n\r", "\n"},
      {"a\r", "a"}, {"a\n\n", "a\n"}, {"ab", "ab"},
  };
  // Copied, because trimming changes the text in place.
  for (auto c : cases) {
    trim_trailing_newline(c.text);
    EXPECT_EQ(c.text, c.trimmed);
  }
}

}  // namespace
}  // namespace base
