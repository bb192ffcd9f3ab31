/*
 * Provides a fixture that opens the view in a host and drives it through the same methods its
 * panel would call. Tests call `open` first, since it fills `search`, the handle every other
 * helper dereferences.
 */
#pragma once

// A history search in a headless window of the widget harness, with real fonts. The host logs
// every event the view emits.

#include <string>
#include <utility>
#include <vector>

#include "app/terminal/history_search/history_search_view.h"
#include "app/widgets/testing/widget_fixture.h"
#include "ui/core/action_registry.h"

namespace vorn::terminal::history_search::testing {

template <typename Base>
class HistorySearchFixture : public Base {
 protected:
  using View = HistorySearchView;

  void open(std::vector<std::string> commands, vuvodo::Vector2F size = {420, 200}) {
    // `this->template` is needed because open_host is a member template of a base class that
    // depends on `Base`.
    this->template open_host<View, widget_testing::Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<View, widget_testing::Pick>>& cx) {
          auto view = cx.template add_typed_action_view<View>(
              [&](View::Cx& view_cx) { return View::create(this->settings.receiver, view_cx); });
          // Kept while the host is being built, because the update that loads the commands already
          // goes through this handle.
          search.emplace(view);
          return view;
        },
        size);
    // Loads with no input text, so the query starts empty and every command is listed.
    update([&](View& view, View::Cx& cx) { view.on_load(std::move(commands), std::nullopt, cx); });
  }

  // `f(View&, View::Cx&)` as one update, its effects run.
  template <typename F>
  void update(F&& f) {
    this->app.update(
        [&](vuvodo::MutableAppContext& store) { search->update(store, std::forward<F>(f)); });
    this->platform->run_until_idle();
  }
  template <typename F>
  decltype(auto) read(F&& f) {
    return this->app.update(
        [&](vuvodo::MutableAppContext& store) -> decltype(auto) { return f(store.view(*search)); });
  }

  // The panel's field now holds `text`.
  void type(std::string text) {
    // Hands the text straight to the view as an edit; no real search field takes part.
    update([&](View& view, View::Cx& cx) {
      view.handle_editor_event(editor::view_event::Edited{true}, text, cx);
    });
  }
  void editor_event(editor::EditorViewEvent event) {
    // Passes the view's present query as the field's text, so navigation, Enter and Escape act on
    // the matches already shown.
    update([&](View& view, View::Cx& cx) { view.handle_editor_event(event, view.query, cx); });
  }
  size_t selected() {
    return read([](const View& view) { return view.selected_index; });
  }
  std::optional<std::string> selected_command() {
    return read(
        [](const View& view) { return view.command_history_by_index(view.selected_index); });
  }

  std::optional<vuvodo::ViewHandle<View>> search;
};

}  // namespace vorn::terminal::history_search::testing
