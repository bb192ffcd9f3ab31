// Multi-range edits, built in one pass over the ranges: ranges that share, touch or span
// fragments, at either end of the text, checked against the same edits on a plain string.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/buffer_test_support.h"
#include "base/sum_tree/cursor.h"

namespace vorn::editor::testing {
namespace {

using base::sum_tree::Bias;

// The edit on a plain string: each range (offsets before the edit) replaced by `inserted`.
std::string edited(const std::string& text, const std::vector<CharRange>& ranges,
                   const std::string& inserted) {
  std::string out;
  std::size_t copied = 0;
  for (const CharRange& range : ranges) {
    if (inserted.empty() && range.end <= range.start) continue;
    out += text.substr(copied, range.start - copied) + inserted;
    copied = range.end;
  }
  return out + text.substr(copied);
}

// "llo TYPEDworld\nsecline\nthird": a base text cut by a typed insertion, with deleted text at
// 0 ("he") and at 18 ("ond ").
struct CutUpBuffer {
  CutUpBuffer() {
    apply({{6, 6}}, "TYPED");
    apply({{0, 2}, {20, 24}}, "");
  }

  void apply(const std::vector<CharRange>& ranges, const std::string& inserted) {
    base::Result<std::vector<Operation>> operations = buffer.edit(ranges, inserted, false);
    ASSERT_TRUE(operations) << operations.error().message();
    model = edited(model, ranges, inserted);
  }

  // The text, its positions and every anchor into it agree with the model; fragment ids
  // increase and each fragment's cached summary is its own.
  void expect_consistent() const {
    ASSERT_EQ(text_of(buffer), model);
    ASSERT_EQ(buffer.len(), model.size());
    auto walk = buffer.fragments().cursor<CharOffset, base::sum_tree::Empty>();
    walk.seek({0}, Bias::Left);
    const Fragment* previous = nullptr;
    for (const Fragment* fragment = walk.item(); fragment; walk.next(), fragment = walk.item()) {
      if (previous) {
        ASSERT_LT(previous->id, fragment->id);
      }
      ASSERT_EQ(walk.item_summary()->text, fragment->summary().text) << fragment->text.as_str();
      previous = fragment;
    }
    Point point;
    for (std::size_t offset = 0; offset <= model.size(); ++offset) {
      ASSERT_EQ(*buffer.point_for_offset(offset), point) << offset;
      ASSERT_EQ(*buffer.to_char_offset(point), offset);
      for (Bias bias : {Bias::Left, Bias::Right}) {
        const Anchor anchor = *buffer.anchor_at(offset, bias);
        base::Result<TextSummary> summary = buffer.summary_for_anchor(anchor);
        ASSERT_TRUE(summary) << offset << ": " << summary.error().message();
        ASSERT_EQ(summary->chars, offset);
      }
      if (offset < model.size()) {
        point =
            model[offset] == '\n' ? Point{point.row + 1, 0} : Point{point.row, point.column + 1};
      }
    }
  }

  Buffer buffer{0, "hello world\nsecond line\nthird"};
  std::string model = "hello world\nsecond line\nthird";
};

// Single characters inserted over and over in one pattern: the text is the same string's, the
// fragments stay in id order, and the ids do not lengthen with each insert made at one place.
TEST(BufferInsertPatternTest, ManyInsertsAgreeWithAStringAndKeepIdsShort) {
  constexpr int kInserts = 2'000;
  constexpr std::size_t kAnyLength = std::numeric_limits<std::size_t>::max();
  std::mt19937 random(7);
  struct Case {
    const char* name;
    std::function<std::size_t(int insert, std::size_t len)> offset;
    std::size_t longest_id;
  };
  const Case cases[] = {
      {"again and again at one place", [](int, std::size_t) { return 1'000; }, 3},
      {"again and again at the start", [](int, std::size_t) { return 0; }, 3},
      {"again and again at the end", [](int, std::size_t len) { return len; }, 3},
      {"typed on from one place", [](int i, std::size_t) { return 1'000 + i; }, 3},
      {"walking back from one place", [](int i, std::size_t) { return 2'500 - i; }, 3},
      {"two places in turn",
       [](int i, std::size_t len) { return i % 2 == 0 ? std::size_t{100} : len - 50; }, 3},
      {"anywhere", [&](int, std::size_t len) { return random() % (len + 1); }, kAnyLength},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string model;
    for (int i = 0; i < 3'000; ++i) model += static_cast<char>('a' + i % 26);
    Buffer buffer(0, model);
    for (int i = 0; i < kInserts; ++i) {
      const std::size_t at = c.offset(i, model.size());
      const std::string typed(1, static_cast<char>('A' + i % 26));
      const CharRange range[] = {{at, at}};
      ASSERT_TRUE(buffer.edit(range, typed, false));
      model.insert(at, typed);
    }
    ASSERT_EQ(text_of(buffer), model);
    const std::vector<std::vector<std::uint16_t>> ids = fragment_ids(buffer);
    ASSERT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    ASSERT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    if (c.longest_id == kAnyLength) continue;
    for (const std::vector<std::uint16_t>& id : ids) ASSERT_LE(id.size(), c.longest_id);
  }
}

TEST(BufferMultiRangeEditTest, AgreesWithAString) {
  struct Case {
    const char* name;
    std::vector<CharRange> ranges;
    std::string text;
  };
  const Case cases[] = {
      {"two cuts in one typed insertion", {{5, 6}, {7, 7}}, "x"},
      {"three cuts in one base fragment", {{10, 10}, {11, 12}, {13, 13}}, "-"},
      {"ranges touching across fragments", {{2, 4}, {4, 9}, {9, 11}}, "-"},
      {"inserts at one offset inside a fragment", {{11, 11}, {11, 11}}, "ab"},
      {"inserts at 0 and at the end", {{0, 0}, {28, 28}}, "q"},
      {"inserts at one offset where text was deleted", {{18, 18}, {18, 18}}, "z"},
      {"inserts where visible fragments meet", {{4, 4}, {9, 9}}, "x"},
      {"ranges from where visible fragments meet", {{4, 4}, {4, 6}, {9, 9}, {9, 12}}, "-"},
      {"a range at 0 and one to the end", {{0, 1}, {27, 28}}, "Q"},
      {"one delete across fragments and deleted text", {{1, 20}}, ""},
      {"deletes across ranges and fragments", {{0, 4}, {8, 15}, {17, 28}}, ""},
      {"deletes touching at deleted text", {{15, 18}, {18, 21}}, ""},
      {"everything replaced", {{0, 28}}, "new\n"},
      {"line breaks in several places", {{3, 3}, {14, 15}, {22, 22}}, "\n"},
      {"empty ranges without text do nothing", {{3, 3}, {5, 8}, {9, 9}}, ""},
      {"many ranges", {{0, 1}, {1, 1}, {1, 2}, {5, 5}, {5, 6}, {8, 10}, {27, 28}}, "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CutUpBuffer cut_up;
    ASSERT_NO_FATAL_FAILURE(cut_up.expect_consistent());
    const Local next = cut_up.buffer.last_edit();
    base::Result<std::vector<Operation>> operations = cut_up.buffer.edit(c.ranges, c.text, false);
    ASSERT_TRUE(operations) << operations.error().message();
    cut_up.model = edited(cut_up.model, c.ranges, c.text);
    ASSERT_NO_FATAL_FAILURE(cut_up.expect_consistent());
    // One operation per range worked on, in order, each with the next timestamp.
    std::size_t worked_on = 0;
    for (const CharRange& range : c.ranges) worked_on += !c.text.empty() || range.start < range.end;
    ASSERT_EQ(operations->size(), worked_on);
    for (std::size_t i = 0; i < operations->size(); ++i) {
      EXPECT_EQ((*operations)[i].edit.local_timestamp, (Local{0, next.value + 1 + i}));
    }
    // The pieces the edit left are edited as well as any.
    ASSERT_NO_FATAL_FAILURE(
        cut_up.apply({{0, 0}, {cut_up.model.size() / 2, cut_up.model.size()}}, "after"));
    ASSERT_NO_FATAL_FAILURE(cut_up.expect_consistent());
  }
}

// Edits of many ranges over a tree several levels deep, where the ranges' runs lie in many
// leaves and nodes and some share them: inserts, deletes spanning fragments and runs, at 0 and
// at the end, checked against the same edits on a plain string.
TEST(BufferMultiRangeEditTest, ManyRangesOverADeepTreeAgreeWithAString) {
  std::string model;
  for (int i = 0; model.size() < 20'000; ++i) model += i % 40 == 39 ? '\n' : 'a' + i % 26;
  Buffer buffer(0, model);
  std::mt19937 random(7);
  const auto below = [&](std::size_t bound) { return random() % bound; };
  const std::string texts[] = {"x", "", "ab\n", "yz"};
  // Typing at many places first makes the tree deep.
  for (int round = 0; round < 20; ++round) {
    std::vector<CharRange> places(100);
    for (CharRange& place : places) {
      const std::size_t at = below(model.size() + 1);
      place = {at, at};
    }
    std::sort(places.begin(), places.end(),
              [](const CharRange& a, const CharRange& b) { return a.start < b.start; });
    ASSERT_TRUE(buffer.edit(places, "x", false));
    model = edited(model, places, "x");
  }
  ASSERT_GE(buffer.fragments().height(), 3);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::size_t> bounds(2 * (1 + below(50)));
    for (std::size_t& bound : bounds) bound = below(model.size() + 1);
    if (below(4) == 0) bounds.front() = 0;
    if (below(4) == 0) bounds.back() = model.size();
    std::sort(bounds.begin(), bounds.end());
    std::vector<CharRange> ranges;
    for (std::size_t i = 0; i < bounds.size(); i += 2) {
      // Mostly inserts and short deletes, now and then one over the whole stretch.
      std::size_t end = bounds[i];
      if (below(3) == 0) {
        end = below(10) == 0 ? bounds[i + 1] : std::min(bounds[i + 1], bounds[i] + below(30));
      }
      ranges.push_back({bounds[i], end});
    }
    const std::string& text = texts[below(4)];
    base::Result<std::vector<Operation>> operations = buffer.edit(ranges, text, false);
    ASSERT_TRUE(operations) << operations.error().message();
    model = edited(model, ranges, text);
    ASSERT_EQ(text_of(buffer), model);
    ASSERT_EQ(buffer.len(), model.size());
  }
  EXPECT_GE(buffer.fragments().height(), 3);
  // Every cached summary is its fragment's own.
  auto walk = buffer.fragments().cursor<CharOffset, base::sum_tree::Empty>();
  walk.seek({0}, Bias::Left);
  for (const Fragment* fragment = walk.item(); fragment; walk.next(), fragment = walk.item()) {
    ASSERT_EQ(walk.item_summary()->text, fragment->summary().text) << fragment->text.as_str();
  }
}

TEST(BufferMultiRangeEditTest, AnErrorInTheLastRangeChangesNothing) {
  const std::vector<CharRange> cases[] = {
      {{0, 1}, {5, 7}, {26, 29}},
      {{0, 1}, {5, 7}, {6, 8}},
      {{2, 2}, {11, 12}, {13, 12}},
  };
  for (const std::vector<CharRange>& ranges : cases) {
    CutUpBuffer cut_up;
    const Local last_edit = cut_up.buffer.last_edit();
    const Global version = cut_up.buffer.version();
    const std::vector<std::vector<std::uint16_t>> ids = fragment_ids(cut_up.buffer);
    ASSERT_FALSE(cut_up.buffer.edit(ranges, "x", false));
    EXPECT_EQ(cut_up.buffer.last_edit(), last_edit);
    EXPECT_EQ(cut_up.buffer.version(), version);
    EXPECT_EQ(fragment_ids(cut_up.buffer), ids);
    ASSERT_NO_FATAL_FAILURE(cut_up.expect_consistent());
    // The clocks were not moved on either.
    ASSERT_NO_FATAL_FAILURE(cut_up.apply({{1, 1}}, "y"));
    EXPECT_EQ(cut_up.buffer.last_edit(), (Local{0, last_edit.value + 1}));
  }
}

// Text typed right after a visible fragment, at a range that starts a run of its own, goes
// after that fragment, which it names in its operation, and takes its style; at the end of the
// text too.
TEST(BufferMultiRangeEditTest, TextTypedAfterAVisibleFragmentFollowsIt) {
  Buffer buffer(0, "aaaa bbbb cccc dddd");
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{5, 5}, {15, 15}},
                          Text::from("R").with_style(kRed), false));
  ASSERT_EQ(text_of(buffer), "aaaa Rbbbb cccc Rdddd");
  base::Result<std::vector<Operation>> operations =
      buffer.edit(std::vector<CharRange>{{6, 6}, {17, 17}, {21, 21}}, "x", false);
  ASSERT_TRUE(operations) << operations.error().message();
  ASSERT_EQ(text_of(buffer), "aaaa Rxbbbb cccc Rxddddx");
  const struct {
    Local start_id;
    std::size_t start_offset;
  } expected[] = {{{0, 1}, 1}, {{0, 2}, 1}, {Local(), 19}};
  ASSERT_EQ(operations->size(), std::size(expected));
  for (std::size_t i = 0; i < operations->size(); ++i) {
    SCOPED_TRACE(i);
    const OperationEditArgs& edit = (*operations)[i].edit;
    EXPECT_EQ(edit.start_id, expected[i].start_id);
    EXPECT_EQ(edit.start_offset, expected[i].start_offset);
    EXPECT_EQ(edit.end_id, expected[i].start_id);
    EXPECT_EQ(edit.end_offset, expected[i].start_offset);
  }
  std::vector<std::pair<std::string, vuvodo::TextStyle>> runs;
  TextStyleRuns walk = buffer.text_style_runs();
  while (std::optional<TextRun> run = walk.next()) runs.emplace_back(run->text, run->style);
  EXPECT_EQ(runs,
            (std::vector<std::pair<std::string, vuvodo::TextStyle>>{
                {"aaaa ", {}}, {"Rx", kRed}, {"bbbb cccc ", {}}, {"Rx", kRed}, {"ddddx", {}}}));
  // The new fragments are edited as well as any.
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{6, 8}, {18, 19}}, "y", false));
  EXPECT_EQ(text_of(buffer), "aaaa Rybbb cccc Ryddddx");
}

// The style of deleted text is taken by the text typed there next, once, at every place of one
// edit: the deleted fragments looked back at were pushed by the same edit's earlier ranges.
TEST(BufferMultiRangeEditTest, TypingAtSeveralPlacesWhereStyledTextWasDeleted) {
  Buffer buffer(0, "a b c");
  const std::vector<CharRange> places = {{1, 1}, {3, 3}, {5, 5}};
  ASSERT_TRUE(buffer.edit(places, Text::from("RR").with_style(kRed), false));
  ASSERT_EQ(text_of(buffer), "aRR bRR cRR");
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{1, 3}, {5, 7}, {9, 11}}, "", false));
  ASSERT_TRUE(buffer.edit(places, "x", false));
  ASSERT_TRUE(buffer.edit(std::vector<CharRange>{{1, 1}, {4, 4}, {7, 7}}, "y", false));
  std::vector<std::pair<std::string, vuvodo::TextStyle>> runs;
  TextStyleRuns walk = buffer.text_style_runs();
  while (std::optional<TextRun> run = walk.next()) runs.emplace_back(run->text, run->style);
  EXPECT_EQ(runs,
            (std::vector<std::pair<std::string, vuvodo::TextStyle>>{
                {"ay", {}}, {"x", kRed}, {" by", {}}, {"x", kRed}, {" cy", {}}, {"x", kRed}}));
}

}  // namespace
}  // namespace vorn::editor::testing
