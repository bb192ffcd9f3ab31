/*
 * Shows a text input in an app window, since it wraps a view and not a plain element, and reads
 * the frame and the editor's clip from the window's last scene. FormView is the root view and
 * holds the input's style and the handle of FilledView, which fills the editor's place. The
 * fixture opens the window, ends an update so that a frame is built, and closes its windows after
 * the test.
 */
#include "ui/ui_components/text_input.h"

#include <gtest/gtest.h>

#include "ui/core/test_fixture.h"
#include "ui/elements/rect.h"
#include "ui/ui_components/ui_component.h"

namespace vuvodo::ui_components {
namespace {

// The tests find the editor and the frame in the scene by these colours, so the two must differ.
constexpr base::ColorU kEditor{0, 0, 255, 255};
constexpr base::ColorU kFrame{40, 40, 40, 255};

// Stands where the editor goes: fills whatever room it is given.
struct FilledView {
  using Event = int;
  static std::string_view ui_name() { return "FilledView"; }
  ElementBox render(const AppContext&) const {
    return boxed(Rect().with_background(Fill::solid(kEditor)));
  }
};

// Makes a new TextInput at each render from the handle and the style it keeps, as `build` uses up
// the component.
struct FormView {
  using Event = int;
  static std::string_view ui_name() { return "FormView"; }
  ElementBox render(const AppContext&) const {
    return boxed(TextInput<FilledView>{.view = editor, .style = style}.build());
  }
  ViewHandle<FilledView> editor;
  UiComponentStyles style;
};

static_assert(UiComponent<TextInput<FilledView>>);

class TextInputTest : public vuvodo::testing::StoreTest {
 protected:
  // The last scene of a window whose root shows a text input of `style`.
  SharedScene render(const UiComponentStyles& style) {
    auto added =
        app.add_window<FormView>(platform::WindowStyle::Normal, [&](ViewContext<FormView>& cx) {
          // The editor is added while the root is being made, because the root is built with the
          // editor's handle.
          return FormView{
              cx.add_view<FilledView>([](ViewContext<FilledView>&) { return FilledView{}; }),
              style};
        });
    windows.push_back(added.platform_window);
    app.update([](MutableAppContext&) {});  // the first frame is built when the update ends
    // Reports a missing frame as a failure of its own before the last scene is asked for.
    EXPECT_NE(headless(*added.platform_window).scene_count(), 0u);
    return headless(*added.platform_window).last_scene();
  }
  void TearDown() override {
    for (auto& window : windows) headless(*window).close();
  }
  // Kept so that a test can ask for its window's size and TearDown can close it.
  std::vector<std::shared_ptr<platform::Window>> windows;
};

TEST_F(TextInputTest, TheEditorIsFramedAndClippedInsideTheFramesBorderAndPadding) {
  auto scene = render({.background = Fill::solid(kFrame),
                       .border_color = Fill::solid(kFrame),
                       .width = 100,
                       .height = 30,
                       .border_width = 1,
                       .padding = Coords::uniform(4),
                       .margin = Coords{.top = 0, .bottom = 0, .left = 10, .right = 0}});
  // Both point into the scene, which `scene` keeps alive until the test ends.
  const scene::Rect* frame = nullptr;
  const Layer* editor_layer = nullptr;
  for (const auto& layer : scene->layers()) {
    for (const auto& rect : layer.rects) {
      if (rect.background == Fill::solid(kFrame)) frame = &rect;
      // The layer is kept and not the rect, because the clip belongs to the layer.
      if (rect.background == Fill::solid(kEditor)) editor_layer = &layer;
    }
  }
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(editor_layer, nullptr);
  // The left margin of 10 is taken out of the width of 100, so the frame runs from x 10 to x 100.
  EXPECT_EQ(frame->bounds, (RectF{{10, 0}, {100, 30}}));
  EXPECT_EQ(frame->border, Border::all(1, Fill::solid(kFrame)));
  ASSERT_TRUE(editor_layer->clip_bounds);
  // Border 1 and padding 4 take 5 from each side of the frame: x from 10 + 5 to 100 - 5, y from 0
  // + 5 to 30 - 5.
  EXPECT_EQ(*editor_layer->clip_bounds, (RectF{{15, 5}, {95, 25}}));
}

TEST_F(TextInputTest, WithoutASizeTheInputTakesWhatItIsOffered) {
  // Without a width or height the constraint runs from 0 to infinity, so the window sets the
  // limit, and the editor, which takes all its room, stretches the frame to it.
  auto scene = render({.background = Fill::solid(kFrame)});
  const scene::Rect* frame = nullptr;
  for (const auto& layer : scene->layers()) {
    for (const auto& rect : layer.rects) {
      if (rect.background == Fill::solid(kFrame)) frame = &rect;
    }
  }
  ASSERT_NE(frame, nullptr);
  const auto& window = headless(*windows.back());
  EXPECT_EQ(frame->bounds.max, window.size()) << "the editor fills the whole window";
}

}  // namespace
}  // namespace vuvodo::ui_components
