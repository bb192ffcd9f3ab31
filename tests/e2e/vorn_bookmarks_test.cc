// Bookmarks on blocks in the real program under Xvfb: Ctrl+Shift+B on a selected block and the
// block menu's "Toggle Bookmark" put the filled mark beside the block and its marker on the
// right edge, or take them away again; Ctrl+Up brings a bookmarked block that scrolled out of
// view back; each toggle and the jump reach the loopback analytics service as usage events.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/vorn_process.h"
#include "tools/test_service/test_service.h"

// Last: the Xlib macros they bring would rename the test service's names.
#include "tests/e2e/vorn_under_window_manager.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// The dark theme's accent, in which a bookmarked block's mark is filled, and the same dimmed
// as the marker on the right edge shows it while the pointer is elsewhere.
constexpr Rgb kAccent{0x00, 0xC2, 0xFF};
constexpr Rgb kMarker{0x00, 0x5E, 0x7B};
// The background the bookmarked block's output is printed on, to find it on screen.
constexpr Rgb kBlockText{200, 30, 40};
// Right of this many pixels from the right edge lies the scroll bar's gutter.
constexpr int kGutter = 16;

class VornBookmarksTest : public VornUnderWindowManagerTest {
 protected:
  VornBookmarksTest() {
    extra_environment.emplace_back("VORN_LOOPBACK_ANALYTICS_URL", service.url());
  }

  std::optional<Screenshot> shot() const { return Screenshot::of(xvfb.name(), xid); }

  // Where the block's printed text shows once it stays put; none when it does not show.
  std::optional<Box> block_text(std::chrono::milliseconds timeout = 20s) const {
    std::optional<Box> seen;
    const bool settled = eventually(
        [&] {
          std::optional<Box> now;
          if (auto s = shot()) now = s->find(kBlockText);
          const bool same = now && seen == now;
          seen = now;
          if (!same) std::this_thread::sleep_for(200ms);
          return same;
        },
        timeout);
    return settled ? seen : std::nullopt;
  }

  // The pixels of `colour` in the rows of the block whose text is at `text`, right of the
  // middle and left of the gutter: where the block's bookmark mark stands.
  static int pixels_beside(const Screenshot& shot, const Box& text, Rgb colour) {
    int count = 0;
    for (int y = std::max(0, text.top - 80); y <= std::min(shot.height() - 1, text.bottom + 4);
         ++y) {
      for (int x = shot.width() / 2; x < shot.width() - kGutter; ++x) {
        count += shot.at(x, y) == colour;
      }
    }
    return count;
  }
  static int marker_pixels(const Screenshot& shot) {
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = shot.width() - kGutter; x < shot.width(); ++x) count += shot.at(x, y) == kMarker;
    }
    return count;
  }

  // The frame once the block at `text` shows its mark and the right edge its marker (`shown`),
  // or neither, against `before` accent pixels of the block without its mark.
  std::optional<Screenshot> frame_where_mark(const Box& text, int before, bool shown) const {
    std::optional<Screenshot> now;
    const bool seen = eventually(
        [&] {
          now = shot();
          if (!now) return false;
          const int accent = pixels_beside(*now, text, kAccent);
          const bool marked = marker_pixels(*now) >= 40;
          return shown ? accent > before + 60 && marked : accent <= before + 10 && !marked;
        },
        10s);
    if (!seen) {
      if (now) now->save_for_failure(shown ? "no-mark" : "mark-left");
      return std::nullopt;
    }
    return now;
  }

  // Each "Toggled Bookmark Block" event's value, and the messages of event `name`, in the
  // batches the service received.
  std::vector<bool> toggles() const {
    std::vector<bool> values;
    for (const nlohmann::json& message : messages("Toggled Bookmark Block")) {
      values.push_back(message["properties"]["payload"].value("enable_bookmark", false));
    }
    return values;
  }
  // Sent up every 30 seconds, or kept by the quit for the next start.
  std::vector<nlohmann::json> messages(const std::string& name) const {
    std::vector<nlohmann::json> found;
    const auto take = [&](const nlohmann::json& list) {
      if (!list.is_array()) return;
      for (const auto& message : list) {
        if (message.is_object() && message.value("event", "") == name) found.push_back(message);
      }
    };
    for (const std::string& body : service.analytics_batches()) {
      const auto batch = nlohmann::json::parse(body, nullptr, false);
      if (batch.is_object() && batch.contains("batch")) take(batch["batch"]);
    }
    std::ifstream kept(root.path() / "data" / "vorn" / "telemetry_events.json");
    if (kept) take(nlohmann::json::parse(kept, nullptr, false));
    // The file keeps the newest first; the times put every message back in order.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
      return a.value("timestamp", "") < b.value("timestamp", "");
    });
    return found;
  }

  // The block menu's "Toggle Bookmark", its last block row: from the first row, up past the four
  // split rows that a right click adds below the block's rows.
  void choose_toggle_bookmark(const Box& text) const {
    click_at(xid, text.center_x(), text.center_y(), 3);
    std::this_thread::sleep_for(500ms);
    (void)xdotool({"key", "Down"});
    for (int row = 0; row < 5; ++row) (void)xdotool({"key", "Up"});
    (void)xdotool({"key", "Return"});
  }

  test_service::TestService service;
};

TEST_F(VornBookmarksTest, TheKeyAndTheBlockMenuToggleTheMarkAndAltUpJumpsBackToIt) {
  ASSERT_NO_FATAL_FAILURE(open_ready("bookmarks-ready", VORN_SANDBOX_TELEMETRY_EXECUTABLE));
  const std::string print = fmt::format(
      "printf '\\033\\13348;2;{};{};{}m%s\\033\\1330m\\n' 'bookmarked-block'; echo printed",
      kBlockText.r, kBlockText.g, kBlockText.b);
  ASSERT_TRUE(run_command(xid, print, "printed"));
  const std::optional<Box> text = block_text();
  ASSERT_TRUE(text) << "the printed line is not on screen";

  // A click selects the block; the selection's border is accent too, so the mark is what the
  // key adds to the frame.
  click_at(xid, text->center_x(), text->center_y());
  std::this_thread::sleep_for(500ms);
  const std::optional<Screenshot> selected = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(selected);
  const int unmarked = pixels_beside(*selected, *text, kAccent);
  EXPECT_EQ(marker_pixels(*selected), 0);

  press(xid, "ctrl+shift+b");
  EXPECT_TRUE(frame_where_mark(*text, unmarked, true)) << "Ctrl+Shift+B drew no bookmark";

  choose_toggle_bookmark(*text);
  EXPECT_TRUE(frame_where_mark(*text, unmarked, false)) << "Toggle Bookmark left the mark";
  choose_toggle_bookmark(*text);
  EXPECT_TRUE(frame_where_mark(*text, unmarked, true)) << "Toggle Bookmark drew no bookmark";

  // Pushed out of view by a long output, the block comes back at Ctrl+Up.
  ASSERT_TRUE(run_command(xid, "seq 1 300", "300"));
  EXPECT_TRUE(eventually([&] {
    const std::optional<Screenshot> now = shot();
    return now && !now->find(kBlockText);
  })) << "the block is still on screen";
  press(xid, "ctrl+Up");
  const std::optional<Box> back = block_text();
  EXPECT_TRUE(back) << "Ctrl+Up did not bring the bookmarked block back";
  if (!back) {
    if (const std::optional<Screenshot> now = shot()) now->save_for_failure("no-jump");
  }

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
  EXPECT_EQ(toggles(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(messages("Jumped to Bookmark Block").size(), 1u);
  EXPECT_EQ(messages("Jumped to Previous Command").size(), 1u);
  if (HasFailure()) ADD_FAILURE() << output_of(*ended);
}

}  // namespace
}  // namespace vorn::e2e
