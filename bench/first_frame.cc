// Start-up to first frame, as a whole process: this program run again as a child that starts
// the platform, opens a window with a small scene and exits once the frame is drawn; beside it
// `xterm -e true` on the same Xvfb server for comparison.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "ui/platform/linux/desktop/linux_platform.h"
#include "ui/platform/linux/testing/xvfb_display.h"

extern char** environ;

namespace {

constexpr const char* kChildVariable = "VORN_FIRST_FRAME_CHILD";

int first_frame_child() {
  using namespace vuvodo;
  auto platform = linux_platform::LinuxPlatform::create("Vorn");
  if (!platform) {
    return 2;
  }
  platform::WindowOptions options;
  options.bounds = RectF{{0, 0}, {640, 400}};
  options.font_cache = std::make_shared<fonts::Cache>((*platform)->font_platform());
  auto window = (*platform)->open_window(WindowId::next(), std::move(options));
  if (!window) {
    return 3;
  }
  (*window)->on_frame_drawn([&] { (*platform)->terminate(); });
  auto scene = std::make_shared<Scene>(1.0f, fonts::ThinStrokes::Never);
  scene->start_layer(std::nullopt);
  scene->draw_rect({{10, 10}, {200, 100}}).background = Fill::solid({40, 120, 220, 255});
  scene->stop_layer();
  (*window)->as_ctx().render_scene(scene);
  (*platform)->run();
  return 0;
}

// Runs before benchmark's main in the child, which never reaches it.
[[maybe_unused]] const bool kIsChild = [] {
  if (std::getenv(kChildVariable) != nullptr) {
    std::_Exit(first_frame_child());
  }
  return false;
}();

vuvodo::linux_platform::testing::XvfbDisplay& display() {
  static vuvodo::linux_platform::testing::XvfbDisplay xvfb;
  return xvfb;
}

void run_to_exit(benchmark::State& state, std::vector<std::string> argv, bool as_child) {
  if (!display().ok()) {
    state.SkipWithError(display().error().c_str());
    return;
  }
  display().select_for_sdl();
  if (as_child) {
    ::setenv(kChildVariable, "1", 1);
  } else {
    ::unsetenv(kChildVariable);
  }
  std::vector<char*> args;
  for (auto& arg : argv) {
    args.push_back(arg.data());
  }
  args.push_back(nullptr);
  for (auto _ : state) {
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program failed");
      break;
    }
  }
  ::unsetenv(kChildVariable);
}

void BM_FirstFrame(benchmark::State& state) {
  run_to_exit(state, {"/proc/self/exe"}, true);
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_XtermTrue(benchmark::State& state) {
  run_to_exit(state, {"xterm", "-e", "true"}, false);
}
BENCHMARK(BM_XtermTrue)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
