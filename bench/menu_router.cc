// One key-down through the key-equivalent router with the whole menu bar of the current layout
// (every optional item present) and the menus' key bindings registered: each menu is brought up
// to date (every item's updater asks the key bindings for its action's active binding) until an
// item takes the key. A key of the sixth menu, and a key no item can have, which passes the
// menus without updating any and goes on to the focused view.

#include <benchmark/benchmark.h>

#include "app/settings/keyboard/custom_action.h"
#include "app/workspace/app_menus/menu_test_support.h"

namespace {

using vorn::features::FeatureFlag;

class RouterBench : public vorn::app_menus::testing::MenuTest {
 public:
  RouterBench() {
    SetUp();
    register_menu_bindings();
    show_sign_out = true;
    launch_configs.push_back({"Dev box", {}});
    vorn::app_menus::testing::FlagsForTest flags(
        {FeatureFlag::NewMacMenus, FeatureFlag::Changelog, FeatureFlag::DebugMode,
         FeatureFlag::RuntimeFeatureFlags, FeatureFlag::WelcomeBlock, FeatureFlag::LaunchConfigs,
         FeatureFlag::NavigationPalette, FeatureFlag::Bookmark});
    app.set_menu_bar(vorn::app_menus::menu_bar(app, sources()),
                     vorn::keyboard::trigger_to_keystroke);
  }
  ~RouterBench() override { TearDown(); }
  void TestBody() override {}

  bool key_down(std::string_view keystroke) {
    log->clear();
    return press(keystroke);
  }
};

void BM_KeyDownMatchedInTheSixthMenu(benchmark::State& state) {
  RouterBench bench;
  for (auto _ : state) {
    // Copy command output, in "Blocks".
    if (!bench.key_down("cmd-alt-shift-C")) state.SkipWithError("the key was not routed");
  }
}
BENCHMARK(BM_KeyDownMatchedInTheSixthMenu)->Unit(benchmark::kMicrosecond);

void BM_KeyDownNoItemTakes(benchmark::State& state) {
  RouterBench bench;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench.key_down("ctrl-alt-shift-y"));
  }
}
BENCHMARK(BM_KeyDownNoItemTakes)->Unit(benchmark::kMicrosecond);

}  // namespace
