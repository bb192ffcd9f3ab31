/*
 * Checks Buffer with small fixed texts: positions, edits, inherited styles, anchors and word
 * walks. Most tests edit a bare Buffer without a model context and then look at its text or walk
 * its fragment tree, where deleted text stays as invisible fragments. Tests about notifications
 * and events go through EditorModels, which records them in calls and events. Where a test edits
 * several times, each edit's offsets refer to the text left by the one before it, while the ranges
 * inside one call share the text before that call.
 */
#include "app/editor/buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/editor/buffer_chars.h"
#include "app/editor/buffer_test_support.h"
#include "base/sum_tree/cursor.h"

namespace vorn::editor::testing {
namespace {

using base::sum_tree::Bias;

TEST(BufferTest, NewEmptyBuffer) {
  const Buffer buffer(0, "");
  EXPECT_EQ(fragment_ids(buffer).size(), 1u);
  EXPECT_EQ(buffer.len(), 0u);
  // Rows are line breaks plus one, so even empty text has a row and {0, 0} is a valid point.
  EXPECT_EQ(buffer.row_count(), 1u);
  EXPECT_EQ(*buffer.point_for_offset(0), (Point{0, 0}));
  EXPECT_EQ(buffer.point_for_offset(1).error().message(), "offset is out of range");
  EXPECT_EQ(buffer.to_char_offset({1, 0}).error().message(), "point is out of range");
  // Offset 0 is both the start and the end of an empty buffer; the bias alone decides which of the
  // two special anchors comes back.
  EXPECT_EQ(buffer.anchor_at(0, Bias::Left).value(), Anchor::start());
  EXPECT_EQ(buffer.anchor_at(0, Bias::Right).value(), Anchor::end());
  EXPECT_EQ(buffer.anchor_at(1, Bias::Left).error().message(), "offset is out of range");
}

TEST(BufferTest, PositionsOfTwoRows) {
  const Buffer buffer(0, "ab\ncd");
  // A buffer with text begins with an empty fragment, id {0}, ahead of the one holding the text.
  // Tests that list fragments below count it too.
  EXPECT_EQ(fragment_ids(buffer), (std::vector<std::vector<std::uint16_t>>{{0}, {8}}));
  // Row 0 has two characters, so column 5 runs past its line break and the whole next row to
  // offset 5, the end of the text.
  EXPECT_EQ(*buffer.to_char_offset({0, 5}), 5u);
  EXPECT_EQ(*buffer.to_char_offset({1, 0}), 3u);
  EXPECT_EQ(*buffer.point_for_offset(4), (Point{1, 1}));
  EXPECT_EQ(*buffer.to_byte_offset({1, 1}), 4u);
  // The range covers "b\nc": three characters, one of them the line break, with one character on
  // its first line and one on its last.
  const TextSummary range = buffer.text_summary_for_range(1, 4);
  EXPECT_EQ(range.chars, 3u);
  EXPECT_EQ(range.lines, (Point{1, 1}));
  EXPECT_EQ(range.first_line_len, 1u);
  EXPECT_EQ(buffer.row_count(), 2u);
}

// Conversions find the fragment from the cached summaries and step inside it only when the
// point lies past a line break in it. The fragments here start mid-row, hold several rows or
// none, some are deleted, and the text has multi-byte characters; a column past a row's end
// runs on into the next rows.
TEST(BufferTest, PositionsAcrossEditedFragments) {
  Buffer buffer(0, "ab\ncd\u00e9f\ngh\nij");
  const CharRange cut[] = {{1, 1}, {4, 6}, {9, 9}};
  ASSERT_TRUE(buffer.edit(cut, "X\nY", false));
  // After the first edit offset 3 is the "Y" typed before "b", so this replaces part of an
  // inserted text by a three-byte character, making byte and character offsets differ from there
  // on.
  const CharRange joined[] = {{3, 4}};
  ASSERT_TRUE(buffer.edit(joined, "\u4e2d", false));
  const std::u32string text = chars_of_buffer(buffer);
  ASSERT_EQ(text, U"aX\n\u4e2db\ncX\nYf\ngX\nYh\nij");
  std::vector<std::size_t> row_starts = {0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n') row_starts.push_back(i + 1);
  }
  std::size_t bytes = 0;
  for (std::size_t offset = 0; offset <= text.size(); ++offset) {
    // upper_bound finds the first row starting after the offset; the row before it holds the
    // offset. With starts 0, 3, 6, offset 4 gives index 2, so row 1 and column 1.
    const auto row = static_cast<std::uint32_t>(
        std::upper_bound(row_starts.begin(), row_starts.end(), offset) - row_starts.begin() - 1);
    const Point point{row, static_cast<std::uint32_t>(offset - row_starts[row])};
    EXPECT_EQ(*buffer.point_for_offset(offset), point) << offset;
    EXPECT_EQ(*buffer.to_char_offset(point), offset) << offset;
    EXPECT_EQ(*buffer.to_byte_offset(point), bytes) << offset;
    // Added after the checks, so bytes always counts what lies before the offset. Three widths
    // suffice, as this text has no four-byte character.
    if (offset < text.size()) bytes += text[offset] < 0x80 ? 1 : text[offset] < 0x800 ? 2 : 3;
  }
  for (std::uint32_t row = 0; row + 1 < row_starts.size(); ++row) {
    const std::size_t row_end = row_starts[row + 1] - 1;
    // Row 0 ends at offset 2, where its line break is, so column 3 must give offset 3, the start
    // of row 1. The last row is left out because nothing follows it.
    for (std::size_t past = 1; row_end + past <= text.size() && past <= 4; ++past) {
      const Point point{row, static_cast<std::uint32_t>(row_end - row_starts[row] + past)};
      EXPECT_EQ(*buffer.to_char_offset(point), row_end + past) << row << " " << past;
    }
  }
}

TEST(BufferTest, CharactersForwardAndBackward) {
  const Buffer buffer(0, "x\u00e9y");
  EXPECT_FALSE(buffer.stylized_chars_at(3).next());
  CharsWithStyle backward = buffer.stylized_chars_at(3);
  backward.rev();
  EXPECT_EQ(backward.next()->character, U'y');
  EXPECT_EQ(backward.next()->character, U'\u00e9');
  // The walk stands between characters, and rev turns it without moving it: the character just
  // read forward is the first one read backward.
  CharsWithStyle middle = buffer.stylized_chars_at(1);
  EXPECT_EQ(middle.next()->character, U'\u00e9');
  middle.rev();
  EXPECT_EQ(middle.next()->character, U'\u00e9');
  EXPECT_EQ(middle.next()->character, U'x');
  EXPECT_FALSE(middle.next());
}

TEST(BufferEditTest, InsertInTheMiddle) {
  EditorModels models("hello");
  const CharRange at[] = {{3, 3}};
  auto operations = models.edit(at, "x", false);
  ASSERT_TRUE(operations);
  ASSERT_EQ(operations->size(), 1u);
  // Start and end are given as an insertion's id and an offset inside that insertion. Local()
  // names the base text, so both ends are offset 3 of it. The first edit gets the value 1.
  const OperationEditArgs& op = (*operations)[0].edit;
  EXPECT_EQ(op.start_id, Local());
  EXPECT_EQ(op.start_offset, 3u);
  EXPECT_EQ(op.end_id, Local());
  EXPECT_EQ(op.end_offset, 3u);
  EXPECT_EQ(op.local_timestamp, (Local{0, 1}));
  EXPECT_EQ(models.text(), "helxlo");
  EXPECT_EQ(models.calls, (std::vector<std::string>{"notify", "emit"}));
  ASSERT_EQ(models.events.size(), 1u);
  EXPECT_EQ(models.events[0].edits, (std::vector<Edit>{{{3, 3}, {3, 4}}}));
  EXPECT_FALSE(models.events[0].forwarded_flag);
  models.read([](const Buffer& buffer, const DisplayMap&, const vuvodo::AppContext&) {
    EXPECT_EQ(buffer.last_edit(), (Local{0, 1}));
    EXPECT_EQ(buffer.version().get(0), 1u);
  });
}

TEST(BufferEditTest, ReplaceARange) {
  EditorModels models("hello");
  const CharRange range[] = {{1, 4}};
  auto operations = models.edit(range, "EY", true);
  ASSERT_TRUE(operations);
  EXPECT_EQ(models.text(), "hEYo");
  ASSERT_EQ(models.events.size(), 1u);
  // Three characters become two, so the new range ends at 3 where the old one ended at 4.
  EXPECT_EQ(models.events[0].edits, (std::vector<Edit>{{{1, 4}, {1, 3}}}));
  EXPECT_TRUE(models.events[0].forwarded_flag);
  // The replaced characters all come from the base text, so the version for the range has observed
  // Local() and nothing more.
  Global base;
  base.observe(Local());
  EXPECT_EQ((*operations)[0].edit.version_in_range, base);
}

TEST(BufferEditTest, NothingToDoChangesNothing) {
  EditorModels models("hello");
  // Neither a call without ranges nor empty ranges with empty text may notify, emit or return an
  // operation.
  const CharRange empty[] = {{2, 2}, {4, 4}};
  for (std::span<const CharRange> ranges :
       {std::span<const CharRange>(), std::span<const CharRange>(empty)}) {
    auto operations = models.edit(ranges, "", false);
    ASSERT_TRUE(operations);
    EXPECT_TRUE(operations->empty());
  }
  EXPECT_TRUE(models.calls.empty());
  const CharRange one[] = {{0, 1}};
  models.update_buffer([&](Buffer& buffer, vuvodo::ModelContext<Buffer>&) {
    EXPECT_EQ(buffer.version(), Global());
    // The calls above used up no timestamp either: the first real edit still gets {0, 1}.
    EXPECT_EQ((*buffer.edit(one, "", false))[0].edit.local_timestamp, (Local{0, 1}));
  });
}

TEST(BufferEditTest, EditsInOneUpdateAreDeliveredWhenItEnds) {
  EditorModels models("abc");
  const CharRange first[] = {{0, 0}};
  // Offset 4 is the end of "<abc", the text after the first edit; in the original three characters
  // it would be out of range.
  const CharRange second[] = {{4, 4}};
  models.app.update([&](vuvodo::MutableAppContext& store) {
    models.buffer.update(store, [&](Buffer& buffer, vuvodo::ModelContext<Buffer>& cx) {
      ASSERT_TRUE(buffer.edit(first, "<", false, &cx));
      ASSERT_TRUE(buffer.edit(second, ">", true, &cx));
    });
    EXPECT_TRUE(models.calls.empty());  // a nested update's flush delivers nothing
  });
  // The edits are not merged: each keeps its own notify and emit, in the order they were made, and
  // its own flag.
  EXPECT_EQ(models.calls, (std::vector<std::string>{"notify", "emit", "notify", "emit"}));
  ASSERT_EQ(models.events.size(), 2u);
  EXPECT_EQ(models.events[0].edits, (std::vector<Edit>{{{0, 0}, {0, 1}}}));
  EXPECT_FALSE(models.events[0].forwarded_flag);
  EXPECT_EQ(models.events[1].edits, (std::vector<Edit>{{{4, 4}, {4, 5}}}));
  EXPECT_TRUE(models.events[1].forwarded_flag);
  EXPECT_EQ(models.text(), "<abc>");
}

TEST(BufferEditTest, SeveralRangesInOneCall) {
  struct Case {
    std::string base;
    std::vector<CharRange> ranges;
    std::string text;
    std::string result;
  };
  // Offsets are those of the text before the call, so {6, 7} still means the "w" after an earlier
  // range has changed. Ranges may touch, as {1, 2} and {2, 4} do, and equal empty ranges each
  // insert once.
  const Case cases[] = {
      {"hello world", {{0, 1}, {6, 7}}, "X", "Xello Xorld"},
      {"ab", {{1, 1}, {1, 1}}, "X", "aXXb"},
      // Several empty ranges at the end each insert.
      {"ab", {{2, 2}, {2, 2}}, "Z", "abZZ"},
      {"", {{0, 0}, {0, 0}}, "q", "qq"},
      {"abcdef", {{1, 2}, {2, 4}, {5, 6}}, "", "ae"},
      {"abcdef", {{0, 6}}, "\u00e9\n", "\u00e9\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base + " -> " + c.result);
    Buffer buffer(0, c.base);
    auto operations = buffer.edit(c.ranges, c.text, false);
    ASSERT_TRUE(operations);
    EXPECT_EQ(text_of(buffer), c.result);
    for (std::size_t i = 0; i < operations->size(); ++i) {
      // Each operation takes the next value of both clocks, starting at 1 in a new buffer, so
      // operation i carries i + 1.
      EXPECT_EQ((*operations)[i].edit.local_timestamp, (Local{0, i + 1}));
      EXPECT_EQ((*operations)[i].edit.lamport_timestamp, (Lamport{0, i + 1}));
    }
  }
}

TEST(BufferEditTest, TheSecondOfTwoInsertsAtOneOffsetGoesAfterTheFirst) {
  Buffer buffer(0, "ab");
  const CharRange at[] = {{1, 1}, {1, 1}};
  ASSERT_TRUE(buffer.edit(at, "X", false));
  std::vector<std::uint64_t> insertions;
  auto cursor = buffer.fragments().cursor<base::sum_tree::Empty, base::sum_tree::Empty>();
  while (const Fragment* fragment = cursor.next_item()) {
    insertions.push_back(fragment->insertion->id.value);
  }
  // Read from the left: the empty base fragment, "a", the first "X" as insertion 1, the second as
  // insertion 2, and "b". A swap of the two inserts would leave the text the same, so the
  // insertion ids are compared.
  EXPECT_EQ(insertions, (std::vector<std::uint64_t>{0, 0, 1, 2, 0}));
}

TEST(BufferEditTest, InsertAtTheEndTakesAnIdBeforeTheMaximum) {
  Buffer buffer(0, "ab");
  const CharRange at[] = {{2, 2}};
  ASSERT_TRUE(buffer.edit(at, "c", false));
  // The base fragments have the ids {0} and {8}. Text added at the end gets {16}, still a single
  // digit, so appending does not have to lengthen the id.
  EXPECT_EQ(fragment_ids(buffer).back(), (std::vector<std::uint16_t>{16}));
}

TEST(BufferEditTest, ARangeEndingInsideAFragmentDeletesOnlyItsLeftPiece) {
  Buffer buffer(0, "abcdef");
  const CharRange range[] = {{0, 2}};
  ASSERT_TRUE(buffer.edit(range, "", false));
  EXPECT_EQ(text_of(buffer), "cdef");
  std::vector<std::pair<std::string, bool>> pieces;
  auto cursor = buffer.fragments().cursor<base::sum_tree::Empty, base::sum_tree::Empty>();
  while (const Fragment* fragment = cursor.next_item()) {
    pieces.emplace_back(std::string(fragment->text.as_str()), fragment->is_visible());
  }
  // The cut splits "abcdef" in two. "ab" stays in the tree marked as not visible, which lets
  // anchors in it still be resolved, and "cdef" keeps its visibility.
  EXPECT_EQ(pieces,
            (std::vector<std::pair<std::string, bool>>{{"", true}, {"ab", false}, {"cdef", true}}));
}

// A cut fragment's pieces are measured from the fragment's summary where one row is cut off:
// each must measure as its text does, whichever row is cut and wherever the longest row is.
TEST(BufferEditTest, CutPiecesMeasureAsTheirText) {
  const std::string texts[] = {"abcdef",     "ab\ncdef", "abcdef\ngh", "a\nbcdef\ngh",
                               "abc\n\nd\n", "\nab",     "ab\ncd",     "éa\nbc"};
  for (const std::string& text : texts) {
    // The length is in characters, as edit expects; the byte size would be too large for the text
    // with a two-byte character.
    const std::size_t length = Buffer(0, text).len();
    for (std::size_t at = 0; at <= length; ++at) {
      // Tries each cut position with zero to three characters deleted, so cuts fall before, on and
      // after line breaks, and a deletion can take in a whole row.
      for (std::size_t deleted = 0; deleted <= 3 && at + deleted <= length; ++deleted) {
        Buffer buffer(0, text);
        ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{at, at + deleted}}, "x", false));
        auto walk = buffer.fragments().cursor<CharOffset, base::sum_tree::Empty>();
        walk.seek({0}, Bias::Left);
        for (const Fragment* fragment = walk.item(); fragment;
             walk.next(), fragment = walk.item()) {
          // Compares the summary the tree gives for the item with the one the fragment gives, and
          // names the text, the cut and the piece when they differ.
          ASSERT_EQ(walk.item_summary()->text, fragment->summary().text)
              << text << " at " << at << " less " << deleted << ": " << fragment->text.as_str();
        }
      }
    }
  }
}

TEST(BufferEditTest, RangesOutOfBoundsOrOutOfOrderChangeNothing) {
  struct Case {
    std::vector<CharRange> ranges;
    std::string error;
  };
  // "hello" has five characters, so 5 is the last valid offset and an insert at 6 fails. A
  // reversed range gets the same error as ranges that are out of order or overlap.
  const Case cases[] = {
      {{{0, 10}}, "offset is out of range"},
      {{{6, 6}}, "offset is out of range"},
      {{{3, 4}, {1, 2}}, "edit ranges must be sorted and must not overlap"},
      {{{1, 3}, {2, 4}}, "edit ranges must be sorted and must not overlap"},
      {{{3, 1}}, "edit ranges must be sorted and must not overlap"},
  };
  for (const Case& c : cases) {
    EditorModels models("hello");
    auto operations = models.edit(c.ranges, "x", false);
    ASSERT_FALSE(operations);
    EXPECT_EQ(operations.error().message(), c.error);
    EXPECT_EQ(models.text(), "hello");
    EXPECT_TRUE(models.calls.empty());
    const CharRange next[] = {{0, 0}};
    // A refused edit must not use up a timestamp, so the next one that succeeds is still the
    // first.
    EXPECT_EQ((*models.edit(next, "y", false))[0].edit.local_timestamp, (Local{0, 1}));
  }
}

TEST(BufferEditTest, WithoutAModelContextTheBufferChangesAlike) {
  Buffer buffer(0, "hello");
  const CharRange at[] = {{5, 5}};
  ASSERT_TRUE(buffer.edit(at, "!", false));
  EXPECT_EQ(text_of(buffer), "hello!");
  EXPECT_EQ(buffer.last_edit(), (Local{0, 1}));
  EXPECT_EQ(buffer.version().get(0), 1u);
}

// Adjacent text of equal style comes back as one run even when it lies in several fragments, so
// the tests can compare runs without knowing how the text was cut.
std::vector<std::pair<std::string, vuvodo::TextStyle>> runs_of(const Buffer& buffer) {
  std::vector<std::pair<std::string, vuvodo::TextStyle>> runs;
  TextStyleRuns walk = buffer.text_style_runs();
  while (std::optional<TextRun> run = walk.next()) runs.emplace_back(run->text, run->style);
  return runs;
}

TEST(BufferStyleTest, TypingWhereStyledTextWasDeletedReusesItsStyleOnce) {
  Buffer buffer(0, "ab ");
  const CharRange end[] = {{3, 3}};
  ASSERT_TRUE(buffer.edit(end, Text::from("word").with_style(kRed), false));
  const CharRange word[] = {{3, 7}};
  ASSERT_TRUE(buffer.edit(word, "", false));
  const CharRange at[] = {{3, 3}};
  // The character to the left is unstyled, so the red can only come from the deleted "word" at
  // this place.
  ASSERT_TRUE(buffer.edit(at, "x", false));
  EXPECT_EQ(runs_of(buffer),
            (std::vector<std::pair<std::string, vuvodo::TextStyle>>{{"ab ", {}}, {"x", kRed}}));
  // Same offset as before, between the space and the "x". The deleted word's style has been used
  // by "x", so "y" takes the plain style on its left.
  const CharRange before[] = {{3, 3}};
  ASSERT_TRUE(buffer.edit(before, "y", false));
  EXPECT_EQ(runs_of(buffer),
            (std::vector<std::pair<std::string, vuvodo::TextStyle>>{{"ab y", {}}, {"x", kRed}}));
}

TEST(BufferStyleTest, InsertedTextTakesTheStyleOnItsLeftOrOfWhatItReplaces) {
  Buffer buffer(0, "");
  const CharRange start[] = {{0, 0}};
  ASSERT_TRUE(buffer.edit(start, "plain", false));
  EXPECT_EQ(runs_of(buffer).size(), 1u);
  EXPECT_EQ(runs_of(buffer)[0].second, vuvodo::TextStyle());

  const CharRange end[] = {{5, 5}};
  ASSERT_TRUE(buffer.edit(end, Text::from("blue").with_style(kBlue), false));
  // "plainblue" has nine characters, so this types at the very end and continues the blue on its
  // left.
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{9, 9}}, "ish", false));
  // Replaces the "b", whose left neighbour is the plain "n". The result is blue, so when text is
  // replaced its style wins over the one on the left.
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{5, 6}}, "B", false));
  EXPECT_EQ(runs_of(buffer), (std::vector<std::pair<std::string, vuvodo::TextStyle>>{
                                 {"plain", {}}, {"Blueish", kBlue}}));
}

TEST(BufferStyleTest, DeletedTextDoesNotBreakARun) {
  Buffer buffer(0, "");
  ASSERT_TRUE(
      buffer.edit(std::vector<CharRange>{{0, 0}}, Text::from("abc").with_style(kRed), false));
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{1, 2}}, "", false));
  const auto runs = runs_of(buffer);
  // The deleted "b" still lies between "a" and "c" as a fragment; the walk over runs has to pass
  // it without ending the run.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].first, "ac");
}

TEST(AnchorTest, BiasDecidesTheSideOfAnInsert) {
  Buffer buffer(0, "0123456789");
  const Anchor left = *buffer.anchor_at(5, Bias::Left);
  const Anchor right = *buffer.anchor_at(5, Bias::Right);
  // Both anchors sit at offset 5, yet they are already ordered, since text typed there later will
  // come between them.
  EXPECT_EQ(*buffer.cmp(left, right), std::strong_ordering::less);
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{5, 5}}, "abc", false));
  EXPECT_EQ(buffer.summary_for_anchor(left)->chars, 5u);
  // The right anchor belongs to the character after it and moves with it by the three inserted
  // characters; the left one stays behind "4".
  EXPECT_EQ(buffer.summary_for_anchor(right)->chars, 8u);
}

TEST(AnchorTest, AnAnchorInDeletedTextSitsWhereTheTextWas) {
  Buffer buffer(0, "0123456789");
  const Anchor inside = *buffer.anchor_at(5, Bias::Left);
  const Anchor after = *buffer.anchor_at(8, Bias::Right);
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{3, 7}}, "", false));
  // Deleting 3 to 7 removes the characters on both sides of offset 5, so the anchor falls back to
  // 3, where the gap is. The anchor at 8 moves back by the four deleted characters.
  EXPECT_EQ(buffer.summary_for_anchor(inside)->chars, 3u);
  EXPECT_EQ(buffer.summary_for_anchor(after)->chars, 4u);
  EXPECT_EQ(*buffer.cmp(inside, after), std::strong_ordering::less);
  EXPECT_EQ(*buffer.cmp(after, inside), std::strong_ordering::greater);
  EXPECT_EQ(*buffer.cmp(Anchor::start(), inside), std::strong_ordering::less);
  EXPECT_EQ(*buffer.cmp(Anchor::end(), inside), std::strong_ordering::greater);
}

// The base insertion keeps no splits: its fragments, cut, deleted and packed, must still tile it
// in document order, and every offset into it resolve to the fragment that holds it (the one
// ending there, for a left bias).
TEST(AnchorTest, BaseOffsetsResolveToTheFragmentHoldingThem) {
  // All twenty characters belong to the base insertion, so base offsets run from 0 to 20 however
  // the text is edited afterwards.
  Buffer buffer(0, "0123456789abcdefghij");
  const std::vector<std::vector<CharRange>> edits = {
      {{3, 3}, {7, 7}}, {{5, 9}}, {{0, 2}, {12, 12}}, {{4, 6}}, {{4, 4}}, {{2, 10}}, {{1, 1}}};
  for (const std::vector<CharRange>& ranges : edits) {
    ASSERT_TRUE(buffer.edit(ranges, "xy", false));
    // Takes back the first text typed and a base character after it, for packing to join.
    const std::size_t start = ranges.front().start;
    ASSERT_TRUE(
        buffer.edit(std::vector<CharRange>{{start, std::min(start + 3, buffer.len())}}, "", false));
    // The stretch of base offsets that one base fragment holds, end exclusive, together with the
    // id an anchor in it should resolve to.
    struct Window {
      std::size_t start;
      std::size_t end;
      FragmentId id;
    };
    std::vector<Window> windows;
    auto walk = buffer.fragments().cursor<base::sum_tree::Empty, base::sum_tree::Empty>();
    while (const Fragment* fragment = walk.next_item()) {
      // Typed text belongs to other insertions with offsets of their own. Deleted base fragments
      // are kept, or the stretches would have gaps.
      if (!fragment->is_base()) continue;
      ASSERT_EQ(fragment->text.start(), windows.empty() ? 0 : windows.back().end);
      windows.push_back({fragment->text.start(), fragment->text.end(), fragment->id});
    }
    ASSERT_EQ(windows.back().end, 20u);
    for (std::size_t offset = 0; offset <= 21; ++offset) {
      for (Bias bias : {Bias::Left, Bias::Right}) {
        // At a border between two stretches the bias decides: with {0, 3} and {3, 20}, offset 3
        // goes to the first for a left bias and to the second for a right one. find_if takes the
        // first match, which relies on document order.
        const auto holds = [&](const Window& w) {
          return offset < w.end || (offset == w.end && bias == Bias::Left);
        };
        const auto expected = std::find_if(windows.begin(), windows.end(), holds);
        const base::Result<FragmentId> found =
            buffer.fragment_id_for_anchor(Anchor::middle(Local(), offset, bias));
        // No stretch matches offset 20 with a right bias, as nothing follows it, nor offset 21
        // with either bias.
        if (expected == windows.end()) {
          EXPECT_EQ(found.error().message(), "split offset is out of range") << offset;
        } else {
          ASSERT_TRUE(found) << offset;
          EXPECT_EQ(found->digits(), expected->id.digits()) << offset;
        }
      }
    }
  }
}

TEST(AnchorTest, AnchorsOfAnotherBufferFail) {
  const Buffer buffer(0, "abc");
  struct Case {
    Anchor anchor;
    std::string error;
  };
  const Case cases[] = {
      {Anchor::middle({0, 42}, 0, Bias::Left), "split does not exist for insertion id"},
      {Anchor::middle(Local(), 3, Bias::Right), "split offset is out of range"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buffer.summary_for_anchor(c.anchor).error().message(), c.error);
    // Comparing has to resolve both anchors, so one bad anchor gives its own error even though the
    // other is valid.
    EXPECT_EQ(buffer.cmp(c.anchor, *buffer.anchor_at(1, Bias::Left)).error().message(), c.error);
  }
}

std::vector<Point> points_of(WordBoundaries walk) {
  std::vector<Point> points;
  while (std::optional<Point> point = walk.next()) points.push_back(*point);
  return points;
}

TEST(WordBoundariesTest, BackwardWalksFromAPoint) {
  const Buffer buffer(0, "foo bar");
  // The point is itself the start of "bar": the inclusive walk returns it first, the exclusive one
  // goes straight on to "foo".
  EXPECT_EQ(points_of(*buffer.word_starts_backward_from_offset_inclusive({0, 4})),
            (std::vector<Point>{{0, 4}, {0, 0}}));
  EXPECT_EQ(points_of(*buffer.word_starts_backward_from_offset_exclusive({0, 4})),
            (std::vector<Point>{{0, 0}}));
  // A point outside the text makes the call fail; it does not return a walk that is merely empty.
  EXPECT_FALSE(buffer.word_starts_backward_from_offset_exclusive({3, 0}));
}

TEST(WordBoundariesTest, ForwardWalks) {
  const Buffer buffer(0, "foo bar");
  struct Case {
    std::size_t offset;
    WordDirection direction;
    bool in_word;
    std::vector<Point> points;
  };
  // The first case stops after each word. The second begins inside "foo", so its first stop is the
  // start of "bar"; it then stops at {0, 7}, the end of the text, although no word starts there.
  const Case cases[] = {
      {0, WordDirection::ForwardToEnds, false, {{0, 3}, {0, 7}}},
      {1, WordDirection::ForwardToStarts, true, {{0, 4}, {0, 7}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(points_of(WordBoundaries(buffer, c.offset, c.direction, c.in_word)), c.points)
        << c.offset;
  }
}

}  // namespace
}  // namespace vorn::editor::testing
