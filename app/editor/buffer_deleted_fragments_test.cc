// Deleted text at a place typed and deleted over and over: what the buffer keeps of it, and
// that anchors, styles and text stay as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/buffer_test_support.h"
#include "base/sum_tree/cursor.h"

namespace vorn::editor::testing {
namespace {

using base::sum_tree::Bias;

// A snapshot of the fragment list's size. `longest_id` is the largest digit count among the ids,
// so growth in the ids shows up even while the number of fragments stays flat.
struct Counts {
  std::size_t fragments = 0;
  std::size_t deleted = 0;
  std::size_t longest_id = 0;
};

// Walks every fragment, deleted ones and the sentinel included, so even a buffer with no text
// counts at least one.
Counts counts_of(const Buffer& buffer) {
  Counts counts;
  auto cursor = buffer.fragments().cursor<base::sum_tree::Empty, base::sum_tree::Empty>();
  while (const Fragment* fragment = cursor.next_item()) {
    ++counts.fragments;
    if (!fragment->is_visible()) ++counts.deleted;
    counts.longest_id = std::max(counts.longest_id, fragment->id.digits().size());
  }
  return counts;
}

// One round of churn: inserts `text` at every place in one edit, then deletes exactly those
// insertions in a second. `places` are offsets before the insertion and must be ascending, since
// `edit` rejects unsorted ranges. Each typed range is shifted by the text inserted before it:
// places 0, 5, 11 with "ab" give 0-2, 7-9 and 15-17.
void type_and_delete(Buffer& buffer, std::vector<std::size_t> places, std::string_view text) {
  std::vector<CharRange> at;
  std::vector<CharRange> typed;
  std::size_t shift = 0;
  for (std::size_t place : places) {
    at.push_back({place, place});
    typed.push_back({place + shift, place + shift + text.size()});
    shift += text.size();
  }
  ASSERT_TRUE(buffer.edit(at, std::string(text), false));
  ASSERT_TRUE(buffer.edit(typed, "", false));
}

// Leaves out the byte offsets of the runs, so a test can compare text and style alone.
std::vector<std::pair<std::string, vuvodo::TextStyle>> runs_of(const Buffer& buffer) {
  std::vector<std::pair<std::string, vuvodo::TextStyle>> runs;
  TextStyleRuns walk = buffer.text_style_runs();
  while (std::optional<TextRun> run = walk.next()) runs.emplace_back(run->text, run->style);
  return runs;
}

TEST(BufferDeletedFragmentsTest, TypingAndDeletingAtOnePlaceKeepsNoMoreThanOneDeletedFragment) {
  struct Case {
    const char* name;
    std::vector<std::size_t> places;
    std::string typed;
  };
  const Case cases[] = {
      {"one character in the middle", {5}, "x"},
      {"a word at the start", {0}, "word"},
      {"at the end", {11}, "x"},
      {"three cursors at once", {0, 5, 11}, "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Buffer buffer(0, "hello world");
    for (int pair = 0; pair < 10'000; ++pair) {
      type_and_delete(buffer, c.places, c.typed);
      // A failed ASSERT inside the helper only returns from the helper; without this check the
      // loop would go on with a buffer in an unexpected state.
      ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(text_of(buffer), "hello world");
    const Counts counts = counts_of(buffer);
    // The sentinel, the pieces of the base text and one deleted fragment per place.
    EXPECT_LE(counts.deleted, c.places.size());
    // An upper bound that suits every case: one place in the middle needs 4 (sentinel, two base
    // pieces, one deleted), while places 0, 5 and 11 need 6 of the 8 allowed, because the ends do
    // not split the base text.
    EXPECT_LE(counts.fragments, 2 + 2 * c.places.size());
    // Ids at the place do not grow a digit every few thousand pairs.
    EXPECT_LE(counts.longest_id, 2u);
  }
}

// Both ways of retyping leave the text 11 characters long, so the offsets of `before` and `after`
// must hold through all rounds. They differ in where the deleted run ends up relative to the
// visible character.
TEST(BufferDeletedFragmentsTest, RetypingOneCharacterKeepsIdsShortAndAnchorsInPlace) {
  struct Case {
    const char* name;
    void (*retype)(Buffer&);
  };
  const Case cases[] = {
      {"typed over",
       [](Buffer& buffer) {
         ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{5, 6}}, "x", false));
       }},
      {"deleted and typed back",
       [](Buffer& buffer) {
         ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{5, 6}}, "", false));
         ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{5, 5}}, "x", false));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Buffer buffer(0, "hello world");
    const Anchor before = *buffer.anchor_at(4, Bias::Left);
    const Anchor after = *buffer.anchor_at(7, Bias::Right);
    // Both ends of characters typed along the way, which are deleted and dropped later.
    std::vector<Anchor> typed;
    for (int round = 0; round < 10'000; ++round) {
      c.retype(buffer);
      ASSERT_FALSE(HasFatalFailure());
      // Samples ten rounds, 0 to 9,000. Every sampled character is deleted by a later round, so by
      // the end none of these anchors points into visible text.
      if (round % 1'000 == 0) {
        typed.push_back(*buffer.anchor_at(5, Bias::Right));
        typed.push_back(*buffer.anchor_at(6, Bias::Left));
      }
    }
    EXPECT_EQ(text_of(buffer), "helloxworld");
    const Counts counts = counts_of(buffer);
    // The sentinel, the base text's two visible pieces and its deleted space, the last typed
    // character and the one deleted last.
    EXPECT_LE(counts.fragments, 6u);
    EXPECT_LE(counts.longest_id, 2u);

    EXPECT_EQ(buffer.summary_for_anchor(before)->chars, 4u);
    EXPECT_EQ(buffer.summary_for_anchor(after)->chars, 7u);
    for (const Anchor& anchor : typed) {
      base::Result<TextSummary> summary = buffer.summary_for_anchor(anchor);
      ASSERT_TRUE(summary) << summary.error().message();
      // Typing over puts the new character in front of the one it deletes, so the run lies at 6;
      // typing back after a deletion puts it behind the deleted run, which then lies at 5. Either
      // way the anchors stay strictly between `before` and `after`.
      EXPECT_GE(summary->chars, 5u);
      EXPECT_LE(summary->chars, 6u);
      EXPECT_EQ(*buffer.cmp(before, anchor), std::strong_ordering::less);
      EXPECT_EQ(*buffer.cmp(anchor, after), std::strong_ordering::less);
    }
  }
}

// Here the buffer has no base text, so the deleted run follows the sentinel directly and nothing
// but the sentinel and one deleted fragment may remain.
TEST(BufferDeletedFragmentsTest, ClearingTypedTextKeepsOneDeletedFragment) {
  Buffer buffer(0, "");
  for (int command = 0; command < 1'000; ++command) {
    for (char c : std::string("ls -la")) {
      // Read again for each character, because the visible length grows as the command is typed
      // and falls back to 0 when it is cleared.
      const std::size_t end = buffer.len();
      ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{end, end}}, std::string(1, c), false));
    }
    ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{0, buffer.len()}}, "", false));
  }
  EXPECT_EQ(counts_of(buffer).fragments, 2u);
}

TEST(BufferDeletedFragmentsTest, AnchorsIntoDroppedTextStayWhereItWas) {
  Buffer buffer(0, "0123456789");
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{5, 5}}, "abc", false));
  // The three anchors cover the start, the inside and the end of "abc". They have to be taken
  // while it is still visible, since `anchor_at` works on offsets in the visible text.
  const Anchor typed_start = *buffer.anchor_at(5, Bias::Right);
  const Anchor typed_inside = *buffer.anchor_at(6, Bias::Left);
  const Anchor typed_end = *buffer.anchor_at(8, Bias::Left);
  const Anchor before = *buffer.anchor_at(4, Bias::Left);
  const Anchor after = *buffer.anchor_at(9, Bias::Left);
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{5, 8}}, "", false));
  // Each pair drops the text deleted before it; the later ones move the place's grave on.
  for (int pair = 0; pair < 50; ++pair) type_and_delete(buffer, {5}, "x");
  ASSERT_EQ(counts_of(buffer).deleted, 1u);
  // Text around the place moves the place, and the anchors with it.
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{1, 1}}, "++", false));

  for (const Anchor& anchor : {typed_start, typed_inside, typed_end}) {
    base::Result<TextSummary> summary = buffer.summary_for_anchor(anchor);
    ASSERT_TRUE(summary) << summary.error().message();
    // The place was at 5 and the two characters inserted at 1 move it to 7.
    EXPECT_EQ(summary->chars, 7u);
    EXPECT_EQ(*buffer.cmp(before, anchor), std::strong_ordering::less);
    EXPECT_EQ(*buffer.cmp(anchor, after), std::strong_ordering::less);
    EXPECT_EQ(*buffer.cmp(after, anchor), std::strong_ordering::greater);
  }
  // Taken at 9, less the three deleted characters, plus the two inserted ones.
  EXPECT_EQ(buffer.summary_for_anchor(after)->chars, 8u);

  // Offset 3 equals the length of "abc". With left bias that is its end and resolves, as
  // `typed_end` shows; with right bias it would need a character after the end, so a dropped
  // insertion must still report the error.
  const Anchor past_its_end =
      Anchor::middle(typed_start.insertion_id, typed_start.offset + 3, Bias::Right);
  EXPECT_EQ(buffer.summary_for_anchor(past_its_end).error().message(),
            "split offset is out of range");
}

// Two places each get a grave of their own, and then the visible text between them is deleted. An
// anchor that led to the second grave must follow its forward to the first.
TEST(BufferDeletedFragmentsTest, DeletingTheTextBetweenTwoPlacesJoinsTheirGraves) {
  Buffer buffer(0, "abcdef");
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{2, 2}}, "x", false));
  const Anchor left_place = *buffer.anchor_at(2, Bias::Right);
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{5, 5}}, "y", false));
  const Anchor right_place = *buffer.anchor_at(5, Bias::Right);
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{2, 3}, {5, 6}}, "", false));
  // At this point the text is "abcdef" again, with x deleted at 2 and y at 4. This pair drops
  // both, so each now resolves only through its grave.
  type_and_delete(buffer, {2, 4}, "z");
  // "cd" goes: both places become one.
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{2, 4}}, "", false));
  // Moves the joined grave once more, from the deleted "cd" to the "w", so the forwarded anchor is
  // checked after its target has changed too.
  type_and_delete(buffer, {2}, "w");

  EXPECT_EQ(text_of(buffer), "abef");
  // Two rather than one: "cd" is a piece of the base insertion, which is never dropped, and "w" is
  // the fragment deleted last.
  EXPECT_LE(counts_of(buffer).deleted, 2u);
  for (const Anchor& anchor : {left_place, right_place}) {
    base::Result<TextSummary> summary = buffer.summary_for_anchor(anchor);
    ASSERT_TRUE(summary) << summary.error().message();
    EXPECT_EQ(summary->chars, 2u);
  }
}

// Packing must not lose the style that deleted text hands on, nor the flag saying it has been
// handed on.
TEST(BufferDeletedFragmentsTest, TextTypedWhereStyledTextWasDeletedStillTakesItsStyleOnce) {
  Buffer buffer(0, "ab ");
  ASSERT_TRUE(
      buffer.edit(std::vector<CharRange>{{3, 3}}, Text::from("word").with_style(kRed), false));
  // Pieces of the word deleted one at a time from its end, as backspace does.
  for (std::size_t end = 7; end > 3; --end) {
    ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{end - 1, end}}, "", false));
  }
  // The "x" takes red from the deleted word and marks it as used. The "y", typed at the same
  // offset, lands between the word and "x", finds the style used and falls back to that of "ab ".
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{3, 3}}, "x", false));
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{3, 3}}, "y", false));
  EXPECT_EQ(runs_of(buffer),
            (std::vector<std::pair<std::string, vuvodo::TextStyle>>{{"ab y", {}}, {"x", kRed}}));
  // The word's four deleted pieces joined into one.
  EXPECT_EQ(counts_of(buffer).deleted, 1u);
}

}  // namespace
}  // namespace vorn::editor::testing
