#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/terminal/model/blocks/block_list.h"
#include "app/terminal/model/blocks/channel_event_listener.h"
#include "app/terminal/model/grid/find.h"
#include "app/terminal/model/grid/links.h"
#include "app/terminal/model/grid/screen_pair.h"
#include "app/terminal/model/hooks/hook_reader.h"
#include "app/terminal/model/session/palette.h"
#include "app/terminal/model/session/shell.h"
#include "base/log_rate_limit.h"

namespace vorn::terminal {

namespace find_option {
struct Refresh {};
struct Query {
  std::string text;
};
struct CaseSensitive {
  bool on = false;
};
struct Regex {
  bool on = false;
};
}  // namespace find_option
// What `update_find` changes before it searches again.
using FindOption = std::variant<find_option::Refresh, find_option::Query,
                                find_option::CaseSensitive, find_option::Regex>;

struct TerminalModelOptions {
  BlockListOptions block_list;
  // Hook payloads reach the log only on the integration and local channels.
  bool log_hook_contents = false;
};

// The state of one terminal session: its blocks, the alternate screen of full-screen programs,
// find, titles, the palette with the program's overrides, and what the shell hooks announced
// before the bootstrap consumed it. Shared with the session's I/O thread behind a fair mutex;
// it has no locking of its own.
//
// As the parser's handler it routes each screen operation to the alternate screen while a
// full-screen program shows it, else to the block list; pen changes, modes and the full reset
// reach both screens. Titles, colours, the screen switch and the shell hooks are its own.
class TerminalModel final : public Handler {
 public:
  // Titles kept by the title-stack push.
  static constexpr size_t kMaxTitleStack = 4096;

  TerminalModel(const std::optional<std::vector<SerializedBlock>>& restored,
                const BlockSize& block_size, const Colors& colors,
                std::shared_ptr<ChannelEventListener> event_listener,
                std::shared_ptr<Scheduler> executor, bool show_bootstrap_block, bool honor_ps1,
                std::optional<std::string> start_directory, TerminalModelOptions options = {});

  const AltScreen& alt_screen() const { return screens_.alt_screen(); }
  AltScreen& alt_screen_mut() { return screens_.alt_screen_mut(); }
  const BlockList& block_list() const { return block_list_; }
  BlockList& block_list_mut() { return block_list_; }
  const FindState& find_state() const { return find_state_; }
  FindState& find_state_mut() { return find_state_; }
  const std::optional<std::string>& find_query() const { return find_query_; }
  const std::deque<std::optional<std::string>>& title_stack() const { return title_stack_; }
  const std::optional<std::string>& title() const { return title_; }
  const std::optional<std::string>& custom_title() const { return custom_title_; }
  const std::optional<std::string>& start_directory() const { return start_directory_; }
  bool alt_screen_active() const { return screens_.alt_screen_active(); }
  // The mode bits of the grid that keys go to: the alternate screen while it is shown, else
  // the active block's current grid.
  uint32_t input_grid_mode() const;
  const Palette& colors() const { return colors_; }
  // A new theme's palette; what programs set stays over it.
  void set_colors(const Palette& colors) { colors_ = colors; }
  const PaletteOverrides& color_overrides() const { return color_overrides_; }
  const std::optional<tty::Shell>& pending_shell() const { return pending_shell_; }
  const std::optional<SSHValue>& pending_ssh() const { return pending_ssh_; }
  bool ctrl_d_sent() const { return ctrl_d_sent_; }
  // The terminal view wrote ctrl-D to a running program.
  void set_ctrl_d_sent() { ctrl_d_sent_ = true; }

  void resize(const SizeInfo& size);
  void set_custom_title(std::optional<std::string> title);
  std::optional<std::string> selection_to_string() const;
  // The plain text of a link's cells.
  std::string url_to_string(const WithinModel<PointRange>& link) const;
  // The run of characters between separators around a point, in the same grid.
  WithinModel<CellSpan> fragment_boundary_at_point(const WithinModel<Point>& point) const;

  // Find (terminal_model_find.cc): the number of matches after the update.
  size_t update_find(const FindOption& option, bool preserve_focus);
  // Searches the newest visible block again after new output.
  size_t update_find_matches();
  // The query was emptied: nothing is searched again until a new one comes.
  void clear_find_query();

  // The user's "clear": every find match goes, and the shown screen is cleared (on the block
  // list, with every block but the active one).
  void reset_and_clear();
  // Forgets the find query with its automata and matches.
  void reset_find() {
    find_state_ = FindState();
    find_query_.reset();
  }

  // Handler operations.
  void on_screen(ScreenOp op, base::FunctionRef<void(Screen&)> perform) override {
    screens_.route(op, perform, block_list_);
  }
  void set_alt_screen(bool shown) override;
  void full_reset() override;
  void set_title(std::optional<std::string> title) override;
  void push_title() override;
  void pop_title() override;
  void set_color(size_t index, Rgba color) override;
  void reset_color(size_t index) override;
  void dynamic_color_sequence(ReplyWriter& writer, uint8_t osc, size_t index,
                              std::string_view terminator) override;

  // Shell hooks (terminal_model_hooks.cc): the message is read, then handled by the operation
  // of its name.
  void shell_hook(ReplyWriter& writer, std::string_view data) override;
  // The nonce exported to this session's shell, known once the shell has started; until then
  // no hook message is accepted.
  void set_hook_nonce(std::string nonce) { hook_reader_ = HookReader(std::move(nonce)); }
  void init_shell(InitShellValue value);
  // The shell whose InitShell was taken since the last call: the I/O thread hands it its
  // bootstrap as soon as the hook is parsed, instead of waiting for the user interface.
  std::optional<tty::Shell> take_bootstrap_request() {
    return std::exchange(bootstrap_request_, std::nullopt);
  }
  // The shell has run its bootstrap script.
  bool shell_bootstrapped() const;
  void ssh(SSHValue value);
  void pre_interactive_ssh_session();
  void bootstrapped(BootstrappedValue value);
  void preexec(PreexecValue value);
  void block_finished(BlockFinishedValue value);
  void precmd(PrecmdValue value);

 private:
  // The grid a location names: the alternate screen, or that grid of a block.
  template <typename T>
  const GridHandler& located_grid(const WithinModel<T>& location) const;
  void send(Event event) const { event_listener_->send_event(std::move(event)); }
  // Tells the user interface the title it should show, when that changed.
  void show_title();

  BlockList block_list_;
  ScreenPair screens_;
  FindState find_state_;
  std::optional<std::string> find_query_;
  bool find_case_sensitive_ = false;
  bool find_regex_ = false;
  std::deque<std::optional<std::string>> title_stack_;
  std::optional<std::string> title_;
  std::optional<std::string> custom_title_;
  // The title last sent to the user interface (absent for a reset); absent before the first.
  std::optional<std::optional<std::string>> shown_title_;
  std::shared_ptr<ChannelEventListener> event_listener_;
  std::optional<SSHValue> pending_ssh_;
  std::optional<std::string> start_directory_;
  Palette colors_;
  PaletteOverrides color_overrides_;
  std::optional<tty::Shell> pending_shell_;
  std::optional<tty::Shell> bootstrap_request_;
  bool ctrl_d_sent_ = false;
  // InitShell carries no nonce (the start line prints fixed text), so one without it is taken
  // only once per session and only before the bootstrap.
  bool init_shell_seen_ = false;
  // A program that died on the alternate screen: its block's BlockFinished came while the
  // screen was still up and is applied when the Precmd leaves it.
  std::optional<BlockFinishedValue> block_finished_on_alt_screen_;
  base::LogRateLimit ignored_init_shell_log_;
  HookReader hook_reader_;
  TerminalModelOptions options_;
};

}  // namespace vorn::terminal
