/*
 * Checks the action table, window opening and the update poll with FakeRoot, a view that appends a
 * line to one shared log for what it is told to do, so a test compares that log with the calls it
 * expects. RootViewActionsTest registers the actions, opens one window and dispatches by name;
 * UpdatePollTest adds polling, with time moved by the platform's clock and checks answered by
 * ScriptedUpdater. Windows a test opens through actions have to be gathered with collect_windows
 * before it ends, since TearDown closes only the ones in platform_windows.
 */
#include "app/startup/root_view/root_view_init.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup/root_view/update_poll.h"
#include "app/workspace/persistence/initialize.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"
#include "ui/core/test_fixture.h"
#include "ui/elements/empty.h"

namespace vorn::root_view {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vuvodo::platform::WindowCommand;

using Log = std::shared_ptr<std::vector<std::string>>;

// Each root view records what reaches it here.
Log& root_log() {
  // A static, because FakeRoot::create is called without anything of the test's own to write to.
  // It outlives every test, so SetUp has to empty it.
  static Log log = std::make_shared<std::vector<std::string>>();
  return log;
}

// Answers each check with the next scripted result, then with no update.
class ScriptedUpdater final : public autoupdate::Updater {
 public:
  autoupdate::AutoupdateState get_update_state() const override {
    return autoupdate::AutoupdateState::NoUpdate;
  }
  void relaunch_for_update() override {}
  autoupdate::UpdateCheckResult check_for_update() override {
    std::lock_guard lock(mutex_);
    // Counted before the script is looked at, so checks() includes the checks that find it empty.
    ++checks_;
    // An UpdateReady without an installed version means no update: take_update_check logs it as
    // "no update".
    if (script_.empty()) return autoupdate::UpdateReady{};
    autoupdate::UpdateCheckResult next = std::move(script_.front());
    script_.erase(script_.begin());
    return next;
  }
  void script(std::vector<autoupdate::UpdateCheckResult> results) {
    std::lock_guard lock(mutex_);
    script_ = std::move(results);
  }
  int checks() {
    std::lock_guard lock(mutex_);
    return checks_;
  }

 private:
  // Each access to the two fields below holds this lock, so a check may run on another thread
  // while the test waits on checks().
  std::mutex mutex_;
  std::vector<autoupdate::UpdateCheckResult> script_;
  int checks_ = 0;
};

// The least root view: it shows a workspace or not, and records every call.
struct FakeRoot {
  using Event = int;
  static std::string_view ui_name() { return "RootView"; }
  // Runs only for windows that the actions open. The fixture builds its own view directly, so its
  // window leaves no "created" line in the log.
  static FakeRoot create(GlobalResourceHandles, workspace::NewWorkspaceSource source,
                         vuvodo::ViewContext<FakeRoot>&) {
    namespace src = workspace::new_workspace_source;
    // Stands when the source is none of the three below, which is the Empty case.
    std::string created = "created empty";
    if (const auto* path = std::get_if<src::Path>(&source)) {
      created = "created " + (path->directory ? path->directory->string() : "without path");
    } else if (const auto* restored = std::get_if<src::Restored>(&source)) {
      // front() needs a saved window with at least one tab; both helpers that build saved windows
      // add one.
      created = "restored " + restored->window->tabs.front().custom_title.value_or("?");
    } else if (const auto* tabs = std::get_if<src::Template>(&source)) {
      created = fmt::format("template of {} tabs", tabs->tabs.size());
    }
    root_log()->push_back(created);
    // Has neither updater nor poll gate, so such a view must not be polled: update_poll_gate()
    // would dereference null.
    return FakeRoot{};
  }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return vuvodo::boxed(vuvodo::Empty());
  }

  bool sign_out(vuvodo::ViewContext<FakeRoot>&) { return record("sign out"); }
  bool take_stored_user(vuvodo::ViewContext<FakeRoot>&) { return record("stored user"); }
  bool handle_incoming_auth_url(const AuthUrl& url, vuvodo::ViewContext<FakeRoot>&) {
    return record("auth " + url.url);
  }
  bool open_team_settings_menu(vuvodo::ViewContext<FakeRoot>&) { return record("team settings"); }
  bool handle_notification_click(const PaneViewLocator& pane, vuvodo::ViewContext<FakeRoot>&) {
    return record(fmt::format("notification {}", pane.pane_id.value));
  }
  bool has_workspace() const { return workspace; }
  void add_tab_with_path(std::optional<std::filesystem::path> path,
                         vuvodo::ViewContext<FakeRoot>&) {
    record("tab " + (path ? path->string() : std::string("without path")));
  }
  void focus_pane(const PaneViewLocator& pane, vuvodo::ViewContext<FakeRoot>&) {
    record(fmt::format("focus pane {} of {}", pane.pane_id.value, pane.pane_group_id.value));
  }
  std::shared_ptr<autoupdate::Updater> updater() const { return updater_; }
  autoupdate::UpdatePollGate& update_poll_gate() const { return *poll_gate_; }
  std::shared_ptr<server::ServerApi> server_api() const { return nullptr; }
  void take_update_check(const autoupdate::UpdateCheckResult& result,
                         vuvodo::ViewContext<FakeRoot>&) {
    // Tested first, so without a workspace a failed check is logged as "dropped" too.
    if (!workspace) {
      record("dropped");
    } else if (!result) {
      record("update error");
    } else {
      record(result->installed ? "update " + result->installed->version : "no update");
    }
  }
  void take_server_time(std::shared_ptr<const server::ServerTime>, vuvodo::ViewContext<FakeRoot>&) {
    record("server time");
  }

  // Returns true so that the action methods can hand it on as their own result, which the tests
  // see as a handled dispatch.
  bool record(std::string what) const {
    root_log()->push_back(std::move(what));
    return true;
  }

  // The tests fill these three by position, as in FakeRoot{true, updater, poll_gate}, so their
  // order matters.
  bool workspace = true;
  std::shared_ptr<autoupdate::Updater> updater_;
  std::shared_ptr<autoupdate::UpdatePollGate> poll_gate_;
};

class RootViewActionsTest : public vuvodo::testing::StoreTest {
 protected:
  void SetUp() override {
    root_log()->clear();
    init<FakeRoot>(app);
    auto added = app.add_window<FakeRoot>(vuvodo::platform::WindowStyle::Normal,
                                          [&](vuvodo::ViewContext<FakeRoot>&) {
                                            return FakeRoot{true, updater, poll_gate};
                                          });
    window_id = added.window_id;
    root = added.root_view;
    // The fixture's window goes in first; commands() and the test that closes it rely on front().
    platform_windows.push_back(added.platform_window);
  }
  void TearDown() override {
    // The quake state belongs to the process, not to the app, so a test that sets it would
    // otherwise affect the next one.
    quake_mode::set_quake_mode(quake_mode::QuakeModeNoWindow{});
    for (auto& window : platform_windows) headless(*window).close();
    StoreTest::TearDown();
  }

  // The windows a test opened, closed with the fixture's.
  void collect_windows() {
    // Call this once per test: a second call would add the same windows again. The fixture's
    // window is passed over because SetUp already added it.
    for (vuvodo::WindowId id : app.window_ids()) {
      if (id == window_id) continue;
      app.update([&](vuvodo::MutableAppContext& store) {
        if (auto window = store.windows.at(id).platform_window.lock()) {
          platform_windows.push_back(window);
        }
      });
    }
  }
  GlobalResourceHandles handles() const {
    return vorn::testing::global_resource_handles(app, watch::channel(settings::Settings{}));
  }
  template <typename T>
  bool dispatch(std::string_view name, T argument) {
    return app.update([&](vuvodo::MutableAppContext& store) {
      const std::vector<vuvodo::EntityId> chain{root->id()};
      vuvodo::AnyBox box = vuvodo::AnyBox::make(std::move(argument));
      return store.dispatch_action(window_id, chain, name, box.as_ref(), spdlog::level::info);
    });
  }
  void set_workspace(bool shown) {
    app.update([&](vuvodo::MutableAppContext& store) {
      root->update(store,
                   [&](FakeRoot& view, vuvodo::ViewContext<FakeRoot>&) { view.workspace = shown; });
    });
  }
  std::vector<WindowCommand> commands() {
    // Work still queued may raise the window, so it runs first. The list grows over the test, so
    // compare it with an earlier size where commands came before.
    platform->run_until_idle();
    return headless(*platform_windows.front()).commands();
  }

  std::shared_ptr<ScriptedUpdater> updater = std::make_shared<ScriptedUpdater>();
  std::shared_ptr<autoupdate::UpdatePollGate> poll_gate =
      std::make_shared<autoupdate::UpdatePollGate>();
  vuvodo::WindowId window_id{0};
  std::optional<vuvodo::ViewHandle<FakeRoot>> root;
  std::vector<std::shared_ptr<vuvodo::platform::Window>> platform_windows;
};

TEST_F(RootViewActionsTest, GlobalActionsRunOnlyWithTheirArgumentType) {
  base::LogCapture errors("vuvodo::core");
  for (std::string_view name :
       {"root_view:open_from_restored", "root_view:open_new", "root_view:open_new_from_path",
        "root_view:open_launch_config", "root_view:toggle_quake_mode_window",
        "root_view:update_quake_mode_state",
        "root_view:fit_quake_mode_window_within_active_screen"}) {
    app.dispatch_global_action(name, std::string("wrong"));
    EXPECT_EQ(errors.count(fmt::format("error: Could not downcast argument for action {}", name)),
              1u);
  }
  EXPECT_THAT(*root_log(), IsEmpty()) << "no window was opened";
}

// A saved window whose first tab is titled `name`.
app_state::WindowSnapshot saved(std::string name, bool quake_mode = false) {
  app_state::WindowSnapshot window;
  window.tabs.push_back(
      app_state::TabSnapshot{.custom_title = std::move(name), .root = {}, .color = {}});
  window.quake_mode = quake_mode;
  return window;
}

TEST_F(RootViewActionsTest, RestoringOpensTheSavedWindowsWithTheActiveOneLast) {
  struct Case {
    const char* name;
    std::optional<app_state::AppState> restored;
    bool restore_session;
    std::vector<std::string> opened;
  };
  // Index 1 makes B the active window: A and C are opened in their saved order and B after them.
  app_state::AppState three{.windows = {saved("A"), saved("B"), saved("C")},
                            .active_window_index = 1};
  // The hotkey window is the exception. Moving the active window last would give A then Q, but Q
  // is expected first, so the ordinary window A is the last to open.
  app_state::AppState quake_active{.windows = {saved("Q", true), saved("A")},
                                   .active_window_index = 0};
  // With restoration off, an empty state or no state at all, one empty window opens, so the start
  // still shows a window.
  const Case cases[] = {
      {"saved windows", three, true, {"restored A", "restored C", "restored B"}},
      {"restoration off", three, false, {"created empty"}},
      {"nothing saved", app_state::AppState{}, true, {"created empty"}},
      {"unreadable database", std::nullopt, true, {"created empty"}},
      {"an active hotkey window", quake_active, true, {"restored Q", "restored A"}},
  };
  for (const Case& c : cases) {
    root_log()->clear();
    settings::Settings settings;
    settings.restore_session = c.restore_session;
    app.dispatch_global_action(
        "root_view:open_from_restored",
        OpenFromRestoredArg{vorn::testing::global_resource_handles(app, watch::channel(settings)),
                            c.restored});
    EXPECT_EQ(*root_log(), c.opened) << c.name;
  }
  // Only the last case restores a hotkey window, so the state read here is the one it left.
  const auto quake = quake_mode::quake_mode_state();
  ASSERT_TRUE(std::holds_alternative<quake_mode::QuakeModeHidden>(quake))
      << "a restored hotkey window opens hidden";
  collect_windows();
}

// The same start-up cases, with the state written to and read back from the session database
// file as a real start does it.
TEST_F(RootViewActionsTest, RestoringReadsTheSavedWindowsFromTheDatabaseFile) {
  auto window_named = [](const char* name, char uuid) {
    app_state::WindowSnapshot window;
    window.tabs.push_back(app_state::TabSnapshot{
        .custom_title = name,
        .root = {app_state::PaneLeafSnapshot{
            .uuid = {std::string(16, uuid)}, .cwd = std::nullopt, .is_active = true}},
        .color = {}});
    return window;
  };
  struct Case {
    const char* name;
    bool damaged_file;
    bool restore_session;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"saved windows", false, true, {"restored A", "restored C", "restored B"}},
      {"restoration off", false, false, {"created empty"}},
      {"unreadable database", true, true, {"created empty"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    base::TempDir data;
    // Used for writing and again for reading, as two runs of the program would. Its
    // restore_session answers true in every case, so the case with restoration off rests on the
    // setting given to the action.
    auto open_database = [&] {
      return sqlite::initialize(
          sqlite::InitializeArgs{.data_directory = data.path(),
                                 .record_usage_event = [](std::string_view, std::string) {},
                                 .restore_session = [] { return true; }});
    };
    if (c.damaged_file) {
      // Bytes of one value lack the header that begins every SQLite database, so the file cannot
      // be opened as one.
      data.write("vorn.sqlite", std::string(4096, '\x5a'));
    } else {
      sqlite::Initialized first = open_database();
      ASSERT_TRUE(first.writer);
      ASSERT_TRUE(first.writer->sender().send(sqlite::SaveAppState{app_state::AppState{
          .windows = {window_named("A", 'a'), window_named("B", 'b'), window_named("C", 'c')},
          .active_window_index = 1}}));
      // The save is only handed to the writer by send(); finish() has to come before the file is
      // opened again, or the second open might read a state without it.
      first.writer->finish();
    }
    sqlite::Initialized read = open_database();
    std::optional<app_state::AppState> restored;
    // With no data, restored stays empty and the action gets the same argument as for a database
    // that could not be read.
    if (read.data) restored = read.data->app_state;
    if (read.writer) read.writer->finish();

    root_log()->clear();
    settings::Settings settings;
    settings.restore_session = c.restore_session;
    app.dispatch_global_action(
        "root_view:open_from_restored",
        OpenFromRestoredArg{testing::global_resource_handles(app, watch::channel(settings)),
                            restored});
    EXPECT_EQ(*root_log(), c.opened);
  }
  collect_windows();
}

TEST_F(RootViewActionsTest, TheHotkeyIsRegisteredOnlyWithASavedStateAndQuakeModeOn) {
  settings::Settings settings;
  settings.quake_mode_enabled = true;
  settings.quake_mode_settings.keybinding = vuvodo::Keystroke{.ctrl = true, .key = "`"};
  auto shortcuts = [&] {
    return app.update(
        [](vuvodo::MutableAppContext& store) { return store.global_shortcuts.size(); });
  };
  // Quake mode is on and a key is set, so the missing state is the only reason left for no
  // shortcut.
  app.dispatch_global_action(
      "root_view:open_from_restored",
      OpenFromRestoredArg{vorn::testing::global_resource_handles(app, watch::channel(settings)),
                          std::nullopt});
  EXPECT_EQ(shortcuts(), 0u) << "not when the database could not be read";
  // The same settings with a state that was read but lists no window: an empty AppState is enough
  // to register the key.
  app.dispatch_global_action(
      "root_view:open_from_restored",
      OpenFromRestoredArg{vorn::testing::global_resource_handles(app, watch::channel(settings)),
                          app_state::AppState{}});
  EXPECT_EQ(shortcuts(), 1u);
  collect_windows();
}

TEST_F(RootViewActionsTest, ALaunchConfigurationOpensOneWindowPerTemplate) {
  // Two windows; the resize gives the first two tabs and leaves the second with none, hence
  // "template of 2 tabs" and "template of 0 tabs".
  launch_config::LaunchConfig two{"Dev box", {{}, {}}};
  two.windows[0].tabs.resize(2);
  app.dispatch_global_action("root_view:open_launch_config", OpenLaunchConfigArg{handles(), two});
  // A configuration that lists no windows still opens one, an empty one.
  app.dispatch_global_action("root_view:open_launch_config",
                             OpenLaunchConfigArg{handles(), {"Empty", {}}});
  EXPECT_THAT(*root_log(),
              ElementsAre("template of 2 tabs", "template of 0 tabs", "created empty"));
  collect_windows();
}

TEST_F(RootViewActionsTest, NewWindowsGetTheirPathOnlyWhenItIsADirectory) {
  const std::filesystem::path directory = std::filesystem::temp_directory_path();
  const std::filesystem::path file = directory / "vorn_root_view_test_file";
  // The temporary stream closes at the end of the statement, so the file is complete before any
  // action looks at it.
  std::ofstream(file) << "x";
  const std::size_t windows_before = app.window_ids().size();

  app.dispatch_global_action("root_view:open_new", handles());
  app.dispatch_global_action("root_view:open_new_from_path", OpenPath{handles(), directory});
  app.dispatch_global_action("root_view:open_new_from_path", OpenPath{handles(), file});
  app.dispatch_global_action("root_view:open_new_from_path",
                             OpenPath{handles(), directory / "no such directory"});
  EXPECT_THAT(*root_log(), ElementsAre("created empty", "created " + directory.string(),
                                       "created without path", "created without path"));
  EXPECT_EQ(app.window_ids().size(), windows_before + 4);
  std::filesystem::remove(file);
  collect_windows();
}

TEST_F(RootViewActionsTest, WindowActionsReachTheRootViewWithTheirArgumentType) {
  const PaneViewLocator pane{vuvodo::EntityId{4}, vuvodo::EntityId{5}};
  // Five of the seven window actions go straight to a method of the view. The other two also act
  // on the window and have tests of their own.
  EXPECT_TRUE(dispatch("root_view:sign_out", std::monostate{}));
  EXPECT_TRUE(dispatch("root_view:stored_user_restored", std::monostate{}));
  EXPECT_TRUE(dispatch("root_view:handle_incoming_auth_url", AuthUrl{"vorn://auth/x"}));
  EXPECT_TRUE(dispatch("root_view:open_team_settings_menu", std::monostate{}));
  EXPECT_TRUE(dispatch("root_view:handle_notification_click", pane));
  EXPECT_THAT(*root_log(), ElementsAre("sign out", "stored user", "auth vorn://auth/x",
                                       "team settings", "notification 5"));

  root_log()->clear();
  base::LogCapture errors("vuvodo::core");
  for (std::string_view name :
       {"root_view:sign_out", "root_view:stored_user_restored",
        "root_view:handle_incoming_auth_url", "root_view:open_team_settings_menu",
        "root_view:handle_notification_click", "root_view:add_session_at_path",
        "root_view:handle_pane_navigation_event"}) {
    // An int fits none of the argument types. The false result shows the dispatch was refused
    // before the view was called.
    EXPECT_FALSE(dispatch(name, 7)) << name;
    EXPECT_EQ(errors.count(fmt::format("error: Could not downcast argument for action {}", name)),
              1u);
  }
  EXPECT_THAT(*root_log(), IsEmpty());
}

TEST_F(RootViewActionsTest, ASessionAtAPathOpensATabOnlyOnceTheWorkspaceExists) {
  const std::filesystem::path directory = std::filesystem::temp_directory_path();
  set_workspace(false);
  {
    base::LogCapture warnings("vorn::root_view");
    EXPECT_TRUE(dispatch("root_view:add_session_at_path", SessionPath{directory}));
    EXPECT_EQ(warnings.count("warning: Auth not complete before trying to add new session at path"),
              1u);
  }
  EXPECT_THAT(*root_log(), IsEmpty());
  EXPECT_THAT(commands(), IsEmpty()) << "the window is not shown";

  set_workspace(true);
  EXPECT_TRUE(dispatch("root_view:add_session_at_path", SessionPath{directory}));
  EXPECT_TRUE(dispatch("root_view:add_session_at_path", SessionPath{directory / "missing"}));
  EXPECT_THAT(*root_log(), ElementsAre("tab " + directory.string(), "tab without path"));
  EXPECT_THAT(commands(), ElementsAre(WindowCommand::ShowAndFocus, WindowCommand::ShowAndFocus));
}

TEST_F(RootViewActionsTest, GoingToAPaneOfTheQuakeWindowMakesItOpenAndActive) {
  const PaneViewLocator pane{vuvodo::EntityId{4}, vuvodo::EntityId{5}};
  struct Case {
    const char* name;
    bool quake_is_this_window;
    bool workspace;
    bool quake_open_after;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"quake window", true, true, true, {"focus pane 5 of 4"}},
      {"another window", false, true, false, {"focus pane 5 of 4"}},
      {"before the workspace", true, false, true, {}},
  };
  for (const Case& c : cases) {
    root_log()->clear();
    // Id 999 belongs to no window here, so in that case the pane's window is not the hotkey window
    // and its state has to stay hidden.
    const vuvodo::WindowId quake = c.quake_is_this_window ? window_id : vuvodo::WindowId{999};
    quake_mode::set_quake_mode(quake_mode::QuakeModeHidden{quake});
    set_workspace(c.workspace);
    // The list of commands runs on from case to case, so each case compares with its size just
    // before the dispatch.
    const std::size_t raised = commands().size();
    EXPECT_TRUE(dispatch("root_view:handle_pane_navigation_event", pane)) << c.name;
    // In the third case the workspace is missing: the state still becomes open and the window is
    // shown, and only the focus call is left out.
    EXPECT_EQ(quake_mode::quake_mode_window_is_open(), c.quake_open_after) << c.name;
    EXPECT_EQ(quake_mode::quake_mode_window_id(), quake) << c.name;
    EXPECT_EQ(*root_log(), c.calls) << c.name;
    EXPECT_EQ(commands().size(), raised + 1) << c.name << ": the window is shown";
  }
}

class UpdatePollTest : public RootViewActionsTest {
 protected:
  void poll() { poll(*root); }
  void poll(vuvodo::ViewHandle<FakeRoot>& view) {
    app.update([&](vuvodo::MutableAppContext& store) {
      view.update(store, [](FakeRoot& shown, vuvodo::ViewContext<FakeRoot>& cx) {
        poll_for_updates(shown, cx);
      });
    });
  }
  // Waits for the `count`th check and for the workspace to have taken `taken` results.
  void expect_checks(int count, std::size_t taken) {
    // The deadline is real time, for checks that run off the test's thread; it does not move the
    // platform's clock, so waiting brings no further poll. root_log() may hold nothing but taken
    // results here.
    const bool done = platform->run_until(
        [&] { return updater->checks() == count && root_log()->size() == taken; },
        std::chrono::steady_clock::now() + std::chrono::seconds(10));
    EXPECT_TRUE(done) << "checks " << updater->checks();
    // A check too many might still be queued when the counts first match, so the queue is drained
    // and the count tested once more.
    platform->run_until_idle();
    EXPECT_EQ(updater->checks(), count);
  }
};

TEST_F(UpdatePollTest, ChecksEveryTenMinutesWhateverTheOutcome) {
  // The first check fails, the second finds a version, and from the third on the empty script
  // answers with no update.
  updater->script({base::make_error("no network"),
                   autoupdate::UpdateReady{autoupdate::ChannelVersion{"v0.2026.12.27", {}}}});
  base::LogCapture info("vorn::root_view");
  poll();
  expect_checks(1, 1);
  EXPECT_THAT(*root_log(), ElementsAre("update error"));

  // One second short of the interval nothing may happen; the second added below completes it and
  // brings check 2.
  platform->advance_clock(kUpdatePollInterval - std::chrono::seconds(1));
  platform->run_until_idle();
  EXPECT_EQ(updater->checks(), 1) << "not before ten minutes";
  platform->advance_clock(std::chrono::seconds(1));
  expect_checks(2, 2);
  EXPECT_THAT(*root_log(), ElementsAre("update error", "update v0.2026.12.27"));
  EXPECT_EQ(info.count("info: Update ready for channel version ChannelVersion { version: "
                       "\"v0.2026.12.27\", update_by: None }"),
            1u);

  // Without a workspace the root view drops the result, and the poll goes on.
  set_workspace(false);
  platform->advance_clock(kUpdatePollInterval);
  expect_checks(3, 3);
  set_workspace(true);
  platform->advance_clock(kUpdatePollInterval);
  expect_checks(4, 4);
  EXPECT_THAT(*root_log(),
              ElementsAre("update error", "update v0.2026.12.27", "dropped", "no update"));
}

// However many windows poll, the program checks once per interval: a window that polls soon
// after another takes that check's outcome.
TEST_F(UpdatePollTest, EveryWindowSharesOneCheckPerInterval) {
  updater->script({autoupdate::UpdateReady{autoupdate::ChannelVersion{"v0.2026.12.27", {}}}});
  poll();
  expect_checks(1, 1);
  // The second window's first poll comes 200 seconds after the check, inside the ten minutes, so
  // checks stays 1 while the log grows to two results.
  platform->advance_clock(std::chrono::seconds(200));
  auto second = app.add_window<FakeRoot>(vuvodo::platform::WindowStyle::Normal,
                                         [&](vuvodo::ViewContext<FakeRoot>&) {
                                           return FakeRoot{true, updater, poll_gate};
                                         });
  platform_windows.push_back(second.platform_window);
  poll(second.root_view);
  expect_checks(1, 2);
  EXPECT_THAT(*root_log(), ElementsAre("update v0.2026.12.27", "update v0.2026.12.27"));

  // Each window's timer goes on: the first window's polls check, the second's take their
  // outcome, and the program checks once per interval, not once per window.
  const struct {
    // Time since the step before. Counted from the first poll, the steps fall at 600, 800, 1200
    // and 1400 seconds: the first window's timer fires at 600 and 1200 and makes checks 2 and 3,
    // the second window's at 800 and 1400 and takes those results.
    std::chrono::seconds advance;
    int checks;
  } steps[] = {{std::chrono::seconds(400), 2},
               {std::chrono::seconds(200), 2},
               {std::chrono::seconds(400), 3},
               {std::chrono::seconds(200), 3}};
  std::size_t taken = 2;
  for (const auto& step : steps) {
    platform->advance_clock(step.advance);
    expect_checks(step.checks, ++taken);
  }
  EXPECT_THAT(*root_log(), ElementsAre("update v0.2026.12.27", "update v0.2026.12.27", "no update",
                                       "no update", "no update", "no update"));
}

TEST_F(UpdatePollTest, ThePollEndsWithItsWindow) {
  poll();
  expect_checks(1, 1);
  headless(*platform_windows.front()).close();
  platform->run_until_idle();
  platform->advance_clock(kUpdatePollInterval * 2);
  platform->run_until_idle();
  // Nothing can be waited for when no check is expected, so a check on another thread gets a short
  // real time to show itself.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  platform->run_until_idle();
  EXPECT_EQ(updater->checks(), 1);
}

}  // namespace
}  // namespace vorn::root_view
