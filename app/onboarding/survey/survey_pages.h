#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "base/enum_names.h"
#include "ui/core/app.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::survey {

// What every page of the survey is: a view of type `Page` over the settings it draws with, that
// takes `PageAction`s and tells its owner `PageEvent`s.
template <typename Page, typename PageAction, typename PageEvent>
class SurveyPage {
 public:
  using Event = PageEvent;
  using Action = PageAction;
  using Cx = vuvodo::ViewContext<Page>;

  explicit SurveyPage(watch::Receiver<settings::Settings> settings)
      : settings_(std::move(settings)) {}

 protected:
  watch::Receiver<settings::Settings> settings_;
};

// The first page: why the survey is asked; Enter starts it, Escape or "Remind me later" skips.
// OpenDocs is the "Why are we asking these questions?" link.
enum class IntroViewAction { StartSurvey = 0, SkipSurvey = 1, OpenDocs = 2 };
enum class IntroViewEvent { SkipSurvey = 0, StartSurvey = 1 };

class IntroView : public SurveyPage<IntroView, IntroViewAction, IntroViewEvent> {
 public:
  using SurveyPage::SurveyPage;
  static std::string_view ui_name() { return "IntroView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(IntroViewAction action, Cx& cx);

 private:
  vuvodo::MouseStateHandle next_mouse_state_;
  vuvodo::MouseStateHandle remind_mouse_state_;
  vuvodo::MouseStateHandle docs_link_mouse_state_;
};

// The last page: the survey is done; Enter or the button goes on.
enum class ThankYouAction { CompleteSurvey, OpenDiscord };
struct ThankYouViewEvent {};

class ThankYouView : public SurveyPage<ThankYouView, ThankYouAction, ThankYouViewEvent> {
 public:
  using SurveyPage::SurveyPage;
  static std::string_view ui_name() { return "ThankYouView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(ThankYouAction action, Cx& cx);

 private:
  vuvodo::MouseStateHandle discord_mouse_state_;
  vuvodo::MouseStateHandle button_mouse_state_;
};

// What the SSH wrapper does; its "Next" is the only way on.
enum class WelcomeAction { Next };
struct WelcomeViewEvent {};

class WelcomeView : public SurveyPage<WelcomeView, WelcomeAction, WelcomeViewEvent> {
 public:
  using SurveyPage::SurveyPage;
  static std::string_view ui_name() { return "WelcomeView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void handle_action(WelcomeAction action, Cx& cx);

 private:
  vuvodo::MouseStateHandle next_mouse_state_;
};

// Enter and Escape of the intro page, Enter of the thank-you page.
void init_survey_pages(const vuvodo::App& app);

// The log's names of the pages' actions.
inline constexpr std::array<base::EnumName<IntroViewAction>, 3> kIntroViewActionNames = {{
    {IntroViewAction::StartSurvey, "StartSurvey"},
    {IntroViewAction::SkipSurvey, "SkipSurvey"},
    {IntroViewAction::OpenDocs, "OpenDocs"},
}};
inline constexpr std::array<base::EnumName<ThankYouAction>, 2> kThankYouActionNames = {{
    {ThankYouAction::CompleteSurvey, "CompleteSurvey"},
    {ThankYouAction::OpenDiscord, "OpenDiscord"},
}};
inline constexpr std::array<base::EnumName<WelcomeAction>, 1> kWelcomeActionNames = {{
    {WelcomeAction::Next, "Next"},
}};

}  // namespace vorn::survey

template <>
struct fmt::formatter<vorn::survey::IntroViewAction>
    : base::EnumNameFormatter<vorn::survey::kIntroViewActionNames> {};
template <>
struct fmt::formatter<vorn::survey::ThankYouAction>
    : base::EnumNameFormatter<vorn::survey::kThankYouActionNames> {};
template <>
struct fmt::formatter<vorn::survey::WelcomeAction>
    : base::EnumNameFormatter<vorn::survey::kWelcomeActionNames> {};
