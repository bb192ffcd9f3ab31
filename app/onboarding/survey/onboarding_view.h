#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/onboarding/survey/question_view.h"
#include "app/onboarding/survey/survey_pages.h"
#include "app/services/server/server_api.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/widgets/modal/modal.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::survey {

enum class OnboardingPage : std::uint8_t { Intro = 0, Survey = 1, ThankYou = 2, Welcome = 3 };

// Onboarding is over; the owner shows the workspace.
struct OnboardingViewEvent {};

// The onboarding survey after a sign-in: one page at a time, from the intro through the
// questions and the thank-you page (and, with its flag, the SSH page) to the workspace.
// It stores nothing; it only records usage events.
class OnboardingView {
 public:
  using Event = OnboardingViewEvent;
  using Cx = vuvodo::ViewContext<OnboardingView>;

  static OnboardingView create(watch::Receiver<settings::Settings> settings,
                               watch::Receiver<settings::Lifecycle> lifecycle,
                               std::shared_ptr<const server::ServerApi> server_api, Cx& cx);
  OnboardingView(OnboardingView&&) = default;
  OnboardingView& operator=(OnboardingView&&) = default;

  static std::string_view ui_name() { return "OnboardingView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);

  void handle_intro_view_event(IntroViewEvent event, Cx& cx);
  void handle_question_view_event(Cx& cx);
  void handle_thank_you_view_event(Cx& cx);
  void handle_welcome_view_event(Cx& cx);

  OnboardingPage page() const { return page_; }
  const vuvodo::ViewHandle<modal::Modal<QuestionView>>& question_modal() const {
    return question_modal_;
  }

 private:
  OnboardingView(vuvodo::ViewHandle<WelcomeView> welcome_view,
                 vuvodo::ViewHandle<modal::Modal<IntroView>> intro_modal,
                 vuvodo::ViewHandle<modal::Modal<QuestionView>> question_modal,
                 vuvodo::ViewHandle<modal::Modal<ThankYouView>> thank_you_modal,
                 std::shared_ptr<const server::ServerApi> server_api);
  void focus_page(Cx& cx);
  // The SSH page where its flag is on, else the end of onboarding.
  void welcome_or_finish(Cx& cx);
  void record(telemetry::TelemetryEvent event, Cx& cx);

  vuvodo::ViewHandle<WelcomeView> welcome_view_;
  vuvodo::ViewHandle<modal::Modal<IntroView>> intro_modal_;
  vuvodo::ViewHandle<modal::Modal<QuestionView>> question_modal_;
  vuvodo::ViewHandle<modal::Modal<ThankYouView>> thank_you_modal_;
  std::shared_ptr<const server::ServerApi> server_api_;
  OnboardingPage page_ = OnboardingPage::Intro;
};

// The key bindings of the survey's pages.
void init(const vuvodo::App& app);

}  // namespace vorn::survey
