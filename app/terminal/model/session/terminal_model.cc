/*
 * Session-level operations that concern neither find nor the shell hooks: switching and resizing
 * the screens, reading text back out of grids, titles and colours. Questions about input and
 * selection are answered by the alternate screen while it is shown and by the block list
 * otherwise, whereas link and fragment lookups go to the grid their location names. set_title,
 * set_custom_title and pop_title end in show_title, which sends an event only when the visible
 * title differs from the last one sent.
 */
#include "app/terminal/model/session/terminal_model.h"

#include <fmt/format.h>

namespace vorn::terminal {

// Members are initialised in the order the class declares them, and event_listener_ comes after
// block_list_ and screens_. Both therefore get the listener before it is moved from; declaring
// event_listener_ ahead of them would hand them an empty pointer.
TerminalModel::TerminalModel(const std::optional<std::vector<SerializedBlock>>& restored,
                             const BlockSize& block_size, const Colors& colors,
                             std::shared_ptr<ChannelEventListener> event_listener,
                             std::shared_ptr<Scheduler> executor, bool show_bootstrap_block,
                             bool honor_ps1, std::optional<std::string> start_directory,
                             TerminalModelOptions options)
    : block_list_(restored, block_size, event_listener, std::move(executor), show_bootstrap_block,
                  honor_ps1, options.block_list),
      screens_(block_size.size, event_listener),
      event_listener_(std::move(event_listener)),
      start_directory_(std::move(start_directory)),
      colors_(colors),
      options_(options) {}

void TerminalModel::set_alt_screen(bool shown) {
  screens_.show_alt_screen(shown, block_list_.active_grid_handler().grid_mut());
}

uint32_t TerminalModel::input_grid_mode() const {
  if (alt_screen_active()) return alt_screen().grid_handler().mode();
  return block_list().active_block().active_grid().grid_handler().mode();
}

// Both screens take the new size whichever is shown, so a later switch finds a grid of the right
// dimensions.
void TerminalModel::resize(const SizeInfo& size) {
  screens_.alt_screen_mut().resize(size);
  block_list_.resize(size);
  // Matches found at the old size may point at cells that have moved, so the search runs again and
  // keeps the focus. Without matches there is nothing to correct.
  if (find_state_.num_matches() > 0) update_find(find_option::Refresh{}, true);
}

std::optional<std::string> TerminalModel::selection_to_string() const {
  if (screens_.alt_screen_active()) return screens_.alt_screen().selection_to_string();
  return block_list_.selection_to_string();
}

// Only the kind of location matters here, so one template serves both points and ranges. Its body
// is in this source file, and a use from another one would not find it.
template <typename T>
const GridHandler& TerminalModel::located_grid(const WithinModel<T>& location) const {
  if (std::holds_alternative<typename WithinModel<T>::AltScreen>(location.location)) {
    return screens_.alt_screen().grid_handler();
  }
  const auto& within = std::get<WithinBlock<T>>(location.location);
  const Block& block = *block_list_.blocks().at(within.block_index.value);
  return block.grid(within.grid).grid_handler();
}

std::string TerminalModel::url_to_string(const WithinModel<PointRange>& link) const {
  // The lambda returns a copy of the range; binding it to a const reference keeps that copy alive
  // until the function ends.
  const PointRange& range = std::visit([](const auto& l) { return l.inner; }, link.location);
  return located_grid(link).bounds_to_string(range.start, range.end, false);
}

WithinModel<CellSpan> TerminalModel::fragment_boundary_at_point(
    const WithinModel<Point>& point) const {
  const Point& at = std::visit([](const auto& l) { return l.inner; }, point.location);
  // The namespace must be spelled out, because inside the class the plain name finds this member
  // function instead of the free one.
  const CellSpan span = terminal::fragment_boundary_at_point(located_grid(point), at);
  // The span is wrapped in the same kind of location as the point, with the same block and grid.
  if (const auto* within = std::get_if<WithinBlock<Point>>(&point.location)) {
    return {WithinBlock<CellSpan>{span, within->block_index, within->grid}};
  }
  return {typename WithinModel<CellSpan>::AltScreen{span}};
}

// The query and its flags stay, so a later Refresh searches whatever text is there then.
void TerminalModel::reset_and_clear() {
  find_state_.clear_matches();
  if (screens_.alt_screen_active()) {
    screens_.alt_screen_mut().grid_handler().clear_screen(ClearMode::ResetAndClear);
  } else {
    block_list_.reset_and_clear();
  }
}

void TerminalModel::full_reset() {
  title_stack_.clear();
  title_.reset();
  custom_title_.reset();
}

void TerminalModel::set_title(std::optional<std::string> title) {
  title_ = std::move(title);
  show_title();
}

void TerminalModel::set_custom_title(std::optional<std::string> title) {
  custom_title_ = std::move(title);
  show_title();
}

// A custom title hides the program's, which is still stored: with "mine" set, a program's
// "program" sends nothing, and clearing the custom title then sends "program".
void TerminalModel::show_title() {
  const std::optional<std::string>& shown = custom_title_ ? custom_title_ : title_;
  // A program that repeats its title changes nothing the user interface needs to hear of.
  if (shown_title_ && *shown_title_ == shown) return;
  // emplace fills the outer optional even when there is no title, which records that a reset was
  // sent and stops a second one.
  shown_title_.emplace(shown);
  if (shown) {
    send(event::Title{*shown});
  } else {
    send(event::ResetTitle{});
  }
}

// A push always succeeds: at the limit the oldest entry makes room. An absent title is pushed too,
// so that popping it brings the absence back.
void TerminalModel::push_title() {
  if (title_stack_.size() >= kMaxTitleStack) title_stack_.pop_front();
  title_stack_.push_back(title_);
}

void TerminalModel::pop_title() {
  if (title_stack_.empty()) return;
  auto title = std::move(title_stack_.back());
  title_stack_.pop_back();
  set_title(std::move(title));
}

void TerminalModel::set_color(size_t index, Rgba color) { color_overrides_.set(index, color); }

void TerminalModel::reset_color(size_t index) { color_overrides_.reset(index); }

// An index outside the palette gets no reply. Each 8-bit channel is written twice to give four hex
// digits, so 0x1f becomes 1f1f, and the reply ends with the terminator passed in.
void TerminalModel::dynamic_color_sequence(ReplyWriter& writer, uint8_t osc, size_t index,
                                           std::string_view terminator) {
  if (index >= kPaletteSize) return;
  const Rgba color = color_overrides_.effective(colors_, index);
  writer.write(fmt::format("\x1b]{};rgb:{:02x}{:02x}/{:02x}{:02x}/{:02x}{:02x}{}", osc, color.r,
                           color.r, color.g, color.g, color.b, color.b, terminator));
}

}  // namespace vorn::terminal
