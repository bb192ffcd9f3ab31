// Start-up as a user sees it: from exec of `vorn` to the first frame that shows its shell's
// prompt under Xvfb, beside `xterm -e zsh` and `alacritty -e zsh` to the same in the same run,
// each opening a window of vorn's 1024 x 768 pixels, to within a cell (the other two size
// theirs in cells: two untimed starts at known grids tell each one's cell).
// The shells read one .zshrc whose precmd hook writes a byte to a FIFO; the prompt is on screen
// with the last change of the window's pixels after that byte (the window then stays unchanged
// for 300 ms, less than a cursor blink). The hook's own time is reported beside it.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/test_temp_dir.h"
#include "bench/spawn_quietly.h"
#include "bench/x11_terminal.h"
#include "ui/platform/linux/testing/xvfb_display.h"

namespace {

namespace fs = std::filesystem;

vuvodo::linux_platform::testing::XvfbDisplay& display() {
  static vuvodo::linux_platform::testing::XvfbDisplay xvfb;
  return xvfb;
}

// A home for the shells and folders for the program, fresh for each run.
struct Sandbox {
  base::TempDir root;
  fs::path fifo = root.path() / "prompt";

  Sandbox() {
    fs::create_directories(root.path() / "zdot");
    ::mkdir((root.path() / "runtime").c_str(), 0700);
    std::ofstream(root.path() / "zdot" / ".zshrc")
        << "mark_prompt() { print -n x > \"$VORN_BENCH_FIFO\"; "
           "precmd_functions=(${precmd_functions:#mark_prompt}); }\n"
        << "precmd_functions+=(mark_prompt)\n";
    ::mkfifo(fifo.c_str(), 0600);
  }

  // What the program is started with on top of this process's environment.
  std::vector<std::string> environment() const {
    std::vector<std::string> env;
    const auto dir = [&](const char* name) { return (root.path() / name).string(); };
    for (const std::string& entry :
         {"DISPLAY=" + display().name(), std::string("SDL_VIDEODRIVER=x11"),
          "ZDOTDIR=" + dir("zdot"), "VORN_BENCH_FIFO=" + fifo.string(),
          std::string("VORN_SHELL_PATH=/bin/zsh"), "XDG_CONFIG_HOME=" + dir("config"),
          "XDG_DATA_HOME=" + dir("data"), "XDG_STATE_HOME=" + dir("state"),
          "XDG_RUNTIME_DIR=" + dir("runtime"), std::string("VORN_INTEGRATION=1")}) {
      env.push_back(entry);
    }
    return env;
  }
};

using Clock = std::chrono::steady_clock;

// The viewable top-level window of process `pid`, by its _NET_WM_PID (no window manager runs).
std::optional<Window> window_of(Display* x, pid_t pid) {
  const Atom pid_atom = XInternAtom(x, "_NET_WM_PID", True);
  if (pid_atom == None) return std::nullopt;
  Window root = DefaultRootWindow(x);
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(x, root, &root, &parent, &children, &count) == 0) return std::nullopt;
  std::optional<Window> found;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(x, children[i], &attributes) == 0 ||
        attributes.map_state != IsViewable) {
      continue;
    }
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data != nullptr) {
      if (items == 1 &&
          *reinterpret_cast<const unsigned long*>(data) == static_cast<unsigned long>(pid)) {
        found = children[i];
      }
      XFree(data);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

// The pixel size of the first window `argv` maps; absent when none comes within 30 s.
std::optional<std::pair<int, int>> window_size_of(Display* x,
                                                  const std::vector<std::string>& argv) {
  Sandbox sandbox;
  const pid_t pid = bench::spawn_quietly(argv, sandbox.environment());
  if (pid < 0) return std::nullopt;
  std::optional<std::pair<int, int>> size;
  for (const auto start = Clock::now(); !size && Clock::now() - start < std::chrono::seconds(30);
       std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
    XWindowAttributes attributes{};
    if (std::optional<Window> window = window_of(x, pid);
        window && XGetWindowAttributes(x, *window, &attributes) != 0 && attributes.width > 0) {
      size = {attributes.width, attributes.height};
    }
  }
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return size;
}

// A terminal that is given its grid in columns and lines: the command for a grid.
using GridCommand = std::vector<std::string> (*)(int columns, int lines);

// The command whose window comes closest to vorn's size at start, bench::kWindowWidth x
// bench::kWindowHeight: the windows of two known grids tell the size of a cell and of what
// surrounds the cells.
std::optional<std::vector<std::string>> sized_like_vorn(Display* x, GridCommand command) {
  constexpr int kColumns[] = {80, 120};
  constexpr int kLines[] = {24, 40};
  const auto small = window_size_of(x, command(kColumns[0], kLines[0]));
  const auto large = window_size_of(x, command(kColumns[1], kLines[1]));
  if (!small || !large) return std::nullopt;
  const auto fit = [](int want, int small_pixels, int large_pixels, const int(&cells)[2]) {
    const double cell = static_cast<double>(large_pixels - small_pixels) / (cells[1] - cells[0]);
    const double around = small_pixels - cells[0] * cell;
    return static_cast<int>(std::lround((want - around) / cell));
  };
  return command(fit(bench::kWindowWidth, small->first, large->first, kColumns),
                 fit(bench::kWindowHeight, small->second, large->second, kLines));
}

void run_to_first_prompt(benchmark::State& state, std::vector<std::string> argv) {
  if (!display().ok()) {
    state.SkipWithError(display().error().c_str());
    return;
  }
  Display* x = XOpenDisplay(display().name().c_str());
  if (x == nullptr) {
    state.SkipWithError("cannot open the display");
    return;
  }
  // A window the tree listed may be gone when it is read (a program's short-lived window):
  // Xlib's default handler would end the benchmark, but it only means the window is not ours.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  double hook_ms = 0;
  for (auto _ : state) {
    Sandbox sandbox;
    // Opened before the start, so the shell's write never blocks on a missing reader.
    const int fifo = ::open(sandbox.fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const auto start = Clock::now();
    const pid_t pid = bench::spawn_quietly(argv, sandbox.environment());
    if (pid < 0) {
      ::close(fifo);
      state.SkipWithError("cannot start the program");
      break;
    }
    // The window is looked for while the shell starts, so that its pixels are watched from
    // before the prompt's frame.
    std::optional<Clock::time_point> hooked;
    std::optional<bench::WindowPixels> pixels;
    std::vector<char> shown;
    std::optional<Clock::time_point> drawn;
    Clock::time_point last_change;
    Clock::time_point last_poll = start;
    char byte = 0;
    while (!drawn && Clock::now() - start < std::chrono::seconds(30)) {
      if (!pixels) {
        if (std::optional<Window> window = window_of(x, pid)) pixels.emplace(display(), *window);
      }
      // The byte came after the last poll that found none: changes from then on count.
      pollfd ready{fifo, POLLIN, 0};
      if (!hooked && ::poll(&ready, 1, pixels ? 0 : 5) > 0 && ::read(fifo, &byte, 1) == 1) {
        hooked = last_poll;
      }
      last_poll = Clock::now();
      if (!pixels || !pixels->ok()) continue;
      std::vector<char> now = pixels->grab();
      const Clock::time_point at = Clock::now();
      if (now != shown) {
        shown = std::move(now);
        last_change = at;
      } else if (hooked && last_change > *hooked &&
                 at - last_change > std::chrono::milliseconds(300)) {
        drawn = last_change;
      }
    }
    if (pixels) {
      state.counters["window_width"] = pixels->width();
      state.counters["window_height"] = pixels->height();
    }
    ::close(fifo);
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!drawn) {
      state.SkipWithError("no prompt on screen within 30 s");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(*drawn - start).count());
    hook_ms += std::chrono::duration<double, std::milli>(*hooked - start).count();
  }
  XCloseDisplay(x);
  state.counters["prompt_hook_ms"] = hook_ms / static_cast<double>(state.iterations());
}

void BM_VornToFirstPrompt(benchmark::State& state) {
  run_to_first_prompt(state, {VORN_EXECUTABLE});
}
BENCHMARK(BM_VornToFirstPrompt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// A peer at vorn's window size; `state` is skipped when its size cannot be found.
void run_peer_to_first_prompt(benchmark::State& state, GridCommand command) {
  Display* x = display().ok() ? XOpenDisplay(display().name().c_str()) : nullptr;
  if (x == nullptr) {
    state.SkipWithError("cannot open the display");
    return;
  }
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const std::optional<std::vector<std::string>> argv = sized_like_vorn(x, command);
  XCloseDisplay(x);
  if (!argv) {
    state.SkipWithError("the terminal opened no window");
    return;
  }
  run_to_first_prompt(state, *argv);
}

std::vector<std::string> xterm_zsh(int columns, int lines) {
  return {"xterm", "-geometry", std::to_string(columns) + "x" + std::to_string(lines), "-e", "zsh"};
}

std::vector<std::string> alacritty_zsh(int columns, int lines) {
  return {"alacritty",
          "-o",
          "window.dimensions.columns=" + std::to_string(columns),
          "-o",
          "window.dimensions.lines=" + std::to_string(lines),
          "-e",
          "zsh"};
}

void BM_XtermZshToFirstPrompt(benchmark::State& state) {
  run_peer_to_first_prompt(state, xterm_zsh);
}
BENCHMARK(BM_XtermZshToFirstPrompt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_AlacrittyZshToFirstPrompt(benchmark::State& state) {
  run_peer_to_first_prompt(state, alacritty_zsh);
}
BENCHMARK(BM_AlacrittyZshToFirstPrompt)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
