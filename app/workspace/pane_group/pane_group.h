#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/services/server/server_api.h"
#include "app/settings/launch_config/launch_config.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/settings_setters.h"
#include "app/settings/user_defaults_store.h"
#include "app/settings/watch/channel.h"
#include "app/terminal/event_loop/event_loop.h"
#include "app/terminal/model/session/history.h"
#include "app/terminal/model/session/palette.h"
#include "app/terminal/view/terminal_view.h"
#include "app/widgets/banner/banner.h"
#include "app/workspace/pane_group/divider_drag.h"
#include "app/workspace/pane_group/pane_group_action.h"
#include "app/workspace/pane_group/pane_sessions.h"
#include "app/workspace/pane_group/pane_tree.h"
#include "app/workspace/pane_group/session_error_view.h"
#include "app/workspace/pane_group/session_start.h"
#include "app/workspace/pane_group/shell_banner_state.h"
#include "app/workspace/pane_group/shell_launcher.h"
#include "app/workspace/persistence/app_state.h"
#include "app/workspace/persistence/writer.h"
#include "app/workspace/share_modal/share_modal.h"
#include "base/owned_private_file.h"
#include "ui/core/background.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::pane_group {

// The shared handles every session of a group is given, and what the group itself reports to.
struct PaneGroupResources {
  watch::Receiver<settings::Settings> settings;
  // Where the sessions' own settings changes (banner choices, menu toggles) are published.
  settings::SettingsSender settings_sender;
  watch::Receiver<settings::Lifecycle> lifecycle;
  vuvodo::ModelHandle<terminal::History> history;
  std::shared_ptr<const server::ServerApi> server_api;
  // Absent when the session database could not be opened.
  std::optional<sqlite::WriterSender> model_event_sender;
  // The user's teams, for the team workflows and the add-to-team dialog; none means no team.
  std::shared_ptr<teams::TeamsApi> teams_api = nullptr;
  // The application's one state of the unsupported-shell banner.
  vuvodo::ModelHandle<ShellBannerState> banner_state;
  std::shared_ptr<settings::UserDefaultsStore> user_defaults;
  std::shared_ptr<const ShellLauncher> shell_launcher = std::make_shared<AccountShellLauncher>();
  // Where the fish bootstrap script's file goes.
  std::filesystem::path bootstrap_directory = base::runtime_or_temporary_directory();
};

// One new session in the starting directory.
struct SingleSession {};
// What a new pane group starts from.
using PanesLayout =
    std::variant<SingleSession, app_state::PaneNodeSnapshot, launch_config::PaneTemplateType>;

struct PaneGroupArgs {
  PaneGroupResources resources;
  std::optional<std::filesystem::path> start_directory = {};
  PanesLayout layout = SingleSession{};
  // The blocks the database kept, by pane; read only for a saved layout.
  std::shared_ptr<const app_state::BlockLists> block_lists =
      std::make_shared<const app_state::BlockLists>();
  // The tab's custom title, given to every pane; an empty one is none.
  std::optional<std::string> title = {};
};

// What a pane group tells its workspace.
namespace pane_group_event {
// Something the saved application state holds changed.
struct SaveRequested {};
// The last pane closed; the tab goes.
struct LastPaneClosed {};
// The title or the focused pane changed.
struct Updated {};
struct ShowNotification {
  std::string title;
  std::string body;
  PaneId pane_id;
};
struct OpenFeaturesSettings {};
// An error the workspace shows as a toast.
struct ShowErrorToast {
  std::string message;
};
}  // namespace pane_group_event

using PaneGroupEvent =
    std::variant<pane_group_event::SaveRequested, pane_group_event::LastPaneClosed,
                 pane_group_event::Updated, pane_group_event::ShowNotification,
                 pane_group_event::OpenFeaturesSettings, pane_group_event::ShowErrorToast>;

// One pane's session. A session that could not start has no manager and no terminal view:
// its pane shows why until it is closed.
struct SessionData {
  app_state::PaneUuid uuid;
  std::unique_ptr<terminal::TerminalManager> terminal_manager = {};
  terminal::SharedTerminalModel model = {};
  std::optional<vuvodo::ViewHandle<terminal::TerminalView>> terminal_view = {};
  std::optional<vuvodo::ViewHandle<SessionErrorView>> error_view = {};
  bool has_notebook = false;
};

// The view of one tab: its terminal sessions in a split tree, the focused and the maximized
// pane, and the banner for an unsupported default shell. It passes its views' events on to the
// workspace and to the session database's writer.
class PaneGroup {
 public:
  using Event = PaneGroupEvent;
  using Action = PaneGroupAction;
  using Cx = vuvodo::ViewContext<PaneGroup>;

  static constexpr std::string_view kBannerText =
      "Vorn doesn't currently support your default shell, falling back to {}.";

  static PaneGroup create(PaneGroupArgs args, Cx& cx);
  PaneGroup(PaneGroup&&) = default;
  PaneGroup& operator=(PaneGroup&&) = default;
  // The shells of the remaining sessions end off the main thread.
  ~PaneGroup();

  static std::string_view ui_name() { return "PaneGroup"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  vuvodo::Context keymap_context(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(const PaneGroupAction& action, Cx& cx);

  // Splits `pane` towards `direction`; none, with nothing started, when the tree does not hold
  // the pane.
  std::optional<PaneId> add_session(Direction direction, PaneId pane, Cx& cx);
  void activate_pane(PaneId pane, Cx& cx);
  void close_pane(PaneId pane, Cx& cx);
  void send_blocks_deleted(PaneId pane);
  void handle_terminal_event(PaneId pane, const terminal::TerminalViewEvent& event, Cx& cx);
  void toggle_maximize_pane(Cx& cx);
  void navigate_pane_by_direction(Direction direction, Cx& cx);
  void activate_session_by_id(PaneId pane, Cx& cx);
  // The focused pane's local working directory, else the directory its session started in.
  std::optional<std::filesystem::path> startup_path_for_new_session(
      PaneId pane, const vuvodo::AppContext& cx) const;
  std::string title(const vuvodo::AppContext& cx) const;
  std::optional<std::string> custom_title() const;
  // What its tab shows: the name the user gave it, else the focused session's title.
  std::string shown_title(const vuvodo::AppContext& cx) const;
  // Every pane of the tab carries the title; none removes it.
  void set_title_internal(std::optional<std::string> title, Cx& cx);
  void resize_from_font_change(Cx& cx);
  void handle_settings_update(const settings::Settings& previous, const settings::Settings& next,
                              Cx& cx);
  void handle_user_default_shell_changed_banner_event(const banner::BannerAction& event, Cx& cx);
  void create_notebook_for_active_session(Cx& cx);

  // The saved form of the tab's tree.
  app_state::PaneNodeSnapshot snapshot(const vuvodo::AppContext& cx) const;

  const PaneData& panes() const { return panes_; }
  PaneId focused_pane() const { return focused_pane_; }
  const std::vector<PaneId>& activation_history() const { return activation_history_; }
  const std::map<PaneId, SessionData>& sessions() const { return sessions_; }
  const std::optional<DraggedBorder>& dragged_border() const { return dragged_border_; }
  const std::optional<PaneId>& share_pane() const { return share_pane_; }
  const std::optional<PaneId>& notebook_pane() const { return notebook_pane_; }
  // The colours the tab's share modal paints a shared block with.
  const terminal::Palette& share_palette() const { return share_palette_; }
  const vuvodo::ViewHandle<share_modal::ShareModal>& share_modal() const { return share_modal_; }
  const vuvodo::ViewHandle<banner::Banner>& default_shell_banner() const {
    return default_shell_banner_;
  }
  // Says which folders of the launch configuration were missing; none once closed.
  const std::optional<vuvodo::ViewHandle<banner::Banner>>& missing_folder_banner() const {
    return missing_folder_banner_;
  }

 private:
  class ContextSessions;

  PaneGroup(PaneGroupResources resources, std::shared_ptr<vuvodo::Background> background,
            vuvodo::ViewHandle<banner::Banner> banner, terminal::Palette share_palette,
            vuvodo::ViewHandle<share_modal::ShareModal> share_modal);

  // Starts a session and keeps it; a session that cannot start keeps its pane with the error.
  PaneId create_session(NewSession session, terminal::SplitPaneState state, Cx& cx);
  void set_state(PaneId pane, terminal::SplitPaneState state, Cx& cx);
  void focus_pane_view(PaneId pane, Cx& cx);
  std::optional<terminal::SplitPaneState> state_of(PaneId pane, const vuvodo::AppContext& cx) const;
  void move_to_history_end(PaneId pane);
  // The pane to focus once the focused `closed` goes; none when no other pane is left.
  std::optional<PaneId> next_focus_after_close(PaneId closed) const;
  std::vector<PaneId> panes_in_order() const;
  void retire(SessionData session);
  void send_to_writer(sqlite::ModelEvent event, std::string_view what, PaneId pane);
  void adjust_focused_divider(Axis axis, float step, Cx& cx);
  void navigate_in_order(bool forward, Cx& cx);
  // Opens the share modal for a block of `pane`'s session.
  void open_share_modal(PaneId pane, terminal::BlockIndex index, Cx& cx);
  // Closes the share modal when it shows a block of `pane`.
  void close_share_modal_of(PaneId pane, Cx& cx);
  // A pane of a launch configuration started elsewhere than its missing folder.
  void tell_missing_directory(const std::filesystem::path& directory, Cx& cx);

  PaneGroupResources resources_;
  std::shared_ptr<vuvodo::Background> background_;
  PaneData panes_{PaneNode::leaf(PaneId{}), 0};
  PaneId focused_pane_{};
  std::vector<PaneId> activation_history_;
  std::map<PaneId, SessionData> sessions_;
  std::optional<PaneId> share_pane_;
  std::optional<PaneId> notebook_pane_;
  std::optional<DraggedBorder> dragged_border_;
  vuvodo::ViewHandle<banner::Banner> default_shell_banner_;
  std::vector<std::filesystem::path> missing_directories_;
  std::optional<vuvodo::ViewHandle<banner::Banner>> missing_folder_banner_;
  terminal::Palette share_palette_;
  vuvodo::ViewHandle<share_modal::ShareModal> share_modal_;
};

}  // namespace vorn::pane_group
