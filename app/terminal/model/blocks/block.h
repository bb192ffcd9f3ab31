#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/terminal/model/blocks/block_grid.h"
#include "app/terminal/model/blocks/block_index.h"
#include "app/terminal/model/blocks/bootstrap_stage.h"
#include "app/terminal/model/blocks/channel_event_listener.h"
#include "app/terminal/model/blocks/local_date_time.h"
#include "app/terminal/model/blocks/scheduler.h"
#include "app/terminal/model/blocks/terminal_event.h"
#include "app/terminal/model/grid/links.h"
#include "app/terminal/model/grid/size_info.h"

namespace vorn::terminal {

// A height counts as changed, and a block as hidden, below this many lines.
inline constexpr float kHeightEpsilon = 1.1920929e-7f;

// Paddings of a block, in lines.
struct BlockPadding {
  float padding_top = 0;
  float command_padding_top = 0;
  float padding_middle = 0;
  float padding_bottom = 0;
  friend bool operator==(const BlockPadding&, const BlockPadding&) = default;
};

// What every block of a session is created with.
struct BlockSize {
  SizeInfo size;
  size_t scroll_limit = 10'000;
  BlockPadding padding;
  float builtin_prompt_height = 0.9f;
};

enum class BlockState { BeforeExecution, Executing, DoneWithExecution, DoneWithNoExecution };
std::string_view to_string(BlockState state);

// A place inside a block; the row is set for the three row kinds.
struct BlockSection {
  enum class Kind {
    TopPadding,
    PromptRow,
    CommandPadding,
    CommandRow,
    MiddlePadding,
    OutputRow,
    BottomPadding,
    BlockBottom,
    OutsideBlock,
  };
  Kind kind = Kind::OutsideBlock;
  size_t row = 0;
  friend bool operator==(const BlockSection&, const BlockSection&) = default;
};

// One command of a shell session: the prompt before it, the command line as echoed, and its
// output, each in its own grid, with what the shell reported about it.
class Block {
 public:
  using Instant = Scheduler::Instant;

  static constexpr std::chrono::milliseconds kWakeupDelay{50};

  Block(const BlockSize& block_size, std::shared_ptr<ChannelEventListener> event_listener,
        std::shared_ptr<Scheduler> executor, BootstrapStage bootstrap_stage,
        bool show_bootstrap_block, size_t index, bool honor_ps1);

  // Lifecycle.
  void start();
  // The command Vorn wrote to the shell for this block, before it runs.
  void set_sent_command(std::string command);
  // The command runs; `reported` is its line as the shell tells it, if it does.
  void preexec(const std::optional<std::string>& reported = std::nullopt);
  void finish(uint64_t exit_code);
  void precmd(const PrecmdValue& value);
  void wakeup_after_delay();

  // The grid terminal output goes to: the command grid before execution, then the output.
  BlockGrid& active_grid() {
    return state_ == BlockState::BeforeExecution ? command_grid : output_grid;
  }
  const BlockGrid& active_grid() const {
    return state_ == BlockState::BeforeExecution ? command_grid : output_grid;
  }
  const BlockGrid& grid(GridType type) const;

  // The command as text: the one Vorn wrote, whole, once it ran; else the echo as the command
  // grid holds it (without text drawn hidden unless `include_hidden`).
  std::string command_text(bool include_hidden = true) const;
  // The command as a stored block keeps it: the text drawn with its styles, which restoring plays
  // back into a command grid.
  std::string stylized_command() const;

  // Heights in lines.
  float height() const;
  float height_without_prompt() const;
  float padding_top() const;
  float prompt_height() const;
  float command_padding_top() const;
  float command_grid_height() const;
  float padding_middle() const;
  float output_grid_height() const;
  float padding_bottom() const;
  float command_grid_offset() const;
  float command_bottom_offset() const;
  float output_grid_offset() const;
  bool is_visible() const;

  BlockSection find(float y) const;
  float block_section_offset_from_top(BlockSection section) const;

  bool is_active_and_long_running() const;

  // What terminal output or time passing can change of the height; the rest changes only
  // through the lifecycle calls above. Equal marks, equal height.
  struct OutputMarks {
    const BlockGrid* grid = nullptr;
    size_t rows = 0;
    bool has_rows_up_to_cursor = false;
    bool visible = false;
    bool long_running = false;
    bool operator==(const OutputMarks&) const = default;
  };
  OutputMarks output_marks() const;

  // What the block list reports of this block once it is finished; `record` is its stored form
  // for the kinds that carry one.
  event::BlockType to_block_type(std::shared_ptr<const SerializedBlock> record) const;

  std::optional<std::string> virtual_env_short_name() const;

  // The links in this block's grids from `start` (a row of one grid, with this block's index)
  // through `end`, in the order prompt, command, output; the end row is not searched.
  struct GridRow {
    GridType grid = GridType::Output;
    AbsoluteRow row;
  };
  std::vector<WithinBlock<PointRange>> find_urls(WithinBlock<AbsoluteRow> start, GridRow end) const;

  void resize(const SizeInfo& size);
  void set_padding(const BlockPadding& padding) { padding_ = padding; }
  void set_show_bootstrap_block(bool show) { show_bootstrap_block_ = show; }

  BlockState state() const { return state_; }
  size_t index() const { return index_; }
  void set_index(size_t index) { index_ = index; }
  BootstrapStage bootstrap_stage() const { return bootstrap_stage_; }
  bool honor_ps1() const { return honor_ps1_; }
  void set_honor_ps1(bool honor) { honor_ps1_ = honor; }
  bool precmd_received() const { return precmd_received_; }
  uint64_t exit_code() const { return exit_code_; }
  const BlockPadding& padding() const { return padding_; }
  const std::shared_ptr<ChannelEventListener>& event_listener() const { return event_listener_; }

  BlockGrid command_grid;
  BlockGrid output_grid;
  BlockGrid prompt_grid;
  std::optional<std::string> pwd;
  std::optional<std::string> git_branch;
  std::optional<std::string> virtual_env;
  std::optional<std::string> conda_env;
  std::optional<uint64_t> session_id;
  std::optional<std::string> ps1;
  std::optional<LocalDateTime> start_ts;
  std::optional<LocalDateTime> completed_ts;

 private:
  LocalDateTime local_now() const;
  // Whether the command grid's rows count towards the height.
  bool command_shown() const { return command_grid.len() != 0 && is_visible(); }
  bool output_shown() const { return output_grid.len() != 0 && is_visible(); }
  float sum_of_sections() const;
  // Keys typed ahead of a prompt are echoed by the terminal as they arrive, around the line the
  // shell's editor draws; an echo that holds the reported line and more is replaced by the line
  // alone.
  void take_reported_command(std::string_view command);
  void draw_command(std::string_view command);

  std::shared_ptr<ChannelEventListener> event_listener_;
  std::shared_ptr<Scheduler> executor_;
  std::shared_ptr<std::atomic<bool>> wakeup_fired_ = std::make_shared<std::atomic<bool>>(false);
  size_t index_;
  BlockPadding padding_;
  float builtin_prompt_height_;
  uint64_t exit_code_ = 0;
  BlockState state_ = BlockState::BeforeExecution;
  bool precmd_received_ = false;
  bool honor_ps1_;
  // Latched by the long-running test, which height queries run.
  mutable bool long_running_ = false;
  BootstrapStage bootstrap_stage_;
  bool show_bootstrap_block_;
  std::optional<std::string> sent_command_;
  // What Vorn wrote, once the shell ran it. The echo is no record of it: its grid keeps a bounded
  // history, and the shell's report may name one line of several, or none.
  std::optional<std::string> command_;
};

}  // namespace vorn::terminal
