/*
 * Runs a table of quoted and plain texts through the function, then checks the position named in
 * its error.
 */
#include "base/unescape_quotes.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(UnescapeQuotes, Table) {
  struct Case {
    std::string_view text;
    std::string_view unquoted;
  };
  // Backslashes count only inside $'…', so 'it'\''s' keeps its backslash; the '' after it is an
  // empty quoted part.
  const Case cases[] = {
      {"'ls -la'", "ls -la"},
      {R"($'a\tb')", "a\tb"},
      {R"($'it\'s')", "it's"},
      {R"('it'\''s')", R"(it\s)"},
      {"a$b", "a$b"},
      {"$$'x'", "$x"},
      {"$", "$"},
      {"'open", "open"},
      {R"($'\a\b\e\E\f\n\r\t\v')", "\x07\x08\x1b\x1b\x0c\n\r\t\x0b"},
      {R"($'\x41\\\é')", R"(x41\é)"},
      {R"('$HOME\n')", R"($HOME\n)"},
      {R"(say "hi")", R"(say "hi")"},
  };
  for (const auto& c : cases) {
    const auto result = unescape_quotes(c.text);
    ASSERT_TRUE(result) << c.text;
    EXPECT_EQ(*result, c.unquoted) << c.text;
  }
}

TEST(UnescapeQuotes, TrailingBackslashReportsItsCharacterIndex) {
  EXPECT_EQ(unescape_quotes(R"($'ab\)").error().message(),
            R"(invalid escape at char 4 in string $'ab\)");
  // Each é takes two bytes but counts once, so the index is 4, as for "ab".
  EXPECT_EQ(unescape_quotes(R"($'éé\)").error().message(),
            R"(invalid escape at char 4 in string $'éé\)");
}

}  // namespace
}  // namespace base
