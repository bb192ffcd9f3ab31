/*
 * Drives the view as a user would, with editor events and actions, against a scripted HTTP
 * service, and checks what comes out: the stage, the events sent to the host, the announcements,
 * the usage events and the requests received. The fixture opens a host window around one view and
 * records its events. An event helper returns once the platform is idle, but an answer from the
 * service comes later, so tests wait for the stage they expect before they check it.
 */
#include "app/terminal/workflows/natural_language_search_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/server/test_signed_in_service.h"
#include "app/widgets/testing/widget_fixture.h"
#include "base/test_http_server.h"
#include "base/test_wait.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::workflows::natural_language_search_view {
namespace {

using test_service::Answer;
namespace view_event = editor::view_event;

// Used both to script the answers and to count the requests, so the two refer to the same
// endpoint.
constexpr const char* kGeneratePath = "/generate_command_with_natural_language";

// What the input would do with the view's events.
struct NaturalLanguageSeen {
  std::vector<std::string> inserted;
  int closes = 0;
};

// The service and the record of seen events are members, so they exist before the constructor body
// builds the view that uses them.
class NaturalLanguageSearchViewTest : public widget_testing::WidgetTest {
 protected:
  using View = NaturalLanguageSearchView;
  using TestHost = widget_testing::Host<View, widget_testing::Pick>;

  NaturalLanguageSearchViewTest() {
    // Usage events are gathered outside the fixture, so those left by an earlier test are thrown
    // away here, and this test's own in the destructor. Otherwise the exact lists compared below
    // would hold strangers.
    vuvodo::telemetry::flush_events();
    open_host<View, widget_testing::Pick>(
        [&](vuvodo::ViewContext<TestHost>& cx) {
          auto view = cx.add_typed_action_view<View>(
              [&](View::Cx&) { return View(settings.receiver, fixture.api); });
          // The subscription captures its own shared pointer to the record rather than the
          // fixture, so the record lives as long as the callback does.
          cx.subscribe_to_view(
              view, [seen = seen](TestHost&, const auto&, const NaturalLanguageSearchEvent& event,
                                  vuvodo::ViewContext<TestHost>&) {
                // The event has two alternatives, so whatever is not an insertion is a close.
                // Inserting a command is expected to send both.
                if (const auto* insert = std::get_if<event::InputCommand>(&event)) {
                  seen->inserted.push_back(insert->command);
                } else {
                  ++seen->closes;
                }
              });
          // Kept so that the helpers can reach the view inside the host later on.
          panel.emplace(view);
          return view;
        },
        {720, 300});
  }
  ~NaturalLanguageSearchViewTest() override { vuvodo::telemetry::flush_events(); }

  // Delivers the event together with the editor's text, as the view takes the prompt from that
  // argument. Running until idle lets queued work finish first, so announcements and events can be
  // checked straight after the call.
  void editor_event(editor::EditorViewEvent event, std::string text) {
    app.update([&](vuvodo::MutableAppContext& store) {
      panel->update(store,
                    [&](View& view, View::Cx& cx) { view.handle_editor_event(event, text, cx); });
    });
    platform->run_until_idle();
  }
  void act(NaturalLanguageSearchViewAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      panel->update(store, [&](View& view, View::Cx& cx) { view.handle_action(action, cx); });
    });
    platform->run_until_idle();
  }
  // Returns a copy, so the value compared in a test cannot change while later events are handled.
  NaturalLanguageSearchStage stage() {
    return app.update([&](vuvodo::MutableAppContext& store) { return store.view(*panel).stage; });
  }
  // Keeps the platform running while it polls, and returns false when the deadline passes first.
  // Callers assert on the result, so a stage that never comes ends the test there.
  bool wait_for_stage(const std::function<bool(const NaturalLanguageSearchStage&)>& done,
                      std::chrono::seconds within = std::chrono::seconds(5)) {
    return platform->run_until([&] { return done(stage()); },
                               std::chrono::steady_clock::now() + within);
  }
  // Gives an empty string when nothing has been announced, which avoids calling back() on an empty
  // list.
  std::string last_announcement() {
    const auto& announced = platform->accessibility_contents();
    return announced.empty() ? "" : announced.back().text;
  }
  // The usage events recorded so far, sorted: the pool records them in any order.
  std::vector<std::string> usage_events(std::size_t at_least) {
    // Each flush takes the events away from the recorder, so they are collected in events_ across
    // polls and across calls. `at_least` is therefore a total for the whole test, not a number of
    // new events.
    base::wait_until([&] {
      for (auto& event : vuvodo::telemetry::flush_events()) {
        // std::get throws on any other kind of event, so an unexpected kind fails the test instead
        // of being passed over.
        const auto& track = std::get<vuvodo::telemetry::Track>(event.inner);
        std::string line = track.name;
        // A payload is appended as JSON, which lets one string check name and data, as in the
        // timeout test's line ending in {"timed_out":true}.
        if (track.payload) line += " " + track.payload->dump();
        events_.push_back(line);
      }
      return events_.size() >= at_least;
    });
    std::vector<std::string> sorted = events_;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  }
  // A running total for the fixture's service, so a test that sends several searches has to
  // compare the difference.
  std::size_t requests() { return fixture.service.requests_to(kGeneratePath).size(); }

  server::testing::SignedInService fixture;
  std::shared_ptr<NaturalLanguageSeen> seen = std::make_shared<NaturalLanguageSeen>();
  std::optional<vuvodo::ViewHandle<View>> panel;
  std::vector<std::string> events_;
};

bool is_generated(const NaturalLanguageSearchStage& stage) {
  return std::holds_alternative<stage::Generated>(stage);
}
bool is_error(const NaturalLanguageSearchStage& stage) {
  return std::holds_alternative<stage::Error>(stage);
}

TEST_F(NaturalLanguageSearchViewTest, EnterAsksTheServiceAndCmdEnterInsertsTheAnswer) {
  // The answer waits, so the search is still generating while the test looks at it and presses
  // Enter again.
  fixture.service.script_path(
      kGeneratePath, Answer{.body = R"({"response":"  tar -czf myfolder.tar.gz myfolder\n"})",
                            .delay = std::chrono::seconds(3)});
  // Nothing typed, nothing to insert yet.
  editor_event(view_event::Enter{}, "");
  // Cmd-Enter without a suggestion must neither insert nor close, and Enter on empty text must not
  // start a search; both leave the stage at Initial.
  editor_event(view_event::CmdEnter{}, "");
  EXPECT_EQ(stage(), NaturalLanguageSearchStage{stage::Initial{}});
  EXPECT_EQ(seen->closes, 0);

  editor_event(view_event::Enter{}, "archive myfolder with tar");
  EXPECT_EQ(stage(), NaturalLanguageSearchStage{stage::Generating{"archive myfolder with tar"}});
  EXPECT_EQ(last_announcement(), "Generating command...");
  // Pressed while the first answer is still held back for 3 seconds. It must be ignored: the stage
  // below keeps the first prompt, and the count stays at one request.
  editor_event(view_event::Enter{}, "something else");
  ASSERT_TRUE(wait_for_stage(is_generated, std::chrono::seconds(15)));
  // The scripted answer has two leading spaces and a trailing newline; the stage must hold the
  // command without them, so that inserting it brings no stray line break.
  EXPECT_EQ(stage(), (NaturalLanguageSearchStage{stage::Generated{
                         "archive myfolder with tar", "tar -czf myfolder.tar.gz myfolder"}}));
  EXPECT_EQ(last_announcement(), "Command generated: tar -czf myfolder.tar.gz myfolder");
  // The same text again keeps the suggestion; Enter while generating asked nothing.
  editor_event(view_event::Enter{}, "archive myfolder with tar");
  EXPECT_EQ(requests(), 1u);
  EXPECT_EQ(fixture.service.requests_to(kGeneratePath)[0].body,
            R"({"prompt":"archive myfolder with tar"})");

  // One key press gives one insertion and one close, and puts the view back to Initial, ready for
  // the next search.
  editor_event(view_event::CmdEnter{}, "archive myfolder with tar");
  EXPECT_EQ(seen->inserted, (std::vector<std::string>{"tar -czf myfolder.tar.gz myfolder"}));
  EXPECT_EQ(seen->closes, 1);
  EXPECT_EQ(stage(), NaturalLanguageSearchStage{stage::Initial{}});
  // Searched as a whole rather than by its last entry, so the check does not depend on what is
  // announced after the insertion.
  const auto& announced = platform->accessibility_contents();
  EXPECT_TRUE(std::any_of(announced.begin(), announced.end(), [](const auto& content) {
    return content.text == "Inserted tar -czf myfolder.tar.gz myfolder" && content.role == "Menu";
  }));
  // Sorted by name, not by time: the search is initiated before it is generated, yet "Generate"
  // comes first here.
  EXPECT_EQ(usage_events(4), (std::vector<std::string>{
                                 "Accept Natural Language Search Result",
                                 "Generate Natural Language Search",
                                 "Initiate Natural Language Search",
                                 "Quit Natural Language Search",
                             }));
}

// The button inserts and closes as Cmd-Enter does, but must add no announcement and no accept
// event.
TEST_F(NaturalLanguageSearchViewTest, TheInputCommandButtonInsertsWithoutTheAcceptEvent) {
  fixture.service.script_path(kGeneratePath, Answer{.body = R"({"response":"du -sh ."})"});
  act(NaturalLanguageSearchViewAction::InputCommand);
  EXPECT_EQ(seen->closes, 0) << "nothing to insert: the view stays open";
  editor_event(view_event::Enter{}, "folder size");
  ASSERT_TRUE(wait_for_stage(is_generated));
  // Taken after the suggestion has been announced, so an equal count later means that the click
  // itself announced nothing.
  const std::size_t announcements = platform->accessibility_contents().size();
  act(NaturalLanguageSearchViewAction::InputCommand);
  EXPECT_EQ(seen->inserted, (std::vector<std::string>{"du -sh ."}));
  EXPECT_EQ(seen->closes, 1);
  EXPECT_EQ(platform->accessibility_contents().size(), announcements);
  EXPECT_EQ(usage_events(3), (std::vector<std::string>{
                                 "Generate Natural Language Search",
                                 "Initiate Natural Language Search",
                                 "Quit Natural Language Search",
                             }));
}

// Runs each kind of failure through the same view without closing it between cases. From the
// second case on, Enter is thus pressed in the Error stage, which must allow a new request.
TEST_F(NaturalLanguageSearchViewTest, FailuresShowTheirMessageAndEnterAsksAgain) {
  struct NaturalLanguageFailureCase {
    std::function<void()> arrange;
    std::string prompt;
    const char* message;
    std::size_t requests_sent;
  };
  // The last number tells where the search failed. With 1 the request reached the service and its
  // answer was unusable: a response that is not a string, or a 502 with HTML. With 0 nothing
  // arrived: 501 characters are refused beforehand, the port is closed, or no user is signed in.
  const NaturalLanguageFailureCase cases[] = {
      {[&] { fixture.service.script_path(kGeneratePath, Answer{.body = R"({"response":5})"}); },
       "p", "An error occurred while trying to generate a command. Please try again.", 1},
      {[&] {
         fixture.service.script_path(kGeneratePath,
                                     Answer{.status = 502, .body = "<html>bad gateway</html>"});
       },
       "p", "An error occurred while trying to generate a command. Please try again.", 1},
      {[] {}, std::string(501, 'a'), "Input exceeds character limit. Please try again.", 0},
      {[&] {
         channel::ChannelState::Record record;
         record.server_root_url = base::http::testing::closed_port_url();
         channel::ChannelState::set(record);
       },
       "p", "An error occurred when requesting server. Please try again.", 0},
      {[&] { fixture.api->set_user(std::nullopt); }, "p",
       "An error occurred while trying to generate a command. Please try again.", 0},
  };
  // Each case spoils the service in its own way; this undoes it.
  auto restore = [&] {
    // Puts back the user and the service addresses, but not the scripted answer; cases that reach
    // the service script their own, as does the last request of the test.
    fixture.api->set_user(
        server::testing::SignedInService::user_expiring_in(std::chrono::hours(1)));
    channel::ChannelState::Record record;
    record.server_root_url = fixture.service.url();
    record.firebase_auth_url = fixture.service.url();
    channel::ChannelState::set(record);
  };
  for (const auto& c : cases) {
    restore();
    // The total grows over the cases, so only the growth since this point belongs to the current
    // one.
    const std::size_t before = requests();
    c.arrange();
    editor_event(view_event::Enter{}, c.prompt);
    ASSERT_TRUE(wait_for_stage(is_error)) << c.message;
    EXPECT_EQ(stage(), NaturalLanguageSearchStage{stage::Error{c.message}});
    EXPECT_EQ(last_announcement(),
              std::string("Error occured when generating command: ") + c.message);
    EXPECT_EQ(requests() - before, c.requests_sent) << c.message;
  }
  // After an error the same text is asked again.
  restore();
  fixture.service.script_path(kGeneratePath, Answer{.body = R"({"response":"ls"})"});
  editor_event(view_event::Enter{}, "p");
  ASSERT_TRUE(wait_for_stage(is_generated));
}

// Closing a search must cut it off from its answer, even when that answer arrives while a newer
// search is waiting for its own.
TEST_F(NaturalLanguageSearchViewTest, AnAnswerToAnEarlierSearchIsDropped) {
  struct StaleAnswerCase {
    Answer first;  // answers the search that is closed
    Answer second;
  };
  // The first answer is due after 300 ms and the second after 1500 ms, so the stale one comes
  // first. One case makes it a success and the other a failure, as a late failure must not turn
  // the new search into an error either.
  const StaleAnswerCase cases[] = {
      {Answer{.body = R"({"response":"first"})", .delay = std::chrono::milliseconds(300)},
       Answer{.body = R"({"response":"second"})", .delay = std::chrono::milliseconds(1500)}},
      {Answer{.body = "not json", .delay = std::chrono::milliseconds(300)},
       Answer{.body = R"({"response":"second"})", .delay = std::chrono::milliseconds(1500)}},
  };
  for (const auto& c : cases) {
    fixture.service.script_path(kGeneratePath, c.first);
    editor_event(view_event::Enter{}, "first");
    editor_event(view_event::Escape{}, "first");
    EXPECT_EQ(last_announcement(), "Closed natural language command generation.");
    fixture.service.script_path(kGeneratePath, c.second);
    editor_event(view_event::Enter{}, "second");
    // The first answer lands while the second search is generating.
    ASSERT_TRUE(wait_for_stage(is_generated)) << c.first.body;
    // The wait ends at the first Generated stage, so an accepted stale answer would show up here
    // as the command "first".
    EXPECT_EQ(stage(), (NaturalLanguageSearchStage{stage::Generated{"second", "second"}}))
        << c.first.body;
    // Closes the finished search so that the next case starts a new one.
    act(NaturalLanguageSearchViewAction::Close);
  }
}

// Waits in real time, so this test takes about half a minute even when it passes.
TEST_F(NaturalLanguageSearchViewTest, AServiceSlowerThanThirtySecondsTimesOut) {
  fixture.service.script_path(
      kGeneratePath, Answer{.body = R"({"response":"late"})", .delay = std::chrono::seconds(31)});
  editor_event(view_event::Enter{}, "slow");
  // The wait's bound only needs to pass the service's 31 s: without the timeout the late answer
  // lands first and the stage is never an error. A wider bound keeps a loaded machine from
  // failing the test while the timeout is on its way.
  ASSERT_TRUE(wait_for_stage(is_error, std::chrono::seconds(90)));
  EXPECT_EQ(stage(),
            NaturalLanguageSearchStage{stage::Error{"Request timed out. Please try again."}});
  // A timed-out search records its start and its failure, but no "Generate" event.
  EXPECT_EQ(usage_events(2), (std::vector<std::string>{
                                 "Initiate Natural Language Search",
                                 R"(Natural Language Search Request Failed {"timed_out":true})",
                             }));
}

}  // namespace
}  // namespace vorn::workflows::natural_language_search_view
