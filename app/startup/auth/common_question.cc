/*
 * Gives each sign-in question its link text, its usage-event key and its browser page, through
 * three independent switches over the same enum. The results view string literals, so they stay
 * valid for the life of the program. A new question needs a case in all three functions, or it
 * falls through to an empty string.
 */
#include "app/startup/auth/common_question.h"

namespace vorn::auth {

std::string_view question_text(CommonQuestion question) {
  switch (question) {
    case CommonQuestion::Login:
      return "Why is sign in required?";
    case CommonQuestion::AlternativeLoginProvider:
      return "Looking for another way to login?";
    case CommonQuestion::UsageData:
      return "What usage data are you collecting and why?";
    case CommonQuestion::OtherIssues:
      return "Other issues?";
  }
  return "";
}

// Keys need not follow the enumerator's name: AlternativeLoginProvider is counted as
// "alternative_login".
std::string_view telemetry_key(CommonQuestion question) {
  switch (question) {
    case CommonQuestion::Login:
      return "login";
    case CommonQuestion::AlternativeLoginProvider:
      return "alternative_login";
    case CommonQuestion::UsageData:
      return "usage_data";
    case CommonQuestion::OtherIssues:
      return "other_issues";
  }
  return "";
}

std::string_view question_page(CommonQuestion question) {
  switch (question) {
    case CommonQuestion::Login:
      return "https://docs.vorn.dev/privacy#why-is-sign-in-required";
    case CommonQuestion::AlternativeLoginProvider:
      return "https://docs.vorn.dev/privacy#other-ways-to-sign-in";
    case CommonQuestion::UsageData:
      return "https://docs.vorn.dev/privacy#what-usage-data-is-collected-and-why";
    // The one question answered on the feedback page; the other three lead to sections of the
    // privacy page.
    case CommonQuestion::OtherIssues:
      return "https://www.vorn.dev/feedback#other-issues";
  }
  return "";
}

}  // namespace vorn::auth
