#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "base/unique_function.h"
#include "ui/common/entity_id.h"
#include "ui/common/event.h"
#include "ui/core/app.h"
#include "ui/platform/dispatch_delegate.h"
#include "ui/platform/window.h"
#include "ui/presenter/presenter.h"

namespace vuvodo::integration {

// What a test step sets up and the end of the test removes.
struct TestSetupUtils {
  std::set<std::string> env_vars;
  // Empty when the test made no directory.
  std::filesystem::path dir;

  // Removes every recorded variable from the environment and forgets the names.
  void cleanup_env();
  // Removes the recorded directory with everything beneath it; a failure is only logged.
  void cleanup_dir() const;
};

struct Success {};
// Does not hold yet: tried again until the step's deadline.
struct Failure {
  std::string message;
};
// Cannot pass in this run: the harness runs the test again.
struct PreconditionFailed {
  std::string message;
};
using AssertionOutcome = std::variant<Success, Failure, PreconditionFailed>;

struct Assertion {
  std::optional<std::string> name;
  base::UniqueFunction<AssertionOutcome(const App&, WindowId, const Presenter&)> check;
};

enum class PositionEventKind : uint8_t { Click = 0, Hover = 1 };

// A ready event, one computed when its turn comes, or a click or hover at a saved position.
struct Dispatch {
  Event event;
};
struct DispatchFn {
  base::UniqueFunction<Event(const App&, WindowId, const Presenter&)> make;
};
struct WithEventAtPosition {
  std::string position_id;
  PositionEventKind kind = PositionEventKind::Click;
};
struct WithEventAtComputedPosition {
  base::UniqueFunction<std::string(const App&, WindowId, const Presenter&)> position_id;
  PositionEventKind kind = PositionEventKind::Click;
};
using IntegrationTestEvent =
    std::variant<Dispatch, DispatchFn, WithEventAtPosition, WithEventAtComputedPosition>;

struct TestStep {
  std::string name;
  std::deque<base::UniqueFunction<void(TestSetupUtils&)>> setup_callbacks;
  std::deque<IntegrationTestEvent> events;
  std::deque<base::UniqueFunction<void(const App&)>> post_event_callbacks;
  std::vector<Assertion> assertions;
  // From the step's start; the frame wait and the assertions share this one deadline.
  std::chrono::nanoseconds timeout = std::chrono::seconds(10);
  std::optional<std::chrono::nanoseconds> delay_after;
  std::optional<std::chrono::nanoseconds> pause_on_failure;
  std::optional<Assertion> on_timeout_assertion;
};

// Plays scripted steps against one test window of the running application: each step feeds
// events to the window, waits for a frame, then polls its assertions once per frame. The test
// ends the process: a normal termination when every step passed, the program stopped with the
// failure message when one failed, exit status 127 when a precondition asks for a re-run.
struct TestDriver {
  TestDriver(App app, std::shared_ptr<platform::DispatchDelegate> dispatcher)
      : app(std::move(app)), dispatcher(std::move(dispatcher)) {}

  App app;
  std::shared_ptr<platform::DispatchDelegate> dispatcher;
  std::deque<TestStep> steps;
  TestSetupUtils setup_utils;
  std::function<bool()> should_run = [] { return true; };
  base::UniqueFunction<void(TestSetupUtils&)> cleanup = [](TestSetupUtils&) {};
  bool show_window = true;

  // Opens the test window with the root view `build` makes and starts the test on a later turn
  // of the main loop.
  template <typename T, typename Build>
  static void run_test_and_cleanup(TestDriver driver, Build build) {
    start(std::move(driver), [build = std::move(build)](const App& app,
                                                        platform::WindowStyle style) mutable {
      // As one update, whose flush draws the window's first frame.
      return app.update([&](MutableAppContext& store) {
        auto added = store.template add_window<T>(style, std::nullopt, std::move(build));
        return std::pair(added.window_id, added.platform_window);
      });
    });
  }

 private:
  using OpenWindow = base::UniqueFunction<std::pair<WindowId, std::shared_ptr<platform::Window>>(
      const App&, platform::WindowStyle)>;
  static void start(TestDriver driver, OpenWindow open_window);
};

}  // namespace vuvodo::integration
