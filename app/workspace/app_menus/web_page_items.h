#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/workspace/app_menus/menu_host.h"
#include "ui/menus/menu_bar.h"

namespace vorn::app_menus {

// The web pages the menus open.
inline constexpr std::string_view kDocumentationUrl = "https://docs.vorn.dev/";
inline constexpr std::string_view kPrivacyPolicyUrl = "https://www.vorn.dev/privacy";
inline constexpr std::string_view kIssueTrackerUrl = "https://github.com/vorn-terminal/vorn/issues";
inline constexpr std::string_view kCommunityChatUrl = "https://www.vorn.dev/discord";
inline constexpr std::string_view kFeedbackFormUrl = "https://www.vorn.dev/feedback";

// An item that opens `url`; a failure is logged and nothing else happens.
vuvodo::platform::MenuItem link_menu_item(std::string title, std::string_view url,
                                          std::shared_ptr<MenuHost> host);

// The feedback form's address with the running version and, for a signed-in user with an
// e-mail address, that address; both query values percent-encoded.
std::string feedback_form_url(const MenuHost& host);
std::string feedback_form_url(const std::optional<std::string>& email);

// "Open Feedback Form": opens `feedback_form_url` as it is when chosen.
vuvodo::platform::MenuItem feedback_menu_item(std::shared_ptr<MenuHost> host);

}  // namespace vorn::app_menus
