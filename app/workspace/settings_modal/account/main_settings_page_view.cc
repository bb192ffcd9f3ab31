/*
 * Runs the Account page: who is signed in, the version with its update button, and the referral
 * card. Each selection of the page starts background requests whose results come back to the view,
 * are stored there or in the card, and trigger a new render. Rendering starts no request; it reads
 * the settings, the updater and the stored photo as they are at that moment. Clicks come back as
 * typed actions to handle_action, which deals with them here, emits an event or passes them to the
 * workspace.
 */
#include "app/workspace/settings_modal/account/main_settings_page_view.h"

#include <fmt/format.h>

#include "app/config/channel_state.h"
#include "app/services/autoupdate/bundle_updater.h"
#include "app/services/autoupdate/update_state_follower.h"
#include "app/services/server/referral_operations.h"
#include "app/services/server/user_photo.h"
#include "app/settings/theme/element_fill.h"
#include "app/workspace/settings_modal/page_rows/settings_page_rows.h"
#include "base/logging.h"
#include "ui/core/entity_access.h"
#include "ui/elements/align.h"
#include "ui/elements/child_view.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/icon.h"
#include "ui/elements/image.h"
#include "ui/elements/text.h"

namespace vorn::settings_modal {
namespace {

using autoupdate::AutoupdateState;
using ui_builder::ButtonVariant;

// The logger is looked up once, at first use, and then shared. The page's tests capture its output
// by this name, so the two must change together.
spdlog::logger& main_page_log() {
  static const auto logger = base::logger("vorn::settings_modal::main_page");
  return *logger;
}

// The action is captured by value because the click comes long after the render that built the
// element has returned.
vuvodo::ElementBox main_page_click(vuvodo::Hoverable hoverable, MainSettingsPageAction action) {
  return vuvodo::boxed(std::move(hoverable).on_click(
      [action](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
        cx.dispatch_typed_action(action);
      }));
}

}  // namespace

// Chooses the row's words and button from its arguments alone, so it can be tested without an
// updater. For example, ReadyToInstall with pending version "v2" gives "Update available (v2)" and
// a "Relaunch Vorn" button.
VersionRow version_row(std::optional<AutoupdateState> state, std::string_view release_tag,
                       const std::optional<std::string>& pending_version,
                       const std::optional<std::string>& check_problem) {
  // No state means there is no source to check for updates, so the row claims nothing about being
  // up to date and offers no check.
  if (!state) return {fmt::format("Version is {}", release_tag), std::nullopt};
  switch (*state) {
    case AutoupdateState::NoUpdate:
      // A problem with the check takes the place of "up to date" in the brackets: with the problem
      // "offline" the row reads "Version is v1 (offline)". The button stays, so the user can try
      // again.
      return {fmt::format("Version is {} ({})", release_tag, check_problem.value_or("up to date")),
              VersionRow::Button{"Check for Update", ButtonVariant::Accent,
                                 MainSettingsPageAction::CheckForUpdate}};
    case AutoupdateState::Downloading:
      return {fmt::format("Version is {} (checking for update...)", release_tag), std::nullopt};
    case AutoupdateState::AvailableButNotAuthorized:
      return {"A new version of Vorn is available but can't be installed.",
              VersionRow::Button{"Update Vorn Manually", ButtonVariant::Error,
                                 MainSettingsPageAction::DownloadUpdate}};
    case AutoupdateState::ReadyToInstall:
      return {fmt::format("Update available ({})", pending_version.value_or("")),
              VersionRow::Button{"Relaunch Vorn", ButtonVariant::Warn,
                                 MainSettingsPageAction::Relaunch}};
    case AutoupdateState::Installing:
      return {"Updating...", std::nullopt};
  }
  // Reached only for a value that no case handles; the row then has no button.
  return {};
}

MainSettingsPageView MainSettingsPageView::create(const GlobalResourceHandles& handles,
                                                  AccountPageParentActions parent, Cx& cx) {
  // The page redraws for two independent sources, the settings and the updater. Without the second
  // registration the version row would keep showing an old update state.
  handles.settings.receiver.notify_view_on_change(cx);
  autoupdate::notify_view_on_update_state_change(*handles.updater, cx);
  auto preview = cx.template add_view<InvitePreview>([&](InvitePreview::Cx& icx) {
    return InvitePreview::create(handles.settings.receiver, icx);
  });
  // A missing folder is logged but does not stop the page. photo_directory_ then stays empty, and
  // fetch_photo returns before starting a download.
  auto directory = server::user_photo_directory();
  if (!directory) {
    main_page_log().info("No folder for the user's photo: {}", directory.error().to_string());
  }
  return MainSettingsPageView(handles, std::move(parent), std::move(preview),
                              directory ? std::optional(*directory) : std::nullopt);
}

// The two differ in how often they ask: the referral count is requested at every selection, the
// photo once for each new address.
void MainSettingsPageView::on_page_selected(Cx& cx) {
  fetch_referral_count(cx);
  fetch_photo(cx);
}

void MainSettingsPageView::fetch_referral_count(Cx& cx) {
  // The request works on its own copy of the api handle and does not touch the view. The second
  // function gets the view and the result once the request is done.
  cx.spawn([api = handles_.server_api] { return server::get_referral_status(*api); },
           [](MainSettingsPageView& self, base::Result<server::ReferralInfo> info, Cx& cx) {
             // Failures leave the count as it was, without a trace.
             if (!info) return;
             const auto count = static_cast<std::uint64_t>(info->number_claimed);
             // The count goes through the card's own update, since set_referral_count needs the
             // card's context to ask for a redraw of the card.
             self.invite_preview_.update(cx, [&](InvitePreview& preview, InvitePreview::Cx& icx) {
               preview.set_referral_count(count, icx);
             });
           });
}

void MainSettingsPageView::fetch_photo(Cx& cx) {
  const std::optional<std::string> url = handles_.server_api->user_photo_url();
  // One attempt per address: a failed download is not repeated at every selection or frame.
  if (!url || !photo_directory_ || (photo_ && photo_->url == *url)) return;
  // Stored before the download starts, so a selection made while it is still running sees the same
  // address and returns above. A different address, as after a change of user, replaces the entry
  // and starts a new download.
  photo_ = ProfilePhoto{*url, std::nullopt, false};
  cx.spawn(
      [directory = *photo_directory_, url = *url] {
        return server::fetch_user_photo(directory, url);
      },
      [url = *url](MainSettingsPageView& self, base::Result<std::filesystem::path> file, Cx& cx) {
        // The user may have changed while the photo was on its way.
        if (!self.photo_ || self.photo_->url != url) return;
        // Exactly one of file and failed gets set here; an entry with neither is still being
        // downloaded.
        if (file) {
          self.photo_->file = std::move(*file);
        } else {
          self.photo_->failed = true;
          // The log names the cache file instead of the address. photo_directory_ can be
          // dereferenced because no download starts without it.
          main_page_log().error("Couldn't download & process file {}, error: {}",
                                server::user_photo_path(*self.photo_directory_, url).string(),
                                file.error().to_string());
        }
        cx.notify();
      });
}

void MainSettingsPageView::handle_action(const MainSettingsPageAction& action, Cx& cx) {
  // An action the workspace did not supply is empty and is skipped. The others are dispatched with
  // this page's window and view ids, so they start here and travel up the responder chain.
  auto to_workspace = [&](const vuvodo::SharedAction& shared) {
    if (shared) cx.app().dispatch_typed_action_for_view(cx.window_id(), cx.view_id(), *shared);
  };
  switch (action) {
    case MainSettingsPageAction::Relaunch:
      handles_.updater->relaunch_for_update();
      break;
    case MainSettingsPageAction::DownloadUpdate:
      main_page_log().warn("No handler available for DownloadUpdate action");
      break;
    case MainSettingsPageAction::CheckForUpdate:
      // The page does not check by itself: whoever subscribed to its events has to start the
      // check.
      cx.emit(MainSettingsPageEvent{});
      cx.notify();
      break;
    case MainSettingsPageAction::CopyVersion:
      to_workspace(parent_.copy_version);
      break;
    case MainSettingsPageAction::ShowInviteModal:
      to_workspace(parent_.show_invite_modal);
      break;
  }
}

vuvodo::ElementBox MainSettingsPageView::render_identity_row(
    const settings::Settings& settings) const {
  auto row = vuvodo::Flex::row().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start);
  // The address is asked for again at each render and compared with that of the stored photo.
  // After a change of user the previous user's picture is thus hidden at once, even before the
  // next selection fetches the new one.
  const std::optional<std::string> url = handles_.server_api->user_photo_url();
  if (url && photo_ && photo_->url == *url && photo_->file) {
    row.add_child(vuvodo::boxed(
        vuvodo::Container(
            vuvodo::ConstrainedBox({{65, 65}, {65, 65}}, vuvodo::Image(photo_->file->string())))
            .with_margin({.right = 15})));
  }
  // The name does not depend on the photo: it shows while the photo is loading or after it has
  // failed.
  if (std::optional<std::string> name = handles_.server_api->username_for_display()) {
    row.add_child(vuvodo::boxed(vuvodo::Text("Logged in as " + *name, settings.ui_font_family, 14)
                                    .with_color(page_text_color(settings))
                                    .with_line_height_ratio(1.2f)));
  }
  return vuvodo::boxed(vuvodo::Container(std::move(row)).with_margin({.bottom = 15}));
}

vuvodo::ElementBox MainSettingsPageView::render_version_row(
    const settings::Settings& settings) const {
  // Read once, so that the badge and the words below are drawn from the same state.
  const AutoupdateState state = handles_.updater->get_update_state();
  std::optional<std::string> pending;
  // The release exists only inside this if, so its version is copied out for use below.
  if (auto release = autoupdate::pending_release(*handles_.updater)) pending = release->version;
  // Without an update source the state is withheld, which makes version_row fall back to the plain
  // "Version is ..." text.
  VersionRow words =
      version_row(handles_.updater->has_update_source() ? std::optional(state) : std::nullopt,
                  channel::ChannelState::release_tag(), pending, handles_.updater->check_problem());
  const base::ColorU text_color = page_text_color(settings);
  auto row = vuvodo::Flex::row().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start);
  if (state == AutoupdateState::AvailableButNotAuthorized ||
      state == AutoupdateState::ReadyToInstall) {
    const bool ready = state == AutoupdateState::ReadyToInstall;
    // Amber goes with the Warn button of ReadyToInstall and red with the Error button of
    // AvailableButNotAuthorized, so a change to the variants in version_row should be matched
    // here.
    const base::ColorU badge =
        ready ? base::ColorU{194, 128, 0, 255} : base::ColorU{188, 54, 42, 255};
    row.add_child(vuvodo::boxed(
        vuvodo::Container(
            vuvodo::ConstrainedBox(
                {{22, 22}, {22, 22}},
                vuvodo::Container(vuvodo::Icon("svg/warning.svg", text_color).with_opacity(1))
                    .with_background(vuvodo::Fill::solid(badge))
                    .with_corner_radius(vuvodo::CornerRadius::percentage(50))))
            .with_padding({.top = ready ? 0.0f : 5.0f, .right = 17})));
  }
  // The status text weighs 1.0 against 0.2 for the copy button's cell, a ratio of 5 to 1. Soft
  // wrap lets a long sentence break onto another line instead of running under the buttons.
  row.add_child(vuvodo::boxed(vuvodo::Expanded(
      1.0f, vuvodo::Container(
                vuvodo::Align(vuvodo::Text(std::move(words.status), settings.ui_font_family, 13)
                                  .with_color(text_color)
                                  .with_line_height_ratio(1.2f)
                                  .with_soft_wrap(true),
                              {-1, 0}))
                .with_padding({.top = 5}))));
  row.add_child(vuvodo::boxed(vuvodo::Expanded(
      0.2f,
      vuvodo::Container(
          vuvodo::Align(main_page_click(
                            settings.ui_builder.copy_button(copy_version_mouse_state_, 16).build(),
                            MainSettingsPageAction::CopyVersion),
                        {1, 0}))
          .with_padding({.top = 5, .right = 10}))));
  // Label, colour and action all come from the same VersionRow, so the button cannot say one thing
  // and do another. At most one button is shown at a time, which is why one mouse state serves all
  // of them.
  if (words.button) {
    auto button = settings.ui_builder.button(words.button->variant, update_button_mouse_state_);
    button.content = {vuvodo::ui_components::ButtonContent::Text{words.button->label}};
    row.add_child(main_page_click(std::move(button).build(), words.button->action));
  }
  return vuvodo::boxed(vuvodo::Container(std::move(row)).with_margin({.bottom = 30}));
}

vuvodo::ElementBox MainSettingsPageView::render(const vuvodo::AppContext&) const {
  // The snapshot is held until the end of the render, since the row functions are handed a
  // reference into it and so all draw from the same settings.
  const auto snapshot = handles_.settings.receiver.read();
  const settings::Settings& current = *snapshot;
  return vuvodo::boxed(vuvodo::Flex::column()
                           .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
                           .with_child(render_identity_row(current))
                           .with_child(render_sub_header(current, "ABOUT VORN"))
                           .with_child(render_version_row(current))
                           .with_child(render_separator(current))
                           .with_child(invite_preview_.child_view()));
}

}  // namespace vorn::settings_modal
