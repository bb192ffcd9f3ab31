// One keystroke in the search of the Keyboard shortcuts page over every command the program
// registers: the field's edit, the fuzzy and keystroke match over all bindings, and the rows
// made afresh. The field holds a short query before each timed keystroke.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/settings/test_user_defaults.h"
#include "app/startup/startup_registrations.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/settings_modal/keybindings/keybindings_view.h"
#include "base/test_temp_dir.h"

namespace {

using vorn::settings_modal::keybindings::KeybindingsView;
using vorn::widget_testing::Pick;

// Builds the shortcuts page in a test window and drives its search field. The constructor
// registers the program's modules, opens the page and selects it; after that every edit goes
// through update(), which also drains the platform's queue.
class KeybindingsSearchBench : public vorn::widget_testing::WidgetHarness {
 public:
  KeybindingsSearchBench() {
    vorn::startup::register_modules(app, platform,
                                    std::make_shared<vorn::settings::TestUserDefaults>());
    open_host<KeybindingsView, Pick>(
        [&](vuvodo::ViewContext<vorn::widget_testing::Host<KeybindingsView, Pick>>& cx) {
          page = cx.add_typed_action_view<KeybindingsView>([&](KeybindingsView::Cx& vcx) {
            return KeybindingsView::create(settings.receiver, lifecycle.receiver,
                                           std::make_shared<vorn::server::ServerApi>(),
                                           vorn::keyboard::KeybindingsFile(dir.path()), vcx);
          });
          return *page;
        },
        {900, 700});
    update([](KeybindingsView& view, KeybindingsView::Cx& cx) { view.on_page_selected(cx); });
  }

  // Runs `f` on the page, then whatever it queued on the platform, so a timed call includes that
  // follow-up work. It needs `page`, which is set while the host opens.
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { page->update(store, std::forward<F>(f)); });
    platform->run_until_idle();
  }
  // With `clear_first` the old text goes in the same update as the insertion; without it `text`
  // lands after what the field holds.
  void type(const std::string& text, bool clear_first) {
    update([&](KeybindingsView& view, KeybindingsView::Cx& cx) {
      cx.update_view(view.search_editor(), [&](auto& editor, auto& ecx) {
        if (clear_first) editor.clear_buffer_and_reset_undo(ecx);
        editor.user_insert(text, ecx);
      });
    });
  }
  size_t commands() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(*page).bindings()->size(); });
  }

  base::TempDir dir;
  vorn::watch::Channel<vorn::settings::Lifecycle> lifecycle =
      vorn::watch::channel(vorn::settings::Lifecycle{});
  // Empty until open_host runs its builder, since the view can only be made inside the host's
  // context.
  std::optional<vuvodo::ViewHandle<KeybindingsView>> page;
};

void KeystrokeInTheShortcutsSearch(benchmark::State& state, std::string typed, std::string next) {
  KeybindingsSearchBench bench;
  for (auto _ : state) {
    // Resetting to `typed` stays off the clock. Without the clear, the text would grow each
    // iteration: "split pan", then "split pansplit pan".
    state.PauseTiming();
    bench.type(typed, true);
    state.ResumeTiming();
    bench.type(next, false);
  }
  // Read after the loop, so the count costs no measured time.
  state.counters["commands"] = static_cast<double>(bench.commands());
}

BENCHMARK_CAPTURE(KeystrokeInTheShortcutsSearch, description, std::string("split pa"),
                  std::string("n"))
    ->Unit(benchmark::kMicrosecond);
// The trailing space makes the timed "d" a word of its own: "ctrl shift d".
BENCHMARK_CAPTURE(KeystrokeInTheShortcutsSearch, keystroke, std::string("ctrl shift "),
                  std::string("d"))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
