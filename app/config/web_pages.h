#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn::web_pages {

// The product's web pages that the menus, the resource center and the survey open.
inline constexpr std::string_view kDocumentationUrl = "https://docs.vorn.dev/";
inline constexpr std::string_view kWebSiteUrl = "https://www.vorn.dev/";
inline constexpr std::string_view kPrivacyPolicyUrl = "https://www.vorn.dev/privacy";
inline constexpr std::string_view kIssueTrackerUrl = "https://github.com/vorn-terminal/vorn/issues";
inline constexpr std::string_view kCommunityChatUrl = "https://www.vorn.dev/discord";
inline constexpr std::string_view kFeedbackFormUrl = "https://www.vorn.dev/feedback";

// The feedback form's address with the running version and, when given, the user's e-mail
// address; both query values percent-encoded.
std::string feedback_form_url(const std::optional<std::string>& email);

}  // namespace vorn::web_pages
