/*
 * Renders a search bar around a one-strip editor in a headless 300 by 60 window and checks where
 * the parts land and what is painted. The page saves two positions, "bar" and "editor", which the
 * layout test compares, while the border and corners are read from the last frame's rectangles.
 * The style test calls search_bar_style directly and opens no window. The death test opens one
 * only to have an editor to build bars around.
 */
#include "app/widgets/search_bar/search_bar.h"

#include <gtest/gtest.h>

#include "app/settings/theme/element_fill.h"
#include "app/widgets/testing/widget_fixture.h"
#include "ui/elements/rect.h"
#include "ui/elements/save_position.h"
#include "ui/elements/size_constraint.h"

namespace vorn::search_bar {
namespace {

// A trivial editor: a 16-high strip that takes the width it is given.
struct StripEditor {
  using Event = int;
  static std::string_view ui_name() { return "StripEditor"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return vuvodo::boxed(vuvodo::SavePosition(
        vuvodo::ConstrainedBox({{0, 16}, {vuvodo::kUnbounded, 16}}, vuvodo::Rect()), "editor"));
  }
};

// Draws a search bar around its editor at every render.
struct Page {
  using Event = int;
  static std::string_view ui_name() { return "Page"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return vuvodo::boxed(vuvodo::SavePosition(
        SearchBar<StripEditor>::create(*editor, *settings.read()).build(), "bar"));
  }
  watch::Receiver<settings::Settings> settings;
  // Dereferenced at render without a check, so it must be set before the first frame.
  std::optional<vuvodo::ViewHandle<StripEditor>> editor;
};

class SearchBarTest : public widget_testing::WidgetTest {
 protected:
  // The editor is added before the page because the page copies its handle. The fixture keeps a
  // handle too, so a test can build further bars around the same editor.
  void open() {
    open_host<Page, widget_testing::Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<Page, widget_testing::Pick>>& cx) {
          editor = cx.add_view<StripEditor>(
              [](vuvodo::ViewContext<StripEditor>&) { return StripEditor{}; });
          return cx.add_view<Page>([&](vuvodo::ViewContext<Page>&) {
            return Page{settings.receiver, editor};
          });
        },
        {300, 60});
  }
  // Takes the first rectangle in paint order that has a border; the host's background and the
  // editor's strip have none. With no match it records a failure and returns an empty rectangle,
  // so the caller's later checks still run.
  vuvodo::scene::Rect box_rect() {
    for (const auto& layer : last_frame().layers()) {
      for (const auto& rect : layer.rects) {
        if (rect.border.width > 0) return rect;
      }
    }
    ADD_FAILURE() << "no bordered rectangle";
    return {};
  }

  std::optional<vuvodo::ViewHandle<StripEditor>> editor;
};

TEST_F(SearchBarTest, TheGlyphThenTheEditorShareOneRowInARoundedBorderedBox) {
  open();
  auto bar = saved_position("bar");
  auto editor = saved_position("editor");
  ASSERT_TRUE(bar && editor);
  // 1 of border and 10 of padding on every side; the editor takes the rest of the row.
  EXPECT_FLOAT_EQ(editor->max.x, bar->max.x - 11);
  EXPECT_GT(editor->min.x, bar->min.x + 11 + 5) << "the glyph and its gap come first";
  // Both are centred in the row: the glyph's box (5 above a 12-pixel glyph at 1.2) is taller.
  const float row_height = bar->size().y - 22;
  // With the glyph's box at 5 + 12 * 1.2 = 19.4 high, the 16-high editor starts (19.4 - 16) / 2 =
  // 1.7 below the top of the row.
  EXPECT_FLOAT_EQ(editor->min.y - (bar->min.y + 11), (row_height - 16) / 2);

  const vuvodo::scene::Rect box = box_rect();
  EXPECT_EQ(box.corner_radius, vuvodo::CornerRadius::pixels(3));
  EXPECT_EQ(box.border.width, 1);
  EXPECT_TRUE(box.border.top && box.border.left && box.border.bottom && box.border.right);
  // The harness fills its settings channel from the same defaults, so these are the colours the
  // page was drawn with.
  const settings::Settings s = default_settings();
  EXPECT_EQ(box.background, theme::to_element_fill(s.theme.background));
  EXPECT_EQ(box.border.fill,
            theme::to_element_fill(theme::Fill::solid(s.theme.foreground).with_opacity(20)));
}

TEST_F(SearchBarTest, TheStyleComesFromTheTheme) {
  settings::Settings s = default_settings();
  theme::VornTheme custom = s.theme;
  // A gradient shows that the whole fill is carried over, which a solid background could not.
  custom.background = theme::VerticalGradient{{10, 10, 10, 255}, {60, 60, 60, 255}};
  custom.details = theme::CustomDetails{.overlay_opacity = 50};
  s.replace_theme(custom);
  const auto style = search_bar_style(s);
  EXPECT_EQ(style.background, vuvodo::Fill::gradient(vuvodo::Gradient::vertical(
                                  {10, 10, 10, 255}, {60, 60, 60, 255})));
  EXPECT_EQ(style.font_size, 12);
  EXPECT_EQ(style.font_color,
            s.theme.main_text_color(s.ui_builder.overlay_background()).into_solid());
  EXPECT_EQ(style.padding, vuvodo::ui_components::Coords::uniform(10));
}

using SearchBarDeathTest = SearchBarTest;

TEST_F(SearchBarDeathTest, AStyleWithoutItsFontIsRefused) {
  // In this style gtest runs the test binary again for each death check instead of only forking
  // the current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  open();
  const std::vector<std::pair<void (*)(vuvodo::ui_components::UiComponentStyles&), const char*>>
      refusals = {
          {[](auto& style) { style.font_family_id.reset(); }, "font family id should exist"},
          {[](auto& style) { style.font_size.reset(); }, "font size should exist"},
          {[](auto& style) { style.font_color.reset(); }, "font color should exist"},
      };
  for (const auto& [remove, message] : refusals) {
    // A new bar for each case, so that only one field is missing at a time.
    auto bar = SearchBar<StripEditor>::create(*editor, default_settings());
    remove(bar.style);
    // The statement runs in the child process, so the loop here goes on to the next case.
    EXPECT_DEATH(std::move(bar).build(), message);
  }
}

}  // namespace
}  // namespace vorn::search_bar
