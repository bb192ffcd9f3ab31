// The sign-in screen on the headless platform: which page each control opens, the key that
// signs up, and what it counts against the loopback service's analytics endpoint.

#include "app/startup/auth/auth_view_body.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "app/config/channel_state.h"
#include "app/config/test_loopback_channel.h"
#include "app/widgets/testing/widget_fixture.h"
#include "tools/test_service/test_service.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::auth {
namespace {

using Host = widget_testing::Host<AuthViewBody, AuthViewBodyAction>;

// The channel and the view are set up separately, so a test can open the screen with no service,
// or change channel while it is showing. `host` and `body` are empty until open() has run, and
// act() dereferences `body`, so open() has to come first.
class AuthViewBodyTest : public widget_testing::WidgetTest {
 protected:
  // The channel record belongs to the whole process. Clearing it keeps one test's loopback address
  // from reaching the next, which the test without a service relies on.
  ~AuthViewBodyTest() override { channel::ChannelState::set({}); }

  // Can be called before or after open(), and repeatedly: the first test switches channel between
  // actions on one open view.
  void configure(channel::Channel channel) {
    channel::testing::use_loopback_service(channel, service.url());
  }

  // Opens the window, then takes the body's handle from the host's `widget` field, which exists
  // only once the host view does. The body is focused so that a key press such as enter reaches
  // it, and pending work is run before the test goes on.
  void open() {
    init_auth_view_body(app);
    host = open_host<AuthViewBody, AuthViewBodyAction>(
        [&](vuvodo::ViewContext<Host>& cx) {
          return cx.add_typed_action_view<AuthViewBody>([&](AuthViewBody::Cx& body_cx) {
            return AuthViewBody::create(settings.receiver, server_api, body_cx);
          });
        },
        {324, 495});
    body = *app.update([&](vuvodo::MutableAppContext& s) { return s.view(*host).widget; });
    focus(*body);
    platform->run_until_idle();
  }

  template <typename F>
  auto read(F f) {
    return app.update([&](vuvodo::MutableAppContext& store) { return f(store.view(*host)); });
  }

  // Hands the action straight to the view, without a key or a click, and runs the platform until
  // idle so that callers can check the effects on return.
  void act(AuthViewBodyAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      store.update_view(
          *body, [&](AuthViewBody& view, AuthViewBody::Cx& cx) { view.handle_action(action, cx); });
    });
    platform->run_until_idle();
  }

  // Polls until `done` holds or ten seconds have passed since the call. Use it for work that ends
  // on another thread or at the loopback service, which run_until_idle() alone is not relied on to
  // cover here.
  bool wait_for(const std::function<bool()>& done) {
    return platform->run_until(
        [&] {
          // The short sleep before each check gives other threads time to run instead of spinning
          // on the predicate.
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return done();
        },
        std::chrono::steady_clock::now() + std::chrono::seconds(10));
  }

  // The names and payloads of the tracked events the analytics endpoint received, in order.
  std::vector<std::string> tracked() const {
    std::vector<std::string> out;
    for (const std::string& text : service.analytics_batches()) {
      // With exceptions turned off, malformed text parses to a discarded value, which is not an
      // object and is skipped. The object check must come first, because a string key cannot index
      // other kinds of value. A missing "batch" key reads as null and is skipped too.
      auto batch = nlohmann::json::parse(text, nullptr, false);
      if (!batch.is_object() || !batch["batch"].is_array()) continue;
      for (const auto& message : batch["batch"]) {
        if (message.value("type", "") != "track") continue;
        std::string line = message.value("event", "");
        // The payload is appended as JSON, so a string keeps its quotes: the event "Auth: Toggle
        // Common Questions" with payload open gives `Auth: Toggle Common Questions "open"`. A
        // missing or null payload leaves the bare name.
        if (message.contains("properties") && message["properties"].contains("payload") &&
            !message["properties"]["payload"].is_null()) {
          line += " " + message["properties"]["payload"].dump();
        }
        out.push_back(line);
      }
    }
    return out;
  }

  test_service::TestService service;
  std::shared_ptr<server::ServerApi> server_api = std::make_shared<server::ServerApi>();
  std::optional<vuvodo::ViewHandle<Host>> host;
  std::optional<vuvodo::ViewHandle<AuthViewBody>> body;
};

// `path` is what follows the service's address, up to but not including the `&state=` parameter,
// whose value differs on each opening.
struct SignInPageCase {
  channel::Channel channel;
  AuthViewBodyAction action;
  std::string path;
};

TEST_F(AuthViewBodyTest, SignInAndSignUpOpenTheServicePageWithTheChannelsScheme) {
  const SignInPageCase cases[] = {
      {channel::Channel::Dev, body_action::Login{}, "/login/remote?scheme=vorndev"},
      {channel::Channel::Stable, body_action::Signup{},
       "/signup/remote?scheme=vorn&public_beta=true"},
      {channel::Channel::Local, body_action::Login{}, "/login/remote?scheme=vornlocal"},
  };
  open();
  // The same view serves all cases, so opened_urls() grows by one page per turn and the newest is
  // at the back.
  for (const SignInPageCase& c : cases) {
    SCOPED_TRACE(c.path);
    configure(c.channel);
    const std::vector<std::string> events = logged([&] { act(c.action); });
    ASSERT_FALSE(platform->opened_urls().empty());
    // Each page carries a fresh state that its redirect must bring back.
    const std::string opened = platform->opened_urls().back();
    const std::string prefix = service.url() + c.path + "&state=";
    // rfind with position 0 can match only at the start, so this is a prefix test: it gives 0 on a
    // match and npos otherwise.
    ASSERT_EQ(opened.rfind(prefix, 0), 0u) << opened;
    // The state is random, so only its length is checked: 16 bytes written as 32 hex digits.
    EXPECT_EQ(opened.size(), prefix.size() + 32) << opened;
    EXPECT_THAT(events, ::testing::ElementsAre("event SignInPageOpened"))
        << "the parent may now take the page's redirect";
  }
}

// Leaves out configure() on purpose: with an empty channel record, the login action must neither
// open a page nor emit the event that tells the parent to expect a redirect.
TEST_F(AuthViewBodyTest, WithoutAServiceNothingOpensAndNoRedirectIsAwaited) {
  open();
  const std::vector<std::string> events = logged([&] { act(body_action::Login{}); });
  EXPECT_TRUE(platform->opened_urls().empty());
  EXPECT_THAT(events, ::testing::IsEmpty());
}

TEST_F(AuthViewBodyTest, EnterSignsUpAndTheSignInLinkSignsIn) {
  configure(channel::Channel::Dev);
  open();
  // Discards events already in the process's queue, so that a login event from earlier cannot
  // satisfy the search below.
  vuvodo::telemetry::flush_events();
  press("enter");
  platform->run_until_idle();
  ASSERT_EQ(platform->opened_urls().size(), 1u);
  EXPECT_EQ(platform->opened_urls()[0].rfind(
                service.url() + "/signup/remote?scheme=vorndev&public_beta=true&state=", 0),
            0u);
  click_saved("auth_view_body:sign_in");
  platform->run_until_idle();
  ASSERT_EQ(platform->opened_urls().size(), 2u);
  EXPECT_EQ(
      platform->opened_urls()[1].rfind(service.url() + "/login/remote?scheme=vorndev&state=", 0),
      0u);
  // Signing up is sent at once; signing in waits in the queue with the user and time of the
  // click.
  ASSERT_TRUE(wait_for([&] { return !tracked().empty(); }));
  EXPECT_THAT(tracked(), ::testing::ElementsAre("Sign Up Button Clicked in App"));
  std::vector<vuvodo::telemetry::Event> queued;
  // Moves newly queued events into `queued`, which outlives the call, so an event picked up by one
  // poll is still found by the next. Growing the vector can invalidate iterators and pointers from
  // earlier calls.
  auto queued_login = [&] {
    for (auto& event : vuvodo::telemetry::flush_events()) queued.push_back(std::move(event));
    return std::find_if(queued.begin(), queued.end(), [](const vuvodo::telemetry::Event& e) {
      const auto* track = std::get_if<vuvodo::telemetry::Track>(&e.inner);
      return track && track->name == "Log In Button Clicked in App";
    });
  };
  ASSERT_TRUE(wait_for([&] { return queued_login() != queued.end(); }));
  // Points into `queued`, so it stays valid only while queued_login() is not called again.
  const auto* login = std::get_if<vuvodo::telemetry::Track>(&queued_login()->inner);
  EXPECT_EQ(login->user_id, server_api->user_id());
}

TEST_F(AuthViewBodyTest, TheCommonQuestionsPanelOpensPagesAndCountsEachStep) {
  configure(channel::Channel::Dev);
  open();
  click_saved("auth_view_body:common_questions");
  platform->run_until_idle();
  EXPECT_TRUE(app.update([&](auto& s) { return s.view(*body).faq_overlay_open(); }));
  // The fourth question is the feedback form's, not the privacy page's.
  click_saved("auth_view_body:question:3");
  platform->run_until_idle();
  ASSERT_EQ(platform->opened_urls().size(), 1u);
  // The index in the control's name counts from zero in the order of kCommonQuestions, so 3 is
  // OtherIssues.
  EXPECT_EQ(platform->opened_urls()[0], question_page(CommonQuestion::OtherIssues));
  EXPECT_THAT(std::string(question_page(CommonQuestion::OtherIssues)),
              ::testing::Not(::testing::HasSubstr("privacy")));
  click_saved("auth_view_body:close");
  platform->run_until_idle();
  EXPECT_FALSE(app.update([&](auto& s) { return s.view(*body).faq_overlay_open(); }));
  ASSERT_TRUE(wait_for([&] { return tracked().size() == 3; }));
  // Opening the panel, following a question and closing the panel each count once. The order in
  // which they reach the endpoint is left unchecked.
  EXPECT_THAT(tracked(), ::testing::UnorderedElementsAre(
                             R"(Auth: Toggle Common Questions "open")",
                             R"(Auth Common Question Clicked in App "other_issues")",
                             R"(Auth: Toggle Common Questions "close")"));
}

}  // namespace
}  // namespace vorn::auth
