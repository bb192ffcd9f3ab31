/*
 * Defines the two message sets of the workflows panel: actions that come in from its rows, sidebar
 * and keys, and events that go out to its owner. Both are variants, printable through fmt by way
 * of debug_text. Actions compare by value; the events define no equality.
 */
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <variant>

#include "app/settings/workflows/workflow.h"
#include "app/terminal/workflows/workflow_groups.h"
#include "app/terminal/workflows/workflow_type.h"

namespace vorn::workflows::view {

namespace action {
struct WorkflowItemClick {
  // Position in the filtered list as drawn, not in the view's full list of active workflows.
  std::size_t index = 0;
  friend bool operator==(const WorkflowItemClick&, const WorkflowItemClick&) = default;
};
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
struct SetFocusedWorkflowType {
  // A category is held as an index, so it means something only against the category list it was
  // made from.
  WorkflowType type;
  friend bool operator==(const SetFocusedWorkflowType&, const SetFocusedWorkflowType&) = default;
};
// Up and Down step through the sidebar's types; moving between rows comes from the editor's
// navigation events instead.
struct Up {
  friend bool operator==(const Up&, const Up&) = default;
};
struct Down {
  friend bool operator==(const Down&, const Down&) = default;
};
struct FocusEditor {
  friend bool operator==(const FocusEditor&, const FocusEditor&) = default;
};
}  // namespace action

// What the panel's rows, sidebar and key bindings ask of it.
using WorkflowsViewAction =
    std::variant<action::WorkflowItemClick, action::Close, action::SetFocusedWorkflowType,
                 action::Up, action::Down, action::FocusEditor>;

std::string debug_text(const WorkflowsViewAction& action);

namespace event {
// A copy of the chosen workflow, owned by the event.
struct WorkflowSelected {
  Workflow workflow;
  WorkflowSource source = WorkflowSource::BuiltIn;
};
struct Close {};
}  // namespace event

// What the panel tells the input.
using WorkflowsViewEvent = std::variant<event::WorkflowSelected, event::Close>;

// Never the command: events end up in logs.
std::string debug_text(const WorkflowsViewEvent& event);

}  // namespace vorn::workflows::view

template <>
struct fmt::formatter<vorn::workflows::view::WorkflowsViewAction>
    : fmt::formatter<std::string_view> {
  // The temporary string lives until the full expression ends, so the view taken of it stays valid
  // while it is written out.
  auto format(const vorn::workflows::view::WorkflowsViewAction& action, format_context& cx) const {
    return fmt::formatter<std::string_view>::format(vorn::workflows::view::debug_text(action), cx);
  }
};

template <>
struct fmt::formatter<vorn::workflows::view::WorkflowsViewEvent>
    : fmt::formatter<std::string_view> {
  auto format(const vorn::workflows::view::WorkflowsViewEvent& event, format_context& cx) const {
    return fmt::formatter<std::string_view>::format(vorn::workflows::view::debug_text(event), cx);
  }
};
