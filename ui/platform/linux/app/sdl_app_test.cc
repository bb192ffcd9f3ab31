/*
 * Drives a real SdlApp on an X display supplied by XvfbDisplay and checks how its main loop wakes,
 * orders its callbacks and ends. Nothing outside can act once run() has the main thread, so each
 * test first arranges its stimulus (a launch callback, posted task, timer, other thread or pushed
 * SDL event). Something in that chain calls terminate(), which queues SDL_QUIT, and the results
 * are mostly checked after run() returns.
 */
#include "ui/platform/linux/app/sdl_app.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <glib.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ui/platform/linux/testing/xvfb_display.h"

namespace vuvodo::linux_platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

class SdlAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xvfb_.ok()) << xvfb_.error();
    // Has to come before create(), because SDL connects to its display while video starts.
    xvfb_.select_for_sdl();
    auto app = SdlApp::create();
    ASSERT_TRUE(app) << app.error().message();
    app_ = std::move(*app);
  }
  // The app's destructor calls SDL_Quit, so it runs here while xvfb_ still exists.
  void TearDown() override { app_.reset(); }

  // Guards every test against a loop that never returns.
  base::TimerHandle give_up_after(milliseconds limit) {
    return app_->dispatch().main_thread_timers().schedule(steady_clock::now() + limit, [this] {
      // Set before the loop is ended, so that after run() a test can tell being cut short from
      // ending by itself.
      gave_up_ = true;
      app_->terminate();
    });
  }

  testing::XvfbDisplay xvfb_;
  std::unique_ptr<SdlApp> app_;
  bool gave_up_ = false;
};

TEST_F(SdlAppTest, LeavesTheScreenSaverToTheDesktop) {
  // SDL consults the hint when video starts, so this holds only if create() sets it before
  // SDL_Init.
  EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
}

TEST_F(SdlAppTest, LifecycleRunsInOrderAndPostedTasksNeverRunInline) {
  std::vector<std::string> log;
  app_->on_finish_launching([&] {
        log.push_back("finish launching");
        app_->dispatch().run_on_main_thread([&] {
          log.push_back("posted");
          app_->terminate();
        });
        log.push_back("after post");
      })
      .on_will_terminate([&] { log.push_back("will terminate"); });
  auto guard = give_up_after(milliseconds(5000));
  app_->run();
  EXPECT_FALSE(gave_up_);
  EXPECT_EQ(log, (std::vector<std::string>{"finish launching", "after post", "posted",
                                           "will terminate"}));
  // Launching is reported once, even when the loop runs again.
  log.clear();
  // The first run moved the launch callback out, so a task queued beforehand has to end this one.
  app_->dispatch().run_on_main_thread([&] { app_->terminate(); });
  app_->run();
  EXPECT_EQ(log, std::vector<std::string>{"will terminate"});
}

TEST_F(SdlAppTest, TaskFromAnotherThreadWakesTheSleepingLoop) {
  bool ran_on_main = false;
  std::thread poster;
  app_->on_finish_launching([&] {
    poster = std::thread([&] {
      // Gives the loop time to fall asleep, so that the post itself has to wake it.
      std::this_thread::sleep_for(milliseconds(50));
      EXPECT_FALSE(app_->dispatch().is_main_thread());
      app_->dispatch().run_on_main_thread([&] {
        ran_on_main = app_->dispatch().is_main_thread();
        app_->terminate();
      });
    });
  });
  auto guard = give_up_after(milliseconds(5000));
  app_->run();
  poster.join();
  EXPECT_FALSE(gave_up_);
  EXPECT_TRUE(ran_on_main);
}

// Bus replies reach GLib's context and hotkeys the X connection, neither of which SDL waits on.
TEST_F(SdlAppTest, GlibSourcesAndWatchedDescriptorsWakeTheSleepingLoop) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  struct Case {
    const char* what;
    std::function<void()> from_another_thread;
  };
  bool read_pipe = false;
  app_->watch_descriptor(fds[0], [&] {
    char byte;
    // Takes the byte out of the pipe; left there, it would keep the descriptor readable and call
    // this again on later turns.
    read_pipe = ::read(fds[0], &byte, 1) == 1;
    app_->terminate();
  });
  const Case cases[] = {
      {"an idle source of the default context",
       [this] {
         g_idle_add(
             [](void* app) {
               static_cast<SdlApp*>(app)->terminate();
               // Removed after one call, or it would also end the next case's run.
               return G_SOURCE_REMOVE;
             },
             app_.get());
       }},
      {"a watched descriptor", [&] { (void)::write(fds[1], "x", 1); }},
  };
  for (const Case& c : cases) {
    std::thread other;
    // Posted before the loop sleeps: the only wake-up left is the one under test.
    app_->dispatch().run_on_main_thread([&] {
      other = std::thread([&] {
        std::this_thread::sleep_for(milliseconds(100));
        c.from_another_thread();
      });
    });
    gave_up_ = false;
    // This timer wakes the loop too, so run() returning proves nothing: the source under test acts
    // after about 100 ms, and a missed wake-up shows as gave_up_ at 3000 ms.
    auto guard = give_up_after(milliseconds(3000));
    app_->run();
    other.join();
    EXPECT_FALSE(gave_up_) << c.what;
  }
  EXPECT_TRUE(read_pipe);
  app_->unwatch_descriptor(fds[0]);
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST_F(SdlAppTest, LoopSleepsUntilTheNextTimerDeadline) {
  auto start = steady_clock::now();
  steady_clock::time_point fired;
  auto timer = app_->dispatch().main_thread_timers().schedule(start + milliseconds(120), [&] {
    fired = steady_clock::now();
    app_->terminate();
  });
  auto guard = give_up_after(milliseconds(5000));
  app_->run();
  EXPECT_FALSE(gave_up_);
  // The lower bound catches a timer that fires early; the upper one leaves slack for a busy
  // machine.
  EXPECT_GE(fired - start, milliseconds(120));
  EXPECT_LT(fired - start, milliseconds(1000));
}

TEST_F(SdlAppTest, FocusMovesAreReportedOncePerTurn) {
  SDL_Window* first = SDL_CreateWindow("first", 0, 0, 100, 100, SDL_WINDOW_SHOWN);
  SDL_Window* second = SDL_CreateWindow("second", 200, 0, 100, 100, SDL_WINDOW_SHOWN);
  ASSERT_NE(first, nullptr) << SDL_GetError();
  ASSERT_NE(second, nullptr) << SDL_GetError();
  std::vector<std::string> log;
  app_->on_become_active([&] { log.push_back("become active"); })
      .on_resign_active([&] { log.push_back("resign active"); })
      .on_active_window_changed([&] { log.push_back("active window changed"); });

  auto focus_event = [](SDL_Window* window, uint8_t kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
  };
  app_->on_finish_launching([&] {
    // Both lands in one turn: one change, one activation.
    focus_event(first, SDL_WINDOWEVENT_FOCUS_GAINED);
    // Focus goes first, none, second within the turn, but finish_turn() compares only the end
    // state with the last report: none to second.
    focus_event(first, SDL_WINDOWEVENT_FOCUS_LOST);
    focus_event(second, SDL_WINDOWEVENT_FOCUS_GAINED);
    app_->dispatch().run_on_main_thread([&] {
      // Already current here, since tasks run after the turn's events though before finish_turn()
      // reports the change.
      EXPECT_EQ(app_->focused_window(), SDL_GetWindowID(second));
      focus_event(second, SDL_WINDOWEVENT_FOCUS_LOST);
      // SDL_QUIT queues behind the focus loss, and the loop completes its turn before testing
      // quitting_, so the loss is still reported.
      app_->dispatch().run_on_main_thread([&] { app_->terminate(); });
    });
  });
  auto guard = give_up_after(milliseconds(5000));
  app_->run();
  SDL_DestroyWindow(first);
  SDL_DestroyWindow(second);
  // Xvfb has no window manager, so no real focus event interleaves with the pushed ones.
  EXPECT_EQ(log, (std::vector<std::string>{"active window changed", "become active",
                                           "active window changed", "resign active"}));
}

}  // namespace
}  // namespace vuvodo::linux_platform
