/*
 * Tests key caps and shortcut lines on two levels. The text tests look only at the keys that
 * create produces, without drawing anything. The layout tests draw through a ComponentHarness and
 * then search the scene for rectangles with a known fill and for glyphs. Positions are compared
 * with the style's own numbers, so the margins, sizes and alpha values here must match what the
 * rendering code uses.
 */
#include "app/settings/shortcut/keyboard_shortcut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/shortcut/shortcut_line.h"
#include "ui/common/linux_key_bindings.h"
#include "ui/ui_components/component_test_support.h"
#include "ui/ui_components/ui_component.h"

namespace vorn::shortcut {
namespace {

using vuvodo::ui_components::Coords;
using vuvodo::ui_components::UiComponentStyles;
using vuvodo::ui_components::testing::all_glyphs;
using vuvodo::ui_components::testing::all_rects;
using vuvodo::ui_components::testing::ComponentHarness;

// Stops the build if KeyboardShortcut no longer meets the UiComponent concept.
static_assert(vuvodo::ui_components::UiComponent<KeyboardShortcut>);

std::vector<std::string> cap_texts(const vuvodo::Keystroke& keystroke) {
  std::vector<std::string> texts;
  // An empty style is enough here because the keys are only read, never rendered; drawing would
  // need a font family.
  for (const Key& key : KeyboardShortcut::create(keystroke, {}).keys) texts.push_back(key.text());
  return texts;
}

std::vector<vuvodo::scene::Rect> filled_with(const vuvodo::Scene& scene, const vuvodo::Fill& fill) {
  std::vector<vuvodo::scene::Rect> found;
  for (const auto& rect : all_rects(scene)) {
    // Matches the whole colour including alpha, so a rectangle with the same red, green and blue
    // but another alpha is left out.
    if (rect.background == fill) found.push_back(rect);
  }
  return found;
}

vuvodo::Keystroke key(std::string key) {
  // Filled in by hand instead of parsed, so that a raw tab character or an empty name can be
  // tried; no modifier is set.
  vuvodo::Keystroke keystroke;
  keystroke.key = std::move(key);
  return keystroke;
}

TEST(KeyboardShortcutTest, CapsFollowTheFixedModifierOrderAndNameTheKey) {
  struct Case {
    const char* keystroke;
    std::vector<std::string> caps;
  };
  // Parsing turns cmd into ctrl plus shift, hence three caps for "cmd-p". As shift is then already
  // taken, the extra shift in "cmd-shift-p" arrives as alt.
  const Case cases[] = {
      {"cmd-p", {"Ctrl", "Shift", "P"}},
      {"cmd-shift-p", {"Ctrl", "Shift", "Alt", "P"}},
      {"enter", {"Enter"}},
      {"cmd-up", {"Ctrl", "Shift", "↑"}},
      {"f1", {"F1"}},
      {"pageup", {"PageUp"}},
      {"shift-Z", {"Shift", "Z"}},
      {"alt-,", {"Alt", ","}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keystroke);
    auto keystroke = vuvodo::Keystroke::parse(c.keystroke);
    // Must stop the test on a failed parse, since the keystroke is dereferenced next.
    ASSERT_TRUE(keystroke);
    EXPECT_EQ(cap_texts(*keystroke), c.caps);
  }
  // Super is only ever reported by the platform; it gets a cap of its own, last.
  auto every = vuvodo::parse_written_keystroke("ctrl-alt-shift-cmd-meta-x");
  // All five modifiers are written in a different order from the expected one, so the caps cannot
  // simply follow the input.
  EXPECT_EQ(cap_texts(*every),
            (std::vector<std::string>{"Ctrl", "Shift", "Meta", "Alt", "Super", "X"}));
}

TEST(KeyboardShortcutTest, KeyTextsThatParsingNeverGives) {
  struct Case {
    std::string key;
    std::string cap;
  };
  // "upx" shows that the arrow names match only in full, "é" stays as it is, and an empty key
  // still produces one cap without text.
  const Case cases[] = {
      {"\t", "Tab"}, {"tab", "Tab"}, {"upx", "Upx"}, {"é", "é"}, {"", ""}, {"left", "←"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(cap_texts(key(c.key)), std::vector<std::string>{c.cap});
  }
}

TEST(KeyboardShortcutTest, EveryCapIsTheStyleHeightWithTheMarginOutsideItsBox) {
  ComponentHarness harness;
  // The left margin of 3 and the side padding of 6 are the numbers the position checks below rely
  // on.
  const UiComponentStyles style{.background = vuvodo::Fill::solid({40, 40, 40, 255}),
                                .font_family_id = ComponentHarness::family("Roboto"),
                                .height = 24.0f,
                                .border_radius = vuvodo::ui_components::BorderRadius::pixels(4),
                                .font_size = 14.0f,
                                .padding = Coords{0, 0, 6, 6},
                                .margin = Coords{0, 0, 3, 0},
                                .font_color = base::ColorU{200, 200, 200, 255}};
  auto scene = harness.frame(
      vuvodo::boxed(KeyboardShortcut::create(*vuvodo::Keystroke::parse("cmd-p"), style).build()),
      {300, 100});
  // The caps' own boxes; the wrappers around them paint transparent rectangles.
  const auto rects = filled_with(*scene, *style.background);
  ASSERT_EQ(rects.size(), 3u);
  // Starting from 0 makes the first cap obey the same rule as the others: its box begins at 3. A
  // margin applied twice, or counted inside the box, would break the gap or the height.
  float previous_right = 0;
  for (const auto& rect : rects) {
    EXPECT_EQ(rect.bounds.size().y, 24.0f);
    EXPECT_EQ(rect.bounds.min.x - previous_right, 3.0f);
    previous_right = rect.bounds.max.x;
  }
  const auto glyphs = all_glyphs(*scene);
  // Ten glyphs, 4 + 5 + 1, mean that no letter of the three caps was lost.
  ASSERT_EQ(glyphs.size(), std::string("CtrlShiftP").size());
  // The P sits in the middle of the last cap.
  const auto& last = rects.back().bounds;
  // The glyph has to start behind the left padding of 6, with half a pixel of tolerance, and
  // before the right padding begins.
  EXPECT_GT(glyphs.back().position.x, last.min.x + 6.0f - 0.5f);
  EXPECT_LT(glyphs.back().position.x, last.max.x - 6.0f);
}

TEST(ShortcutLineTest, LabelsSpreadOverTheWidthAndSpacersKeepTheHeight) {
  ComponentHarness harness;
  const auto family = ComponentHarness::family("Roboto");
  // The shortcut refers to its icons by pointer, so the icon needs to outlive the value built from
  // it.
  static const ShortcutIcon kCmd{"⌘", 20};
  // The colour passed in is fully transparent, which sets up the alpha check further down.
  auto scene = harness.frame(vuvodo::boxed(render_shortcut({Shortcut::Labeled{"Copy", {&kCmd}}},
                                                           family, {255, 255, 255, 0}, 12, 18)),
                             {200, 100});
  // 30 is the alpha that the icon's background gets, so this finds the icon boxes alone.
  const auto rects = filled_with(*scene, vuvodo::Fill::solid({255, 255, 255, 30}));
  ASSERT_EQ(rects.size(), 1u);
  // The icon is pushed to the right edge by the label.
  EXPECT_EQ(rects[0].bounds.max.x, 200.0f);
  EXPECT_EQ(rects[0].bounds.size().x, 20.0f);
  EXPECT_EQ(rects[0].bounds.size().y, 18.0f);
  // Alpha is replaced, so a transparent colour still shows.
  EXPECT_EQ(rects[0].background, vuvodo::Fill::solid({255, 255, 255, 30}));

  // A spacer of width 0 must still be drawable and must put no text on the screen.
  auto gap = harness.frame(
      vuvodo::boxed(render_shortcut({Shortcut::Spacer{0}}, family, {255, 255, 255, 255}, 12, 18)),
      {200, 100});
  EXPECT_TRUE(all_glyphs(*gap).empty());
}

}  // namespace
}  // namespace vorn::shortcut
