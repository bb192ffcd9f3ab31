#include "app/editor/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/sum_tree/cursor.h"

namespace vorn::editor {
namespace {

TEST(TextTest, SummaryOfTwoEqualRows) {
  const Text text = Text::from("ab\ncd");
  EXPECT_EQ(text.summary(), (TextSummary{5, 5, {1, 2}, 2, {0, 2}}));
  EXPECT_EQ(text.offset_for_point({0, 10}), 10u);
  EXPECT_EQ(text.offset_for_point({1, 1}), 4u);
  EXPECT_EQ(text.line_len(0), 2u);
}

TEST(TextTest, EmptyText) {
  const Text text = Text::from("");
  EXPECT_EQ(text.len(), 0u);
  EXPECT_EQ(text.as_str(), "");
  EXPECT_EQ(text.lines(), (Point{0, 0}));
  EXPECT_EQ(text.line_len(0), 0u);
  EXPECT_EQ(text.rightmost_point(), (Point{0, 0}));
}

TEST(TextTest, MultiByteCharacters) {
  const Text mixed = Text::from("a\u00e9");
  EXPECT_EQ(mixed.summary().bytes, 3u);
  EXPECT_EQ(mixed.summary().chars, 2u);
  EXPECT_EQ(mixed.slice(1, 2).as_str(), "\u00e9");

  const Text line = Text::from("\u00e9\n");
  EXPECT_EQ(line.byte_offset(1), 2u);
  EXPECT_EQ(Text::from("\u00e9a").char_offset_for_byte_offset(1), 0u);
  EXPECT_EQ(Text::from("\u00e9a").char_offset_for_byte_offset(2), 1u);
}

TEST(TextTest, WindowMeasuresOnlyItsCharacters) {
  const Text window = Text::from("ab\ncd").slice(1, 4);
  EXPECT_EQ(window.as_str(), "b\nc");
  EXPECT_EQ(window.lines(), (Point{1, 1}));
  EXPECT_EQ(window.line_len(0), 1u);
  EXPECT_EQ(window.line_len(1), 1u);
  EXPECT_EQ(window.from_offset(2), "c");
  EXPECT_EQ(window.summary(), (TextSummary{3, 3, {1, 1}, 1, {0, 1}}));
}

TEST(TextTest, RightmostPointOfAMiddleRow) {
  const Text text = Text::from("ab\nlonger\nx\nmid");
  EXPECT_EQ(text.rightmost_point(), (Point{1, 6}));
  EXPECT_EQ(text.summary().rightmost_point, (Point{1, 6}));
  // Summaries added piece by piece agree with the whole.
  TextSummary sum = text.slice(0, 5).summary();
  sum += text.slice(5, text.len()).summary();
  EXPECT_EQ(sum, text.summary());
}

// Short texts of one run share a prebuilt run index: each must still measure as its own
// characters, on both sides of the longest shared length.
TEST(TextTest, TextsOfOneRunMeasureTheirOwnCharacters) {
  struct Case {
    std::string character;
    std::size_t width;
  };
  const Case cases[] = {{"a", 1}, {"\u00e9", 2}, {"\u4e2d", 3}, {"\U0001F600", 4}};
  for (const Case& c : cases) {
    for (std::size_t length : {1, 2, 15, 16, 17, 40}) {
      std::string string;
      for (std::size_t i = 0; i < length; ++i) string += c.character;
      const Text text = Text::from(string);
      SCOPED_TRACE(string);
      const auto n = static_cast<std::uint32_t>(length);
      EXPECT_EQ(text.summary(), (TextSummary{length, length * c.width, {0, n}, n, {0, n}}));
      EXPECT_EQ(text.as_str(), string);
      EXPECT_EQ(text.byte_offset(length - 1), (length - 1) * c.width);
      EXPECT_EQ(text.char_offset_for_byte_offset(c.width), 1u);
      EXPECT_EQ(text.slice(1, length).summary().chars, length - 1);
      // A text of another length or width never answers with this one's runs.
      EXPECT_EQ(Text::from(string + "\n").summary().lines, (Point{1, 0}));
      EXPECT_EQ(Text::from(string + "b").summary().bytes, length * c.width + 1);
    }
  }
}

// Tabs and control characters are counted wherever a window cuts them, and they keep the
// conversions between characters, bytes and points of the characters around them.
TEST(TextTest, CountsTabsAndControlCharacters) {
  struct Case {
    std::string text;
    std::size_t lo;
    std::size_t hi;
    std::size_t tabs;
    std::size_t controls;
  };
  const Case cases[] = {
      {"a\tb", 0, 3, 1, 0},
      {"\t\t\tx", 1, 3, 2, 0},
      {"x\t\t\t", 2, 4, 2, 0},
      {"\x1b[0m\x7f", 0, 5, 0, 2},
      {"\x01\x02\x03", 1, 2, 0, 1},
      {"\u00e9\t\x01\n\tz", 0, 6, 2, 1},
      {"\u00e9\t\x01\n\tz", 2, 5, 1, 1},
      {"plain", 0, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Text window = Text::from(c.text).slice(c.lo, c.hi);
    const TextSummary summary = window.summary();
    EXPECT_EQ(summary.tabs, c.tabs);
    EXPECT_EQ(summary.controls, c.controls);
    EXPECT_EQ(summary.chars, c.hi - c.lo);
    // Piece by piece, the counts add up to the whole.
    TextSummary sum = window.slice(0, 1).summary();
    sum += window.slice(1, window.len()).summary();
    EXPECT_EQ(sum, summary);
  }
  const Text text = Text::from("\u00e9\t\t\x01b");
  EXPECT_EQ(text.byte_offset(4), 5u);
  EXPECT_EQ(text.char_offset_for_byte_offset(4), 3u);
  EXPECT_EQ(text.from_offset(3), "\x01b");
}

TEST(TextTest, InvalidUtf8BecomesReplacementCharacters) {
  const Text text =
      Text::from(std::string("a\xff"
                             "b"));
  EXPECT_EQ(text.as_str(),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(text.len(), 3u);
}

// Appending piece by piece reads and measures as the whole text made at once, and the windows
// made before, whether they end the string or not, keep showing what they showed.
TEST(TextTest, AppendedTextMeasuresAsTheWholeAndKeepsEarlierWindows) {
  const std::vector<std::string> pieces = {"ab",        "c", "\t",   "d\n", "\xC3\xA9",
                                           "\xC3\xA9x", "",  "\n\n", "yz"};
  std::string whole;
  Text text = Text::from("");
  std::vector<std::pair<Text, std::string>> earlier;
  for (const std::string& piece : pieces) {
    text = text.appended(Text::from(piece));
    whole += piece;
    earlier.push_back({text, whole});
    const Text made_at_once = Text::from(whole);
    ASSERT_EQ(text.as_str(), whole);
    ASSERT_EQ(text.summary(), made_at_once.summary()) << whole;
    ASSERT_EQ(text.lines(), made_at_once.lines());
    ASSERT_EQ(text.offset_for_point(made_at_once.lines()), made_at_once.len());
  }
  // Going on from an earlier window copies: the later windows keep their text.
  const Text branch = earlier[2].first.appended(Text::from("Q"));
  EXPECT_EQ(branch.as_str(), earlier[2].second + "Q");
  // A window that starts inside the string, as a cut fragment's does.
  const Text tail = text.slice(3, text.len()).appended(Text::from("!"));
  EXPECT_EQ(tail.as_str(), whole.substr(3) + "!");
  for (const auto& [window, shown] : earlier) EXPECT_EQ(window.as_str(), shown);
}

// Texts of one ASCII character share their string: going on from one, once or again, leaves
// every other text of that character as it was.
TEST(TextTest, GoingOnFromAOneCharacterTextLeavesTheOthersAsTheyWere) {
  for (const std::string character : {"a", "\n", "\t", "\x7f"}) {
    SCOPED_TRACE(static_cast<int>(character[0]));
    const Text other = Text::from(character);
    const Text once = Text::from(character).appended(Text::from("b"));
    const Text twice = once.appended(Text::from(character));
    EXPECT_EQ(once.as_str(), character + "b");
    EXPECT_EQ(twice.as_str(), character + "b" + character);
    EXPECT_EQ(twice.summary(), Text::from(character + "b" + character).summary());
    EXPECT_EQ(other.as_str(), character);
    EXPECT_EQ(Text::from(character).as_str(), character);
    EXPECT_EQ(Text::from(character).summary(), other.summary());
  }
}

// Windows onto one string join only where one ends and the next starts.
TEST(TextTest, AWindowReachesThroughTheNextOneOfItsStringOnly) {
  const Text text = Text::from("ab\ncd");
  const Text other = Text::from("ab\ncd");
  struct Case {
    Text left;
    Text right;
    std::optional<std::string> joined;
  };
  const Case cases[] = {
      {text.slice(0, 2), text.slice(2, 5), "ab\ncd"},
      {text.slice(1, 3), text.slice(3, 4), "b\nc"},
      {text.slice(0, 2), text.slice(3, 5), std::nullopt},   // a gap
      {text.slice(2, 5), text.slice(0, 2), std::nullopt},   // the wrong order
      {text.slice(0, 2), other.slice(2, 5), std::nullopt},  // another string
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left.as_str()) + "|" + std::string(c.right.as_str()));
    const std::optional<Text> joined = c.left.through(c.right);
    ASSERT_EQ(joined.has_value(), c.joined.has_value());
    if (!joined) continue;
    EXPECT_EQ(joined->as_str(), *c.joined);
    EXPECT_EQ(joined->summary(), Text::from(*c.joined).summary());
  }
}

}  // namespace
}  // namespace vorn::editor
