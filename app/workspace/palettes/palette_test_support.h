/*
 * Builds the palette and its children for tests, drives them and reads their state back. A test
 * first fills the sessions or settings, then calls open(), which creates the views, and show(),
 * which selects a mode. After that it sends queries and editor events and reads rows, selection or
 * announcements. Each driving call drains the platform's pending work before it returns, so a read
 * that follows sees the settled state. The view handles are empty until open() has run.
 */
#pragma once

// A palette with its three real children in a headless window of the widget harness. The host
// is the view whose bindings the command palette lists: it handles their `Pick` actions and
// logs them, and logs the palette's events.

#include <string>
#include <utility>
#include <vector>

#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/palettes/palette_view.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "ui/core/action_registry.h"
#include "ui/keymap/binding.h"
#include "ui/keymap/registered_action.h"

namespace vorn::palette::testing {

using widget_testing::Host;
using widget_testing::Pick;

// Makes a session whose prompt is just its working directory. The pane number also sets the group,
// so pane 2 lands in group 102, and the window is 1 until a test changes it.
inline terminal::SessionNavigationData session(std::string prompt, terminal::CommandContext context,
                                               uint64_t pane, std::optional<int> focused_minute) {
  terminal::SessionNavigationData data;
  // Copied here because the next line moves the string away; the two lines can't be swapped.
  data.prompt = prompt;
  data.prompt_elements.working_directory = std::move(prompt);
  data.prompt_elements.working_directory_color = {120, 180, 250, 255};
  data.command_context = std::move(context);
  data.pane_group_id = 100 + pane;
  data.pane_id = pane;
  data.window_id = 1;
  // The minutes count from the clock's epoch, so a larger number means focused more recently.
  // Without a value the session counts as never focused.
  if (focused_minute) {
    data.last_focus_ts = terminal::LocalDateTime(std::chrono::minutes(*focused_minute));
  }
  return data;
}

// The base supplies the app, platform, settings and window, which lets the same palette setup
// serve both plain widget tests and golden image tests.
template <typename Base>
class PaletteFixtureOn : public Base {
 protected:
  using View = PaletteView;
  using HostView = Host<View, Pick>;
  using Base::app;
  using Base::platform;
  using Base::settings;
  using Base::window_id;

  // Bindings in the host's context, registered before the palette opens.
  void register_bindings() {
    app.register_actions({
        vuvodo::RegisteredAction::make("pane:split_right", "Split pane right", Pick{"split right"})
            .with_key_binding("cmd-d")
            .with_context("Host"),
        vuvodo::RegisteredAction::make("pane:split_down", "Split pane down", Pick{"split down"})
            .with_key_binding("shift-cmd-D")
            .with_context("Host"),
        vuvodo::RegisteredAction::make("palette:navigation", "Toggle navigation palette",
                                       Pick{"toggle navigation"})
            .with_key_binding("shift-cmd-P")
            .with_context("Host"),
        vuvodo::RegisteredAction::make("palette:command", "Toggle command palette",
                                       Pick{"toggle command"})
            .with_key_binding("cmd-p")
            .with_context("Host"),
        vuvodo::RegisteredAction::make(
            "tab:first", vuvodo::BindingDescription("activate first tab"), Pick{"first tab"})
            .with_key_binding("ctrl-1")
            .with_context("Host"),
    });
    app.add_bindings({
        vuvodo::Binding::empty("Open file", Pick{"open"}, "Host"),
        // No description: never listed.
        vuvodo::Binding::make("cmd-q", Pick{"quit"}, "Host"),
    });
  }

  // Call this once the sessions are in place and before show() or any of the readers. Passing
  // false for with_other_modes builds the command palette alone and leaves the navigation and
  // launch_configs handles empty, so session_rows() must not be used then.
  void open(bool with_other_modes = true, vuvodo::Vector2F size = {800, 600}) {
    register_bindings();
    resources.emplace(vorn::testing::global_resource_handles(app, settings));
    host = this->template open_host<View, Pick>(
        [&](vuvodo::ViewContext<HostView>& cx) {
          commands = cx.add_view<command_palette::CommandPalette>([&](auto& pcx) {
            // Tells the command palette which actions stand for a palette mode. The names must
            // match the Pick values in register_bindings(); other actions map to no mode.
            return command_palette::CommandPalette::create(
                settings.receiver, resources->server_api,
                [](const vuvodo::Action& action) -> std::optional<PaletteMode> {
                  const Pick* pick = action.downcast<Pick>();
                  if (pick == nullptr) return std::nullopt;
                  if (pick->name == "toggle navigation") return PaletteMode::Navigation;
                  if (pick->name == "toggle command") return PaletteMode::Command;
                  return std::nullopt;
                },
                pcx);
          });
          std::vector<PaletteModeView> others;
          if (with_other_modes) {
            navigation = cx.add_view<navigation_palette::NavigationPalette>([&](auto& pcx) {
              return navigation_palette::NavigationPalette::create(
                  settings.receiver, resources->server_api,
                  [sessions = sessions](const vuvodo::MutableAppContext&) { return *sessions; },
                  pcx);
            });
            launch_configs =
                cx.add_view<launch_config_palette::LaunchConfigPalette>([&](auto& pcx) {
                  return launch_config_palette::LaunchConfigPalette::create(*resources, pcx);
                });
            // Each extra mode comes with the character that selects it at the start of a query.
            // The command palette below has none, as it is the default.
            others.push_back({*navigation, '@', PaletteMode::Navigation});
            others.push_back({*launch_configs, '#', PaletteMode::LaunchConfig});
          }
          auto view = cx.add_typed_action_view<View>([&](View::Cx& vcx) {
            return View::create(settings.receiver, lifecycle.receiver, resources->server_api,
                                {*commands, std::nullopt, PaletteMode::Command}, std::move(others),
                                vcx);
          });
          // Keeps a handle for the helpers below, since the host takes the returned one.
          palette = view;
          return view;
        },
        size);
    platform->run_until_idle();
  }

  // What the workspace does before showing the palette in `mode`.
  void show(PaletteMode mode) {
    app.update([&](vuvodo::MutableAppContext& store) {
      // The command palette lists the bindings of a particular view, so it is pointed at the host,
      // where register_bindings() put them.
      const auto source = std::pair{window_id, host->id()};
      store.update_model(store.view(*commands).binding_source,
                         [&](command_palette::BindingSource& s, auto& mcx) {
                           s.source_view = source;
                           mcx.notify();
                         });
      // Skipped when open() built the command palette alone.
      if (navigation) {
        store.update_view(*navigation, [](navigation_palette::NavigationPalette& palette, auto&) {
          palette.current_session = 1;
        });
        store.update_model(store.view(*navigation).session_source,
                           [&](session_management::SessionSource& s, auto& mcx) {
                             // 101 is the group that session() gives to pane 1, so a test session
                             // made with pane 1 is the one that counts as focused.
                             s.focused = std::tuple{uint64_t{1}, uint64_t{101}, window_id.value};
                             mcx.notify();
                           });
      }
    });
    // Lets the views react to the new sources before the mode changes, so the child is shown with
    // current data.
    platform->run_until_idle();
    // The text is cleared first so that a query or prefix left from an earlier show() can't carry
    // over into the new mode.
    update([&](View& view, View::Cx& cx) {
      view.clear_editor(cx);
      view.set_child_palette(mode, cx);
      cx.focus_self();
    });
  }

  template <typename F>
  void update(F&& f) {
    app.update(
        [&](vuvodo::MutableAppContext& store) { palette->update(store, std::forward<F>(f)); });
    platform->run_until_idle();
  }
  // Goes through app.update to reach the store but hands f const access only, and doesn't drain
  // pending work afterwards.
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return f(store.view(*palette), static_cast<const vuvodo::AppContext&>(store));
    });
  }

  // The query editor's text becomes `text`, as typing or pasting it would make it.
  void set_query(std::string text) {
    update([&](View& view, View::Cx& cx) {
      // Changes the editor and not the palette, so the palette has to learn of the new text the
      // way it does in use, including any mode prefix in it.
      cx.update_view(view.editor(), [&](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
        editor.set_buffer_text(text, ecx);
      });
    });
  }
  // Hands the event straight to the palette's handler, so no key press or keymap is involved.
  void editor_event(editor::EditorViewEvent event) {
    update([&](View& view, View::Cx& cx) { view.handle_editor_event(event, cx); });
  }
  void down() { editor_event(editor::view_event::Navigate{editor::NavigationKey::Down}); }
  void up() { editor_event(editor::view_event::Navigate{editor::NavigationKey::Up}); }
  void enter() { editor_event(editor::view_event::Enter{}); }

  std::string query() {
    return read([](const View& view, const vuvodo::AppContext& cx) { return view.query(cx); });
  }
  PaletteMode mode() {
    return read([](const View& view, const vuvodo::AppContext&) { return view.active_mode(); });
  }
  size_t selected() {
    return read([](const View& view, const vuvodo::AppContext&) { return view.selected_index; });
  }
  // No value means that no suggestion is set, which differs from a suggestion with empty text.
  std::optional<std::string> ghost_text() {
    return read([](const View& view, const vuvodo::AppContext& cx) -> std::optional<std::string> {
      const auto& state = cx.view(view.editor()).autosuggestion_state();
      if (!state) return std::nullopt;
      return state->ghost_text;
    });
  }
  std::vector<std::string> command_rows() {
    return read([&](const View&, const vuvodo::AppContext& cx) {
      std::vector<std::string> rows;
      for (const auto& item : cx.view(*commands).filtered_items) {
        rows.push_back(item.binding.description.in_context(std::nullopt));
      }
      return rows;
    });
  }
  std::vector<std::string> session_rows() {
    return read([&](const View&, const vuvodo::AppContext& cx) {
      std::vector<std::string> rows;
      for (const auto& item : cx.view(*navigation).filtered_items) {
        rows.push_back(item.session.prompt);
      }
      return rows;
    });
  }
  // Returns an empty string when nothing has been announced yet. Announcements accumulate, so this
  // may be one from an earlier step.
  std::string last_announcement() {
    const auto& announced = platform->accessibility_contents();
    return announced.empty() ? "" : announced.back().text;
  }

  // Members are destroyed in reverse order, so the view handles below go before the sessions,
  // resources and channel declared above them.
  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  // Optional because it is built from the base's app and settings, which happens in open().
  std::optional<GlobalResourceHandles> resources;
  // Exists from the start, so a test can fill it before open().
  std::shared_ptr<std::vector<terminal::SessionNavigationData>> sessions =
      std::make_shared<std::vector<terminal::SessionNavigationData>>();
  std::optional<vuvodo::ViewHandle<HostView>> host;
  std::optional<vuvodo::ViewHandle<View>> palette;
  std::optional<vuvodo::ViewHandle<command_palette::CommandPalette>> commands;
  std::optional<vuvodo::ViewHandle<navigation_palette::NavigationPalette>> navigation;
  std::optional<vuvodo::ViewHandle<launch_config_palette::LaunchConfigPalette>> launch_configs;
};

using PaletteFixture = PaletteFixtureOn<widget_testing::WidgetTest>;

}  // namespace vorn::palette::testing
