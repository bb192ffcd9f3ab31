#pragma once

// The start-up wing: the process's entry (run), the application's lifecycle callbacks and open
// events (lifecycle/), the window's root view and window opening (root_view/), and the actions
// that act on the whole application (global_actions/). It is the top of app/: everything else
// is below it, and nothing includes it.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/server/server_api.h"
#include "base/error.h"
#include "ui/core/app.h"
#include "ui/integration/test_driver.h"
#include "ui/platform/linux/desktop/linux_platform.h"

namespace vorn {

// What the first half of start-up hands the second.
struct Resources {
  vuvodo::App app;
  std::shared_ptr<vuvodo::linux_platform::LinuxPlatform> platform;
  std::shared_ptr<server::ServerApi> server_api;
  std::optional<std::chrono::steady_clock::time_point> start_time;
  // What the launcher passed: directories and URLs to open.
  std::vector<std::string> arguments;
  // Given only by a test harness: the launch then opens one test window on a root view of its
  // own and plays the driver's steps against it, instead of the user's key bindings and the
  // restored windows.
  std::optional<vuvodo::integration::TestDriver> test_driver;
};

// Makes a harness's test driver once start-up has made the application and the platform it
// drives.
using MakeTestDriver = std::function<vuvodo::integration::TestDriver(
    const vuvodo::App&, std::shared_ptr<vuvodo::linux_platform::LinuxPlatform>)>;

// The process from its entry to the run loop and back: the platform, the application and the
// cloud client, then everything `run_with_resources` does. The program's own start-up gives no
// test driver.
base::Result<void> run(std::vector<std::string> arguments,
                       const MakeTestDriver& make_test_driver = nullptr);

// Logging, settings, configuration, the modules' actions and bindings, the session database,
// the menus and the lifecycle callbacks; then the run loop, and the exit path once it returns.
base::Result<void> run_with_resources(Resources resources);

}  // namespace vorn
