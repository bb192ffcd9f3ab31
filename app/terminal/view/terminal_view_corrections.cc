// What the view does with what the shell printed: a corrected command after a failed one, and
// the text typed ahead of the prompt.

#include <utility>

#include "app/config/flag_states.h"
#include "app/services/server/usage_event.h"
#include "app/terminal/elements/control_characters.h"
#include "app/terminal/view/control_master_check.h"
#include "app/terminal/view/terminal_view.h"
#include "base/delay.h"
#include "ui/core/spawn.h"

namespace vorn::terminal {
namespace {

// The command line typed before the shell's prompt came: the active block's command grid up
// to the cursor, while the block is a user's command that has not started.
std::string typed_ahead_text(const BlockList& blocks) {
  const Block& block = blocks.active_block();
  if (block.bootstrap_stage() != BootstrapStage::PostBootstrapPrecmd ||
      block.state() != BlockState::BeforeExecution) {
    return {};
  }
  const BlockGrid& grid = block.command_grid;
  const Cursor& cursor = grid.grid().cursor;
  const AbsoluteRow row = grid.grid().absolute_from_visible(cursor.point.line);
  const size_t columns = grid.grid().columns();
  if (columns == 0 || (row.value == 0 && cursor.point.col.value == 0)) return {};
  const Point end = cursor.point.col.value > 0 ? Point{row, cursor.point.col - 1}
                                               : Point{row - 1, Column(columns - 1)};
  return grid.grid_handler().bounds_to_string(Point{}, end, false, false);
}

}  // namespace

void TerminalView::generate_command_correction(const event::UserBlockCompleted& block, Cx& cx) {
  if (!features::is_enabled(features::FeatureFlag::CommandCorrections)) return;
  const std::vector<std::string> corrections = notify_services_.corrections->command_corrections(
      block.command, block.output_tail, line_shell(cx.app()));
  if (corrections.empty()) return;
  const std::string& best = corrections.front();
  cx.update_view(input_, [&](input::Input& command_input, input::Input::Cx& input_cx) {
    input_cx.update_view(command_input.editor,
                         [&](editor::EditorView& editor, editor::EditorView::Cx& editor_cx) {
                           editor.set_autosuggestion(best, editor_cx);
                         });
  });
  // The block that failed is the one before the new active block.
  const BlockIndex failed{model_->lock()->block_list().blocks().size() - 2};
  // One banner per block: a second correction replaces the first.
  for (auto it = notify_.correction_banners.begin(); it != notify_.correction_banners.end();) {
    if (it->second.block_index == failed) {
      model_->lock()->block_list_mut().remove_inline_banner(it->first);
      it = notify_.correction_banners.erase(it);
    } else {
      ++it;
    }
  }
  const uint64_t id = add_inline_banner(cx);
  notify_.correction_banners.insert_or_assign(id, CommandCorrectionBannerState{best, {}, failed});
  server::send_usage_event(telemetry::events::CommandCorrection{{std::nullopt}}, cx, *server_api_);
}

void TerminalView::insert_command_correction(std::string_view text, Cx& cx) {
  cx.update_view(input_, [&](input::Input& command_input, input::Input::Cx& input_cx) {
    command_input.user_replace_editor_text(text, input_cx);
  });
  server::send_usage_event(
      telemetry::events::CommandCorrection{{telemetry::CommandCorrectionEvent::Via::Banner}}, cx,
      *server_api_);
}

void TerminalView::handle_typeahead_event(Cx& cx) {
  const std::string text = typed_ahead_text(model_->lock()->block_list());
  if (matches_control_master_error(text)) {
    if (!notify_.control_master_check_in_flight) {
      const SSHSession* remote = nullptr;
      if (current_prompt_info_ && current_prompt_info_->session_id) {
        const Sessions& known = cx.app().model(sessions_);
        auto session = known.find(SessionId{*current_prompt_info_->session_id});
        if (session != known.end()) remote = session->second.host_info().remote();
      }
      if (remote != nullptr) {
        notify_.control_master_check_in_flight = true;
        check_control_master_async(*remote, cx);
      }
    }
  } else if (typeahead_keys_.shell_owns_keys()) {
    settle_typeahead(cx);
    if (!typeahead_keys_.shell_owns_keys() &&
        cx.app().check_view_or_child_focused(cx.window_id(), cx.view_id())) {
      focus(cx);
    }
  }
  cx.notify();
}

void TerminalView::settle_typeahead(Cx& cx) {
  if (!typeahead_keys_.shell_owns_keys()) return;
  const std::string echo =
      without_control_characters(typed_ahead_text(model_->lock()->block_list()));
  const std::optional<std::string> line = typeahead_keys_.settle(echo);
  if (!line) {
    if (typeahead_keys_.handed_over()) return;
    // The shell is back at a prompt but keeps the keys: unless it shows them soon, a program
    // read them.
    const uint64_t check = ++typeahead_check_;
    cx.spawn_local(base::Delay(kUnreadTypeaheadAfter),
                   [check](TerminalView& view, base::Elapsed, Cx& cx) {
                     if (check == view.typeahead_check_) view.check_unread_typeahead(cx);
                   });
    return;
  }
  if (line->empty()) return;
  // Whatever the input holds was typed after these keys.
  cx.update_view(input_, [&](input::Input& command_input, input::Input::Cx& input_cx) {
    command_input.insert_typed_ahead(*line, input_cx);
  });
}

void TerminalView::check_unread_typeahead(Cx& cx) {
  {
    auto model = model_->lock();
    const Block& active = model->block_list().active_block();
    const bool idle_at_prompt = active.bootstrap_stage() == BootstrapStage::PostBootstrapPrecmd &&
                                active.state() == BlockState::BeforeExecution &&
                                active.precmd_received() && !active.command_grid.started;
    if (!idle_at_prompt || !typed_ahead_text(model->block_list()).empty()) return;
  }
  typeahead_keys_.forget_unread();
  if (cx.app().check_view_or_child_focused(cx.window_id(), cx.view_id())) focus(cx);
}

}  // namespace vorn::terminal
