/*
 * Drives an onboarding view inside a test host and checks which questions come up, which page
 * follows, what the owner is told and which usage events are recorded. A test calls open_survey()
 * first, because the other helpers dereference the handle it stores. From there input goes in two
 * ways: press() sends keys to the focused view, while ask() hands an action straight to the
 * question view, past the key bindings. Results are read back through the view's own state, the
 * log of completions and the drained telemetry queue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/onboarding/survey/onboarding_view.h"
#include "app/widgets/testing/widget_fixture.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::survey {
namespace {

using widget_testing::Host;
using widget_testing::Pick;
using SurveyHost = Host<OnboardingView, Pick>;
namespace qa = question_action;

// One step through the survey: a choice by number, typed text, or a skip.
struct SurveyStep {
  // Zero-based index into the question's answers. It is looked at before the text; a step with
  // neither field set is a skip.
  std::optional<std::size_t> choice;
  std::optional<std::string> text;
};

// The steps and the ids run in parallel: entry n of `asked` is the question on screen before step
// n is taken.
struct SurveyPathCase {
  std::string_view name;
  std::vector<SurveyStep> steps;
  // The ids of the questions asked, in order.
  std::vector<std::string_view> asked;
};

class SurveyTest : public widget_testing::WidgetTest {
 protected:
  // The flush throws away events queued earlier in the process, so recorded() counts from an empty
  // queue.
  SurveyTest() {
    survey::init(app);
    (void)vuvodo::telemetry::flush_events();
  }

  // May be called again within a test: the stored handle is replaced, and from then on the helpers
  // talk to the newest view.
  void open_survey() {
    open_host<OnboardingView, Pick>([&](vuvodo::ViewContext<SurveyHost>& cx) {
      auto view = cx.add_view<OnboardingView>([&](OnboardingView::Cx& ocx) {
        return OnboardingView::create(settings.receiver, lifecycle.receiver, server_api, ocx);
      });
      onboarding = view;
      // The log is captured by value, so the handler does not reach it through the fixture. The
      // event's content is ignored; one "completed" is pushed for each event.
      cx.subscribe_to_view(view, [log = log](SurveyHost&, const auto&, const OnboardingViewEvent&,
                                             auto&) { log->push_back("completed"); });
      return view;
    });
    // Without focus, the keys sent by press() would not reach the survey's page.
    focus(*onboarding);
  }
  OnboardingPage page() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(*onboarding).page(); });
  }
  // Takes the store instead of opening its own update, so that it can be used inside the updates
  // of the helpers below.
  vuvodo::ViewHandle<QuestionView> question(vuvodo::MutableAppContext& store) {
    return store.view(store.view(*onboarding).question_modal()).child();
  }
  NextStep position() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(question(store)).position(); });
  }
  // The answer picked so far but not yet submitted; empty when nothing valid has been picked.
  std::optional<Answer> current_answer() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(question(store)).answer(); });
  }
  void ask(QuestionAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      store.update_view(question(store), [&](QuestionView& view, QuestionView::Cx& cx) {
        view.handle_action(action, cx);
      });
    });
  }
  // Empty once the position stands at no question, as at the end of the survey.
  std::optional<std::string_view> shown_id() {
    const Question* shown = question_at(position());
    if (shown == nullptr) return std::nullopt;
    return question_id(*shown);
  }
  // The names of the usage events recorded, sorted: the background pool queues them in any order.
  std::vector<std::string> recorded(std::size_t expected) {
    // Kept outside the polling lambda because every flush drains the queue: events gathered in an
    // earlier round would otherwise be lost.
    std::vector<std::string> names;
    platform->run_until(
        [&] {
          // Gives the background pool time to queue its events between two polls.
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          for (const auto& event : vuvodo::telemetry::flush_events()) {
            if (const auto* track = std::get_if<vuvodo::telemetry::Track>(&event.inner)) {
              // The payload is dumped as JSON, so a text answer keeps its quotes: role = "Backend
              // Developer". An event without payload is its bare name.
              names.push_back(track->name + (track->payload ? " = " + track->payload->dump() : ""));
            }
          }
          // Using >= lets surplus events from the same flush into the result, where the comparison
          // shows them. If too few arrive, polling ends at the ten-second deadline.
          return names.size() >= expected;
        },
        std::chrono::steady_clock::now() + std::chrono::seconds(10));
    std::sort(names.begin(), names.end());
    return names;
  }

  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  std::shared_ptr<server::ServerApi> server_api = std::make_shared<server::ServerApi>();
  std::optional<vuvodo::ViewHandle<OnboardingView>> onboarding;
};

// The second answer picks the follow-up question, and the purpose decides the length: answer 0
// ends the survey after four questions, while 1 and 2 add the company question as a fifth.
TEST_F(SurveyTest, EveryPathThroughTheQuestionsEndsAfterFourOrFiveQuestions) {
  const SurveyPathCase cases[] = {
      {"friend, personal",
       {{0, {}}, {0, {}}, {{}, "Ada"}, {0, {}}},
       {"role", "attribution", "attribution:friend", "purpose"}},
      {"teammate skipped, work",
       {{6, {}}, {1, {}}, {{}, {}}, {1, {}}, {{}, "Acme"}},
       {"role", "attribution", "attribution:teammate", "purpose", "company"}},
      {"internet, both, company skipped",
       {{2, {}}, {2, {}}, {{}, "r/rust"}, {2, {}}, {{}, {}}},
       {"role", "attribution", "attribution:internet", "purpose", "company"}},
  };
  for (const SurveyPathCase& c : cases) {
    SCOPED_TRACE(c.name);
    open_survey();
    std::vector<std::string_view> asked;
    for (const SurveyStep& step : c.steps) {
      // Stops the test if the path ends too early; the next line would otherwise dereference an
      // empty optional.
      ASSERT_TRUE(shown_id());
      asked.push_back(*shown_id());
      if (step.choice) {
        ask(qa::Update{answer::Choice{*step.choice}});
        ask(qa::Submit{});
      } else if (step.text) {
        ask(qa::Update{answer::Freeform{*step.text}});
        ask(qa::Submit{});
      } else {
        ask(qa::Skip{});
      }
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(position(), NextStep{next_step::End{}});
    EXPECT_EQ(page(), OnboardingPage::ThankYou);
  }
}

// The steps build on each other: the rejected inputs come first, while the role question is still
// unanswered, so an empty answer proves that they left no trace.
TEST_F(SurveyTest, KeysChooseOnlyAnswersThatExistAndSubmitNeedsAnAnswer) {
  open_survey();
  ask(qa::Submit{});
  EXPECT_EQ(shown_id(), "role") << "no answer, no step";
  ask(qa::Skip{});
  EXPECT_EQ(shown_id(), "role") << "the role question cannot be skipped";
  ask(qa::Update{answer::Freeform{"typed"}});
  EXPECT_EQ(current_answer(), std::nullopt) << "text on a multiple-choice question";
  // Indexes start at zero, so seven answers take 0 to 6 and 7 is the first one out of range.
  ask(qa::Update{answer::Choice{7}});
  EXPECT_EQ(current_answer(), std::nullopt) << "ctrl-8 of seven answers";
  ask(qa::Update{answer::Choice{1}});
  ask(qa::Update{answer::Choice{2}});
  EXPECT_EQ(current_answer(), Answer{answer::Choice{2}}) << "the later choice wins";
  ask(qa::Submit{});
  EXPECT_EQ(shown_id(), "attribution");
  ask(qa::Update{answer::Choice{3}});
  EXPECT_EQ(current_answer(), std::nullopt) << "ctrl-4 of three answers";
  ask(qa::Update{answer::Choice{2}});
  ask(qa::Submit{});
  EXPECT_EQ(shown_id(), "attribution:internet");
  EXPECT_EQ(current_answer(), std::nullopt) << "a new question starts empty";
}

// Seven events are expected: one start, four questions and two finishes. The friend question is
// skipped, so its event carries no answer.
TEST_F(SurveyTest, AFullRunRecordsStartOneEventPerQuestionAndFinishTwice) {
  open_survey();
  EXPECT_EQ(page(), OnboardingPage::Intro);
  press("enter");
  EXPECT_EQ(page(), OnboardingPage::Survey);
  // Key numbers count from one: ctrl-3 picks index 2, which the role event reports as "Backend
  // Developer".
  press("ctrl-3");
  press("enter");
  EXPECT_EQ(shown_id(), "attribution");
  ask(qa::Update{answer::Choice{0}});
  ask(qa::Submit{});
  ask(qa::Skip{});
  ask(qa::Update{answer::Choice{0}});
  ask(qa::Submit{});
  EXPECT_EQ(page(), OnboardingPage::ThankYou);
  EXPECT_TRUE(logged([&] { press("enter"); }) == std::vector<std::string>{"completed"});
  EXPECT_EQ(recorded(7), (std::vector<std::string>{
                             "Finish Onboarding Survey",
                             "Finish Onboarding Survey",
                             "Pass Through Onboarding Question: attribution = \"A friend\"",
                             "Pass Through Onboarding Question: attribution:friend",
                             "Pass Through Onboarding Question: purpose = \"Personal\"",
                             "Pass Through Onboarding Question: role = \"Backend Developer\"",
                             "Start Onboarding Survey",
                         }));
}

// The first half runs before the flag is forced on, and there Escape completes at once while the
// page stays on the intro. With the welcome screen on, Escape only turns to that page.
TEST_F(SurveyTest, EscapeSkipsToTheWorkspaceOrTheWelcomePage) {
  open_survey();
  EXPECT_EQ(logged([&] { press("escape"); }), (std::vector<std::string>{"completed"}));
  EXPECT_EQ(page(), OnboardingPage::Intro);
  EXPECT_EQ(recorded(1), (std::vector<std::string>{"Skip Onboarding Survey"}));

  // Holds until the end of the test, so it covers both the second view and the keys sent to it.
  const features::testing::ScopedFlag welcome(features::FeatureFlag::WelcomeScreen, true);
  open_survey();
  EXPECT_TRUE(logged([&] { press("escape"); }).empty());
  EXPECT_EQ(page(), OnboardingPage::Welcome);
  // The welcome page binds neither key: only its button goes on.
  EXPECT_TRUE(logged([&] { press("enter"); }).empty());
  // Calls the owner's handler directly in place of a click on the page's button.
  EXPECT_EQ(logged([&] {
              app.update([&](vuvodo::MutableAppContext& store) {
                store.update_view(*onboarding, [](OnboardingView& view, OnboardingView::Cx& cx) {
                  view.handle_welcome_view_event(cx);
                });
              });
            }),
            (std::vector<std::string>{"completed"}));
}

}  // namespace
}  // namespace vorn::survey
