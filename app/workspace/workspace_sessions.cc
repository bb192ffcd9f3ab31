/*
 * Collects navigation data for the terminal sessions of all windows. global_sessions() fixes the
 * window order and finds each window's workspaces; add_sessions() walks their tabs and panes and
 * appends to one shared list.
 */
#include "app/workspace/workspace_sessions.h"

#include <algorithm>
#include <chrono>

#include "app/terminal/input/input_prompt.h"
#include "app/workspace/workspace.h"

namespace vorn::workspace {
namespace {

void add_sessions(const Workspace& workspace, vuvodo::WindowId window,
                  const vuvodo::MutableAppContext& cx, const settings::Settings& settings,
                  std::vector<terminal::SessionNavigationData>& out) {
  // Taken once, so the command contexts of one workspace are measured against the same time.
  const terminal::LocalDateTime now =
      terminal::to_local_date_time(std::chrono::system_clock::now());
  for (const TabData& tab : workspace.tabs()) {
    const pane_group::PaneGroup& group = cx.view(tab.pane_group);
    for (const auto& [pane_id, session] : group.sessions()) {
      // A session missing its view or model is left out, as both are dereferenced below.
      if (!session.terminal_view || !session.model) continue;
      const terminal::TerminalView& view = cx.view(*session.terminal_view);
      const terminal::input::Input& input = cx.view(view.command_input());
      const terminal::PromptSources sources{cx.model(input.sessions), input.shell};
      terminal::SessionNavigationData data;
      data.prompt = terminal::prompt_text(*session.model, sources, settings);
      data.prompt_elements = terminal::create_prompt_elements(*session.model, sources, settings);
      {
        // The lock lives in this inner block, so the model is held just while its block list is
        // read.
        auto locked = session.model->lock();
        data.command_context = terminal::CommandContext::of(locked->block_list(), now);
      }
      data.pane_group_id = tab.pane_group.id().value;
      data.pane_id = pane_id.value;
      data.window_id = window.value;
      // A view that was never focused leaves the timestamp at its default.
      if (view.last_focused_at()) {
        data.last_focus_ts = terminal::to_local_date_time(*view.last_focused_at());
      }
      out.push_back(std::move(data));
    }
  }
}

}  // namespace

std::vector<terminal::SessionNavigationData> global_sessions(const vuvodo::MutableAppContext& cx,
                                                             const settings::Settings& settings) {
  std::vector<vuvodo::WindowId> windows;
  for (const auto& entry : cx.windows) windows.push_back(entry.first);
  // Sorting by id makes the list's order independent of how the window map is walked.
  std::sort(windows.begin(), windows.end());
  std::vector<terminal::SessionNavigationData> out;
  for (const vuvodo::WindowId window : windows) {
    auto workspaces = cx.views_of_type<Workspace>(window);
    // Windows without a workspace add nothing.
    if (!workspaces) continue;
    for (const auto& handle : *workspaces) add_sessions(cx.view(handle), window, cx, settings, out);
  }
  return out;
}

}  // namespace vorn::workspace
