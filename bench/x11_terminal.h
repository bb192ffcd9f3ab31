#pragma once

// Terminals as a user sees them, for the benchmarks that compare vorn with other terminals in
// one Xvfb: each started over bash with its own settings folders, typed into through XTEST and
// watched by grabbing its window's pixels with XGetImage.

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/subprocess.h"
#include "base/test_temp_dir.h"
#include "bench/spawn_quietly.h"
#include "ui/platform/linux/testing/xvfb_display.h"

namespace bench {

using XvfbDisplay = vuvodo::linux_platform::testing::XvfbDisplay;

inline std::vector<std::string> on_display(const XvfbDisplay& xvfb, std::vector<std::string> argv) {
  argv.insert(argv.begin(), {"env", "DISPLAY=" + xvfb.name()});
  return argv;
}

// Runs xdotool with `arguments` and waits for it.
inline void xdotool(const XvfbDisplay& xvfb, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  const pid_t pid = spawn_quietly(on_display(xvfb, std::move(arguments)), {});
  int status = 0;
  if (pid > 0) ::waitpid(pid, &status, 0);
}

// A keyboard of this process: keys reach the server through the XTEST extension, as from a
// real keyboard, to the window with the focus. Starting a program per key would put that
// program's start-up (milliseconds) into every measurement that begins with a key.
class XTestKeyboard {
 public:
  explicit XTestKeyboard(const XvfbDisplay& xvfb) : display_(XOpenDisplay(xvfb.name().c_str())) {}
  ~XTestKeyboard() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  XTestKeyboard(const XTestKeyboard&) = delete;
  XTestKeyboard& operator=(const XTestKeyboard&) = delete;

  // A key by its keysym name ("x", "BackSpace", "Return"); back once the server has it.
  void press(const std::string& name) { tap(XStringToKeysym(name.c_str())); }

  // Printable ASCII and line breaks, one key (with shift where it needs it) per character.
  void type(const std::string& text, std::chrono::milliseconds delay) {
    for (const char c : text) {
      // The keysyms of printable ASCII are its codes.
      tap(c == '\n' ? XK_Return : static_cast<KeySym>(static_cast<unsigned char>(c)));
      std::this_thread::sleep_for(delay);
    }
  }

 private:
  void tap(KeySym keysym) {
    if (display_ == nullptr || keysym == NoSymbol) return;
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    if (code == 0) return;
    const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != keysym &&
                         XkbKeycodeToKeysym(display_, code, 0, 1) == keysym;
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    if (shifted) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    XSync(display_, False);
  }

  Display* display_;
};

// The keyboard of this process on `xvfb`, opened on first use.
inline XTestKeyboard& keyboard(const XvfbDisplay& xvfb) {
  static std::map<std::string, std::unique_ptr<XTestKeyboard>> keyboards;
  std::unique_ptr<XTestKeyboard>& keyboard = keyboards[xvfb.name()];
  if (!keyboard) keyboard = std::make_unique<XTestKeyboard>(xvfb);
  return *keyboard;
}

inline void press(const XvfbDisplay& xvfb, const std::string& key) { keyboard(xvfb).press(key); }

inline void type(const XvfbDisplay& xvfb, const std::string& text) {
  keyboard(xvfb).type(text, std::chrono::milliseconds(10));
}

// The pixels of a window (32 bits each, the X server's byte order), grabbed whole each time.
class WindowPixels {
 public:
  using Clock = std::chrono::steady_clock;

  WindowPixels(const XvfbDisplay& xvfb, Window window)
      : display_(XOpenDisplay(xvfb.name().c_str())), window_(window) {
    XWindowAttributes attributes{};
    if (display_ != nullptr) XGetWindowAttributes(display_, window, &attributes);
    width_ = attributes.width;
    height_ = attributes.height;
  }
  ~WindowPixels() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  WindowPixels(const WindowPixels&) = delete;
  WindowPixels& operator=(const WindowPixels&) = delete;

  bool ok() const { return display_ != nullptr && width_ > 0 && height_ > 0; }
  int width() const { return width_; }
  int height() const { return height_; }

  // A rectangle of the window, in pixels.
  struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  std::vector<char> grab() const { return grab({0, 0, width_, height_}); }
  // A small area is grabbed in a fraction of the time of a whole window, so a change in it is
  // seen sooner after it happens, whatever the window's size.
  std::vector<char> grab(const Area& area) const {
    XImage* image =
        XGetImage(display_, window_, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::vector<char> pixels(image->data, image->data + image->bytes_per_line * image->height);
    XDestroyImage(image);
    return pixels;
  }
  // The smallest area holding every pixel that differs between two grabs of the whole window;
  // empty when none does.
  Area difference(const std::vector<char>& a, const std::vector<char>& b) const {
    if (a.size() != b.size() || height_ == 0) return {};
    const std::size_t stride = a.size() / static_cast<std::size_t>(height_);
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const std::size_t at =
            static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4;
        if (std::equal(a.begin() + at, a.begin() + at + 4, b.begin() + at)) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
    }
    if (right <= left) return {};
    return {left, top, right - left, bottom - top};
  }
  // The pixels once two grabs 40 ms apart agree.
  std::vector<char> settled(Clock::duration timeout = std::chrono::seconds(5)) const {
    std::vector<char> last = grab();
    for (auto deadline = Clock::now() + timeout; Clock::now() < deadline;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
      std::vector<char> now = grab();
      if (now == last) return now;
      last = std::move(now);
    }
    return last;
  }
  // When the pixels (of `area`, when given) first differ from `before`; absent if they never
  // did in time.
  std::optional<Clock::time_point> changed_from(const std::vector<char>& before,
                                                Clock::duration timeout = std::chrono::seconds(3),
                                                std::optional<Area> area = std::nullopt) const {
    for (auto deadline = Clock::now() + timeout; Clock::now() < deadline;) {
      if ((area ? grab(*area) : grab()) != before) return Clock::now();
    }
    return std::nullopt;
  }

 private:
  Display* display_;
  Window window_;
  int width_ = 0;
  int height_ = 0;
};

// A terminal started by the benchmark, stopped when it goes.
class X11Terminal {
 public:
  // Starts `argv` (vorn's shell is bash too) and waits for its window; check `ok()`.
  X11Terminal(const XvfbDisplay& xvfb, const std::vector<std::string>& argv) : xvfb_(xvfb) {
    ::mkdir((root_.path() / "runtime").c_str(), 0700);
    ::mkdir((root_.path() / "home").c_str(), 0700);
    const auto dir = [&](const char* name) { return (root_.path() / name).string(); };
    pid_ = spawn_quietly(on_display(xvfb, argv),
                         {"SDL_VIDEODRIVER=x11", "VORN_SHELL_PATH=/bin/bash", "HOME=" + dir("home"),
                          "XDG_CONFIG_HOME=" + dir("config"), "XDG_DATA_HOME=" + dir("data"),
                          "XDG_STATE_HOME=" + dir("state"), "XDG_CACHE_HOME=" + dir("cache"),
                          "XDG_RUNTIME_DIR=" + dir("runtime"), "HISTFILE=" + dir("history")});
    if (pid_ > 0) window_ = window_of(pid_);
    if (window_) pixels_.emplace(xvfb, *window_);
  }
  ~X11Terminal() {
    pixels_.reset();
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  X11Terminal(const X11Terminal&) = delete;
  X11Terminal& operator=(const X11Terminal&) = delete;

  bool ok() const { return pixels_ && pixels_->ok(); }
  pid_t pid() const { return pid_; }
  const WindowPixels& pixels() const { return *pixels_; }

  // Types keys until one changes the window: the shell is ready for input. The change is undone.
  bool wait_until_ready() const {
    for (auto deadline = WindowPixels::Clock::now() + std::chrono::seconds(60);
         WindowPixels::Clock::now() < deadline;) {
      const std::vector<char> before = pixels_->settled();
      press(xvfb_, "x");
      if (pixels_->changed_from(before, std::chrono::seconds(2))) {
        press(xvfb_, "BackSpace");
        return true;
      }
    }
    return false;
  }

  // Gives the window `width` x `height` pixels (no window manager runs, so exactly those) at
  // the screen's corner, as XGetImage wants the whole window on the screen; the pixels are
  // watched at the new size once the terminal has had time to redraw.
  void resize(int width, int height) {
    xdotool(xvfb_, {"windowmove", "--sync", std::to_string(*window_), "0", "0"});
    xdotool(xvfb_, {"windowsize", "--sync", std::to_string(*window_), std::to_string(width),
                    std::to_string(height)});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    pixels_.emplace(xvfb_, *window_);
  }

  // Lines and columns, as the shell's `stty size` prints them (typed at its prompt). Tried
  // again when a key typed while the terminal was still starting went astray.
  std::optional<std::pair<size_t, size_t>> shell_size() const {
    const auto file = root_.path() / "stty_size";
    for (int tries = 0; tries < 3; ++tries) {
      std::filesystem::remove(file);
      type(xvfb_, "stty size > " + file.string());
      pixels_->settled();
      press(xvfb_, "Return");
      for (auto deadline = WindowPixels::Clock::now() + std::chrono::seconds(5);
           WindowPixels::Clock::now() < deadline;
           std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        size_t rows = 0, cols = 0;
        if (std::ifstream(file) >> rows >> cols) return std::pair{rows, cols};
      }
    }
    return std::nullopt;
  }

 private:
  // The visible window of process `pid`, once it is mapped, with the keyboard focus.
  std::optional<Window> window_of(pid_t pid) const {
    base::ProcessOptions options;
    options.environment = {{"DISPLAY", xvfb_.name()}};
    options.timeout = std::chrono::seconds(60);
    auto found = base::run_process(
        {"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(pid)}, options);
    if (!found || !found->succeeded()) return std::nullopt;
    const Window window = std::stoul(found->stdout_bytes.substr(0, found->stdout_bytes.find('\n')));
    base::run_process({"xdotool", "windowfocus", "--sync", std::to_string(window)}, options);
    return window;
  }

  const XvfbDisplay& xvfb_;
  base::TempDir root_;
  pid_t pid_ = -1;
  std::optional<Window> window_;
  std::optional<WindowPixels> pixels_;
};

// The one Xvfb of a benchmark program whose terminals fit the default screen.
inline XvfbDisplay& default_xvfb() {
  static XvfbDisplay display;
  return display;
}

// Every terminal's window, whatever its own default: vorn's size.
inline constexpr int kWindowWidth = 1024;
inline constexpr int kWindowHeight = 768;

// Starts `argv` on `xvfb`, gives its window kWindowWidth x kWindowHeight pixels and waits
// until its shell takes keys; when it cannot, `state` is skipped with the reason and there is
// no terminal.
inline std::unique_ptr<X11Terminal> start_ready_terminal(benchmark::State& state,
                                                         const XvfbDisplay& xvfb,
                                                         const std::vector<std::string>& argv) {
  if (!xvfb.ok()) {
    state.SkipWithError(xvfb.error().c_str());
    return nullptr;
  }
  auto terminal = std::make_unique<X11Terminal>(xvfb, argv);
  if (terminal->ok()) terminal->resize(kWindowWidth, kWindowHeight);
  // The first key is typed once the shell is ready: until then it may change nothing.
  if (!terminal->ok() || !terminal->wait_until_ready()) {
    state.SkipWithError("the terminal never echoed a key");
    return nullptr;
  }
  return terminal;
}

// The lines and columns of `terminal`'s shell, which at one window size differ by each
// terminal's font, reported with its window's size as `state`'s counters; when `stty size`
// tells nothing, `state` is skipped and there is no grid.
inline std::optional<std::pair<size_t, size_t>> report_grid(benchmark::State& state,
                                                            const X11Terminal& terminal) {
  const auto grid = terminal.shell_size();
  if (!grid) {
    state.SkipWithError("`stty size` printed nothing");
    return std::nullopt;
  }
  state.counters["window_width"] = terminal.pixels().width();
  state.counters["window_height"] = terminal.pixels().height();
  state.counters["lines"] = static_cast<double>(grid->first);
  state.counters["columns"] = static_cast<double>(grid->second);
  return grid;
}

}  // namespace bench
