/*
 * Renders two element trees, a grid of buttons and a scrolled list, and compares the pictures with
 * stored golden images. Each test picks a target size, opens one scene layer, fills the background
 * and then calls place(), which takes an element through layout, after-layout and paint into that
 * scene. The finished scene is drawn once by a Renderer and the result goes to expect_golden().
 * Fonts and the render target come from GlTest; the fixture adds the assets and the contexts the
 * elements need.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ui/assets/cache.h"
#include "ui/assets/test_images.h"
#include "ui/core/app_context.h"
#include "ui/elements/container.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/paint_context.h"
#include "ui/elements/scrollable.h"
#include "ui/elements/text.h"
#include "ui/elements/uniform_list.h"
#include "ui/platform/linux/renderer/gl_test_fixture.h"
#include "ui/text_layout/layout_cache.h"
#include "ui/ui_components/button.h"

namespace vuvodo::linux_platform {
namespace {

using ui_components::Button;
using ui_components::ButtonContent;
using ui_components::Coords;
using ui_components::UiComponentStyles;

// The stroke is black, while the buttons below ask for the icon in {250, 200, 60}, so an icon
// drawn without its tint would show in the picture.
constexpr const char* kArrowSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
    "<path d='M3 8 H12 M8 4 L12 8 L8 12' fill='none' stroke='#000' stroke-width='2'/></svg>";

// Lays whole element trees out with real text and paints them into one scene, as a window's
// frame would; targets are as large as each picture needs.
class ElementTreesGoldenTest : public GlTest {
 protected:
  // The provider answers from this map, so "arrow.svg" needs no file on disk; the buttons must use
  // exactly that key.
  ElementTreesGoldenTest()
      : cache(std::make_unique<assets::testing::MapProvider>(
                  std::map<std::string, std::string, std::less<>>{{"arrow.svg", kArrowSvg}}),
              {}) {}

  // The three passes must run in this order on the same element, since each builds on what the one
  // before left in it. `rendered` and `app` are shared by all of them, while the context objects
  // last for one call. The constraint bounds the size; the origin matters to painting alone.
  void place(Element& element, Scene& scene, Vector2F origin, SizeConstraint constraint) {
    LayoutContext layout(rendered, parents, *fonts, text_layout);
    element.layout(constraint, layout, app);
    AfterLayoutContext after(rendered, *fonts);
    element.after_layout(after, app);
    PaintContext cx(rendered, *fonts, cache, stack, scene);
    element.paint(origin, cx, app);
  }

  // Uses EXPECT since ASSERT needs a function returning void. A missing font therefore fails the
  // test but lets it run on with a default id.
  fonts::FamilyId family(const std::string& name) {
    auto id = store->load_font_family({name});
    EXPECT_TRUE(id) << name;
    return id ? *id : fonts::FamilyId{};
  }

  // text_layout and app are built from the store and fonts of the base class, which is constructed
  // before these members.
  assets::Cache cache;
  RenderedViews rendered;
  ViewParents parents;
  text_layout::LayoutCache text_layout{store};
  StackContext stack;
  AppContext app{fonts};
};

TEST_F(ElementTreesGoldenTest, ButtonsInEveryContentAndState) {
  // Room for five columns 78 apart and four rows 40 apart: the last cell starts at 320, 128 and
  // its 74 x 36 limit ends at 394, 164.
  use_target({400, 170});
  const fonts::FamilyId roboto = family("Roboto");
  const UiComponentStyles base{.background = Fill::solid({52, 101, 164, 255}),
                               .border_color = Fill::solid({32, 74, 135, 255}),
                               .font_family_id = roboto,
                               .border_width = 1,
                               .border_radius = ui_components::BorderRadius::pixels(4),
                               .font_size = 13,
                               .padding = Coords{.top = 6, .bottom = 6, .left = 8, .right = 8},
                               .font_color = base::ColorU{255, 255, 255, 255}};
  // Each state names just the fields in which it differs from base.
  auto with = [&](UiComponentStyles change) { return UiComponentStyles::merge(base, change); };
  const UiComponentStyles hovered = with({.background = Fill::solid({84, 135, 199, 255})});
  const UiComponentStyles clicked = with({.background = Fill::solid({24, 56, 104, 255})});
  const UiComponentStyles disabled = with({.background = Fill::solid({190, 190, 190, 255}),
                                           .border_color = Fill::solid({160, 160, 160, 255}),
                                           .font_color = base::ColorU{120, 120, 120, 255}});
  // The order gives the columns of the picture, and the loop below picks out entries 1 and 4 by
  // index, so a new entry belongs at the end or that test must change too.
  const ButtonContent contents[] = {
      {ButtonContent::Empty{}},
      {ButtonContent::Text{"Save"}},
      {ButtonContent::CenteredText{"OK"}},
      {ButtonContent::Icon{{"arrow.svg", {250, 200, 60, 255}}}},
      {ButtonContent::TextAndIcon{.label = "Next",
                                  .icon = {"arrow.svg", {250, 200, 60, 255}},
                                  .icon_size = {14, 14},
                                  .gap = 4}},
  };
  struct State {
    bool hovered;
    bool clicked;
    bool disabled;
  };
  // One row of the picture each: idle, hovered, pressed and disabled. The pressed row is hovered
  // as well, as it is under a real pointer.
  const State states[] = {
      {false, false, false}, {true, false, false}, {true, true, false}, {false, false, true}};

  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Scene scene(1, fonts::ThinStrokes::OnLowDpiDisplays);
  scene.start_layer(std::nullopt);
  // Drawn first, so that the buttons blend over a known opaque colour.
  scene.draw_rect({{0, 0}, {400, 170}}).background = Fill::solid({245, 245, 245, 255});
  for (size_t row = 0; row < std::size(states); ++row) {
    for (size_t column = 0; column < std::size(contents); ++column) {
      Button button{.content = contents[column],
                    .default_style = base,
                    .hovered_style = hovered,
                    .clicked_style = clicked,
                    .disabled_style = disabled,
                    .disabled = states[row].disabled};
      // Fixed sizes give the centred label and the icon room to centre in, the empty box a size.
      if (column != 1 && column != 4) {
        // Applies to the empty, centred and icon contents; the plain text and the text with an
        // icon take their size from what they hold.
        button = std::move(button).with_style({.width = 60, .height = 30});
      }
      {
        // The block ends the lock before build() consumes the button. The state is set by hand
        // because no pointer events reach the element here.
        auto state = button.mouse_state.lock();
        state->is_hovered = states[row].hovered;
        state->is_clicked = states[row].clicked;
      }
      Hoverable element = std::move(button).build();
      // Column 2 of row 1, for example, is placed at 164, 48. The minimum of zero lets a button be
      // smaller than its cell.
      place(element, scene, {8 + 78.f * column, 8 + 40.f * row}, {{0, 0}, {74, 36}});
    }
  }
  scene.stop_layer();
  expect_golden(draw(renderer, scene), "buttons_contents_and_states");
}

TEST_F(ElementTreesGoldenTest, AScrolledUniformListWithItsScrollbar) {
  use_target({200, 120});
  const fonts::FamilyId hack = family("Hack");
  // Shared with the list, so the scroll position set here is in place before the first layout.
  auto list_state = std::make_shared<UniformListState>();
  list_state->set_scroll_top(12.5f);  // row 12 half scrolled out at the top
  auto items = [hack](ItemRange range, const AppContext&) {
    std::vector<ElementBox> rows;
    // The cap matches the count of 100 given to UniformList below, so a range reaching past the
    // end makes no extra rows.
    for (size_t i = range.start; i < std::min<size_t>(range.end, 100); ++i) {
      // Striped by the row's own index, not its place on screen, so a list scrolled by one row too
      // many shows swapped colours.
      Fill stripe = Fill::solid(i % 2 == 0 ? base::ColorU{255, 255, 255, 255}
                                           : base::ColorU{230, 236, 245, 255});
      rows.push_back(
          boxed(Container(Text(fmt::format("row {}", i), hack, 12).with_color({30, 30, 30, 255}))
                    .with_background(stripe)
                    .with_padding({.top = 2, .left = 6, .bottom = 2, .right = 6})));
    }
    return rows;
  };
  // The scroll state starts fresh; the offset comes from list_state.
  Scrollable scrollable(std::make_shared<ScrollState>(),
                        std::make_unique<UniformList>(list_state, 100, items),
                        {Fill::solid({120, 120, 120, 255}), Fill::solid({80, 80, 80, 255}),
                         Fill::solid({220, 220, 220, 255})},
                        6);

  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Scene scene(1, fonts::ThinStrokes::OnLowDpiDisplays);
  scene.start_layer(std::nullopt);
  scene.draw_rect({{0, 0}, {200, 120}}).background = Fill::solid({250, 250, 250, 255});
  // Strict makes the list exactly 180 x 100, which leaves a margin of 10 pixels on each side of
  // the 200 x 120 target. A row that escapes the clip at the top or bottom shows up there.
  place(scrollable, scene, {10, 10}, SizeConstraint::strict({180, 100}));
  scene.stop_layer();
  expect_golden(draw(renderer, scene), "scrolled_uniform_list");
}

}  // namespace
}  // namespace vuvodo::linux_platform
