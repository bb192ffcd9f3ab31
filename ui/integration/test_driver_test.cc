/*
 * Drives the test driver end to end on a headless platform and checks what it leaves behind. A
 * test scripts steps, and run() hands the driver a window whose root is ProbeView and pumps the
 * main loop until the application is asked to terminate. Events reach the Recorder in that window,
 * which writes them to the log shared by view and fixture; assertions poll the same log, and the
 * tests compare it afterwards. Outcomes that end the process are checked in death tests, so the
 * test program itself survives them.
 */
#include "ui/integration/test_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/test_temp_dir.h"
#include "ui/core/test_fixture.h"
#include "ui/core/view_context.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/flex.h"
#include "ui/elements/rect.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"
#include "ui/elements/wrapper_element.h"

namespace vuvodo::integration {
namespace {

using std::chrono::milliseconds;

// Writes down what reaches the window's tree; the key "x" is the one key it handles.
class Recorder final : public WrapperElement {
 public:
  Recorder(ElementBox child, testing::Log log) : WrapperElement(std::move(child)), log_(log) {}
  // Logs the event first, then passes it to the wrapped child, whose answer is returned. Only a
  // KeyDown of "x" stops here with true. That difference is what the key test relies on: "a" goes
  // unhandled and comes back as TypedCharacters, while "x" must not.
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override {
    if (const auto* down = std::get_if<event::LeftMouseDown>(&event)) {
      log_->push_back(fmt::format("down {},{} x{}", down->position.x, down->position.y,
                                  down->click_count));
    } else if (const auto* up = std::get_if<event::LeftMouseUp>(&event)) {
      log_->push_back(fmt::format("up {},{}", up->position.x, up->position.y));
    } else if (const auto* key = std::get_if<event::KeyDown>(&event)) {
      log_->push_back("key " + key->keystroke.key);
      if (key->keystroke.key == "x") {
        cx.notify();
        return true;
      }
    } else if (const auto* typed = std::get_if<event::TypedCharacters>(&event)) {
      log_->push_back("typed " + typed->chars);
    }
    return WrapperElement::dispatch_event(event, cx, app);
  }

 private:
  testing::Log log_;
};

// A 40×20 block saved as "probe", 10 px below the window's top.
struct ProbeView {
  using Event = int;
  static std::string_view ui_name() { return "ProbeView"; }
  ElementBox render(const AppContext&) const {
    // Minimum and maximum size are equal, so the block is 40×20 whatever room the column offers.
    // The 10×10 spacer above it moves its origin to (0, 10), the point at which the click test
    // finds its events logged.
    auto block = boxed(ConstrainedBox(SizeConstraint{{40, 20}, {40, 20}}, boxed(Rect())));
    // Saved positions are published as the stack child around them finishes painting.
    return boxed(Recorder(
        boxed(Stack().with_child(boxed(
            Flex::column()
                .with_child(boxed(
                    ConstrainedBox(SizeConstraint{{10, 10}, {10, 10}}, boxed(Rect()))))
                .with_child(boxed(SavePosition(std::move(block), "probe")))))),
        log));
  }
  testing::Log log;
};

// An assertion whose result never changes from poll to poll: a Failure given here lasts until the
// step's deadline, while Success or PreconditionFailed settles the step at the first look.
Assertion always(std::string name, AssertionOutcome outcome) {
  return {std::move(name), [outcome](const App&, WindowId, const Presenter&) { return outcome; }};
}

// Gives each test an application on its own headless platform, replacing `platform` and `app` of
// the base fixture. The platform also serves as the driver's dispatcher, so pumping it in run() is
// what moves the test forward.
class TestDriverTest : public testing::StoreTest {
 protected:
  TestDriverTest() {
    // The real clock: the driver's waits are main-loop timers.
    platform = std::make_shared<headless::HeadlessPlatform>(headless::HeadlessClock::kReal);
    app = *App::create(platform);
  }

  void TearDown() override {
    // As a closed window does: the store lets go of the window, whose callbacks hold the App,
    // and the finished run lets go of it too.
    for (WindowId id : app.window_ids()) {
      app.update([&](MutableAppContext& store) { store.clear_window_state(id); });
    }
    // Lets work still queued on the main loop finish before the base fixture is torn down.
    platform->run_until_idle();
    StoreTest::TearDown();
  }

  TestDriver driver() { return TestDriver(app, platform); }

  // Runs the driver until it asks the application to terminate.
  bool run(TestDriver driver) {
    // The view gets the fixture's log, so what its Recorder writes is visible to logged() and to
    // the test body.
    TestDriver::run_test_and_cleanup<ProbeView>(
        std::move(driver), [this](ViewContext<ProbeView>&) { return ProbeView{log}; });
    // The 10 seconds are a real-time limit: if the driver never terminates the application, run()
    // returns false and the caller's ASSERT_TRUE fails instead of the test hanging.
    return platform->run_until([this] { return platform->terminated(); },
                               std::chrono::steady_clock::now() + std::chrono::seconds(10));
  }

  static TestStep step(std::string name) {
    TestStep step;
    step.name = std::move(name);
    // Replaces the default of 10 seconds, so that steps meant to time out do so quickly. The frame
    // wait and the assertions have to fit into these 300 ms together.
    step.timeout = milliseconds(300);
    return step;
  }

  // Holds once exactly this line is in the log. Until then it gives a Failure, which the driver
  // takes as "not yet" and polls again. The lambda keeps `this`, so the fixture must outlive the
  // run.
  Assertion logged(std::string line) {
    return {"logged " + line, [this, line](const App&, WindowId, const Presenter&) {
              return std::find(log->begin(), log->end(), line) != log->end()
                         ? AssertionOutcome(Success{})
                         : AssertionOutcome(Failure{line + " was not logged"});
            }};
  }
};

// Three steps in one run cover a click at a saved position, the key-to-text rule and a step
// without assertions. The log is not cleared in between, so its final content shows the order
// across all steps.
TEST_F(TestDriverTest, StepsClickAtSavedPositionsTypeUnhandledKeysAndCleanUp) {
  testing::LogCapture records("vuvodo::integration::test_driver");
  auto test = driver();
  bool cleaned_up = false;
  // True only if the callback ran and the recorded names were already gone by then, which pins
  // cleanup_env() before the test's own cleanup.
  test.cleanup = [&](TestSetupUtils& utils) { cleaned_up = utils.env_vars.empty(); };
  TestStep click = step("click");
  click.setup_callbacks.push_back([](TestSetupUtils& utils) {
    ::setenv("VORN_DRIVER_TEST", "1", 1);
    // Recording the name is what gets the variable removed at the end; setting it alone would
    // leave it behind.
    utils.env_vars.insert("VORN_DRIVER_TEST");
  });
  click.events.push_back(WithEventAtPosition{"probe", PositionEventKind::Click});
  click.assertions.push_back(logged("up 0,10"));
  test.steps.push_back(std::move(click));
  TestStep keys = step("keys");
  // Unhandled: typed; handled ("x"): not typed; composing: not typed.
  keys.events.push_back(Dispatch{event::KeyDown{Keystroke{.key = "a"}, "a", {}, false}});
  keys.events.push_back(Dispatch{event::KeyDown{Keystroke{.key = "x"}, "x", {}, false}});
  keys.events.push_back(Dispatch{event::KeyDown{Keystroke{.key = "b"}, "b", {}, true}});
  // Waits for the last of the three keys. A "typed b" following it would not fail this assertion,
  // but it would break the comparison of the whole log below.
  keys.assertions.push_back(logged("key b"));
  test.steps.push_back(std::move(keys));
  test.steps.push_back(step("nothing to check"));

  ASSERT_TRUE(run(std::move(test)));
  EXPECT_EQ(*log, (std::vector<std::string>{"down 0,10 x1", "up 0,10", "key a", "typed a",
                                            "key x", "key b"}));
  EXPECT_EQ(std::getenv("VORN_DRIVER_TEST"), nullptr);
  EXPECT_TRUE(cleaned_up);
  auto lines = records.lines();
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("info Spawning integration test with 3 steps"));
  EXPECT_TRUE(has("info Running test step 'keys' at frame 1 with 3 events"));
  EXPECT_TRUE(has("info entering assertion loop for 'logged key b'"));
  EXPECT_TRUE(has("info Test step 'keys' succeeded."));
  // A step without assertions does not wait for a frame.
  EXPECT_TRUE(has("info not checking for a frame to pass"));
  EXPECT_TRUE(has("info Test step 'nothing to check' succeeded."));
}

// With should_run false the run still terminates the application, so run() returns true, but no
// window is opened, the cleanup callback stays uncalled and the skip message is the one record.
TEST_F(TestDriverTest, ASkippedTestOpensNothingAndCleansNothing) {
  testing::LogCapture records("vuvodo::integration::test_driver");
  auto test = driver();
  test.should_run = [] { return false; };
  bool cleaned_up = false;
  test.cleanup = [&](TestSetupUtils&) { cleaned_up = true; };
  test.steps.push_back(step("never"));
  ASSERT_TRUE(run(std::move(test)));
  EXPECT_TRUE(app.window_ids().empty());
  EXPECT_FALSE(cleaned_up);
  EXPECT_EQ(records.lines(), std::vector<std::string>{"info Skipping test ..."});
}

TEST_F(TestDriverTest, AFailingStepStopsTheProgramWithItsMessage) {
  // `arrange` turns a plain step into the failing one; `message` is the pattern that must match
  // the error output of the dying process.
  struct Case {
    const char* what;
    std::function<void(TestStep&)> arrange;
    const char* message;
  };
  const Case cases[] = {
      {"a click where nothing saved a position",
       [](TestStep& s) { s.events.push_back(WithEventAtPosition{"nowhere"}); },
       "No position for nowhere"},
      {"an assertion that never holds",
       [](TestStep& s) { s.assertions.push_back(always("never", Failure{"still red"})); },
       "still red"},
      // The fallback rescues the first assertion that times out, and only that one.
      {"a second timeout in a step with a fallback",
       [](TestStep& s) {
         // The first assertion times out and the fallback's Success takes its place, so the step
         // goes on. When the second times out the fallback has been used, and the program stops
         // with "second is red".
         s.on_timeout_assertion = always("fallback", Success{});
         s.assertions.push_back(always("first", Failure{"first is red"}));
         s.assertions.push_back(always("second", Failure{"second is red"}));
       },
       "second is red"},
  };
  for (const Case& c : cases) {
    auto test = driver();
    TestStep failing = step("failing");
    c.arrange(failing);
    test.steps.push_back(std::move(failing));
    // The statement runs in a child process, so each case can stop its program and the loop still
    // reaches the next one.
    EXPECT_DEATH(run(std::move(test)), c.message) << c.what;
  }
}

TEST_F(TestDriverTest, APreconditionFailureCleansUpAndAsksForARerun) {
  // The run below happens in a child process, whose variables are lost when it exits. Files under
  // this directory are how the parent learns what the child did.
  base::TempDir temp;
  auto made = temp.path() / "made by the test";
  auto marker = temp.path() / "second step ran";
  auto test = driver();
  TestStep first = step("first");
  first.setup_callbacks.push_back([made](TestSetupUtils& utils) {
    std::filesystem::create_directories(made / "inside");
    // Recorded for cleanup_dir(), which removes the directory together with "inside".
    utils.dir = made;
  });
  first.assertions.push_back(always("ready", PreconditionFailed{"no network"}));
  test.steps.push_back(std::move(first));
  TestStep second = step("second");
  second.setup_callbacks.push_back([marker](TestSetupUtils&) { std::ofstream(marker) << "ran"; });
  test.steps.push_back(std::move(second));
  // PreconditionFailed is not retried like a Failure: the child cleans up and exits with 127
  // during the first step, so the second step's setup never writes its marker.
  EXPECT_EXIT(run(std::move(test)), ::testing::ExitedWithCode(127), "");
  EXPECT_FALSE(std::filesystem::exists(made));
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(TestSetupUtils, CleaningTheEnvironmentTwiceClearsNothingTheSecondTime) {
  TestSetupUtils utils;
  ::setenv("VORN_DRIVER_A", "1", 1);
  utils.env_vars = {"VORN_DRIVER_A"};
  utils.cleanup_env();
  EXPECT_EQ(std::getenv("VORN_DRIVER_A"), nullptr);
  ::setenv("VORN_DRIVER_A", "again", 1);
  // The first call forgot the names it removed, so this one has nothing to do and the value set in
  // between stays.
  utils.cleanup_env();
  EXPECT_STREQ(std::getenv("VORN_DRIVER_A"), "again");
  ::unsetenv("VORN_DRIVER_A");
}

}  // namespace
}  // namespace vuvodo::integration
