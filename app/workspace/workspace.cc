/*
 * Builds one window's workspace and manages its tabs. Workspace::create makes the child views,
 * routes their events to handlers that receive the workspace as self, and then opens tabs from the
 * source it was given. Tabs live in tabs_ with active_tab_index_ beside it, so code that reorders
 * or removes tabs must also put the index right. Adding a tab here ends in select_tab, which moves
 * the focus and redraws, while closing goes through remove_tab, which leaves the index to its
 * caller. Pane groups report back through handle_split_pane_event, which can save, close a tab or
 * raise a notification.
 */
#include "app/workspace/workspace.h"

#include <shared_mutex>
#include <span>
#include <utility>

#include "app/config/channel_state.h"
#include "app/config/flag_states.h"
#include "app/editor/view/single_line_editor.h"
#include "app/services/autoupdate/make_updater.h"
#include "app/services/autoupdate/release_fetch.h"
#include "app/services/autoupdate/update_state_follower.h"
#include "app/services/server/usage_event.h"
#include "app/settings/damaged_files/damaged_files.h"
#include "app/settings/user_config/config_paths.h"
#include "app/terminal/file_links/installed_application.h"
#include "app/workspace/app_state_snapshot.h"
#include "app/workspace/workspace_keymap_context.h"
#include "app/workspace/workspace_sessions.h"
#include "base/delay.h"
#include "base/json_text.h"
#include "base/logging.h"
#include "ui/core/action_registry.h"
#include "ui/core/spawn.h"

namespace vorn::workspace {
namespace {

namespace ev = pane_group::pane_group_event;
using telemetry::TabTelemetryAction;
using vuvodo::ui_components::UiComponentStyles;

// Shared by the overflow menu and the right-click menu, which add_tab_menu builds alike.
constexpr float kTabMenuWidth = 200;

// The logger is fetched once, at the first call, and the static keeps it alive for the reference
// handed out.
spdlog::logger& workspace_log() {
  static const auto logger = base::logger("vorn::workspace::view");
  return *logger;
}

// The order is top, bottom, left, right, not clockwise: padding(20, 0, 28, 28) is 20 above, 0
// below and 28 on either side.
vuvodo::ui_components::Coords padding(float top, float bottom, float left, float right) {
  return vuvodo::ui_components::Coords{top, bottom, left, right};
}

}  // namespace

// The children, made in their fixed order before the workspace itself exists.
struct Workspace::Children {
  vuvodo::ViewHandle<menu::Menu<WorkspaceAction>> tab_bar_overflow_menu;
  vuvodo::ViewHandle<menu::Menu<WorkspaceAction>> tab_right_click_menu;
  vuvodo::ViewHandle<CommandPalette> command_palette;
  // Empty while the NavigationPalette feature is off; the next field depends on LaunchConfigs in
  // the same way.
  std::optional<vuvodo::ViewHandle<NavigationPalette>> navigation_palette;
  std::optional<vuvodo::ViewHandle<LaunchConfigPalette>> launch_config_palette;
  // The surrounding palette, which is given the palettes above as its modes.
  vuvodo::ViewHandle<PaletteView> palette;
  // Empty while the Changelog feature is off.
  std::optional<vuvodo::ViewHandle<modal::Modal<ChangelogView>>> changelog_modal;
  // Holds the toast stack next to the modal; show_error_toast uses that same stack for errors of
  // every kind.
  ReferralModal referral_modal;
  vuvodo::ViewHandle<modal::Modal<RewardView>> reward_modal;
  vuvodo::ViewHandle<TipsView> tips_view;
  vuvodo::ViewHandle<SettingsModal> settings_modal;
  vuvodo::ViewHandle<ThemeChooser> theme_chooser;
  vuvodo::ViewHandle<ResourceCenterView> resource_center;
  vuvodo::ViewHandle<LaunchConfigSaveModal> launch_config_save_modal;
  vuvodo::ViewHandle<notebook::NotebookView> notebook;
  vuvodo::ViewHandle<CommandSearchView> command_search;
  // One editor serves all tabs, since only one tab is renamed at a time.
  vuvodo::ViewHandle<editor::EditorView> tab_rename_editor;
};

namespace {

vuvodo::ViewHandle<menu::Menu<WorkspaceAction>> add_tab_menu(
    const watch::Receiver<settings::Settings>& settings, Workspace::Cx& cx) {
  return cx.add_typed_action_view<menu::Menu<WorkspaceAction>>(
      [&](vuvodo::ViewContext<menu::Menu<WorkspaceAction>>& menu_cx) {
        return menu::Menu<WorkspaceAction>(settings, kTabMenuWidth, menu_cx).with_outline_border();
      });
}

// Wraps a child view that already exists in a modal frame. The caller keeps its own handle to the
// child for subscribing, because the child's events do not come through the modal's handle. A
// missing title is allowed, as the reward modal shows.
template <typename Child>
vuvodo::ViewHandle<modal::Modal<Child>> add_modal(
    std::optional<std::string> title, vuvodo::ViewHandle<Child> child,
    const watch::Receiver<settings::Settings>& settings, UiComponentStyles modal_style,
    UiComponentStyles header_style, UiComponentStyles body_style, bool dismiss_on_outside_click,
    Workspace::Cx& cx) {
  return cx.add_view<modal::Modal<Child>>([&](typename modal::Modal<Child>::Cx& modal_cx) {
    auto made = modal::Modal<Child>::create(std::move(title), std::move(child), settings, modal_cx)
                    .with_modal_style(modal_style)
                    .with_header_style(header_style)
                    .with_body_style(body_style);
    // A plain field rather than a builder step: the changelog passes false, the referral and
    // reward modals true.
    made.dismiss_on_outside_click = dismiss_on_outside_click;
    return made;
  });
}

// A modal's close goes up the responder chain as its own action type; the workspace takes it.
void register_modal_close(vuvodo::MutableAppContext& store) {
  // Handlers are kept per action type and view type for the whole application, while create runs
  // for each window. try_emplace leaves an existing entry alone, so later windows register nothing
  // new, and the handler must not capture anything that belongs to one window.
  store.typed_actions[vuvodo::ActionType::of<modal::ModalAction>()].try_emplace(
      vuvodo::ViewType::of<Workspace>(),
      [](vuvodo::AnyView& view, vuvodo::AnyRef action, vuvodo::MutableAppContext& store,
         vuvodo::WindowId window_id, vuvodo::EntityId view_id) {
        // The view arrives with its type erased. The entry is keyed by Workspace, which is what
        // makes this downcast valid, and the context is rebuilt from the window and view ids of
        // the workspace that was reached.
        auto& workspace = checked_downcast<Workspace>(view.as_any_mut());
        Workspace::Cx cx(store, window_id, view_id);
        workspace.handle_modal_action(*action.downcast<modal::ModalAction>(), cx);
      });
}

// The palette's "+" asks for the save dialog; the workspace around the palette opens it.
void register_launch_config_save_request(vuvodo::MutableAppContext& store) {
  store.typed_actions[vuvodo::ActionType::of<launch_config_palette::OpenLaunchConfigSaveModal>()]
      .try_emplace(vuvodo::ViewType::of<Workspace>(),
                   [](vuvodo::AnyView& view, vuvodo::AnyRef, vuvodo::MutableAppContext& store,
                      vuvodo::WindowId window_id, vuvodo::EntityId view_id) {
                     // The action itself is not read: its type alone is the request.
                     auto& workspace = checked_downcast<Workspace>(view.as_any_mut());
                     Workspace::Cx cx(store, window_id, view_id);
                     workspace.open_launch_config_save_modal(cx);
                   });
}

// The mode a palette-toggling action of the workspace opens.
std::optional<PaletteMode> palette_toggle_mode(const vuvodo::Action& action) {
  // The action may come bare or wrapped in the WorkspaceAction variant, so both forms are tried.
  // Any other action, or a variant holding something else, leaves the pointer null and gives no
  // mode.
  const wa::TogglePalette* toggle = action.downcast<wa::TogglePalette>();
  if (const auto* any = action.downcast<WorkspaceAction>()) {
    toggle = std::get_if<wa::TogglePalette>(any);
  }
  if (toggle == nullptr) return std::nullopt;
  return toggle->mode;
}

}  // namespace

// Only takes over finished parts. It has no context, so whatever needs one, such as subscriptions
// and tabs, is done in create.
Workspace::Workspace(GlobalResourceHandles resources, Children children)
    : resources_(std::move(resources)),
      tab_bar_overflow_menu_(std::move(children.tab_bar_overflow_menu)),
      tab_right_click_menu_(std::move(children.tab_right_click_menu)),
      command_palette_(std::move(children.command_palette)),
      navigation_palette_(std::move(children.navigation_palette)),
      launch_config_palette_(std::move(children.launch_config_palette)),
      palette_(std::move(children.palette)),
      changelog_modal_(std::move(children.changelog_modal)),
      referral_modal_(std::move(children.referral_modal)),
      reward_modal_(std::move(children.reward_modal)),
      tips_view_(std::move(children.tips_view)),
      settings_modal_(std::move(children.settings_modal)),
      theme_chooser_(std::move(children.theme_chooser)),
      resource_center_(std::move(children.resource_center)),
      launch_config_save_modal_(std::move(children.launch_config_save_modal)),
      notebook_(std::move(children.notebook)),
      command_search_(std::move(children.command_search)),
      tab_rename_editor_(std::move(children.tab_rename_editor)) {}

// Works in three stages: child views and their subscriptions, then the workspace object built from
// them, then its first tabs. The callbacks are registered before the object exists, so they take
// it as self and must not capture the local one, which is returned by value. The name r refers
// into args.resources and must not be used once that has been moved into the constructor.
Workspace Workspace::create(WorkspaceArgs args, Cx& cx) {
  const GlobalResourceHandles& r = args.resources;
  const auto& settings = r.settings.receiver;
  register_modal_close(cx.app());
  register_launch_config_save_request(cx.app());

  // Each change brings the old and the new settings together, so the handler can compare them. The
  // end of the stream needs no action.
  cx.spawn_stream_local(
      settings.subscribe(),
      [](Workspace& self, const watch::ValueChange<settings::Settings>& change, Cx& cx) {
        self.handle_settings_update(*change.previous, *change.next, cx);
      },
      [](Workspace&, Cx&) {});
  // The tab bar, its menu and the banner show the updater's state as it changes.
  autoupdate::notify_view_on_update_state_change(*r.updater, cx);

  // Makes one handler for each menu. The flag chooses which open state to clear, because the
  // overflow menu is tracked by a bool and the right-click menu by an optional position.
  auto on_menu_event = [](bool overflow) {
    return [overflow](Workspace& self, const auto& menu, const menu::MenuEvent& event, Cx& cx) {
      // Moving the selection leaves the menu open, so there is nothing to reset.
      if (event == menu::MenuEvent::SelectionChanged) return;
      if (overflow) {
        self.tab_bar_overflow_menu_open_ = false;
      } else {
        self.tab_right_click_menu_position_.reset();
      }
      // Closed with the keys still in it (Escape, a click outside), the menu gives them back to
      // the tab. A chosen row's action may have sent them on (the rename field, a new tab): that
      // is known once this turn's effects are done.
      if (event == menu::MenuEvent::Close) {
        cx.spawn_local(base::Delay(std::chrono::nanoseconds(0)),
                       [menu_id = menu.id()](Workspace& self, base::Elapsed, Cx& cx) {
                         if (cx.app().check_view_or_child_focused(cx.window_id(), menu_id)) {
                           self.focus_active_tab(cx);
                         }
                       });
      }
      cx.notify();
    };
  };
  auto overflow_menu = add_tab_menu(settings, cx);
  cx.subscribe_to_view(overflow_menu, on_menu_event(true));
  auto right_click_menu = add_tab_menu(settings, cx);
  cx.subscribe_to_view(right_click_menu, on_menu_event(false));

  auto command_palette = cx.add_view<CommandPalette>([&](CommandPalette::Cx& pcx) {
    return CommandPalette::create(settings, r.server_api, palette_toggle_mode, pcx);
  });
  // Modes besides commands, each with the character that stands for it: '@' for navigation and '#'
  // for launch configurations. A feature that is off leaves out both the view and its entry here.
  std::vector<palette::PaletteModeView> other_modes;
  std::optional<vuvodo::ViewHandle<NavigationPalette>> navigation_palette;
  if (features::is_enabled(features::FeatureFlag::NavigationPalette)) {
    navigation_palette = cx.add_view<NavigationPalette>([&](NavigationPalette::Cx& pcx) {
      return NavigationPalette::create(
          settings, r.server_api,
          [settings](const vuvodo::MutableAppContext& store) {
            // The settings receiver is captured by copy, so the closure still works after create
            // has returned, and it reads the settings current at each call.
            return global_sessions(store, *settings.read());
          },
          pcx);
    });
    other_modes.push_back({*navigation_palette, '@', PaletteMode::Navigation});
  }
  std::optional<vuvodo::ViewHandle<LaunchConfigPalette>> launch_config_palette;
  if (features::is_enabled(features::FeatureFlag::LaunchConfigs)) {
    launch_config_palette = cx.add_view<LaunchConfigPalette>(
        [&](LaunchConfigPalette::Cx& pcx) { return LaunchConfigPalette::create(r, pcx); });
    other_modes.push_back({*launch_config_palette, '#', PaletteMode::LaunchConfig});
  }
  // The command mode has no prefix character and is passed apart from the other modes.
  auto palette = cx.add_typed_action_view<PaletteView>([&](PaletteView::Cx& pcx) {
    return PaletteView::create(settings, r.lifecycle.receiver, r.server_api,
                               {command_palette, std::nullopt, PaletteMode::Command},
                               std::move(other_modes), pcx);
  });
  cx.subscribe_to_view(palette, [](Workspace& self, const auto&, const PaletteView::Event&,
                                   Cx& cx) { self.handle_palette_event(cx); });

  // The subscription comes before the query below, so the event that reports an activated theme
  // finds its listener.
  cx.subscribe_to_model(
      r.referral_theme_status,
      [](Workspace& self, const auto&, const referral::ReferralThemeStatusEvent& event, Cx& cx) {
        self.handle_referral_theme_status_event(
            event == referral::ReferralThemeStatusEvent::ReceivedReferralThemeActivated, cx);
      });
  cx.update_model(r.referral_theme_status,
                  [api = r.server_api](referral::ReferralThemeStatus& status, auto& mcx) {
                    // The closure holds its own copy of the server handle instead of a reference
                    // into the arguments.
                    status.query_referral_status(api, mcx);
                  });

  std::optional<vuvodo::ViewHandle<modal::Modal<ChangelogView>>> changelog_modal;
  if (features::is_enabled(features::FeatureFlag::Changelog)) {
    auto changelog = cx.add_typed_action_view<ChangelogView>([&](ChangelogView::Cx& vcx) {
      return ChangelogView::create(
          settings, r.lifecycle.receiver,
          [] { return autoupdate::get_current_changelog(autoupdate::process_updater_config()); },
          channel::ChannelState::channel(), std::string(channel::ChannelState::release_tag()), vcx);
    });
    // This listens to the changelog view inside the modal. The modal's own close takes the other
    // route, through register_modal_close.
    cx.subscribe_to_view(
        changelog, [](Workspace& self, const auto&, const ChangelogView::Event& event, Cx& cx) {
          self.handle_changelog_event(event, cx);
        });
    // The false near the end keeps a click outside from dismissing the changelog.
    changelog_modal = add_modal<ChangelogView>(
        "What's new in Vorn", changelog, settings, UiComponentStyles{.width = 530},
        UiComponentStyles{.padding = padding(20, 0, 28, 28)},
        UiComponentStyles{.padding = padding(0, 28, 28, 28)}, false, cx);
  }

  const float header_font_size = settings.read()->title_font_size;
  // Made before the referral view, which needs it, and later stored beside the referral modal in
  // Children.
  auto toast_stack =
      cx.add_view<toast_stack::ToastStack>([&](vuvodo::ViewContext<toast_stack::ToastStack>&) {
        return toast_stack::ToastStack(settings);
      });
  auto referral_view = cx.add_typed_action_view<ReferralView>([&](ReferralView::Cx& vcx) {
    return ReferralView::create(r.server_api, settings, r.lifecycle.receiver, toast_stack, vcx);
  });
  // The heights have to agree: a header of 55 and a body of 130 make up the 185 of the whole
  // modal.
  auto referral = add_modal<ReferralView>(
      "Invite a friend to Vorn", referral_view, settings,
      UiComponentStyles{.width = 440, .height = 185},
      UiComponentStyles{
          .height = 55, .font_size = header_font_size, .padding = padding(20, 0, 28, 28)},
      UiComponentStyles{.height = 130, .padding = padding(0, 0, 0, 0)}, true, cx);

  auto reward_view = cx.add_typed_action_view<RewardView>(
      [&](RewardView::Cx& vcx) { return RewardView::create(settings, vcx); });
  // Whatever the reward view emits ends the same way: the modal is marked closed and the theme
  // chooser opens in its place.
  cx.subscribe_to_view(reward_view,
                       [](Workspace& self, const auto&, const RewardView::Event&, Cx& cx) {
                         self.panel_state_.reward_modal_open = false;
                         self.show_theme_chooser_for_active_theme(cx);
                       });
  // Of the 389 in height the body takes 319, which leaves 70 for the rest of the modal.
  auto reward = add_modal<RewardView>(
      std::nullopt, reward_view, settings, UiComponentStyles{.width = 316, .height = 389}, {},
      UiComponentStyles{.height = 319, .padding = padding(0, 28, 28, 28)}, true, cx);

  auto tips_view = cx.add_typed_action_view<TipsView>(
      [&](TipsView::Cx& tips_cx) { return TipsView::create(r.tips_completed, settings, tips_cx); });
  cx.subscribe_to_view(tips_view, [](Workspace& self, const auto&, const TipsView::Event& event,
                                     Cx& cx) { self.handle_welcome_tips_event(event, cx); });
  // The settings view does not know the workspace, so it is given ready-made workspace actions.
  // They are matched by position: the three chooser actions go in the order system agnostic,
  // light, dark, and swapping two would open the chooser in the wrong mode.
  auto settings_modal = cx.add_typed_action_view<SettingsModal>([&](SettingsModal::Cx& scx) {
    SettingsParentActions parent{
        vuvodo::share_action(WorkspaceAction{wa::ToggleNotifications{}}),
        {vuvodo::share_action(
             WorkspaceAction{wa::ShowThemeChooser{ThemeChooserMode::SystemAgnostic}}),
         vuvodo::share_action(WorkspaceAction{wa::ShowThemeChooser{ThemeChooserMode::SystemLight}}),
         vuvodo::share_action(WorkspaceAction{wa::ShowThemeChooser{ThemeChooserMode::SystemDark}})},
        {vuvodo::share_action(
             WorkspaceAction{wa::CopyVersion{channel::ChannelState::release_tag()}}),
         vuvodo::share_action(WorkspaceAction{wa::ShowInviteModal{}})}};
    return SettingsModal::create(
        r, std::move(parent),
        [](file_links::Editor editor) {
          // Asked at each call, so an editor installed or removed meanwhile is seen.
          return file_links::installed_application(editor).has_value();
        },
        scx);
  });
  cx.subscribe_to_view(settings_modal,
                       [](Workspace& self, const auto&, const SettingsModal::Event& event, Cx& cx) {
                         self.handle_settings_view_event(event, cx);
                       });
  auto theme_chooser = cx.add_typed_action_view<ThemeChooser>([&](ThemeChooser::Cx& tcx) {
    return ThemeChooser::create(r.settings, r.user_defaults, r.server_api, r.lifecycle.receiver,
                                r.referral_theme_status, tcx);
  });
  cx.subscribe_to_view(theme_chooser,
                       [](Workspace& self, const auto&, const ThemeChooser::Event& event, Cx& cx) {
                         self.handle_theme_chooser_event(event, cx);
                       });
  // The updates source may be absent, in which case the chooser is not told of reloads from here.
  if (r.config_updates) {
    // A reload of the themes folder lists its themes afresh in the chooser.
    cx.spawn_stream_local(
        r.config_updates->subscribe(),
        [](Workspace& self, user_config::VornConfigUpdateType kind, Cx& cx) {
          // Reloads of other kinds do not touch the theme list, so only All and Themes go further.
          if (kind != user_config::VornConfigUpdateType::All &&
              kind != user_config::VornConfigUpdateType::Themes) {
            return;
          }
          // Held until the chooser has taken in the new list, so a reload cannot change the
          // configuration while it is read. Code called under this lock must not lock the same
          // mutex again.
          std::shared_lock lock(self.resources_.config->mutex);
          cx.update_view(self.theme_chooser_, [&](ThemeChooser& chooser, ThemeChooser::Cx& tcx) {
            chooser.handle_vorn_config_update(self.resources_.config->config.theme_config, tcx);
          });
        },
        [](Workspace&, Cx&) {});
  }
  auto resource_center =
      cx.add_typed_action_view<ResourceCenterView>([&](ResourceCenterView::Cx& center_cx) {
        return ResourceCenterView::create(settings, r.server_api, r.tips_completed, center_cx);
      });
  // Any event from the resource centre means it is done: the panel closes and the focus returns to
  // the tab.
  cx.subscribe_to_view(resource_center,
                       [](Workspace& self, const auto&, const ResourceCenterView::Event&, Cx& cx) {
                         self.panel_state_.resource_center_open = false;
                         self.focus_active_tab(cx);
                         cx.notify();
                       });
  auto save_modal =
      cx.add_typed_action_view<LaunchConfigSaveModal>([&](LaunchConfigSaveModal::Cx& mcx) {
        return LaunchConfigSaveModal::create(
            settings, r.lifecycle.receiver, r.server_api,
            [](vuvodo::MutableAppContext& store) { return get_app_state(store); },
            user_config::CONFIG_PATHS(), mcx);
      });
  cx.subscribe_to_view(
      save_modal, [](Workspace& self, const auto&, const LaunchConfigSaveModal::Event&, Cx& cx) {
        // Closing is recorded in two places, the panel flag and the separate hidden flag, and both
        // are set before the focus moves back and the window redraws.
        self.panel_state_.launch_config_save_modal_open = false;
        self.launch_config_save_modal_hidden_ = true;
        self.focus_active_tab(cx);
        cx.notify();
      });
  auto notebook = cx.add_typed_action_view<notebook::NotebookView>(
      [&](notebook::NotebookView::Cx& notebook_cx) {
        return notebook::NotebookView::create(settings, r.lifecycle.receiver, notebook_cx);
      });
  auto command_search =
      cx.add_typed_action_view<CommandSearchView>([&](CommandSearchView::Cx& scx) {
        return CommandSearchView::create(settings, r.lifecycle.receiver, scx);
      });
  cx.subscribe_to_view(command_search,
                       [](Workspace& self, const auto&, const CommandSearchView::Event& event,
                          Cx& cx) { self.handle_command_search_event(event, cx); });
  // The workspace draws from the tips model too, so each change to it asks for a redraw.
  cx.observe(r.tips_completed, [](Workspace&, const auto&, Cx& cx) { cx.notify(); });

  // The rename field is two sizes smaller than the interface font: 12 gives 10.
  const float rename_font_size = settings.read()->ui_font_size - 2.0f;
  auto rename_editor = editor::add_single_line_editor(
      cx, settings, r.lifecycle.receiver,
      {.font_size_override = rename_font_size, .escape_cancels = true},
      &Workspace::handle_tab_rename_editor_event);

  // Read now, because the next statement moves the resources away and r goes with them.
  const bool tips_completed = cx.model(r.tips_completed).completed();
  // Children is filled by position, so the order here must match the struct. Menus and modals of
  // the same type would be swapped without a compile error.
  Workspace workspace(
      std::move(args.resources),
      Children{std::move(overflow_menu), std::move(right_click_menu), std::move(command_palette),
               std::move(navigation_palette), std::move(launch_config_palette), std::move(palette),
               std::move(changelog_modal),
               ReferralModal{std::move(referral), std::move(toast_stack)}, std::move(reward),
               std::move(tips_view), std::move(settings_modal), std::move(theme_chooser),
               std::move(resource_center), std::move(save_modal), std::move(notebook),
               std::move(command_search), std::move(rename_editor)});
  // Set before the tabs are opened, as the cases below already call methods of the workspace.
  workspace.welcome_tips_state_ =
      tips_completed ? WelcomeTipsState::Unavailable : WelcomeTipsState::Closed;
  workspace.server_time_ = std::move(args.server_time);
  workspace.watch_saving_problem(cx);

  namespace src = new_workspace_source;
  // Each kind of source opens its own tabs. Only the empty and the restored source go on to the
  // onboarding check; a template or a given directory does not.
  std::visit(
      [&](auto& source) {
        using S = std::decay_t<decltype(source)>;
        // One shared empty list for tabs that have no stored blocks to bring back.
        auto no_blocks = std::make_shared<const app_state::BlockLists>();
        if constexpr (std::is_same_v<S, src::Empty>) {
          workspace.add_tab_internal(cx);
          workspace.check_and_trigger_onboarding(cx);
        } else if constexpr (std::is_same_v<S, src::Template>) {
          for (auto& tab : source.tabs) {
            workspace.add_tab_with_path_internal(std::nullopt, std::move(tab.layout), no_blocks,
                                                 std::move(tab.title), cx);
            // The colour is not a parameter of the call above, so it is set on the tab just
            // appended, which is the last one.
            workspace.tabs_.back().color = tab.color;
          }
          // Adding a tab also selects it, so without this the template's last tab would be in
          // front instead of its first.
          if (!workspace.tabs_.empty()) workspace.select_tab(0, cx);
        } else if constexpr (std::is_same_v<S, src::Restored>) {
          if (source.window) {
            for (auto& tab : source.window->tabs) {
              workspace.add_tab_with_path_internal(std::nullopt, std::move(tab.root),
                                                   source.block_lists, std::move(tab.custom_title),
                                                   cx);
              workspace.tabs_.back().color = tab.color;
            }
            // The saved index can exceed the tabs that exist. With index 3 and two tabs it is
            // ignored, and the tab added last stays selected.
            if (source.window->active_tab_index < workspace.tabs_.size()) {
              workspace.select_tab(source.window->active_tab_index, cx);
            }
          }
          // Done before the onboarding check, so that a tab is there when it runs.
          if (workspace.tabs_.empty()) workspace.add_tab_internal(cx);
          workspace.check_and_trigger_onboarding(cx);
        } else {
          // What remains is a source that names a directory: one tab with a single session that
          // starts there.
          workspace.add_tab_with_path_internal(std::move(source.directory),
                                               pane_group::SingleSession{}, no_blocks, std::nullopt,
                                               cx);
        }
      },
      args.source);
  // A window always has a tab: an empty template, or a restored window none of whose tabs
  // could be read, gets one new tab instead of none.
  if (workspace.tabs_.empty()) workspace.add_tab_internal(cx);
  // The files read at start-up were read before any window could tell of them.
  workspace.tell_damaged_files(cx);
  return workspace;
}

// Put together from current values at each call, so a changed tab count, updater state or feature
// flag needs no separate notice.
vuvodo::Context Workspace::keymap_context(const vuvodo::AppContext&) const {
  const WorkspaceContextInputs inputs{
      .tab_count = tabs_.size(),
      .active_tab_index = active_tab_index_,
      .update_state = resources_.updater->get_update_state(),
      .user_notifications = features::is_enabled(features::FeatureFlag::UserNotifications),
      .support_file_link = features::is_enabled(features::FeatureFlag::SupportFileLink),
      .completions_open_while_typing =
          features::is_enabled(features::FeatureFlag::CompletionsOpenWhileTyping)};
  // Read in place: every keystroke asks for this context, and a copy of the settings costs more
  // than the context itself.
  return workspace_keymap_context(inputs, *resources_.settings.receiver.read());
}

void Workspace::set_server_time(std::shared_ptr<const server::ServerTime> time, Cx& cx) {
  server_time_ = std::move(time);
  cx.notify();
}

// The workspace does not keep the focus itself: it clears the panel state and hands the focus to
// the active tab.
void Workspace::on_focus(Cx& cx) {
  clear_panel_state();
  focus_active_tab(cx);
}

// Guards the methods that take an index from a menu or an action; they must return on false before
// touching tabs_. The operation is worded for the log line, as in "Ignoring a move of tab 5: the
// window has 3 tabs".
bool Workspace::valid_tab_index(size_t index, std::string_view operation) const {
  if (index < tabs_.size()) return true;
  // A menu kept open while its tab closed, or a stale action, names a tab that is gone.
  workspace_log().warn("Ignoring {} of tab {}: the window has {} tabs", operation, index,
                       tabs_.size());
  return false;
}

void Workspace::record(telemetry::TelemetryEvent event, Cx& cx) {
  server::send_usage_event(std::move(event), cx, *resources_.server_api);
}

// Without an event sender there is nowhere to save to, and the request is dropped silently.
void Workspace::save_app(Cx& cx) {
  if (resources_.model_event_sender) {
    cx.dispatch_global_action(kSaveAppAction, *resources_.model_event_sender);
  }
}

// A new tab starts where the active tab's focused pane suggests. In a window with no tabs there is
// nothing to ask, so the directory stays empty.
void Workspace::add_tab_internal(Cx& cx) {
  std::optional<std::filesystem::path> directory;
  if (!tabs_.empty()) {
    const auto& group = cx.view(tabs_.at(active_tab_index_).pane_group);
    directory = group.startup_path_for_new_session(group.focused_pane(), cx);
  }
  add_tab_with_path_internal(std::move(directory), pane_group::SingleSession{},
                             std::make_shared<const app_state::BlockLists>(), std::nullopt, cx);
}

// The common path for new tabs, whatever their source: it gathers the shared resources, creates
// the pane group, listens to it, appends it and selects it. The tab comes last in tabs_, which
// callers rely on when they set its colour through back().
void Workspace::add_tab_with_path_internal(std::optional<std::filesystem::path> directory,
                                           pane_group::PanesLayout layout,
                                           std::shared_ptr<const app_state::BlockLists> block_lists,
                                           std::optional<std::string> title, Cx& cx) {
  const GlobalResourceHandles& r = resources_;
  pane_group::PaneGroupArgs args{
      .resources = pane_group::PaneGroupResources{.settings = r.settings.receiver,
                                                  .settings_sender = r.settings.sender,
                                                  .lifecycle = r.lifecycle.receiver,
                                                  .history = r.history,
                                                  .server_api = r.server_api,
                                                  .model_event_sender = r.model_event_sender,
                                                  .teams_api = r.teams_api,
                                                  .banner_state = r.banner_state,
                                                  .user_defaults = r.user_defaults,
                                                  .shell_launcher = r.shell_launcher,
                                                  .bootstrap_directory = r.bootstrap_directory},
      .start_directory = std::move(directory),
      .layout = std::move(layout),
      .block_lists = std::move(block_lists),
      .title = std::move(title)};
  // The arguments are moved into the group, so this factory can run only once.
  auto group =
      cx.add_typed_action_view<pane_group::PaneGroup>([&](pane_group::PaneGroup::Cx& group_cx) {
        return pane_group::PaneGroup::create(std::move(args), group_cx);
      });
  // The emitter is passed along because a tab's index changes as others move or close, while the
  // group's id does not.
  cx.subscribe_to_view(group,
                       [](Workspace& self, const vuvodo::ViewHandle<pane_group::PaneGroup>& emitter,
                          const pane_group::PaneGroupEvent& event,
                          Cx& cx) { self.handle_split_pane_event(emitter, event, cx); });
  tabs_.push_back(TabData{std::move(group)});
  select_tab(tabs_.size() - 1, cx);
}

// Every caller changes what the window shows, also those outside the workspace's own actions
// (a directory handed over by another launch): the window draws the new tab, where the focus is.
void Workspace::select_tab(size_t index, Cx& cx) {
  // Not checked here: callers pass an index they have just tested or worked out from the size of
  // tabs_.
  active_tab_index_ = index;
  clear_panel_state();
  focus_active_tab(cx);
  cx.notify();
}

// An index out of range is ignored without a log line, unlike in valid_tab_index.
void Workspace::activate_tab(size_t index, Cx& cx) {
  if (index < tabs_.size()) select_tab(index, cx);
}

// Wraps from the first tab to the last. With no tabs, size() - 1 becomes the largest size_t, which
// activate_tab turns away.
void Workspace::activate_prev_tab(Cx& cx) {
  activate_tab(active_tab_index_ > 0 ? active_tab_index_ - 1 : tabs_.size() - 1, cx);
}

// Wraps from the last tab to the first: with three tabs, index 2 leads to 0.
void Workspace::activate_next_tab(Cx& cx) {
  activate_tab(active_tab_index_ + 1 < tabs_.size() ? active_tab_index_ + 1 : 0, cx);
}

void Workspace::activate_last_tab(Cx& cx) {
  // With a single tab there is nothing to switch to, so the panel state is left as it is.
  if (tabs_.size() < 2) return;
  activate_tab(tabs_.size() - 1, cx);
}

void Workspace::move_tab(size_t index, TabDirection direction, Cx& cx) {
  if (!valid_tab_index(index, "a move")) return;
  const bool right = direction == TabDirection::Right;
  // A tab at the edge stays where it is; moving does not wrap around.
  if (right ? index + 1 >= tabs_.size() : index == 0) return;
  const size_t neighbour = right ? index + 1 : index - 1;
  std::swap(tabs_[index], tabs_[neighbour]);
  const std::string moved = right ? "Right" : "Left";
  // The same tab must stay active after the swap. If A, B, C has B active at 1 and A moves right,
  // the order is B, A, C; the neighbour was the active tab, so the index becomes 0 and still means
  // B.
  if (active_tab_index_ == index) {
    active_tab_index_ = neighbour;
    record(telemetry::events::MoveActiveTab{moved}, cx);
  } else {
    if (active_tab_index_ == neighbour) active_tab_index_ = index;
    record(telemetry::events::MoveTab{moved}, cx);
  }
  // The right-click menu may belong to one of the tabs that changed places, so it is told once the
  // order is final.
  follow_tab_right_click_menu_tab(cx);
  cx.notify();
}

// Opens the shared editor over the tab's current title. The name is stored later by
// handle_tab_rename_editor_event, which finds the tab through active_tab_index_; that is why the
// tab is made active here.
void Workspace::rename_tab(size_t index, Cx& cx) {
  if (!valid_tab_index(index, "a rename")) return;
  const std::string title = cx.view(tabs_[index].pane_group).title(cx);
  active_tab_index_ = index;
  // Set before the editor is filled and focused, because the event handler ignores the editor
  // while this is false.
  panel_state_.renaming_tab = true;
  cx.update_view(tab_rename_editor_, [&](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
    editor.set_buffer_text(title, ecx);
    // Selected, so that what is typed replaces the old name.
    const std::pair<std::size_t, std::size_t> whole{0, title.size()};
    editor.select_byte_ranges(std::span(&whole, 1), ecx);
  });
  cx.focus(tab_rename_editor_);
  cx.notify();
  record(telemetry::events::TabRenamed{telemetry::TabRenameEvent::OpenedEditor}, cx);
}

// Ends a rename. Enter and a loss of focus both store the text, while Escape throws it away and
// keeps the old title.
void Workspace::handle_tab_rename_editor_event(const editor::EditorViewEvent& event, Cx& cx) {
  // Moving the focus away after Enter or Escape can blur the editor as well. The flag is already
  // false by then, so the same rename is not handled twice.
  if (!panel_state_.renaming_tab) return;
  auto clear_editor = [&] {
    cx.update_view(tab_rename_editor_, [](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
      editor.clear_buffer_and_reset_undo(ecx);
    });
  };
  if (std::holds_alternative<editor::view_event::Enter>(event) ||
      std::holds_alternative<editor::view_event::Blurred>(event)) {
    panel_state_.renaming_tab = false;
    const std::string text = cx.view(tab_rename_editor_).buffer_text(cx);
    const auto& group = tabs_.at(active_tab_index_).pane_group;
    // Unchanged text is not stored. Opening the field and pressing Enter therefore does not turn
    // the title on show into a custom name.
    if (text != cx.view(group).title(cx)) {
      record(telemetry::events::TabRenamed{telemetry::TabRenameEvent::CustomNameSet}, cx);
      cx.update_view(group, [&](pane_group::PaneGroup& pane_group, pane_group::PaneGroup::Cx& gcx) {
        // An emptied field means no custom name, the same as clear_tab_name, and not a tab with a
        // blank title.
        pane_group.set_title_internal(text.empty() ? std::nullopt : std::optional(text), gcx);
      });
      // Saved now, so a rename made just before quitting is not lost.
      save_app(cx);
    }
    clear_editor();
    // Enter leaves the focus in the hidden editor; a blur has already moved it on.
    if (std::holds_alternative<editor::view_event::Enter>(event)) focus_active_tab(cx);
    cx.notify();
  } else if (std::holds_alternative<editor::view_event::Escape>(event)) {
    panel_state_.renaming_tab = false;
    clear_editor();
    clear_panel_state();
    focus_active_tab(cx);
    cx.notify();
  }
}

// Drops the custom name without opening the editor or switching to the tab.
void Workspace::clear_tab_name(size_t index, Cx& cx) {
  if (!valid_tab_index(index, "a name reset")) return;
  cx.update_view(tabs_[index].pane_group,
                 [](pane_group::PaneGroup& group, pane_group::PaneGroup::Cx& gcx) {
                   group.set_title_internal(std::nullopt, gcx);
                 });
  record(telemetry::events::TabRenamed{telemetry::TabRenameEvent::CustomNameCleared}, cx);
  cx.notify();
}

void Workspace::toggle_tab_color(size_t index, theme::AnsiColorIdentifier color, Cx& cx) {
  if (!valid_tab_index(index, "a colour change")) return;
  auto& tab_color = tabs_[index].color;
  // Choosing the colour a tab already has takes it away: red on a red tab leaves none, while blue
  // on a red tab makes it blue.
  if (tab_color == color) {
    tab_color.reset();
    record(telemetry::events::TabOperations{TabTelemetryAction::ResetColor}, cx);
  } else {
    tab_color = color;
    record(telemetry::events::TabOperations{TabTelemetryAction::SetColor}, cx);
  }
  cx.notify();
}

// Takes the tab out of tabs_ and tells its pane group to delete the stored blocks. It leaves
// active_tab_index_ alone, so until the caller corrects it the index may point past the end or at
// another tab.
void Workspace::remove_tab(size_t index, Cx& cx) {
  // Moved out before the erase, so the handle to the pane group outlives its place in the list and
  // can still be used below.
  TabData tab = std::move(tabs_.at(index));
  tabs_.erase(tabs_.begin() + static_cast<std::ptrdiff_t>(index));
  // Its panes' stored blocks go with it.
  cx.update_view(tab.pane_group, [](pane_group::PaneGroup& group, pane_group::PaneGroup::Cx&) {
    // The ids are collected first, so the calls that follow do not run while sessions() is being
    // walked.
    std::vector<pane_group::PaneId> panes;
    for (const auto& [pane, session] : group.sessions()) panes.push_back(pane);
    for (const pane_group::PaneId pane : panes) group.send_blocks_deleted(pane);
  });
}

void Workspace::close_window(Cx& cx) {
  // The native window goes with the window's state; the views are dropped after this update.
  cx.app().clear_window_state(cx.window_id());
}

void Workspace::close_tab(size_t index, Cx& cx) {
  if (!valid_tab_index(index, "a close")) return;
  record(telemetry::events::TabOperations{TabTelemetryAction::CloseTab}, cx);
  // Closing the only tab closes the window. It returns at once, since no tab is left to select.
  if (tabs_.size() == 1) {
    remove_tab(0, cx);
    close_window(cx);
    return;
  }
  remove_tab(index, cx);
  // Tabs after the closed one move down by one. With tab 2 active, closing tab 0 makes the active
  // index 1, the same tab as before.
  if (index < active_tab_index_) {
    --active_tab_index_;
  } else if (index == active_tab_index_) {
    // Closing the active tab selects the one that takes its place, or the new last one. With three
    // tabs, closing 0 selects the former 1, and closing 2 gives min(2, 1), which is 1.
    select_tab(std::min(index, tabs_.size() - 1), cx);
  }
  follow_tab_right_click_menu_tab(cx);
  cx.notify();
}

void Workspace::close_other_tabs(size_t keep, Cx& cx) {
  if (!valid_tab_index(keep, "closing the others")) return;
  // Runs from the end, so a removal never shifts a tab that is still to be visited.
  for (size_t i = tabs_.size(); i-- > 0;) {
    if (i == keep) continue;
    remove_tab(i, cx);
  }
  // The kept tab is the only one left, so its index is 0 whatever it was before.
  active_tab_index_ = 0;
  record(telemetry::events::TabOperations{TabTelemetryAction::CloseOtherTabs}, cx);
  follow_tab_right_click_menu_tab(cx);
  cx.notify();
}

void Workspace::close_tabs_direction(size_t index, TabDirection, Cx& cx) {
  if (!valid_tab_index(index, "closing the tabs to the right")) return;
  // Also from the end: with four tabs and index 1 it removes 3 and then 2, and the tab at index
  // keeps its place.
  for (size_t i = tabs_.size(); i-- > index + 1;) {
    remove_tab(i, cx);
  }
  // An active tab to the right has just been closed, so the tab at index takes over. An active tab
  // at or before it has not moved.
  if (active_tab_index_ > index) {
    active_tab_index_ = index;
    record(telemetry::events::TabOperations{TabTelemetryAction::CloseTabsToRight}, cx);
  }
  follow_tab_right_click_menu_tab(cx);
  cx.notify();
}

// Looks the tab up by its group's id, since an index could have changed since the id was noted. If
// the group is gone, nothing happens.
void Workspace::focus_pane(vuvodo::EntityId pane_group, pane_group::PaneId pane, Cx& cx) {
  for (size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i].pane_group.id() != pane_group) continue;
    // The pane is activated before the tab is selected, so it is already the group's active one
    // when select_tab moves the focus.
    cx.update_view(tabs_[i].pane_group,
                   [&](pane_group::PaneGroup& group, pane_group::PaneGroup::Cx& gcx) {
                     group.activate_session_by_id(pane, gcx);
                   });
    select_tab(i, cx);
    cx.notify();
    return;
  }
}

// Shows the error in the terminal that asked for the notification. The answer comes later, so the
// tab or pane may have closed meanwhile, and a pane may have no terminal view; in these cases no
// error is shown.
void Workspace::show_notification_error(vuvodo::EntityId pane_group,
                                        const vuvodo::platform::NotificationSendError& error,
                                        pane_group::PaneId pane, Cx& cx) {
  for (const TabData& tab : tabs_) {
    if (tab.pane_group.id() != pane_group) continue;
    const auto& sessions = cx.view(tab.pane_group).sessions();
    if (auto found = sessions.find(pane); found != sessions.end() && found->second.terminal_view) {
      cx.update_view(*found->second.terminal_view,
                     [&](terminal::TerminalView& view, terminal::TerminalView::Cx& vcx) {
                       view.show_notification_error(error, vcx);
                     });
    }
    cx.notify();
    return;
  }
}

// Handles what a pane group reports to the workspace. Each event type has its own branch, and a
// type without one is ignored.
void Workspace::handle_split_pane_event(const vuvodo::ViewHandle<pane_group::PaneGroup>& group,
                                        const pane_group::PaneGroupEvent& event, Cx& cx) {
  std::visit(
      [&](const auto& value) {
        using E = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<E, ev::SaveRequested>) {
          save_app(cx);
        } else if constexpr (std::is_same_v<E, ev::LastPaneClosed>) {
          // The group knows only itself, so its tab is found by id before close_tab can be called
          // with an index.
          for (size_t i = 0; i < tabs_.size(); ++i) {
            if (tabs_[i].pane_group.id() == group.id()) {
              close_tab(i, cx);
              // The group goes with its tab, and with it any save it asks for after this.
              save_app(cx);
              // Must leave here: close_tab has changed tabs_, and the loop's index no longer fits
              // it.
              return;
            }
          }
        } else if constexpr (std::is_same_v<E, ev::Updated>) {
          cx.notify();
        } else if constexpr (std::is_same_v<E, ev::ShowNotification>) {
          // The notification carries its origin as JSON text, such as
          // {"BlockOrigin":{"window_id":1,"pane_group_id":7,"pane_id":2}}. These ids name the pane
          // that sent it, and the ordered type keeps the keys in the order they are written here.
          nlohmann::ordered_json origin;
          origin["window_id"] = cx.window_id().value;
          origin["pane_group_id"] = group.id().value;
          origin["pane_id"] = value.pane_id.value;
          nlohmann::ordered_json context;
          context["BlockOrigin"] = std::move(origin);
          // Only ids are captured for the failure callback, so a waiting notification does not
          // hold on to the pane group.
          const vuvodo::EntityId group_id = group.id();
          cx.send_desktop_notification(
              vuvodo::platform::UserNotification{value.title, value.body, base::json_text(context)},
              [group_id, pane = value.pane_id](
                  Workspace& self, vuvodo::platform::NotificationSendError error, Cx& cx) {
                self.handle_notification_failure(group_id, pane, std::move(error), cx);
              });
        } else if constexpr (std::is_same_v<E, ev::OpenFeaturesSettings>) {
          show_settings_modal_with_page("Features", cx);
        } else if constexpr (std::is_same_v<E, ev::ShowErrorToast>) {
          show_error_toast(value.message, cx);
        }
      },
      event);
}

void Workspace::tell_damaged_files(Cx& cx) {
  // An empty result means there is nothing to report, and no toast appears.
  if (std::optional<std::string> untold = settings::DamagedFiles::of_process().take_untold()) {
    show_error_toast(std::move(*untold), cx);
  }
}

// The toast stack belongs to the referral modal's bundle, but the errors sent through here need
// not concern referrals.
void Workspace::show_error_toast(std::string message, Cx& cx) {
  cx.update_view(
      referral_modal_.toast_stack,
      [&](toast_stack::ToastStack& stack, vuvodo::ViewContext<toast_stack::ToastStack>& scx) {
        stack.add_toast(std::move(message), toast_stack::ToastFlavor::Error, scx);
      });
  cx.notify();
}

}  // namespace vorn::workspace

namespace vorn::workspace {

// Reports a failed notification twice: first as a usage event, then to the user in the pane that
// sent it.
void Workspace::handle_notification_failure(vuvodo::EntityId pane_group, pane_group::PaneId pane,
                                            vuvodo::platform::NotificationSendError error, Cx& cx) {
  telemetry::NotificationSendError recorded;
  // Only this kind carries a message, so only it is logged and copied into the event. Other kinds
  // are recorded with the event's default kind.
  if (const auto* other = std::get_if<vuvodo::platform::Other>(&error)) {
    workspace_log().error("Unknown error when sending notification. error_msg: {}",
                          other->error_message);
    recorded.kind = telemetry::NotificationSendError::Other{other->error_message};
  }
  record(telemetry::events::NotificationFailedToSend{std::move(recorded)}, cx);
  // The error was read through a pointer and not moved from, so it is still whole for this call.
  show_notification_error(pane_group, error, pane, cx);
}

}  // namespace vorn::workspace
