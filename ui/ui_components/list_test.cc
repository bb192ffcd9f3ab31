/*
 * Compares the glyphs a list draws with those of the same lines drawn as plain text, so that
 * prefixes and order are checked without naming a glyph number. A second test reads the padding
 * from the first glyph's position and covers the empty list.
 */
#include "ui/ui_components/list.h"

#include <gtest/gtest.h>

#include "ui/elements/element_test_support.h"
#include "ui/ui_components/component_test_support.h"
#include "ui/ui_components/styled_elements.h"
#include "ui/ui_components/ui_component.h"

namespace vuvodo::ui_components {
namespace {

using testing::all_glyphs;
using testing::ComponentHarness;

static_assert(UiComponent<List>);

// The glyphs a plain line of text gets in the list's font.
std::vector<fonts::GlyphId> glyph_ids(const std::string& text, const UiComponentStyles& style) {
  // Each call draws in a harness of its own, apart from the one that holds the list under test.
  ComponentHarness harness;
  std::vector<fonts::GlyphId> ids;
  for (const auto& glyph : all_glyphs(*harness.frame(boxed(styled_text(text, style, 14))))) {
    ids.push_back(glyph.glyph_key.glyph_id);
  }
  return ids;
}

TEST(ListTest, LinesStartWithTheirNumberOrABullet) {
  const UiComponentStyles style{.font_family_id = ComponentHarness::family("DejaVu Sans")};
  struct Case {
    bool bulleted;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {false, {"1 a", "2 b", "3 c"}},
      {true, {"\u2022 a", "\u2022 b", "\u2022 c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bulleted);
    ComponentHarness harness;
    auto glyphs = all_glyphs(*harness.frame(
        boxed(List{.style = style, .items = {"a", "b", "c"}, .bulleted = c.bulleted}.build())));
    // The expected glyphs are joined in line order, so a swapped item or a missing prefix makes
    // the sequences differ.
    std::vector<fonts::GlyphId> expected;
    for (const auto& line : c.lines) {
      for (auto id : glyph_ids(line, style)) expected.push_back(id);
    }
    std::vector<fonts::GlyphId> drawn;
    for (const auto& glyph : glyphs) drawn.push_back(glyph.glyph_key.glyph_id);
    EXPECT_EQ(drawn, expected);
    ASSERT_FALSE(glyphs.empty());
    EXPECT_EQ(glyphs[0].glyph_key.font_size, 14) << "the list's default size";
    EXPECT_EQ(glyphs[0].color, kOpaqueWhite);
  }
}

TEST(ListTest, ItemsArePaddedByTwoUnlessTheStyleSaysOtherwise) {
  const auto family = ComponentHarness::family();
  struct Case {
    std::optional<Coords> padding;
    float left;
  };
  // Without a padding the text starts at x 2. A style padding with a left side of 10 puts it at 10
  // and not at 12, as the default is replaced rather than added to.
  for (const Case& c : {Case{std::nullopt, 2}, Case{Coords{.left = 10}, 10}}) {
    ComponentHarness harness;
    auto glyphs = all_glyphs(*harness.frame(boxed(
        List{.style = {.font_family_id = family, .padding = c.padding}, .items = {"x"}}.build())));
    ASSERT_FALSE(glyphs.empty());
    EXPECT_EQ(glyphs[0].position.x, c.left);
  }

  // Set by `keep` to the column, which then belongs to the harness, so it is read while the
  // harness lives. With no items there is no line to pad, so the size is 0 by 0.
  Flex* empty = nullptr;
  ComponentHarness harness;
  harness.frame(vuvodo::testing::keep(List{.style = {.font_family_id = family}}.build(), empty));
  EXPECT_EQ(empty->child_count(), 0u);
  EXPECT_EQ(*empty->size(), (Vector2F{0, 0}));
}

}  // namespace
}  // namespace vuvodo::ui_components
