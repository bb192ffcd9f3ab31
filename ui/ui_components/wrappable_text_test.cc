/*
 * Builds paragraphs, lays them out in a harness and inspects the glyphs, rects and sizes that come
 * back. The helpers below supply colours and a minimal style, so a test can add just the fields it
 * is about. Glyphs are expected in text order, which lets a character index serve as a glyph
 * index.
 */
#include "ui/ui_components/wrappable_text.h"

#include <gtest/gtest.h>

#include "ui/elements/element_test_support.h"
#include "ui/ui_components/component_test_support.h"
#include "ui/ui_components/styled_elements.h"
#include "ui/ui_components/ui_component.h"

namespace vuvodo::ui_components {
namespace {

using testing::all_glyphs;
using testing::ComponentHarness;

static_assert(UiComponent<WrappableText>);

constexpr base::ColorU kRed{255, 0, 0, 255};
constexpr base::ColorU kGreen{0, 255, 0, 255};
constexpr base::ColorU kBlue{0, 0, 255, 255};

Highlight colored(base::ColorU color) { return {{}, TextStyle{color, std::nullopt}}; }

// The family is required, as the death test at the end shows; a missing size only gives text of
// zero height.
UiComponentStyles hack(float size) {
  return {.font_family_id = ComponentHarness::family(), .font_size = size};
}

TEST(WrappableTextTest, RangesAreSortedByTheirFirstIndexEmptyOnesFirst) {
  ComponentHarness harness;
  // The ranges come in as 7, 2 and none, so build has to reorder them; the blue one covers no
  // character and colours nothing.
  WrappableText text{
      .text = "0123456789",
      .style = hack(12),
      .highlights = {{colored(kRed), {7}}, {colored(kGreen), {2}}, {colored(kBlue), {}}}};
  auto glyphs = all_glyphs(*harness.frame(boxed(std::move(text).build())));
  ASSERT_EQ(glyphs.size(), 10u);
  EXPECT_EQ(glyphs[2].color, kGreen);
  EXPECT_EQ(glyphs[7].color, kRed);
  EXPECT_EQ(glyphs[0].color, kOpaqueWhite) << "no font colour draws white";
}

TEST(WrappableTextTest, WithHighlightsLeavesExactlyOneRange) {
  ComponentHarness harness;
  auto text = WrappableText{.text = "abcd",
                            .style = hack(12),
                            .highlights = {{colored(kRed), {0}}, {colored(kRed), {3}}}}
                  .with_highlights({1}, colored(kGreen));
  ASSERT_EQ(text.highlights.size(), 1u);
  auto glyphs = all_glyphs(*harness.frame(boxed(std::move(text).build())));
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_EQ(glyphs[0].color, kOpaqueWhite);
  EXPECT_EQ(glyphs[1].color, kGreen);
  // Index 3 was red before the call; white shows that the earlier range is gone.
  EXPECT_EQ(glyphs[3].color, kOpaqueWhite);
}

TEST(WrappableTextTest, OnlyTheMarginOfTheBoxStylesIsDrawn) {
  UiComponentStyles plain = hack(12);
  UiComponentStyles box_style = plain;
  box_style.margin = Coords{.top = 1, .bottom = 2, .left = 3, .right = 4};
  box_style.padding = Coords::uniform(20);
  box_style.background = Fill::solid(kRed);
  box_style.border_width = 5;
  box_style.border_color = Fill::solid(kRed);
  box_style.width = 200;

  // Receives the address of the built container, so its size can be read after the frame.
  Container* plain_box = nullptr;
  ComponentHarness plain_harness;
  auto plain_glyphs = all_glyphs(*plain_harness.frame(
      vuvodo::testing::keep(WrappableText{.text = "Hi", .style = plain}.build(), plain_box)));
  Container* styled_box = nullptr;
  ComponentHarness styled_harness;
  auto styled_scene = styled_harness.frame(
      vuvodo::testing::keep(WrappableText{.text = "Hi", .style = box_style}.build(), styled_box));

  // The margin alone adds to the size: left 3 plus right 4 is 7 across, top 1 plus bottom 2 is 3
  // down. A padding of 20 or a width of 200 that took effect would break this equality.
  EXPECT_EQ(*styled_box->size(), *plain_box->size() + Vector2F({7, 3}));
  auto styled_glyphs = all_glyphs(*styled_scene);
  ASSERT_EQ(styled_glyphs.size(), plain_glyphs.size());
  // The text moves by the left and top margin only.
  EXPECT_EQ(styled_glyphs[0].position, plain_glyphs[0].position + Vector2F({3, 1}));
  for (const auto& rect : testing::all_rects(*styled_scene)) {
    EXPECT_TRUE(rect.background.is_none());
    EXPECT_EQ(rect.border.width, 0);
  }
}

TEST(WrappableTextTest, TheStyleSetsSizeAndWeightAndAbsentSizeIsZero) {
  ComponentHarness harness;
  auto sized = all_glyphs(*harness.frame(boxed(WrappableText{.text = "a", .style = hack(15)}
                                                   .with_style({.font_weight = fonts::Weight::Bold})
                                                   .build())));
  ASSERT_EQ(sized.size(), 1u);
  EXPECT_EQ(sized[0].glyph_key.font_size, 15);
  auto normal =
      all_glyphs(*harness.frame(boxed(WrappableText{.text = "a", .style = hack(15)}.build())));
  ASSERT_EQ(normal.size(), 1u);
  EXPECT_NE(sized[0].glyph_key.font_id, normal[0].glyph_key.font_id) << "bold is another face";

  Container* unsized = nullptr;
  auto scene = harness.frame(vuvodo::testing::keep(
      WrappableText{.text = "abc", .style = {.font_family_id = ComponentHarness::family()}}.build(),
      unsized));
  for (const auto& glyph : all_glyphs(*scene)) EXPECT_EQ(glyph.glyph_key.font_size, 0);
  // Font size 0 leaves the line no height.
  EXPECT_EQ(unsized->size()->y, 0);
}

TEST(WrappableTextDeathTest, AStyleWithoutAFontFamilyStops) {
  // The lambda keeps the commas of the braced initialisers out of the macro call, where the
  // preprocessor would take them as argument separators.
  auto build = [] { (void)WrappableText{.text = "x", .style = {.font_size = 12}}.build(); };
  EXPECT_DEATH(build(), "needs a font family");
}

}  // namespace
}  // namespace vuvodo::ui_components
