/*
 * Plays the platform's part: each test installs the callbacks on a headless platform, calls them
 * directly and looks at what was dispatched, logged, queued or written. Handlers registered by the
 * fixture append to `lifecycles` and `dispatched`, so the expected values also fix the order of
 * events. The clock and the data directory are fixture members read at each call, which lets a
 * test move time or take the directory away after install(). The telemetry queue and the channel
 * state belong to the whole process, so the fixture resets the one and sets the other for every
 * test.
 */
#include "app/startup/lifecycle/lifecycle_callbacks.h"

#include <date/date.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/config/channel_state.h"
#include "app/config/scoped_flag.h"
#include "app/startup/global_actions/global_actions.h"
#include "app/startup/lifecycle/lifecycle_event_arg.h"
#include "app/startup/root_view/root_view_arguments.h"
#include "app/workspace/quake_mode/quake_mode_actions.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "base/test_http_server.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"
#include "ui/core/action_registry.h"
#include "ui/core/test_fixture.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::app_lifecycle {
namespace {

using vuvodo::testing::TestView;

// The base fixture supplies the App, the platform and open_window. Registering handlers is left to
// each test, because some of them check what happens without any.
class LifecycleCallbacksTest : public vuvodo::testing::StoreTest {
 protected:
  // The Stable channel makes "vorn" the accepted URL scheme in these tests. The flush discards
  // events that earlier tests in the process left in the queue.
  LifecycleCallbacksTest() {
    channel::ChannelState::Record record;
    record.channel = channel::Channel::Stable;
    channel::ChannelState::set(record);
    vuvodo::telemetry::flush_events();
  }
  // The callbacks hold the App, whose store holds the platform that holds them.
  void TearDown() override {
    // Empty callbacks break that ring, and this has to happen before the base class tears down its
    // store.
    platform->set_callbacks({});
    StoreTest::TearDown();
  }
  ~LifecycleCallbacksTest() override { vuvodo::telemetry::flush_events(); }

  void install() {
    // The lambdas read `data_directory` and `now` when called, so later changes count.
    // AppFocusInfo is different: it takes `now` at this moment, so a test that needs another
    // starting day sets the clock before install().
    install_lifecycle_callbacks(LifecycleHandles{
        .app = app,
        .platform = platform,
        .resources = resources,
        .application_data_directory = [this]() -> base::Result<std::filesystem::path> {
          // Without a directory the callback gets an error result, as on a system where none can
          // be found.
          if (!data_directory) {
            return base::make_error("no home directory");
          }
          return *data_directory;
        },
        .finish_launching = [this] { dispatched.push_back("launched"); },
        .app_focus = std::make_shared<telemetry::AppFocusInfo>(now),
        .clock = [this] { return now; },
    });
  }

  // Records each dispatch of a global action, and stores the lifecycle as the workspace does.
  void register_global_handlers() {
    app.add_global_action<workspace::LifecycleEventArg>(
        "workspace:app_lifecycle_changed",
        [this](const workspace::LifecycleEventArg& arg, vuvodo::MutableAppContext&) {
          lifecycles.push_back(arg.lifecycle);
          // Storing the value matters as much as recording it: the next callback starts from the
          // channel's lifecycle, and without this write it would start from an outdated one.
          arg.channel.sender.update_without_waiting(
              [&](settings::Lifecycle& value) { value = arg.lifecycle; });
        });
    app.add_global_action<root_view::OpenPath>(
        "root_view:open_new_from_path",
        [this](const root_view::OpenPath& arg, vuvodo::MutableAppContext&) {
          dispatched.push_back("open_new_from_path " + arg.path.string());
        });
    app.add_global_action<GlobalResourceHandles>(
        "root_view:open_new", [this](const GlobalResourceHandles&, vuvodo::MutableAppContext&) {
          dispatched.push_back("open_new");
        });
  }

  // Records what a window's root view receives.
  void register_root_view_handlers() {
    // TestView takes the place of the root view. Each entry starts with the view's name, so a test
    // with several windows can tell which of them received the action.
    app.add_action<TestView, root_view::PaneViewLocator>(
        "root_view:handle_notification_click",
        [this](TestView& view, const root_view::PaneViewLocator& click,
               vuvodo::ViewContext<TestView>&) {
          dispatched.push_back(fmt::format("{} notification_click {} {}", view.name,
                                           click.pane_group_id.value, click.pane_id.value));
          return true;
        });
    app.add_action<TestView, root_view::SessionPath>(
        "root_view:add_session_at_path",
        [this](TestView& view, const root_view::SessionPath& arg, vuvodo::ViewContext<TestView>&) {
          dispatched.push_back(view.name + " add_session_at_path " + arg.path.string());
          return true;
        });
    app.add_action<TestView, root_view::AuthUrl>(
        "root_view:handle_incoming_auth_url",
        [this](TestView& view, const root_view::AuthUrl& arg, vuvodo::ViewContext<TestView>&) {
          dispatched.push_back(view.name + " auth_url " + arg.url);
          return true;
        });
    app.add_action<TestView, std::monostate>(
        "root_view:open_team_settings_menu",
        [this](TestView& view, const std::monostate&, vuvodo::ViewContext<TestView>&) {
          dispatched.push_back(view.name + " open_team_settings_menu");
          return true;
        });
  }

  // The platform's own copy of the callbacks, so the tests call exactly what was installed.
  vuvodo::platform::AppCallbacks& callbacks() { return platform->callbacks(); }

  GlobalResourceHandles resources = vorn::testing::global_resource_handles(
      app, watch::channel(settings::Settings::create(
               {vuvodo::fonts::FamilyId{0}, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
               user_config::VornConfig{})));
  std::optional<std::filesystem::path> data_directory;
  // The callbacks' clock.
  vuvodo::telemetry::UtcDateTime now = vuvodo::telemetry::utc_now();
  std::vector<settings::Lifecycle> lifecycles;
  std::vector<std::string> dispatched;
};

TEST_F(LifecycleCallbacksTest, ResigningAndBecomingActiveFlipOnlyIsInactive) {
  register_global_handlers();
  install();
  const vuvodo::WindowId window{7};
  // Puts window 7 in the channel first. A callback that built its lifecycle from scratch would
  // lose the window and fail the comparisons below.
  resources.lifecycle.sender.update_without_waiting([&](settings::Lifecycle& value) {
    value = settings::Lifecycle{window, false};
  });

  callbacks().on_resign_active();
  callbacks().on_become_active();

  ASSERT_EQ(lifecycles.size(), 2u);
  EXPECT_EQ(lifecycles[0], (settings::Lifecycle{window, true}));
  EXPECT_EQ(lifecycles[1], (settings::Lifecycle{window, false}));
  EXPECT_EQ(*resources.lifecycle.receiver.read(), (settings::Lifecycle{window, false}));
}

TEST_F(LifecycleCallbacksTest, TheActiveWindowComesFromThePlatform) {
  register_global_handlers();
  install();
  const vuvodo::WindowId window{3};
  platform->set_active_window(window);
  // Settles is_inactive as false whatever its default is. That first entry is not compared; the
  // two after it must carry the false along while their window goes from 3 to none.
  callbacks().on_become_active();
  callbacks().on_active_window_changed();
  platform->set_active_window(std::nullopt);
  callbacks().on_active_window_changed();

  ASSERT_EQ(lifecycles.size(), 3u);
  EXPECT_EQ(lifecycles[1], (settings::Lifecycle{window, false}));
  EXPECT_EQ(lifecycles[2], (settings::Lifecycle{std::nullopt, false}));
}

// The system-wide hotkey reaches the global action registered for it, with its argument.
TEST_F(LifecycleCallbacksTest, AGlobalShortcutRunsItsRegisteredAction) {
  install();
  std::vector<int> ran;
  app.add_global_action<int>("test:hotkey", [&](const int& argument, vuvodo::MutableAppContext&) {
    ran.push_back(argument);
  });
  // The shortcut is Ctrl+Alt+Q. The first key press below lacks Alt and must not match, so the
  // argument 7 is recorded once and not twice.
  const vuvodo::Keystroke hotkey{.ctrl = true, .alt = true, .key = "q"};
  app.update([&](vuvodo::MutableAppContext& store) {
    store.register_global_shortcut(hotkey, "test:hotkey", 7);
  });
  callbacks().on_global_shortcut(vuvodo::Keystroke{.ctrl = true, .key = "q"});
  callbacks().on_global_shortcut(hotkey);
  EXPECT_EQ(ran, std::vector<int>{7});
}

// The handlers of these reports are not registered here: each dispatch is logged and dropped.
TEST_F(LifecycleCallbacksTest, ReportsWithoutHandlersDoNothing) {
  install();
  base::LogCapture core("vuvodo::core");
  callbacks().on_finish_launching();
  callbacks().on_screen_changed();
  callbacks().on_os_appearance_changed(true);
  callbacks().on_new_window();
  callbacks().on_window_will_close();
  callbacks().on_window_moved();
  callbacks().on_window_resized();
  callbacks().on_resign_active();
  EXPECT_EQ(dispatched, std::vector<std::string>{"launched"});
  // Of the reports above only resigning publishes a lifecycle; closing, moving and resizing a
  // window just save.
  EXPECT_EQ(core.count("info: no handler for global action workspace:app_lifecycle_changed"), 1u);
  EXPECT_EQ(core.count("info: no handler for global action root_view:open_new"), 1u);
  // The callback does not write the channel itself. With no handler for the action the lifecycle
  // stays at its default.
  EXPECT_EQ(*resources.lifecycle.receiver.read(), settings::Lifecycle{});
}

TEST_F(LifecycleCallbacksTest, ClosingTheLastWindowQuitsAndAnEarlierOneDoesNot) {
  install();
  auto first = open_window("first");
  auto second = open_window("second");
  auto close = [&](const vuvodo::AddedWindow<vuvodo::testing::TestView>& window) {
    // Follows the platform's order: the report comes first, then the window leaves the store, and
    // only run_until_idle() runs the posted check. After the first close the store still holds
    // "second", so the application goes on; after the second it is empty and the application
    // quits.
    callbacks().on_window_will_close();
    app.update(
        [&](vuvodo::MutableAppContext& store) { store.clear_window_state(window.window_id); });
    platform->run_until_idle();
  };
  close(first);
  EXPECT_FALSE(platform->terminated());
  close(second);
  EXPECT_TRUE(platform->terminated());
}

TEST_F(LifecycleCallbacksTest, ANotificationClickReachesTheRootViewOfAnOpenWindowOnly) {
  register_root_view_handlers();
  install();
  auto window = open_window("first");
  // The doubled braces are fmt's escapes for single ones; only the window id is filled in, as the
  // id is not known until the window is open.
  const std::string payload =
      fmt::format(R"({{"BlockOrigin":{{"window_id":{},"pane_group_id":2,"pane_id":3}}}})",
                  window.window_id.value);

  callbacks().on_notification_clicked(payload);
  // Three clicks that must vanish: a window that is not open, no payload at all, and valid JSON
  // whose "BlockOrigin" is a number where the ids should be.
  callbacks().on_notification_clicked(
      R"({"BlockOrigin":{"window_id":999999,"pane_group_id":2,"pane_id":3}})");
  callbacks().on_notification_clicked(std::nullopt);
  callbacks().on_notification_clicked("{\"BlockOrigin\":7}");

  EXPECT_EQ(dispatched, std::vector<std::string>{"first notification_click 2 3"});
}

TEST_F(LifecycleCallbacksTest, ADirectoryUrlAddsASessionOrOpensAWindow) {
  register_global_handlers();
  register_root_view_handlers();
  install();
  // No window is open yet, so the directory gets a new one. The %20 arrives decoded, as a space in
  // the path.
  callbacks().on_open_urls({"file:///tmp/a%20dir"});
  auto window = open_window("main");
  platform->set_active_window(window.window_id);
  // "localhost" counts as this machine, and the active window takes the directory as a new
  // session.
  callbacks().on_open_urls({"file://localhost/tmp"});

  EXPECT_EQ(dispatched, (std::vector<std::string>{"open_new_from_path /tmp/a dir",
                                                  "main add_session_at_path /tmp"}));
}

TEST_F(LifecycleCallbacksTest, EachBadUrlIsLoggedAndTheRestStillRun) {
  register_global_handlers();
  register_root_view_handlers();
  install();
  // Two windows, because a sign-in link goes to every open window and not just to the active one.
  open_window("a");
  open_window("b");
  base::LogCapture log("vorn::util::uri");

  // Seven URLs that are refused, each for its own reason, come before the single good one. Its
  // arrival at the end shows that a refusal does not stop the loop.
  callbacks().on_open_urls({
      "not a url",
      "vorndev://auth/desktop_redirect",
      "vorn://auth/other",
      "vorn:/desktop_redirect",
      "vorn://team/desktop_redirect",
      "vorn://elsewhere/desktop_redirect",
      "file://example.com/tmp",
      "vorn://auth/desktop_redirect?refresh_token=secret",
  });

  EXPECT_EQ(log.count("warning: Unable to parse received url: relative URL without a base"), 1u);
  for (std::string_view line : {
           "error: custom URI is invalid: Received url with unexpected scheme: vorndev ",
           "error: custom URI is invalid: Received url with unexpected path: /other ",
           "error: custom URI is invalid: Received url with no host str",
           "error: custom URI is invalid: Received url with unexpected host: team",
           "error: custom URI is invalid: Received url with unexpected host: elsewhere",
           "error: custom URI is invalid: Received url with unexpected scheme: file ",
       }) {
    EXPECT_EQ(log.count(line), 1u) << line << "\n" << log.text();
  }
  // The token in the accepted link has to reach the windows but must not appear in the log.
  EXPECT_EQ(log.text().find("secret"), std::string::npos) << log.text();
  // Every window, in whatever order the store keeps them.
  std::sort(dispatched.begin(), dispatched.end());
  EXPECT_EQ(dispatched, (std::vector<std::string>{
                            "a auth_url vorn://auth/desktop_redirect?refresh_token=secret",
                            "b auth_url vorn://auth/desktop_redirect?refresh_token=secret"}));
}

TEST_F(LifecycleCallbacksTest, ATeamUrlNeedsItsFlag) {
  register_global_handlers();
  register_root_view_handlers();
  install();
  // The flag is on only while this object lives, so it is a named local that covers both calls. In
  // the test above, without the flag, the same URL is refused for its host.
  const features::testing::ScopedFlag teams(features::FeatureFlag::TeamWorkflows, true);
  // With no window there is nothing to show the menu in: a window is opened, and the menu request
  // is not repeated for it.
  callbacks().on_open_urls({"vorn://team/desktop_redirect"});
  auto window = open_window("main");
  callbacks().on_open_urls({"vorn://team/desktop_redirect"});
  EXPECT_EQ(dispatched, (std::vector<std::string>{"open_new", "main open_team_settings_menu"}));
}

// The parameter is the number of events queued before the quit.
class WillTerminateTest : public LifecycleCallbacksTest,
                          public ::testing::WithParamInterface<int> {};

TEST_P(WillTerminateTest, KeepsAtMostTwentyEventsInAPrivateFile) {
  const int queued = GetParam();
  base::TempDir directory;
  data_directory = directory.path();
  install();
  for (int i = 0; i < queued; ++i) {
    vuvodo::telemetry::record_event("user", "event " + std::to_string(i), std::nullopt,
                                    vuvodo::telemetry::utc_now());
  }
  base::LogCapture telemetry_log("vorn::server::telemetry_api");
  base::LogCapture log("vorn::app_lifecycle");

  // The application never gained focus here, so the quit adds no focus event and the count depends
  // on the queued events alone.
  callbacks().on_will_terminate();

  const auto file = directory.path() / "telemetry_events.json";
  std::ifstream in(file);
  const auto messages = nlohmann::json::parse(in);
  ASSERT_TRUE(messages.is_array());
  EXPECT_EQ(messages.size(), static_cast<size_t>(std::min(queued, 20)));
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type: reading and writing for the owner,
  // nothing for anyone else.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Only more than are kept is told, once.
  EXPECT_EQ(telemetry_log.count("error: More telemetry events in queue than the limit to persist"),
            queued > 20 ? 1u : 0u);
  EXPECT_EQ(log.count("info: Successfully wrote telemetry events to disk"), 1u);
  // The quit empties the queue even when it keeps only a part: with 25 events, the five beyond the
  // limit are gone as well.
  EXPECT_TRUE(vuvodo::telemetry::flush_events().empty());
}

// 20 is the largest queue that is kept whole and logs no error; 25 is past the limit.
INSTANTIATE_TEST_SUITE_P(QueuedEvents, WillTerminateTest, ::testing::Values(20, 25));

TEST_F(LifecycleCallbacksTest, FocusTimeIsReportedForTheDayThatEndedAndAtQuit) {
  using namespace std::chrono_literals;
  const vuvodo::telemetry::UtcDateTime midnight(date::sys_days(date::year{2026} / 12 / 28));
  // Set before install() so that the focus record begins at 21:00 on the day before.
  now = midnight - 3h;
  server::User user{server::UserToken(server::UserTokenInner{}),
                    base::Secret("refresh"),
                    "focused-user",
                    {},
                    true};
  // The reports are recorded under the signed-in user's local id, "focused-user".
  resources.server_api->set_user(user);
  install();
  auto focus = [&](std::chrono::nanoseconds at, bool active) {
    now = midnight + at;
    if (active) {
      callbacks().on_become_active();
    } else {
      callbacks().on_resign_active();
    }
  };
  // 22:00 to 23:00 gives the first day 3600 seconds. The second period, 23:30 to 00:30, crosses
  // midnight and counts whole for the new day, which makes 3600 again. Losing focus at 00:30
  // reports the old day, and the quit at 02:00 reports the new one.
  focus(-2h, true);
  focus(-1h, false);
  focus(-30min, true);
  focus(30min, false);  // after midnight: the day before is reported without this period
  now = midnight + 2h;
  callbacks().on_will_terminate();
  std::vector<std::pair<double, vuvodo::telemetry::UtcDateTime>> reported;
  // No data directory is set, so the quit left the events in the queue and they can be read here.
  for (const auto& event : vuvodo::telemetry::flush_events()) {
    const auto* track = std::get_if<vuvodo::telemetry::Track>(&event.inner);
    // Other kinds of events may share the queue, so only the focus reports are picked out.
    if (track == nullptr || track->name != "Daily App Focus Duration (seconds)") continue;
    EXPECT_EQ(track->user_id, "focused-user");
    reported.emplace_back(track->payload->get<double>(), event.timestamp);
  }
  // Each report is stamped with the start of its day, not with the time it was made.
  EXPECT_EQ(reported, (std::vector<std::pair<double, vuvodo::telemetry::UtcDateTime>>{
                          {3600.0, midnight - 24h}, {3600.0, midnight}}));
}

TEST_F(LifecycleCallbacksTest, WillTerminateWithoutADataDirectoryWritesNothing) {
  install();
  vuvodo::telemetry::record_event("user", "event", std::nullopt, vuvodo::telemetry::utc_now());
  callbacks().on_will_terminate();
  // Nothing to write to; the queue is left as it was.
  EXPECT_EQ(vuvodo::telemetry::flush_events().size(), 1u);
}

// What one quit kept is offered once: the start removes the file whatever the upload did.
TEST_F(LifecycleCallbacksTest, StartUpRemovesTheUnsentEventsWhateverTheUploadDid) {
  struct Case {
    const char* name;
    int status;                  // the service's answer
    bool service = true;         // none configured: nothing can be sent
    const char* file = nullptr;  // written instead of the quit's
    // How many requests the service should see after the first flush, and still after the second.
    std::size_t requests;
  };
  // A refused batch counts as one request. "[1]" parses as JSON but holds no event, so nothing is
  // sent, yet the file must go all the same.
  for (const Case& c :
       {Case{"sent", 200, true, nullptr, 1}, Case{"refused", 500, true, nullptr, 1},
        Case{"no service", 200, false, nullptr, 0}, Case{"not messages", 200, true, "[1]", 0}}) {
    SCOPED_TRACE(c.name);
    base::http::testing::TestHttpServer server;
    server.answer("/v1/batch", base::http::testing::Answer{.status = c.status});
    channel::ChannelState::Record record;
    record.channel = channel::Channel::Stable;
    // Without a URL the upload has no destination, which makes up the "no service" case.
    if (c.service) record.segment_url = server.url();
    record.segment_write_key = base::Secret("key");
    channel::ChannelState::set(record);
    base::TempDir directory;
    data_directory = directory.path();
    // Each round installs anew, and the new callbacks replace those of the round before.
    install();
    vuvodo::telemetry::record_event("user", "event", std::nullopt, vuvodo::telemetry::utc_now());
    callbacks().on_will_terminate();
    const auto file = directory.path() / "telemetry_events.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Replaces what the quit wrote, so the flush meets content it cannot send.
    if (c.file != nullptr) directory.write("telemetry_events.json", c.file);

    const telemetry::TelemetryApi api;
    flush_persisted_events(api, directory.path());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(server.requests().size(), c.requests);
    // Stands for the next start: the file is gone, so the number of requests must not grow.
    flush_persisted_events(api, directory.path());
    EXPECT_EQ(server.requests().size(), c.requests) << "sent twice";
  }
}

TEST_F(LifecycleCallbacksTest, AFailedWriteIsLogged) {
  // A path below a plain file cannot be created by any user, so the write fails even when the
  // tests run with full rights.
  base::TempDir directory;
  // A plain file where the directory should be.
  data_directory = directory.write("not_a_directory", "x");
  install();
  base::LogCapture log("vorn::app_lifecycle");
  callbacks().on_will_terminate();
  // Exactly one line: a failed write must not be followed by the success message.
  ASSERT_EQ(log.lines().size(), 1u);
  // rfind from position 0 is a prefix test; the rest of the line is the error's own text and is
  // left open.
  EXPECT_EQ(log.lines()[0].rfind("error: Failed to write telemetry events to disk ", 0), 0u)
      << log.text();
}

}  // namespace
}  // namespace vorn::app_lifecycle
