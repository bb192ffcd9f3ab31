/*
 * Draws toasts and checks the box from the first rect and the text from the glyphs. One test
 * covers when the highlight background replaces the normal one, the other the margin, border,
 * corners and text. Every toast here sets a font size, because a toast without one falls back to
 * size 0.
 */
#include "ui/ui_components/toast.h"

#include <gtest/gtest.h>

#include "ui/ui_components/component_test_support.h"
#include "ui/ui_components/styled_elements.h"
#include "ui/ui_components/ui_component.h"

namespace vuvodo::ui_components {
namespace {

using testing::all_glyphs;
using testing::all_rects;
using testing::ComponentHarness;

static_assert(UiComponent<Toast>);

constexpr base::ColorU kNormal{30, 30, 30, 255};
constexpr base::ColorU kHighlight{200, 0, 0, 255};

TEST(ToastTest, TheHighlightBackgroundNeedsTheFlagAndAFill) {
  struct Case {
    const char* name;
    bool highlighted;
    UiComponentStyles highlight_style;
    base::ColorU background;
  };
  // The background changes when the flag and a fill are both there. A highlight style without a
  // fill leaves the normal background in place and does not clear it.
  const Case cases[] = {
      {"highlighted", true, {.background = Fill::solid(kHighlight)}, kHighlight},
      {"highlighted without a fill", true, {}, kNormal},
      {"not highlighted", false, {.background = Fill::solid(kHighlight)}, kNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Toast toast{.text = "Saved",
                .style = {.background = Fill::solid(kNormal),
                          .font_family_id = ComponentHarness::family(),
                          .font_size = 12},
                .highlight_style = c.highlight_style,
                .highlighted = c.highlighted};
    ComponentHarness harness;
    auto rects = all_rects(*harness.frame(boxed(std::move(toast).build())));
    // The text is drawn as glyphs and not as rects, so the first rect is the toast's box.
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].background, Fill::solid(c.background));
  }
}

TEST(ToastTest, TheBoxIsStyledAndTheTextWhiteAndOfNormalWeight) {
  ComponentHarness harness;
  auto family = ComponentHarness::family();
  // The bold weight is there to be ignored; the comparison with a second toast at the end relies
  // on it.
  auto scene = harness.frame(
      boxed(Toast{.text = "Saved",
                  .style = {.border_color = Fill::solid(kNormal),
                            .font_family_id = family,
                            .border_width = 1,
                            .border_radius = BorderRadius::pixels(4),
                            .font_size = 12,
                            .padding = Coords::uniform(6),
                            .margin = Coords{.top = 2, .bottom = 0, .left = 3, .right = 0},
                            .font_weight = fonts::Weight::Bold}}
                .build()));
  auto rects = all_rects(*scene);
  ASSERT_FALSE(rects.empty());
  // The margin lies outside the box, so the left 3 and the top 2 become the box's corner.
  EXPECT_EQ(rects[0].bounds.min, (Vector2F{3, 2}));
  EXPECT_EQ(rects[0].border, Border::all(1, Fill::solid(kNormal)));
  EXPECT_EQ(rects[0].corner_radius, CornerRadius::pixels(4));
  auto glyphs = all_glyphs(*scene);
  // One glyph for each letter of "Saved", so nothing was cut.
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_EQ(glyphs[0].color, kOpaqueWhite);
  // Margin 3, border 1 and padding 6 add up to 10, the least x at which the text may start.
  EXPECT_GE(glyphs[0].position.x, 3 + 1 + 6) << "inside margin, border and padding";

  // The same letter in the same family and size but with no weight set. If the bold weight above
  // had been used, the two font ids would differ.
  auto normal = all_glyphs(*harness.frame(
      boxed(Toast{.text = "S", .style = {.font_family_id = family, .font_size = 12}}.build())));
  ASSERT_EQ(normal.size(), 1u);
  EXPECT_EQ(glyphs[0].glyph_key.font_id, normal[0].glyph_key.font_id)
      << "the style's weight is not used";
}

}  // namespace
}  // namespace vuvodo::ui_components
