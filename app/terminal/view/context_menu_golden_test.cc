// The block menu open over a block list, drawn by the offscreen renderer in the dark theme.

#include <gtest/gtest.h>

#include "app/settings/theme/element_fill.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/terminal/view/terminal_view_selection_test_support.h"
#include "base/test_source_dir.h"
#include "ui/platform/linux/renderer/gl_test_fixture.h"
#include "ui/platform/linux/renderer/golden_image.h"
#include "ui/platform/linux/renderer/renderer.h"

namespace vorn::terminal::testing {
namespace {

// Joins both fixtures so that one test can build a block view and draw its frame.
class ContextMenuGoldenTest : public vuvodo::linux_platform::GlTest, public BlockViewFixture {};

TEST_F(ContextMenuGoldenTest, BlockMenuOverTheBlockList) {
  const theme::VornTheme dark = theme::built_in_theme(theme::ThemeKind::Dark);
  // Theme and host background are set before the view opens, so the frame drawn below is built
  // with them.
  settings.sender.update([&](settings::Settings& s) { s.replace_theme(dark); });
  host_background = theme::to_element_fill(dark.background);
  const vuvodo::Vector2F size{420, 400};
  open_with_blocks({{"ls", "notes.txt  src\r\n"}, {"git status", "nothing to commit\r\n"}}, size);
  // At x 120 a menu 186 wide ends at 306, inside the 420 wide view, so it has room where it is
  // asked for.
  act(terminal_action::BlockListContextMenu{{{120, 24}, menu_source::BlockRightClick{2}}});
  // Stops here when no menu opened at the mouse, rather than comparing a picture that lacks it.
  ASSERT_EQ(read([](const TerminalView& view) { return view.context_menus().placement; }),
            ContextMenuPlacement::AtMouse);

  // The target has the view's own size, so the picture covers the whole view.
  use_target({static_cast<int>(size.x), static_cast<int>(size.y)});
  vuvodo::linux_platform::Renderer renderer(
      app.update([](vuvodo::MutableAppContext& store) { return store.font_cache; }),
      vuvodo::fonts::ThinStrokes::OnLowDpiDisplays);
  vuvodo::linux_platform::expect_golden_image(
      base::test_source_dir() / "app/terminal/view/testdata",
      draw(renderer, last_frame()), "block_context_menu-dark");
}

}  // namespace
}  // namespace vorn::terminal::testing
