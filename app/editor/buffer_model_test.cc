// Random multi-range edits checked against a plain u32string of the same text.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/buffer_chars.h"
#include "app/editor/buffer_test_support.h"
#include "app/editor/display_map.h"
#include "app/editor/utf8.h"
#include "base/sum_tree/cursor.h"

namespace vorn::editor::testing {
namespace {

using base::sum_tree::Bias;

std::string utf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) append_utf8(out, c);
  return out;
}

// Columns count characters, not bytes, and a line break belongs to the row it ends: in "ab\ncd"
// offset 2 is {0, 2} and offset 3 is {1, 0}. The offset may equal the text's length but not exceed
// it.
Point point_in(const std::u32string& text, std::size_t offset) {
  Point point;
  for (std::size_t i = 0; i < offset; ++i) {
    point = text[i] == U'\n' ? Point{point.row + 1, 0} : Point{point.row, point.column + 1};
  }
  return point;
}

// Every cached summary equals the sum of what lies below it.
void expect_summaries_cached(const Fragments& tree) {
  // A failed ASSERT leaves only the current call, so after a mismatch in a subtree the callers
  // above carry on; the test itself stops at its HasFatalFailure check.
  const auto& node = tree.node();
  FragmentSummary sum;
  for (std::size_t i = 0; i < node.entry_count(); ++i) {
    const FragmentSummary& cached = node.child_summaries()[i];
    const FragmentSummary recomputed =
        node.is_leaf() ? node.items()[i].summary() : node.child_trees()[i].summary();
    ASSERT_EQ(cached.text, recomputed.text);
    ASSERT_EQ(cached.base_chars, recomputed.base_chars);
    ASSERT_EQ(cached.max_fragment_id, recomputed.max_fragment_id);
    ASSERT_EQ(cached.max_version, recomputed.max_version);
    if (!node.is_leaf()) expect_summaries_cached(node.child_trees()[i]);
    sum += cached;
  }
  ASSERT_EQ(node.summary().text, sum.text);
  ASSERT_EQ(node.summary().max_version, sum.max_version);
}

// The folded text by a plain reading of the folds: the union of their non-empty ranges, each
// joined stretch shown as one ellipsis.
std::u32string reference_fold(const Buffer& buffer, const FoldMap& map,
                              const std::u32string& text) {
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  for (const Fold& fold : map.folds()) {
    const std::size_t start = buffer.summary_for_anchor(fold.start)->chars;
    const std::size_t end = buffer.summary_for_anchor(fold.end)->chars;
    // A fold's anchors move with the text, so deleting all it covered leaves start equal to end.
    // Such a fold shows no ellipsis.
    if (start < end) ranges.emplace_back(start, end);
  }
  std::sort(ranges.begin(), ranges.end());
  std::u32string folded;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < ranges.size();) {
    // Sorting by start lets one pass join the ranges. Touching ones join too: {1, 3} and {3, 5}
    // become {1, 5} with one ellipsis. The max keeps a long range from being shortened by one
    // nested in it.
    auto [start, end] = ranges[i++];
    while (i < ranges.size() && ranges[i].first <= end) end = std::max(end, ranges[i++].second);
    folded += text.substr(copied, start - copied) + U"\u2026";
    copied = end;
  }
  return folded + text.substr(copied);
}

std::vector<std::u32string> reference_display_rows(const std::u32string& folded,
                                                   std::uint32_t tab_size) {
  // Starts with one row, so empty text still has a row and text ending in a line break has an
  // empty last one.
  std::vector<std::u32string> rows(1);
  for (char32_t c : folded) {
    if (c == U'\n') {
      rows.emplace_back();
    } else if (c == U'\t') {
      // Pads to the next multiple of tab_size: with a size of 4, a tab after two characters adds
      // two spaces, and one at column 4 adds four. The column is counted in folded text, where an
      // ellipsis takes one place.
      rows.back().append(tab_size - rows.back().size() % tab_size, U' ');
    } else {
      rows.back() += c;
    }
  }
  return rows;
}

// Each seed is a separate run, so a failure names the seed that reproduces it.
class BufferModelTest : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  std::mt19937 random_{GetParam()};

  // Draws from 0 to bound - 1. The bound must be at least 1, since 0 would wrap around; callers
  // therefore pass a length plus one, which also lets the end of the text be drawn.
  std::size_t below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
  }

  std::u32string random_text(std::size_t max_length) {
    // Mixes characters of one to four bytes in UTF-8 with line breaks and tabs, so that byte,
    // character and column counts differ from each other.
    static const std::u32string alphabet = U"abc xyz\n\t\u00e9\u4e2d\U0001F600";
    std::u32string text(below(max_length + 1), U' ');
    for (char32_t& c : text) c = alphabet[below(alphabet.size())];
    return text;
  }

  // Sorted, non-overlapping ranges; several empty ones may share an offset.
  std::vector<CharRange> random_ranges(std::size_t length) {
    std::vector<std::size_t> bounds(2 * (1 + below(4)));
    for (std::size_t& bound : bounds) bound = below(length + 1);
    std::sort(bounds.begin(), bounds.end());
    std::vector<CharRange> ranges;
    for (std::size_t i = 0; i < bounds.size(); i += 2) {
      // Pairs taken from the sorted bounds cannot overlap. About a third are made empty at their
      // first bound, which keeps the order that edit demands.
      ranges.push_back({bounds[i], below(3) == 0 ? bounds[i] : bounds[i + 1]});
    }
    return ranges;
  }
};

TEST_P(BufferModelTest, AgreesWithAString) {
  std::u32string model = U"hello\nworld";
  EditorModels models(utf8(model), 1 + below(4));
  // Kept through all rounds, so an anchor made early has to survive every later edit, including
  // the deletion of the text around it.
  std::vector<Anchor> anchors;
  int rounds_with_folds = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    const std::vector<CharRange> ranges = random_ranges(model.size());
    const std::u32string inserted = random_text(4);
    Text text = Text::from(utf8(inserted));
    if (below(3) == 0) {
      text = text.with_style(vuvodo::TextStyle{
          base::ColorU{static_cast<std::uint8_t>(below(3)), 0, 0, 255}, std::nullopt});
    }
    // Must come before the edit: the checks below expect only what this round's edit caused, not
    // what earlier rounds left in the lists.
    models.calls.clear();
    models.events.clear();
    ASSERT_TRUE(models.edit(ranges, text, false));

    const std::u32string old_model = model;
    std::u32string next;
    std::size_t copied = 0;
    bool changed = false;
    for (const CharRange& range : ranges) {
      // Mirrors edit: an empty range with nothing to insert is no change. Otherwise the inserted
      // text goes in once for each range, and all offsets refer to the old text.
      if (inserted.empty() && range.end <= range.start) continue;
      next += model.substr(copied, range.start - copied) + inserted;
      copied = range.end;
      changed = true;
    }
    model = next + model.substr(copied);

    // An edit that changed something notifies once and then emits once; others neither.
    const std::vector<std::string> expected_calls =
        changed ? std::vector<std::string>{"notify", "emit"} : std::vector<std::string>{};
    ASSERT_EQ(models.calls, expected_calls);
    // The emitted edits rebuild the new text from the old one.
    if (changed) {
      std::u32string replayed;
      std::size_t old_at = 0;
      std::size_t new_at = 0;
      for (const Edit& edit : models.events[0].edits) {
        // Old ranges are offsets in the old text, new ranges offsets in the finished new text, so
        // the untouched stretch before each edit must be equally long in both. Inserting "xy" at 1
        // and 3 of "abcd" gives new ranges {1, 3} and {5, 7}, with two characters between the
        // edits on either side.
        ASSERT_EQ(edit.old_range.start - old_at, edit.new_range.start - new_at);
        ASSERT_EQ(old_model.substr(old_at, edit.old_range.start - old_at),
                  model.substr(new_at, edit.new_range.start - new_at));
        replayed += old_model.substr(old_at, edit.old_range.start - old_at);
        replayed += model.substr(edit.new_range.start, edit.new_range.end - edit.new_range.start);
        old_at = edit.old_range.end;
        new_at = edit.new_range.end;
      }
      replayed += old_model.substr(old_at);
      ASSERT_EQ(replayed, model);
    }

    models.read([&](const Buffer& buffer, const DisplayMap&, const vuvodo::AppContext&) {
      ASSERT_EQ(chars_of_buffer(buffer), model);
      ASSERT_EQ(text_of(buffer), utf8(model));
      ASSERT_EQ(buffer.len(), model.size());

      // Fragment ids strictly increase, and every cached summary is the sum below it.
      auto walk = buffer.fragments().cursor<base::sum_tree::Empty, base::sum_tree::Empty>();
      const Fragment* previous = nullptr;
      while (const Fragment* fragment = walk.next_item()) {
        if (previous) {
          ASSERT_LT(previous->id, fragment->id);
        }
        previous = fragment;
      }
      expect_summaries_cached(buffer.fragments());

      // Positions agree with the model.
      for (int probe = 0; probe < 5; ++probe) {
        const std::size_t offset = below(model.size() + 1);
        const Point point = point_in(model, offset);
        ASSERT_EQ(*buffer.point_for_offset(offset), point);
        ASSERT_EQ(*buffer.to_char_offset(point), offset);
        ASSERT_EQ(*buffer.to_byte_offset(point), utf8(model.substr(0, offset)).size());
        const std::size_t end = offset + below(model.size() - offset + 1);
        // The range's summary is put together from the fragments it crosses, and must equal that
        // of the same characters built as one fresh text.
        ASSERT_EQ(buffer.text_summary_for_range(offset, end),
                  Text::from(utf8(model.substr(offset, end - offset))).summary());
      }
    });
    // ASSERT inside the lambda returns from the lambda only. Without this check the round would go
    // on with a buffer that no longer matches the model.
    ASSERT_FALSE(HasFatalFailure());

    // Folds and tabs show as a plain reading of them says. Several ranges at once, empty ones
    // among them, so folds overlap, touch and get typed into while empty.
    if (below(2) == 0) {
      std::vector<PointRange> ranges;
      for (std::size_t i = 1 + below(3); i > 0; --i) {
        // Unlike the edit ranges, these are neither sorted nor kept apart. Each spans at most 12
        // characters and stays within the text.
        const std::size_t start = below(model.size() + 1);
        const std::size_t end =
            below(3) == 0 ? start
                          : start + below(std::min<std::size_t>(model.size() - start, 12) + 1);
        ranges.push_back({point_in(model, start), point_in(model, end)});
      }
      ASSERT_TRUE(below(3) == 0 ? models.unfold(ranges) : models.fold(ranges));
    }
    models.read([&](const Buffer& buffer, const DisplayMap& display, const vuvodo::AppContext& cx) {
      ASSERT_EQ(display.fold_map().transforms().summary().buffer, buffer.fragments().summary().text)
          << "the fold map does not cover the buffer exactly";
      const std::u32string folded = reference_fold(buffer, display.fold_map(), model);
      std::u32string shown;
      FoldChars fold_chars = *display.fold_map().chars_with_style_at(buffer, display_point(0, 0));
      while (std::optional<StylizedChar> c = fold_chars.next()) shown += c->character;
      ASSERT_EQ(shown, folded);
      // Counts the rounds in which a fold really changed what is shown; the check after the loop
      // then fails if folding was hardly exercised.
      if (folded != model) ++rounds_with_folds;
      const std::vector<std::u32string> rows = reference_display_rows(folded, display.tab_size());
      ASSERT_EQ(display.max_point(cx), display_point(rows.size() - 1, rows.back().size()));
      for (std::uint32_t row = 0; row < rows.size(); ++row) {
        ASSERT_EQ(*display.line(cx, row), utf8(rows[row]));
        // The line is compared as UTF-8 bytes, but its length is in characters.
        ASSERT_EQ(*display.line_len(cx, row), rows[row].size());
      }

      // Every anchor resolves, and anchors order as their offsets do.
      const std::size_t offset = below(model.size() + 1);
      anchors.push_back(*buffer.anchor_at(offset, below(2) ? Bias::Left : Bias::Right));
      ASSERT_EQ(buffer.summary_for_anchor(anchors.back())->chars, offset);
      std::vector<std::size_t> offsets;
      for (const Anchor& anchor : anchors) {
        base::Result<TextSummary> summary = buffer.summary_for_anchor(anchor);
        ASSERT_TRUE(summary) << summary.error().message();
        offsets.push_back(summary->chars);
      }
      // Compares each anchor except the newest with one drawn at random, possibly itself, so a
      // round's cost grows with the number of anchors and not with its square.
      for (std::size_t i = 0; i + 1 < anchors.size(); ++i) {
        const std::size_t j = below(anchors.size());
        const std::strong_ordering order = *buffer.cmp(anchors[i], anchors[j]);
        if (order < 0) {
          // Equal offsets are allowed although the order is strict: a left and a right anchor at
          // one place differ, as do anchors whose separating text was deleted.
          ASSERT_LE(offsets[i], offsets[j]);
        } else if (order > 0) {
          ASSERT_GE(offsets[i], offsets[j]);
        }
      }
    });
    ASSERT_FALSE(HasFatalFailure());
  }
  EXPECT_GT(rounds_with_folds, 20);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BufferModelTest,
                         ::testing::Values(4242, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377,
                                           610, 987));

}  // namespace
}  // namespace vorn::editor::testing
