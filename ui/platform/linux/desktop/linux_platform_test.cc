/*
 * Runs a real platform on a virtual X display and checks what it reports back. Where a test needs
 * the loop, it installs callbacks, queues SDL events or tasks, and calls `run`, which returns once
 * a callback, a task or a signal has ended the loop; what was gathered by reference is checked
 * afterwards. Steps that must follow one another sit in nested `run_on_main_thread` calls, because
 * an inner task waits for a later turn.
 */
#include "ui/platform/linux/desktop/linux_platform.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "base/subprocess.h"
#include "base/test_temp_dir.h"
#include "ui/platform/linux/instance/instance_forwarding.h"
#include "ui/platform/linux/testing/fake_notification_server.h"
#include "ui/platform/linux/testing/session_bus.h"
#include "ui/platform/linux/testing/xvfb_display.h"
#include "ui/platform/linux/window/gl_driver_for_tests.h"
#include "ui/platform/linux/window/sdl_window.h"

// Last: Xlib's macros clash with gtest's names.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vuvodo::linux_platform {
namespace {

using std::chrono::milliseconds;

class LinuxPlatformTest : public ::testing::Test {
 protected:
  // The display has to be up and selected before `create`, because creating the platform starts
  // SDL, which connects to the display then. A fatal failure here keeps the test body from
  // running.
  void SetUp() override {
    keep_gl_driver_loaded();
    ASSERT_TRUE(xvfb_.ok()) << xvfb_.error();
    xvfb_.select_for_sdl();
    auto platform = LinuxPlatform::create("Vorn tests");
    ASSERT_TRUE(platform) << platform.error().message();
    platform_ = std::move(*platform);
    // Ends a loop that would otherwise hang: a test whose expected event doesn't arrive fails
    // after ten seconds. The timer fires on the platform's own loop, so it can't interrupt a test
    // that blocks the main thread.
    guard_ = platform_->main_thread_timers().schedule(
        std::chrono::steady_clock::now() + std::chrono::seconds(10), [this] {
          ADD_FAILURE() << "the loop did not finish in time";
          platform_->terminate();
        });
  }
  // The guard's callback uses `platform_`, so it is cancelled before the platform goes.
  void TearDown() override {
    guard_.cancel();
    platform_.reset();
  }

  // Opens a window 300 wide and 200 high at (10, 10). A failure is recorded without stopping the
  // test and gives null, so callers assert on the result before using it.
  std::unique_ptr<platform::Window> open(platform::WindowStyle style) {
    platform::WindowOptions options;
    options.bounds = RectF{{10, 10}, {310, 210}};
    options.font_cache = std::make_shared<fonts::Cache>(platform_->font_platform());
    options.style = style;
    auto window = platform_->open_window(WindowId::next(), std::move(options));
    EXPECT_TRUE(window) << window.error().message();
    return window ? std::move(*window) : nullptr;
  }

  static SDL_Window* sdl(platform::Window& window) {
    return static_cast<SdlWindow&>(window).sdl_window();
  }

  // What a window manager would send when the window gets the keyboard.
  static void push(SDL_Window* window, SDL_Event event) {
    // Writes the id through the `window` member even for key and text events, since SDL keeps the
    // window id at the same offset in those structures. SDL copies the event into its queue, so
    // the local one may go.
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
  }
  static SDL_Event focus_gained() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    return event;
  }

  // Declared before the platform so that it is destroyed after it: SDL needs its display until the
  // platform is gone.
  testing::XvfbDisplay xvfb_;
  std::shared_ptr<LinuxPlatform> platform_;
  base::TimerHandle guard_;
};

// The atoms of one of the window's atom-list properties, by name.
std::vector<std::string> atom_names(::Display* display, ::Window window, const char* property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<std::string> names;
  // Asks for at most 64 atoms. A window without the property still gives `Success`, but with no
  // data, and so an empty list.
  if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 64, False,
                         XA_ATOM, &type, &format, &count, &after, &data) == Success &&
      data != nullptr) {
    // Xlib returns 32-bit property items as an array of `long`, 8 bytes each on 64-bit Linux;
    // `Atom` has that width, so the indexing steps correctly.
    auto* atoms = reinterpret_cast<Atom*>(data);
    for (unsigned long i = 0; i < count; ++i) {
      char* name = XGetAtomName(display, atoms[i]);
      names.emplace_back(name);
      XFree(name);
    }
    XFree(data);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// GLib 2.74 deadlocks when the D-Bus connection's type is first registered on one thread while
// another initialises libsecret's service class: the platform sets those classes up as it
// starts, before the threads that read the system theme and the keyring run.
TEST_F(LinuxPlatformTest, TheDBusClassesAreSetUpOnceThePlatformIsCreated) {
  // Naming a type here registers it, so registration would prove nothing. `g_type_class_peek`
  // never creates a class; it returns one only when something has already set it up.
  for (const GType type : {G_TYPE_DBUS_CONNECTION, G_TYPE_DBUS_PROXY, G_TYPE_TASK}) {
    EXPECT_NE(g_type_class_peek(type), nullptr) << g_type_name(type);
  }
}

TEST_F(LinuxPlatformTest, ThePinnedPanelIsAboveStickyAndOffTheTaskbar) {
  auto normal = open(platform::WindowStyle::Normal);
  auto panel = open(platform::WindowStyle::Pinned);
  ASSERT_TRUE(normal && panel);
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  auto state_of = [&](platform::Window& window) {
    SDL_SysWMinfo info;
    // SDL compares this version with its own and refuses the query unless it is filled in first.
    SDL_VERSION(&info.version);
    EXPECT_TRUE(SDL_GetWindowWMInfo(sdl(window), &info));
    return atom_names(display, info.info.x11.window, "_NET_WM_STATE");
  };
  auto panel_state = state_of(*panel);
  auto normal_state = state_of(*normal);
  XCloseDisplay(display);
  for (const char* wanted :
       {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_STICKY"}) {
    EXPECT_NE(std::find(panel_state.begin(), panel_state.end(), wanted), panel_state.end())
        << wanted;
    // The normal window is the control: an atom that both windows carried would pass the panel's
    // check and fail this one.
    EXPECT_EQ(std::find(normal_state.begin(), normal_state.end(), wanted), normal_state.end())
        << wanted;
  }
  EXPECT_TRUE(SDL_GetWindowFlags(sdl(*panel)) & SDL_WINDOW_BORDERLESS);
  EXPECT_TRUE(SDL_GetWindowFlags(sdl(*panel)) & SDL_WINDOW_SHOWN);
}

// The hotkey panel's window-manager requests, and the one 1280 x 800 screen Xvfb has.
TEST_F(LinuxPlatformTest, ThePanelHidesShowsTakesTheFocusAndMovesOnTheScreen) {
  EXPECT_EQ(platform_->display_count(), 1u);
  EXPECT_EQ(platform_->bounds_for_display(0), (RectF{{0, 0}, {1280, 800}}));
  EXPECT_EQ(platform_->bounds_for_display(1), std::nullopt);
  EXPECT_EQ(platform_->active_display_bounds(), (RectF{{0, 0}, {1280, 800}}));

  auto panel = open(platform::WindowStyle::Pinned);
  ASSERT_TRUE(panel);
  panel->perform(platform::WindowCommand::Hide);
  EXPECT_FALSE(SDL_GetWindowFlags(sdl(*panel)) & SDL_WINDOW_SHOWN);
  // The bounds change while the panel is hidden, from 300 x 200 at (10, 10) to the full screen
  // width and 240 high at the origin. The last two checks show that they survive showing it.
  panel->set_bounds({{0, 0}, {1280, 240}});
  panel->perform(platform::WindowCommand::ShowAndFocus);
  EXPECT_TRUE(SDL_GetWindowFlags(sdl(*panel)) & SDL_WINDOW_SHOWN);
  std::optional<WindowId> active;
  // Installed before `run`, which delivers the focus change that `ShowAndFocus` asked for. If the
  // focus never comes, the guard ends the loop with `active` still empty.
  platform_->on_active_window_changed([&] {
    active = platform_->active_window_id();
    platform_->terminate();
  });
  platform_->run();
  EXPECT_EQ(active, static_cast<SdlWindow&>(*panel).id());
  EXPECT_EQ(panel->as_ctx().origin(), (Vector2F{0, 0}));
  EXPECT_EQ(panel->as_ctx().size(), (Vector2F{1280, 240}));
}

// Composition follows SDL's text editing: the key that commits is still composing, its text
// is typed when the framework leaves the key alone, and ending composition closes the method.
TEST_F(LinuxPlatformTest, InputMethodCompositionReachesTheKeyWindow) {
  auto window = open(platform::WindowStyle::Normal);
  ASSERT_TRUE(window);
  std::vector<Event> events;
  window->on_event([&](Event event) {
    events.push_back(std::move(event));
    return false;
  });
  std::vector<std::string> log;
  platform_->on_active_window_changed([&] { log.push_back("active window changed"); });
  SDL_Window* native = sdl(*window);
  auto edit = [](const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    SDL_strlcpy(event.edit.text, text, sizeof event.edit.text);
    return event;
  };
  auto key = [] {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_SPACE;
    event.key.keysym.scancode = SDL_SCANCODE_SPACE;
    return event;
  };
  SDL_Event commit{};
  commit.type = SDL_TEXTINPUT;
  SDL_strlcpy(commit.text.text, "你", sizeof commit.text.text);
  // Each flag starts at the opposite of its expected value, so a step that never runs fails its
  // check.
  bool open_while_composing = false;
  bool open_after_commit = true;
  bool open_after_close = true;
  // Each step queues events and then a task, so the events are handled before the task looks. "ni"
  // opens a composition, the commit "你" ends it, and "hao" opens another for `close_ime_async` to
  // end.
  platform_->app().on_finish_launching([&] {
    push(native, focus_gained());
    push(native, edit("ni"));
    platform_->run_on_main_thread([&] {
      EXPECT_EQ(platform_->active_window_id(), static_cast<SdlWindow&>(*window).id());
      open_while_composing = platform_->is_ime_open();
      push(native, key());
      push(native, commit);
      platform_->run_on_main_thread([&] {
        open_after_commit = platform_->is_ime_open();
        push(native, edit("hao"));
        platform_->run_on_main_thread([&] {
          platform_->close_ime_async();
          // Closing is asynchronous, so two more turns pass before the state is read.
          platform_->run_on_main_thread([&] {
            platform_->run_on_main_thread([&] {
              open_after_close = platform_->is_ime_open();
              platform_->terminate();
            });
          });
        });
      });
    });
  });
  platform_->run();
  EXPECT_TRUE(open_while_composing);
  EXPECT_FALSE(open_after_commit);
  EXPECT_FALSE(open_after_close);
  EXPECT_EQ(log, std::vector<std::string>{"active window changed"});
  // Two events in all: neither "ni" nor "hao" reaches this handler as an event of its own.
  ASSERT_EQ(events.size(), 2u);
  const auto* down = std::get_if<event::KeyDown>(&events[0]);
  ASSERT_NE(down, nullptr);
  EXPECT_TRUE(down->is_composing);
  EXPECT_EQ(events[1], Event(event::TypedCharacters{"你"}));
}

TEST_F(LinuxPlatformTest, OnlyTheKeyWindowIsAnnounced) {
  auto window = open(platform::WindowStyle::Normal);
  ASSERT_TRUE(window);
  // No window is key yet, so this text is dropped and must not count below.
  platform_->set_accessibility_contents({"before focus", std::nullopt, "", std::nullopt});
  platform_->app().on_finish_launching([&] { push(sdl(*window), focus_gained()); });
  // Queued before the loop starts, so it may run ahead of the focus event; the inner task leaves a
  // further turn for the window to become key before the second text is set.
  platform_->run_on_main_thread([&] {
    platform_->run_on_main_thread([&] {
      platform_->set_accessibility_contents({"Copied", "to the clipboard", "", std::nullopt});
      platform_->terminate();
    });
  });
  platform_->run();
  ASSERT_EQ(platform_->announcer().announcements().size(), 1u);
  EXPECT_EQ(platform_->announcer().announcements()[0].text, "Copied to the clipboard");
}

TEST_F(LinuxPlatformTest, GlobalShortcutsFireThroughTheSleepingLoop) {
  std::vector<Keystroke> fired;
  platform_->on_global_shortcut([&](const Keystroke& keystroke) {
    fired.push_back(keystroke);
    platform_->terminate();
  });
  auto shortcut = Keystroke::parse("ctrl-alt-k").value();
  platform_->register_global_shortcut(shortcut);
  std::thread presser;
  platform_->app().on_finish_launching([&] {
    // The key press comes from another thread, because waiting for the process on the main thread
    // would stop the loop it is meant to wake. The 100 ms leave the loop time to fall asleep.
    presser = std::thread([] {
      std::this_thread::sleep_for(milliseconds(100));
      auto pressed = base::run_process({"xdotool", "key", "ctrl+alt+k"});
      EXPECT_TRUE(pressed && pressed->succeeded());
    });
  });
  platform_->run();
  presser.join();
  EXPECT_EQ(fired, std::vector<Keystroke>{shortcut});
}

// The reply and the click come over the bus while the loop sleeps in SDL.
TEST_F(LinuxPlatformTest, ANotificationClickReachesTheSleepingLoop) {
  VORN_REQUIRE_SESSION_BUS();
  testing::FakeNotificationServer server;
  ASSERT_TRUE(server.ok());
  std::vector<platform::NotificationResponse> clicks;
  platform_->on_notification_clicked([&](platform::NotificationResponse response) {
    clicks.push_back(std::move(response));
    platform_->terminate();
  });
  bool failed = false;
  std::thread clicker;
  platform_->app().on_finish_launching([&] {
    platform_->send_desktop_notification({"Command finished", "make", "pane 3"},
                                         [&](platform::NotificationSendError) { failed = true; });
    clicker = std::thread([&] {
      std::this_thread::sleep_for(milliseconds(100));
      auto received = server.received();
      // A failed assertion leaves only this lambda: no click follows, and the guard has to end the
      // loop.
      ASSERT_EQ(received.size(), 1u);
      server.click(received[0].id);
    });
  });
  platform_->run();
  // The thread refers to `server`, a local, so it has to finish before the test returns.
  clicker.join();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].data, "pane 3");
  EXPECT_FALSE(failed);
}

TEST_F(LinuxPlatformTest, LaunchArgumentsAreSortedIntoUrlsAndFiles) {
  std::vector<std::string> urls;
  std::vector<std::string> files;
  platform_->on_open_urls([&](std::vector<std::string> opened) { urls = std::move(opened); });
  platform_->on_open_files([&](std::vector<std::string> opened) { files = std::move(opened); });
  // The two malformed entries must vanish: 0xFF can't occur in UTF-8, and 0xC3 needs a second byte
  // after it. The other four keep their order within each list.
  platform_->open_arguments({"vorn://settings", "/tmp/a b.txt", "https://example.com/x",
                             "notes.md", "/tmp/\xff\xfe", "vorn://\xc3"});
  // Handed over on a later turn, never inside the call.
  EXPECT_TRUE(urls.empty());
  // Queued after the lists, so they are handed over before the loop ends.
  platform_->run_on_main_thread([&] { platform_->terminate(); });
  platform_->run();
  EXPECT_EQ(urls, (std::vector<std::string>{"vorn://settings", "https://example.com/x"}));
  EXPECT_EQ(files, (std::vector<std::string>{"/tmp/a b.txt", "notes.md"}));
}

// A later launch's directory opens as a URL and a bare launch asks for a new window, as the
// open and reopen events of other desktops do.
TEST_F(LinuxPlatformTest, LaterLaunchesOpenTheirDirectoriesOrANewWindowHere) {
  // A runtime directory of the test's own keeps it from meeting an instance already running on the
  // desktop. It is set before listening and forwarding, which have to find the same place.
  base::TempDir runtime;
  ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  std::vector<std::string> urls;
  int new_windows = 0;
  // The two requests may arrive in either order, so whichever callback comes last ends the loop.
  auto finish = [&] {
    if (!urls.empty() && new_windows > 0) {
      platform_->terminate();
    }
  };
  platform::AppCallbacks callbacks;
  callbacks.on_finish_launching = [&] {
    // The listener answers from its own thread, so even the main thread may forward.
    EXPECT_EQ(forward_to_running_instance("test", "vorn", {runtime.path().string()}),
              linux_platform::ForwardOutcome::Forwarded);
    EXPECT_EQ(forward_to_running_instance("test", "vorn", {}),
              linux_platform::ForwardOutcome::Forwarded);
  };
  callbacks.on_open_urls = [&](std::vector<std::string> opened) {
    urls = std::move(opened);
    finish();
  };
  callbacks.on_new_window = [&] {
    ++new_windows;
    finish();
  };
  platform_->set_callbacks(std::move(callbacks));
  auto listening = platform_->listen_for_other_launches("test", "vorn");
  ASSERT_TRUE(listening) << listening.error().to_string();
  platform_->run();
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(urls, std::vector<std::string>{"file://" + runtime.path().string()});
  EXPECT_EQ(new_windows, 1);
}

// SIGTERM (like SIGINT and SIGHUP) quits through the loop, so will-terminate still runs.
TEST_F(LinuxPlatformTest, InstalledCallbacksHearWindowEventsAndATerminationSignal) {
  auto window = open(platform::WindowStyle::Normal);
  ASSERT_TRUE(window);
  std::vector<std::string> reports;
  platform::AppCallbacks callbacks;
  callbacks.on_finish_launching = [&] {
    for (auto kind : {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
      SDL_Event event{};
      event.type = SDL_WINDOWEVENT;
      event.window.event = static_cast<uint8_t>(kind);
      push(sdl(*window), event);
    }
    push(sdl(*window), focus_gained());
    // Raised from a task, so the three events above are handled first. `set_callbacks` has
    // installed the signal handling by then; the default action of SIGTERM would kill the test
    // process.
    platform_->run_on_main_thread([] { ::raise(SIGTERM); });
  };
  callbacks.on_window_moved = [&] { reports.push_back("moved"); };
  callbacks.on_window_resized = [&] { reports.push_back("resized"); };
  callbacks.on_become_active = [&] { reports.push_back("became active"); };
  callbacks.on_will_terminate = [&] { reports.push_back("will terminate"); };
  platform_->set_callbacks(std::move(callbacks));
  platform_->run();
  auto count = [&](std::string_view report) {
    return std::count(reports.begin(), reports.end(), report);
  };
  // At least once rather than exactly once, since the real window can cause moves and resizes of
  // its own.
  EXPECT_GE(count("moved"), 1);
  EXPECT_GE(count("resized"), 1);
  EXPECT_EQ(count("became active"), 1);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), "will terminate");
  EXPECT_EQ(count("will terminate"), 1);
}

}  // namespace
}  // namespace vuvodo::linux_platform
