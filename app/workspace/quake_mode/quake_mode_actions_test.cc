/*
 * Tests the hotkey window through the registered global actions, with headless windows and made-up
 * displays in place of real ones. The fixture registers an opener that remembers each panel it
 * creates, so tests can read back the commands and bounds a panel received. Key presses,
 * activations and settings changes go through small helpers that share one settings channel. The
 * window state outlives a single test, so it is reset both before and after each one.
 */
#include "app/workspace/quake_mode/quake_mode_actions.h"

#include <gtest/gtest.h>

#include <map>

#include "app/workspace/quake_mode/quake_mode_window.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "ui/core/test_fixture.h"

namespace vorn::quake_mode {
namespace {

using quake_mode::QuakeModeHidden;
using quake_mode::QuakeModeJustShown;
using quake_mode::QuakeModeNoWindow;
using quake_mode::QuakeModeOpen;
using quake_mode::QuakeModeState;
using vuvodo::RectF;
using vuvodo::WindowId;
using vuvodo::platform::WindowCommand;

// The percentages are applied in f32: 30 % of 800 is a hair above 240.
void expect_rect(const RectF& actual, const RectF& expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3);
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3);
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3);
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3);
}

class QuakeModeTest : public vuvodo::testing::StoreTest {
 protected:
  void SetUp() override {
    quake_mode::set_quake_mode(QuakeModeNoWindow{});
    // One display of 1000 by 800, active by its index 0. The rectangles expected below are
    // computed from this size unless a test sets other displays.
    platform->set_displays({RectF{{0, 0}, {1000, 800}}}, 0);
    register_quake_mode_actions(app,
                                [this](vuvodo::MutableAppContext& store, RectF bounds,
                                       const GlobalResourceHandles&) -> std::optional<WindowId> {
                                  auto added = store.add_window<vuvodo::testing::TestView>(
                                      vuvodo::platform::WindowStyle::Pinned, bounds,
                                      [&](vuvodo::ViewContext<vuvodo::testing::TestView>&) {
                                        return vuvodo::testing::TestView{"quake", log, {}};
                                      });
                                  if (!added.platform_window) return std::nullopt;
                                  // Holding the platform window here keeps its record readable
                                  // after the panel is closed, which the closing test relies on.
                                  panels_[added.window_id] = added.platform_window;
                                  return added.window_id;
                                });
  }
  void TearDown() override {
    // Panels that a test closed itself are still in the map and are closed a second time here.
    for (auto& [id, window] : panels_) headless(*window).close();
    quake_mode::set_quake_mode(QuakeModeNoWindow{});
    StoreTest::TearDown();
  }

  void press_hotkey() {
    // The handles are built around the fixture's own channel, so a press sees whatever
    // change_quake_settings last wrote.
    app.dispatch_global_action("root_view:toggle_quake_mode_window",
                               vorn::testing::global_resource_handles(app, settings));
  }
  void activate(std::optional<WindowId> window) {
    app.dispatch_global_action("root_view:update_quake_mode_state",
                               QuakeModeActiveWindowChange{settings, window});
  }
  void change_quake_settings(const std::function<void(settings::QuakeModeSettings&)>& change) {
    settings.sender.update_without_waiting(
        [&](settings::Settings& s) { change(s.quake_mode_settings); });
  }
  // The first hotkey press opens the panel.
  WindowId open_panel() {
    press_hotkey();
    // Has a value only if the opener succeeded; a failed open would leave the state without a
    // window.
    return *quake_mode::quake_mode_window_id();
  }
  // The id must belong to a panel made by the registered opener; at() throws for others, such as
  // the plain window some tests open beside it.
  vuvodo::headless::HeadlessWindow& panel(WindowId id) { return headless(*panels_.at(id)); }

  watch::Channel<settings::Settings> settings = watch::channel(settings::Settings::create(
      {vuvodo::fonts::FamilyId{0}, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
      user_config::VornConfig{}));
  std::map<WindowId, std::shared_ptr<vuvodo::platform::Window>> panels_;
};

TEST_F(QuakeModeTest, FirstPressOpensAPinnedPanelOnTheEdgeOfTheActiveDisplay) {
  change_quake_settings([](settings::QuakeModeSettings& quake) {
    quake.active_pin_position = settings::QuakeModePinPosition::Right;
  });
  const WindowId id = open_panel();
  EXPECT_EQ(quake_mode::quake_mode_state(), QuakeModeState{QuakeModeJustShown{id}});
  const vuvodo::platform::WindowOptions& options = panel(id).options();
  EXPECT_EQ(options.style, vuvodo::platform::WindowStyle::Pinned);
  ASSERT_TRUE(options.bounds);
  // Pinned right, the panel takes 40 % of the width and the full height: 400 of 1000, so x runs
  // from 600 to 1000.
  expect_rect(*options.bounds, {{600, 0}, {1000, 800}});
}

enum class Step { Hotkey, ActivateQuake, ActivateOther, ActivateNone };
// Names states without a window id, since the table is written before the panel exists; state_of
// adds the id.
enum class Start { Open, JustShown, Hidden };

// Every reachable state meets every event, with hiding on unfocus on and off.
TEST_F(QuakeModeTest, StateByEventByHideFlag) {
  // `commands` lists just what the step itself sends to the panel, in order; an empty list means
  // the panel must be left alone.
  struct Case {
    Start start;
    Step step;
    bool hide_when_unfocused;
    Start expected;
    std::vector<WindowCommand> commands;
  };
  using C = WindowCommand;
  // Two groups are easy to misread. From JustShown, activating any window, even another one, leads
  // to Open without a command, and only the next change can hide the panel. With the flag off, an
  // activation leaves the state as it was, so JustShown does not become Open; the hotkey works the
  // same either way.
  const Case cases[] = {
      {Start::Open, Step::Hotkey, true, Start::Hidden, {C::Hide}},
      {Start::JustShown, Step::Hotkey, true, Start::Hidden, {C::Hide}},
      {Start::Hidden, Step::Hotkey, true, Start::JustShown, {C::ShowAndFocus}},
      {Start::Open, Step::ActivateQuake, true, Start::Open, {}},
      {Start::Open, Step::ActivateOther, true, Start::Hidden, {C::Hide}},
      {Start::Open, Step::ActivateNone, true, Start::Hidden, {C::Hide}},
      {Start::JustShown, Step::ActivateQuake, true, Start::Open, {}},
      {Start::JustShown, Step::ActivateOther, true, Start::Open, {}},
      {Start::Hidden, Step::ActivateOther, true, Start::Hidden, {}},
      {Start::Open, Step::ActivateOther, false, Start::Open, {}},
      {Start::JustShown, Step::ActivateNone, false, Start::JustShown, {}},
      {Start::JustShown, Step::Hotkey, false, Start::Hidden, {C::Hide}},
      {Start::Hidden, Step::Hotkey, false, Start::JustShown, {C::ShowAndFocus}},
  };
  // One panel serves all the cases, so its command log keeps growing from case to case.
  const WindowId quake = open_panel();
  const WindowId other = open_window("other").window_id;
  auto state_of = [&](Start start) -> QuakeModeState {
    switch (start) {
      case Start::Open:
        return QuakeModeOpen{quake};
      case Start::JustShown:
        return QuakeModeJustShown{quake};
      case Start::Hidden:
        return QuakeModeHidden{quake};
    }
    // Not reached by the listed values; it gives the function a result after the switch.
    return QuakeModeNoWindow{};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "start " << static_cast<int>(c.start) << " step " << static_cast<int>(c.step)
                 << " hide " << c.hide_when_unfocused);
    change_quake_settings([&](settings::QuakeModeSettings& quake_settings) {
      quake_settings.hide_window_when_unfocused = c.hide_when_unfocused;
    });
    // Sets the state directly, without showing or hiding the panel, so a case does not depend on
    // where the previous one ended.
    quake_mode::set_quake_mode(state_of(c.start));
    // Marks the end of the log before the step. If 4 commands are there already, the comparison
    // below starts at the fifth.
    const size_t before = panel(quake).commands().size();
    switch (c.step) {
      case Step::Hotkey:
        press_hotkey();
        break;
      case Step::ActivateQuake:
        activate(quake);
        break;
      case Step::ActivateOther:
        activate(other);
        break;
      case Step::ActivateNone:
        activate(std::nullopt);
        break;
    }
    EXPECT_EQ(quake_mode::quake_mode_state(), state_of(c.expected));
    const auto& commands = panel(quake).commands();
    EXPECT_EQ(
        std::vector<WindowCommand>(commands.begin() + static_cast<long>(before), commands.end()),
        c.commands);
  }
  EXPECT_EQ(panels_.size(), 1u);  // no press opened a second panel

  quake_mode::set_quake_mode(QuakeModeNoWindow{});
  activate(other);
  EXPECT_EQ(quake_mode::quake_mode_state(), QuakeModeState{QuakeModeNoWindow{}});
}

TEST_F(QuakeModeTest, AfterThePanelIsClosedTheHotkeyOpensANewOneAndCallsForTheOldAreIgnored) {
  const WindowId first = open_panel();
  // Moves the panel from just shown to open; without this, the later loss of focus would only make
  // it open and not hidden.
  activate(first);
  panel(first).close();
  ASSERT_FALSE(app.is_window_open(first));
  // The state still names the closed panel: hiding and refitting it reach no window.
  activate(std::nullopt);
  EXPECT_EQ(quake_mode::quake_mode_state(), QuakeModeState{QuakeModeHidden{first}});
  app.dispatch_global_action("root_view:fit_quake_mode_window_within_active_screen",
                             *settings.receiver.read());
  EXPECT_TRUE(panel(first).requested_bounds().empty());

  // The stored state is hidden with the first panel's id. As that window is gone, the press opens
  // a new panel instead of trying to show the old one.
  press_hotkey();
  ASSERT_EQ(panels_.size(), 2u);
  const WindowId second = *quake_mode::quake_mode_window_id();
  EXPECT_NE(second, first);
  EXPECT_EQ(quake_mode::quake_mode_state(), QuakeModeState{QuakeModeJustShown{second}});
  ASSERT_TRUE(panel(second).options().bounds);
  // The default position is the top edge: full width and 30 % of the height, 240 of 800.
  expect_rect(*panel(second).options().bounds, {{0, 0}, {1000, 240}});
}

TEST_F(QuakeModeTest, AHiddenPanelFollowsTheActiveDisplayUnlessPinnedToOne) {
  const RectF primary{{0, 0}, {1000, 800}};
  const RectF external{{1000, 0}, {3000, 1000}};
  const WindowId id = open_panel();
  press_hotkey();  // hidden
  // The second display becomes the active one while the panel is hidden, so the next press has to
  // move it.
  platform->set_displays({primary, external}, 1);
  press_hotkey();
  ASSERT_EQ(panel(id).requested_bounds().size(), 1u);
  // 30 % of the external display's height of 1000 is 300, and x starts at 1000 because that
  // display lies to the right of the primary one.
  expect_rect(panel(id).requested_bounds()[0], {{1000, 0}, {3000, 300}});

  // Pinned to the main screen: shown where it is; a refit takes it to the main screen.
  change_quake_settings([](settings::QuakeModeSettings& quake) {
    quake.pin_screen = vuvodo::DisplayIdx{vuvodo::DisplayIdx::Primary{}};
  });
  // The first press hides the panel and the second shows it. With a pin set, showing skips the
  // refit, so the count of requested bounds stays at 1.
  press_hotkey();
  press_hotkey();
  EXPECT_EQ(panel(id).requested_bounds().size(), 1u);
  // Unlike the hotkey, this action refits whether or not a display is pinned, which is what
  // finally moves the panel.
  app.dispatch_global_action("root_view:fit_quake_mode_window_within_active_screen",
                             *settings.receiver.read());
  expect_rect(panel(id).requested_bounds().back(), {{0, 0}, {1000, 240}});
}

TEST_F(QuakeModeTest, APinnedDisplayThatIsGoneFallsBackToTheActiveOne) {
  const RectF primary{{0, 0}, {1000, 800}};
  const RectF external{{1000, 0}, {3000, 1000}};
  // A local settings value is enough here, as quake_mode_screen is called directly and reads
  // nothing from the channel.
  settings::QuakeModeSettings quake;
  platform->set_displays({primary, external}, 0);
  // External displays are counted from 0 without the primary one, so External{0} is the second
  // display in the list.
  quake.pin_screen = vuvodo::DisplayIdx{vuvodo::DisplayIdx::External{0}};
  EXPECT_EQ(quake_mode_screen(*platform, quake), external);
  // There is only one external display, so index 1 finds none and the active display, here the
  // primary, is used.
  quake.pin_screen = vuvodo::DisplayIdx{vuvodo::DisplayIdx::External{1}};
  EXPECT_EQ(quake_mode_screen(*platform, quake), primary);
  // The same pin that resolved above now finds no display, as after unplugging a monitor.
  platform->set_displays({primary}, 0);
  quake.pin_screen = vuvodo::DisplayIdx{vuvodo::DisplayIdx::External{0}};
  EXPECT_EQ(quake_mode_screen(*platform, quake), primary);
}

}  // namespace
}  // namespace vorn::quake_mode
