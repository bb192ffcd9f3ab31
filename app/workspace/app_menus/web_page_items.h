#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/config/web_pages.h"
#include "app/workspace/app_menus/menu_host.h"
#include "ui/menus/menu_bar.h"

namespace vorn::app_menus {

using web_pages::feedback_form_url;
using web_pages::kCommunityChatUrl;
using web_pages::kDocumentationUrl;
using web_pages::kFeedbackFormUrl;
using web_pages::kIssueTrackerUrl;
using web_pages::kPrivacyPolicyUrl;

// An item that opens `url`; a failure is logged and nothing else happens.
vuvodo::platform::MenuItem link_menu_item(std::string title, std::string_view url,
                                          std::shared_ptr<MenuHost> host);

// The feedback form's address for the signed-in user.
std::string feedback_form_url(const MenuHost& host);

// "Open Feedback Form": opens `feedback_form_url` as it is when chosen.
vuvodo::platform::MenuItem feedback_menu_item(std::shared_ptr<MenuHost> host);

}  // namespace vorn::app_menus
