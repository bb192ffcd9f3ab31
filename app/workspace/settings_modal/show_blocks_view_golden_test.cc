/*
 * Draws the shared-blocks settings page with three fixed rows and takes one frame of it per golden
 * theme, once as a plain list and once with the unshare confirmation open. SetUp pins the time
 * zone and the server address before the page exists. open() then hands the rows straight to
 * on_load_complete, so no request has to be answered, and reaches the confirmation through the
 * same actions the page's controls send.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "app/config/channel_state.h"
#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/settings_modal/show_blocks_view.h"

namespace vorn::settings_modal {
namespace {

using widget_testing::Pick;

class ShowBlocksViewGoldenTest : public widget_testing::WidgetGoldenTest {
 protected:
  void SetUp() override {
    // The rows print local times, so the frames depend on the zone: 2023-12-31T23:59:00Z would
    // already fall in 2024 one hour further east. tzset() makes the C library reread TZ after the
    // change.
    setenv("TZ", "UTC0", 1);
    tzset();
    channel::ChannelState::Record record;
    record.server_root_url = "https://app.vorn.test";
    channel::ChannelState::set(record);
  }
  void TearDown() override {
    unsetenv("TZ");
    tzset();
  }

  UserOwnedBlock row(const char* id, const char* command, const char* time) {
    // The parse results are dereferenced unchecked, so `time` must be valid RFC 3339.
    return UserOwnedBlock::from(
        server::block::Block{.id = id,
                             .command = command,
                             .output = "",
                             .stylized_command = "",
                             .stylized_output = "",
                             .pwd = std::nullopt,
                             .time_started_pty = std::nullopt,
                             .time_completed_pty = std::nullopt,
                             .time_started_term = *server::parse_rfc3339(time),
                             .time_completed_term = *server::parse_rfc3339(time)});
  }

  // The page with three shared blocks, the second being withdrawn; `confirm` opens the
  // confirmation for the first.
  void open(bool confirm) {
    use_theme();
    open_host<ShowBlocksView, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<ShowBlocksView, Pick>>& cx) {
          auto page = cx.add_typed_action_view<ShowBlocksView>([&](ShowBlocksView::Cx& pcx) {
            return ShowBlocksView::create(settings.receiver, std::make_shared<server::ServerApi>(),
                                          pcx);
          });
          page.update(cx, [&](ShowBlocksView& view, ShowBlocksView::Cx& pcx) {
            std::vector<UserOwnedBlock> rows{
                row("AbCdEfGhIjKlMnOpQrStUv", "git status", "2024-03-05T21:07:00Z"),
                row("b2", "cargo build --release", "2024-01-09T09:05:00Z"),
                row("c3", "ls -la", "2023-12-31T23:59:00Z")};
            // Set on the row itself, without a request, so no answer can change the status before
            // the frame is taken.
            rows[1].unshare_status = UnshareStatus::Unsharing;
            view.on_load_complete(std::move(rows), pcx);
            if (confirm) {
              // The order matters: the click picks row 0 of the rows loaded above, and Unshare
              // then asks about the row whose menu is open.
              view.handle_action(ShowBlocksAction{ShowBlocksAction::OverflowClick{0}}, pcx);
              view.handle_action(ShowBlocksAction{ShowBlocksAction::Unshare{}}, pcx);
            }
          });
          return page;
        },
        {700, 420}, {20, 20, 20, 20});
    platform->run_until_idle();
  }
};

TEST_P(ShowBlocksViewGoldenTest, SharedBlocks) {
  open(false);
  expect_frame("workspace/settings_modal", "shared_blocks_page");
}

TEST_P(ShowBlocksViewGoldenTest, UnshareConfirmation) {
  open(true);
  expect_frame("workspace/settings_modal", "shared_blocks_unshare");
}

INSTANTIATE_TEST_SUITE_P(Themes, ShowBlocksViewGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::settings_modal
