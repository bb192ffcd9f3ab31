// The program's own start-up with a test driver handed to it, as a test harness does: the
// launch opens one test window on the real root view and plays these steps against it, then the
// program ends by itself (status 0 when every step passed).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/config/channel_state.h"
#include "app/config/service_endpoints.h"
#include "app/startup/run.h"
#include "app/workspace/workspace.h"
#include "ui/common/keystroke.h"

namespace {

namespace integration = vuvodo::integration;

// How many tabs the window's workspace has; none while no workspace shows.
std::optional<std::size_t> tabs_shown(const vuvodo::App& app, vuvodo::WindowId window) {
  return app.update([&](vuvodo::MutableAppContext& store) -> std::optional<std::size_t> {
    auto workspaces = store.views_of_type<vorn::workspace::Workspace>(window);
    if (!workspaces || workspaces->empty()) return std::nullopt;
    return store.view(workspaces->front()).tabs().size();
  });
}

integration::Assertion tabs_become(std::size_t count) {
  return integration::Assertion{
      .name = std::to_string(count) + " tabs",
      .check = [count](const vuvodo::App& app, vuvodo::WindowId window,
                       const vuvodo::Presenter&) -> integration::AssertionOutcome {
        const std::optional<std::size_t> shown = tabs_shown(app, window);
        if (shown == count) return integration::Success{};
        return integration::Failure{"the workspace shows " +
                                    (shown ? std::to_string(*shown) + " tabs" : "no tabs")};
      }};
}

integration::TestDriver tab_steps(const vuvodo::App& app,
                                  std::shared_ptr<vuvodo::linux_platform::LinuxPlatform> platform) {
  integration::TestDriver driver(app, std::move(platform));
  integration::TestStep shown;
  shown.name = "the root view shows a workspace";
  shown.timeout = std::chrono::seconds(60);
  shown.assertions.push_back(tabs_become(1));
  driver.steps.push_back(std::move(shown));

  integration::TestStep new_tab;
  new_tab.name = "the new-tab key adds a tab";
  new_tab.timeout = std::chrono::seconds(60);
  new_tab.events.push_back(integration::Dispatch{
      vuvodo::event::KeyDown{*vuvodo::Keystroke::parse("cmd-t"), "", {}}});
  new_tab.assertions.push_back(tabs_become(2));
  driver.steps.push_back(std::move(new_tab));
  return driver;
}

}  // namespace

int main() {
  vorn::channel::ChannelState::set(vorn::channel::build_channel_state(
      vorn::channel::release_channel_of_build(), [](const char* name) { return std::getenv(name); }));
  if (auto ran = vorn::run({}, tab_steps); !ran) {
    std::fprintf(stderr, "Error: %s\n", ran.error().to_string().c_str());
    return 1;
  }
  return 0;
}
