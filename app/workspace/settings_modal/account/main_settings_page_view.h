#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/services/autoupdate/updater.h"
#include "app/settings/ui_builder/ui_builder.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/settings_modal/account/invite_preview.h"
#include "app/workspace/settings_modal/account/main_settings_page_action.h"
#include "ui/common/action.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::settings_modal {

// The workspace's own actions that the Account page sends up: copy the running version, open
// the invite window. Either may be missing, and is then not sent.
struct AccountPageParentActions {
  vuvodo::SharedAction copy_version;
  vuvodo::SharedAction show_invite_modal;
};

// The user asks for an update check.
struct MainSettingsPageEvent {};

// The signed-in user's photo: fetched once per photo address, in the background.
struct ProfilePhoto {
  std::string url;
  // Set once the file is there.
  std::optional<std::filesystem::path> file;
  bool failed = false;
};

// The version row for the updater's state: the status and the button that fits it. A build
// without an update source (none: no state) shows its version alone; with nothing pending, the
// last check's problem stands where "up to date" would.
struct VersionRow {
  struct Button {
    std::string label;
    ui_builder::ButtonVariant variant;
    MainSettingsPageAction action;
  };
  std::string status;
  std::optional<Button> button;
};
VersionRow version_row(std::optional<autoupdate::AutoupdateState> state,
                       std::string_view release_tag,
                       const std::optional<std::string>& pending_version,
                       const std::optional<std::string>& check_problem = std::nullopt);

// The Account page: who is signed in, the running version with the updater's state, and the
// referral card.
class MainSettingsPageView {
 public:
  using Event = MainSettingsPageEvent;
  using Action = MainSettingsPageAction;
  using Cx = vuvodo::ViewContext<MainSettingsPageView>;

  static MainSettingsPageView create(const GlobalResourceHandles& handles,
                                     AccountPageParentActions parent, Cx& cx);

  static std::string_view ui_name() { return "MainSettingsPage"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void handle_action(const MainSettingsPageAction& action, Cx& cx);
  // Asks for the referral count again, and fetches the user's photo when it is not there yet.
  void on_page_selected(Cx& cx);

  const vuvodo::ViewHandle<InvitePreview>& invite_preview() const { return invite_preview_; }
  const std::optional<ProfilePhoto>& photo() const { return photo_; }

 private:
  MainSettingsPageView(GlobalResourceHandles handles, AccountPageParentActions parent,
                       vuvodo::ViewHandle<InvitePreview> invite_preview,
                       std::optional<std::filesystem::path> photo_directory)
      : handles_(std::move(handles)),
        parent_(std::move(parent)),
        invite_preview_(std::move(invite_preview)),
        photo_directory_(std::move(photo_directory)) {}

  void fetch_referral_count(Cx& cx);
  void fetch_photo(Cx& cx);
  vuvodo::ElementBox render_identity_row(const settings::Settings& settings) const;
  vuvodo::ElementBox render_version_row(const settings::Settings& settings) const;

  GlobalResourceHandles handles_;
  AccountPageParentActions parent_;
  vuvodo::ViewHandle<InvitePreview> invite_preview_;
  std::optional<std::filesystem::path> photo_directory_;
  std::optional<ProfilePhoto> photo_;
  vuvodo::MouseStateHandle update_button_mouse_state_;
  vuvodo::MouseStateHandle copy_version_mouse_state_;
};

}  // namespace vorn::settings_modal
