// The Account page of the real program's settings window under Xvfb, signed in against the
// loopback test service: the user's photo, fetched from the address the identity service gave,
// shows with the "Logged in as" line beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/test_source_dir.h"
#include "tests/e2e/vorn_signed_in_settings_test.h"
#include "ui/platform/linux/renderer/golden_image.h"

namespace vorn::e2e {
namespace {

// The test service's photo is mostly this orange.
constexpr Rgb kPhotoOrange{240, 170, 60};
constexpr int kShownPhotoSize = 65;
// The photo, its margin of 15 and the "Logged in as Ada" line.
constexpr int kIdentityRowWidth = 240;

class VornAccountPageTest : public VornSignedInSettingsTest {
 protected:
  VornAccountPageTest() : VornSignedInSettingsTest("/photos/ada.png") {}
};

TEST_F(VornAccountPageTest, ShowsThePhotoBesideTheLoggedInLine) {
  ASSERT_NO_FATAL_FAILURE(sign_in("account-ready"));
  const std::optional<Box> page = open_settings_page(0);
  ASSERT_TRUE(page);
  auto photo = look_for(
      [&](const Screenshot& shot) -> std::optional<Box> {
        auto band = shot.find(kPhotoOrange, *page);
        // The line is to the right of the photo, level with its top.
        if (!band || band->right - band->left < kShownPhotoSize / 2) return std::nullopt;
        const Box beside{band->right + 10, band->top, std::min(band->right + 200, page->right),
                         band->top + 20};
        return shot.shows_light_text(beside) ? band : std::nullopt;
      },
      "no-photo");
  ASSERT_TRUE(photo) << "no photo with the line beside it";
  EXPECT_FALSE(service.requests_to("/photos/ada.png").empty());
  // The photo and "Logged in as Ada" beside it, as the golden shows them.
  auto shot = Screenshot::of(xvfb.name(), xid);
  ASSERT_TRUE(shot);
  vuvodo::linux_platform::expect_golden_image(
      base::test_source_dir() / "tests" / "e2e" / "testdata",
      shot->bitmap_of(
          Box{photo->left, photo->top, photo->left + kIdentityRowWidth - 1, photo->bottom}),
      "account_identity_row");
  ASSERT_TRUE(quit(vorn, xid));
}

}  // namespace
}  // namespace vorn::e2e
