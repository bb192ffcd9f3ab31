#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/terminal/elements/terminal_action.h"
#include "ui/common/accessibility_content.h"
#include "ui/core/action_accessibility.h"

namespace vorn::terminal {

// What announcing an action reads of the terminal view; each question is asked only by the
// actions whose announcement needs it. Hidden blocks never count.
class AnnouncementSource {
 public:
  enum class BlockLines { CommandAndOutput, Output };

  virtual ~AnnouncementSource() = default;
  // The description of the block at the end of the last selected range; none without one.
  virtual std::optional<vuvodo::AccessibilityContent> selected_block_description() const = 0;
  // The model's current text selection, when there is one.
  virtual std::optional<std::string> text_selection() const = 0;
  virtual std::size_t num_non_hidden_selected_blocks() const = 0;
  // One line of text per selected block that is not hidden, in selection order.
  virtual std::vector<std::string> non_hidden_selected_block_lines(BlockLines lines) const = 0;
};

// What the screen reader hears after the terminal view handled `action`.
vuvodo::ActionAccessibilityContent<TerminalAction> action_accessibility_contents(
    const TerminalAction& action, const AnnouncementSource& source);

}  // namespace vorn::terminal
