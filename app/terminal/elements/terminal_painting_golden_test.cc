// The terminal painters drawn by the offscreen renderer, in the dark and light built-in themes.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/terminal/elements/alt_screen_element.h"
#include "app/terminal/elements/block_list_element.h"
#include "app/terminal/elements/cursor_renderer.h"
#include "app/terminal/elements/view_test_support.h"
#include "base/test_source_dir.h"
#include "ui/core/app_context.h"
#include "ui/elements/layout_context.h"
#include "ui/platform/linux/renderer/gl_test_fixture.h"
#include "ui/text_layout/layout_cache.h"

namespace vorn::terminal {
namespace {

using vuvodo::Vector2F;
using vuvodo::Vector2I;

// Whole pixels in both directions, since the render target is made from these values by a cast to
// int32_t that would drop a fraction.
constexpr Vector2F kPane{320, 160};  // 40 x 10 cells of 8 x 16

// The name ends up both in the test's name and in the picture's file name, so it may hold only
// letters, digits and underscores and must be unique.
struct ThemeCase {
  const char* name;
  theme::ThemeKind::Variant kind;
};
// Found by GoogleTest when it prints the parameter; without it the output would show the struct's
// raw bytes, pointer included.
std::ostream& operator<<(std::ostream& out, const ThemeCase& c) { return out << c.name; }

class TerminalGoldenTest : public vuvodo::linux_platform::GlTest,
                           public ::testing::WithParamInterface<ThemeCase> {
 protected:
  void SetUp() override {
    // Has to run first, as the override replaces the base fixture's setup and the lines below use
    // its target and font store.
    GlTest::SetUp();
    use_target(Vector2I{static_cast<int32_t>(kPane.x), static_cast<int32_t>(kPane.y)});
    const auto hack = *store->load_font_family({"Hack"});
    settings = settings::Settings::create({hack, hack, hack}, user_config::VornConfig{});
    // Must follow Settings::create, whose assignment replaces the whole object and would discard a
    // theme set earlier.
    settings.theme = theme::built_in_theme(GetParam().kind);
    // These sizes repeat those given to the model below: 40 columns of 8 make 320 and 10 lines of
    // 16 make 160. Change them together with kPane, or painter and model disagree about the grid.
    context.size_info.cell_width = 8;
    context.size_info.cell_height = 16;
    context.size_info.columns = 40;
    context.size_info.lines = 10;
    context.size_info.width = kPane.x;
    context.size_info.height = kPane.y;
    context.is_focused = true;
  }

  // Lays out and paints the element over the theme's background, then draws the scene.
  vuvodo::Bitmap draw_element(vuvodo::Element& element) {
    // The background goes in before the element so that the element paints over it. The renderer
    // is created anew for each picture, so nothing cached by one drawing reaches the next.
    vuvodo::Scene scene(1, vuvodo::fonts::ThinStrokes::Never);
    scene.start_layer(std::nullopt);
    scene.draw_rect({{0, 0}, kPane}).background =
        vuvodo::Fill::solid(settings.theme.background.into_solid());
    paint_into(element, scene);
    scene.stop_layer();
    vuvodo::linux_platform::Renderer renderer(fonts, vuvodo::fonts::ThinStrokes::Never);
    return draw(renderer, scene);
  }
  // Keeps the order of a real frame: layout fixes sizes, after_layout uses them, and paint comes
  // last. The strict constraint makes the element exactly as large as the pane, whatever size it
  // would prefer.
  void paint_into(vuvodo::Element& element, vuvodo::Scene& scene) {
    vuvodo::LayoutContext layout(rendered, parents, *fonts, text_layout);
    element.layout(vuvodo::SizeConstraint::strict(kPane), layout, app);
    vuvodo::AfterLayoutContext after(rendered, *fonts);
    element.after_layout(after, app);
    vuvodo::PaintContext cx(rendered, *fonts, assets, stack, scene);
    element.paint({0, 0}, cx, app);
  }
  // Compares with <what>_<theme>.png beside these tests.
  void expect_picture(const vuvodo::Bitmap& actual, const char* what) {
    vuvodo::linux_platform::expect_golden_image(
        base::test_source_dir() / "app/terminal/elements/testdata", actual,
        std::string(what) + "_" + GetParam().name);
  }

  settings::Settings settings;
  TerminalViewRenderContext context;
  // GetParam() already works in a member initializer, because GoogleTest sets the parameter before
  // it constructs the fixture. SizeInfo takes the 10 lines before the 40 columns.
  testing::ModelFixture model{SizeInfo{8, 16, 10, 40, 320, 160},
                              Colors::from(theme::built_in_theme(GetParam().kind))};
  ScreenLayoutChannel layouts;
  vuvodo::assets::Cache assets;
  vuvodo::RenderedViews rendered;
  vuvodo::ViewParents parents;
  vuvodo::text_layout::LayoutCache text_layout{store};
  vuvodo::StackContext stack;
  vuvodo::AppContext app{fonts};
};

TEST_P(TerminalGoldenTest, BlockListWithASelectedAndAFailedBlock) {
  // Bold blue, green and underlined words, each reset before the next, so a style that leaks shows
  // up in the blanks between them.
  model.run("ls", "\x1b[1;34mbin\x1b[0m  \x1b[32mnotes.txt\x1b[0m  \x1b[4msrc\x1b[0m\r\n");
  model.run("grep -c x", "\x1b[31mno such file\x1b[0m\r\n", 1);
  model.run("echo done", "done\r\n");
  // Start and end are the same index, which makes a range of one block.
  context.selected_ranges = {{BlockIndex{1}, BlockIndex{1}}};
  BlockListElement element(model.model, context, {}, settings, nullptr, nullptr, layouts.sender());
  expect_picture(draw_element(element), "block_list");
}

TEST_P(TerminalGoldenTest, AlternateScreenOfAnEditor) {
  // Switches to the alternate screen, moves the cursor home and clears, so the text below starts
  // at row 1.
  model.feed("\x1b[?1049h\x1b[H\x1b[2J");
  model.feed("\x1b[38;5;208m#include\x1b[0m \x1b[32m<stdio.h>\x1b[0m\r\n\r\n");
  model.feed("\x1b[1;33mint\x1b[0m main(\x1b[33mvoid\x1b[0m) {\r\n");
  model.feed("  printf(\x1b[35m\"hi\\n\"\x1b[0m);\r\n");
  model.feed("  \x1b[1;34mreturn\x1b[0m \x1b[31m0\x1b[0m;\r\n}\r\n");
  // Fills rows 7 to 9, after the six rows written above.
  for (int i = 0; i < 3; ++i) model.feed("\x1b[94m~\x1b[0m\r\n");
  // Lands on row 10, the last one, and therefore has no line break: a break here would scroll the
  // screen and push the first row out.
  model.feed("\x1b[7m main.c [+]                 6,3  All \x1b[0m");
  // Cursor addresses count from 1, so 4;3 is the fourth row and third column, just past the two
  // blanks of indentation.
  model.feed("\x1b[4;3H\x1b[6 q");  // beam cursor on "printf"
  AltScreenElement element(model.model, context, settings, layouts.sender());
  expect_picture(draw_element(element), "alt_screen");
}

// Calls render_cursor directly, with no element around it, so it repeats the scene and background
// setup of draw_element.
TEST_P(TerminalGoldenTest, TheFiveCursorShapes) {
  vuvodo::Scene scene(1, vuvodo::fonts::ThinStrokes::Never);
  scene.start_layer(std::nullopt);
  scene.draw_rect({{0, 0}, kPane}).background =
      vuvodo::Fill::solid(settings.theme.background.into_solid());
  vuvodo::PaintContext cx(rendered, *fonts, assets, stack, scene);
  const GridRenderParams params = GridRenderParams::from(settings, context.size_info);
  const grid_renderer::CursorPaintShape shapes[] = {
      grid_renderer::CursorPaintShape::Block, grid_renderer::CursorPaintShape::Underline,
      grid_renderer::CursorPaintShape::Beam, grid_renderer::CursorPaintShape::HollowBlock,
      grid_renderer::CursorPaintShape::Hidden};
  // All five share row 4, at columns 4, 11, 18, 25 and 32, which fit in the 40 columns with six
  // free cells between neighbours. Hidden takes the last place, where anything it painted would
  // show.
  for (size_t i = 0; i < std::size(shapes); ++i) {
    grid_renderer::render_cursor(
        params, {4, 4 + 7 * i, shapes[i], {0, 0}, 0, settings.theme.accent.into_solid(), {}}, cx);
  }
  scene.stop_layer();
  vuvodo::linux_platform::Renderer renderer(fonts, vuvodo::fonts::ThinStrokes::Never);
  expect_picture(draw(renderer, scene), "cursor_shapes");
}

// Runs each picture once per theme: three tests and two themes need six golden files. Another
// theme here needs three more.
INSTANTIATE_TEST_SUITE_P(Themes, TerminalGoldenTest,
                         ::testing::Values(ThemeCase{"dark", theme::ThemeKind::Dark},
                                           ThemeCase{"light", theme::ThemeKind::Light}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorn::terminal
