/*
 * Sets up the terminal view, feeds it from its event streams and carries out its actions. create()
 * makes the child views and the view itself, start_streams() ties each source of change to a
 * handler, and handle_action() sends each action to the method for it. Where the keyboard goes
 * depends on two things read together, whether a program takes the keys and whether blocks are
 * selected; keymap_context() and focus() both decide from them. The model is shared with an I/O
 * thread behind a lock, which methods hold for short scopes.
 */
#include "app/terminal/view/terminal_view.h"

#include <filesystem>
#include <utility>

#include "app/services/server/usage_event.h"
#include "app/terminal/view/block_list_scrolling.h"
#include "app/terminal/view/bootstrap_complete.h"
#include "app/terminal/view/cell_dimensions.h"
#include "app/terminal/view/shell_input_bytes.h"
#include "app/terminal/view/terminal_keymap_context.h"
#include "app/terminal/view/view_log.h"
#include "base/delay.h"
#include "base/logging.h"
#include "base/throttle.h"
#include "ui/core/action_registry.h"
#include "ui/core/spawn.h"

namespace vorn::terminal {

// Takes over the finished child views and does no wiring; create() does that afterwards. The title
// starts as the shell's name and the visible height as the full height of the given size.
TerminalView::TerminalView(TerminalViewArgs args, vuvodo::WeakViewHandle<TerminalView> self,
                           vuvodo::ModelHandle<Sessions> sessions,
                           vuvodo::ViewHandle<input::Input> input,
                           vuvodo::ViewHandle<find::Find> find,
                           std::shared_ptr<vuvodo::Background> background)
    : model_(std::move(args.model)),
      notifier_(std::move(args.notifier)),
      settings_(std::move(args.settings)),
      lifecycle_(std::move(args.lifecycle)),
      server_api_(std::move(args.server_api)),
      history_(std::move(args.history)),
      background_(std::move(background)),
      shell_(args.shell),
      self_(std::move(self)),
      sessions_(std::move(sessions)),
      input_(std::move(input)),
      find_(std::move(find)),
      title_(tty::shell_name(args.shell)),
      size_info_(args.size_info),
      visible_height_(args.size_info.height) {}

// The order matters: the children are built from args while it is still whole, args then moves
// into the view, and the streams start last because they read the view's own members.
TerminalView TerminalView::create(TerminalViewArgs args, Cx& cx) {
  // Taken out first, since the receivers are needed after args has been moved into the
  // constructor.
  EventReceivers receivers = std::move(args.receivers);
  auto sessions =
      cx.add_model<Sessions>([](vuvodo::ModelContext<Sessions>&) { return Sessions(); });
  auto input = create_input(args, sessions, cx);
  auto find = cx.add_typed_action_view<find::Find>([&](find::Find::Cx& find_cx) {
    return find::Find::create(args.settings, args.server_api, args.lifecycle, find_cx);
  });
  // Can be set up before the view object exists, because the handler is given the view as an
  // argument and captures nothing.
  cx.subscribe_to_view(
      find, [](TerminalView& view, const vuvodo::ViewHandle<find::Find>&, const find::Event& event,
               Cx& cx) { view.handle_find_event(event, cx); });
  auto add_team_workflow =
      cx.add_typed_action_view<team_workflows::add_team_workflow::AddTeamWorkflowView>(
          [&](team_workflows::add_team_workflow::AddTeamWorkflowView::Cx& dialog_cx) {
            return team_workflows::add_team_workflow::AddTeamWorkflowView::create(
                args.teams, args.save_team_workflows, args.settings, args.lifecycle, dialog_cx);
          });
  // The event itself is not looked at: whatever the dialog reports, its block is reset and the
  // view redrawn.
  cx.subscribe_to_view(add_team_workflow,
                       [](TerminalView& view, const auto&,
                          const team_workflows::add_team_workflow::AddTeamWorkflowEvent&, Cx& cx) {
                         view.context_menus_.add_team_workflow_block.reset();
                         cx.notify();
                       });
  // The view holds a weak handle to itself, made from the window and view ids because the object
  // is still under construction.
  TerminalView view(std::move(args),
                    vuvodo::WeakViewHandle<TerminalView>(cx.window_id(), cx.view_id()),
                    std::move(sessions), std::move(input), std::move(find), cx.app().background);
  view.start_streams(std::move(receivers), cx);
  // The handle is moved only now, since the subscription above still needed it.
  view.context_menus_.add_team_workflow = std::move(add_team_workflow);
  view.init_context_menus(cx);
  // Uses the view's server_api_, as the one in args has been moved from.
  server::send_usage_event(telemetry::events::TabCreation{}, cx, *view.server_api_);
  view.start_bootstrap_timer(cx);
  view.create_notice_banners(cx);
  // Returned by value, so the view may move; nothing started above may keep its address. The
  // stream handlers receive it anew on each call.
  return view;
}

// Each stream pairs a handler with ignore_end, so a source that closes leaves the view running on
// the others.
void TerminalView::start_streams(EventReceivers receivers, Cx& cx) {
  auto ignore_end = [](TerminalView&, Cx&) {};
  // The handler takes the next settings before the previous ones, the reverse of
  // handle_lifecycle_update below.
  cx.spawn_stream_local(
      settings_.subscribe(),
      [](TerminalView& view, const watch::ValueChange<settings::Settings>& change, Cx& cx) {
        view.handle_settings_update(*change.next, *change.previous, cx);
      },
      ignore_end);
  cx.spawn_stream_local(
      std::move(receivers.events),
      [](TerminalView& view, const ModelEvent& event, Cx& cx) {
        view.handle_terminal_event(event, cx);
      },
      ignore_end);
  // Throttled so that fast output does not run the handler for every wakeup. The signal's value is
  // not used, so merging several loses no data.
  cx.spawn_stream_local(
      base::throttle::Throttle(std::move(receivers.wakeups), kWakeupThrottle),
      [](TerminalView& view, ChannelEventListener::Signal, Cx& cx) {
        view.handle_terminal_wakeup(cx);
      },
      ignore_end);
  cx.spawn_stream_local(
      base::throttle::Throttle(std::move(receivers.typeahead), kWakeupThrottle),
      [](TerminalView& view, ChannelEventListener::Signal, Cx& cx) {
        view.handle_typeahead_event(cx);
      },
      ignore_end);
  // Titles and clipboard stores keep only the newest of each, however fast a program sends.
  latest_events_ = receivers.latest;
  // latest_events_ must be set before this runs, as the handler dereferences it. One signal may
  // stand for several events, so the handler goes through whatever take() returns.
  cx.spawn_stream_local(
      std::move(receivers.latest_ready),
      [](TerminalView& view, ChannelEventListener::Signal, Cx& cx) {
        for (const ModelEvent& event : view.latest_events_->take()) {
          view.handle_terminal_event(event, cx);
        }
      },
      ignore_end);
  // The bell channel holds at most one, so a program ringing without pause asks once.
  cx.spawn_stream_local(
      std::move(receivers.bells),
      [](TerminalView& view, ChannelEventListener::Signal, Cx& cx) { view.ring_bell(cx); },
      ignore_end);
  cx.spawn_stream_local(
      size_channel_.stream(),
      [](TerminalView& view, vuvodo::Vector2F size, Cx& cx) {
        view.handle_available_size(size, cx);
      },
      ignore_end);
  cx.spawn_stream_local(
      screen_layout_channel_.stream(),
      [](TerminalView& view, const ScreenLayout& layout, Cx& cx) {
        view.handle_screen_layout(layout, cx);
      },
      ignore_end);
  // Previous comes before next here, and both have the same type, so a swap would compile.
  cx.spawn_stream_local(
      lifecycle_.subscribe(),
      [](TerminalView& view, const watch::ValueChange<settings::Lifecycle>& change, Cx& cx) {
        view.handle_lifecycle_update(*change.previous, *change.next, cx);
      },
      ignore_end);
  start_link_streams(cx);
}

// Reports a session that ends before its shell was ready. A bootstrapped shell with an SSH session
// still pending counts as abandoned too, since the early return needs both a finished bootstrap
// and no pending SSH.
TerminalView::~TerminalView() {
  // A moved-from view owns no session.
  if (!model_) return;
  // Declared outside the locked block so that the lock is released before the logging and the
  // sending.
  std::optional<tty::Shell> pending_shell;
  bool has_pending_ssh_session = false;
  {
    // The I/O thread may hold the lock; the report is skipped rather than waited for.
    auto model = model_->try_lock();
    if (!model) return;
    if (is_bootstrapped((*model)->block_list().bootstrap_stage()) && !(*model)->pending_ssh()) {
      return;
    }
    pending_shell = (*model)->pending_shell();
    has_pending_ssh_session = (*model)->pending_ssh().has_value();
  }
  // Logged even when there is no background runner or server API to send the report through.
  view_log().error("Session abandoned before bootstrap for shell {} on ssh {}",
                   pending_shell ? fmt::format("Some({})", *pending_shell) : std::string("None"),
                   has_pending_ssh_session);
  if (!background_ || !server_api_) return;
  // The view is being destroyed, so the task owns what it needs: a copy of the API pointer and the
  // event by value, never this. The send is synchronous and so runs off this thread.
  background_->spawn(
      [server_api = server_api_,
       event = telemetry::events::SessionAbandonedBeforeBootstrap{
           pending_shell ? std::optional<std::string>(tty::shell_name(*pending_shell))
                         : std::nullopt,
           has_pending_ssh_session}]() {
        // The outcome is dropped on purpose; there is no view left to act on a failure.
        [[maybe_unused]] auto sent = server_api->send_telemetry_sync(event);
      });
}

void TerminalView::ring_bell(Cx& cx) {
  // The window manager marks the window until the user comes to it; a focused window is left
  // as it is.
  cx.app().perform_window_command(cx.window_id(),
                                  vuvodo::platform::WindowCommand::RequestAttention);
}

// With a program running and one block selected, keys_to_program is false and Up stays with the
// blocks; with no selection it is true and Up goes to the program. On the alternate screen it is
// true in both cases.
vuvodo::Context TerminalView::keymap_context(const vuvodo::AppContext&) const {
  // Held until the return, because the block list is passed on by reference.
  auto model = model_->lock();
  // A block selection keeps the arrows for itself while a command runs, but not over the
  // alternate screen, which shows no blocks.
  const bool keys_to_program =
      model->alt_screen_active() ||
      (keys_go_to_shell(*model) &&
       block_selection_.selected_blocks.cardinality() == BlockSelectionCardinality::None);
  return terminal_keymap_context(block_selection_.selected_blocks, model->block_list(),
                                 keys_to_program);
}

// Escape also looks at this link: once it is cleared, the next Escape goes to the terminal rather
// than closing a tooltip.
void TerminalView::on_blur(Cx& cx) {
  links_.hovered_link.reset();
  cx.notify();
}

// The lock covers just this call, so the answer may be out of date by the time the caller acts on
// it.
bool TerminalView::is_long_running() const {
  return model_->lock()->block_list().active_block().is_active_and_long_running();
}

// Decides between the view and the command input. After the bootstrap the view keeps the keyboard
// if the shell takes the keys or blocks are selected; before it, the view keeps it unless the
// input already holds early keys.
void TerminalView::focus(Cx& cx) {
  bool stays_here = true;
  {
    auto model = model_->lock();
    if (is_bootstrapped(model->block_list().bootstrap_stage())) {
      stays_here = keys_go_to_shell(*model) || block_selection_.selected_blocks.cardinality() !=
                                                   BlockSelectionCardinality::None;
    } else {
      // Keys typed during the bootstrap wait in the input; the keyboard stays there with them.
      stays_here = !input_holds_early_keys_;
    }
  }
  last_focused_at_ = std::chrono::system_clock::now();
  if (stays_here) {
    cx.focus_self();
  } else {
    // This can clear something only during the bootstrap: afterwards this branch is reached only
    // with nothing selected.
    block_selection_.selected_blocks = SelectedBlocks();
    // The find bar can search within the selected blocks, so its scope is refreshed after the
    // selection changes, not before.
    if (find_bar_shown_) refresh_find_scope(cx);
    focus_input(cx);
    // Emitted only when the keyboard passes to the input; the branch that keeps it here emits
    // nothing.
    cx.emit(view_event::PaneFocused{});
  }
  cx.notify();
}

// Unlike focus(), this goes to the input whatever the shell is doing, and drops the text selection
// along with the selected blocks.
void TerminalView::focus_input_and_clear_selections(Cx& cx) {
  // The lock is a temporary that ends with this statement, so the calls below run without it.
  model_->lock()->block_list_mut().set_selection(std::nullopt);
  block_selection_.is_selecting_text = false;
  block_selection_.selected_blocks = SelectedBlocks();
  if (find_bar_shown_) refresh_find_scope(cx);
  focus_input(cx);
  cx.emit(view_event::PaneFocused{});
  cx.notify();
}

void TerminalView::set_split_pane_state(SplitPaneState state, Cx& cx) {
  split_pane_state_ = state;
  input_set_split_pane_state(state, cx);
  // Other states keep both selections; only losing the pane's focus clears them.
  if (state == SplitPaneState::Unfocused) {
    model_->lock()->block_list_mut().set_selection(std::nullopt);
    block_selection_.is_selecting_text = false;
    block_selection_.selected_blocks = SelectedBlocks();
    if (find_bar_shown_) refresh_find_scope(cx);
  }
  cx.notify();
}

// Moves the focus time forward when the window is active, something changed and the focus lies in
// this view or a child of it. Other panes in the same window keep their older times.
void TerminalView::handle_lifecycle_update(const settings::Lifecycle& previous,
                                           const settings::Lifecycle& next, Cx& cx) {
  if (settings::is_active_in(next, cx.window_id()) && next != previous &&
      cx.app().check_view_or_child_focused(cx.window_id(), cx.view_id())) {
    last_focused_at_ = std::chrono::system_clock::now();
  }
}

// Gives no path when the prompt has not reported a session and directory, when the session is
// unknown or remote, or when the directory does not exist here.
std::optional<std::string> TerminalView::active_session_path_if_local(
    const vuvodo::AppContext& cx) const {
  if (!current_prompt_info_ || !current_prompt_info_->session_id || !current_prompt_info_->pwd) {
    return std::nullopt;
  }
  const Sessions& known = cx.model(sessions_);
  auto session = known.find(SessionId{*current_prompt_info_->session_id});
  // Remote sessions are ruled out before the disk is asked, since a remote path such as /home may
  // also exist on this machine.
  if (session == known.end() || session->second.host_info().remote() != nullptr) {
    return std::nullopt;
  }
  std::error_code error;
  // The overload with an error code does not throw; a failed lookup reads as not a directory.
  if (!std::filesystem::is_directory(*current_prompt_info_->pwd, error)) return std::nullopt;
  return current_prompt_info_->pwd;
}

// The shell at the prompt can differ from the one the view started with, so the session's shell
// comes first. Until a known session is reported, the starting shell decides the quoting.
base::ShellKind TerminalView::line_shell(const vuvodo::AppContext& cx) const {
  if (current_prompt_info_ && current_prompt_info_->session_id) {
    const Sessions& known = cx.model(sessions_);
    auto session = known.find(SessionId{*current_prompt_info_->session_id});
    if (session != known.end()) return tty::quoting_kind(session->second.shell());
  }
  return tty::quoting_kind(shell_);
}

vuvodo::Vector2F TerminalView::terminal_cell_size(Cx& cx) const {
  // The snapshot is kept in a local so that the reference taken from it stays valid until the
  // return.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  vuvodo::fonts::Cache& fonts = *cx.app().font_cache;
  const vuvodo::fonts::FontId font =
      fonts.select_font(settings.monospace_font_family, vuvodo::fonts::Properties{});
  return cell_dimensions(fonts, font, settings.font_size, settings.line_height_ratio);
}

// Several paths may ask to close; the flag lets the event out once per view.
void TerminalView::emit_close(Cx& cx) {
  if (close_emitted_) return;
  close_emitted_ = true;
  cx.emit(view_event::Close{});
}

// Actions with a branch are handled here and the rest fall through to handle_feature_action. Page
// keys count as keys even where they end up scrolling, because they may also write to the program.
void TerminalView::handle_action(const TerminalAction& action, Cx& cx) {
  namespace a = terminal_action;
  // The wheel and the pointer's hover send no keys; everything else waits for a paste before it.
  const bool pointer_only = std::holds_alternative<a::Scroll>(action) ||
                            std::holds_alternative<a::AltScroll>(action) ||
                            std::holds_alternative<a::BlockHover>(action) ||
                            std::holds_alternative<a::MaybeLinkHover>(action);
  // True means that the action was held back, so nothing more is done with it now.
  if (!pointer_only && behind_pastes_.held(action)) return;
  // The branches are chosen at compile time for each alternative, so each one may use fields that
  // only its own type has.
  std::visit(
      [&](const auto& act) {
        using A = std::decay_t<decltype(act)>;
        if constexpr (std::is_same_v<A, a::Scroll>) {
          scroll(act.delta, cx);
        } else if constexpr (std::is_same_v<A, a::AltScroll>) {
          alt_scroll(act.delta, cx);
        } else if constexpr (std::is_same_v<A, a::MaybeDismissToolTip>) {
          // Clears the link and learns whether there was one in a single step. With a tooltip open
          // Escape just closes it; without one a key press goes on to the terminal, and a call
          // that is not from a key does nothing.
          const bool had_link = std::exchange(links_.hovered_link, std::nullopt).has_value();
          if (had_link) {
            cx.notify();
          } else if (act.from_keybinding) {
            keydown_on_terminal(std::string(kEscapeKey), cx);
          }
        } else if constexpr (std::is_same_v<A, a::PageUp> || std::is_same_v<A, a::PageDown>) {
          constexpr bool up = std::is_same_v<A, a::PageUp>;
          // The program gets the sequence if it takes the keys; only when the write is refused
          // does the view scroll its own blocks.
          if (!write_keys_if_for_shell(up ? "\x1b[5~" : "\x1b[6~", cx)) {
            // The lock lasts for this statement alone; the geometry is a value, so the scrolling
            // below no longer needs the model.
            const ScrollGeometry geometry = ScrollGeometry::of(
                model_->lock()->block_list(), visible_height_, size_info_.cell_height);
            scroll_position_ =
                up ? page_up(scroll_position_, geometry) : page_down(scroll_position_, geometry);
          }
          cx.notify();
        } else if constexpr (std::is_same_v<A, a::CloseContextMenu>) {
          close_context_menu(cx);
        } else if constexpr (std::is_same_v<A, a::Focus>) {
          // Keeps the keyboard on the view without the choice that focus() makes.
          cx.focus_self();
          cx.notify();
        } else if constexpr (std::is_same_v<A, a::KeyDown>) {
          keydown_on_terminal(act.chars, cx);
        } else if constexpr (std::is_same_v<A, a::TypedCharacters>) {
          typed_characters_on_terminal(act.chars, cx);
        } else if constexpr (std::is_same_v<A, a::CtrlD>) {
          ctrl_d(cx);
        } else if constexpr (std::is_same_v<A, a::ControlSequence>) {
          control_sequence_on_terminal(act.bytes, cx);
        } else if constexpr (std::is_same_v<A, a::UserInputSequence>) {
          user_input_sequence(act.bytes, cx);
        } else if constexpr (std::is_same_v<A, a::Paste>) {
          paste(cx);
        } else if constexpr (std::is_same_v<A, a::Copy>) {
          copy(cx);
        } else if constexpr (std::is_same_v<A, a::FocusInputAndClearSelection>) {
          focus_input_and_clear_selections(cx);
        } else if constexpr (std::is_same_v<A, a::CopyOutputs> ||
                             std::is_same_v<A, a::CopyCommands> ||
                             std::is_same_v<A, a::OpenShareModal>) {
          // With nothing selected there is nothing to copy or share, so the action is dropped.
          if (block_selection_.selected_blocks.cardinality() != BlockSelectionCardinality::None) {
            handle_feature_action(action, cx);
          }
        } else if constexpr (std::is_same_v<A, a::Close>) {
          emit_close(cx);
        } else if constexpr (std::is_same_v<A, a::ToggleMaximizeActivePane>) {
          cx.emit(view_event::ToggleMaximize{});
        } else if constexpr (std::is_same_v<A, a::SplitRight>) {
          // The view does not split itself: this and the other layout actions are emitted as
          // events for its subscribers.
          cx.emit(view_event::SplitRight{});
        } else if constexpr (std::is_same_v<A, a::SplitLeft>) {
          cx.emit(view_event::SplitLeft{});
        } else if constexpr (std::is_same_v<A, a::SplitDown>) {
          cx.emit(view_event::SplitDown{});
        } else if constexpr (std::is_same_v<A, a::SplitUp>) {
          cx.emit(view_event::SplitUp{});
        } else if constexpr (std::is_same_v<A, a::CloseAddTeamWorkflowModal>) {
          context_menus_.add_team_workflow_block.reset();
          cx.notify();
        } else {
          handle_feature_action(action, cx);
        }
      },
      action);
}

// Offers the action to each group in turn until one returns true; whatever the first three decline
// goes to the last.
void TerminalView::handle_feature_action(const TerminalAction& action, Cx& cx) {
  if (handle_links_action(action, cx)) return;
  if (handle_selection_action(action, cx)) return;
  if (handle_bookmark_action(action, cx)) return;
  handle_notify_action(action, cx);
}

}  // namespace vorn::terminal
