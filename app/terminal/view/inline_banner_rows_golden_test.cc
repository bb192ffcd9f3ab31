// Inline banner rows between blocks, drawn by the offscreen renderer in the dark theme.

#include <gtest/gtest.h>

#include "app/settings/theme/element_fill.h"
#include "app/settings/ui_builder/widget_pictures_test_support.h"
#include "app/terminal/elements/block_list_element.h"
#include "app/terminal/elements/view_test_support.h"
#include "app/terminal/view/inline_banner_contents.h"
#include "base/test_source_dir.h"
#include "ui/platform/linux/renderer/renderer.h"

namespace vorn::terminal {
namespace {

constexpr vuvodo::Vector2F kPane{800, 224};  // 100 x 14 cells of 8 x 16

class InlineBannerRowsPictureTest : public vorn::testing::WidgetPicturesTest {};

// Draws both banners through the real content and row functions inside a block list, so a change
// to texts, colours or layout shows up as a difference in the picture.
TEST_F(InlineBannerRowsPictureTest, DiscoveryAndCorrectionBannersBetweenBlocks) {
  // The target has the pane's exact size, so the picture holds the whole pane and nothing around
  // it.
  use_target({static_cast<int32_t>(kPane.x), static_cast<int32_t>(kPane.y)});
  settings::Settings settings = settings::Settings::create(
      {family("Hack"), family("Roboto"), family("Lato")}, user_config::VornConfig{});
  settings.theme = theme::built_in_theme(theme::ThemeKind::Dark);
  settings.font_size = 13;
  // The builder has a theme field of its own, and the rows take colours from both places, so the
  // two are set alike.
  settings.ui_builder.theme = settings.theme;
  TerminalViewRenderContext context;
  context.size_info = {{8, 16, 14, 100, kPane.x, kPane.y}};
  testing::ModelFixture model{SizeInfo{8, 16, 14, 100, kPane.x, kPane.y},
                              Colors::from(settings.theme)};

  model.run("sleep 40", "");
  // Each banner is added right after its command has run, which places it between the blocks. Its
  // number must match the key used in the map of rows below.
  model.model->lock()->block_list_mut().add_inline_banner(0);
  model.run("git stauts", "git: 'stauts' is not a git command.\r\n", 1);
  model.model->lock()->block_list_mut().add_inline_banner(1);

  DiscoveryBannerShown discovery;
  // Forty seconds, in line with the command that was run above.
  discovery.trigger = {NotificationsTrigger::LongRunningCommand{true, std::chrono::seconds(40)}};
  discovery.banner_id = 0;
  CommandCorrectionBannerState correction{"git status", {}, BlockIndex{1}};
  std::map<uint64_t, vuvodo::ElementBox> rows;
  rows.emplace(
      0, render_inline_block_list_banner(InlineBannerKind::Prominent,
                                         discovery_banner_content(discovery, settings), settings));
  rows.emplace(
      1, render_inline_block_list_banner(
             InlineBannerKind::Quiet, correction_banner_content(correction, settings), settings));
  ScreenLayoutChannel layouts;
  BlockListElement element =
      BlockListElement(model.model, context, {}, settings, nullptr, nullptr, layouts.sender())
          .with_inline_banners(std::move(rows));

  vuvodo::Scene scene(1, vuvodo::fonts::ThinStrokes::Never);
  scene.start_layer(std::nullopt);
  // Painted before the element, so that the translucent banner backgrounds blend with the theme's
  // background colour.
  scene.draw_rect({{0, 0}, kPane}).background = theme::to_element_fill(settings.theme.background);
  place(element, scene, {0, 0}, vuvodo::SizeConstraint::strict(kPane));
  scene.stop_layer();
  vuvodo::linux_platform::Renderer renderer(fonts, vuvodo::fonts::ThinStrokes::Never);
  // Compares the drawn picture with the stored one of this name in testdata.
  vuvodo::linux_platform::expect_golden_image(
      base::test_source_dir() / "app/terminal/view/testdata", draw(renderer, scene),
      "inline_banner_rows_dark");
}

}  // namespace
}  // namespace vorn::terminal
