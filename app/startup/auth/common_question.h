#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vorn::auth {

// The questions of the sign-in screen's "Common Questions" panel, in the order shown.
enum class CommonQuestion : std::uint8_t {
  Login,
  AlternativeLoginProvider,
  UsageData,
  OtherIssues
};

inline constexpr std::array<CommonQuestion, 4> kCommonQuestions = {
    CommonQuestion::Login, CommonQuestion::AlternativeLoginProvider, CommonQuestion::UsageData,
    CommonQuestion::OtherIssues};

// The text of its link.
std::string_view question_text(CommonQuestion question);
// The key its usage event carries.
std::string_view telemetry_key(CommonQuestion question);
// The page its click opens in the browser.
std::string_view question_page(CommonQuestion question);

}  // namespace vorn::auth
