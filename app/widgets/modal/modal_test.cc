/*
 * Runs the modal in a headless 600 x 600 window and checks what reaches its owner, how it is
 * restyled and how often it redraws. open() builds the body and the modal under a host that logs
 * the actions it receives; a test then drives input or settings and compares the log, the styles
 * or the scene count. The last test calls restyle() directly and needs no window.
 */
#include "app/widgets/modal/modal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/theme/element_fill.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/widgets/modal/modal_bindings.h"
#include "app/widgets/testing/widget_fixture.h"

namespace vorn::modal {
namespace {

using widget_testing::Host;
using widget_testing::Plain;
using Strings = std::vector<std::string>;
using PlainModal = Modal<Plain>;
using ModalHost = Host<PlainModal, ModalAction>;

class ModalTest : public widget_testing::WidgetTest {
 protected:
  void open(std::optional<std::string> title, bool outside_click_closes = false) {
    // Registers the Escape binding, without which the key presses below would raise nothing.
    init(app);
    open_host<PlainModal, ModalAction>(
        [&](vuvodo::ViewContext<ModalHost>& cx) {
          auto body = cx.add_view<Plain>([&](vuvodo::ViewContext<Plain>&) {
            return Plain{"body", log};
          });
          modal = cx.add_view<PlainModal>([&](PlainModal::Cx& mcx) {
            PlainModal made = PlainModal::create(title, body, settings.receiver, mcx);
            // Set on the value before it becomes a view, so the first render already sees it.
            made.dismiss_on_outside_click = outside_click_closes;
            return made;
          });
          return *modal;
        },
        {600, 600});
    // Lets the opening finish and drops what it logged, so that a test sees only its own events.
    platform->run_until_idle();
    log->clear();
  }

  ModalStyles styles() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(*modal).styles(); });
  }
  size_t frames() { return headless(*window).scene_count(); }
  // Where the close button's icon was drawn.
  std::optional<vuvodo::RectF> close_icon() {
    // The title bar's button is the only icon the modal itself draws, so the first icon found in
    // the layers is taken.
    for (const auto& layer : last_frame().layers()) {
      if (!layer.icons.empty()) return layer.icons.front().bounds;
    }
    return std::nullopt;
  }

  std::optional<vuvodo::ViewHandle<PlainModal>> modal;
};

TEST_F(ModalTest, FocusGoesToTheBodyAndEscapeAsksTheOwnerToClose) {
  open("Title");
  EXPECT_EQ(logged([&] { focus(*modal); }), Strings{"body focused"});
  EXPECT_EQ(logged([&] { press("escape"); }), Strings{"owner Close"});
}

TEST_F(ModalTest, TheCloseButtonAsksTheOwnerToClose) {
  open("Title");
  const auto button = close_icon();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->size(), (vuvodo::Vector2F{24, 24}));
  EXPECT_EQ(logged([&] { click((button->min + button->max) * 0.5f); }), Strings{"owner Close"});
  open(std::nullopt);
  EXPECT_FALSE(close_icon()) << "no title bar, no button";
}

TEST_F(ModalTest, WithoutATitleEscapeStillCloses) {
  open(std::nullopt);
  focus(*modal);
  EXPECT_EQ(logged([&] { press("escape"); }), Strings{"owner Close"});
}

TEST_F(ModalTest, AClickOutsideTheFrameClosesOnlyWhenAskedTo) {
  open("Title");
  // The frame is 440 wide and centred, so it starts at x = 80 and (5, 5) falls on the backdrop.
  EXPECT_EQ(logged([&] { click({5, 5}); }), Strings{});
  open("Title", true);
  EXPECT_EQ(logged([&] { click({5, 5}); }), Strings{"owner Close"});
  EXPECT_EQ(logged([&] { click({300, 300}); }), Strings{}) << "inside the frame";
}

TEST_F(ModalTest, AThemeChangeRecoloursTheFrameAndTheTitle) {
  open("Title");
  const size_t before = frames();
  settings.sender.update([](settings::Settings& s) {
    s.replace_theme(theme::built_in_theme(theme::ThemeKind::Light));
  });
  const ui_builder::UiBuilder light = settings.receiver.read()->ui_builder;
  platform->run_until_idle();
  const ModalStyles after = styles();
  EXPECT_EQ(after.modal.border_color, theme::to_element_fill(light.outline_color()));
  EXPECT_EQ(after.header.font_color,
            light.theme.main_text_color(light.overlay_background()).into_solid());
  // One redraw, however many style fields the theme change touched.
  EXPECT_EQ(frames(), before + 1);
}

TEST_F(ModalTest, TheTitleFontFollowsTheInterfaceFontAndOtherChangesRedrawNothing) {
  open("Title");
  size_t before = frames();
  // restyle_needed() does not compare font_size, so the change ends before notify().
  settings.sender.update([](settings::Settings& s) { s.font_size = 20; });
  platform->run_until_idle();
  EXPECT_EQ(frames(), before);

  // The modal takes its font from ui_builder, not from the field set here; replace_theme() with
  // the same theme brings the builder up to date.
  settings.sender.update([&](settings::Settings& s) {
    s.ui_font_family = families.rubik;
    s.replace_theme(s.theme);
  });
  platform->run_until_idle();
  EXPECT_EQ(styles().header.font_family_id, families.rubik);
  // The first change drew nothing, so the earlier count still serves.
  EXPECT_EQ(frames(), before + 1);
}

TEST_F(ModalTest, OwnerOverridesSurviveARestyle) {
  ModalStyles styles = default_modal_styles(default_settings());
  // This width and the padding below differ from the defaults, 440 and 20/15/28, so a reset would
  // show.
  styles.modal.width = 324;
  styles.header.padding = vuvodo::ui_components::Coords::uniform(4);
  settings::Settings light = default_settings();
  light.replace_theme(theme::built_in_theme(theme::ThemeKind::Light));
  restyle(styles, light);
  EXPECT_EQ(styles.modal.width, 324);
  EXPECT_EQ(styles.modal.height, 480);
  EXPECT_EQ(styles.header.padding, vuvodo::ui_components::Coords::uniform(4));
  EXPECT_EQ(styles.body.height, 410);
}

}  // namespace
}  // namespace vorn::modal
