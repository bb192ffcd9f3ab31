/*
 * Runs a scripted UI test inside a live application, driven by main-loop timers instead of a
 * blocking loop. start() opens the window and hands everything to a run object, which takes the
 * steps one at a time: setup, events, a possible wait for a frame, callbacks, then assertions
 * retried until the step's deadline. A passed step leads to the next, and an empty queue leads to
 * cleanup and termination. A failure is fatal, at once or after a pause, while a failed
 * precondition cleans up and exits the process with its own status.
 */
#include "ui/integration/test_driver.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "base/fatal.h"
#include "base/logging.h"
#include "base/timer_queue.h"
#include "ui/core/foreground.h"

namespace vuvodo::integration {
namespace {

std::shared_ptr<spdlog::logger> test_driver_log() {
  return base::logger("vuvodo::integration::test_driver");
}

// One frame at 60 Hz: the period of the frame wait and of every assertion attempt.
constexpr std::chrono::nanoseconds kFrame(16'666'000);

void terminate_application(const App& app) {
  app.update([](MutableAppContext& store) { store.platform->terminate(); });
}

// The test in progress. It owns itself from the start until the end sequence; every wait is a
// main-loop timer, so the application keeps handling events and drawing in between.
class TestRun {
 public:
  TestRun(TestDriver driver, WindowId window_id, std::shared_ptr<platform::Window> window,
          std::shared_ptr<Foreground> foreground)
      : app_(driver.app),
        window_id_(window_id),
        window_(std::move(window)),
        foreground_(std::move(foreground)),
        setup_utils_(std::move(driver.setup_utils)),
        cleanup_(std::move(driver.cleanup)) {
    // Moved into a deque so that steps can be taken from the front in their given order.
    for (TestStep& step : driver.steps) {
      steps_.push_back(std::move(step));
    }
  }

  static void spawn(std::unique_ptr<TestRun> run) {
    // The raw pointer is taken before the move and stays valid in the posted task and the timers,
    // because the run holds itself through self_ until finish() gives that up.
    TestRun* self = run.get();
    self->self_ = std::move(run);
    test_driver_log()->info("Spawning integration test with {} steps", self->steps_.size());
    self->foreground_->post([self] { self->next_step(); });
  }

 private:
  using Clock = std::chrono::steady_clock;

  // The main loop's clock, which the timers follow.
  Clock::time_point now() const { return foreground_->timers().now(); }

  void after(std::chrono::nanoseconds delay, base::UniqueFunction<void()> then) {
    // One handle is enough: each path through a step schedules a single wait and continues from
    // its callback.
    timer_ = foreground_->timers().schedule(
        now() + std::chrono::duration_cast<Clock::duration>(delay), std::move(then));
  }

  // The window's presenter, borrowed for reading while `f` runs.
  template <typename F>
  decltype(auto) with_presenter(F&& f) {
    auto cell = app_.presenter(window_id_);
    if (!cell) {
      base::fatal("Invalid window id");
    }
    // The borrow lasts until `f` has returned, so `f` must hand back values, not references into
    // the presenter.
    auto borrowed = cell->borrow();
    return f(*borrowed);
  }

  void next_step() {
    if (steps_.empty()) {
      finish();
      return;
    }
    step_ = std::move(steps_.front());
    steps_.pop_front();
    // One deadline covers the whole step: the frame wait and all its assertions draw on the same
    // timeout.
    deadline_ = now() + std::chrono::duration_cast<Clock::duration>(step_.timeout);
    // Read before the setup callbacks and events, so that a scene they cause counts as a new
    // frame.
    start_frame_ = with_presenter([](const Presenter& p) { return p.scene_count(); });
    test_driver_log()->info("Running test step '{}' at frame {} with {} events", step_.name,
                            start_frame_, step_.events.size());
    for (auto& setup : step_.setup_callbacks) {
      setup(setup_utils_);
    }
    dispatch_events();
  }

  void dispatch_events() {
    while (!step_.events.empty()) {
      IntegrationTestEvent next = std::move(step_.events.front());
      step_.events.pop_front();
      if (auto* ready = std::get_if<Dispatch>(&next)) {
        dispatch_logged(std::move(ready->event));
      } else if (auto* make = std::get_if<DispatchFn>(&next)) {
        // The event is built under the borrow but dispatched after it has ended, since the
        // argument is complete before the call.
        dispatch_logged(
            with_presenter([&](const Presenter& p) { return make->make(app_, window_id_, p); }));
      } else if (auto* at = std::get_if<WithEventAtPosition>(&next)) {
        if (!dispatch_at(at->position_id, at->kind)) {
          // The step stops here; a pending pause timer will end the program.
          return;
        }
      } else if (auto* computed = std::get_if<WithEventAtComputedPosition>(&next)) {
        std::string id = with_presenter(
            [&](const Presenter& p) { return computed->position_id(app_, window_id_, p); });
        if (!dispatch_at(id, computed->kind)) {
          return;
        }
      }
    }
    wait_for_frame_if_needed();
  }

  void dispatch_logged(Event event) {
    test_driver_log()->info("Dispatching event {}", debug_string(event));
    bool handled = window_->dispatch_event(event);
    // What the platform does with a key the framework leaves alone: it types its text.
    const auto* key_down = std::get_if<event::KeyDown>(&event);
    // Text still being composed is not typed. `key_down` points into `event`, which is why the
    // event was passed on above without being moved.
    if (key_down != nullptr && !handled && !key_down->is_composing) {
      window_->dispatch_event(event::TypedCharacters{key_down->chars});
    }
  }

  // False when the step failed (or is pausing before it fails).
  bool dispatch_at(const std::string& id, PositionEventKind kind) {
    auto rect = with_presenter([&](const Presenter& p) { return p.saved_position(id); });
    if (!rect) {
      std::string message = "No position for " + id;
      if (step_.pause_on_failure) {
        test_driver_log()->error("Test step '{}' failed to find saved position {}, pausing...",
                                 step_.name, id);
        after(*step_.pause_on_failure, [message] { base::fatal(message); });
        return false;
      }
      // `rect` is dereferenced next, so this relies on base::fatal not returning.
      base::fatal(message);
    }
    // The pointer goes to the rectangle's minimum corner, not its centre: a rectangle from (10,
    // 20) to (50, 40) is hit at (10, 20).
    Vector2F at = rect->min;
    if (kind == PositionEventKind::Hover) {
      window_->dispatch_event(event::MouseMoved{at, false, false});
    } else {
      window_->dispatch_event(event::LeftMouseDown{at, false, false, 1});
      window_->dispatch_event(event::LeftMouseUp{at, false, false});
    }
    return true;
  }

  void wait_for_frame_if_needed() {
    // With nothing invalidated a new frame might not come, and the wait would run into the
    // deadline. Without assertions there is nothing that needs the frame.
    if (app_.has_window_invalidations(window_id_) && !step_.assertions.empty()) {
      test_driver_log()->info("app needs to render a frame");
      wait_for_frame();
    } else {
      test_driver_log()->info("not checking for a frame to pass");
      after_frame();
    }
  }

  void wait_for_frame() {
    if (now() >= deadline_) {
      base::fatal("Test step failed because no frames were rendered");
    }
    after(kFrame, [this] {
      // With a start count of 12, the wait ends once the count reaches 13.
      if (with_presenter([](const Presenter& p) { return p.scene_count(); }) > start_frame_) {
        test_driver_log()->info("at least one frame has passed, moving on.");
        after_frame();
      } else {
        wait_for_frame();
      }
    });
  }

  void after_frame() {
    for (auto& callback : step_.post_event_callbacks) {
      callback(app_);
    }
    check_assertion(0);
  }

  void check_assertion(size_t index) {
    // Also the way out for a step without assertions, which passes here with index 0.
    if (index == step_.assertions.size()) {
      if (step_.delay_after) {
        after(*step_.delay_after, [this] { step_passed(); });
      } else {
        step_passed();
      }
      return;
    }
    attempts_ = 0;
    attempt(index);
  }

  void attempt(size_t index) {
    // Even the first check waits a frame. The deadline is compared after the check, so an
    // assertion reached late still gets one try. A one-second timeout allows about 60 checks,
    // shared by the step's assertions.
    after(kFrame, [this, index] {
      Assertion& assertion = step_.assertions[index];
      if (attempts_++ == 0) {
        test_driver_log()->info("entering assertion loop for '{}'",
                                assertion.name.value_or("unnamed"));
      }
      // Settling the last assertion can start the next step and replace step_, so `assertion` must
      // not be used after a true result.
      if (settled(run_check(assertion), index)) return;
      if (now() < deadline_) {
        attempt(index);
        return;
      }
      timed_out(index);
    });
  }

  // A success goes on to the next assertion and a failed precondition ends the step: both settle
  // the assertion. A failure is kept for the report and leaves it open.
  bool settled(const AssertionOutcome& outcome, size_t index) {
    if (std::holds_alternative<Success>(outcome)) {
      check_assertion(index + 1);
      return true;
    }
    if (const auto* precondition = std::get_if<PreconditionFailed>(&outcome)) {
      precondition_failed(precondition->message);
      return true;
    }
    // Each failure overwrites the one before, so the report carries the latest message.
    failure_message_ = std::get<Failure>(outcome).message;
    return false;
  }

  AssertionOutcome run_check(Assertion& assertion) {
    return with_presenter([&](const Presenter& p) { return assertion.check(app_, window_id_, p); });
  }

  void timed_out(size_t index) {
    // If the fallback succeeds, the run goes on with the next assertion although the deadline has
    // passed. If it fails, its message replaces the assertion's own.
    if (step_.on_timeout_assertion) {
      // Evaluated at most once in the step.
      Assertion fallback = std::move(*step_.on_timeout_assertion);
      // A moved-from optional still holds a value, so it has to be emptied explicitly.
      step_.on_timeout_assertion.reset();
      if (settled(run_check(fallback), index)) return;
    }
    if (step_.pause_on_failure) {
      test_driver_log()->error("Test step '{}' failed with error '{}', pausing...", step_.name,
                               failure_message_);
      after(*step_.pause_on_failure, [message = failure_message_] { base::fatal(message); });
      return;
    }
    base::fatal(failure_message_);
  }

  void step_passed() {
    test_driver_log()->info("Test step '{}' succeeded.", step_.name);
    next_step();
  }

  void precondition_failed(const std::string& message) {
    test_driver_log()->warn(
        "Test step '{}' precondition failed because of '{}' - attempting a re-run.", step_.name,
        message);
    rerun_ = true;
    steps_.clear();
    finish();
  }

  void finish() {
    // The caller's cleanup comes last and sees the variables already unset, their list empty and
    // the directory removal already attempted.
    setup_utils_.cleanup_env();
    setup_utils_.cleanup_dir();
    cleanup_(setup_utils_);
    if (rerun_) {
      // _Exit runs no destructors or exit handlers and need not flush streams, so the log and
      // stdout are flushed by hand.
      test_driver_log()->flush();
      std::fflush(stdout);
      std::_Exit(127);
    }
    // The run is then released by a posted task, because finish() is reached from its own methods
    // and timer callbacks, which are still on the stack.
    terminate_application(app_);
    // Last: this releases the run, its window and its reference to the store.
    foreground_->post([run = std::move(self_)] {});
  }

  App app_;
  WindowId window_id_;
  std::shared_ptr<platform::Window> window_;
  std::shared_ptr<Foreground> foreground_;
  TestSetupUtils setup_utils_;
  base::UniqueFunction<void(TestSetupUtils&)> cleanup_;
  std::deque<TestStep> steps_;
  // Set by spawn() and moved out by finish(); in between, the run is its own owner.
  std::unique_ptr<TestRun> self_;

  TestStep step_;
  Clock::time_point deadline_;
  uint64_t start_frame_ = 0;
  size_t attempts_ = 0;
  std::string failure_message_;
  base::TimerHandle timer_;
  bool rerun_ = false;
};

}  // namespace

void TestSetupUtils::cleanup_env() {
  for (const std::string& name : env_vars) {
    std::printf("Clearing env var %s\n", name.c_str());
    ::unsetenv(name.c_str());
  }
  // Emptied so that a second call does nothing.
  env_vars = {};
}

void TestSetupUtils::cleanup_dir() const {
  if (dir.empty()) {
    return;
  }
  std::error_code error;
  // The error_code overload reports failure without throwing, and a directory that is already gone
  // is no error. A failure is logged and the shutdown goes on.
  std::filesystem::remove_all(dir, error);
  if (error) {
    test_driver_log()->error("Could not cleanup directory {}", error.message());
  }
}

void TestDriver::start(TestDriver driver, OpenWindow open_window) {
  // A skipped test opens no window and runs neither its steps nor its cleanup.
  if (!driver.should_run()) {
    test_driver_log()->info("Skipping test ...");
    terminate_application(driver.app);
    return;
  }
  auto [window_id, window] =
      open_window(driver.app, driver.show_window ? platform::WindowStyle::Normal
                                                 : platform::WindowStyle::Hidden);
  if (!window) {
    base::fatal("no platform window");
  }
  auto foreground = Foreground::create(driver.dispatcher);
  if (!foreground) {
    base::fatal("unable to create executor");
  }
  // The driver is given away here, so its app, window choice and dispatcher have to be read before
  // this point.
  TestRun::spawn(std::make_unique<TestRun>(std::move(driver), window_id, std::move(window),
                                           std::move(*foreground)));
}

}  // namespace vuvodo::integration
