#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/completion/generator_runs/generator_runner.h"
#include "app/editor/view/editor_view.h"
#include "app/services/server/server_api.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/settings/workflows/generated_workflows.h"
#include "app/terminal/elements/pane_size_info.h"
#include "app/terminal/event_loop/event_loop.h"
#include "app/terminal/event_loop/notifier.h"
#include "app/terminal/history_search/history_search_view.h"
#include "app/terminal/input/command_assist.h"
#include "app/terminal/input/input_action.h"
#include "app/terminal/input/input_event.h"
#include "app/terminal/input/input_suggestions.h"
#include "app/terminal/input/input_suggestions_mode.h"
#include "app/terminal/model/session/history.h"
#include "app/terminal/model/session/sessions.h"
#include "app/terminal/model/session/shell.h"
#include "app/terminal/model/session/terminal_model.h"
#include "app/terminal/voltron/voltron.h"
#include "app/terminal/workflows/workflow_command_fill.h"
#include "app/terminal/workflows/workflows_more_info_view.h"
#include "app/terminal/workflows/workflows_view.h"
#include "ui/common/context.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::terminal::input {

// The pane's place in its split; only Unfocused changes how the input looks.
enum class SplitPaneState : std::uint8_t {
  Focused = 0,
  Unfocused = 1,
  Maximized = 2,
  NotSplit = 3
};

// The shell session behind the input, as the terminal view learnt it.
struct ActiveSession {
  std::optional<SessionId> session_id;
  std::optional<std::string> working_directory;
};

// What the input is built from; the terminal view hands it over.
struct InputParts {
  SharedTerminalModel model;
  std::shared_ptr<SharedNotifier> pty_sender;
  watch::Receiver<settings::Settings> settings;
  watch::Receiver<settings::Lifecycle> lifecycle;
  tty::Shell shell = tty::Shell::Zsh;
  std::shared_ptr<const server::ServerApi> server_api;
  vuvodo::ModelHandle<History> history;
  vuvodo::ModelHandle<Sessions> sessions;
  PaneSizeInfo size_info;
  std::shared_ptr<const CommandAssist> command_assist = std::make_shared<CompletionEngine>();
  // The built-in workflow catalogue, read when the input is made.
  std::function<std::vector<workflows::Workflow>()> built_in_workflows =
      workflows::generated_workflows::workflows;
  // The user's team workflows for the workflows panel; none without teams.
  workflows::view::TeamWorkflowsSource team_workflows = {};
};

// A workflow inserted into the editor, its arguments visited in turn by shift-Tab.
struct SelectedWorkflowState {
  workflows::view::WorkflowSource source = workflows::view::WorkflowSource::BuiltIn;
  vuvodo::ViewHandle<workflows::view::WorkflowsMoreInfoView> more_info_view;
  std::map<std::size_t, std::vector<std::size_t>> argument_occurrences;
  workflows::view::ArgumentRanges argument_ranges;
  workflows::Workflow workflow;
};

// How a completion request started.
enum class TabPressed : std::uint8_t { Pressed, WhileTyping };

// A Tab answer held back while the generators of its request run. Quick ones make it whole
// before anything shows; slower ones join the menu that shows what was ready.
inline constexpr std::chrono::milliseconds kTabWaitsForGenerators{100};
struct HeldTabAnswer {
  std::uint64_t request = 0;
  TabPressed pressed = TabPressed::Pressed;
  std::optional<completion::SuggestionResults> ready;
  editor::ModelSnapshot snapshot;
  // The menu shows `ready`; the generators' values join it.
  bool shown = false;
};

// The command line of one terminal session: the prompt, the multi-line editor the command is
// typed into, the history menu and ghost-text suggestions. On Enter it writes the command to
// the session's shell in the form that shell expects and records it in the history.
class Input {
 public:
  using Event = input::Event;
  using Action = InputAction;
  using Cx = vuvodo::ViewContext<Input>;
  using Model = base::FairMutex<TerminalModel>;

  static Input create(InputParts parts, Cx& cx);

  // View.
  static std::string_view ui_name() { return "Input"; }
  // Locks the model once for the whole frame; the parts below take it locked.
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  vuvodo::ElementBox render_locked(const TerminalModel& locked_model,
                                   const settings::Settings& current,
                                   const vuvodo::AppContext& cx) const;
  vuvodo::ElementBox render_prompt_area(const TerminalModel& locked_model,
                                        const settings::Settings& current,
                                        const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  static vuvodo::Context default_keymap_context();
  vuvodo::Context keymap_context(const vuvodo::AppContext& cx) const;

  // Typed actions and the editor's events (input_events.cc).
  void handle_action(const InputAction& action, Cx& cx);
  void handle_editor_event(const editor::EditorViewEvent& event, Cx& cx);
  void handle_settings_update(const settings::Settings& next, const settings::Settings& previous,
                              Cx& cx);
  void focus_input_box(Cx& cx);
  // A cursor where a completion could go: some text, one selection that is not a select-all,
  // no mouse selection under way.
  bool cursor_positioned_for_completion(const vuvodo::AppContext& cx) const;
  void navigate_with(editor::NavigationKey key, Cx& cx);

  // Running commands (input_execute.cc).
  void try_execute_command(std::string_view text, Cx& cx);
  // Return in the editor: the command runs now, or, while the shell cannot take it yet (it is
  // still starting, or commands wait before it), waits for a prompt of its own, in order, and
  // the editor is free for what follows.
  void run_or_keep_editor_command(Cx& cx);
  // The command has left the editor: menus close and a selected workflow is done.
  void command_left_editor(Cx& cx);
  // With the model already locked by the caller; false when nothing was run. With
  // `keys_follow` keys typed from now on go to the shell, behind the command.
  bool execute_command(TerminalModel& model, std::string_view text, bool keys_follow, Cx& cx);
  bool is_session_bootstrapped(const vuvodo::AppContext& cx) const;
  // The active session is one the history knows.
  bool knows_session(const vuvodo::AppContext& cx) const;
  // False when the session's I/O thread has gone (EventLoopClosed is emitted then).
  bool write_to_pty(std::string bytes, Cx& cx);
  void system_insert(std::string_view text, Cx& cx);
  void user_replace_editor_text(std::string_view text, Cx& cx);
  // Keys the shell held for the user go in front of what the input holds, as typed.
  void insert_typed_ahead(std::string_view text, Cx& cx);
  void set_pending_command(std::string text, Cx& cx);
  void execute_pending_command(Cx& cx);

  // The history menu (input_history_menu.cc).
  void editor_up(Cx& cx);
  void editor_down(Cx& cx);
  void close_input_suggestions(Cx& cx);
  void open_history_menu(bool fuzzy, Cx& cx);
  // The text and cursor the history menu replaced.
  void restore_saved_text(Cx& cx);
  void handle_suggestions_event(const SuggestionsEvent& event, Cx& cx);
  vuvodo::ElementBox render_input_suggestions_menu(const settings::Settings& settings) const;

  // Tab completion (input_tab_completion.cc).
  void input_tab(Cx& cx);
  void open_tab_completions(TabPressed pressed, Cx& cx);
  void on_tab_autocomplete_results(const std::optional<completion::SuggestionResults>& results,
                                   TabPressed pressed, const editor::ModelSnapshot& snapshot,
                                   Cx& cx);
  // One round of a Tab request's answer, `complete` once its generators have all given theirs;
  // false when the request no longer matters.
  bool on_tab_round(std::uint64_t request, TabPressed pressed,
                    const editor::ModelSnapshot& snapshot,
                    std::optional<completion::SuggestionResults> results, bool complete, Cx& cx);
  // Shows what was ready of a request whose generators still run.
  void show_held_tab_answer(std::uint64_t request, Cx& cx);
  void open_tab_completion_menu(const completion::SuggestionResults& results,
                                std::string query_prefix, TabPressed pressed, Cx& cx);
  // Puts a completion in place of the word from `start`; `closes` is the quote that the word
  // opened, which a closing quote after the cursor (typed or paired by the editor) ends already.
  void insert_completion_result_into_editor(std::string_view completion, std::size_t start,
                                            std::optional<char> closes, Cx& cx);
  // Refilters the open completion menu by what is typed; true when it must close instead.
  bool update_tab_completion_menu(Cx& cx);
  bool should_show_completions_by_default(const vuvodo::AppContext& cx) const;

  // The command inspector (input_command_inspector.cc): explains the word under `offset`.
  void show_x_ray_at_offset(std::size_t offset, bool announce, Cx& cx);

  // The panel over the input and inserted workflows (input_voltron.cc).
  void select_and_refresh_voltron(VoltronItem item, Cx& cx);
  void handle_workflows_event(const workflows::view::WorkflowsViewEvent& event, Cx& cx);
  void handle_history_search_event(const history_search::HistorySearchEvent& event, Cx& cx);
  void handle_command_search_event(
      const workflows::natural_language_search_view::NaturalLanguageSearchEvent& event, Cx& cx);
  void handle_voltron_event(const voltron::VoltronEvent& event, Cx& cx);
  void input_shift_tab(Cx& cx);
  void clear_current_workflow(Cx& cx);
  // Selects every occurrence of the info box's argument while the highlights are intact.
  void select_current_workflow_argument(Cx& cx);
  void close_voltron(Cx& cx);

  // Ghost text (input_autosuggestion.cc).
  void maybe_generate_autosuggestion(Cx& cx);
  void on_autosuggestion_result(const std::string& text, const std::optional<std::string>& proposal,
                                Cx& cx);

  // The session's commands, oldest first; none without a known session.
  std::vector<std::string_view> session_commands(const vuvodo::AppContext& cx) const;
  std::optional<completion::SessionContext> completion_session_context(
      const vuvodo::AppContext& cx) const;
  std::string editor_text(const vuvodo::AppContext& cx) const;

  SharedTerminalModel model;
  std::shared_ptr<SharedNotifier> pty_sender;
  watch::Receiver<settings::Settings> settings;
  vuvodo::ViewHandle<editor::EditorView> editor;
  std::shared_ptr<const server::ServerApi> server_api;
  vuvodo::ViewHandle<InputSuggestions> input_suggestions;
  InputSuggestionsMode suggestions_mode;
  vuvodo::ModelHandle<History> history;
  vuvodo::ModelHandle<Sessions> sessions;
  std::optional<ActiveSession> active_session;
  std::shared_ptr<const CommandAssist> command_assist;
  // The inspector's explanation of the word it was last asked about.
  std::shared_ptr<const completion::CommandDescription> command_x_ray;
  // Counts the editor's edits: background answers made for an older text are dropped.
  std::uint64_t buffer_version = 0;
  vuvodo::EntityId view_id;
  PaneSizeInfo size_info;
  vuvodo::ViewHandle<workflows::view::WorkflowsView> workflows_view;
  vuvodo::ViewHandle<history_search::HistorySearchView> history_search_view;
  vuvodo::ViewHandle<workflows::natural_language_search_view::NaturalLanguageSearchView>
      natural_language_view;
  // Made only when a feature is on.
  std::optional<vuvodo::ViewHandle<voltron::Voltron>> voltron;
  std::optional<SelectedWorkflowState> workflows_state;
  tty::Shell shell;
  SplitPaneState split_pane_state = SplitPaneState::NotSplit;
  bool voltron_open = false;
  bool has_pending_command = false;
  bool has_typed = false;
  // Commands that wait for the shell behind the one the editor may hold (`has_pending_command`):
  // pending commands set while one already waited, and commands entered before the shell could
  // take them. Each runs at a ready prompt of its own, in order.
  std::deque<std::string> queued_pending_commands;
  // Tab requests so far: a round of an older one is dropped.
  std::uint64_t tab_requests = 0;
  std::optional<HeldTabAnswer> held_tab_answer;
  // The generators that the newest request of each kind runs; a newer request stops them.
  completion::RunningGenerators tab_generators;
  completion::RunningGenerators ghost_text_generators;
  completion::RunningGenerators inspector_generators;
};

// What the screen reader hears after "Command Input.": how to run, leave and come back.
std::string command_input_help();

// "Command Input." with its help text, on focus and FocusInputBox.
void announce_focus(vuvodo::MutableAppContext& cx);

}  // namespace vorn::terminal::input
