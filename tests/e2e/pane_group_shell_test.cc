// The pane group over real shells on real PTYs, headless: splits start in the focused shell's
// directory, closing picks a live pane, a dead shell closes only its pane, a session that cannot
// start fails only its own pane, and layouts go through a real session database and back.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "app/config/scoped_flag.h"
#include "app/editor/view/editor_bindings.h"
#include "app/settings/test_user_defaults.h"
#include "app/terminal/input/input_bindings.h"
#include "app/terminal/view/block_padding.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/pane_group/pane_group.h"
#include "app/workspace/pane_group/pane_group_bindings.h"
#include "app/workspace/persistence/read_state.h"
#include "app/workspace/persistence/test_support.h"
#include "app/workspace/persistence/writer_transactions.h"
#include "base/test_temp_dir.h"
#include "tests/e2e/terminal_view_driver.h"

namespace vorn::e2e {
namespace {

namespace fs = std::filesystem;
namespace pa = pane_group::pane_group_action;
using pane_group::PaneGroup;
using pane_group::PaneGroupAction;
using pane_group::PaneId;
using terminal::SplitPaneState;
using terminal::TerminalView;

// Starts bash for a throwaway account, remembering each shell's pid; the starts whose numbers
// (from 1) are in `failing` fail as a PTY that cannot be opened does.
class TestLauncher final : public pane_group::ShellLauncher {
 public:
  TestLauncher(fs::path home, std::string login_shell)
      : home_(std::move(home)), login_shell_(std::move(login_shell)) {}

  // Each call takes the next number, failed or not, but only a shell that really started adds a
  // pid. With `failing` = {2}, the first call gets 1 and starts bash, and the second gets 2 and
  // returns the error before any process exists, so `pids` then holds one entry. The method is
  // const, which is why the state it changes is mutable.
  base::Result<terminal::tty::SessionShell> launch(
      const terminal::tty::SessionShellOptions& options) const override {
    // Held through the whole start, so that the numbers given out and the order of `pids` agree
    // even if two starts overlap.
    std::lock_guard lock(mutex_);
    if (failing.contains(++starts_)) return base::make_error("openpty failed: out of PTYs");
    auto started =
        terminal::tty::start_session_shell(options, TestAccounts(home_.string(), login_shell_));
    if (started) pids.push_back(started->started.pty.child_pid());
    return started;
  }

  // Read at each start, so a test fills it before the start it means to fail.
  std::set<int> failing;
  // In order of successful starts: pids[1] is the second shell only if neither of the first two
  // starts failed.
  mutable std::vector<pid_t> pids;

 private:
  fs::path home_;
  std::string login_shell_;
  mutable std::mutex mutex_;
  mutable int starts_ = 0;
};

class PaneGroupShellTest : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  // The bindings have to be in place before a test presses keys, since `press("cmd-w")` finds its
  // action through them. The rc files are written before any shell starts, because a shell reads
  // them only at start-up.
  PaneGroupShellTest() {
    editor::register_bindings(app, {});
    terminal::input::register_bindings(app, {});
    pane_group::register_bindings(app, /*new_mac_menus=*/false);
    terminal::tty::testing::isolate_shell_environment(home.path());
    std::ofstream(home.path() / ".bashrc") << "PS1='vorn-prompt> '\n";
    std::ofstream(home.path() / ".zshrc") << "PROMPT='vorn-prompt> '\n";
  }

  // Builds a fresh history and banner state on each call and keeps a handle to that banner state,
  // so `banner_state()` reads the very model the group was given. The current `launcher` is copied
  // in here, so a test that wants another one must replace it before `open()`.
  pane_group::PaneGroupResources resources() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      banner_model = store.add_model<pane_group::ShellBannerState>(
          [](auto&) { return pane_group::ShellBannerState{}; });
      return pane_group::PaneGroupResources{
          .settings = settings.receiver,
          .settings_sender = settings.sender,
          .lifecycle = lifecycle.receiver,
          .history = store.add_model<terminal::History>(
              [](auto&) { return terminal::History(std::nullopt); }),
          .server_api = std::make_shared<server::ServerApi>(),
          .model_event_sender = std::nullopt,
          .banner_state = *banner_model,
          .user_defaults = user_defaults,
          .shell_launcher = launcher,
          .bootstrap_directory = runtime.path()};
    });
  }

  // Creates the group inside an 800 x 600 host, records its events, gives it the focus and drains
  // the work this caused. Tests set `settings`, `launcher` and `failing` first if the first pane
  // is to start with them. It does not wait for the shell: that is what `bootstrapped()` is for.
  void open(pane_group::PanesLayout layout = pane_group::SingleSession{},
            std::shared_ptr<const app_state::BlockLists> block_lists =
                std::make_shared<const app_state::BlockLists>(),
            std::optional<std::string> title = std::nullopt) {
    // Moved into the group by the builder below, so these arguments serve for one creation only.
    pane_group::PaneGroupArgs args{.resources = resources(),
                                   .start_directory = std::nullopt,
                                   .layout = std::move(layout),
                                   .block_lists = std::move(block_lists),
                                   .title = std::move(title)};
    open_host<PaneGroup, widget_testing::Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<PaneGroup, widget_testing::Pick>>& cx) {
          auto view = cx.add_typed_action_view<PaneGroup>([&](PaneGroup::Cx& group_cx) {
            return PaneGroup::create(std::move(args), group_cx);
          });
          // The closure holds its own share of the vector instead of `this`. Only the index of the
          // event's alternative is kept, which is enough for `event_count()`.
          cx.subscribe_to_view(
              view, [events = events](auto&, const auto&, const pane_group::PaneGroupEvent& event,
                                      auto&) { events->push_back(event.index()); });
          // Kept from inside the builder, because the host is what `open_host` deals in and
          // `focus` below needs the group itself.
          group_view.emplace(view);
          return view;
        },
        {800, 600});
    focus(*group_view);
    platform->run_until_idle();
  }

  // The lambda returns a pointer because returning the view would deduce a value and copy it. The
  // reference is to the live group, so it shows later changes too.
  const PaneGroup& group() {
    return *app.update([&](vuvodo::MutableAppContext& store) { return &store.view(*group_view); });
  }
  // Hands the action straight to the group, past the key bindings, and drains the queue so that
  // the checks after it see the settled state.
  void act(PaneGroupAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      group_view->update(
          store, [&](PaneGroup& group, PaneGroup::Cx& cx) { group.handle_action(action, cx); });
    });
    platform->run_until_idle();
  }
  PaneId focused() { return group().focused_pane(); }
  // A lone pane is the root itself and has no branch around it, so it is returned as a list of
  // one. After two splits to the right the branch gives {a, b, c}, from left to right.
  std::vector<PaneId> panes() {
    const auto& root = group().panes().root;
    if (const auto* branch = root.branch()) return branch->get_children();
    return {*root.pane()};
  }
  // The pane must still be in the group. The reference points into the group's own sessions, so it
  // is not to be used after the pane is closed.
  const pane_group::SessionData& session(PaneId pane) { return group().sessions().at(pane); }
  // Needs a pane whose shell started: one that failed has an error view and no terminal view to
  // dereference.
  SplitPaneState state(PaneId pane) {
    const auto view = *session(pane).terminal_view;
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(view).split_pane_state(); });
  }
  // Valid only after `open()`, which is where `banner_model` gets its value.
  banner::BannerState banner_state() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.model(*banner_model).state; });
  }
  // Stands in for a click on the banner by giving the group the event such a click would cause,
  // with the kind of dismissal to apply.
  void dismiss(banner::DismissalKind kind) {
    app.update([&](vuvodo::MutableAppContext& store) {
      group_view->update(store, [&](PaneGroup& group, PaneGroup::Cx& cx) {
        group.handle_user_default_shell_changed_banner_event(
            banner::BannerAction{banner::BannerAction::Dismiss{kind}}, cx);
      });
    });
    platform->run_until_idle();
  }
  // `index` is the position of an alternative in the event variant, as in the constants below the
  // fixture.
  size_t event_count(size_t index) const {
    return static_cast<size_t>(std::count(events->begin(), events->end(), index));
  }

  // Alternates between draining the platform's work and testing `done`, until it holds or
  // `timeout` of real time has passed. `done` runs on the test's thread between drains, so it may
  // call `app.update`, but it must not keep a model locked after it returns.
  template <typename Done>
  bool pump_until(Done done, std::chrono::seconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      // Drained before the test, so `done` sees what the shells' output has already led to.
      platform->run_until_idle();
      if (done()) return true;
      // The view's timers run on the platform's clock, which moves only when told.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      // The platform's clock advances by the length of the sleep, so timers come due at about the
      // pace of real time and no sooner.
      platform->advance_clock(std::chrono::milliseconds(2));
    }
    // There is no last look after the deadline: a condition that comes true during the final sleep
    // still counts as a timeout.
    return false;
  }
  // The model is at its first prompt and the input has heard of the session (the view takes
  // the model's events on its own streams, so it may lag behind).
  bool bootstrapped(PaneId pane) {
    return pump_until([&] {
      {
        // The inner scope gives the model's lock back before `app.update` below, so view code
        // never runs while this thread holds it.
        auto m = session(pane).model->lock();
        // Both are needed: the stage says that the start-up scripts are through, and the directory
        // says that the prompt has reported where the shell is.
        if (m->block_list().bootstrap_stage() != terminal::BootstrapStage::PostBootstrapPrecmd ||
            !m->block_list().active_block().pwd.has_value()) {
          return false;
        }
      }
      const auto view = *session(pane).terminal_view;
      return app.update([&](vuvodo::MutableAppContext& store) {
        return store.view(store.view(view).command_input()).is_session_bootstrapped(store);
      });
    });
  }
  // Runs `command` through the pane's command input, as Enter does.
  void execute(PaneId pane, const std::string& command) {
    // Returns as soon as the input has taken the command. `run()` waits for the result, while a
    // command that never ends has to be started from here.
    const auto view = *session(pane).terminal_view;
    app.update([&](vuvodo::MutableAppContext& store) {
      const auto input = store.view(view).command_input();
      input.update(store,
                   [&](terminal::input::Input& command_input, terminal::input::Input::Cx& cx) {
                     command_input.try_execute_command(command, cx);
                   });
    });
  }
  // The finished blocks of the pane whose command is `command`, and the output of the last.
  std::pair<size_t, std::string> finished(PaneId pane, const std::string& command) {
    // Locked for the whole scan, since the shell's output may change the blocks meanwhile.
    auto m = session(pane).model->lock();
    std::pair<size_t, std::string> found{0, ""};
    for (const auto& block : m->block_list().blocks()) {
      // A block still running is passed over. The command is matched as a substring, so "echo"
      // would also count a block that ran "echo done"; tests use texts that do not contain one
      // another.
      if (block->state() == terminal::BlockState::DoneWithExecution &&
          block->command_grid.contents_to_string(false, std::nullopt).find(command) !=
              std::string::npos) {
        ++found.first;
        // Overwritten at each match, which leaves the output of the latest one.
        found.second = block->output_grid.contents_to_string(false, std::nullopt);
      }
    }
    // Only the end is trimmed: "/tmp\n" becomes "/tmp", while the line break inside
    // "first\nsecond" stays.
    while (!found.second.empty() && (found.second.back() == '\n' || found.second.back() == ' ')) {
      found.second.pop_back();
    }
    return found;
  }
  // Gives the output, or nothing if the shell did not get to its prompt or the command did not
  // finish in time. A silent command gives an empty string, which is still a value, so
  // `EXPECT_TRUE(run(pane, "true"))` checks that it finished and not what it printed.
  std::optional<std::string> run(PaneId pane, const std::string& command) {
    if (!bootstrapped(pane)) return std::nullopt;
    // Counted before the command is sent, so an earlier run of the same text is not taken for this
    // one: with one finished already, the wait is for a second.
    const size_t before = finished(pane, command).first;
    execute(pane, command);
    if (!pump_until([&] {
          // Waits for the next prompt as well as for the finished block, so that the shell is
          // ready for another command when this returns.
          if (!session(pane).model->lock()->block_list().active_block().precmd_received()) {
            return false;
          }
          return finished(pane, command).first > before;
        })) {
      return std::nullopt;
    }
    return finished(pane, command).second;
  }
  // Splits the focused pane to the right and waits for the new shell.
  PaneId split() {
    // The new pane takes the focus, which is how its id is found on the next line.
    act(pa::Add{pane_group::Direction::Right});
    const PaneId added = focused();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(bootstrapped(added));
    return added;
  }

  // Declared ahead of `launcher`, whose initializer uses its path: members are initialized in the
  // order of declaration.
  base::TempDir home;
  base::TempDir runtime;
  std::shared_ptr<TestLauncher> launcher = std::make_shared<TestLauncher>(home.path(), "/bin/bash");
  std::shared_ptr<settings::TestUserDefaults> user_defaults =
      std::make_shared<settings::TestUserDefaults>();
  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  // Shared with the subscription made in `open()`, which appends to it.
  std::shared_ptr<std::vector<size_t>> events = std::make_shared<std::vector<size_t>>();
  std::optional<vuvodo::ViewHandle<PaneGroup>> group_view;
  std::optional<vuvodo::ModelHandle<pane_group::ShellBannerState>> banner_model;
};

// Taken from a constructed event, so the number follows the variant if its alternatives are
// reordered.
constexpr size_t kSaveRequested =
    pane_group::PaneGroupEvent(pane_group::pane_group_event::SaveRequested{}).index();
constexpr size_t kLastPaneClosed =
    pane_group::PaneGroupEvent(pane_group::pane_group_event::LastPaneClosed{}).index();
// Not constexpr: clang 14 cannot make the event's strings in a constant expression.
const size_t kShowNotification =
    pane_group::PaneGroupEvent(pane_group::pane_group_event::ShowNotification{}).index();

TEST_F(PaneGroupShellTest, SessionsStartWithTheBlockPaddingOfTheSpacingSetting) {
  // Changed before `open()`, so the very first session already has to pick it up.
  settings.sender.update([](settings::Settings& next) {
    next.spacing_metrics = settings::spacing_metrics_for(settings::SpacingMode::Compact, 1.2f);
  });
  const terminal::BlockPadding expected =
      terminal::block_padding(settings.receiver.read()->spacing_metrics);
  // If the expected padding equalled the default one, the test would pass even with the setting
  // ignored.
  ASSERT_NE(expected, terminal::BlockPadding{});
  open();
  const PaneId first = focused();
  ASSERT_TRUE(bootstrapped(first));
  const PaneId second = split();
  for (const PaneId pane : {first, second}) {
    auto model = session(pane).model->lock();
    for (const auto& block : model->block_list().blocks()) EXPECT_EQ(block->padding(), expected);
  }
}

TEST_F(PaneGroupShellTest, SplitStartsInTheDirectoryTheFocusedShellIsIn) {
  open();
  const PaneId first = focused();
  EXPECT_EQ(state(first), SplitPaneState::NotSplit);
  ASSERT_TRUE(run(first, "cd /tmp"));
  const auto first_view = *session(first).terminal_view;
  // `run()` goes by the model, and the view learns the directory later through its own stream.
  // Splitting before the view says "/tmp" could start the new shell in the old directory.
  ASSERT_TRUE(pump_until([&] {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.view(first_view).active_session_path_if_local(store) == "/tmp";
    });
  }));

  const PaneId added = split();
  ASSERT_NE(added, first);
  EXPECT_EQ(group().panes().pane_count, 2U);
  EXPECT_EQ(state(first), SplitPaneState::Unfocused);
  EXPECT_EQ(state(added), SplitPaneState::Focused);
  EXPECT_EQ(group().activation_history().back(), added);
  // At least one, since other changes may ask for a save too.
  EXPECT_GE(event_count(kSaveRequested), 1U);
  // Compares an optional with a string, so a timeout fails here as well as a wrong directory.
  EXPECT_EQ(run(added, "pwd"), "/tmp");
}

TEST_F(PaneGroupShellTest, ClosingTheFocusedPaneFocusesTheOtherWhichBecomesSingle) {
  open();
  const PaneId first = focused();
  ASSERT_TRUE(bootstrapped(first));
  const PaneId added = split();

  // Goes through the key bindings, unlike `act()`, and so is followed by its own drain.
  press("cmd-w");
  platform->run_until_idle();
  EXPECT_EQ(group().sessions().size(), 1U);
  EXPECT_FALSE(group().sessions().contains(added));
  EXPECT_EQ(focused(), first);
  // The branch made by the split is gone and the root is a leaf again; `root.pane()` would not
  // equal `first` otherwise.
  EXPECT_EQ(group().panes().root.pane(), first);
  EXPECT_EQ(group().panes().pane_count, 1U);
  EXPECT_EQ(state(first), SplitPaneState::NotSplit);
  EXPECT_EQ(run(first, "echo still-here"), "still-here");
}

// History [A, B, C] with C focused: NavigatePrev focuses B without touching the history, so the
// history's second-to-last entry is the pane being closed.
TEST_F(PaneGroupShellTest, ClosingAfterNavigatingFocusesALivePane) {
  open();
  const PaneId a = focused();
  ASSERT_TRUE(bootstrapped(a));
  const PaneId b = split();
  const PaneId c = split();
  // Fixes the starting point: each split goes to the right of the pane just added, so the focus is
  // on `c` and one step back is `b`.
  ASSERT_EQ(panes(), (std::vector<PaneId>{a, b, c}));

  act(pa::NavigatePrev{});
  ASSERT_EQ(focused(), b);
  act(pa::RemoveActive{});

  EXPECT_FALSE(group().sessions().contains(b));
  // ASSERT, because the lines below look up the focused pane's session and need it to exist.
  ASSERT_TRUE(group().sessions().contains(focused())) << "focus is on a closed pane";
  EXPECT_EQ(state(focused()), SplitPaneState::Focused);
  EXPECT_EQ(panes().size(), 2U);
  EXPECT_TRUE(run(focused(), "true"));
}

TEST_F(PaneGroupShellTest, ClosingTheLastPaneEmitsLastPaneClosed) {
  open();
  ASSERT_TRUE(bootstrapped(focused()));
  act(pa::RemoveActive{});
  EXPECT_EQ(event_count(kLastPaneClosed), 1U);
  EXPECT_TRUE(group().sessions().empty());
  EXPECT_EQ(group().panes().pane_count, 1U) << "the root stays a leaf";
}

TEST_F(PaneGroupShellTest, AKilledShellClosesOnlyItsPane) {
  open();
  const PaneId first = focused();
  ASSERT_TRUE(bootstrapped(first));
  const PaneId added = split();
  // Guards the index below and shows that the second pid belongs to the split pane.
  ASSERT_EQ(launcher->pids.size(), 2U);

  // SIGKILL cannot be caught, so the shell gets no chance to say that it is leaving; the group has
  // to learn it from the shell's end.
  ASSERT_EQ(::kill(launcher->pids[1], SIGKILL), 0);
  // The death is noticed asynchronously, so the test waits for the pane to go before it checks the
  // rest.
  ASSERT_TRUE(pump_until([&] { return !group().sessions().contains(added); }));
  EXPECT_EQ(group().sessions().size(), 1U);
  EXPECT_EQ(focused(), first);
  EXPECT_EQ(state(first), SplitPaneState::NotSplit);
  EXPECT_EQ(event_count(kLastPaneClosed), 0U);
  EXPECT_EQ(run(first, "echo alive"), "alive");
}

TEST_F(PaneGroupShellTest, APaneWhosePtyCannotOpenShowsItsErrorWhileItsNeighbourRuns) {
  // Start 1 is the pane `open()` makes and start 2 is the split below, so only the second pane
  // fails.
  launcher->failing = {2};
  open();
  const PaneId first = focused();
  ASSERT_TRUE(bootstrapped(first));
  // `split()` will not do here, since it waits for a shell that this pane never gets.
  act(pa::Add{pane_group::Direction::Right});

  const PaneId failed = focused();
  ASSERT_NE(failed, first);
  const pane_group::SessionData& broken = session(failed);
  // A failed pane keeps its place in the layout and in the sessions, with an error view instead of
  // a terminal.
  EXPECT_FALSE(broken.terminal_view);
  EXPECT_FALSE(broken.terminal_manager);
  ASSERT_TRUE(broken.error_view);
  const std::string message = app.update(
      [&](vuvodo::MutableAppContext& store) { return store.view(*broken.error_view).message(); });
  EXPECT_NE(message.find("openpty failed"), std::string::npos) << message;
  EXPECT_EQ(run(first, "echo running"), "running");

  // The failed pane can be closed like any other.
  act(pa::Remove{failed});
  // `broken` referred to the session just removed and must not be used from here on.
  EXPECT_EQ(group().sessions().size(), 1U);
  EXPECT_EQ(focused(), first);
  EXPECT_EQ(state(first), SplitPaneState::NotSplit);
}

TEST_F(PaneGroupShellTest, MaximizingGivesTheMaximizedContextAndRestores) {
  open();
  ASSERT_TRUE(bootstrapped(focused()));
  const PaneId added = split();
  // Acts on the focused pane, which after the split is `added`.
  act(pa::ToggleMaximizePane{});
  EXPECT_EQ(state(added), SplitPaneState::Maximized);
  const vuvodo::Context context = app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(*group_view).keymap_context(store);
  });
  // The whole set is compared, so a name too many fails as much as a missing one.
  EXPECT_EQ(context.set, (decltype(context.set){"PaneGroup", "PaneGroup_PaneMaximized",
                                                "PaneGroup_MultiplePanes"}));
  act(pa::ToggleMaximizePane{});
  EXPECT_EQ(state(added), SplitPaneState::Focused);
}

TEST_F(PaneGroupShellTest, ATitleGivenAtCreationReachesEveryPaneAndLaterSplits) {
  open(pane_group::SingleSession{}, std::make_shared<const app_state::BlockLists>(), "build");
  const PaneId first = focused();
  ASSERT_TRUE(bootstrapped(first));
  const PaneId added = split();
  for (const PaneId pane : {first, added}) {
    EXPECT_EQ(session(pane).model->lock()->custom_title(), "build");
  }
  EXPECT_EQ(group().custom_title(), "build");
}

TEST_F(PaneGroupShellTest, ATabSavedToTheDatabaseComesBackWithFlexesUuidsAndFocus) {
  // The flexes differ from each other and from 1, and the active leaf is the second, so a restore
  // that fell back to equal shares or to the first pane would be caught. Each uuid is 16
  // characters long.
  const app_state::PaneNodeSnapshot saved = sqlite::testing::branch(
      app_state::Axis::Horizontal,
      {{1.1F, sqlite::testing::leaf("left-pane-uuid-0")},
       {0.9F, sqlite::testing::leaf("right-pane-uuid1", std::nullopt, /*active=*/true)}});
  open(saved);
  // Save the group's own snapshot to a real database file and read it back.
  const app_state::PaneNodeSnapshot snapshot = app.update(
      [&](vuvodo::MutableAppContext& store) { return store.view(*group_view).snapshot(store); });
  app_state::AppState saved_state;
  saved_state.windows.push_back(
      app_state::WindowSnapshot{.bounds = {}, .tabs = {sqlite::testing::tab(snapshot)}});
  saved_state.active_window_index = 0;
  {
    // Scoped so that this handle is gone before the file is opened again, and the data read below
    // comes through a new one.
    auto db = sqlite::testing::open(home.path() / "vorn.sqlite");
    ASSERT_TRUE(sqlite::save_app_state(*db, saved_state).has_value());
  }
  auto db = sqlite::testing::open(home.path() / "vorn.sqlite");
  auto read = sqlite::read_sqlite_data(*db);
  ASSERT_TRUE(read.has_value()) << read.error().to_string();
  // `std::get` throws if the root came back as a leaf, which also fails the test.
  const auto& read_root =
      std::get<app_state::PaneBranchSnapshot>(read->app_state.windows.at(0).tabs.at(0).root.node);
  ASSERT_EQ(read_root.children.size(), 2U);
  EXPECT_EQ(read_root.axis, app_state::Axis::Horizontal);
  const std::pair<float, std::string> expected[] = {{1.1F, "left-pane-uuid-0"},
                                                    {0.9F, "right-pane-uuid1"}};
  for (size_t i = 0; i < 2; ++i) {
    const auto& leaf = std::get<app_state::PaneLeafSnapshot>(read_root.children[i].node.node);
    EXPECT_FLOAT_EQ(read_root.children[i].flex, expected[i].first);
    EXPECT_EQ(leaf.uuid.bytes, expected[i].second);
    // Only the right leaf, at i = 1, was saved as active.
    EXPECT_EQ(leaf.is_active, i == 1);
  }

  // The checks above cover what was stored; these cover the live group that was built from
  // `saved`.
  const auto* branch = group().panes().root.branch();
  ASSERT_NE(branch, nullptr);
  EXPECT_FLOAT_EQ(branch->children[0].flex, 1.1F);
  EXPECT_FLOAT_EQ(branch->children[1].flex, 0.9F);
  const PaneId right = *branch->children[1].node.pane();
  EXPECT_EQ(focused(), right);
  EXPECT_EQ(session(right).uuid.bytes, "right-pane-uuid1");
  EXPECT_EQ(state(right), SplitPaneState::Focused);
  EXPECT_EQ(state(*branch->children[0].node.pane()), SplitPaneState::Unfocused);
}

TEST_F(PaneGroupShellTest, ATemplateLeafRunsItsCommandsJoinedOnceAfterTheBootstrap) {
  // Two commands in one leaf: they are expected as the single line "echo first && echo second",
  // hence in one block with both outputs.
  launch_config::PaneTemplate leaf{"", {{"echo first"}, {"echo second"}}};
  open(launch_config::PaneTemplateType{leaf});
  const PaneId pane = focused();
  ASSERT_TRUE(bootstrapped(pane));
  ASSERT_TRUE(pump_until([&] { return finished(pane, "echo first && echo second").first == 1; }));
  EXPECT_EQ(finished(pane, "echo first && echo second").second, "first\nsecond");
  // Nothing runs it a second time.
  EXPECT_EQ(run(pane, "echo done"), "done");
  // Looked at after another command has run to its end, which gives a repeat time to show up.
  EXPECT_EQ(finished(pane, "echo first && echo second").first, 1U);
}

// The login shell is one we do not support: the fallback starts and the banner opens, naming it.
TEST_F(PaneGroupShellTest, AnUnsupportedLoginShellOpensTheBannerUntilItIsDismissed) {
  // Replaced before `open()`, which hands the launcher to the group.
  launcher = std::make_shared<TestLauncher>(home.path(), "/bin/sh");
  open();
  ASSERT_TRUE(bootstrapped(focused()));
  EXPECT_EQ(banner_state(), banner::BannerState::Open);
  EXPECT_EQ(fmt::format(fmt::runtime(PaneGroup::kBannerText), "zsh"),
            "Vorn doesn't currently support your default shell, falling back to zsh.");

  // A temporary dismissal closes the banner but writes nothing to the user defaults, so the key
  // read below is still absent.
  dismiss(banner::DismissalKind::Temporary);
  EXPECT_EQ(banner_state(), banner::BannerState::Dismissed);
  EXPECT_FALSE(user_defaults->read_from_user_defaults(banner::kShellUnsupportedBannerStateKey));
  // Another fallback leaves a dismissed banner closed.
  split();
  EXPECT_EQ(banner_state(), banner::BannerState::Dismissed);

  dismiss(banner::DismissalKind::Permanent);
  // The stored value is a quoted string, so the quotes are part of what is compared.
  EXPECT_EQ(user_defaults->read_from_user_defaults(banner::kShellUnsupportedBannerStateKey),
            "\"Dismissed\"");
}

// The session's PTY reaches its view: a command waiting for a password in an unfocused window
// becomes the group's notification.
TEST_F(PaneGroupShellTest, APasswordPromptInAPaneBecomesTheGroupsNotification) {
  // A named object, so that the flag stays on until the test ends.
  const features::testing::ScopedFlag notifications(features::FeatureFlag::UserNotifications, true);
  settings.sender.update_without_waiting([](settings::Settings& next) {
    next.notifications = {settings::NotificationsMode::Enabled, true, std::chrono::seconds(0),
                          true};
  });
  open();
  const PaneId pane = focused();
  ASSERT_TRUE(bootstrapped(pane));
  // Uses `execute()` because `read` waits for input that never comes, and `run()` would sit out
  // its timeout. Turning echo off is what a password prompt does to its terminal. Both commands
  // are on one line so that the shell does not return to its prompt between them.
  execute(pane, "stty -echo; read x");
  EXPECT_TRUE(
      pump_until([&] { return event_count(kShowNotification) > 0; }, std::chrono::seconds(5)));
}

}  // namespace
}  // namespace vorn::e2e
