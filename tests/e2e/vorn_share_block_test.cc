// Sharing a block with the real program under Xvfb, signed in against the loopback test service:
// the finished block's context menu opens the share modal, whose button publishes the block and
// puts its link on the clipboard; the settings window's Shared blocks page lists the user's
// blocks newest first and withdraws one once its confirmation is accepted, and names an answer
// refused for its size.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/test_source_dir.h"
#include "tests/e2e/vorn_signed_in_settings_test.h"
#include "ui/platform/linux/renderer/golden_image.h"

namespace vorn::e2e {
namespace {

// Colour 202 of the 256 (tput setab 202), the background of the shared block's first output
// line: no theme or prompt colour.
constexpr Rgb kMarkedBackground{0xFF, 0x5F, 0x00};
// The Shared blocks page's overflow icon on each row.
constexpr Rgb kOverflowIcon{179, 186, 184};
// The Shared blocks page is the fourth in the settings window's list.
constexpr int kSharedBlocksPage = 3;

class VornShareBlockTest : public VornSignedInSettingsTest {
 protected:
  // Shares a block as Ada straight with the service, as another of her sessions did before.
  bool shared_earlier(const std::string& command, const std::string& started) {
    httplib::Client client(service.url());
    const nlohmann::json request = {
        {"operationName", "ShareBlock"},
        {"query", ""},
        {"variables",
         {{"command", command}, {"time_started_term", started}, {"time_completed_term", started}}}};
    auto answer = client.Post("/graphql", {{"Authorization", "Bearer id-token-ada"}},
                              request.dump(), "application/json");
    return answer && answer->status == 200;
  }
};

TEST_F(VornShareBlockTest, TheLinkIsCopiedListedNewestFirstAndUnsharedAfterTheConfirmation) {
  ASSERT_TRUE(shared_earlier("echo shared-long-ago", "2020-01-01T10:00:00+00:00"));
  ASSERT_NO_FATAL_FAILURE(sign_in("share-ready"));
  const std::string command = "tput setab 202; echo marked; tput sgr0; echo shared-now";
  // The colour is stored with each cell it paints: the plain line is the one to wait for.
  ASSERT_TRUE(run_command(xid, command, "shared-now"));

  // A right click on the block's output opens its menu, where "Create Permalink..." follows the
  // three copies.
  auto output =
      look_for([](const Screenshot& shot) { return shot.find(kMarkedBackground); }, "no-output");
  ASSERT_TRUE(output) << "the block's output is not on screen";
  click_at(xid, output->center_x(), output->center_y(), 3);
  ASSERT_TRUE(Screenshot::settled(xvfb.name(), xid)) << "no menu";
  for (int row = 0; row < 4; ++row) press(xid, "Down");
  press(xid, "Return");

  // The modal's one button publishes the block and copies its link.
  // Below the tab bar, whose welcome tips button is in the accent too.
  const auto [width, height] = window_size(xid);
  auto create_link =
      button_of(kAccent, "no-share-modal", Box{0, height / 4, width - 1, height - 1});
  ASSERT_TRUE(create_link) << "no share modal";
  click_at(xid, create_link->center_x(), create_link->center_y());
  const std::string link = service.url() + "/block/b2";
  EXPECT_TRUE(eventually([&] { return clipboard() == link; })) << "clipboard: " << clipboard();
  auto shared = service.shared_blocks();
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[1].id, "b2");
  EXPECT_EQ(shared[1].variables.value("command", ""), command);
  press(xid, "Escape");

  const std::optional<Box> page = open_settings_page(kSharedBlocksPage);
  ASSERT_TRUE(page);

  // Both blocks are listed, each row with its overflow icon (three dots, one over the other, in
  // rows about 110 apart); the upper row's menu unshares.
  std::optional<Box> newest;
  auto lower = look_for(
      [&](const Screenshot& shot) -> std::optional<Box> {
        auto last = shot.find(kOverflowIcon, *page);
        if (!last) return std::nullopt;
        newest = shot.find(kOverflowIcon, Box{page->left, page->top, page->right, last->top - 40});
        return newest ? last : std::nullopt;
      },
      "no-shared-blocks");
  ASSERT_TRUE(lower && newest) << "the page does not list both blocks";
  click_at(xid, newest->center_x(), newest->center_y());
  // The menu opens below the icon; its one row, "Unshare", is about 24 high below a padding of 9.
  click_at(xid, newest->left + 40, newest->bottom + 27);
  auto unshare = button_of(kAccent, "no-confirmation", *page);
  ASSERT_TRUE(unshare) << "no confirmation";
  EXPECT_EQ(service.shared_blocks().size(), 2u) << "unshared before the confirmation";
  click_at(xid, unshare->center_x(), unshare->center_y());
  ASSERT_TRUE(eventually([&] { return service.shared_blocks().size() == 1; }));
  EXPECT_EQ(service.shared_blocks()[0].id, "b1") << "the newest block is the one listed first";
  ASSERT_TRUE(quit(vorn, xid));
}

}  // namespace
}  // namespace vorn::e2e

namespace vorn::e2e {
namespace {

// An answer past the bound every service answer is read to is refused, and the page says so
// instead of asking for a retry that would get the same answer.
TEST_F(VornShareBlockTest, AnAnswerRefusedForItsSizeIsNamedOnThePage) {
  service.script_operation("GetBlocksForUser",
                           {.body = "{\"data\": \"" + std::string(9u << 20, 'x') + "\"}"});
  ASSERT_NO_FATAL_FAILURE(sign_in("oversized-ready"));
  const std::optional<Box> page = open_settings_page(kSharedBlocksPage);
  ASSERT_TRUE(page);
  ASSERT_TRUE(eventually([&] { return !service.operation_requests("GetBlocksForUser").empty(); }));
  // The page says "Getting blocks..." until the answer has been refused.
  const fs::path testdata = base::test_source_dir() / "tests" / "e2e" / "testdata";
  const Box top{page->left, page->top, page->left + 519, page->top + 80};
  std::optional<Screenshot> shot;
  eventually([&] {
    shot = Screenshot::settled(xvfb.name(), xid, top);
    return shot && vuvodo::linux_platform::matches_golden_image(testdata, shot->bitmap_of(top),
                                                                "shared_blocks_oversized");
  });
  ASSERT_TRUE(shot.has_value()) << "the page does not hold still";
  vuvodo::linux_platform::expect_golden_image(testdata, shot->bitmap_of(top),
                                              "shared_blocks_oversized");
  ASSERT_TRUE(quit(vorn, xid));
}

}  // namespace
}  // namespace vorn::e2e
