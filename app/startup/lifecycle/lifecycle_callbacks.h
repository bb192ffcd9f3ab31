#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "app/services/telemetry/app_focus.h"
#include "app/services/telemetry/telemetry_api.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "base/error.h"
#include "base/unique_function.h"
#include "ui/core/app.h"
#include "ui/platform/platform.h"

namespace vorn::app_lifecycle {

// What the callbacks hold for as long as the platform application lives.
struct LifecycleHandles {
  vuvodo::App app;
  std::shared_ptr<vuvodo::platform::Platform> platform;
  GlobalResourceHandles resources;
  // Where the unsent usage events are kept over a quit.
  std::function<base::Result<std::filesystem::path>()> application_data_directory;
  // Start-up's last step once launching finished: crash reporting, then opening the windows.
  base::UniqueFunction<void()> finish_launching;
  // Counts the appearance changes the desktop reported, on the main thread: start-up's own read
  // of the appearance is stale once one came.
  std::shared_ptr<std::uint64_t> appearance_changes = std::make_shared<std::uint64_t>(0);
  // The day's focused time; the clock is the callbacks' own so that tests can set it.
  std::shared_ptr<telemetry::AppFocusInfo> app_focus =
      std::make_shared<telemetry::AppFocusInfo>(vuvodo::telemetry::utc_now());
  std::function<vuvodo::telemetry::UtcDateTime()> clock = [] {
    return vuvodo::telemetry::utc_now();
  };
};

// The most unsent usage events kept over a quit.
inline constexpr std::size_t kPersistedTelemetryLimit = 20;
inline constexpr std::string_view kTelemetryEventsFile = "telemetry_events.json";

// Start-up's upload of the unsent usage events the last run kept in `directory`. The file goes
// whatever the upload did: sent, refused or with no service to send to.
void flush_persisted_events(const telemetry::TelemetryApi& api,
                            const std::filesystem::path& directory);

// Installs the thirteen lifecycle callbacks on the platform application; each turns its report
// into the application's named actions.
void install_lifecycle_callbacks(LifecycleHandles handles);

}  // namespace vorn::app_lifecycle
