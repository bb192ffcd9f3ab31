/*
 * Builds the command input with its child views and handles its focus, settings changes and
 * session lookups. Input::create makes the editor, menus and panel, and routes their events to
 * handler methods of the Input. Focus goes to the editor or to the open panel, depending on
 * voltron_open. The session lookups start from active_session, which is empty at first, so they
 * give nothing until it is set.
 */
#include "app/terminal/input/input.h"

#include <fmt/format.h>

#include <utility>

#include "app/config/flag_states.h"
#include "app/editor/buffer.h"
#include "ui/common/linux_key_bindings.h"
#include "ui/core/action_registry.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::terminal::input {
namespace {

using vuvodo::ui_components::accessibility_content;
using vuvodo::ui_components::AccessibilityRole;
using workflows::natural_language_search_view::NaturalLanguageSearchEvent;
using workflows::natural_language_search_view::NaturalLanguageSearchView;

// Pairing needs both the feature flag and the user's setting. Input::create and
// handle_settings_update both ask here, so new and already open editors follow the same rule.
bool autoclose_symbols(const settings::Settings& settings) {
  return features::is_enabled(features::FeatureFlag::AutocompleteQuotes) &&
         settings.autocomplete_symbols;
}

}  // namespace

std::string command_input_help() {
  return fmt::format(
      "Input your shell command, press enter to execute. Press {} to navigate to output of "
      "previously executed commands. Press {} to re-focus command input.",
      vuvodo::displayed_binding("cmd-up"), vuvodo::displayed_binding("cmd-l"));
}

void announce_focus(vuvodo::MutableAppContext& cx) {
  cx.announce_action(
      accessibility_content("Command Input.", command_input_help(), AccessibilityRole::Textarea));
}

// The child views and subscriptions are made before the Input itself exists, so the callbacks
// receive the Input as an argument and capture nothing. The builders below read `parts` or copy
// from it; its members are moved out in the return statement, and moving one earlier would leave a
// later builder with an emptied value.
Input Input::create(InputParts parts, Cx& cx) {
  // Each change brings both the new and the previous settings, which lets the handler react to
  // what differs.
  cx.spawn_stream_local(
      parts.settings.subscribe(),
      [](Input& input, watch::ValueChange<settings::Settings> change, Cx& cx) {
        input.handle_settings_update(*change.next, *change.previous, cx);
      },
      [](Input&, Cx&) {});

  // The Input keeps no handle to this buffer; it reaches the text through the editor view, as
  // editor_text does.
  auto buffer = cx.add_model<editor::Buffer>(
      [](vuvodo::ModelContext<editor::Buffer>&) { return editor::Buffer(0, ""); });
  // `current` refers into this snapshot, so the snapshot has to stay alive while the editor is
  // being built.
  const auto snapshot = parts.settings.read();
  const settings::Settings& current = *snapshot;
  auto command_editor =
      cx.add_typed_action_view<editor::EditorView>([&](editor::EditorView::Cx& editor_cx) {
        editor::EditorView view =
            editor::EditorView::for_buffer(buffer, std::nullopt, parts.settings, parts.lifecycle,
                                           /*navigation_as_events=*/true, editor_cx);
        view.uses_line_height_setting = true;
        view.size_to_content = true;
        view.autoclose_symbols = autoclose_symbols(current);
        return view;
      });
  cx.subscribe_to_view(
      command_editor,
      [](Input& input, const vuvodo::ViewHandle<editor::EditorView>&,
         const editor::EditorViewEvent& event, Cx& cx) { input.handle_editor_event(event, cx); });

  auto suggestions = cx.add_typed_action_view<InputSuggestions>([&](InputSuggestions::Cx& menu_cx) {
    return InputSuggestions::create(parts.settings, menu_cx);
  });
  cx.subscribe_to_view(suggestions, [](Input& input, const vuvodo::ViewHandle<InputSuggestions>&,
                                       const SuggestionsEvent& event,
                                       Cx& cx) { input.handle_suggestions_event(event, cx); });

  auto workflows_view = cx.add_typed_action_view<workflows::view::WorkflowsView>(
      [&](workflows::view::WorkflowsView::Cx& view_cx) {
        return workflows::view::WorkflowsView::create({.settings = parts.settings,
                                                       .server_api = parts.server_api,
                                                       .built_in = parts.built_in_workflows(),
                                                       .natural_language_search = true,
                                                       .team_workflows = parts.team_workflows},
                                                      view_cx);
      });
  cx.subscribe_to_view(workflows_view, [](Input& input, const auto&,
                                          const workflows::view::WorkflowsViewEvent& event,
                                          Cx& cx) { input.handle_workflows_event(event, cx); });
  auto history_search_view = cx.add_typed_action_view<history_search::HistorySearchView>(
      [&](history_search::HistorySearchView::Cx& view_cx) {
        return history_search::HistorySearchView::create(parts.settings, view_cx);
      });
  cx.subscribe_to_view(
      history_search_view,
      [](Input& input, const auto&, const history_search::HistorySearchEvent& event, Cx& cx) {
        input.handle_history_search_event(event, cx);
      });
  auto natural_language_view =
      cx.add_typed_action_view<NaturalLanguageSearchView>([&](NaturalLanguageSearchView::Cx&) {
        return NaturalLanguageSearchView(parts.settings, parts.server_api);
      });
  cx.subscribe_to_view(natural_language_view,
                       [](Input& input, const auto&, const NaturalLanguageSearchEvent& event,
                          Cx& cx) { input.handle_command_search_event(event, cx); });
  // The panel's features in panel order, each while its flag is on.
  std::vector<voltron::VoltronFeatureView> features;
  // The order of these checks is the order in the panel. The handles are copied into the list, so
  // the panel and the Input refer to the same views. All three views exist even when their flags
  // are off, because the Input holds them as plain handles and not as optional ones.
  if (features::is_enabled(features::FeatureFlag::VoltronCtrlR)) {
    features.push_back({history_search_view, VoltronItem::History});
  }
  if (features::is_enabled(features::FeatureFlag::Workflows)) {
    features.push_back({workflows_view, VoltronItem::Workflows});
  }
  if (features::is_enabled(features::FeatureFlag::OpenAI)) {
    features.push_back({natural_language_view, VoltronItem::AiCommands});
  }
  std::optional<vuvodo::ViewHandle<voltron::Voltron>> panel;
  // With all three flags off no panel is made and `voltron` stays empty, so code that uses it has
  // to check first, as on_focus does.
  if (!features.empty()) {
    panel = cx.add_typed_action_view<voltron::Voltron>([&](voltron::Voltron::Cx& panel_cx) {
      return voltron::Voltron::create(parts.settings, parts.lifecycle, std::move(features),
                                      panel_cx);
    });
    cx.subscribe_to_view(*panel, [](Input& input, const auto&, const voltron::VoltronEvent& event,
                                    Cx& cx) { input.handle_voltron_event(event, cx); });
  }

  // Designated initialisers must follow the order in which the class declares its members, so a
  // new field goes in the same place in both.
  return Input{
      .model = std::move(parts.model),
      .pty_sender = std::move(parts.pty_sender),
      .settings = std::move(parts.settings),
      .editor = std::move(command_editor),
      .server_api = std::move(parts.server_api),
      .input_suggestions = std::move(suggestions),
      .suggestions_mode = suggestions_mode::Closed{},
      .history = std::move(parts.history),
      .sessions = std::move(parts.sessions),
      .active_session = std::nullopt,
      .command_assist = std::move(parts.command_assist),
      .command_x_ray = nullptr,
      .buffer_version = 0,
      .view_id = cx.view_id(),
      .size_info = parts.size_info,
      .workflows_view = std::move(workflows_view),
      .history_search_view = std::move(history_search_view),
      .natural_language_view = std::move(natural_language_view),
      .voltron = std::move(panel),
      .workflows_state = std::nullopt,
      .shell = parts.shell,
      .split_pane_state = SplitPaneState::NotSplit,
      .voltron_open = false,
      .has_pending_command = false,
      .has_typed = false,
      .queued_pending_commands = {},
      .tab_requests = 0,
      .held_tab_answer = std::nullopt,
      .tab_generators = {},
      .ghost_text_generators = {},
      .inspector_generators = {},
  };
}

vuvodo::Context Input::default_keymap_context() {
  vuvodo::Context context;
  context.set.insert("Input");
  return context;
}

// Adds "VoltronActive" while the panel is open, so that key bindings can tell the open panel from
// the bare input.
vuvodo::Context Input::keymap_context(const vuvodo::AppContext&) const {
  vuvodo::Context context = default_keymap_context();
  if (voltron_open) context.set.insert("VoltronActive");
  return context;
}

// An open panel takes the focus and nothing is announced for the command input. If voltron_open is
// set but there is no panel, control falls through to the editor, and focus_input_box clears the
// flag.
void Input::on_focus(Cx& cx) {
  if (voltron_open && voltron) {
    cx.focus(*voltron);
    return;
  }
  focus_input_box(cx);
  announce_focus(cx.app());
}

// Clearing voltron_open is what makes the move last: if it stayed set, the next on_focus would
// hand the focus back to the panel. The flag also feeds keymap_context, so the panel's key context
// ends here too.
void Input::focus_input_box(Cx& cx) {
  voltron_open = false;
  cx.notify();
  cx.focus(editor);
  cx.notify();
}

// Acts on the differences between the two settings: a change that touches neither autosuggestions
// nor symbol pairing just causes a redraw.
void Input::handle_settings_update(const settings::Settings& next,
                                   const settings::Settings& previous, Cx& cx) {
  // This runs on the change from on to off, to remove ghost text that is already showing. Turning
  // the setting on needs no step here.
  if (previous.autosuggestions && !next.autosuggestions) {
    cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
      view.clear_autosuggestion(editor_cx);
    });
  }
  // Every open pane follows the switch at once, not only panes opened after it.
  if (next.autocomplete_symbols != previous.autocomplete_symbols) {
    // The editor holds its own copy of this switch, set when it was created, so the new value has
    // to be pushed into it. It goes through autoclose_symbols again: with the feature flag off,
    // turning the setting on still gives false.
    cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx&) {
      view.autoclose_symbols = autoclose_symbols(next);
    });
  }
  // Redraws for changes not handled above as well, such as a new font size.
  cx.notify();
}

std::string Input::editor_text(const vuvodo::AppContext& cx) const {
  return cx.view(editor).buffer_text(cx);
}

// The result is empty both when no session is active and when the history does not know its id, so
// callers cannot tell these cases from a session without commands. The string views do not own
// their text and must not outlive the storage they point into.
std::vector<std::string_view> Input::session_commands(const vuvodo::AppContext& cx) const {
  if (!active_session || !active_session->session_id) return {};
  return cx.model(history)
      .commands(*active_session->session_id)
      .value_or(std::vector<std::string_view>{});
}

// Gathers what completion needs to know about the active session. It gives nothing unless the
// session id and working directory are both set and the id is found in Sessions, so a caller has
// to handle an empty result, for example before a session has been reported.
std::optional<completion::SessionContext> Input::completion_session_context(
    const vuvodo::AppContext& cx) const {
  if (!active_session || !active_session->session_id || !active_session->working_directory) {
    return std::nullopt;
  }
  const Sessions& known = cx.model(sessions);
  const auto found = known.find(*active_session->session_id);
  if (found == known.end()) return std::nullopt;
  const Session& session = found->second;
  completion::SessionContext context;
  // This copies the session into shared const storage, so the context does not depend on the entry
  // in Sessions staying in place after this call.
  context.session = std::make_shared<const Session>(session);
  context.shell = tty::quoting_kind(session.shell());
  context.shell_options = session.shell_options();
  // remote() gives a null pointer for a session that is not remote. In that case is_remote and
  // remote_home keep their defaults.
  if (const SSHSession* remote = session.host_info().remote()) {
    context.is_remote = true;
    context.remote_home = remote->home_dir;
  }
  context.environment_variable_names = session.environment_variable_names();
  context.aliases.assign(session.aliases().begin(), session.aliases().end());
  context.function_names = session.function_names();
  context.external_commands = session.external_commands();
  context.command_registry = completion::GLOBAL_REGISTRY();
  // The dereference relies on the check at the top, which has already returned when there is no
  // working directory.
  context.working_directory = *active_session->working_directory;
  return context;
}

}  // namespace vorn::terminal::input
