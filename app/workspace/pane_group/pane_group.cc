/*
 * Runs the panes of one group: the tree in panes_ says where a pane sits, and sessions_ maps the
 * same ids to a shell, model and view, or to an error view. User actions enter through
 * handle_action and terminal view events through handle_terminal_event; both lead to the same
 * split, close, focus and resize methods, which report to the owner by emitting events.
 * focused_pane_ and activation_history_ decide where focus goes after a close. Tree and map change
 * in separate steps, so code that looks up an id must expect it to be missing from the map.
 */
#include "app/workspace/pane_group/pane_group.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/config/flag_states.h"
#include "app/onboarding/tips/tips_completed.h"
#include "app/services/server/usage_event.h"
#include "app/terminal/tty/user_account.h"
#include "app/terminal/view/cell_dimensions.h"
#include "app/workspace/pane_group/existing_directory.h"
#include "app/workspace/pane_group/pane_group_keymap_context.h"
#include "app/workspace/pane_group/pane_tree_element.h"
#include "app/workspace/pane_group/pane_tree_rebuild.h"
#include "app/workspace/pane_group/pane_tree_snapshot.h"
#include "app/workspace/pane_group/pane_uuid.h"
#include "app/workspace/persistence/team_workflows_saver.h"
#include "base/logging.h"
#include "ui/core/action_registry.h"
#include "ui/core/spawn.h"
#include "ui/elements/child_view.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/stack.h"

namespace vorn::pane_group {
namespace {

namespace pa = pane_group_action;
namespace ev = pane_group_event;
namespace ve = terminal::view_event;
using terminal::SplitPaneState;
using terminal::TerminalView;

spdlog::logger& pane_group_log() {
  static const auto logger = base::logger("vorn::pane_group");
  return *logger;
}

// The banner names the shell that a session falls back to.
std::string banner_text() {
  // from_path can fail for the fallback path too; the banner then names zsh.
  const auto fallback =
      terminal::tty::ShellStarter::from_path(terminal::tty::fallback_shell_path());
  // fmt::runtime leaves the format string unchecked at compile time, so a mismatch between
  // kBannerText and its argument would show only as an exception here.
  return fmt::format(fmt::runtime(PaneGroup::kBannerText),
                     fallback ? terminal::tty::shell_name(fallback->shell) : "zsh");
}

// Measures a cell with the configured font, because a shell is started with a grid size before its
// view has been laid out.
vuvodo::Vector2F terminal_cell_size(const settings::Settings& settings,
                                    vuvodo::fonts::Cache& fonts) {
  const vuvodo::fonts::FontId font =
      fonts.select_font(settings.monospace_font_family, vuvodo::fonts::Properties{});
  return terminal::cell_dimensions(fonts, font, settings.font_size, settings.line_height_ratio);
}

}  // namespace

// The group's sessions as the rebuilding of a saved or configured tree starts them.
class PaneGroup::ContextSessions final : public PaneSessions {
 public:
  // Both references are borrowed, so the adapter must not outlive the call that builds the tree.
  ContextSessions(PaneGroup& group, Cx& cx) : group_(group), cx_(cx) {}

  // The active pane starts as Focused and the others as Unfocused; create corrects this to
  // NotSplit when the tree turns out to hold one session.
  PaneId create_session(NewSession session) override {
    const SplitPaneState state =
        session.active ? SplitPaneState::Focused : SplitPaneState::Unfocused;
    return group_.create_session(std::move(session), state, cx_);
  }
  // Counterpart of SavedSessions: this adapter creates sessions and that one reads them, each
  // stubbing the other half of the interface.
  std::optional<SavedSession> saved_session(PaneId) const override { return std::nullopt; }

 private:
  PaneGroup& group_;
  Cx& cx_;
};

namespace {

// The group's sessions as saving reads them.
class SavedSessions final : public PaneSessions {
 public:
  SavedSessions(const std::map<PaneId, SessionData>& sessions, const vuvodo::AppContext& cx)
      : sessions_(sessions), cx_(cx) {}

  PaneId create_session(NewSession) override { return PaneId{}; }
  std::optional<SavedSession> saved_session(PaneId pane) const override {
    auto found = sessions_.find(pane);
    if (found == sessions_.end()) return std::nullopt;
    SavedSession saved{found->second.uuid};
    // A pane whose shell did not start has no terminal view; it is saved with its uuid but without
    // a directory.
    if (found->second.terminal_view) {
      saved.local_cwd = cx_.view(*found->second.terminal_view).active_session_path_if_local(cx_);
    }
    return saved;
  }

 private:
  const std::map<PaneId, SessionData>& sessions_;
  const vuvodo::AppContext& cx_;
};

}  // namespace

PaneGroup::PaneGroup(PaneGroupResources resources, std::shared_ptr<vuvodo::Background> background,
                     vuvodo::ViewHandle<banner::Banner> banner, terminal::Palette share_palette,
                     vuvodo::ViewHandle<share_modal::ShareModal> share_modal)
    : resources_(std::move(resources)),
      background_(std::move(background)),
      default_shell_banner_(std::move(banner)),
      share_palette_(share_palette),
      share_modal_(std::move(share_modal)) {}

// Each shell manager goes through retire, so with a background executor, closing a group of
// several panes does not wait here for the shells to end.
PaneGroup::~PaneGroup() {
  for (auto& [pane, session] : sessions_) retire(std::move(session));
}

// Builds the banner and the share modal first, because the constructor takes their handles, then
// the group, then its sessions. The handlers registered on the way receive the group as a
// parameter; they must not capture the local `group`, which is still to be returned by value.
PaneGroup PaneGroup::create(PaneGroupArgs args, Cx& cx) {
  // Kept in a variable of its own because `settings` refers into it, and it is still read while
  // args.resources is being moved into the group.
  const auto snapshot = args.resources.settings.read();
  const settings::Settings& settings = *snapshot;
  auto banner =
      cx.add_typed_action_view<banner::Banner>([&](vuvodo::ViewContext<banner::Banner>& bcx) {
        return banner::Banner::create_permanently_dismissible(
            args.resources.settings, {banner::BannerItem::text(banner_text())}, bcx);
      });
  cx.subscribe_to_view(banner, [](PaneGroup& group, const vuvodo::ViewHandle<banner::Banner>&,
                                  const banner::BannerAction& event, Cx& cx) {
    group.handle_user_default_shell_changed_banner_event(event, cx);
  });
  auto share =
      cx.add_typed_action_view<share_modal::ShareModal>([&](share_modal::ShareModal::Cx& share_cx) {
        return share_modal::ShareModal::create(nullptr, args.resources.server_api,
                                               args.resources.settings, {}, share_cx);
      });
  // When the modal closes, render must stop drawing it and the keyboard must go back to the pane,
  // so share_pane_ is cleared and the focused view gets the focus again.
  cx.subscribe_to_view(
      share, [](PaneGroup& group, const auto&, const share_modal::ShareModalClosed&, Cx& cx) {
        group.share_pane_.reset();
        group.focus_pane_view(group.focused_pane_, cx);
        cx.notify();
      });
  PaneGroup group(std::move(args.resources), cx.app().background, std::move(banner),
                  terminal::Palette(terminal::Colors::from(settings.theme)), std::move(share));
  cx.spawn_stream_local(
      group.resources_.settings.subscribe(),
      [](PaneGroup& group, const watch::ValueChange<settings::Settings>& change, Cx& cx) {
        group.handle_settings_update(*change.previous, *change.next, cx);
      },
      [](PaneGroup&, Cx&) {});
  // The banner state is a model outside the group, so a change made through another handle to it
  // redraws this group as well.
  cx.observe(group.resources_.banner_state,
             [](PaneGroup&, const vuvodo::ModelHandle<ShellBannerState>&, Cx& cx) { cx.notify(); });

  std::optional<PaneId> focused;
  if (std::holds_alternative<SingleSession>(args.layout)) {
    const PaneId pane = group.create_session(
        NewSession{.uuid = new_pane_uuid(), .start_directory = args.start_directory},
        SplitPaneState::NotSplit, cx);
    group.panes_ = PaneData{PaneNode::leaf(pane), 1};
    // Only this branch seeds the history. A rebuilt tree starts with an empty one, so until panes
    // have been visited, a close there picks the next focus by tree order.
    group.activation_history_.push_back(pane);
    focused = pane;
  } else {
    ContextSessions sessions(group, cx);
    BuiltPaneTree built =
        std::holds_alternative<app_state::PaneNodeSnapshot>(args.layout)
            ? restore_pane_tree(std::get<app_state::PaneNodeSnapshot>(args.layout),
                                *args.block_lists, sessions)
            : pane_tree_from_template(std::get<launch_config::PaneTemplateType>(args.layout),
                                      sessions, /*may_hold_active=*/true);
    group.panes_ = PaneData{std::move(built.root), built.pane_count};
    focused = built.active_pane;
  }
  // Without a named one, the first pane created; it keeps the state it was created with.
  group.focused_pane_ = focused ? *focused : group.sessions_.begin()->first;
  // A rebuilt tree with a single pane got Focused or Unfocused from ContextSessions, although
  // nothing is split.
  if (group.sessions_.size() == 1)
    group.set_state(group.focused_pane_, SplitPaneState::NotSplit, cx);
  // An empty title counts as none, so the terminal's own title stays visible instead of a blank
  // one.
  if (args.title && !args.title->empty()) group.set_title_internal(std::move(args.title), cx);
  return group;
}

// Starts a shell, builds its view and records both under the view's id, which becomes the pane id.
// A failed start also yields a pane, with an error view but no model, manager or terminal view, so
// the returned id is in sessions_ either way and callers must check for the part they need. The
// tree is not touched: placing the id in it is the caller's task.
PaneId PaneGroup::create_session(NewSession session, SplitPaneState state, Cx& cx) {
  if (session.missing_directory) tell_missing_directory(*session.missing_directory, cx);
  const auto snapshot = resources_.settings.read();
  const settings::Settings& settings = *snapshot;
  SessionStart start{.start_directory = session.start_directory
                                            ? existing_directory(*session.start_directory)
                                            : std::nullopt,
                     .restored_blocks = std::move(session.restored_blocks),
                     .cell = terminal_cell_size(settings, *cx.app().font_cache),
                     .bootstrap_directory = resources_.bootstrap_directory};
  auto running = start_session(settings, std::move(start), *resources_.shell_launcher);
  // The uuid, not the view id, is what SaveBlock and DeleteBlocks carry, so stored blocks are tied
  // to it.
  SessionData data{.uuid = session.uuid};
  if (!running) {
    // Only this pane fails: it says why and can be closed, the others run on.
    pane_group_log().error("Could not start a session: {}", running.error().to_string());
    auto view = cx.add_view<SessionErrorView>([&](vuvodo::ViewContext<SessionErrorView>&) {
      return SessionErrorView(resources_.settings,
                              "The shell could not be started: " + running.error().to_string());
    });
    // The id is read before the handle is moved into the session data.
    const PaneId pane = view.id();
    data.error_view = std::move(view);
    sessions_.emplace(pane, std::move(data));
    return pane;
  }
  if (running->fell_back) {
    cx.app().update_model(resources_.banner_state, [](ShellBannerState& banner,
                                                      vuvodo::ModelContext<ShellBannerState>& mcx) {
      // Only NotDismissed becomes Open: a banner already dismissed stays away when a later shell
      // falls back, and an open one needs no second notification.
      if (banner.state != banner::BannerState::NotDismissed) return;
      banner.state = banner::BannerState::Open;
      mcx.notify();
    });
  }
  // Only the receivers are moved out of `running` here; its model and manager are still needed for
  // the session data below.
  terminal::TerminalViewArgs args{
      .model = running->model,
      .notifier = running->manager->notifier(),
      .receivers = std::move(running->receivers),
      .settings = resources_.settings,
      .lifecycle = resources_.lifecycle,
      .server_api = resources_.server_api,
      .history = resources_.history,
      .shell = running->shell,
      .size_info = running->size,
      .teams = resources_.teams_api,
      .save_team_workflows = sqlite::team_workflows_saver(resources_.model_event_sender)};
  auto view = cx.add_typed_action_view<TerminalView>(
      [&](TerminalView::Cx& view_cx) { return TerminalView::create(std::move(args), view_cx); });
  const PaneId pane = view.id();
  cx.update_view(view, [&](TerminalView& terminal, TerminalView::Cx& view_cx) {
    terminal.set_notify_services(terminal::NotifyServices{.pty_fd = running->pty_fd});
    terminal.set_settings_writer(terminal::SettingsWriter{
        .sender = resources_.settings_sender, .user_defaults = resources_.user_defaults});
    terminal.set_split_pane_state(state, view_cx);
  });
  // The handler captures the pane id rather than the session, so an event that arrives after the
  // pane has closed finds no entry in the map and is only logged.
  cx.subscribe_to_view(view, [pane](PaneGroup& group, const vuvodo::ViewHandle<TerminalView>&,
                                    const terminal::TerminalViewEvent& event,
                                    Cx& cx) { group.handle_terminal_event(pane, event, cx); });
  // A failed start has returned by now, so its pending command is dropped rather than kept for a
  // shell that does not exist.
  if (session.pending_command) {
    const auto input = cx.view(view).command_input();
    cx.update_view(
        input, [&](terminal::input::Input& command_input, terminal::input::Input::Cx& input_cx) {
          command_input.set_pending_command(std::move(*session.pending_command), input_cx);
        });
  }
  // Manager, model and view are stored together, so an entry in sessions_ has either all three or
  // just an error view. Code that has found a terminal view relies on this when it uses the model
  // unchecked.
  data.terminal_manager = std::move(running->manager);
  data.model = std::move(running->model);
  data.terminal_view = std::move(view);
  sessions_.emplace(pane, std::move(data));
  return pane;
}

// Splits `pane`, which need not be the focused one, and returns the new pane, or none when `pane`
// is not in the tree. That check comes first so that no shell is started for a split that cannot
// be placed.
std::optional<PaneId> PaneGroup::add_session(Direction direction, PaneId pane, Cx& cx) {
  if (!panes_.root.contains(pane)) {
    pane_group_log().error("Refused to split pane {}: it is not in the group", pane);
    return std::nullopt;
  }
  // Tested before the split, so usage is reported when one pane becomes two, but not when a group
  // of two gets a third.
  if (panes_.pane_count == 1) {
    server::send_usage_event(telemetry::events::SplitPane{}, cx, *resources_.server_api);
  }
  // The new shell starts where the pane being split is, not where the focused pane is.
  const std::optional<std::filesystem::path> directory =
      startup_path_for_new_session(pane, cx.app());
  // The new view is created as Focused while focused_pane_ still names the old pane; activate_pane
  // below brings the two into line.
  const std::optional<PaneId> added = panes_.split(pane, direction, [&] {
    return create_session(NewSession{.uuid = new_pane_uuid(), .start_directory = directory},
                          SplitPaneState::Focused, cx);
  });
  // Must be read before activate_pane moves the focus, because custom_title asks the focused
  // session and the new one has no custom title yet. Copying it over keeps the group's name the
  // same whichever pane is focused.
  const std::optional<std::string> title = custom_title();
  if (const SessionData& session = sessions_.at(*added); session.model) {
    session.model->lock()->set_custom_title(title);
  }
  // Has to follow the split: activate_pane returns early while the group counts fewer than two
  // panes.
  activate_pane(*added, cx);
  move_to_history_end(*added);
  if (!features::is_enabled(features::FeatureFlag::ResourceCenter)) {
    tips::mark_feature_used(cx.app(), tips::Tip::action(tips::TipAction::SplitPane));
  }
  return added;
}

// Does nothing for the pane already focused, for a lone pane or for an id without a session, so
// callers need not check first. It leaves activation_history_ alone; callers that record a visit
// use move_to_history_end.
void PaneGroup::activate_pane(PaneId pane, Cx& cx) {
  if (pane == focused_pane_ || panes_.pane_count < 2 || !sessions_.contains(pane)) return;
  // Unfocused replaces whatever state the old pane had, Maximized included, so moving the focus
  // also ends a maximized display.
  set_state(focused_pane_, SplitPaneState::Unfocused, cx);
  focused_pane_ = pane;
  set_state(pane, SplitPaneState::Focused, cx);
  cx.emit(ev::Updated{});
  // focused_pane_ is already updated here, so a PaneFocused event for this pane makes
  // activate_pane return at its first check instead of starting over.
  focus_pane_view(pane, cx);
  cx.notify();
}

// The order matters: the session leaves the map first and the pane leaves the tree last. In
// between, the tree still holds the closed pane, so next_focus_after_close can find its neighbour,
// and pane_count still includes it, so with two panes activate_pane sees 2 and moves the focus
// instead of returning early.
void PaneGroup::close_pane(PaneId pane, Cx& cx) {
  // Done while the session still exists, since the modal was opened on that session's model.
  close_share_modal_of(pane, cx);
  // extract takes the entry out without destroying it, which lets retire choose where the shell is
  // stopped.
  if (auto node = sessions_.extract(pane)) retire(std::move(node.mapped()));
  // No pane can take the focus, so focused_pane_ keeps the closed id. Lookups through it find no
  // session, and render draws an empty element until the owner acts on the event.
  if (panes_.pane_count <= 1) {
    panes_.remove(pane);
    cx.emit(ev::LastPaneClosed{});
    cx.notify();
    return;
  }
  if (pane == focused_pane_) {
    if (const std::optional<PaneId> next = next_focus_after_close(pane)) {
      activate_pane(*next, cx);
    } else {
      pane_group_log().error("[PaneGroup] Unable to locate a panel to activate after close");
    }
  } else {
    // activate_pane redraws by itself; closing an unfocused pane leaves the focus alone and needs
    // its own redraw.
    cx.notify();
  }
  if (!panes_.remove(pane)) pane_group_log().error("Pane not found");
  std::erase(activation_history_, pane);
  // The survivor may be Focused or Maximized; with nothing beside it, both give way to NotSplit.
  if (panes_.pane_count == 1) set_state(focused_pane_, SplitPaneState::NotSplit, cx);
}

// Prefers the most recently visited live pane, reading the history from its end, and otherwise
// takes a neighbour in tree order.
std::optional<PaneId> PaneGroup::next_focus_after_close(PaneId closed) const {
  // The history may still name the closed pane, or panes gone meanwhile: only a live one counts.
  for (auto it = activation_history_.rbegin(); it != activation_history_.rend(); ++it) {
    if (*it != closed && sessions_.contains(*it)) return *it;
  }
  const std::vector<PaneId> panes = panes_in_order();
  const auto found = std::find(panes.begin(), panes.end(), closed);
  if (found == panes.end() || panes.size() < 2) return std::nullopt;
  // With panes 4, 7 and 9 and no usable history, closing 7 gives 4, and closing 4, which has
  // nothing before it, gives 7.
  return found == panes.begin() ? panes[1] : *(found - 1);
}

// A lone leaf gives a list of one, so callers need no special case for an unsplit group.
std::vector<PaneId> PaneGroup::panes_in_order() const {
  if (const PaneBranch* branch = panes_.root.branch()) return branch->get_children();
  return {*panes_.root.pane()};
}

// Takes the session by value: what is not moved to the background, such as the view handles, is
// released on the calling thread when this returns.
void PaneGroup::retire(SessionData session) {
  // A pane that failed to start has no manager, so there is no shell to stop.
  if (!session.terminal_manager) return;
  // Stopping the loop closes the PTY master (the shell gets SIGHUP), then the shell is killed
  // and reaped by the reader thread; the join waits for that off the main thread.
  if (!background_) return;
  background_->spawn(
      [manager = std::move(session.terminal_manager)]() mutable { manager.reset(); });
}

void PaneGroup::send_to_writer(sqlite::ModelEvent event, std::string_view what, PaneId pane) {
  // Without a sender nothing is stored, and that is not logged as an error.
  if (!resources_.model_event_sender) return;
  // Never waits on the main thread: a full queue drops the event.
  if (!resources_.model_event_sender->try_send(std::move(event))) {
    pane_group_log().error(
        "Error sending {} event for terminal id {} the writer's queue is full or closed", what,
        pane);
  }
}

// Must run before close_pane, which removes the map entry that holds the uuid.
void PaneGroup::send_blocks_deleted(PaneId pane) {
  auto found = sessions_.find(pane);
  if (found == sessions_.end()) {
    pane_group_log().error("Could not find uuid for terminal id: {}", pane);
    return;
  }
  send_to_writer(sqlite::DeleteBlocks{found->second.uuid}, "blocks deleted", pane);
}

// `found` survives a split, because inserting into a std::map keeps its iterators valid, but not
// close_pane, which takes the entry out; the Close branch therefore does not use it afterwards.
void PaneGroup::handle_terminal_event(PaneId pane, const terminal::TerminalViewEvent& event,
                                      Cx& cx) {
  auto found = sessions_.find(pane);
  if (found == sessions_.end()) {
    pane_group_log().error("Session {} not found", pane);
    return;
  }
  // An event type without a branch here is ignored, with no compile error to point it out.
  std::visit(
      [&](const auto& value) {
        using E = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<E, ve::WorkingDirectoryChanged>) {
          cx.emit(ev::SaveRequested{});
        } else if constexpr (std::is_same_v<E, ve::Close>) {
          send_blocks_deleted(pane);
          close_pane(pane, cx);
          // Requested after the close, so that a snapshot taken in response no longer contains the
          // pane.
          cx.emit(ev::SaveRequested{});
        } else if constexpr (std::is_same_v<E, ve::BlocksCleared>) {
          send_blocks_deleted(pane);
          // The modal was opened on a block index of this pane, which no longer names the same
          // block once the blocks are cleared.
          close_share_modal_of(pane, cx);
        } else if constexpr (std::is_same_v<E, ve::TitleChanged>) {
          cx.emit(ev::Updated{});
        } else if constexpr (std::is_same_v<E, ve::ShareBlock>) {
          open_share_modal(pane, value.block_index, cx);
        } else if constexpr (std::is_same_v<E, ve::SendNotification>) {
          cx.emit(ev::ShowNotification{value.title, value.body, pane});
        } else if constexpr (std::is_same_v<E, ve::SaveBlock>) {
          send_to_writer(sqlite::SaveBlock{found->second.uuid, value.block}, "block completed",
                         pane);
        } else if constexpr (std::is_same_v<E, ve::SplitRight> ||
                             std::is_same_v<E, ve::SplitLeft> || std::is_same_v<E, ve::SplitDown> ||
                             std::is_same_v<E, ve::SplitUp>) {
          const Direction direction = std::is_same_v<E, ve::SplitRight>  ? Direction::Right
                                      : std::is_same_v<E, ve::SplitLeft> ? Direction::Left
                                      : std::is_same_v<E, ve::SplitDown> ? Direction::Down
                                                                         : Direction::Up;
          add_session(direction, pane, cx);
          cx.emit(ev::SaveRequested{});
        } else if constexpr (std::is_same_v<E, ve::ToggleMaximize>) {
          // Toggling works on the focused pane, so the reporting pane is focused first. If another
          // pane was maximized, this has already set it to Unfocused.
          activate_session_by_id(pane, cx);
          toggle_maximize_pane(cx);
        } else if constexpr (std::is_same_v<E, ve::PaneFocused>) {
          activate_session_by_id(pane, cx);
        } else if constexpr (std::is_same_v<E, ve::OpenFeaturesSettings>) {
          cx.emit(ev::OpenFeaturesSettings{});
        } else if constexpr (std::is_same_v<E, ve::OpenLinkFailed>) {
          cx.emit(ev::ShowErrorToast{value.message});
        }
      },
      event);
}

// The maximized flag lives only in the focused view's split state, where render reads it back. An
// error pane has no such view, so toggling does not change how it is shown.
void PaneGroup::toggle_maximize_pane(Cx& cx) {
  if (panes_.pane_count <= 1) return;
  const bool maximized = state_of(focused_pane_, cx.app()) == SplitPaneState::Maximized;
  set_state(focused_pane_, maximized ? SplitPaneState::Focused : SplitPaneState::Maximized, cx);
  cx.notify();
}

void PaneGroup::navigate_pane_by_direction(Direction direction, Cx& cx) {
  const PaneBranch* branch = panes_.root.branch();
  if (branch == nullptr) return;
  const PaneSearch search = branch->pane_by_direction(focused_pane_, direction);
  // Any other search result leaves focus and history as they are and requests no save.
  if (const auto* found = std::get_if<FoundPane>(&search)) {
    activate_pane(found->pane, cx);
    move_to_history_end(found->pane);
    cx.emit(ev::SaveRequested{});
  }
}

// Ends a divider drag still in progress, so that later mouse moves do not shift a divider after
// the focus has changed. The history and the save request follow even when the pane was already
// focused.
void PaneGroup::activate_session_by_id(PaneId pane, Cx& cx) {
  dragged_border_.reset();
  activate_pane(pane, cx);
  move_to_history_end(pane);
  cx.emit(ev::SaveRequested{});
}

// Tries the directory the view reports as local, then the one the session was started in, each
// only if it still exists. With neither, the result is none, and the new shell starts in its
// default directory.
std::optional<std::filesystem::path> PaneGroup::startup_path_for_new_session(
    PaneId pane, const vuvodo::AppContext& cx) const {
  auto found = sessions_.find(pane);
  if (found == sessions_.end() || !found->second.terminal_view) return std::nullopt;
  // A directory a hook reported is used only while it exists.
  if (auto local = cx.view(*found->second.terminal_view).active_session_path_if_local(cx)) {
    if (auto directory = existing_directory(*local)) return directory;
  }
  // The path is taken out under the model's lock in this one statement, so the file system check
  // below does not hold it.
  const std::optional<std::string> started = found->second.model->lock()->start_directory();
  return started ? existing_directory(*started) : std::nullopt;
}

std::string PaneGroup::title(const vuvodo::AppContext& cx) const {
  auto found = sessions_.find(focused_pane_);
  if (found == sessions_.end() || !found->second.terminal_view) return "";
  return cx.view(*found->second.terminal_view).title();
}

// The group keeps no copy of its custom title; the focused session's model answers for it. This
// holds only while all models carry the same title, which set_title_internal and add_session see
// to.
std::optional<std::string> PaneGroup::custom_title() const {
  auto found = sessions_.find(focused_pane_);
  if (found == sessions_.end() || !found->second.model) return std::nullopt;
  return found->second.model->lock()->custom_title();
}

std::string PaneGroup::shown_title(const vuvodo::AppContext& cx) const {
  return custom_title().value_or(title(cx));
}

// Writes to every model so that the title does not change with the focus; none clears it. Panes
// without a model are skipped.
void PaneGroup::set_title_internal(std::optional<std::string> title, Cx& cx) {
  for (const auto& [pane, session] : sessions_) {
    if (session.model) session.model->lock()->set_custom_title(title);
  }
  focus_pane_view(focused_pane_, cx);
}

void PaneGroup::resize_from_font_change(Cx& cx) {
  for (const auto& [pane, session] : sessions_) {
    if (!session.terminal_view) continue;
    cx.update_view(*session.terminal_view, [](TerminalView& terminal, TerminalView::Cx& view_cx) {
      terminal.resize_internal(view_cx);
    });
  }
}

void PaneGroup::handle_settings_update(const settings::Settings& previous,
                                       const settings::Settings& next, Cx& cx) {
  if (previous.theme != next.theme) {
    // The modal receives this palette when it is opened, in open_share_modal, so it is rebuilt
    // only when the theme changes. The redraw below follows any settings change.
    share_palette_ = terminal::Palette(terminal::Colors::from(next.theme));
  }
  cx.notify();
}

void PaneGroup::handle_user_default_shell_changed_banner_event(const banner::BannerAction& event,
                                                               Cx& cx) {
  // A new kind of BannerAction needs a branch here, because std::get throws when the event holds
  // anything but Dismiss.
  const auto& dismiss = std::get<banner::BannerAction::Dismiss>(event.value);
  const banner::BannerState state = banner::dismiss_banner(dismiss.kind, *resources_.user_defaults,
                                                           banner::kShellUnsupportedBannerStateKey);
  // The resulting state goes into the model rather than the group, so whatever else observes the
  // model learns of the dismissal too.
  cx.app().update_model(
      resources_.banner_state,
      [state](ShellBannerState& banner, vuvodo::ModelContext<ShellBannerState>& mcx) {
        banner.state = state;
        mcx.notify();
      });
  cx.notify();
}

void PaneGroup::create_notebook_for_active_session(Cx& cx) {
  auto found = sessions_.find(focused_pane_);
  if (found == sessions_.end()) return;
  found->second.has_notebook = true;
  notebook_pane_ = focused_pane_;
  cx.notify();
}

app_state::PaneNodeSnapshot PaneGroup::snapshot(const vuvodo::AppContext& cx) const {
  // SavedSessions is a temporary that borrows sessions_ and cx, so it must not be kept beyond this
  // call.
  return snapshot_for_node(panes_.root, SavedSessions(sessions_, cx), focused_pane_);
}

// The view, not the group, stores the split state. An error pane therefore takes none, and
// state_of gives none for it.
void PaneGroup::set_state(PaneId pane, SplitPaneState state, Cx& cx) {
  auto found = sessions_.find(pane);
  if (found == sessions_.end() || !found->second.terminal_view) return;
  cx.update_view(*found->second.terminal_view,
                 [state](TerminalView& terminal, TerminalView::Cx& view_cx) {
                   terminal.set_split_pane_state(state, view_cx);
                 });
}

void PaneGroup::open_share_modal(PaneId pane, terminal::BlockIndex index, Cx& cx) {
  auto found = sessions_.find(pane);
  if (found == sessions_.end() || !found->second.terminal_view) return;
  const terminal::PaneSizeInfo size = cx.view(*found->second.terminal_view).size_info();
  // Makes render draw the modal and lets close_share_modal_of tell whose block is open.
  share_pane_ = pane;
  cx.update_view(share_modal_, [&](share_modal::ShareModal& modal,
                                   share_modal::ShareModal::Cx& mcx) {
    modal.open_with_size_and_model_update(found->second.model, size, share_palette_, index, mcx);
  });
  cx.notify();
}

void PaneGroup::close_share_modal_of(PaneId pane, Cx& cx) {
  // An empty share_pane_ differs from any id, so this also returns when no modal is open.
  if (share_pane_ != pane) return;
  cx.update_view(
      share_modal_, [](share_modal::ShareModal& modal, share_modal::ShareModal::Cx& mcx) {
        modal.handle_action(share_modal::ShareModalAction{share_modal::share_modal_action::Close{}},
                            mcx);
      });
  // Cleared here as well as in the ShareModalClosed handler, so the result does not depend on when
  // that event is delivered.
  share_pane_.reset();
}

void PaneGroup::focus_pane_view(PaneId pane, Cx& cx) {
  auto found = sessions_.find(pane);
  if (found == sessions_.end()) return;
  if (found->second.terminal_view) {
    cx.update_view(
        *found->second.terminal_view,
        [](TerminalView& terminal, TerminalView::Cx& view_cx) { terminal.focus(view_cx); });
  } else if (found->second.error_view) {
    // A failed pane takes the keyboard focus too, so that keys do not keep going to the pane
    // focused before it.
    cx.focus(*found->second.error_view);
  }
}

// None compares unequal to Maximized, so callers treat an error pane or an unknown id as not
// maximized.
std::optional<SplitPaneState> PaneGroup::state_of(PaneId pane, const vuvodo::AppContext& cx) const {
  auto found = sessions_.find(pane);
  if (found == sessions_.end() || !found->second.terminal_view) return std::nullopt;
  return cx.view(*found->second.terminal_view).split_pane_state();
}

// Erasing first keeps a pane in the history at most once, newest last: visiting 3 in 3, 5, 8 gives
// 5, 8, 3.
void PaneGroup::move_to_history_end(PaneId pane) {
  std::erase(activation_history_, pane);
  activation_history_.push_back(pane);
}

void PaneGroup::on_focus(Cx& cx) { focus_pane_view(focused_pane_, cx); }

vuvodo::Context PaneGroup::keymap_context(const vuvodo::AppContext& cx) const {
  return pane_group_keymap_context(panes_.pane_count,
                                   state_of(focused_pane_, cx) == SplitPaneState::Maximized);
}

void PaneGroup::adjust_focused_divider(Axis axis, float step, Cx& cx) {
  if (PaneBranch* branch = panes_.root.branch()) {
    // The lookup captures cx by reference and is valid only during this call. A lone pane has no
    // divider to move, yet the redraw and the save request still follow.
    branch->adjust_pane_size_by_id(
        focused_pane_, axis, [&cx](const std::string& id) { return cx.element_position_by_id(id); },
        step);
  }
  cx.notify();
  cx.emit(ev::SaveRequested{});
}

void PaneGroup::navigate_in_order(bool forward, Cx& cx) {
  const std::vector<PaneId> panes = panes_in_order();
  const auto found = std::find(panes.begin(), panes.end(), focused_pane_);
  if (found == panes.end()) return;
  const std::size_t index = static_cast<std::size_t>(found - panes.begin());
  // Wraps at both ends: with three panes, forward from index 2 gives (2 + 1) % 3 = 0, and back
  // from 0 gives 2. Zero needs its own case because the index is unsigned.
  const std::size_t next =
      forward ? (index + 1) % panes.size() : (index == 0 ? panes.size() - 1 : index - 1);
  activate_pane(panes[next], cx);
  cx.emit(ev::SaveRequested{});
}

void PaneGroup::handle_action(const PaneGroupAction& action, Cx& cx) {
  std::visit(
      [&](const auto& value) {
        using A = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<A, pa::Add>) {
          add_session(value.direction, focused_pane_, cx);
          cx.emit(ev::SaveRequested{});
        } else if constexpr (std::is_same_v<A, pa::Insert>) {
          add_session(value.direction, value.pane, cx);
          cx.emit(ev::SaveRequested{});
        } else if constexpr (std::is_same_v<A, pa::Remove> || std::is_same_v<A, pa::RemoveActive>) {
          PaneId pane = focused_pane_;
          // RemoveActive carries no pane, so value.pane may be read only inside this compile-time
          // branch.
          if constexpr (std::is_same_v<A, pa::Remove>) pane = value.pane;
          send_blocks_deleted(pane);
          close_pane(pane, cx);
          cx.emit(ev::SaveRequested{});
        } else if constexpr (std::is_same_v<A, pa::Activate>) {
          auto found = sessions_.find(value.pane);
          if (found == sessions_.end()) return;
          // The click belongs to the link under the mouse.
          if (found->second.terminal_view && resources_.settings.read()->link_tooltip &&
              cx.view(*found->second.terminal_view).hovered_link()) {
            return;
          }
          activate_session_by_id(value.pane, cx);
        } else if constexpr (std::is_same_v<A, pa::ResizeMove>) {
          // The drag handler in render covers the whole group and reports drags that did not start
          // on a divider; those are ignored here.
          if (!dragged_border_) return;
          drag_border_to(*dragged_border_, value.mouse, panes_.root,
                         [&cx](const std::string& id) { return cx.element_position_by_id(id); });
          // A move only redraws; the save request waits for EndResizing, so a drag does not ask
          // for a save at each step.
          cx.notify();
        } else if constexpr (std::is_same_v<A, pa::StartResizing>) {
          dragged_border_ = value.border;
        } else if constexpr (std::is_same_v<A, pa::EndResizing>) {
          dragged_border_.reset();
          cx.emit(ev::SaveRequested{});
        } else if constexpr (std::is_same_v<A, pa::ResizeLeft>) {
          adjust_focused_divider(Axis::Horizontal, -kResizeStep, cx);
        } else if constexpr (std::is_same_v<A, pa::ResizeRight>) {
          adjust_focused_divider(Axis::Horizontal, kResizeStep, cx);
        } else if constexpr (std::is_same_v<A, pa::ResizeUp>) {
          adjust_focused_divider(Axis::Vertical, -kResizeStep, cx);
        } else if constexpr (std::is_same_v<A, pa::ResizeDown>) {
          adjust_focused_divider(Axis::Vertical, kResizeStep, cx);
        } else if constexpr (std::is_same_v<A, pa::NavigatePrev>) {
          navigate_in_order(false, cx);
        } else if constexpr (std::is_same_v<A, pa::NavigateNext>) {
          navigate_in_order(true, cx);
        } else if constexpr (std::is_same_v<A, pa::NavigateLeft>) {
          navigate_pane_by_direction(Direction::Left, cx);
        } else if constexpr (std::is_same_v<A, pa::NavigateRight>) {
          navigate_pane_by_direction(Direction::Right, cx);
        } else if constexpr (std::is_same_v<A, pa::NavigateUp>) {
          navigate_pane_by_direction(Direction::Up, cx);
        } else if constexpr (std::is_same_v<A, pa::NavigateDown>) {
          navigate_pane_by_direction(Direction::Down, cx);
        } else if constexpr (std::is_same_v<A, pa::ToggleMaximizePane>) {
          toggle_maximize_pane(cx);
        }
      },
      action);
}

// Layers from bottom to top: the panes, at most one banner, and the share modal. The method is
// const, so its callbacks change nothing directly but dispatch actions that come back through
// handle_action.
vuvodo::ElementBox PaneGroup::render(const vuvodo::AppContext& cx) const {
  vuvodo::Stack stack;
  // Only the focused view is drawn, without dividers or the drag handlers around them; the tree
  // keeps its layout for when the pane is restored.
  if (state_of(focused_pane_, cx) == SplitPaneState::Maximized) {
    stack.add_child(vuvodo::boxed(vuvodo::ChildView(focused_pane_)));
  } else {
    vuvodo::ElementBox panes;
    if (const PaneBranch* branch = panes_.root.branch()) {
      // The callbacks capture nothing, so one static set serves every group and every redraw.
      static const auto actions = std::make_shared<const PaneTreeActions>(PaneTreeActions{
          .activate =
              [](vuvodo::EventContext& event_cx, PaneId pane) {
                event_cx.dispatch_typed_action(PaneGroupAction(pa::Activate{pane}));
              },
          .start_resizing =
              [](vuvodo::EventContext& event_cx, DraggedBorder border) {
                event_cx.dispatch_typed_action(PaneGroupAction(pa::StartResizing{border}));
              }});
      panes = render_pane_branch(*branch, resources_.settings.read()->theme, actions);
    } else if (sessions_.contains(*panes_.root.pane())) {
      panes = vuvodo::boxed(vuvodo::ChildView(*panes_.root.pane()));
    } else {
      // The last pane closed; the workspace is closing the tab.
      panes = vuvodo::boxed(vuvodo::Empty());
    }
    // Around the whole group, so that a drag follows the mouse off its divider.
    stack.add_child(vuvodo::boxed(
        vuvodo::EventHandler(std::move(panes))
            .on_left_mouse_up(
                [](vuvodo::EventContext& event_cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
                  event_cx.dispatch_typed_action(PaneGroupAction(pa::EndResizing{}));
                })
            .on_left_mouse_dragged([](vuvodo::EventContext& event_cx, const vuvodo::AppContext&,
                                      vuvodo::Vector2F position) {
              event_cx.dispatch_typed_action(PaneGroupAction(pa::ResizeMove{position}));
            })));
  }
  // The shell banner goes first; a missing-folder banner shows once the other is closed or its
  // feature is off.
  if (features::is_enabled(features::FeatureFlag::ShellUnsupportedBanner) &&
      cx.model(resources_.banner_state).state == banner::BannerState::Open) {
    stack.add_child(vuvodo::boxed(vuvodo::ChildView(default_shell_banner_.id())));
  } else if (missing_folder_banner_) {
    stack.add_child(vuvodo::boxed(vuvodo::ChildView(missing_folder_banner_->id())));
  }
  // Added last so that it lies above the panes and the banner.
  if (share_pane_) stack.add_child(vuvodo::boxed(vuvodo::ChildView(share_modal_.id())));
  return vuvodo::boxed(std::move(stack));
}

}  // namespace vorn::pane_group
