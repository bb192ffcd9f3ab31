// The real program under Xvfb with a session database it cannot read: its window says, in a
// banner under the tab bar, that history is not being saved, and the file stays as it was. The
// banner's first words are compared with a golden (what follows them names the file, whose
// folder differs in every run).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/settings/theme/vorn_theme_config.h"
#include "app/settings/ui_builder/ui_builder.h"
#include "base/test_source_dir.h"
#include "tests/e2e/vorn_process.h"
#include "ui/platform/linux/renderer/golden_image.h"

// Last: Xlib's macros clash with the names of the headers above.
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

using VornHistoryNotSavedTest = VornProcessTest;

// The banner's strip: the first run of rows painted in the overlay colour as tall as the strip
// (the menu strip above the tab bar is lower).
std::optional<int> banner_top(const Screenshot& shot) {
  const base::ColorU overlay = ui_builder::UiBuilder{theme::built_in_theme(theme::ThemeKind::Dark)}
                                   .overlay_background()
                                   .into_solid();
  // Three of the default large interface font sizes.
  constexpr int kStripHeight = 42;
  int run = 0;
  for (int y = 0; y < shot.height(); ++y) {
    run = shot.at(4, y) == Rgb{overlay.r, overlay.g, overlay.b} ? run + 1 : 0;
    if (run == kStripHeight) return y - kStripHeight + 1;
  }
  return std::nullopt;
}

TEST_F(VornHistoryNotSavedTest, AnUnreadableDatabaseIsNamedInABannerAndLeftAsItWas) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  const std::string not_a_database(4096, 'x');
  fs::create_directories(database().parent_path());
  fs::permissions(database().parent_path(), fs::perms::owner_all);
  root.write(fs::relative(database(), root.path()), not_a_database);

  vorn = start();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  std::optional<Screenshot> shot;
  std::optional<int> top;
  const bool shown = eventually([&] {
    shot = Screenshot::settled(xvfb.name(), xid);
    return shot && (top = banner_top(*shot));
  });
  if (!shown && shot) shot->save_for_failure("no-banner");
  ASSERT_TRUE(shown) << "no banner";
  // Its first words, "History is not being saved".
  const Box words{0, *top, 178, *top + 41};
  vuvodo::linux_platform::expect_golden_image(base::test_source_dir() / "tests/e2e/testdata",
                                              shot->bitmap_of(words), "history_not_saved_banner");
  if (HasFailure()) shot->save_for_failure("window");

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
  EXPECT_EQ(root.read(fs::relative(database(), root.path())), not_a_database);
}

}  // namespace
}  // namespace vorn::e2e
