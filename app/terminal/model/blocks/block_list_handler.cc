// Terminal operations on the block list: each lands in the active block's active grid, and the
// active block is re-measured afterwards.
#include "app/terminal/model/blocks/block_list.h"
#include "app/terminal/model/blocks/model_log.h"

namespace vorn::terminal {

#define VORN_TO_ACTIVE_GRID(call) remeasure([&] { active_grid().call; })

void BlockList::before_input() {
  const bool before_bootstrap = bootstrap_stage_ == BootstrapStage::RestoreBlocks ||
                                bootstrap_stage_ == BootstrapStage::VornInput ||
                                bootstrap_stage_ == BootstrapStage::ScriptExecution;
  if (before_bootstrap && !active().command_grid.started) start_active_block();
}

void BlockList::after_input() {
  const Block& block = active();
  if (block.bootstrap_stage() == BootstrapStage::PostBootstrapPrecmd &&
      !block.command_grid.started && block.state() == BlockState::BeforeExecution) {
    send(event::Typeahead{});
  }
}

void BlockList::input(char32_t c) {
  before_input();
  VORN_TO_ACTIVE_GRID(input(c));
  after_input();
}

void BlockList::input_ascii(std::span<const uint8_t> run) {
  before_input();
  remeasure([&] { active_grid().grid_handler_mut().input_ascii(run); });
  after_input();
}

void BlockList::linefeed() {
  const bool history_full = active_grid().history_size() == block_size_.scroll_limit;
  remeasure([&] { active().linefeed(); });
  if (history_full) shift_selection_for_full_history();
}

void BlockList::clear_tabs(TabulationClearMode mode) {
  remeasure([&] { active().clear_tabs(mode); });
}

void BlockList::clear_screen(ClearMode mode) {
  if (mode == ClearMode::ResetAndClear) {
    blocks_.erase(blocks_.begin(), blocks_.end() - 1);
    // Everything keyed by block index stays consistent with the one block left.
    active().set_index(0);
    selection_.reset();
    active_gap_.reset();
    active_item_height_ = active().height();
    block_heights_ = BlockHeightTree::from_item(BlockHeightItem::block(active_item_height_));
    reindex();
  }
  VORN_TO_ACTIVE_GRID(clear_screen(mode));
}

// Titles belong to the terminal model. Only stored text replayed here could carry one; it is
// dropped rather than trusted.
void BlockList::set_title(std::optional<std::string>) {
  model_log().error("Handled at model layer");
}
void BlockList::push_title() { model_log().error("Handled at model layer"); }
void BlockList::pop_title() { model_log().error("Handled at model layer"); }

// The grid sends the bell event through its listener.
void BlockList::bell() { active_grid().bell(); }

void BlockList::set_cursor_style(std::optional<CursorStyle> style) {
  VORN_TO_ACTIVE_GRID(set_cursor_style(style));
}
void BlockList::set_cursor_shape(CursorShape shape) {
  VORN_TO_ACTIVE_GRID(set_cursor_shape(shape));
}
void BlockList::goto_point(size_t line, size_t col) { VORN_TO_ACTIVE_GRID(goto_point(line, col)); }
void BlockList::goto_line(size_t line) { VORN_TO_ACTIVE_GRID(goto_line(line)); }
void BlockList::goto_col(size_t col) { VORN_TO_ACTIVE_GRID(goto_col(col)); }
void BlockList::insert_blank(size_t count) { VORN_TO_ACTIVE_GRID(insert_blank(count)); }
void BlockList::move_up(size_t count) { VORN_TO_ACTIVE_GRID(move_up(count)); }
void BlockList::move_down(size_t count) { VORN_TO_ACTIVE_GRID(move_down(count)); }
void BlockList::identify_terminal(ReplyWriter& writer, std::optional<char> intermediate) {
  VORN_TO_ACTIVE_GRID(identify_terminal(writer, intermediate));
}
void BlockList::device_status(ReplyWriter& writer, size_t query) {
  VORN_TO_ACTIVE_GRID(device_status(writer, query));
}
void BlockList::move_forward(size_t columns) { VORN_TO_ACTIVE_GRID(move_forward(columns)); }
void BlockList::move_backward(size_t columns) { VORN_TO_ACTIVE_GRID(move_backward(columns)); }
void BlockList::move_down_and_cr(size_t count) { VORN_TO_ACTIVE_GRID(move_down_and_cr(count)); }
void BlockList::move_up_and_cr(size_t count) { VORN_TO_ACTIVE_GRID(move_up_and_cr(count)); }
void BlockList::put_tab(uint16_t count) { VORN_TO_ACTIVE_GRID(put_tab(count)); }
void BlockList::backspace() { VORN_TO_ACTIVE_GRID(backspace()); }
void BlockList::carriage_return() { VORN_TO_ACTIVE_GRID(carriage_return()); }
void BlockList::substitute() { VORN_TO_ACTIVE_GRID(substitute()); }
void BlockList::set_horizontal_tabstop() { VORN_TO_ACTIVE_GRID(set_horizontal_tabstop()); }
void BlockList::scroll_up(size_t count) { VORN_TO_ACTIVE_GRID(scroll_up(count)); }
void BlockList::scroll_down(size_t count) { VORN_TO_ACTIVE_GRID(scroll_down(count)); }
void BlockList::insert_blank_lines(size_t count) { VORN_TO_ACTIVE_GRID(insert_blank_lines(count)); }
void BlockList::delete_lines(size_t count) { VORN_TO_ACTIVE_GRID(delete_lines(count)); }
void BlockList::erase_chars(size_t columns) { VORN_TO_ACTIVE_GRID(erase_chars(columns)); }
void BlockList::delete_chars(size_t count) { VORN_TO_ACTIVE_GRID(delete_chars(count)); }
void BlockList::move_backward_tabs(uint16_t count) {
  VORN_TO_ACTIVE_GRID(move_backward_tabs(count));
}
void BlockList::move_forward_tabs(uint16_t count) { VORN_TO_ACTIVE_GRID(move_forward_tabs(count)); }
void BlockList::save_cursor_position() { VORN_TO_ACTIVE_GRID(save_cursor_position()); }
void BlockList::restore_cursor_position() { VORN_TO_ACTIVE_GRID(restore_cursor_position()); }
void BlockList::clear_line(LineClearMode mode) { VORN_TO_ACTIVE_GRID(clear_line(mode)); }
void BlockList::reset_state() { VORN_TO_ACTIVE_GRID(reset_state()); }
void BlockList::reverse_index() { VORN_TO_ACTIVE_GRID(reverse_index()); }
void BlockList::terminal_attribute(const Attr& attr) {
  VORN_TO_ACTIVE_GRID(terminal_attribute(attr));
}
void BlockList::set_mode(Mode mode) { VORN_TO_ACTIVE_GRID(set_mode(mode)); }
void BlockList::unset_mode(Mode mode) { VORN_TO_ACTIVE_GRID(unset_mode(mode)); }
void BlockList::set_scrolling_region(size_t top, std::optional<size_t> bottom) {
  VORN_TO_ACTIVE_GRID(set_scrolling_region(top, bottom));
}
void BlockList::set_keypad_application_mode() {
  VORN_TO_ACTIVE_GRID(set_keypad_application_mode());
}
void BlockList::unset_keypad_application_mode() {
  VORN_TO_ACTIVE_GRID(unset_keypad_application_mode());
}
void BlockList::set_active_charset(CharsetSlot slot) {
  VORN_TO_ACTIVE_GRID(set_active_charset(slot));
}
void BlockList::configure_charset(CharsetSlot slot, CharsetKind charset) {
  VORN_TO_ACTIVE_GRID(configure_charset(slot, charset));
}
void BlockList::set_color(size_t index, Rgba color) {
  VORN_TO_ACTIVE_GRID(set_color(index, color));
}
void BlockList::dynamic_color_sequence(ReplyWriter& writer, uint8_t osc, size_t index,
                                       std::string_view terminator) {
  VORN_TO_ACTIVE_GRID(dynamic_color_sequence(writer, osc, index, terminator));
}
void BlockList::reset_color(size_t index) { VORN_TO_ACTIVE_GRID(reset_color(index)); }
void BlockList::clipboard_store(uint8_t selector, std::string_view base64) {
  VORN_TO_ACTIVE_GRID(clipboard_store(selector, base64));
}
void BlockList::clipboard_load(uint8_t selector, std::string_view terminator) {
  VORN_TO_ACTIVE_GRID(clipboard_load(selector, terminator));
}
void BlockList::decaln() { VORN_TO_ACTIVE_GRID(decaln()); }
void BlockList::text_area_size_pixels(ReplyWriter& writer) {
  VORN_TO_ACTIVE_GRID(text_area_size_pixels(writer));
}
void BlockList::text_area_size_chars(ReplyWriter& writer) {
  VORN_TO_ACTIVE_GRID(text_area_size_chars(writer));
}

#undef VORN_TO_ACTIVE_GRID

}  // namespace vorn::terminal
