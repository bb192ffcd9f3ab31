#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/terminal/elements/pane_size_info.h"
#include "app/terminal/model/blocks/selected_blocks.h"
#include "app/terminal/model/grid/selection.h"
#include "app/terminal/model/session/terminal_model.h"
#include "base/fair_mutex.h"
#include "base/shell_quote.h"

namespace vorn::terminal {

using SharedModel = std::shared_ptr<base::FairMutex<TerminalModel>>;

// The snapshot of the terminal view's state that its elements copy for one frame.
struct TerminalViewRenderContext {
  PaneSizeInfo size_info;
  std::optional<WithinModel<PointRange>> highlighted_link;
  std::optional<WithinModel<PointRange>> tooltip_link;
  std::vector<SelectedBlockRange> selected_ranges;
  std::string input_box_position_key;
  // The line shown at the top edge; none while the view follows the bottom.
  std::optional<float> scroll_position;
  bool is_focused = false;
  bool is_selecting = false;
  bool context_menu_open = false;
  bool show_output_cursor = false;
  bool pane_inactive = false;
  // The shell that reads what is written into the pane: dropped files' names are its words.
  base::ShellKind line_shell = base::ShellKind::Bash;
};

}  // namespace vorn::terminal
