#pragma once

// The terminal wing (app/terminal/): the model (model/: escape sequences, grids, blocks, hooks,
// the session), the PTY and its I/O loop (tty/, event_loop/), painting (elements/), find,
// file links, the command input and history search, the notebook, and this view that joins
// them. It builds on completion/, editor/, widgets/, settings/ and below.

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/editor/view/actions_behind_pastes.h"
#include "app/editor/view/paste_source.h"
#include "app/services/server/server_api.h"
#include "app/services/telemetry/event_values.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/teams/team_operations.h"
#include "app/settings/watch/channel.h"
#include "app/terminal/elements/block_list_element.h"
#include "app/terminal/elements/pane_size_info.h"
#include "app/terminal/elements/screen_layout.h"
#include "app/terminal/elements/terminal_action.h"
#include "app/terminal/elements/terminal_size_element.h"
#include "app/terminal/elements/terminal_view_render_context.h"
#include "app/terminal/event_loop/notifier.h"
#include "app/terminal/find/find.h"
#include "app/terminal/input/input.h"
#include "app/terminal/model/blocks/channel_event_listener.h"
#include "app/terminal/model/blocks/selected_blocks.h"
#include "app/terminal/model/session/history.h"
#include "app/terminal/model/session/session.h"
#include "app/terminal/model/session/shell.h"
#include "app/terminal/view/block_copying.h"
#include "app/terminal/view/block_list_scroll_position.h"
#include "app/terminal/view/block_selection_state.h"
#include "app/terminal/view/bookmarks.h"
#include "app/terminal/view/context_menu_items.h"
#include "app/terminal/view/context_menu_state.h"
#include "app/terminal/view/link_state.h"
#include "app/terminal/view/notify_services.h"
#include "app/terminal/view/notify_state.h"
#include "app/terminal/view/pty_write.h"
#include "app/terminal/view/settings_writer.h"
#include "app/terminal/view/split_pane_state.h"
#include "app/terminal/view/terminal_view_event.h"
#include "app/terminal/view/typeahead_keys.h"
#include "ui/core/action_accessibility.h"
#include "ui/core/background.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/scrollable.h"
#include "ui/elements/stack.h"
#include "ui/keymap/keymap.h"

namespace vorn::terminal {

using ModelEvent = Event;

// What the pane group hands a new terminal view: the session it controls and the services it
// reports to.
struct TerminalViewArgs {
  SharedModel model;
  std::shared_ptr<SharedNotifier> notifier;
  EventReceivers receivers;
  watch::Receiver<settings::Settings> settings;
  watch::Receiver<settings::Lifecycle> lifecycle;
  std::shared_ptr<const server::ServerApi> server_api;
  // The command history of every session.
  vuvodo::ModelHandle<History> history;
  tty::Shell shell = tty::Shell::Zsh;
  PaneSizeInfo size_info;
  // The user's teams, for the team workflows and the add-to-team dialog; none means no team.
  std::shared_ptr<teams::TeamsApi> teams = nullptr;
  // Stores the team workflows a refresh of the teams fetched; none stores nothing.
  std::optional<teams::SaveWorkflows> save_team_workflows = std::nullopt;
};

// The controller of one shell session: it decides where keys, text and pastes go (the shell
// while a command runs), bootstraps the shell, reacts to the model's events and composes what
// is drawn for the session. All of it runs on the main thread; the model is shared with the
// session's I/O thread under its fair mutex.
class TerminalView {
 public:
  using Event = TerminalViewEvent;
  using Action = TerminalAction;
  using Cx = vuvodo::ViewContext<TerminalView>;
  using Clock = std::chrono::steady_clock;

  // One wakeup or typeahead notice per frame at most.
  static constexpr std::chrono::nanoseconds kWakeupThrottle{16'666'000};
  static constexpr std::chrono::nanoseconds kBootstrapSlowAfter{7'000'000'000};
  static constexpr std::chrono::nanoseconds kPendingCommandDelay{100'000'000};
  // A shell at its prompt echoes what it was typed well within this.
  static constexpr std::chrono::nanoseconds kUnreadTypeaheadAfter{1'000'000'000};
  // A program may set the clipboard, but not with more than this.
  static constexpr size_t kMaxClipboardStore = 1 << 20;

  static TerminalView create(TerminalViewArgs args, Cx& cx);
  TerminalView(TerminalView&&) = default;
  TerminalView& operator=(TerminalView&&) = default;
  ~TerminalView();

  static std::string_view ui_name() { return "Terminal"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx) { cx.notify(); }
  void on_blur(Cx& cx);
  vuvodo::Context keymap_context(const vuvodo::AppContext& cx) const;
  void handle_action(const TerminalAction& action, Cx& cx);
  vuvodo::ActionAccessibilityContent<TerminalAction> action_accessibility_contents(
      const TerminalAction& action, Cx& cx);

  // Focus goes to the view itself while the shell bootstraps, a command runs or blocks are
  // selected; otherwise to the command input.
  void focus(Cx& cx);
  void focus_input_and_clear_selections(Cx& cx);
  void set_split_pane_state(SplitPaneState state, Cx& cx);
  void handle_lifecycle_update(const settings::Lifecycle& previous, const settings::Lifecycle& next,
                               Cx& cx);
  // The working directory of a local session, when it still exists.
  std::optional<std::string> active_session_path_if_local(const vuvodo::AppContext& cx) const;
  // The shell that reads what is written into the pane: the session's at the last prompt, else
  // the one the pane started.
  base::ShellKind line_shell(const vuvodo::AppContext& cx) const;
  bool is_long_running() const;

  // Input to the shell (terminal_view_input.cc).
  void write_to_pty(std::string bytes, Cx& cx);
  void user_input_sequence(std::string_view suffix, Cx& cx);
  void control_sequence_on_terminal(std::string bytes, Cx& cx);
  void keydown_on_terminal(std::string bytes, Cx& cx);
  void typed_characters_on_terminal(std::string_view text, Cx& cx);
  void ctrl_d(Cx& cx);
  void paste(Cx& cx, editor::PasteSource source = editor::PasteSource::Clipboard);
  void copy(Cx& cx);
  void scroll(float delta, Cx& cx);
  void alt_scroll(float delta, Cx& cx);
  void resize_internal(Cx& cx);
  // A size the size element reported.
  void handle_available_size(vuvodo::Vector2F size, Cx& cx);

  // The model's events (terminal_view_events.cc).
  void handle_terminal_event(const ModelEvent& event, Cx& cx);
  // Counts how long a baseline command took until the frame that shows its end.
  void install_block_latency_telemetry_callback(const event::BaselineCommand& baseline, Cx& cx);
  void handle_terminal_wakeup(Cx& cx);
  void start_bootstrap_timer(Cx& cx);
  void on_bootstrap_failed_timer_complete(Cx& cx);

  // Read by tests and by the pane group.
  const std::string& title() const { return title_; }
  const PaneSizeInfo& size_info() const { return size_info_; }
  const SelectedBlocks& selected_blocks() const { return block_selection_.selected_blocks; }
  const BlockSelectionState& block_selection() const { return block_selection_; }
  const ContextMenuState& context_menus() const { return context_menus_; }
  const BlockListScrollPosition& scroll_position() const { return scroll_position_; }
  bool bootstrap_slow_banner_pending() const { return bootstrap_slow_banner_pending_; }
  const vuvodo::ModelHandle<Sessions>& sessions() const { return sessions_; }
  const vuvodo::ViewHandle<input::Input>& command_input() const { return input_; }
  SplitPaneState split_pane_state() const { return split_pane_state_; }
  const std::optional<std::chrono::system_clock::time_point>& last_focused_at() const {
    return last_focused_at_;
  }
  const vuvodo::ViewHandle<find::Find>& find_bar() const { return find_; }

  // Test and pane-group hooks for the link and selection state that later behaviour fills.
  void set_selected_blocks(SelectedBlocks blocks) {
    block_selection_.selected_blocks = std::move(blocks);
  }
  void set_hovered_link(std::optional<WithinModel<PointRange>> link) {
    links_.hovered_link.reset();
    if (link) links_.hovered_link = HighlightedLink{HighlightedUrl{std::move(*link), true}};
  }
  const std::optional<HighlightedLink>& hovered_link() const { return links_.hovered_link; }
  const std::optional<HighlightedLink>& link_under_mouse() const { return links_.link_under_mouse; }
  const VisibleLinks& visible_links() const { return links_.visible_links; }
  bool find_bar_shown() const { return find_bar_shown_; }
  void set_link_under_mouse(std::optional<WithinModel<PointRange>> link) {
    links_.link_under_mouse.reset();
    if (link) links_.link_under_mouse = HighlightedLink{HighlightedUrl{std::move(*link), true}};
  }
  // Where the context menus' preference toggles are written; without it they change nothing.
  void set_settings_writer(SettingsWriter writer) { settings_writer_ = std::move(writer); }

  // What the pane group hands the view, right after creating it, for its notifications,
  // watchers and corrections.
  void set_notify_services(NotifyServices services) { notify_services_ = std::move(services); }
  // A desktop notification of this view could not be delivered (terminal_view_notify.cc).
  void show_notification_error(const vuvodo::platform::NotificationSendError& error, Cx& cx);
  const NotifyState& notify_state() const { return notify_; }

 private:
  // Where a paste that was read goes: the program or the input, or a failure shown.
  void land_paste(const base::Result<vuvodo::platform::ClipboardContent>& content, Cx& cx);
  struct PromptInfo {
    std::optional<uint64_t> session_id;
    std::optional<std::string> pwd;
  };

  TerminalView(TerminalViewArgs args, vuvodo::WeakViewHandle<TerminalView> self,
               vuvodo::ModelHandle<Sessions> sessions, vuvodo::ViewHandle<input::Input> input,
               vuvodo::ViewHandle<find::Find> find, std::shared_ptr<vuvodo::Background> background);
  static vuvodo::ViewHandle<input::Input> create_input(
      const TerminalViewArgs& args, const vuvodo::ModelHandle<Sessions>& sessions, Cx& cx);
  void start_streams(EventReceivers receivers, Cx& cx);
  // Keys go to the shell (or a program on the alternate screen) rather than to the input.
  bool keys_go_to_shell(const TerminalModel& model) const;
  // Keys written to the shell, followed for the typeahead.
  void write_keys(std::string bytes, bool alt_screen, Cx& cx);
  // Writes the keys when they go to the shell; false when they do not.
  bool write_keys_if_for_shell(std::string bytes, Cx& cx);
  // Selection and the scroll position, before input goes to the shell.
  void clear_for_input();
  void emit_close(Cx& cx);
  // The size of one character cell of the terminal font.
  vuvodo::Vector2F terminal_cell_size(Cx& cx) const;
  void handle_pty_outcome(PtyWriteOutcome outcome, Cx& cx);
  void on_bootstrapped(const event::Bootstrapped& bootstrapped, Cx& cx);
  void on_block_finished(const event::BlockFinished& finished, Cx& cx);
  void on_block_completed(const event::BlockCompleted& completed, Cx& cx);
  void on_prompt_info(const event::PromptInfo& prompt, Cx& cx);
  void on_clipboard_load(const event::ClipboardLoad& load, Cx& cx);
  void on_ssh(const event::SSH& ssh, Cx& cx);
  void init_history(SessionId session_id, const Session& session,
                    const std::vector<std::string>& commands, Cx& cx);
  // The input runs a command that waits for the shell, if one does, once the prompt has settled.
  void schedule_pending_command(Cx& cx);
  void ring_bell(Cx& cx);
  TerminalViewRenderContext render_context(const vuvodo::AppContext& cx) const;

  // What the parts below answer for the rest of the view.
  void refresh_find_scope(Cx& cx);
  // New output: the matches are counted again and the focus stays on its match.
  void refresh_find_matches(Cx& cx);
  void handle_find_event(const find::Event& event, Cx& cx);
  void handle_typeahead_event(Cx& cx);
  // Moves the line the shell holds to the input once its echo shows all of it.
  void settle_typeahead(Cx& cx);
  // A second after a prompt that keeps the keys, whether the shell echoed anything of them.
  void check_unread_typeahead(Cx& cx);
  void handle_settings_update(const settings::Settings& next, const settings::Settings& previous,
                              Cx& cx);
  void maybe_send_block_completed_notification(const event::UserBlockCompleted& block, Cx& cx);
  void generate_command_correction(const event::UserBlockCompleted& block, Cx& cx);
  void copy_selected_blocks(Cx& cx);
  void clear_visible_links(Cx& cx);
  void handle_screen_layout(const ScreenLayout& layout, Cx& cx);
  vuvodo::ElementBox render_block_list_element(const TerminalViewRenderContext& context,
                                               const settings::Settings& settings,
                                               const vuvodo::AppContext& cx) const;
  void select_last_block(Cx& cx);
  // The actions of the parts below: links, selection and menus, notifications.
  void handle_feature_action(const TerminalAction& action, Cx& cx);

  // The command input's side (terminal_view_input_wiring.cc).
  void handle_input_event(const input::Event& event, Cx& cx);
  vuvodo::ElementBox render_input() const;
  std::string input_box_position_id() const;
  void focus_input(Cx& cx);
  void insert_into_input(std::string_view text, Cx& cx);
  void input_set_split_pane_state(SplitPaneState state, Cx& cx);
  void input_set_size_info(const PaneSizeInfo& size, Cx& cx);
  void input_block_finished(bool clear_text, Cx& cx);
  void input_prompt_info(const event::PromptInfo& prompt, Cx& cx);
  void input_bootstrap_started(Cx& cx);
  void input_run_pending_command(Cx& cx);

  // Links, find and settings (terminal_view_links.cc, terminal_view_link_tooltip.cc,
  // terminal_view_find.cc, terminal_view_settings.cc).
  void start_link_streams(Cx& cx);
  bool handle_links_action(const TerminalAction& action, Cx& cx);
  void maybe_link_hover(const terminal_action::MaybeLinkHover& hover, Cx& cx);
  void handle_find_link(const FindLinkArg& request, Cx& cx);
  void handle_file_link_completed(const FileLinkResult& result, Cx& cx);
  // True when the click opened the link under the pointer.
  bool maybe_link_click(const terminal_action::MaybeLinkClick& click, Cx& cx);
  void open_link(const HighlightedLink& link, Cx& cx);
  std::optional<std::string> link_working_directory(const WithinModel<Point>& point,
                                                    const TerminalModel& model,
                                                    const vuvodo::AppContext& cx) const;
  void show_find_bar(Cx& cx);
  void start_find_from_bottom(std::optional<FindOption> change, Cx& cx);
  void show_find_results(size_t count, Cx& cx);
  void scroll_to_focused_match(Cx& cx);
  void add_link_tooltip(vuvodo::Stack& stack, const settings::Settings& settings) const;

  // Block selection and copying (terminal_view_selection.cc).
  bool handle_selection_action(const TerminalAction& action, Cx& cx);
  void block_select(const BlockSelectAction& action, Cx& cx);
  // The three ways a click changes the selection; each refreshes the find scope.
  void select_only_block(BlockIndex index, Cx& cx);
  void extend_block_selection(BlockIndex index, Cx& cx);
  void toggle_block_selection(BlockIndex index, Cx& cx);
  void clear_block_selection(Cx& cx);
  void block_text_select(const PointerSelectAction<BlockListPoint>& action, Cx& cx);
  void alt_select(const PointerSelectAction<Point>& action, Cx& cx);
  void end_text_selection(Cx& cx);
  void alt_mouse_action(const MouseState& state, Cx& cx);
  void select_prior_block(bool expand, Cx& cx);
  void select_next_block(bool focus_input_at_end, bool expand, Cx& cx);
  void select_all_blocks(Cx& cx);
  void clear_selections(Cx& cx);
  void copy_blocks(CopyKind kind, Cx& cx);
  void reinput_commands(bool with_sudo, Cx& cx);
  void clear_buffer(Cx& cx);
  void block_hover(const terminal_action::BlockHover& hover, Cx& cx);
  void send_block_selection_event(telemetry::BlockSelectionDelta delta, bool is_cmd_down,
                                  bool is_shift_down, Cx& cx);
  void scroll_block_into_view(BlockIndex index);
  std::optional<BlockIndex> current_block() const;
  BlockListElement with_block_hover(BlockListElement element) const;

  // Bookmarks (terminal_view_bookmarks.cc).
  bool handle_bookmark_action(const TerminalAction& action, Cx& cx);
  void bookmark_block(BlockIndex index, Cx& cx);
  void bookmark_selected_block(Cx& cx);
  // Selects the block and brings it into view.
  void jump_to_bookmark(BlockIndex index, Cx& cx);
  void jump_to_previous_command(BlockIndex index, Cx& cx);

  // Context menus (terminal_view_context_menus.cc).
  void init_context_menus(Cx& cx);
  bool handle_context_menu_action(const TerminalAction& action, Cx& cx);
  void block_list_context_menu(const BlockListMenuState& state, Cx& cx);
  void input_prompt_context_menu(vuvodo::Vector2F position_offset_from_prompt, Cx& cx);
  void show_context_menu(vuvodo::Vector2F position, ContextMenuPlacement placement,
                         std::vector<TerminalMenuItem> items, std::string type, Cx& cx);
  void handle_menu_event(menu::MenuEvent event, Cx& cx);
  void context_menu_action(const ContextMenuAction& action, Cx& cx);
  void copy_prompt(const context_menu_action::CopyPrompt& copy, Cx& cx);
  // The menu's state becomes closed, then a redraw and the focus back to the view.
  void close_context_menu(Cx& cx);
  void context_menu_open_share_modal(BlockIndex index, Cx& cx);
  void open_add_team_workflow_modal(BlockIndex index, Cx& cx);
  void show_shortcuts_option_menu(Cx& cx);
  void toggle_shortcuts(Cx& cx);
  vuvodo::Stack with_open_menus(vuvodo::Stack stack) const;
  // The overlays of the view's stack (terminal_view_overlays.cc).
  vuvodo::ElementBox render_shortcut_screen(const settings::Settings& settings,
                                            const vuvodo::Keymap& keymap) const;
  std::optional<vuvodo::ElementBox> render_split_pane_marker(
      const settings::Settings& settings) const;
  // The command of the block at the top of the view, while its last line is above it.
  std::optional<vuvodo::ElementBox> render_snackbar_container(const TerminalModel& model,
                                                              const settings::Settings& settings,
                                                              bool alt_screen_active) const;

  // Notifications and banners, timed watchers, corrections and typeahead
  // (terminal_view_notify.cc, terminal_view_watchers.cc, terminal_view_banner_rows.cc).
  bool handle_notify_action(const TerminalAction& action, Cx& cx);
  void create_notice_banners(Cx& cx);
  std::optional<vuvodo::ElementBox> render_notice_banner() const;
  void arm_command_watchers(Cx& cx);
  void poll_terminal_attributes(BlockIndex block_index, Cx& cx);
  void on_show_output_grid_cursor_delay_elapsed(BlockIndex block_index, Cx& cx);
  void check_control_master_async(SSHSession session, Cx& cx);
  void on_control_master_result(const base::Result<base::ProcessOutput>& result, Cx& cx);
  bool window_is_active(Cx& cx) const;
  void send_notification(const NotificationsTrigger& trigger, std::string_view command,
                         std::string_view output, Cx& cx);
  uint64_t add_inline_banner(Cx& cx);
  void forget_cleared_banners();
  void insert_notifications_discovery_banner(const NotificationsTrigger& trigger, Cx& cx);
  void insert_notifications_error_banner(Cx& cx);
  void insert_ssh_banner(Cx& cx);
  void notifications_discovery_banner_action(const NotificationsDiscoveryBannerAction& action,
                                             Cx& cx);
  void notifications_error_banner_action(NotificationsErrorBannerAction action, Cx& cx);
  void ssh_banner_action(SSHBannerAction action, Cx& cx);
  void store_notifications_mode(settings::NotificationsMode mode);
  void open_help_page(std::string_view url, Cx& cx);
  void announce(vuvodo::AccessibilityContent content, Cx& cx);
  void insert_command_correction(std::string_view text, Cx& cx);
  std::map<uint64_t, vuvodo::ElementBox> render_inline_banners(
      const settings::Settings& settings) const;

  SharedModel model_;
  std::shared_ptr<SharedNotifier> notifier_;
  watch::Receiver<settings::Settings> settings_;
  watch::Receiver<settings::Lifecycle> lifecycle_;
  std::shared_ptr<const server::ServerApi> server_api_;
  vuvodo::ModelHandle<History> history_;
  // For work that outlives the view.
  std::shared_ptr<vuvodo::Background> background_;
  tty::Shell shell_;
  vuvodo::WeakViewHandle<TerminalView> self_;
  vuvodo::ModelHandle<Sessions> sessions_;
  vuvodo::ViewHandle<input::Input> input_;
  vuvodo::ViewHandle<find::Find> find_;

  std::string title_;
  std::optional<PromptInfo> current_prompt_info_;
  // Whether the saved layout has been told this pane's directory since its shell bootstrapped.
  bool directory_announced_ = false;
  std::optional<std::chrono::system_clock::time_point> last_focused_at_;

  PaneSizeInfo size_info_;
  std::optional<vuvodo::Vector2F> available_size_;
  BlockListScrollPosition scroll_position_;
  // What the block list last reported of its height, in pixels.
  float visible_height_ = 0;
  // The fraction of a line the alternate-screen wheel has not sent yet.
  float alt_scroll_remainder_ = 0;
  ResizeChannel size_channel_;
  ScreenLayoutChannel screen_layout_channel_;
  // The model's newest title and clipboard stores, which the stream of its signals takes.
  std::shared_ptr<LatestEvents> latest_events_;
  BlockListMouseStates block_list_mouse_states_;
  vuvodo::MouseStateHandle shortcuts_overflow_button_state_;
  vuvodo::MouseStateHandle snackbar_state_;
  Bookmarks bookmarks_;
  vuvodo::ScrollStateHandle block_list_scroll_state_ = std::make_shared<vuvodo::ScrollState>();

  bool find_bar_shown_ = false;
  SplitPaneState split_pane_state_ = SplitPaneState::NotSplit;

  bool bootstrapped_ = false;
  // Keys went to the input. While the shell bootstraps they wait there, and the keyboard stays
  // with them.
  bool input_holds_early_keys_ = false;
  // What the user does while a paste is read reaches the program or the input after it.
  editor::ActionsBehindPastes<TerminalAction> behind_pastes_;
  bool bootstrap_slow_banner_pending_ = false;
  std::optional<Clock::time_point> bootstrap_started_at_;
  // Close goes to the pane group once, however many paths notice the session's end.
  bool close_emitted_ = false;
  // Without it the view's own settings changes are not made.
  std::optional<SettingsWriter> settings_writer_;

  // Links.
  LinkState links_;

  // Block selection and copying, and the context menus.
  BlockSelectionState block_selection_;
  ContextMenuState context_menus_;

  // Keys typed while the shell has a command, and the line it holds after it.
  TypeaheadKeys typeahead_keys_;
  // Which of the checks for unread typeahead is the current one.
  uint64_t typeahead_check_ = 0;

  // Notifications and banners, timed watchers, corrections and typeahead.
  NotifyServices notify_services_;
  NotifyState notify_;
};

}  // namespace vorn::terminal
