/*
 * Draws a tooltip in a window 80 wide and 200 high and checks the resulting glyphs for colour and
 * wrapping.
 */
#include "ui/ui_components/tooltip.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/ui_components/component_test_support.h"
#include "ui/ui_components/styled_elements.h"
#include "ui/ui_components/ui_component.h"

namespace vuvodo::ui_components {
namespace {

using testing::all_glyphs;
using testing::ComponentHarness;

// Stops compilation if the tooltip no longer fits the concept.
static_assert(UiComponent<Tooltip>);

TEST(TooltipTest, AHintWrapsAndIsWhiteWithoutAFontColour) {
  ComponentHarness harness;
  auto scene = harness.frame(boxed(Tooltip{.text = "Split the pane to the right",
                                           .style = {.font_family_id = ComponentHarness::family(),
                                                     .font_size = 12,
                                                     .padding = Coords::uniform(4)}}
                                       .build()),
                             {80, 200});
  auto glyphs = all_glyphs(*scene);
  ASSERT_FALSE(glyphs.empty());
  // Glyphs of one line share a y, so the set keeps one value per line; more than one value means
  // the text wrapped.
  std::set<float> baselines;
  for (const auto& glyph : glyphs) {
    EXPECT_EQ(glyph.color, kOpaqueWhite);
    EXPECT_LE(glyph.position.x, 80);
    baselines.insert(glyph.position.y);
  }
  EXPECT_GT(baselines.size(), 1u) << "the text wraps in a narrow window";
}

}  // namespace
}  // namespace vuvodo::ui_components
