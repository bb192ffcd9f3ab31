// Text typed on at the end of the text just inserted joins that insertion: the buffer reads,
// anchors and reports its edits as if each keystroke had made an insertion of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/buffer_chars.h"
#include "app/editor/buffer_test_support.h"

namespace vorn::editor::testing {
namespace {

using base::sum_tree::Bias;

std::size_t offset_of(const Buffer& buffer, const Anchor& anchor) {
  base::Result<TextSummary> summary = buffer.summary_for_anchor(anchor);
  EXPECT_TRUE(summary) << summary.error().message();
  return summary ? summary->chars : 0;
}

TEST(BufferTypedOnTest, KeystrokesJoinOneFragmentWithEveryEditAndAnchorInPlace) {
  EditorModels models("hello world");
  std::vector<Anchor> left_of_each;
  std::vector<Anchor> right_of_each;
  std::size_t fragments_after_first = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const CharRange at[] = {{5 + i, 5 + i}};
    ASSERT_TRUE(models.edit(at, std::string(1, static_cast<char>('a' + i)), false));
    models.read([&](const Buffer& buffer, const DisplayMap&, const vuvodo::AppContext&) {
      left_of_each.push_back(*buffer.anchor_at(5 + i + 1, Bias::Left));
      right_of_each.push_back(*buffer.anchor_at(5 + i + 1, Bias::Right));
      if (i == 0) fragments_after_first = fragment_ids(buffer).size();
      EXPECT_EQ(fragment_ids(buffer).size(), fragments_after_first);
    });
  }
  EXPECT_EQ(models.text(), "helloabc world");
  ASSERT_EQ(models.events.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(models.events[i].edits, (std::vector<Edit>{{{5 + i, 5 + i}, {5 + i, 6 + i}}}));
  }
  models.read([&](const Buffer& buffer, const DisplayMap&, const vuvodo::AppContext&) {
    for (std::size_t i = 0; i < 3; ++i) {
      // Left of the next keystroke stays where it was made; right of it moves on with it.
      EXPECT_EQ(offset_of(buffer, left_of_each[i]), 6 + i);
      EXPECT_EQ(offset_of(buffer, right_of_each[i]), 8);
    }
  });

  // Taking a joined character back reports it alone, and text typed there again lands there.
  const CharRange b[] = {{6, 7}};
  ASSERT_TRUE(models.edit(b, std::string(), false));
  EXPECT_EQ(models.events.back().edits, (std::vector<Edit>{{{6, 7}, {6, 6}}}));
  const CharRange at_b[] = {{6, 6}};
  ASSERT_TRUE(models.edit(at_b, std::string("B"), false));
  const CharRange after_b[] = {{7, 7}};
  ASSERT_TRUE(models.edit(after_b, std::string("!"), false));
  EXPECT_EQ(models.text(), "helloaB!c world");
  EXPECT_EQ(models.events.back().edits, (std::vector<Edit>{{{7, 7}, {7, 8}}}));
}

// What may not join still reads right: another style, a place the last edit did not end at,
// more than one range.
TEST(BufferTypedOnTest, TextThatCannotJoinMakesItsOwnInsertion) {
  Buffer buffer(0, "hello world");
  const auto type = [&](std::vector<CharRange> ranges, Text text) {
    ASSERT_TRUE(buffer.edit(ranges, std::move(text), false));
  };
  type({{5, 5}}, Text::from("a"));
  type({{6, 6}}, Text::from("R").with_style(kRed));
  type({{7, 7}}, Text::from("r").with_style(kRed));
  type({{0, 0}}, Text::from("<"));
  type({{9, 9}}, Text::from("b"));
  type({{1, 1}, {2, 2}}, Text::from("-"));
  type({{4, 4}}, Text::from("+"));
  EXPECT_EQ(text_of(buffer), "<-h-+elloaRrb world");
  std::vector<std::pair<std::string, bool>> runs;
  TextStyleRuns styles = buffer.text_style_runs();
  while (std::optional<TextRun> run = styles.next())
    runs.push_back({run->text, run->style == kRed});
  // Plain text typed after red text takes its style. Runs of one style may come in pieces:
  // the characters of each style are compared.
  std::string plain, red;
  for (const auto& [text, is_red] : runs) (is_red ? red : plain) += text;
  EXPECT_EQ(red, "Rrb");
  EXPECT_EQ(plain, "<-h-+elloa world");
}

}  // namespace
}  // namespace vorn::editor::testing
