/*
 * Draws the dialog over a small terminal session, opened on one block with no request made yet,
 * and checks the frame against its golden for each theme.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/config/channel_state.h"
#include "app/terminal/elements/view_test_support.h"
#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/share_modal/share_modal.h"

namespace vorn::share_modal {
namespace {

using widget_testing::Pick;

class ShareModalGoldenTest : public widget_testing::WidgetGoldenTest {};

TEST_P(ShareModalGoldenTest, ABlockReadyToShare) {
  use_theme();
  // A build with a service, which the modal's request needs; nothing is sent.
  channel::ChannelState::Record record;
  record.server_root_url = "https://service.example.org";
  // Set before the host opens, because render asks whether a service is configured; without one
  // the footer would show the no-service message and a disabled button.
  channel::ChannelState::set(record);
  terminal::testing::ModelFixture terminal;
  // The escape sequence colours "docs" blue, so the frame also covers the theme's terminal
  // colours.
  terminal.run("ls -l", "total 8\r\n\x1b[34mdocs\x1b[0m\r\nREADME.md\r\n");
  ShareModal::init(app);
  terminal::PaneSizeInfo size;
  size.cell_width = 8;
  size.cell_height = 16;
  size.padding_x = 10;
  open_host<ShareModal, Pick>(
      [&](vuvodo::ViewContext<widget_testing::Host<ShareModal, Pick>>& cx) {
        auto modal = cx.add_typed_action_view<ShareModal>([&](ShareModal::Cx& mcx) {
          return ShareModal::create(terminal.model, std::make_shared<server::ServerApi>(),
                                    settings.receiver, size, mcx);
        });
        modal.update(cx, [&](ShareModal& view, ShareModal::Cx& mcx) {
          // The lock taken here ends with this statement, so it is not held when opening the modal
          // locks the same model to pick the block. The index used below is the second entry from
          // the end, for example 1 of 3 entries, so the list needs at least two.
          const auto blocks = terminal.model->lock()->block_list().blocks().size();
          view.open_with_size_and_model_update(
              terminal.model, size,
              terminal::Palette(terminal::Colors::from(settings.receiver.read()->theme)),
              terminal::BlockIndex{blocks - 2}, mcx);
        });
        return modal;
      },
      {960, 720});
  platform->run_until_idle();
  expect_frame("workspace/share_modal", "share_modal");
}

INSTANTIATE_TEST_SUITE_P(Themes, ShareModalGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::share_modal
