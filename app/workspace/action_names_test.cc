// Dispatches and key bindings log actions by their own names: the kinds that had no name of
// their own were logged under their mangled C++ types ("St7variantIJN4vorn14settings_modal...").

#include <gtest/gtest.h>

#include <string>

#include "app/onboarding/survey/survey_pages.h"
#include "app/workspace/palettes/launch_config_palette.h"
#include "app/workspace/settings_modal/settings_action.h"
#include "ui/common/action.h"

namespace vorn::workspace {
namespace {

TEST(ActionNames, ActionsAreLoggedByTheirOwnNames) {
  struct ActionNameCase {
    vuvodo::SharedAction action;
    std::string name;
  };
  const ActionNameCase cases[] = {
      {vuvodo::share_action(settings_modal::SettingsAction{settings_modal::settings_action::Close{}}),
       "Close"},
      {vuvodo::share_action(
           settings_modal::SettingsAction{settings_modal::settings_action::SelectAndRefresh{2}}),
       "SelectAndRefresh(2)"},
      {vuvodo::share_action(launch_config_palette::OpenLaunchConfigSaveModal{}),
       "OpenLaunchConfigSaveModal"},
      {vuvodo::share_action(survey::IntroViewAction::SkipSurvey), "SkipSurvey"},
      {vuvodo::share_action(survey::ThankYouAction::OpenDiscord), "OpenDiscord"},
      {vuvodo::share_action(survey::WelcomeAction::Next), "Next"},
  };
  for (const ActionNameCase& each : cases) EXPECT_EQ(each.action->debug_text(), each.name);
}

}  // namespace
}  // namespace vorn::workspace
