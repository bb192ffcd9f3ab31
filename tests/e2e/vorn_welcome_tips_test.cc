// The welcome tips of the real program under Xvfb: the features the user tries are kept in the
// user defaults from one run to the next, the split key works while the checklist under the tab
// bar's pill is open, and its "Skip Welcome Tips" ends the tips for good. What the program did is
// read back from its user defaults and its session database. (The checklist's rows are placed by
// the layout, not at fixed points, so their clicks are covered by the view's own tests.)

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/test_source_dir.h"
#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"
#include "ui/platform/linux/renderer/golden_image.h"

namespace vorn::e2e {
namespace {

// From the window's right edge: its 5 px padding, the 28 px overflow button and 10 px, then the
// 120 px pill, in the middle of the 34 px tab bar under the 24 px menu strip. The checklist
// hangs 10 px under the pill (24 px high) with its right edge on the pill's: a list held to
// 390 px, then the 40 px "Skip Welcome Tips" button, 250 px wide like the list.
constexpr int kPillRightInset = 5 + 28 + 10;
constexpr int kWelcomeTipsPillY = 24 + 34 / 2;
constexpr int kSkipWelcomeTipsY = kWelcomeTipsPillY + 12 + 10 + 390 + 40 / 2;

class VornWelcomeTipsTest : public VornProcessTest {
 protected:
  int window_width() const {
    auto geometry = xdotool({"getwindowgeometry", xid});
    if (!geometry) return 0;
    const std::string& text = geometry->stdout_bytes;
    const auto at = text.find("Geometry: ");
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + 10));
  }
  // The tab bar's band around the pill.
  Box pill_area() const {
    const int right = window_width() - kPillRightInset;
    return {right - 120 - 4, 24 + 1, right + 4, 24 + 34 - 2};
  }
  // The pill once it holds still and differs from `before`.
  std::optional<vuvodo::Bitmap> pill_after(const std::optional<vuvodo::Bitmap>& before) const {
    std::optional<vuvodo::Bitmap> pill;
    eventually([&] {
      auto shot = Screenshot::settled(xvfb.name(), xid, pill_area());
      if (shot) pill = shot->bitmap_of(pill_area());
      return pill && (!before || pill->rgba != before->rgba);
    });
    return pill;
  }
  void expect_pill(const std::optional<vuvodo::Bitmap>& pill, const std::string& name) const {
    ASSERT_TRUE(pill) << name << " never held still";
    vuvodo::linux_platform::expect_golden_image(
        base::test_source_dir() / "tests" / "e2e" / "testdata", *pill, name);
  }

  // A click on the pill; the checklist is drawn on the next frame.
  void open_checklist() {
    click_at(xid, window_width() - kPillRightInset - 120 / 2, kWelcomeTipsPillY);
  }

  // The tips stored under "WelcomeTipsFeaturesUsed", as their JSON texts.
  std::vector<std::string> stored_tips() const {
    std::ifstream in(root.path() / "config" / "vorn" / "user_defaults.json");
    const auto defaults = nlohmann::json::parse(in, nullptr, false);
    if (!defaults.is_object() || !defaults.contains("WelcomeTipsFeaturesUsed")) return {};
    const auto tips = nlohmann::json::parse(defaults["WelcomeTipsFeaturesUsed"].get<std::string>(),
                                            nullptr, false);
    std::vector<std::string> texts;
    if (!tips.is_array()) return texts;
    for (const auto& tip : tips) texts.push_back(tip.dump());
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  bool stored_tips_become(const std::vector<std::string>& expected) const {
    return eventually([&] { return stored_tips() == expected; });
  }
  std::optional<std::string> stored_value(const std::string& key) const {
    std::ifstream in(root.path() / "config" / "vorn" / "user_defaults.json");
    const auto defaults = nlohmann::json::parse(in, nullptr, false);
    if (!defaults.is_object() || !defaults.contains(key)) return std::nullopt;
    return defaults[key].get<std::string>();
  }
  int saved_pane_count() const {
    const std::vector<std::string> count = saved_values("SELECT COUNT(*) FROM pane_leaves");
    return count.empty() ? -1 : std::stoi(count.front());
  }
};

TEST_F(VornWelcomeTipsTest, TheCommandPaletteIsATipTriedAndTheNextRunKeepsIt) {
  ASSERT_NO_FATAL_FAILURE(open_ready("tips-ready"));
  EXPECT_TRUE(stored_tips().empty());
  (void)xdotool({"windowfocus", "--sync", xid});
  (void)xdotool({"key", "ctrl+shift+p"});
  (void)xdotool({"key", "Escape"});
  EXPECT_TRUE(stored_tips_become({R"({"Action":"CommandPalette"})"})) << stored_tips().size();
  ASSERT_TRUE(quit(vorn, xid).has_value());

  // The next run starts from the stored tips: a split adds to them.
  ASSERT_NO_FATAL_FAILURE(open_ready("tips-ready"));
  (void)xdotool({"windowfocus", "--sync", xid});
  (void)xdotool({"key", "ctrl+shift+d"});
  EXPECT_TRUE(stored_tips_become({R"({"Action":"CommandPalette"})", R"({"Action":"SplitPane"})"}))
      << stored_tips().size();
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornWelcomeTipsTest, ThePillCountsTheChecklistTipsTried) {
  ASSERT_NO_FATAL_FAILURE(open_ready("tips-ready"));
  const std::optional<vuvodo::Bitmap> none_tried = pill_after(std::nullopt);
  ASSERT_NO_FATAL_FAILURE(expect_pill(none_tried, "welcome_tips_pill_0_of_5"));
  (void)xdotool({"windowfocus", "--sync", xid});
  (void)xdotool({"key", "ctrl+shift+p"});
  (void)xdotool({"key", "Escape"});
  ASSERT_TRUE(stored_tips_become({R"({"Action":"CommandPalette"})"})) << stored_tips().size();
  ASSERT_NO_FATAL_FAILURE(expect_pill(pill_after(none_tried), "welcome_tips_pill_1_of_5"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornWelcomeTipsTest, WithTheChecklistOpenTheSplitKeyStillSplitsThePaneBelow) {
  ASSERT_NO_FATAL_FAILURE(open_ready("tips-ready"));
  ASSERT_TRUE(eventually([&] { return saved_pane_count() == 1; })) << saved_pane_count();
  open_checklist();
  (void)xdotool({"key", "ctrl+shift+d"});
  EXPECT_TRUE(eventually([&] { return saved_pane_count() == 2; })) << saved_pane_count();
  EXPECT_TRUE(stored_tips_become({R"({"Action":"SplitPane"})"})) << stored_tips().size();
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornWelcomeTipsTest, SkipWelcomeTipsEndsTheTipsForGood) {
  ASSERT_NO_FATAL_FAILURE(open_ready("tips-ready"));
  EXPECT_EQ(stored_value("WelcomeTipsCompleted"), std::nullopt);
  open_checklist();
  const int right = window_width() - kPillRightInset;
  click_at(xid, right - 250 / 2, kSkipWelcomeTipsY);
  EXPECT_TRUE(eventually([&] { return stored_value("WelcomeTipsCompleted") == "true"; }));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornWelcomeTipsTest, ClosingOrSkippingTheChecklistGivesTheKeysBackToTheShell) {
  ASSERT_NO_FATAL_FAILURE(open_ready("tips-ready"));
  open_checklist();
  (void)xdotool({"key", "Escape"});
  type_line(xid, "echo keys-after-escape");
  EXPECT_TRUE(eventually([&] { return outputs_of("echo keys-after-escape").size() == 1; }))
      << "the keys typed after Escape never ran";

  open_checklist();
  const int right = window_width() - kPillRightInset;
  click_at(xid, right - 250 / 2, kSkipWelcomeTipsY);
  ASSERT_TRUE(eventually([&] { return stored_value("WelcomeTipsCompleted") == "true"; }));
  // Keys only: no click may put the focus back first.
  (void)xdotool({"type", "--delay", "30", "echo keys-after-skip"});
  (void)xdotool({"key", "Return"});
  EXPECT_TRUE(eventually([&] { return outputs_of("echo keys-after-skip").size() == 1; }))
      << "the keys typed after Skip Welcome Tips never ran";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
