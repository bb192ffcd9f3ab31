#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/editor/view/editor_view.h"
#include "app/services/server/server_api.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/terminal/find/find_action.h"
#include "app/terminal/find/find_event.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::terminal::find {

// One shared hover-and-press state per button, so hovering survives re-rendering.
struct ButtonMouseStates {
  vuvodo::MouseStateHandle previous_match;
  vuvodo::MouseStateHandle next_match;
  vuvodo::MouseStateHandle close;
  vuvodo::MouseStateHandle find_in_block;
  vuvodo::MouseStateHandle case_sensitivity;
  vuvodo::MouseStateHandle regex;
};

// The search field a terminal session shows over its content. It does not search: it turns
// typing, keys and clicks into events for its owner, which runs the search and hands back the
// match count; the bar keeps the focused index for its counter and the screen reader.
class Find {
 public:
  using Event = find::Event;
  using Action = FindAction;
  using Cx = vuvodo::ViewContext<Find>;

  static Find create(watch::Receiver<settings::Settings> settings,
                     std::shared_ptr<const server::ServerApi> server_api,
                     watch::Receiver<settings::Lifecycle> lifecycle, Cx& cx);

  static std::string_view ui_name() { return "Find"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(const FindAction& action, Cx& cx);
  void handle_editor_event(const editor::EditorViewEvent& event, Cx& cx);
  void emit_result_a11y_content(Cx& cx) const;

  // "{focused + 1}/{count}", 0 for the position while nothing is focused.
  std::string counter_text() const;

  vuvodo::ElementBox render_next_match_button(const settings::Settings& settings,
                                              const vuvodo::AppContext& cx, bool hovered,
                                              Direction direction) const;
  vuvodo::ElementBox render_regex_toggle(const settings::Settings& settings,
                                         const vuvodo::AppContext& cx, bool hovered) const;
  vuvodo::ElementBox render_find_within_block_button(const settings::Settings& settings,
                                                     const vuvodo::AppContext& cx,
                                                     bool hovered) const;
  vuvodo::ElementBox render_case_sensitive_button(const settings::Settings& settings,
                                                  const vuvodo::AppContext& cx, bool hovered) const;
  vuvodo::ElementBox render_close_button(const settings::Settings& settings,
                                         const vuvodo::AppContext& cx, bool hovered) const;

  vuvodo::ViewHandle<editor::EditorView> editor;
  watch::Receiver<settings::Settings> settings;
  std::shared_ptr<const server::ServerApi> server_api;
  // Both set by the owner after each search.
  std::size_t match_count = 0;
  // Always below `match_count`; none while there is no match.
  std::optional<std::size_t> focused_match_index{};
  ButtonMouseStates button_mouse_states{};
  bool find_in_block = false;
  bool case_sensitive = false;
  bool regex = false;

 private:
  void navigate(Direction direction, Cx& cx);
};

// The index after one step in `direction` through `count` matches, wrapping at both ends; with
// none focused, either direction focuses the first match.
std::optional<std::size_t> step_focused_index(std::optional<std::size_t> index, std::size_t count,
                                              Direction direction);

}  // namespace vorn::terminal::find
