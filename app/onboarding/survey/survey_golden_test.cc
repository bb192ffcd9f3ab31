/*
 * Compares two pages of the survey with stored frames, once for each golden theme. open_survey
 * builds the whole OnboardingView and gives it focus, so a test gets from page to page by key
 * presses.
 */
#include <gtest/gtest.h>

#include "app/onboarding/survey/onboarding_view.h"
#include "app/widgets/testing/golden_fixture.h"
#include "ui/core/action_registry.h"
#include "ui/core/entity_access.h"

namespace vorn::survey {
namespace {

class SurveyGoldenTest : public widget_testing::WidgetGoldenTest {
 protected:
  void open_survey() {
    use_theme();
    // Without these bindings the key presses in the tests would have no action to trigger.
    survey::init(app);
    open_host<OnboardingView, widget_testing::Pick>(
        [&](auto& cx) {
          onboarding = cx.template add_view<OnboardingView>([&](OnboardingView::Cx& ocx) {
            return OnboardingView::create(settings.receiver, lifecycle.receiver, server_api, ocx);
          });
          return *onboarding;
        },
        {560, 620}, vuvodo::Insets::uniform(40));
    focus(*onboarding);
    platform->run_until_idle();
  }

  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  std::shared_ptr<server::ServerApi> server_api = std::make_shared<server::ServerApi>();
  // Empty until the host's builder runs inside open_survey.
  std::optional<vuvodo::ViewHandle<OnboardingView>> onboarding;
};

TEST_P(SurveyGoldenTest, TheIntroPage) {
  open_survey();
  expect_frame("onboarding/survey", "survey_intro");
}

// ctrl-3 chose the third role: its button is filled and "Next" is enabled.
TEST_P(SurveyGoldenTest, TheRoleQuestionWithAnAnswer) {
  open_survey();
  // Enter starts the survey from the intro; ctrl-3 then sends Choice{2}, which is "Backend
  // Developer".
  press("enter");
  press("ctrl-3");
  platform->run_until_idle();
  expect_frame("onboarding/survey", "survey_role_answered");
}

INSTANTIATE_TEST_SUITE_P(Themes, SurveyGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::survey
