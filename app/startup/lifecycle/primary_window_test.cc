/*
 * Walks the choice of primary window through its fallbacks by opening test windows and setting the
 * quake-mode state by hand. That state lives outside the app object, so each test sets what it
 * needs and the fixture clears it afterwards.
 */
#include "app/startup/lifecycle/primary_window.h"

#include <gtest/gtest.h>

#include "app/workspace/quake_mode/quake_mode_window.h"
#include "ui/core/test_fixture.h"

namespace vorn::app_lifecycle {
namespace {

using quake_mode::QuakeModeHidden;
using quake_mode::QuakeModeJustShown;
using quake_mode::QuakeModeNoWindow;
using quake_mode::QuakeModeOpen;
using quake_mode::set_quake_mode;
using vuvodo::WindowId;

class PrimaryWindowTest : public vuvodo::testing::StoreTest {
 protected:
  // Without this reset the next test would start with a window id left over from this one.
  void TearDown() override {
    set_quake_mode(QuakeModeNoWindow{});
    StoreTest::TearDown();
  }
};

TEST_F(PrimaryWindowTest, QuakeWindowWhileShownThenActiveThenAnyOther) {
  EXPECT_EQ(get_primary_window(app, std::nullopt), std::nullopt);  // no windows at all

  const WindowId quake = open_window("quake").window_id;
  const WindowId normal = open_window("normal").window_id;
  set_quake_mode(QuakeModeOpen{quake});
  EXPECT_EQ(get_primary_window(app, normal), quake);

  set_quake_mode(QuakeModeHidden{quake});
  EXPECT_EQ(get_primary_window(app, quake), quake);  // the caller's active window
  // With no active window the search skips the hidden quake window, although it was opened first.
  EXPECT_EQ(get_primary_window(app, std::nullopt), normal);

  set_quake_mode(QuakeModeNoWindow{});
  // Neither window is excluded now, and the order in which the app lists them is not part of the
  // rule, so just the presence of a result is checked.
  EXPECT_TRUE(get_primary_window(app, std::nullopt).has_value());
}

TEST_F(PrimaryWindowTest, HiddenQuakeWindowAloneIsNoPrimaryWindow) {
  const WindowId quake = open_window("quake").window_id;
  set_quake_mode(QuakeModeHidden{quake});
  EXPECT_EQ(get_primary_window(app, std::nullopt), std::nullopt);
}

TEST_F(PrimaryWindowTest, ClosedQuakeWindowIsPassedOver) {
  // The record can outlive the window: a window the app no longer holds is never returned.
  auto gone = open_window("quake");
  const WindowId normal = open_window("normal").window_id;
  headless(*gone.platform_window).close();
  set_quake_mode(QuakeModeJustShown{gone.window_id});
  ASSERT_FALSE(app.is_window_open(gone.window_id));
  EXPECT_EQ(get_primary_window(app, std::nullopt), normal);
}

}  // namespace
}  // namespace vorn::app_lifecycle
