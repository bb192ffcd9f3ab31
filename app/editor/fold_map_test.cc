#include "app/editor/fold_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor/buffer_test_support.h"
#include "app/editor/display_map.h"
#include "app/editor/utf8.h"

namespace vorn::editor::testing {
namespace {

std::string folded_text(const FoldMap& map, const Buffer& buffer) {
  std::string text;
  FoldChars chars = *map.chars_with_style_at(buffer, display_point(0, 0));
  while (std::optional<StylizedChar> c = chars.next()) append_utf8(text, c->character);
  return text;
}

TEST(FoldMapTest, FoldsShowAsOneEllipsis) {
  struct Case {
    std::string text;
    std::vector<PointRange> folds;
    std::string shown;
  };
  const Case cases[] = {
      {"hello world", {{{0, 2}, {0, 5}}}, "he\u2026 world"},
      {"ab\ncd\nef", {{{0, 1}, {1, 1}}}, "a\u2026d\nef"},
      // Overlapping and touching folds show as one.
      {"0123456789", {{{0, 2}, {0, 5}}, {{0, 4}, {0, 7}}, {{0, 7}, {0, 8}}}, "01\u202689"},
      {"0123456789", {{{0, 3}, {0, 3}}}, "0123456789"},
  };
  for (const Case& c : cases) {
    const Buffer buffer(0, c.text);
    FoldMap map(buffer);
    ASSERT_TRUE(map.fold(buffer, c.folds));
    EXPECT_EQ(folded_text(map, buffer), c.shown);
    EXPECT_EQ(map.folds().size(), c.folds.size());
  }
}

TEST(FoldMapTest, RowsAndPositions) {
  const Buffer buffer(0, "hello world\nnext");
  FoldMap map(buffer);
  ASSERT_TRUE(map.fold(buffer, {{{0, 2}, {0, 5}}}));
  EXPECT_EQ(*map.line_len(buffer, 0), 9u);
  EXPECT_TRUE(map.is_line_folded(0));
  EXPECT_FALSE(map.is_line_folded(1));
  EXPECT_EQ(map.to_display_point({0, 2}), display_point(0, 2));  // the ellipsis itself
  EXPECT_EQ(map.to_display_point({0, 3}), display_point(0, 3));  // just after it
  EXPECT_EQ(map.to_display_point({0, 7}), display_point(0, 5));
  EXPECT_EQ(map.to_display_offset(buffer, display_point(1, 4))->value, 14u);
  EXPECT_EQ(map.to_display_offset(buffer, display_point(2, 0)).error().message(),
            "display point DisplayPoint(Point { row: 2, column: 0 }) is out of range");
}

TEST(FoldMapTest, FollowsEditsThroughTheDisplayMapsSubscription) {
  EditorModels models("0123456789");
  ASSERT_TRUE(models.fold({{{0, 3}, {0, 6}}}));
  const auto edit = [&](CharRange range, std::string text) {
    const CharRange ranges[] = {range};
    ASSERT_TRUE(models.edit(ranges, std::move(text), false));
  };
  const auto shown = [&] {
    return models.read(
        [](const Buffer& buffer, const DisplayMap& display, const vuvodo::AppContext&) {
          return folded_text(display.fold_map(), buffer);
        });
  };
  // Typed at either edge of the fold, text stays visible.
  edit({3, 3}, "a");
  edit({7, 7}, "b");
  EXPECT_EQ(shown(), "012a\u2026b6789");
  // An edit inside keeps one ellipsis; deleting all of it leaves none but keeps the fold.
  edit({5, 5}, "zz");
  EXPECT_EQ(shown(), "012a\u2026b6789");
  edit({4, 9}, "");
  EXPECT_EQ(shown(), "012ab6789");
  models.read([](const Buffer&, const DisplayMap& display, const vuvodo::AppContext&) {
    EXPECT_EQ(display.fold_map().folds().size(), 1u);
  });
}

TEST(FoldMapTest, UnfoldRemovesTouchedFolds) {
  const Buffer buffer(0, "0123456789abcdef");
  struct Case {
    std::vector<PointRange> unfold;
    std::string shown;
  };
  const Case cases[] = {
      {{{{0, 2}, {0, 2}}}, "012345\u2026bc\u2026f"},    // a cursor at the first fold's start
      {{{{0, 5}, {0, 5}}}, "012345\u2026bc\u2026f"},    // at its end
      {{{{0, 3}, {0, 13}}}, "0123456789abcdef"},        // touching all three
      {{{{0, 7}, {0, 8}}}, "01\u202656789abc\u2026f"},  // inside the second only
  };
  for (const Case& c : cases) {
    FoldMap map(buffer);
    ASSERT_TRUE(map.fold(buffer, {{{0, 2}, {0, 5}}, {{0, 6}, {0, 11}}, {{0, 13}, {0, 15}}}));
    ASSERT_TRUE(map.unfold(buffer, c.unfold));
    EXPECT_EQ(folded_text(map, buffer), c.shown);
  }
}

// A fold whose start anchor ends up after its end (typed into while empty), unfolded together
// with folds that lie before it, must not leave the map covering text twice.
TEST(FoldMapTest, UnfoldingAnInvertedFoldKeepsTheMapOverTheBuffer) {
  EditorModels models("0123456789");
  ASSERT_TRUE(models.fold({{{0, 3}, {0, 3}}}));
  const CharRange at[] = {{3, 3}};
  ASSERT_TRUE(models.edit(at, "x\nz", false));
  ASSERT_TRUE(models.fold({{{0, 4}, {0, 4}}, {{1, 0}, {1, 0}}}));
  ASSERT_TRUE(models.unfold({{{0, 3}, {1, 1}}}));
  models.read([](const Buffer& buffer, const DisplayMap& display, const vuvodo::AppContext& cx) {
    const FoldMap& map = display.fold_map();
    EXPECT_EQ(map.transforms().summary().buffer, buffer.fragments().summary().text);
    EXPECT_EQ(folded_text(map, buffer), "012x\nz3456789");
    EXPECT_EQ(*map.line_len(buffer, 1), 8u);
    EXPECT_EQ(display.max_point(cx), display_point(1, 8));
  });
}

// The fold's start sits in deleted text at its edge, so text typed there lands inside it; an
// edit in the same batch ending just before must not leave the fold laid out twice.
TEST(FoldMapTest, TypingIntoAFoldsDeletedEdgeInABatchKeepsTheMapOverTheBuffer) {
  EditorModels models("0123456789");
  ASSERT_TRUE(models.fold({{{0, 2}, {0, 8}}}));
  const CharRange first_of_fold[] = {{2, 3}};
  ASSERT_TRUE(models.edit(first_of_fold, "", false));
  const CharRange batch[] = {{0, 1}, {2, 2}};
  ASSERT_TRUE(models.edit(batch, "a", false));
  models.read([](const Buffer& buffer, const DisplayMap& display, const vuvodo::AppContext&) {
    const FoldMap& map = display.fold_map();
    EXPECT_EQ(map.transforms().summary().buffer, buffer.fragments().summary().text);
    EXPECT_EQ(folded_text(map, buffer), "a1\u202689");
  });
}

TEST(FoldMapTest, AnEditEndingBeforeItsStartIsRefused) {
  const Buffer buffer(0, "0123456789");
  FoldMap map(buffer);
  const Edit inverted[] = {{{5, 2}, {5, 2}}};
  EXPECT_FALSE(map.apply_edits(buffer, inverted));
  EXPECT_EQ(map.transforms().summary().buffer, buffer.fragments().summary().text);
}

TEST(FoldMapTest, AFoldRequestIsCheckedWhole) {
  const Buffer buffer(0, "abc");
  FoldMap map(buffer);
  EXPECT_FALSE(map.fold(buffer, {{{0, 0}, {0, 1}}, {{5, 0}, {5, 1}}}));
  EXPECT_FALSE(map.fold(buffer, {{{0, 0}, {0, 1}}, {{0, 2}, {0, 1}}}));
  EXPECT_TRUE(map.folds().empty());
  EXPECT_EQ(folded_text(map, buffer), "abc");
}

TEST(FoldMapTest, TheEllipsisHasNoStyle) {
  Buffer buffer(0, "");
  const CharRange at[] = {{0, 0}};
  const vuvodo::TextStyle red{base::ColorU{255, 0, 0, 255}, std::nullopt};
  ASSERT_TRUE(buffer.edit(at, Text::from("abcdef").with_style(red), false));
  FoldMap map(buffer);
  ASSERT_TRUE(map.fold(buffer, {{{0, 2}, {0, 4}}}));
  FoldChars chars = *map.chars_with_style_at(buffer, display_point(0, 1));
  EXPECT_EQ(chars.next()->style, red);
  const StylizedChar ellipsis = *chars.next();
  EXPECT_EQ(ellipsis.character, U'\u2026');
  EXPECT_EQ(ellipsis.style, vuvodo::TextStyle());
  EXPECT_EQ(chars.next()->character, U'e');
}

}  // namespace
}  // namespace vorn::editor::testing
