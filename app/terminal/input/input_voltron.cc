// The panel over the input and the workflows it inserts: opening a feature with what the input
// holds, the panel's answers, and shift-Tab through an inserted workflow's arguments.

#include <utility>

#include "app/config/flag_states.h"
#include "app/editor/buffer_chars.h"
#include "app/onboarding/tips/tips_completed.h"
#include "app/services/server/usage_event.h"
#include "app/services/telemetry/telemetry_event.h"
#include "app/settings/settings_setters.h"
#include "app/terminal/input/input.h"
#include "app/terminal/input/workflow_telemetry.h"
#include "ui/core/action_registry.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::terminal::input {
namespace {

using vuvodo::ui_components::AccessibilityRole;
using vuvodo::ui_components::internal_accessibility_content;
using workflows::view::WorkflowsMoreInfoView;

// The background is also the mark by which highlighted_runs finds the arguments again, so an
// argument inserted without one would not be counted.
constexpr base::ColorU kWorkflowArgumentHighlight{0x42, 0xC0, 0xFA, 0x4D};

// The welcome tip each of the panel's features teaches.
tips::TipAction voltron_feature_tip(VoltronItem item) {
  switch (item) {
    case VoltronItem::AiCommands:
      return tips::TipAction::AICommandSearch;
    case VoltronItem::Workflows:
      return tips::TipAction::Workflows;
    case VoltronItem::History:
      return tips::TipAction::HistorySearch;
  }
  // Reached just by a value outside the enumerators. With no default case in the switch, a
  // compiler can still warn when a new feature lacks its tip.
  return tips::TipAction::HistorySearch;
}

// The editor's highlighted runs in text order: the inserted arguments while they are intact.
std::vector<std::pair<std::size_t, std::size_t>> highlighted_runs(const editor::EditorView& view,
                                                                  const vuvodo::AppContext& cx) {
  // The order matters: a run's index here is the rank that argument_occurrences stores. Runs
  // without a background are passed over.
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  editor::TextStyleRuns walk = view.model(cx).buffer(cx).text_style_runs();
  while (std::optional<editor::TextRun> run = walk.next()) {
    if (run->style.background) runs.emplace_back(run->byte_start, run->byte_end);
  }
  return runs;
}

}  // namespace

// Opens the panel at the given feature, or switches it there when it is already open. What the
// panel needs is gathered into one metadata value and handed over in a single update. The two
// calls at the top come first so that editor_text below reads the text as they leave it.
void Input::select_and_refresh_voltron(VoltronItem item, Cx& cx) {
  restore_saved_text(cx);
  close_input_suggestions(cx);

  voltron::VoltronMetadata metadata;
  // The directory is filled in for a known session without a remote host; in every other case it
  // stays unset, since a remote session's path means nothing on this machine.
  if (active_session && active_session->session_id && active_session->working_directory) {
    const Sessions& known = cx.app().model(sessions);
    const auto found = known.find(*active_session->session_id);
    if (found != known.end() && found->second.host_info().remote() == nullptr) {
      metadata.current_directory = active_session->working_directory;
    }
  }
  for (std::string_view command : session_commands(cx.app())) {
    metadata.history_commands.emplace_back(command);
  }
  metadata.input_text = editor_text(cx.app());
  metadata.keymap_context = default_keymap_context();
  // Read before the flag is set below, so the first opening goes without "VoltronActive" and a
  // switch within the open panel carries it.
  if (voltron_open) metadata.keymap_context.set.insert("VoltronActive");

  // Without a panel nothing is marked as open and no tip is recorded, though the saved text has
  // been restored and the suggestions closed by now.
  if (!voltron) return;
  cx.update_view(*voltron, [&](voltron::Voltron& panel, voltron::Voltron::Cx& panel_cx) {
    panel.select_and_refresh_by_name(item, std::move(metadata), panel_cx);
  });
  if (!features::is_enabled(features::FeatureFlag::ResourceCenter)) {
    tips::mark_feature_used(cx.app(), tips::Tip::action(voltron_feature_tip(item)));
  }
  voltron_open = true;
  cx.notify();
}

// Hides the panel and gives the keyboard back to the editor, whose text is left as it is. Calling
// it with the panel already closed does no more than move the focus.
void Input::close_voltron(Cx& cx) {
  voltron_open = false;
  cx.notify();
  cx.focus(editor);
  cx.notify();
}

void Input::handle_voltron_event(const voltron::VoltronEvent&, Cx& cx) { close_voltron(cx); }

void Input::handle_history_search_event(const history_search::HistorySearchEvent& event, Cx& cx) {
  // A chosen command replaces the whole buffer, the typed query included. This branch leaves
  // voltron_open alone; the other events of the search close the panel.
  if (const auto* selected = std::get_if<history_search::event::CommandSelected>(&event)) {
    cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
      view.set_buffer_text(selected->command, editor_cx);
    });
    return;
  }
  close_voltron(cx);
}

void Input::handle_command_search_event(
    const workflows::natural_language_search_view::NaturalLanguageSearchEvent& event, Cx& cx) {
  namespace nl_event = workflows::natural_language_search_view::event;
  if (const auto* insert = std::get_if<nl_event::InputCommand>(&event)) {
    cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
      // Inserted as a system edit into the present text, where the history search replaces the
      // text.
      view.system_insert(insert->command, editor::EditKind::SystemInsert, editor_cx);
    });
    return;
  }
  close_voltron(cx);
}

// Inserts a chosen workflow and starts the walk through its arguments; any other event closes the
// panel. The steps build on each other: the text goes in with its highlights, then workflows_state
// records which highlight belongs to which argument, and then the first argument can be selected.
void Input::handle_workflows_event(const workflows::view::WorkflowsViewEvent& event, Cx& cx) {
  const auto* selected = std::get_if<workflows::view::event::WorkflowSelected>(&event);
  if (selected == nullptr) {
    close_voltron(cx);
    return;
  }
  // Tags and source only: the command is the user's business.
  server::send_usage_event(
      telemetry::events::WorkflowSelected{workflow_telemetry(selected->workflow, selected->source)},
      cx, *server_api);

  // For "tar -czf {{archive}} {{dir}} {{files}}" with "." as the default of dir, the text is "tar
  // -czf archive . files" and the arguments lie at 9 to 16, 17 to 18 and 19 to 24.
  const workflows::view::FilledCommand filled =
      workflows::view::fill_workflow_command(selected->workflow);
  std::vector<std::pair<std::pair<std::size_t, std::size_t>, vuvodo::TextStyle>> styles;
  for (const auto& range : filled.ranges) {
    styles.push_back({range, vuvodo::TextStyle{std::nullopt, kWorkflowArgumentHighlight}});
  }
  cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    // Highlights left by an earlier workflow would be counted with the new ones, and the arguments
    // would no longer pass as intact.
    view.clear_text_styles(editor_cx);
    view.system_insert_with_styles(filled.text, styles, editor::EditKind::SystemInsert, editor_cx);
  });

  auto box =
      cx.add_typed_action_view<WorkflowsMoreInfoView>([&](WorkflowsMoreInfoView::Cx& box_cx) {
        return WorkflowsMoreInfoView::create(settings, selected->workflow, selected->source,
                                             filled.text, filled.argument_ranges, box_cx);
      });
  workflows_state = SelectedWorkflowState{
      .source = selected->source,
      .more_info_view = std::move(box),
      .argument_occurrences = filled.argument_occurrences,
      .argument_ranges = filled.argument_ranges,
      .workflow = selected->workflow,
  };
  select_current_workflow_argument(cx);

  std::string announcement = "Workflow command " + filled.text + " inserted.";
  if (auto argument = cx.view(workflows_state->more_info_view).accessibility_description()) {
    announcement += " " + *argument;
  }
  cx.app().announce_action(internal_accessibility_content(
      announcement, "Press shift-tab to select the next workflow argument",
      AccessibilityRole::Action));
  cx.notify();
}

// Selects all places of the box's current argument at once. Without a workflow it does nothing.
void Input::select_current_workflow_argument(Cx& cx) {
  if (!workflows_state) return;
  const auto runs = highlighted_runs(cx.view(editor), cx.app());
  // An argument used twice in the command counts twice, as it has two highlights.
  std::size_t recorded = 0;
  for (const auto& [argument, occurrences] : workflows_state->argument_occurrences) {
    recorded += occurrences.size();
  }
  // Intact is judged by number alone: with three places recorded and one highlight deleted, two
  // runs remain and nothing is selected.
  const bool intact = runs.size() == recorded;
  std::size_t current = 0;
  // The box is updated before the early return, so it also learns that the arguments are no longer
  // intact and drops its highlight.
  cx.update_view(workflows_state->more_info_view,
                 [&](WorkflowsMoreInfoView& box, WorkflowsMoreInfoView::Cx& box_cx) {
                   box.highlight_selected = intact;
                   current = box.selected_argument;
                   box_cx.notify();
                 });
  if (!intact) return;
  const auto found = workflows_state->argument_occurrences.find(current);
  if (found == workflows_state->argument_occurrences.end() || found->second.empty()) return;
  std::vector<std::pair<std::size_t, std::size_t>> selections;
  // The rank indexes the runs directly, which relies on the equal counts checked above.
  for (std::size_t rank : found->second) selections.push_back(runs[rank]);
  cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.select_byte_ranges(selections, editor_cx);
  });
}

// An open completion menu comes first, even with a workflow inserted; without either, the editor
// handles the key.
void Input::input_shift_tab(Cx& cx) {
  if (std::holds_alternative<suggestions_mode::TabCompletion>(suggestions_mode)) {
    cx.update_view(input_suggestions, [](InputSuggestions& menu, InputSuggestions::Cx& menu_cx) {
      menu.select(SelectDirection::Up, menu_cx);
    });
    return;
  }
  if (!workflows_state) {
    cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
      view.handle_shift_tab(editor_cx);
    });
    return;
  }
  // The box must step on first, because select_current_workflow_argument reads the selected
  // argument back from it.
  cx.update_view(workflows_state->more_info_view,
                 [](WorkflowsMoreInfoView& box, WorkflowsMoreInfoView::Cx& box_cx) {
                   box.select_next_argument();
                   box_cx.notify();
                 });
  select_current_workflow_argument(cx);
  // Announced even when the highlights are no longer intact and nothing was selected in the
  // editor.
  if (auto argument = cx.view(workflows_state->more_info_view).accessibility_description()) {
    cx.app().announce_action(
        internal_accessibility_content(*argument, std::nullopt, AccessibilityRole::Action));
  }
}

void Input::clear_current_workflow(Cx& cx) {
  if (workflows_state) {
    // Whether the box is expanded is known to its view alone, so it is passed to the settings
    // before the reset below lets the view go.
    cx.dispatch_global_action(
        settings::kSetWorkflowsBoxExpandedAction,
        settings::WorkflowsBoxExpanded{cx.view(workflows_state->more_info_view).is_expanded});
    workflows_state.reset();
  }
  // Done without a workflow too, so leftover highlights go in either case.
  cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.clear_text_styles(editor_cx);
  });
  cx.notify();
}

}  // namespace vorn::terminal::input
