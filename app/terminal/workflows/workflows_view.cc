/*
 * Keeps the state of the workflows panel and reacts to keys, editor events, settings changes and
 * background loads. Workflows are grouped by source; the focused sidebar type picks the active
 * rows from those groups, and the query filters the rows again whenever they are needed. A change
 * to a group or to the focused type must therefore be followed by a rebuild of the active rows,
 * which also moves the selection back to the first one. Choosing a row emits the workflow, resets
 * the panel and then emits Close.
 */
#include "app/terminal/workflows/workflows_view.h"

#include <utility>

#include "app/config/flag_states.h"
#include "app/services/server/usage_event.h"
#include "app/services/telemetry/telemetry_event.h"
#include "app/settings/workflows/project_workflows.h"
#include "ui/keymap/binding.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::workflows::view {
namespace {

using vuvodo::ui_components::AccessibilityRole;
using vuvodo::ui_components::internal_accessibility_content;

constexpr std::size_t kLinkMouseStates = 3;

// Compares just the listed parts of the theme; a change to anything else in it does not cause a
// redraw by this route.
bool workflows_theme_differs(const theme::VornTheme& a, const theme::VornTheme& b) {
  return a.background != b.background || a.accent != b.accent || a.foreground != b.foreground ||
         a.background_image != b.background_image || a.details != b.details ||
         a.terminal_colors != b.terminal_colors;
}

}  // namespace

// The order matters: the groups are filled first, the category names are derived from them, and
// the active rows need both. The Team group is not filled here; it arrives with the first
// successful fetch.
WorkflowsView WorkflowsView::create(WorkflowsViewParts parts, Cx&) {
  WorkflowsView view(std::move(parts.settings));
  view.workflow_groups[WorkflowSource::BuiltIn] = group_workflows(std::move(parts.built_in));
  view.workflow_groups[WorkflowSource::Local] =
      group_workflows(view.settings.read()->vorn_config.local_workflows);
  view.workflow_groups[WorkflowSource::Project] = {};
  view.server_api = std::move(parts.server_api);
  view.natural_language_search = parts.natural_language_search;
  view.team_workflows = std::move(parts.team_workflows);
  view.link_mouse_states.resize(kLinkMouseStates);
  view.category_names = compute_category_names(view.workflow_groups);
  // The qualifier selects the free function, since the bare name would find the member that takes
  // a Cx. The local variable called view does not interfere, because lookup before :: ignores
  // variables.
  view.active_workflows = view::compute_active_workflows(
      view.workflow_groups, view.focused_workflow_type, view.category_names);
  view.row_mouse_states.resize(view.active_workflows.size());
  return view;
}

// Up and down in this context step through the sidebar types. Moving between rows comes from the
// editor's Navigate events instead.
void WorkflowsView::init(const vuvodo::App& app) {
  using vuvodo::Binding;
  app.add_bindings({
      Binding::make("up", WorkflowsViewAction(action::Up{}), "WorkflowsView"),
      Binding::make("down", WorkflowsViewAction(action::Down{}), "WorkflowsView"),
      Binding::make("right", WorkflowsViewAction(action::FocusEditor{}), "WorkflowsView"),
      Binding::make("escape", WorkflowsViewAction(action::Close{}), "WorkflowsView"),
      Binding::make("enter", WorkflowsViewAction(action::FocusEditor{}), "WorkflowsView"),
  });
}

bool WorkflowsView::team_on() { return features::is_enabled(features::FeatureFlag::TeamWorkflows); }

void WorkflowsView::on_focus(Cx& cx) { cx.app().announce_action(accessibility_contents()); }

vuvodo::AccessibilityContent WorkflowsView::accessibility_contents() const {
  return internal_accessibility_content(
      "Workflows",
      "Search or use arrow up and arrow down keys to navigate and find a workflow. Use enter to "
      "confirm the workflow and esc to quit.",
      AccessibilityRole::Menu);
}

void WorkflowsView::handle_action(const WorkflowsViewAction& action, Cx& cx) {
  if (const auto* click = std::get_if<action::WorkflowItemClick>(&action)) {
    select_workflow_item(click->index, cx);
  } else if (std::holds_alternative<action::Close>(action)) {
    reset(cx);
    cx.emit(event::Close{});
  } else if (const auto* set = std::get_if<action::SetFocusedWorkflowType>(&action)) {
    set_focused_workflow_type(set->type, cx);
  } else if (std::holds_alternative<action::Up>(action)) {
    set_focused_workflow_type(sidebar_up(focused_workflow_type, team_on()), cx);
  } else if (std::holds_alternative<action::Down>(action)) {
    set_focused_workflow_type(sidebar_down(focused_workflow_type, team_on(), category_names.size()),
                              cx);
  } else {
    cx.notify();
  }
}

// Starts up to two background loads and returns without waiting for them. Each takes a new
// generation number that travels with its answer: if load 1 answers after load 2 has started, 1 no
// longer equals the counter and the late answer is dropped.
void WorkflowsView::on_load(const std::optional<std::string>& current_directory, Cx& cx) {
  if (current_directory) {
    const std::uint64_t generation = ++project_generation;
    // The directory is copied into the job, because the reference passed in may be gone by the
    // time the job runs.
    cx.spawn([directory = *current_directory] { return load_project_workflows(directory); },
             [generation](WorkflowsView& view, std::optional<std::vector<Workflow>> workflows,
                          Cx& view_cx) {
               view.on_project_workflows_loaded(generation, std::move(workflows), view_cx);
             });
  }
  if (team_on() && team_workflows) {
    const std::uint64_t generation = ++team_generation;
    // The job gets its own copy of the source, so it does not touch the view while off the main
    // thread.
    cx.spawn([source = team_workflows] { return source(); },
             [generation](WorkflowsView& view, std::optional<std::vector<Workflow>> workflows,
                          Cx& view_cx) {
               view.on_team_workflows_loaded(generation, std::move(workflows), view_cx);
             });
  }
  server::send_usage_event(telemetry::events::OpenWorkflowsSearch{}, cx, *server_api);
  query.clear();
  cx.notify();
}

void WorkflowsView::on_project_workflows_loaded(std::uint64_t generation,
                                                std::optional<std::vector<Workflow>> workflows,
                                                Cx& cx) {
  if (generation != project_generation) return;
  TagGroups& project = workflow_groups[WorkflowSource::Project];
  // No answer and an empty answer are treated alike: both clear the group, so workflows of a
  // previously visited repository do not linger.
  if (!workflows || workflows->empty()) {
    if (project.empty()) return;
    project.clear();
  } else {
    TagGroups next = group_workflows(std::move(*workflows));
    // Rebuilding the rows would move the selection back to the first one, so an unchanged
    // repository leaves the user's place alone.
    if (same_groups(project, next)) return;
    project = std::move(next);
  }
  compute_active_workflows(cx);
  cx.notify();
}

void WorkflowsView::on_team_workflows_loaded(std::uint64_t generation,
                                             std::optional<std::vector<Workflow>> workflows,
                                             Cx& cx) {
  // Unlike the repository load, a failed fetch leaves the group untouched, while an empty list
  // does replace it.
  if (generation != team_generation || !workflows) return;
  workflow_groups[WorkflowSource::Team] = group_workflows(std::move(*workflows));
  compute_active_workflows(cx);
  cx.notify();
}

void WorkflowsView::handle_editor_event(const editor::EditorViewEvent& event, std::string_view text,
                                        Cx& cx) {
  namespace view_event = editor::view_event;
  // Stored before the event is examined, because the branches below filter by it. The text may be
  // a view of query itself; the temporary string copies it before the assignment.
  query = std::string(text);
  if (std::holds_alternative<view_event::SelectionsChanged>(event)) {
    cx.notify();
  } else if (std::holds_alternative<view_event::Edited>(event)) {
    // The new query gives a different list, in which the old index could name another row or lie
    // past the end.
    selected_index = 0;
    workflow_highlighted(cx);
    list_scroll.list->scroll_to(0);
    cx.notify();
  } else if (const auto* navigate = std::get_if<view_event::Navigate>(&event)) {
    if (navigate->key == editor::NavigationKey::Up) move_selection_up(cx);
    if (navigate->key == editor::NavigationKey::Down) move_selection_down(cx);
  } else if (std::holds_alternative<view_event::Enter>(event)) {
    select_workflow_item(selected_index, cx);
  } else if (std::holds_alternative<view_event::Escape>(event)) {
    reset(cx);
    cx.emit(event::Close{});
  }
}

void WorkflowsView::handle_settings_update(const settings::Settings& next,
                                           const settings::Settings& previous, Cx& cx) {
  const auto& next_local = next.vorn_config.local_workflows;
  if (next_local != previous.vorn_config.local_workflows) {
    workflow_groups[WorkflowSource::Local] = group_workflows(next_local);
    // Names and focused type must be settled before the rows are rebuilt, since the rebuild reads
    // both.
    compute_category_names_and_reset_type();
    compute_active_workflows(cx);
    cx.notify();
  }
  if (workflows_theme_differs(next.theme, previous.theme)) cx.notify();
}

void WorkflowsView::set_focused_workflow_type(const WorkflowType& type, Cx& cx) {
  // Focusing the current type again just redraws, keeping the selected row and the scroll
  // position.
  if (type == focused_workflow_type) {
    cx.notify();
    return;
  }
  focused_workflow_type = type;
  compute_active_workflows(cx);
  // A category scrolls to its own index, so category 4 scrolls to 4; the other types scroll to the
  // top.
  sidebar_scroll.list->scroll_to(type.kind == WorkflowType::Kind::Category ? type.category_index
                                                                           : 0);
  cx.app().announce_action(internal_accessibility_content(
      showing_announcement(type, category_names), std::nullopt, AccessibilityRole::Action));
  cx.notify();
}

// The index counts filtered rows. If the query leaves active rows 2 and 5, index 1 means active
// row 5. An index past the end, such as Enter on an empty list, does nothing.
void WorkflowsView::select_workflow_item(std::size_t index, Cx& cx) {
  const std::vector<WorkflowMatch> found = filtered_workflows();
  if (index >= found.size()) return;
  const ActiveWorkflow& chosen = active_workflows[found[index].index];
  // Emitted before the reset, because the reset replaces active_workflows and would leave chosen
  // dangling.
  cx.emit(event::WorkflowSelected{*chosen.workflow, chosen.source});
  reset(cx);
  cx.emit(event::Close{});
}

// Replaces the scroll states with fresh ones and returns to all workflows. The query is kept here;
// on_load clears it.
void WorkflowsView::reset(Cx& cx) {
  list_scroll = {};
  sidebar_scroll = {};
  focused_workflow_type = WorkflowType::all();
  compute_active_workflows(cx);
  cx.notify();
}

// A category is focused by its position, so once the names change the same index could mean
// another category. Focus then falls back to all workflows; with equal names it stays.
void WorkflowsView::compute_category_names_and_reset_type() {
  std::vector<std::string> next = compute_category_names(workflow_groups);
  if (next == category_names) return;
  category_names = std::move(next);
  focused_workflow_type = WorkflowType::all();
}

void WorkflowsView::compute_active_workflows(Cx& cx) {
  active_workflows =
      view::compute_active_workflows(workflow_groups, focused_workflow_type, category_names);
  // Cleared first because resize alone would keep the old entries, and a new row would inherit the
  // mouse state of whichever row had its index before.
  row_mouse_states.clear();
  row_mouse_states.resize(active_workflows.size());
  selected_index = 0;
  workflow_highlighted(cx);
}

// Announces the selected row to assistive technology, and stays silent when the filter leaves no
// row at that index.
void WorkflowsView::workflow_highlighted(Cx& cx) {
  const std::vector<WorkflowMatch> found = filtered_workflows();
  if (selected_index >= found.size()) return;
  const Workflow& workflow = *active_workflows[found[selected_index].index].workflow;
  cx.app().announce_action(
      internal_accessibility_content("Selected " + workflow.name + " " + workflow.command,
                                     std::nullopt, AccessibilityRole::MenuItem));
}

void WorkflowsView::move_selection_up(Cx& cx) {
  if (selected_index == 0) return;
  --selected_index;
  workflow_highlighted(cx);
  list_scroll.list->scroll_to(selected_index);
  cx.notify();
}

void WorkflowsView::move_selection_down(Cx& cx) {
  const std::size_t count = filtered_workflows().size();
  // The selection stops at the last row instead of wrapping: with 3 rows, index 2 stays at 2.
  if (count == 0 || selected_index + 1 >= count) return;
  ++selected_index;
  workflow_highlighted(cx);
  list_scroll.list->scroll_to(selected_index);
  cx.notify();
}

}  // namespace vorn::workflows::view
