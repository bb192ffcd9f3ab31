#pragma once

// The frame of a scenario on real windows: it runs in a forked process under its own Xvfb,
// drives the application from a second thread with xdotool, and reports its failed checks on
// stderr, where the test reads "failures=0".

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ui/core/app.h"
#include "ui/platform/linux/desktop/linux_platform.h"
#include "ui/platform/linux/testing/xvfb_display.h"
#include "ui/platform/linux/window/gl_driver_for_tests.h"

namespace vorn::e2e {

inline std::vector<std::string>& scenario_failures() {
  static std::vector<std::string> failures;
  return failures;
}

inline void check(bool holds, const std::string& what) {
  if (!holds) scenario_failures().push_back(what);
}

// From the driver thread: runs `f` on the main thread and waits for its result.
template <typename F>
auto on_main_thread(vuvodo::linux_platform::LinuxPlatform& platform, F f) {
  std::promise<decltype(f())> done;
  auto result = done.get_future();
  platform.run_on_main_thread([&] { done.set_value(f()); });
  return result.get();
}

// The driver of a scenario that opens one window and drives it by its X id; a window that does
// not open ends the process.
template <typename Scenario>
std::function<void()> drive_opened_window(Scenario& scenario,
                                          void (*drive)(Scenario&, const std::string&)) {
  const std::string xid = scenario.open();
  if (xid.empty()) {
    std::fprintf(stderr, "no window\n");
    std::_Exit(4);
  }
  return [&scenario, xid, drive] {
    drive(scenario, xid);
    scenario.terminate();
  };
}

// Creates the platform and the application, lets `start` set them up, then runs the loop; once
// launching finished, the driver that `launched` returns runs on its own thread. The process
// ends here, printing the failures.
template <typename Start, typename Launched>
[[noreturn]] void run_window_scenario(const char* name, Start start, Launched launched) {
  vuvodo::linux_platform::keep_gl_driver_loaded();
  auto platform = vuvodo::linux_platform::LinuxPlatform::create(name);
  if (!platform) {
    std::fprintf(stderr, "no platform: %s\n", platform.error().message().c_str());
    std::_Exit(2);
  }
  auto app = vuvodo::App::create(*platform);
  if (!app) std::_Exit(3);
  auto scenario = start(*app, *platform);
  std::thread driver;
  (*platform)->app().on_finish_launching([&] { driver = std::thread(launched(*scenario)); });
  (*platform)->run();
  driver.join();
  for (const std::string& failure : scenario_failures()) {
    std::fprintf(stderr, "FAILED: %s\n", failure.c_str());
  }
  std::fprintf(stderr, "failures=%zu\n", scenario_failures().size());
  std::fflush(stderr);
  std::_Exit(0);
}

// Runs `scenario` in a child process on a fresh X display and expects no failed check.
inline void expect_scenario_passes_under_xvfb(void (*scenario)()) {
  vuvodo::linux_platform::testing::XvfbDisplay xvfb;
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  xvfb.select_for_sdl();
  EXPECT_EXIT(scenario(), ::testing::ExitedWithCode(0), "failures=0");
}

}  // namespace vorn::e2e
