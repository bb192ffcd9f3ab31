/*
 * Builds a host window around one editor over a fresh buffer, then lets a test drive it and look
 * at the result. Input goes in as updates of the view, as window events or through the lifecycle
 * channel; text, selections, collected events and the scene come out. The helpers that focus,
 * activate, send or draw also run the platform until idle, so work they queue is done on return,
 * while update and act do not. Members are declared in the order they depend on each other: the
 * app is made from the platform, the settings channel from the app.
 */
#pragma once

// An editor view in a headless window of a real App, with real fonts, for the view's and the
// element's tests: it records the view's events and draws frames on demand.

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/editor/view/editor_host_test_support.h"
#include "app/editor/view/editor_view.h"
#include "app/settings/fonts/builtin_font_families.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/core/action_registry.h"
#include "ui/core/app.h"
#include "ui/elements/child_view.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/flex.h"
#include "ui/platform/headless/headless_platform.h"
#include "ui/platform/headless/headless_window.h"

namespace vorn::editor::testing {

using Events = std::shared_ptr<std::vector<EditorViewEvent>>;

// `size` and `auto_height` go to the EditorHost around the editor; the rest shapes the buffer or
// the view.
struct EditorViewOptions {
  std::string text;
  vuvodo::Vector2F size{400, 150};
  bool navigation_as_events = false;
  bool single_line = false;
  std::optional<float> font_size_override = std::nullopt;
  bool auto_height = false;
};

class EditorViewFixture {
 public:
  explicit EditorViewFixture(EditorViewOptions options = {})
      : settings_channel(watch::channel(editor_settings(app))),
        lifecycle_channel(watch::channel(settings::Lifecycle{})) {
    auto added = app.add_window<EditorHost>(
        vuvodo::platform::WindowStyle::Normal, [&](vuvodo::ViewContext<EditorHost>& cx) {
          auto buffer = cx.add_model<Buffer>(
              [&](vuvodo::ModelContext<Buffer>&) { return Buffer(0, options.text); });
          auto editor = cx.add_typed_action_view<EditorView>([&](EditorView::Cx& editor_cx) {
            EditorView view = EditorView::for_buffer(
                buffer, options.font_size_override, settings_channel.receiver,
                lifecycle_channel.receiver, options.navigation_as_events, editor_cx);
            // for_buffer takes no such argument, so it is set here, before the view is handed to
            // the app.
            view.single_line = options.single_line;
            return view;
          });
          // The callback holds its own share of the events vector, not a pointer to the fixture,
          // so the vector lives as long as the callback does.
          cx.subscribe_to_view(
              editor,
              [events = events](EditorHost&, const auto&, const EditorViewEvent& event,
                                vuvodo::ViewContext<EditorHost>&) { events->push_back(event); });
          return EditorHost{std::move(editor), options.size, options.auto_height};
        });
    window_id = added.window_id;
    // The editor is created inside the host's builder, so its handle is copied out of the root
    // view once add_window has returned.
    editor_.emplace(app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(added.root_view).editor; }));
    platform_window =
        std::static_pointer_cast<vuvodo::headless::HeadlessWindow>(added.platform_window);
    platform_window->resize({600, 400}, 1);
  }
  // Runs before any member is destroyed, so the app and the platform still exist while the window
  // closes.
  ~EditorViewFixture() { platform_window->close(); }
  // A copy would share platform_window, and the first of the two to be destroyed would close it
  // for both.
  EditorViewFixture(const EditorViewFixture&) = delete;
  EditorViewFixture& operator=(const EditorViewFixture&) = delete;

  // `f(EditorView&, EditorView::Cx&)` as one update of the view.
  template <typename F>
  decltype(auto) update(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return editor().update(store, std::forward<F>(f));
    });
  }
  // Calls the view's handler directly, with no event passing through the window as it does in
  // `send`.
  void act(EditorAction action) {
    update([&](EditorView& view, EditorView::Cx& cx) { view.handle_action(action, cx); });
  }
  // `f(const EditorView&, const AppContext&)`.
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      // The cast gives `f` a const context, so a read cannot change the app through it.
      return f(store.view(editor()), static_cast<const vuvodo::AppContext&>(store));
    });
  }
  std::string text() {
    return read(
        [](const EditorView& view, const vuvodo::AppContext& cx) { return view.buffer_text(cx); });
  }
  // The text once it is `expected`, or as it is after seconds of waiting for the background
  // pool (a paste reads the clipboard there).
  std::string text_becomes(const std::string& expected) {
    // The deadline is real time, although the platform's own clock is manual. On a timeout the
    // current text is returned, so a failed comparison shows what was there.
    platform->run_until([&] { return text() == expected; },
                        std::chrono::steady_clock::now() + std::chrono::seconds(10));
    return text();
  }
  // (tail, head) character offsets of every selection.
  std::vector<std::pair<std::size_t, std::size_t>> selections() {
    return read([](const EditorView& view, const vuvodo::AppContext& cx) {
      std::vector<std::pair<std::size_t, std::size_t>> offsets;
      for (const Selection& selection : view.model(cx).selections()) {
        // to_offset gives the head first and the pair is turned round: tail 5 and head 2 become
        // (5, 2). ModelSnapshot keeps the opposite order.
        const auto [head, tail] = selection.to_offset(view.model(cx).buffer(cx));
        offsets.emplace_back(tail, head);
      }
      return offsets;
    });
  }
  void focus() {
    app.update([&](vuvodo::MutableAppContext& store) {
      editor().update(store, [](EditorView&, EditorView::Cx& cx) { cx.focus_self(); });
    });
    // The blink's first wait starts when the main loop first polls it.
    platform->run_until_idle();
  }
  void activate_window() {
    // Replaces the whole value, so nothing set by an earlier deactivate_window remains.
    lifecycle_channel.sender.update_without_waiting([&](settings::Lifecycle& value) {
      value = settings::Lifecycle{window_id, false};
    });
    platform->run_until_idle();
  }
  void deactivate_window() {
    // Changes the flag alone; the rest of the value stays as activate_window left it.
    lifecycle_channel.sender.update_without_waiting(
        [](settings::Lifecycle& value) { value.is_inactive = true; });
    platform->run_until_idle();
  }
  // The scene of the newest frame.
  const vuvodo::Scene& scene() {
    platform->run_until_idle();
    return *platform_window->last_scene();
  }
  bool send(vuvodo::Event event) {
    const bool handled = platform_window->dispatch_event(std::move(event));
    platform->run_until_idle();
    return handled;
  }
  template <typename E>
  std::size_t count_events() const {
    // Counts over everything collected since construction, as no helper here empties the vector.
    return static_cast<std::size_t>(std::count_if(
        events->begin(), events->end(),
        [](const EditorViewEvent& event) { return std::holds_alternative<E>(event); }));
  }

  std::shared_ptr<vuvodo::headless::HeadlessPlatform> platform =
      std::make_shared<vuvodo::headless::HeadlessPlatform>(
          vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  watch::Channel<settings::Settings> settings_channel;
  watch::Channel<settings::Lifecycle> lifecycle_channel;
  Events events = std::make_shared<std::vector<EditorViewEvent>>();
  vuvodo::WindowId window_id;
  const vuvodo::ViewHandle<EditorView>& editor() const { return *editor_; }

 private:
  std::optional<vuvodo::ViewHandle<EditorView>> editor_;
  std::shared_ptr<vuvodo::headless::HeadlessWindow> platform_window;
};

}  // namespace vorn::editor::testing
