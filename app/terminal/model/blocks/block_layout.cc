// The vertical layout of a block: section heights and the mapping between offsets and sections.
#include <cmath>

#include "app/terminal/model/blocks/block.h"
#include "base/fatal.h"

namespace vorn::terminal {

bool Block::is_visible() const {
  return output_grid.finished || bootstrap_stage_ == BootstrapStage::ScriptExecution ||
         wakeup_fired_->load();
}

float Block::padding_top() const { return command_shown() ? padding_.padding_top : 0; }

// The rows of prompt_grid count only when honor_ps1_ is set; otherwise a given height stands in
// for them, so changing the flag can change the block's height without any output.
float Block::prompt_height() const {
  if (!command_shown()) return 0;
  return honor_ps1_ ? static_cast<float>(prompt_grid.len()) : builtin_prompt_height_;
}

float Block::command_padding_top() const {
  return command_shown() ? padding_.command_padding_top : 0;
}

float Block::command_grid_height() const {
  return command_shown() ? static_cast<float>(command_grid.len()) : 0;
}

float Block::padding_middle() const { return output_shown() ? padding_.padding_middle : 0; }

float Block::output_grid_height() const {
  return output_shown() ? static_cast<float>(output_grid.len()) : 0;
}

// The padding differs while the block is active and long running, so finishing a block can change
// its height even though no row was added.
float Block::padding_bottom() const {
  if (!command_shown()) return 0;
  return is_active_and_long_running() ? 0.2f : padding_.padding_bottom;
}

float Block::sum_of_sections() const {
  return padding_top() + prompt_height() + command_padding_top() + command_grid_height() +
         padding_middle() + output_grid_height() + padding_bottom();
}

// A script-execution block takes no space until its command or output grid has a row by the
// cursor's measure, which ignores the started and finished flags. A VornInput block takes none
// unless the bootstrap block is to be shown.
float Block::height() const {
  if (bootstrap_stage_ == BootstrapStage::ScriptExecution &&
      command_grid.rows_up_to_cursor() == 0 && output_grid.rows_up_to_cursor() == 0) {
    return 0;
  }
  if (bootstrap_stage_ == BootstrapStage::VornInput && !show_bootstrap_block_) return 0;
  return sum_of_sections();
}

Block::OutputMarks Block::output_marks() const {
  // A block not yet visible has no height, whatever its rows and however long it has run.
  if (!is_visible()) return {};
  const BlockGrid& grid = active_grid();
  return {&grid, grid.len(), grid.rows_up_to_cursor() != 0, true, is_active_and_long_running()};
}

// Leaves out command_padding_top() as well as the prompt, so it is smaller than sum_of_sections()
// by both.
float Block::height_without_prompt() const {
  return padding_top() + command_grid_height() + padding_middle() + output_grid_height() +
         padding_bottom();
}

float Block::command_grid_offset() const {
  return padding_top() + prompt_height() + command_padding_top();
}

float Block::command_bottom_offset() const { return command_grid_offset() + command_grid_height(); }

float Block::output_grid_offset() const { return command_bottom_offset() + padding_middle(); }

// Walks the sections from the top, taking each height off y until the rest falls inside one. With
// heights 1, 1, 0 and 2 for the first four, y = 2.5 leaves 1.5, then 0.5, passes the empty section
// and ends in CommandRow, row 0.
BlockSection Block::find(float y) const {
  using Kind = BlockSection::Kind;
  auto row_of = [](float offset) {
    return offset <= 0 ? size_t{0} : static_cast<size_t>(std::floor(offset));
  };
  const std::pair<Kind, float> sections[] = {
      {Kind::TopPadding, padding_top()},
      {Kind::PromptRow, prompt_height()},
      {Kind::CommandPadding, command_padding_top()},
      {Kind::CommandRow, command_grid_height()},
      {Kind::MiddlePadding, padding_middle()},
      {Kind::OutputRow, output_grid_height()},
  };
  float rest = y;
  for (auto [kind, section_height] : sections) {
    // Strict, so an offset on a boundary belongs to the section below it, and for y of 0 or more a
    // section of height 0 is never chosen.
    if (rest < section_height) {
      bool has_rows =
          kind == Kind::PromptRow || kind == Kind::CommandRow || kind == Kind::OutputRow;
      return {kind, has_rows ? row_of(rest) : 0};
    }
    rest -= section_height;
  }
  return {y < height() ? Kind::BottomPadding : Kind::OutsideBlock, 0};
}

// Gives the top edge of a section or row, so the fraction that find() rounded off does not come
// back. OutsideBlock has no offset and ends in the fatal call.
float Block::block_section_offset_from_top(BlockSection section) const {
  const auto row = static_cast<float>(section.row);
  switch (section.kind) {
    case BlockSection::Kind::TopPadding:
      return 0;
    case BlockSection::Kind::PromptRow:
      return padding_top() + row;
    case BlockSection::Kind::CommandPadding:
      return padding_top() + prompt_height();
    case BlockSection::Kind::CommandRow:
      return command_grid_offset() + row;
    case BlockSection::Kind::MiddlePadding:
      return command_bottom_offset();
    case BlockSection::Kind::OutputRow:
      return output_grid_offset() + row;
    case BlockSection::Kind::BottomPadding:
      return output_grid_offset() + output_grid_height();
    case BlockSection::Kind::BlockBottom:
      return sum_of_sections();
    case BlockSection::Kind::OutsideBlock:
      break;
  }
  base::fatal("Attempt to calculate offset for section not within block.");
}

}  // namespace vorn::terminal
