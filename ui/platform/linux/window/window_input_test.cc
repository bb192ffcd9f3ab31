#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "base/subprocess.h"
#include "ui/common/linux_key_bindings.h"
#include "ui/platform/linux/font_store.h"
#include "ui/platform/linux/testing/xvfb_display.h"
#include "ui/platform/linux/window/gl_driver_for_tests.h"
#include "ui/platform/linux/window/sdl_window.h"

// Last: Xlib's macros clash with gtest's names.
#include <SDL_syswm.h>

namespace vuvodo::linux_platform {
namespace {

// A real window under Xvfb fed by xdotool, as a user's keyboard and mouse would.
class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keep_gl_driver_loaded();
    ASSERT_TRUE(xvfb_.ok()) << xvfb_.error();
    xvfb_.select_for_sdl();
    auto app = SdlApp::create();
    ASSERT_TRUE(app) << app.error().message();
    app_ = std::move(*app);
    windows_ = std::make_unique<WindowSet>(*app_);
    platform::WindowOptions options;
    options.bounds = RectF{{0, 0}, {400, 300}};
    options.font_cache = std::make_shared<fonts::Cache>(std::make_shared<FontStore>());
    auto window = SdlWindow::open(*windows_, WindowId::next(), std::move(options));
    ASSERT_TRUE(window) << window.error().message();
    window_ = std::move(*window);
    window_->on_event([this](Event event) {
      bool handled = handles_keys_ || !std::holds_alternative<event::KeyDown>(event);
      events_.push_back(std::move(event));
      return handled;
    });
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window_->sdl_window(), &info));
    xid_ = std::to_string(info.info.x11.window);
  }
  void TearDown() override {
    window_.reset();
    windows_.reset();
    app_.reset();
  }

  // Runs the loop while another thread focuses the window and then drives xdotool with each
  // argument list in turn. With `stalled`, the loop is held busy from the focus until the last
  // command has run, as a loop that is busy drawing reads what the user did only later.
  void drive(std::vector<std::vector<std::string>> commands, bool stalled = false) {
    std::promise<void> released;
    std::thread driver([&, commands = std::move(commands)] {
      auto focus = base::run_process({"xdotool", "windowfocus", "--sync", xid_});
      EXPECT_TRUE(focus && focus->succeeded()) << (focus ? focus->stdout_bytes : "");
      wait_until_the_loop_saw_the_focus();
      if (stalled) {
        std::promise<void> held;
        app_->dispatch().run_on_main_thread([&] {
          held.set_value();
          released.get_future().wait();
        });
        held.get_future().wait();
      }
      for (auto command : commands) {
        command.insert(command.begin(), "xdotool");
        auto ran = base::run_process(command);
        EXPECT_TRUE(ran && ran->succeeded()) << command[1];
      }
      if (stalled) {
        released.set_value();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      app_->dispatch().run_on_main_thread([this] { app_->terminate(); });
    });
    app_->run();
    driver.join();
  }

  // SDL drops a click it reads within 10 ms of the focus arriving (the click that focused the
  // window), so the clicks start only once the loop has taken the focus in, and a moment after.
  void wait_until_the_loop_saw_the_focus() {
    for (int tries = 0; tries < 250; ++tries) {
      std::promise<bool> active;
      app_->dispatch().run_on_main_thread([&] { active.set_value(app_->is_active()); });
      if (active.get_future().get()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "the window never had the focus";
  }

  template <typename T>
  std::vector<T> all_of() const {
    std::vector<T> found;
    for (const Event& event : events_) {
      if (const T* wanted = std::get_if<T>(&event)) {
        found.push_back(*wanted);
      }
    }
    return found;
  }

  testing::XvfbDisplay xvfb_;
  std::unique_ptr<SdlApp> app_;
  std::unique_ptr<WindowSet> windows_;
  std::unique_ptr<SdlWindow> window_;
  std::string xid_;
  std::vector<Event> events_;
  bool handles_keys_ = true;
};

TEST_F(WindowInputTest, KeysArriveAsKeystrokesWithTheirCharacters) {
  drive({{"type", "--delay", "30", "abc"},
         {"key", "shift+a"},
         {"key", "ctrl+c"},
         {"key", "super+t"},
         {"key", "ctrl+shift+t"},
         {"key", "shift+Tab"},
         {"key", "Return"}});
  struct Expected {
    const char* keystroke;  // as written: Super is reported as cmd
    const char* chars;
  };
  const std::vector<Expected> expected = {
      {"a", "a"},
      {"b", "b"},
      {"c", "c"},
      {"shift-A", "A"},
      {"ctrl-c", "\x03"},
      {"cmd-t", "t"},
      {"ctrl-shift-T", "\x14"},
      {"shift-tab", "\t"},
      {"enter", "\r"},
  };
  auto keys = all_of<event::KeyDown>();
  ASSERT_EQ(keys.size(), expected.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    auto want = parse_written_keystroke(expected[i].keystroke);
    ASSERT_TRUE(want) << expected[i].keystroke;
    EXPECT_EQ(keys[i].keystroke, *want) << expected[i].keystroke;
    EXPECT_EQ(keys[i].chars, expected[i].chars) << expected[i].keystroke;
  }
  // Shift alone is a modifier change, pressed and released.
  auto changes = all_of<event::ModifierStateChanged>();
  ASSERT_GE(changes.size(), 2u);
  EXPECT_TRUE(changes.front().modifiers.shift);
}

// A key the framework leaves alone types its text; shortcuts type nothing.
TEST_F(WindowInputTest, UnhandledKeysTypeTheirText) {
  handles_keys_ = false;
  drive(
      {{"type", "--delay", "30", "aB"}, {"key", "ctrl+c"}, {"key", "super+t"}, {"key", "Return"}});
  std::vector<std::string> sequence;
  for (const Event& event : events_) {
    if (const auto* down = std::get_if<event::KeyDown>(&event)) {
      sequence.push_back("key " + down->keystroke.normalized());
    } else if (const auto* typed = std::get_if<event::TypedCharacters>(&event)) {
      sequence.push_back("typed " + typed->chars);
    }
  }
  EXPECT_EQ(sequence, (std::vector<std::string>{"key a", "typed a", "key shift-B", "typed B",
                                                "key ctrl-c", "key cmd-t", "key enter"}));
}

// Shifted keys are named from the X server's keymap in its active layout, and follow a change
// of layout made while the window is open: shift+2 is "@" on a US keyboard and '"' on a German.
TEST_F(WindowInputTest, ShiftedKeysFollowTheServersLayout) {
  const std::string display = xvfb_.name();
  auto set_layout = [&](const char* layout) {
    return std::vector<std::string>{"exec", "--sync", "setxkbmap", "-display", display, layout};
  };
  drive({set_layout("us"),
         {"key", "shift+2"},
         set_layout("de"),
         {"sleep", "0.3"},
         {"key", "shift+2"},
         {"key", "shift+3"},
         set_layout("us"),
         {"sleep", "0.3"},
         {"key", "shift+2"}});
  std::vector<std::string> names;
  for (const auto& down : all_of<event::KeyDown>()) names.push_back(down.keystroke.key);
  EXPECT_EQ(names, (std::vector<std::string>{"@", "\"", "§", "@"}));
}

// Alt+key is an Alt shortcut (the application makes it Meta); AltGr+key on a layout that has
// it types the character of the key's third level and holds no Alt.
TEST_F(WindowInputTest, AltIsAModifierAndAltGrTypesCharacters) {
  const std::string display = xvfb_.name();
  drive({{"exec", "--sync", "setxkbmap", "-display", display, "us"},
         {"key", "alt+b"},
         {"exec", "--sync", "setxkbmap", "-display", display, "de"},
         {"sleep", "0.3"},
         {"keydown", "ISO_Level3_Shift"},
         {"key", "q"},
         {"keyup", "ISO_Level3_Shift"}});
  auto keys = all_of<event::KeyDown>();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].keystroke, *parse_written_keystroke("alt-b"));
  EXPECT_TRUE(keys[0].details.left_alt);
  EXPECT_EQ(keys[1].keystroke, *parse_written_keystroke("q"));
  EXPECT_EQ(keys[1].chars, "@");
  EXPECT_FALSE(keys[1].details.right_alt);
}

// Ctrl is the pointer's command key on Linux: Ctrl+click is a left click with the command
// modifier (it opens links), never a secondary click; Super+click is a plain left click, and
// only the right button is the secondary click.
TEST_F(WindowInputTest, CtrlClickIsACommandClickAndOnlyTheRightButtonIsSecondary) {
  drive({{"mousemove", "--window", xid_, "40", "30"},
         {"keydown", "ctrl"},
         {"click", "1"},
         {"keyup", "ctrl"},
         {"keydown", "super"},
         {"click", "1"},
         {"keyup", "super"},
         {"sleep", "0.6"},
         {"click", "1"},
         {"sleep", "0.6"},
         {"keydown", "ctrl"},
         {"click", "3"},
         {"keyup", "ctrl"}});
  std::vector<bool> command;
  for (const auto& down : all_of<event::LeftMouseDown>()) command.push_back(down.cmd);
  EXPECT_EQ(command, (std::vector<bool>{true, false, false}));
  std::vector<bool> released;
  for (const auto& up : all_of<event::LeftMouseUp>()) released.push_back(up.cmd);
  EXPECT_EQ(released, (std::vector<bool>{true, false, false}));
  auto secondary = all_of<event::RightMouseDown>();
  ASSERT_EQ(secondary.size(), 1u);
  EXPECT_TRUE(secondary[0].cmd);
}

class WindowClickTest : public WindowInputTest, public ::testing::WithParamInterface<bool> {};

// A double click, a pause, a triple click and two wheel notches, read as they come or all at
// once by a loop that was busy: the clicks count by when they happened either way.
TEST_P(WindowClickTest, ClicksCountAndTheWheelKeepsItsSign) {
  drive({{"mousemove", "--window", xid_, "40", "30"},
         {"click", "--repeat", "2", "--delay", "60", "1"},
         {"sleep", "0.8"},
         {"click", "--repeat", "3", "--delay", "60", "1"},
         {"mousemove", "--window", xid_, "200", "30"},
         {"click", "1"},
         {"click", "3"},
         {"click", "4"},
         {"click", "5"}},
        GetParam());
  std::vector<uint32_t> counts;
  std::vector<Vector2F> positions;
  for (const auto& down : all_of<event::LeftMouseDown>()) {
    positions.push_back(down.position);
    counts.push_back(down.click_count);
  }
  EXPECT_EQ(counts, (std::vector<uint32_t>{1, 2, 1, 2, 3, 1}));
  std::vector<Vector2F> expected_positions(5, Vector2F{40, 30});
  expected_positions.push_back({200, 30});
  EXPECT_EQ(positions, expected_positions);
  // Another button at once after a left click starts its own count.
  auto secondary = all_of<event::RightMouseDown>();
  ASSERT_EQ(secondary.size(), 1u);
  EXPECT_EQ(secondary[0].click_count, 1u);
  auto wheel = all_of<event::ScrollWheel>();
  ASSERT_EQ(wheel.size(), 2u);
  // Wheel up scrolls towards the top: positive, like a trackpad pushed away; a notch is the
  // desktop's step of three lines.
  EXPECT_EQ(wheel[0].delta.y, 3.0f);
  EXPECT_EQ(wheel[1].delta.y, -3.0f);
  EXPECT_FALSE(wheel[0].precise);
}

INSTANTIATE_TEST_SUITE_P(Loop, WindowClickTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ReadLate" : "ReadAtOnce"; });

TEST_F(WindowInputTest, DroppedFilesArriveAsOneEvent) {
  uint32_t id = SDL_GetWindowID(window_->sdl_window());
  auto push = [id](uint32_t type, const char* file) {
    SDL_Event event{};
    event.type = type;
    event.drop.windowID = id;
    event.drop.file = file != nullptr ? SDL_strdup(file) : nullptr;
    SDL_PushEvent(&event);
  };
  push(SDL_DROPBEGIN, nullptr);
  push(SDL_DROPFILE, "/tmp/a file.txt");
  push(SDL_DROPFILE, "/tmp/b.txt");
  push(SDL_DROPCOMPLETE, nullptr);
  app_->dispatch().run_on_main_thread([this] { app_->terminate(); });
  app_->run();
  auto drops = all_of<event::DragAndDropFiles>();
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].paths, (std::vector<std::string>{"/tmp/a file.txt", "/tmp/b.txt"}));
}

TEST_F(WindowInputTest, AHeldDragRepeatsUntilTheButtonIsReleased) {
  uint32_t id = SDL_GetWindowID(window_->sdl_window());
  SDL_Event drag{};
  drag.type = SDL_MOUSEMOTION;
  drag.motion.windowID = id;
  drag.motion.state = SDL_BUTTON_LMASK;
  drag.motion.x = 30;
  drag.motion.y = 40;
  SDL_Event release{};
  release.type = SDL_MOUSEBUTTONUP;
  release.button.windowID = id;
  release.button.button = SDL_BUTTON_LEFT;
  release.button.x = 30;
  release.button.y = 40;
  auto& timers = app_->dispatch().main_thread_timers();
  size_t drags_at_release = 0;
  SDL_PushEvent(&drag);
  auto up = timers.schedule(timers.now() + std::chrono::milliseconds(150),
                            [&] { SDL_PushEvent(&release); });
  auto count_then_stop = timers.schedule(timers.now() + std::chrono::milliseconds(200), [&] {
    drags_at_release = all_of<event::LeftMouseDragged>().size();
  });
  auto stop =
      timers.schedule(timers.now() + std::chrono::milliseconds(350), [&] { app_->terminate(); });
  app_->run();
  auto drags = all_of<event::LeftMouseDragged>();
  // One real drag and a repeat every 16 ms while held, at the same place; none once released.
  EXPECT_GE(drags.size(), 4u);
  EXPECT_EQ(drags.size(), drags_at_release);
  for (const auto& repeated : drags) {
    EXPECT_EQ(repeated.position, (Vector2F{30, 40}));
  }
  ASSERT_EQ(all_of<event::LeftMouseUp>().size(), 1u);
}

// Keys xdotool cannot type under Xvfb (its keymap has no F13, and a key it maps on the fly
// is unknown to SDL), named from what SDL reports.
TEST(KeyNames, NamesSpecialKeysAndShiftedCharacters) {
  struct Case {
    SDL_Keycode sym;
    uint16_t mod;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {SDLK_F13, KMOD_NONE, "f13"},
      {SDLK_F20, KMOD_NONE, "f20"},
      {SDLK_F21, KMOD_NONE, std::nullopt},
      {SDLK_TAB, KMOD_LSHIFT, "tab"},
      {SDLK_KP_ENTER, KMOD_NONE, "numpadenter"},
      {SDLK_PAGEUP, KMOD_NONE, "pageup"},
      {SDLK_1, KMOD_RSHIFT, "!"},
      {SDLK_a, KMOD_LCTRL, "a"},
      {SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
      {SDLK_CAPSLOCK, KMOD_NONE, std::nullopt},
  };
  KeyNames names;
  for (const Case& c : cases) {
    SDL_Keysym key{};
    key.sym = c.sym;
    key.mod = c.mod;
    EXPECT_EQ(names.name(key), c.name) << SDL_GetKeyName(c.sym);
  }
}

}  // namespace
}  // namespace vuvodo::linux_platform
