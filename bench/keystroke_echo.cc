// Keystroke to echo as a user sees it, under Xvfb: from the start of `xdotool key x` to the first
// changed pixel of the terminal's window, found by polling XGetImage. vorn (its command input
// echoes) beside xterm (bash's line editor echoes through the PTY), both over bash in one Xvfb.
// Each timed key is undone by an untimed BackSpace, which also restarts vorn's cursor blink, so
// no blink falls inside a measurement.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/subprocess.h"
#include "base/test_temp_dir.h"
#include "bench/spawn_quietly.h"
#include "ui/platform/linux/testing/xvfb_display.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

vuvodo::linux_platform::testing::XvfbDisplay& xvfb() {
  static vuvodo::linux_platform::testing::XvfbDisplay display;
  return display;
}

std::vector<std::string> on_display(std::vector<std::string> argv) {
  argv.insert(argv.begin(), {"env", "DISPLAY=" + xvfb().name()});
  return argv;
}

// The pixels of a window, grabbed whole each time.
class WindowPixels {
 public:
  explicit WindowPixels(Window window) : display_(XOpenDisplay(xvfb().name().c_str())) {
    XWindowAttributes attributes{};
    if (display_ != nullptr) XGetWindowAttributes(display_, window, &attributes);
    window_ = window;
    width_ = attributes.width;
    height_ = attributes.height;
  }
  ~WindowPixels() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  bool ok() const { return display_ != nullptr && width_ > 0 && height_ > 0; }

  std::vector<char> grab() const {
    XImage* image = XGetImage(display_, window_, 0, 0, width_, height_, AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::vector<char> pixels(image->data, image->data + image->bytes_per_line * image->height);
    XDestroyImage(image);
    return pixels;
  }
  // The pixels once two grabs 40 ms apart agree.
  std::vector<char> settled(Clock::duration timeout = 5s) const {
    std::vector<char> last = grab();
    for (auto deadline = Clock::now() + timeout; Clock::now() < deadline;) {
      std::this_thread::sleep_for(40ms);
      std::vector<char> now = grab();
      if (now == last) return now;
      last = std::move(now);
    }
    return last;
  }
  // When the pixels first differ from `before`; absent if they never did in time.
  std::optional<Clock::time_point> changed_from(const std::vector<char>& before,
                                                Clock::duration timeout = 3s) const {
    for (auto deadline = Clock::now() + timeout; Clock::now() < deadline;) {
      if (grab() != before) return Clock::now();
    }
    return std::nullopt;
  }

 private:
  Display* display_;
  Window window_ = 0;
  int width_ = 0;
  int height_ = 0;
};

void press(const std::string& key) {
  const pid_t pid = bench::spawn_quietly(on_display({"xdotool", "key", key}), {});
  int status = 0;
  if (pid > 0) ::waitpid(pid, &status, 0);
}

// The visible window of process `pid`, once it is mapped.
std::optional<Window> window_of(pid_t pid) {
  base::ProcessOptions options;
  options.environment = {{"DISPLAY", xvfb().name()}};
  options.timeout = 60s;
  auto found = base::run_process(
      {"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(pid)}, options);
  if (!found || !found->succeeded()) return std::nullopt;
  const Window window = std::stoul(found->stdout_bytes.substr(0, found->stdout_bytes.find('\n')));
  base::run_process({"xdotool", "windowfocus", "--sync", std::to_string(window)}, options);
  return window;
}

void keystroke_to_echo(benchmark::State& state, const std::vector<std::string>& argv) {
  if (!xvfb().ok()) {
    state.SkipWithError(xvfb().error().c_str());
    return;
  }
  base::TempDir root;
  ::mkdir((root.path() / "runtime").c_str(), 0700);
  const auto dir = [&](const char* name) { return (root.path() / name).string(); };
  const pid_t terminal = bench::spawn_quietly(
      on_display(argv), {"SDL_VIDEODRIVER=x11", "VORN_SHELL_PATH=/bin/bash",
                         "XDG_CONFIG_HOME=" + dir("config"), "XDG_DATA_HOME=" + dir("data"),
                         "XDG_STATE_HOME=" + dir("state"), "XDG_CACHE_HOME=" + dir("cache"),
                         "XDG_RUNTIME_DIR=" + dir("runtime"), "HISTFILE=" + dir("history")});
  const std::optional<Window> window = terminal > 0 ? window_of(terminal) : std::nullopt;
  std::optional<WindowPixels> pixels;
  if (window) pixels.emplace(*window);
  // The first key is typed once the shell is ready: until then it may change nothing.
  bool ready = false;
  if (pixels && pixels->ok()) {
    for (auto deadline = Clock::now() + 60s; !ready && Clock::now() < deadline;) {
      const std::vector<char> before = pixels->settled();
      press("x");
      ready = pixels->changed_from(before, 2s).has_value();
    }
  }
  if (!ready) {
    state.SkipWithError("the terminal never echoed a key");
  } else {
    press("BackSpace");
    std::vector<double> samples;
    for (auto _ : state) {
      const std::vector<char> before = pixels->settled();
      const auto start = Clock::now();
      const pid_t key = bench::spawn_quietly(on_display({"xdotool", "key", "x"}), {});
      const std::optional<Clock::time_point> echoed = pixels->changed_from(before);
      int status = 0;
      ::waitpid(key, &status, 0);
      if (!echoed) {
        state.SkipWithError("no echo within 3 s");
        break;
      }
      const double seconds = std::chrono::duration<double>(*echoed - start).count();
      samples.push_back(seconds * 1000);
      state.SetIterationTime(seconds);
      const std::vector<char> typed = pixels->settled();
      press("BackSpace");
      pixels->changed_from(typed);
    }
    if (!samples.empty()) {
      std::sort(samples.begin(), samples.end());
      state.counters["p50_ms"] = samples[samples.size() / 2];
      state.counters["p90_ms"] = samples[samples.size() * 9 / 10];
    }
  }
  if (terminal > 0) {
    ::kill(terminal, SIGTERM);
    int status = 0;
    ::waitpid(terminal, &status, 0);
  }
}

void BM_VornKeystrokeToEcho(benchmark::State& state) {
  keystroke_to_echo(state, {VORN_EXECUTABLE});
}
BENCHMARK(BM_VornKeystrokeToEcho)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

void BM_XtermKeystrokeToEcho(benchmark::State& state) {
  keystroke_to_echo(state, {"xterm", "-geometry", "100x36", "-e", "bash", "--norc", "--noprofile"});
}
BENCHMARK(BM_XtermKeystrokeToEcho)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

}  // namespace
