/*
 * Leads a new user through the welcome survey as a small state machine: intro, questions, thanks,
 * then an optional welcome screen. create() builds the page views and subscribes to their events;
 * each event lands in a handler that changes page_, moves focus or emits OnboardingViewEvent to
 * say the flow is over. render() and focus_page() both choose their child from page_, so what is
 * shown and what has the keyboard stay in step as long as a handler changes page_ before it moves
 * focus.
 */
#include "app/onboarding/survey/onboarding_view.h"

#include <optional>
#include <string>
#include <utility>

#include "app/config/flag_states.h"
#include "app/services/server/usage_event.h"
#include "ui/core/action_registry.h"

namespace vorn::survey {
namespace {

// Wraps a page in a modal of its own type. The page must already exist, as the modal takes its
// handle, and the caller subscribes to the page and not to the modal. With no title given, nullopt
// is passed on.
template <typename Page>
vuvodo::ViewHandle<modal::Modal<Page>> add_page_modal(
    std::optional<std::string> title, vuvodo::ViewHandle<Page> page,
    const watch::Receiver<settings::Settings>& settings,
    vuvodo::ui_components::UiComponentStyles body_style, OnboardingView::Cx& cx) {
  return cx.add_view<modal::Modal<Page>>([&](typename modal::Modal<Page>::Cx& modal_cx) {
    auto made = modal::Modal<Page>::create(std::move(title), std::move(page), settings, modal_cx)
                    .with_body_style(body_style);
    // The survey moves on only through its pages.
    made.show_close_button = false;
    return made;
  });
}

// The flag is read on each call, so what counts is its value when the user leaves the survey, not
// when the view was made.
bool welcome_screen_on() { return features::is_enabled(features::FeatureFlag::WelcomeScreen); }

}  // namespace

// Registers the pages' own bindings along with the question view's, so a caller needs just this
// one call.
void init(const vuvodo::App& app) {
  init_survey_pages(app);
  question_view::init(app);
}

OnboardingView::OnboardingView(vuvodo::ViewHandle<WelcomeView> welcome_view,
                               vuvodo::ViewHandle<modal::Modal<IntroView>> intro_modal,
                               vuvodo::ViewHandle<modal::Modal<QuestionView>> question_modal,
                               vuvodo::ViewHandle<modal::Modal<ThankYouView>> thank_you_modal,
                               std::shared_ptr<const server::ServerApi> server_api)
    : welcome_view_(std::move(welcome_view)),
      intro_modal_(std::move(intro_modal)),
      question_modal_(std::move(question_modal)),
      thank_you_modal_(std::move(thank_you_modal)),
      server_api_(std::move(server_api)) {}

// Each page is made, subscribed to and, except for the welcome view, wrapped in a modal. The
// subscriptions name OnboardingView as `self` although it is constructed only at the end; they are
// tied to its context, not to an object that exists yet. `settings` is reused for every page, so
// it is passed on and not moved.
OnboardingView OnboardingView::create(watch::Receiver<settings::Settings> settings,
                                      watch::Receiver<settings::Lifecycle> lifecycle,
                                      std::shared_ptr<const server::ServerApi> server_api, Cx& cx) {
  auto intro =
      cx.add_typed_action_view<IntroView>([&](IntroView::Cx&) { return IntroView(settings); });
  cx.subscribe_to_view(intro, [](OnboardingView& self, const auto&, const IntroViewEvent& event,
                                 Cx& cx) { self.handle_intro_view_event(event, cx); });
  // The modal pads its page's box: the intro's header band reaches the modal's edges.
  auto intro_modal = add_page_modal<IntroView>(
      std::nullopt, intro, settings, {.padding = vuvodo::ui_components::Coords{0, 0, 0, 0}}, cx);

  // The question page is the only one given the lifecycle receiver and the server API; the others
  // need just the settings.
  auto question = cx.add_typed_action_view<QuestionView>([&](QuestionView::Cx& qcx) {
    return QuestionView::create(settings, lifecycle, server_api, qcx);
  });
  cx.subscribe_to_view(question, [](OnboardingView& self, const auto&, const QuestionViewEvent&,
                                    Cx& cx) { self.handle_question_view_event(cx); });
  // The empty style sets no padding of its own, unlike the intro's explicit zeros.
  auto question_modal =
      add_page_modal<QuestionView>("Vorn welcome survey", question, settings, {}, cx);

  auto thank_you = cx.add_typed_action_view<ThankYouView>(
      [&](ThankYouView::Cx&) { return ThankYouView(settings); });
  cx.subscribe_to_view(thank_you, [](OnboardingView& self, const auto&, const ThankYouViewEvent&,
                                     Cx& cx) { self.handle_thank_you_view_event(cx); });
  auto thank_you_modal = add_page_modal<ThankYouView>(std::nullopt, thank_you, settings, {}, cx);

  auto welcome = cx.add_typed_action_view<WelcomeView>(
      [&](WelcomeView::Cx&) { return WelcomeView(settings); });
  cx.subscribe_to_view(welcome, [](OnboardingView& self, const auto&, const WelcomeViewEvent&,
                                   Cx& cx) { self.handle_welcome_view_event(cx); });
  // server_api may be moved only here, after the question page's builder has used it.
  return OnboardingView(std::move(welcome), std::move(intro_modal), std::move(question_modal),
                        std::move(thank_you_modal), std::move(server_api));
}

// Draws the current page alone. Welcome leaves the switch so that the final return covers it and
// the function returns on every path; with no default label, a compiler can warn when a new page
// is not handled.
vuvodo::ElementBox OnboardingView::render(const vuvodo::AppContext&) const {
  switch (page_) {
    case OnboardingPage::Intro:
      return intro_modal_.child_view();
    case OnboardingPage::Survey:
      return question_modal_.child_view();
    case OnboardingPage::ThankYou:
      return thank_you_modal_.child_view();
    case OnboardingPage::Welcome:
      break;
  }
  return welcome_view_.child_view();
}

// Mirrors the switch in render(): a page added there needs its case here too, or it would be shown
// without getting the keyboard.
void OnboardingView::focus_page(Cx& cx) {
  switch (page_) {
    case OnboardingPage::Intro:
      cx.focus(intro_modal_);
      break;
    case OnboardingPage::Survey:
      cx.focus(question_modal_);
      break;
    case OnboardingPage::ThankYou:
      cx.focus(thank_you_modal_);
      break;
    case OnboardingPage::Welcome:
      cx.focus(welcome_view_);
      break;
  }
}

// This view draws nothing of its own, so focus given to it is handed on to the visible page.
void OnboardingView::on_focus(Cx& cx) {
  focus_page(cx);
  cx.notify();
}

// The common exit for a skipped and a finished survey. With the welcome screen off, page_ keeps
// its value and the last page stays current until the receiver of the event acts. Neither branch
// calls notify; the callers do that afterwards.
void OnboardingView::welcome_or_finish(Cx& cx) {
  if (welcome_screen_on()) {
    page_ = OnboardingPage::Welcome;
    focus_page(cx);
  } else {
    cx.emit(OnboardingViewEvent{});
  }
}

// Dereferences server_api_, so the pointer given to create() must not be null.
void OnboardingView::record(telemetry::TelemetryEvent event, Cx& cx) {
  server::send_usage_event(std::move(event), cx, *server_api_);
}

// Anything other than StartSurvey counts as a skip, including an event value added later. A skip
// bypasses both the questions and the thanks and goes straight to the common exit.
void OnboardingView::handle_intro_view_event(IntroViewEvent event, Cx& cx) {
  if (event == IntroViewEvent::StartSurvey) {
    record(telemetry::events::StartOnboardingSurvey{}, cx);
    // page_ changes before focus_page() reads it; in the other order the intro would keep the
    // focus.
    page_ = OnboardingPage::Survey;
    focus_page(cx);
  } else {
    record(telemetry::events::SkipOnboardingSurvey{}, cx);
    welcome_or_finish(cx);
  }
  cx.notify();
}

// The event carries nothing to branch on, so whatever makes the question page emit it moves the
// flow to the thanks.
void OnboardingView::handle_question_view_event(Cx& cx) {
  record(telemetry::events::FinishOnboardingSurvey{}, cx);
  page_ = OnboardingPage::ThankYou;
  focus_page(cx);
  cx.notify();
}

void OnboardingView::handle_thank_you_view_event(Cx& cx) {
  record(telemetry::events::FinishOnboardingSurvey{}, cx);
  // Goes through the same exit as a skip, so the welcome screen's flag is checked in one place.
  welcome_or_finish(cx);
  cx.notify();
}

// Welcome is the last page: there is no further page to show, so page_ stays as it is and the
// owner is told that the flow has ended.
void OnboardingView::handle_welcome_view_event(Cx& cx) { cx.emit(OnboardingViewEvent{}); }

}  // namespace vorn::survey
