/*
 * Drives the referral dialog: focusing it fetches the user's link, and Enter or the send button
 * parses the address field and mails the invitations. Both requests run through `spawn` and come
 * back to a response handler, which updates `api_state_` and calls `notify` for a redraw. Copying
 * and sending need the `Loaded` state, so a status fetch has to succeed first. The `sending` flag
 * inside that state lets one invitation request run at a time.
 */
#include "app/workspace/referral_view.h"

#include <utf8proc.h>

#include <algorithm>
#include <utility>

#include "app/config/channel_state.h"
#include "app/config/service_endpoints.h"
#include "app/editor/buffer.h"
#include "app/services/server/usage_event.h"
#include "base/email_address.h"
#include "base/logging.h"
#include "ui/core/action_registry.h"
#include "ui/core/spawn.h"

namespace vorn::workspace {
namespace {

spdlog::logger& referral_view_log() {
  static const auto logger = base::logger("vorn::referral_view");
  return *logger;
}

// Tab to carriage return and U+0085 are control characters in Unicode, so the separator categories
// below would miss them. Those categories cover the plain space, the no-break space and the like.
bool referral_is_space(utf8proc_int32_t c) {
  if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
  const utf8proc_category_t category = utf8proc_category(c);
  return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
         category == UTF8PROC_CATEGORY_ZP;
}

// The text without white space at either end; a broken byte counts as text.
std::string_view referral_trim(std::string_view text) {
  // These starting values describe an empty range. Text that is empty or all white space leaves
  // them untouched, and the final test then returns an empty view.
  std::size_t first = text.size();
  std::size_t last_end = 0;
  for (std::size_t i = 0; i < text.size();) {
    utf8proc_int32_t c = -1;
    const utf8proc_ssize_t read =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + i,
                         static_cast<utf8proc_ssize_t>(text.size() - i), &c);
    // A broken sequence gives no length, so the scan steps one byte and tries again; a step of
    // zero would loop forever.
    const std::size_t length = read > 0 ? static_cast<std::size_t>(read) : 1;
    if (read <= 0 || !referral_is_space(c)) {
      first = std::min(first, i);
      // Moves on with each character that is not white space, so inner spaces survive: for "  a b
      // " `first` is 2 and `last_end` is 5, giving "a b".
      last_end = i + length;
    }
    i += length;
  }
  return first < last_end ? text.substr(first, last_end - first) : std::string_view();
}

}  // namespace

ReferralEmails parse_referral_emails(std::string_view text) {
  ReferralEmails out;
  for (;;) {
    const std::size_t comma = text.find(',');
    out.addresses.emplace_back(referral_trim(text.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // Stops at the first bad entry, yet `addresses` already holds all of them; callers have to look
  // at `error` before using the list.
  for (const std::string& address : out.addresses) {
    if (address.empty()) {
      out.error = "Please enter an email.";
      break;
    }
    if (!base::is_valid_email_address(address)) {
      out.error = "Please ensure the following email is valid: " + address;
      break;
    }
  }
  return out;
}

ReferralView ReferralView::create(std::shared_ptr<server::ServerApi> server_api,
                                  watch::Receiver<settings::Settings> settings,
                                  watch::Receiver<settings::Lifecycle> lifecycle,
                                  vuvodo::ViewHandle<toast_stack::ToastStack> toast_stack, Cx& cx) {
  settings.notify_view_on_change(cx);
  auto buffer = cx.add_model<editor::Buffer>(
      [](vuvodo::ModelContext<editor::Buffer>&) { return editor::Buffer(0, ""); });
  const float font_size = settings.read()->ui_font_size;
  auto email_editor =
      cx.add_typed_action_view<editor::EditorView>([&](editor::EditorView::Cx& ecx) {
        editor::EditorView view =
            editor::EditorView::for_buffer(buffer, font_size, settings, lifecycle, false, ecx);
        // A newline is reported, never typed: the addresses stay on one line.
        view.single_line = true;
        // Escape in the field closes the modal around it.
        view.escape_leaves = true;
        return view;
      });
  cx.subscribe_to_view(email_editor, [](ReferralView& self, const auto&,
                                        const editor::EditorViewEvent& event, Cx& cx) {
    // Enter comes straight here, past the button and its disabled state, so `send_referral` checks
    // the state itself.
    if (std::holds_alternative<editor::view_event::Enter>(event)) self.send_referral(cx);
  });
  // `settings` is moved last because the steps above still read it and hand it to the editor.
  return ReferralView(std::move(server_api), std::move(settings), std::move(email_editor),
                      std::move(toast_stack));
}

void ReferralView::on_focus(Cx& cx) {
  // Nothing to ask: the view says so and offers no field to type into.
  if (!channel::service_configured()) {
    api_state_ = api_state::Failed{};
    cx.notify();
    return;
  }
  // After a failure the link row goes back to its loading text. A `Loaded` state is left alone, so
  // the old link stays usable while the new fetch runs.
  if (std::holds_alternative<api_state::Failed>(api_state_)) {
    api_state_ = api_state::Loading{};
    cx.notify();
  }
  fetch_referral_status(cx);
  cx.focus(email_editor_);
}

void ReferralView::fetch_referral_status(Cx& cx) {
  cx.spawn([api = server_api_] { return server::get_referral_status(*api); },
           [](ReferralView& self, base::Result<server::ReferralInfo> result, Cx& cx) {
             self.handle_referral_status_response(std::move(result), cx);
           });
}

void ReferralView::handle_referral_status_response(base::Result<server::ReferralInfo> result,
                                                   Cx& cx) {
  if (!result) {
    api_state_ = api_state::Failed{};
    referral_view_log().warn("Error loading referral info from server: {}",
                             result.error().to_string());
  } else if (auto* loaded = std::get_if<api_state::Loaded>(&api_state_)) {
    // Replaces the info alone: a refresh that lands while invitations are going out must not clear
    // `sending`.
    loaded->info = std::move(*result);
  } else {
    api_state_ = api_state::Loaded{std::move(*result), false};
  }
  cx.notify();
}

void ReferralView::handle_action(ReferralAction action, Cx& cx) {
  if (action == ReferralAction::SendReferral) {
    send_referral(cx);
    return;
  }
  const auto* loaded = std::get_if<api_state::Loaded>(&api_state_);
  // The link exists in the `Loaded` state alone, so an action that arrives earlier or after a
  // failed fetch ends here.
  if (loaded == nullptr) {
    referral_view_log().warn("Attempting to copy link before API request is complete");
    return;
  }
  server::send_usage_event(telemetry::events::CopyInviteLink{}, cx, *server_api_);
  cx.app().platform->write_to_clipboard(loaded->info.url);
  add_toast("Link copied.", ui_builder::ToastFlavor::Success, cx);
}

void ReferralView::send_referral(Cx& cx) {
  ReferralEmails emails = parse_referral_emails(cx.view(email_editor_).buffer_text(cx.app()));
  auto* loaded = std::get_if<api_state::Loaded>(&api_state_);
  // A second Enter during a request stops here, before any toast, and the field keeps its text.
  if (loaded == nullptr || loaded->sending) {
    referral_view_log().warn("Attempting to send email referrals before API is available");
    return;
  }
  // The two messages of `parse_referral_emails` are told apart by their opening words; rewording
  // them there affects this test.
  if (emails.error) {
    // Only the message: the entry it names is left out of the log.
    referral_view_log().warn("Emails entered are invalid: {}",
                             emails.error->starts_with("Please enter")
                                 ? *emails.error
                                 : std::string("Please ensure the following email is valid"));
    add_toast(std::move(*emails.error), ui_builder::ToastFlavor::Error, cx);
    return;
  }
  // Set before the request starts, so that further sends are refused until the response handler
  // clears it.
  loaded->sending = true;
  cx.spawn(
      [api = server_api_, addresses = std::move(emails.addresses)]() mutable {
        return server::send_invite(*api, std::move(addresses));
      },
      [](ReferralView& self, base::Result<std::vector<std::string>> result, Cx& cx) {
        self.handle_send_invite_response(std::move(result), cx);
      });
  cx.notify();
}

void ReferralView::handle_send_invite_response(base::Result<std::vector<std::string>> result,
                                               Cx& cx) {
  if (!result) {
    referral_view_log().error("Error sending referral emails: {}", result.error().to_string());
    add_toast("Failed to send emails. Please try again.", ui_builder::ToastFlavor::Error, cx);
  } else {
    // The field is emptied on success alone; after a failure the addresses stay for another try.
    cx.update_view(email_editor_, [](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
      editor.clear_buffer(ecx);
    });
    // The count only: addresses never go to the log.
    referral_view_log().info("Successfully sent {} invites", result->size());
    add_toast("Successfully sent emails.", ui_builder::ToastFlavor::Success, cx);
  }
  // Looked up afresh, as a failed status fetch may have replaced `Loaded` while the request ran.
  // Both outcomes clear the flag, or sending would stay blocked.
  if (auto* loaded = std::get_if<api_state::Loaded>(&api_state_)) loaded->sending = false;
  cx.notify();
}

void ReferralView::add_toast(std::string message, ui_builder::ToastFlavor flavor, Cx& cx) {
  cx.update_view(toast_stack_, [&](toast_stack::ToastStack& stack,
                                   vuvodo::ViewContext<toast_stack::ToastStack>& scx) {
    stack.add_toast(std::move(message), flavor, scx);
  });
}

}  // namespace vorn::workspace
