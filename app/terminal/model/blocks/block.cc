/*
 * Carries one shell command from its prompt to its finished output through three grids. The
 * lifecycle calls move `state_` along and set the grids' started and finished marks, and the state
 * picks the grid that output goes to. The command Vorn wrote waits in `sent_command_` and moves to
 * `command_` at the first `preexec`, or in `finish` if it never ran; from then on the text queries
 * prefer it to the echo. Results leave as events through the shared listener, and the scheduler
 * supplies both clock times and delayed wakeups.
 */
#include "app/terminal/model/blocks/block.h"

#include <array>
#include <string_view>

#include "app/terminal/model/blocks/baseline_commands.h"
#include "app/terminal/model/blocks/model_log.h"
#include "app/terminal/model/vt/processor.h"
#include "app/terminal/model/vt/single_screen_handler.h"
#include "base/control_pictures.h"
#include "base/hex.h"
#include "base/trim_blanks.h"

namespace vorn::terminal {

std::string_view to_string(BlockState state) {
  switch (state) {
    case BlockState::BeforeExecution:
      return "BeforeExecution";
    case BlockState::Executing:
      return "Executing";
    case BlockState::DoneWithExecution:
      return "DoneWithExecution";
    case BlockState::DoneWithNoExecution:
      return "DoneWithNoExecution";
  }
  return "?";
}

// The grids are declared before `event_listener_`, so they are given the listener before it is
// moved into the member. With the member order reversed they would get an empty pointer.
Block::Block(const BlockSize& block_size, std::shared_ptr<ChannelEventListener> event_listener,
             std::shared_ptr<Scheduler> executor, BootstrapStage bootstrap_stage,
             bool show_bootstrap_block, size_t index, bool honor_ps1)
    : command_grid(block_size.size, block_size.scroll_limit, event_listener),
      output_grid(block_size.size, block_size.scroll_limit, event_listener),
      prompt_grid(block_size.size, block_size.scroll_limit, event_listener),
      event_listener_(std::move(event_listener)),
      executor_(std::move(executor)),
      index_(index),
      padding_(block_size.padding),
      builtin_prompt_height_(block_size.builtin_prompt_height),
      honor_ps1_(honor_ps1),
      bootstrap_stage_(bootstrap_stage),
      show_bootstrap_block_(show_bootstrap_block) {}

LocalDateTime Block::local_now() const { return to_local_date_time(executor_->system_now()); }

const BlockGrid& Block::grid(GridType type) const {
  switch (type) {
    case GridType::Prompt:
      return prompt_grid;
    case GridType::Command:
      return command_grid;
    case GridType::Output:
      break;
  }
  return output_grid;
}

void Block::resize(const SizeInfo& size) {
  for (BlockGrid* grid : {&prompt_grid, &command_grid, &output_grid}) grid->resize(size);
}

// A `start_ts` already set is kept, but `started_at` is taken anew by each call, and the
// long-running test counts from it.
void Block::start() {
  if (!start_ts) start_ts = local_now();
  command_grid.started = true;
  command_grid.started_at = executor_->now();
  wakeup_after_delay();
}

namespace {

// The command as the grid draws it: every line ended with CR LF, and control characters other
// than line breaks and tabs as their pictures, so that drawing the text runs nothing of it as a
// terminal sequence.
std::string drawn_block_command(std::string_view command) {
  // `a\nb` becomes `a\r\nb\r\n`: a line feed alone would leave the cursor in its column, and `b`
  // would start below the end of `a`. An empty command still gives one line break.
  std::string text;
  for (const char c : base::with_control_pictures(command, "\n\t")) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text + "\r\n";
}

// Whether the echo shows `command` as it is: it then keeps its styles, a shell's highlighting.
bool command_grid_shows(const BlockGrid& grid, std::string_view command) {
  const std::string echoed = grid.contents_to_string(false, std::nullopt);
  return base::trim_trailing_blanks(echoed) == base::trim_trailing_blanks(command);
}

}  // namespace

void Block::take_reported_command(std::string_view command) {
  // Blanks in front count: a line break echoed there is one of the keys typed ahead.
  const std::string_view reported = base::trim_trailing_blanks(command);
  // An empty string is found in every echo, so without this return a blank report would replace
  // the echo with an empty line.
  if (base::trim_blanks(reported).empty()) return;
  const std::string echoed = command_grid.contents_to_string(false, std::nullopt);
  const std::string_view shown = base::trim_trailing_blanks(echoed);
  // With `ls` reported, an echo of `ls` keeps its styles and an echo of `pwd` is left alone, since
  // the report does not match it. An echo such as `xls`, which holds the report and more, is
  // redrawn as `ls`.
  if (shown == reported || shown.find(reported) == std::string_view::npos) return;
  draw_command(reported);
}

// Clears the grid and plays the text through a terminal processor, so the echo's styles are lost;
// callers first check that the echo differs. Replies to the played text are discarded instead of
// reaching the shell.
void Block::draw_command(std::string_view command) {
  GridHandler& grid = command_grid.grid_handler_mut();
  grid.grid_mut().reset();
  Processor processor;
  DiscardingWriter replies;
  SingleScreenHandler receiver(grid);
  processor.advance(receiver, replies, drawn_block_command(command));
}

void Block::set_sent_command(std::string command) {
  // A text that came during execution would otherwise be taken by `finish` as the command of this
  // block.
  if (state_ == BlockState::BeforeExecution) sent_command_ = std::move(command);
}

void Block::preexec(const std::optional<std::string>& reported) {
  // Read before `state_` changes below, so that only the call leaving BeforeExecution takes the
  // sent command.
  const bool starts = state_ == BlockState::BeforeExecution;
  command_grid.started = true;
  command_grid.finished = true;
  output_grid.started = true;
  output_grid.started_at = executor_->now();
  state_ = BlockState::Executing;
  wakeup_after_delay();
  // Each line of a multi-line command can bring a Preexec of its own; the first one starts the
  // command Vorn wrote.
  if (starts && sent_command_) {
    // The exchange empties the optional as well; a plain move would leave it set, holding a
    // moved-from string.
    command_ = std::exchange(sent_command_, std::nullopt);
    if (!command_grid_shows(command_grid, *command_)) draw_command(*command_);
  } else if (reported && !command_) {
    // Not reached once `command_` is set: for `a\nb` a report may name just `b`, and the grid
    // would be cut down to that line.
    take_reported_command(*reported);
  }
}

std::string Block::command_text(bool include_hidden) const {
  // `include_hidden` has no effect from here on, as the written command carries no styles.
  if (command_) return *command_;
  return command_grid.contents_to_string(false, std::nullopt, include_hidden);
}

std::string Block::stylized_command() const {
  // Even after `draw_command` the grid can lack the first rows of a long command, because its
  // history is bounded. The text is then built from `command_`, without styles, so that a restored
  // block gets all of it.
  if (command_ && !command_grid_shows(command_grid, *command_)) {
    return drawn_block_command(*command_);
  }
  return command_grid.contents_to_string(true, std::nullopt);
}

void Block::wakeup_after_delay() {
  // Captures the listener and the flag by shared pointer, not `this`, so the callback may run
  // after the block is gone.
  executor_->run_after(kWakeupDelay, [listener = event_listener_, fired = wakeup_fired_] {
    fired->store(true);
    listener->send_event(Event(event::Wakeup{}));
  });
}

void Block::finish(uint64_t exit_code) {
  // A command the shell never ran (cancelled at its continuation prompt) is still the one Vorn
  // wrote; the echo holds the shell's continuation prompt and "^C" after it.
  if (!command_ && sent_command_) {
    command_ = std::exchange(sent_command_, std::nullopt);
    if (!command_grid_shows(command_grid, *command_)) draw_command(*command_);
  }
  // An empty command still takes one row in the list.
  if (!command_grid.finished && command_grid.rows_up_to_cursor() == 0 &&
      (bootstrap_stage_ == BootstrapStage::RestoreBlocks ||
       bootstrap_stage_ == BootstrapStage::PostBootstrapPrecmd)) {
    command_grid.grid_handler_mut().linefeed();
  }
  command_grid.started = command_grid.finished = true;
  output_grid.started = output_grid.finished = true;
  exit_code_ = exit_code;
  if (!completed_ts) completed_ts = local_now();
  // Tells by the old state whether the command ran, so `finish` is to be called once: a second
  // call would turn DoneWithExecution into DoneWithNoExecution.
  state_ = state_ == BlockState::Executing ? BlockState::DoneWithExecution
                                           : BlockState::DoneWithNoExecution;
  model_log().info("Block finished with new state {}", to_string(state_));
  // No output reaches a finished block: its screen-sized grids shrink to the rows it has (the
  // output's, which can be long, in steps the block list takes).
  for (BlockGrid* grid : {&prompt_grid, &command_grid}) grid->compact();

  std::optional<event::BaselineCommand> baseline;
  std::string shown_command;
  // In the other stages the event goes out without a baseline and with an empty command.
  if (bootstrap_stage_ == BootstrapStage::PostBootstrapPrecmd) {
    shown_command = command_text();
    if (command_grid.started_at) {
      std::string command = command_grid.contents_to_string(false, 1);
      // The whole text has to match: `cd` is measured, `cd src` is not.
      if (BASELINE_COMMANDS().contains(command)) {
        baseline = event::BaselineCommand{command, *command_grid.started_at};
      }
    }
  }
  event_listener_->send_event(Event(
      event::BlockFinished{std::move(baseline), bootstrap_stage_, std::move(shown_command)}));
}

void Block::precmd(const PrecmdValue& value) {
  state_ = BlockState::BeforeExecution;
  pwd = value.pwd;
  git_branch = value.git_branch;
  virtual_env = value.virtual_env;
  conda_env = value.conda_env;
  session_id = value.session_id;
  ps1 = value.ps1;
  if (ps1) {
    // A prompt that is not clean hex is kept as it came but not shown.
    if (auto bytes = base::hex_decode(*ps1)) {
      prompt_grid.started = true;
      prompt_grid.started_at = executor_->now();
      Processor processor;
      DiscardingWriter replies;
      GridHandler& prompt = prompt_grid.grid_handler_mut();
      SingleScreenHandler receiver(prompt);
      processor.advance(receiver, replies, *bytes);
      prompt.carriage_return();
      prompt.linefeed();
      prompt_grid.finished = true;
    }
  }
  precmd_received_ = true;
  // Sent last, when the block already holds the new prompt and its values.
  event_listener_->send_event(
      Event(event::PromptInfo{value.session_id, value.pwd, BlockIndex(index_),
                              bootstrap_stage_ == BootstrapStage::PostBootstrapPrecmd}));
}

bool Block::is_active_and_long_running() const {
  if (state_ == BlockState::DoneWithExecution || state_ == BlockState::DoneWithNoExecution) {
    return false;
  }
  // Once latched, the answer stays true until the block is done, whatever the clock says.
  if (long_running_) return true;
  std::optional<Instant> started = command_grid.started_at;
  // A block that executes without a `start` call is timed from its `preexec`.
  if (!started && state_ == BlockState::Executing) started = output_grid.started_at;
  if (!started) return false;
  const Instant now = executor_->now();
  // A clock reading before the start counts as no time passed.
  const auto elapsed = now > *started ? now - *started : Instant::duration::zero();
  // Truncates to whole milliseconds: 49.9 ms counts as 49 and is not yet long, exactly 50 ms is.
  // The wakeup set at the start has the same delay, so the answer can change when it arrives.
  if (std::chrono::duration_cast<std::chrono::milliseconds>(elapsed) >= kWakeupDelay) {
    long_running_ = true;
  }
  return long_running_;
}

event::BlockType Block::to_block_type(std::shared_ptr<const SerializedBlock> record) const {
  switch (bootstrap_stage_) {
    case BootstrapStage::RestoreBlocks:
      return event::block_type::Restored{};
    case BootstrapStage::VornInput:
    case BootstrapStage::Bootstrapped:
      return event::block_type::Hidden{};
    case BootstrapStage::ScriptExecution:
      // A script block that takes up no height is reported as hidden, and its record is dropped.
      if (height() < kHeightEpsilon) return event::block_type::Hidden{};
      return event::block_type::Bootstrap{std::move(record)};
    case BootstrapStage::PostBootstrapPrecmd:
      break;
  }
  return event::UserBlockCompleted{
      std::move(record),
      // Hidden text (a password shown with SGR 8) stays out of notifications and corrections.
      command_text(false),
      output_grid.contents_to_string(false, 50, false), command_grid.started_at};
}

std::vector<WithinBlock<PointRange>> Block::find_urls(WithinBlock<AbsoluteRow> start,
                                                      GridRow end) const {
  std::vector<WithinBlock<PointRange>> links;
  for (GridType type : {GridType::Prompt, GridType::Command, GridType::Output}) {
    // Relies on GridType being ordered prompt, command, output, like the loop.
    if (type < start.grid || type > end.grid) continue;
    if (type == GridType::Prompt && !honor_ps1_) continue;
    const BlockGrid& searched = grid(type);
    // From command row 3 to output row 5, the command grid is searched from row 3 to its end and
    // the output grid over rows 0 to 4.
    const AbsoluteRow first_row = type == start.grid ? start.inner : AbsoluteRow(0);
    const AbsoluteRow end_row = type == end.grid ? end.row : AbsoluteRow(searched.len());
    for (const PointRange& range : url_search(searched.grid_handler(), first_row, end_row)) {
      links.push_back({range, start.block_index, type});
    }
  }
  return links;
}

std::optional<std::string> Block::virtual_env_short_name() const {
  if (!virtual_env) return std::nullopt;
  const size_t slash = virtual_env->rfind('/');
  // `/envs/api` gives `api`, a name without a slash is returned whole, and a path ending in a
  // slash gives an empty name.
  return slash == std::string::npos ? *virtual_env : virtual_env->substr(slash + 1);
}

}  // namespace vorn::terminal
