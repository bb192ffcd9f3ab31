// A real editor in a window under Xvfb, driven by xdotool as a user's keyboard and mouse would:
// typing with ghost text, a click, double and triple clicks, a drag that autoscrolls and the
// wheel.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/window_scenario.h"
#include "app/editor/view/editor_bindings.h"
#include "app/editor/view/editor_host_test_support.h"
#include "app/editor/view/editor_view.h"
#include "base/subprocess.h"
#include "ui/core/action_registry.h"
#include "ui/platform/linux/desktop/linux_platform.h"
#include "ui/platform/linux/window/gl_driver_for_tests.h"
#include "ui/platform/linux/window/sdl_window.h"

// Last: Xlib's macros clash with gtest's names.
#include <SDL_syswm.h>

namespace vorn::editor {
namespace {

using namespace std::chrono_literals;
using e2e::check;

// What the editor holds at one moment.
struct Snapshot {
  std::string text;
  std::vector<std::pair<std::size_t, std::size_t>> selections;  // (tail, head)
  std::optional<std::string> ghost_text;
  float scroll_y = 0;
};

std::string lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += fmt::format("line {:02} word\n", i);
  return text;
}

class Scenario {
 public:
  Scenario(vuvodo::App app, std::shared_ptr<vuvodo::linux_platform::LinuxPlatform> platform)
      : app_(std::move(app)), platform_(std::move(platform)) {}

  // Opens the window with an empty editor offering "echo hello"; returns the X window id.
  std::string open() {
    settings_.emplace(watch::channel(testing::editor_settings(app_)));
    lifecycle_.emplace(watch::channel(settings::Lifecycle{}));
    auto added = app_.update([&](vuvodo::MutableAppContext& store) {
      return store.add_window<testing::EditorHost>(
          vuvodo::platform::WindowStyle::Normal, vuvodo::RectF{{0, 0}, {400, 200}},
          [&](vuvodo::ViewContext<testing::EditorHost>& cx) {
            auto buffer =
                cx.add_model<Buffer>([](vuvodo::ModelContext<Buffer>&) { return Buffer(0, ""); });
            auto editor = cx.add_typed_action_view<EditorView>([&](EditorView::Cx& editor_cx) {
              return EditorView::for_buffer(buffer, std::nullopt, settings_->receiver,
                                            lifecycle_->receiver, false, editor_cx);
            });
            return testing::EditorHost{std::move(editor), {400, 150}, false};
          });
    });
    editor_.emplace(app_.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(added.root_view).editor; }));
    lifecycle_->sender.update_without_waiting(
        [&](settings::Lifecycle& value) { value = settings::Lifecycle{added.window_id, false}; });
    update([](EditorView& view, EditorView::Cx& cx) {
      cx.focus_self();
      view.set_autosuggestion("echo hello", cx);
    });
    auto* window = dynamic_cast<vuvodo::linux_platform::SdlWindow*>(added.platform_window.get());
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window->sdl_window(), &info)) return "";
    window_ = added.platform_window;
    return std::to_string(info.info.x11.window);
  }

  template <typename F>
  void update(F&& f) {
    app_.update([&](vuvodo::MutableAppContext& store) { editor_->update(store, f); });
  }

  // From the driver thread: runs `f` on the main thread and waits for it.
  template <typename F>
  auto on_main(F f) {
    return e2e::on_main_thread(*platform_, std::move(f));
  }

  Snapshot snapshot() {
    return on_main([this] {
      return app_.update([&](vuvodo::MutableAppContext& store) {
        const EditorView& view = store.view(*editor_);
        Snapshot s;
        s.text = view.buffer_text(store);
        for (const Selection& selection : view.model(store).selections()) {
          const auto [head, tail] = selection.to_offset(view.model(store).buffer(store));
          s.selections.emplace_back(tail, head);
        }
        if (view.autosuggestion_state()) s.ghost_text = view.autosuggestion_state()->ghost_text;
        s.scroll_y = view.scroll_state()->scroll_position().y;
        return s;
      });
    });
  }

  void terminate() {
    platform_->run_on_main_thread([this] {
      editor_.reset();
      platform_->app().terminate();
    });
  }

 private:
  vuvodo::App app_;
  std::shared_ptr<vuvodo::linux_platform::LinuxPlatform> platform_;
  std::optional<watch::Channel<settings::Settings>> settings_;
  std::optional<watch::Channel<settings::Lifecycle>> lifecycle_;
  std::optional<vuvodo::ViewHandle<EditorView>> editor_;
  std::shared_ptr<vuvodo::platform::Window> window_;
};

// Every failed check, printed by the child at its end.

void xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  auto ran = base::run_process(arguments);
  check(ran && ran->succeeded(), "xdotool " + arguments[1]);
  std::this_thread::sleep_for(150ms);
}

void drive(Scenario& scenario, const std::string& xid) {
  const float line = 13 * 1.2f;
  const auto cell = [&](int row, int column) {
    // Hack at 13 px is about 7.8 px per character.
    return std::pair(std::to_string(static_cast<int>(column * 7.83f + 4)),
                     std::to_string(static_cast<int>(row * line + line / 2)));
  };
  const auto move_to = [&](int row, int column) {
    auto [x, y] = cell(row, column);
    xdotool({"mousemove", "--window", xid, x, y});
  };
  xdotool({"windowfocus", "--sync", xid});

  // Typing follows the ghost text; End accepts the rest.
  xdotool({"type", "--delay", "40", "ec"});
  Snapshot typed = scenario.snapshot();
  check(typed.text == "ec", "typed text: " + typed.text);
  check(typed.ghost_text == "ho hello", "ghost text after typing");
  xdotool({"key", "End"});
  check(scenario.snapshot().text == "echo hello", "End accepts the ghost text");

  scenario.on_main([&] {
    scenario.update([](EditorView& view, EditorView::Cx& cx) {
      view.set_buffer_text(lines(40), cx);
      view.move_cursor_to_point({0, 0}, cx);
    });
    return 0;
  });

  // A click at row 2, column 3; a double click selects the word, a triple click the line.
  move_to(2, 3);
  xdotool({"click", "1"});
  const std::size_t row = std::string("line 00 word\n").size();
  check(scenario.snapshot().selections ==
            std::vector<std::pair<std::size_t, std::size_t>>{{2 * row + 3, 2 * row + 3}},
        "click places the cursor");
  std::this_thread::sleep_for(600ms);  // so the next clicks do not count with this one
  move_to(1, 9);
  xdotool({"click", "--repeat", "2", "--delay", "60", "1"});
  check(scenario.snapshot().selections ==
            std::vector<std::pair<std::size_t, std::size_t>>{{row + 8, row + 12}},
        "double click selects the word");
  std::this_thread::sleep_for(600ms);
  move_to(3, 2);
  xdotool({"click", "--repeat", "3", "--delay", "60", "1"});
  check(scenario.snapshot().selections ==
            std::vector<std::pair<std::size_t, std::size_t>>{{3 * row, 4 * row - 1}},
        "triple click selects the line");
  std::this_thread::sleep_for(600ms);

  // A drag from row 0 to below the editor selects downwards and scrolls.
  move_to(0, 0);
  xdotool({"mousedown", "1"});
  for (int y = 120; y <= 190; y += 10)
    xdotool({"mousemove", "--window", xid, "60", std::to_string(y)});
  xdotool({"mouseup", "1"});
  Snapshot dragged = scenario.snapshot();
  check(dragged.scroll_y > 1, fmt::format("the drag scrolls (y {})", dragged.scroll_y));
  check(dragged.selections.size() == 1 && dragged.selections[0].first == 0 &&
            dragged.selections[0].second > 10 * row,
        "the drag selects past the first screen");

  // The wheel scrolls back up by whole lines.
  move_to(2, 2);
  xdotool({"click", "4"});
  xdotool({"click", "4"});
  Snapshot wheeled = scenario.snapshot();
  check(wheeled.scroll_y < dragged.scroll_y,
        fmt::format("the wheel scrolls up (y {})", wheeled.scroll_y));
}

[[noreturn]] void run_scenario() {
  e2e::run_window_scenario(
      "Vorn editor",
      [](vuvodo::App& app, std::shared_ptr<vuvodo::linux_platform::LinuxPlatform>& platform) {
    app.update([](vuvodo::MutableAppContext& store) { store.add_typed_action<EditorView>(); });
    register_bindings(app, {});
        return std::make_unique<Scenario>(app, platform);
      },
      [](Scenario& scenario) { return e2e::drive_opened_window(scenario, drive); });
}

TEST(EditorWindowScenario, TypingClicksDragsAndTheWheelUnderXvfb) {
  e2e::expect_scenario_passes_under_xvfb(run_scenario);
}

}  // namespace
}  // namespace vorn::editor
