// The workspace over pane groups whose shells cannot start: enough for the tab rules, the
// panels, the actions and the context, which need panes but no running session.

#include "app/workspace/workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "app/config/scoped_flag.h"
#include "app/settings/damaged_files/damaged_files.h"
#include "app/settings/test_user_defaults.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/font_size_step.h"
#include "app/workspace/pane_group/no_shells_launcher.h"
#include "app/workspace/persistence/test_support.h"
#include "app/workspace/persistence/writer.h"
#include "app/workspace/persistence/writer_transactions.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "app/workspace/workspace_keymap_context.h"
#include "base/logging.h"
#include "base/test_temp_dir.h"
#include "ui/core/action_registry.h"
#include "ui/elements/text.h"
#include "ui/telemetry/telemetry.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::workspace {
namespace {

namespace src = new_workspace_source;
using widget_testing::Host;
using widget_testing::Pick;

// Runs a workspace in a test window over a temporary database. open() builds the window, act()
// gives the workspace an action, ws() reads the outcome, and `saves` counts how often the save
// action was dispatched.
class WorkspaceTest : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  WorkspaceTest() {
    // The writer works on this test's own database file. A failed start fails the test but leaves
    // `writer` and `sender` empty, so the fixture can still be torn down.
    auto started = sqlite::start_writer(sqlite::testing::open(db_path()), [] { return true; });
    EXPECT_TRUE(started.has_value());
    if (started) {
      writer.emplace(std::move(*started));
      sender = writer->sender();
    }
    app.update([&](vuvodo::MutableAppContext& store) {
      // The handler registered here stores nothing and adds one to the counter. It holds its own
      // shared pointer to that counter, so saves made later reach the number the test reads.
      store.add_global_action<sqlite::WriterSender>(
          kSaveAppAction,
          [saves = saves](const sqlite::WriterSender&, vuvodo::MutableAppContext&) { ++*saves; });
    });
  }

  void TearDown() override { finish_writer(); }

  std::filesystem::path db_path() const { return db_dir.path() / "vorn.sqlite"; }
  // The writer ends once every sender is gone: the window's views hold some.
  void finish_writer() {
    // A second call does nothing, so a test may end the writer early to read the database and
    // TearDown() can still run.
    if (!writer) return;
    app.update([&](vuvodo::MutableAppContext& store) {
      // The ids are copied first, so the map is not being walked while the windows in it are
      // cleared.
      std::vector<vuvodo::WindowId> windows;
      for (const auto& [id, window] : store.windows) windows.push_back(id);
      for (const vuvodo::WindowId id : windows) store.clear_window_state(id);
    });
    // The order matters: the fixture's view handle and its own sender must go before finish(), or
    // the writer would still have a sender to wait for.
    workspace_view.reset();
    sender.reset();
    writer->finish();
    writer.reset();
  }

  // Builds a window from the fixture's fields as they stand. A test that wants another `shells` or
  // no `sender` must change the field before this call, as the resources are filled here.
  void open(NewWorkspaceSource source = src::Empty{}) {
    GlobalResourceHandles resources =
        vorn::testing::global_resource_handles(app, settings, lifecycle);
    resources.model_event_sender = sender;
    resources.user_defaults = user_defaults;
    resources.shell_launcher = shells;
    WorkspaceArgs args{std::move(source), std::move(resources), nullptr};
    // The view is added as a typed-action view, which lets the store dispatch WorkspaceAction to
    // it. Its handle is kept because ws(), update() and context() find the workspace through it.
    open_host<Workspace, Pick>(
        [&](vuvodo::ViewContext<Host<Workspace, Pick>>& cx) {
          auto view = cx.add_typed_action_view<Workspace>([&](Workspace::Cx& workspace_cx) {
            return Workspace::create(std::move(args), workspace_cx);
          });
          workspace_view.emplace(view);
          return view;
        },
        {800, 600});
    platform->run_until_idle();
  }
  // Opens a workspace of `count` tabs with `active` the active one.
  void open_tabs(size_t count, size_t active) {
    open();
    // open() already makes one tab, so the loop starts at 1: open_tabs(3, 1) adds two tabs and
    // then activates index 1. The saves counted on the way are wiped, so a test counts from zero.
    for (size_t i = 1; i < count; ++i) act(wa::AddTab{});
    act(wa::ActivateTab{active});
    *saves = 0;
  }

  // Passes a pointer out of update() and dereferences it here, so the caller reads the live
  // workspace and not a copy. It needs an earlier open().
  const Workspace& ws() {
    return *app.update(
        [&](vuvodo::MutableAppContext& store) { return &store.view(*workspace_view); });
  }
  // Asks the store by window id and does not touch the workspace, so it still answers once the
  // window has closed.
  bool window_open() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.windows.contains(window_id); });
  }
  // Runs `f` on the workspace with its context, then lets the platform go idle, so that work
  // queued by the call is done before the test looks at the result.
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) {
      workspace_view->update(store, std::forward<F>(f));
    });
    platform->run_until_idle();
  }
  // Calls handle_action() directly. Tests of what is announced go through the store's dispatch
  // instead.
  void act(WorkspaceAction action) {
    update([&](Workspace& workspace, Workspace::Cx& cx) { workspace.handle_action(action, cx); });
  }
  // The tabs as their pane groups' ids, left to right.
  std::vector<vuvodo::EntityId> tab_ids() {
    // Ids stay with their tab when it moves or its neighbours close, so comparing them shows which
    // tabs are left and where, which indexes alone can't.
    std::vector<vuvodo::EntityId> ids;
    for (const TabData& tab : ws().tabs()) ids.push_back(tab.pane_group.id());
    return ids;
  }
  std::set<std::string> context() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      auto set = store.view(*workspace_view).keymap_context(store).set;
      return std::set<std::string>(set.begin(), set.end());
    });
  }
  // Usage events recorded so far, by name; they are queued from the background pool.
  std::vector<std::string> recorded_events() {
    // The pause gives the pool time to queue its events. Flushing also takes them out of the
    // queue, so a test calls this once before the action it measures and drops the result.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    platform->run_until_idle();
    std::vector<std::string> names;
    for (const auto& event : vuvodo::telemetry::flush_events()) {
      // Events of another kind carry no name to compare here and are passed over.
      if (const auto* track = std::get_if<vuvodo::telemetry::Track>(&event.inner)) {
        names.push_back(track->name);
      }
    }
    return names;
  }

  std::shared_ptr<pane_group::testing::NoShells> launcher =
      std::make_shared<pane_group::testing::NoShells>();
  // This is the launcher open() passes on. It is a pointer to the base type, so a derived fixture
  // can put another kind of launcher here in its constructor.
  std::shared_ptr<const pane_group::ShellLauncher> shells = launcher;
  std::shared_ptr<settings::TestUserDefaults> user_defaults =
      std::make_shared<settings::TestUserDefaults>();
  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  // Declared before the writer, so it is destroyed after it and the database's directory outlasts
  // the thing writing there.
  base::TempDir db_dir;
  std::optional<sqlite::WriterHandles> writer;
  std::optional<sqlite::WriterSender> sender;
  // Shared with the save handler registered in the constructor; tests zero the number and never
  // replace the pointer.
  std::shared_ptr<int> saves = std::make_shared<int>(0);
  std::optional<vuvodo::ViewHandle<Workspace>> workspace_view;
};

TEST_F(WorkspaceTest, ClosingATabPicksTheActiveTabByItsPosition) {
  struct Case {
    size_t active;
    size_t closed;
    size_t survivor_of_active;  // the old position of the tab active afterwards
  };
  // With tabs A, B and C and B active, closing A or C keeps B active. Closing B itself picks C,
  // its right neighbour; when C is active and last, closing it falls back to B on its left.
  const Case cases[] = {{1, 0, 1}, {1, 2, 1}, {1, 1, 2}, {2, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "active " << c.active << ", closing " << c.closed);
    open_tabs(3, c.active);
    const std::vector<vuvodo::EntityId> before = tab_ids();
    act(wa::CloseTab{c.closed});
    ASSERT_EQ(ws().tabs().size(), 2U);
    // The index after the close is turned into an id and looked up by its old position, so the
    // check holds even where the index itself has shifted.
    EXPECT_EQ(tab_ids()[ws().active_tab_index()], before[c.survivor_of_active]);
    EXPECT_EQ(*saves, 1) << "closing a tab saves the layout";
  }
}

// A closed tab gives back what it held: its views, their records on what lives on (the
// settings, the banner state, the theme) and their streams. Measured after a first tab has
// come and gone, as that one fills what the window keeps for every tab.
TEST_F(WorkspaceTest, ClosedTabsLeaveNothingOfThemselvesInTheStore) {
  struct Held {
    size_t models = 0;
    size_t views = 0;
    size_t records = 0;
    size_t streams = 0;
    bool operator==(const Held&) const = default;
  };
  // Takes the counts inside one update(), so they describe the store at a single moment.
  const auto held = [&] {
    return app.update([&](vuvodo::MutableAppContext& store) {
      // Streams only: a future's record ends with its work, which a background thread may
      // finish at any moment.
      Held now{store.models.size(), 0, 0, 0};
      for (const auto& [id, task] : store.task_callbacks) {
        // The test for the stream kind is true or false and adds 1 or 0, so other callbacks leave
        // the count alone.
        now.streams += std::holds_alternative<vuvodo::task_callback::OnViewFromStream>(task);
      }
      for (const auto& [id, window] : store.windows) now.views += window.views.size();
      // Subscriptions and observations are kept as lists per entity, so the lengths of the lists
      // are added and not the number of entries in the map.
      for (const auto& [id, list] : store.subscriptions) now.records += list.size();
      for (const auto& [id, list] : store.observations) now.records += list.size();
      return now;
    });
  };
  const auto describe = [](const Held& h) {
    return ::testing::Message() << h.models << " models, " << h.views << " views, " << h.records
                                << " records, " << h.streams << " streams";
  };
  open();
  act(wa::AddTab{});
  act(wa::CloseTab{1});
  const Held before = held();
  for (int i = 0; i < 10; ++i) act(wa::AddTab{});
  // The same index works ten times because the tabs to the right move down after each close. It
  // ends with the one tab at index 0, as in the first measurement.
  for (int i = 0; i < 10; ++i) act(wa::CloseTab{1});
  const Held after = held();
  EXPECT_TRUE(after == before) << "before: " << describe(before) << "; after: " << describe(after);
}

// Tabs whose shells run: each has a terminal view with its input, find bar and dialogs, and a
// closed tab must give every one of them back.
class WorkspaceWithShellsTest : public WorkspaceTest {
 protected:
  // The base constructor has already run and open() has not, so the change reaches the window's
  // resources.
  WorkspaceWithShellsTest() { shells = std::make_shared<pane_group::AccountShellLauncher>(); }

  // The store's views and models, with the names of the views for a failure's message.
  struct Live {
    size_t models = 0;
    std::map<std::string, size_t> views;
  };
  // Counting views by name lets a failed comparison show which kind of view was left behind, where
  // a bare total would just differ.
  Live live() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      Live now{store.models.size(), {}};
      for (const auto& [id, window] : store.windows) {
        for (const auto& [view_id, view] : window.views) ++now.views[std::string(view->ui_name())];
      }
      return now;
    });
  }
  // Every tab's shell has started and its terminal view exists.
  bool shells_running() {
    return std::ranges::all_of(ws().tabs(), [&](const TabData& tab) {
      return app.update([&](vuvodo::MutableAppContext& store) {
        // all_of is true for an empty range, so the emptiness test is needed: without it a tab
        // with no session at all would count as running.
        const auto& sessions = store.view(tab.pane_group).sessions();
        return !sessions.empty() && std::ranges::all_of(sessions, [](const auto& entry) {
          return entry.second.terminal_view.has_value();
        });
      });
    });
  }
};

TEST_F(WorkspaceWithShellsTest, ClosedTabsWithRunningShellsGiveBackTheirViewsAndModels) {
  open();
  ASSERT_TRUE(shells_running()) << "the account's shell did not start";
  // One tab comes and goes before the first count, so what is made once and then kept for later
  // tabs is already included in it.
  act(wa::AddTab{});
  act(wa::CloseTab{1});
  const Live before = live();
  for (int i = 0; i < 5; ++i) act(wa::AddTab{});
  ASSERT_TRUE(shells_running());
  // Let the shells print their prompts, so the views have handled their sessions' output.
  platform->run_until([] { return false; },
                      std::chrono::steady_clock::now() + std::chrono::milliseconds(500));
  // Index 1 is closed five times, as the remaining tabs move into that place. The tab opened first
  // stays at 0 throughout.
  for (int i = 0; i < 5; ++i) act(wa::CloseTab{1});
  const Live after = live();
  EXPECT_EQ(after.models, before.models);
  EXPECT_EQ(after.views, before.views);
}

// A close for a tab that is gone (from a menu kept open while its tab closed) leaves the one tab
// left, and the window, alone.
TEST_F(WorkspaceTest, ClosingTheOnlyTabClosesTheWindowButAGoneTabsCloseDoesNot) {
  open();
  ASSERT_TRUE(window_open());
  // No tab has index 7, so the window must survive with its one tab. Treating any close in a
  // one-tab window as closing the window would fail here.
  act(wa::CloseTab{7});
  EXPECT_TRUE(window_open());
  EXPECT_EQ(ws().tabs().size(), 1U);
  act(wa::CloseTab{0});
  // Checked through the store, since the workspace went away with its window.
  EXPECT_FALSE(window_open());
}

// The open right-click menu names its own tab wherever that tab goes, and closes with it.
// (Closing the active tab would take the focus from the menu, which closes it anyway.)
TEST_F(WorkspaceTest, TheRightClickMenuFollowsItsTabAndClosesWithIt) {
  // The menu is opened for tab 2 while tab 1 is active. Closing tab 0 then makes the active tab
  // index 0 and the menu's tab index 1, so neither close below hits the active tab.
  open_tabs(3, 1);
  const vuvodo::EntityId third = tab_ids()[2];
  act(wa::ToggleTabRightClickMenu{2, {10, 10}});
  ASSERT_TRUE(ws().tab_right_click_menu_position());
  const auto menu = ws().tab_right_click_menu();
  // Reads the menu's rows as they are now and keeps the index held by each close action. Rows that
  // are no items or have no action are skipped.
  auto close_rows = [&] {
    std::vector<std::string> rows;
    app.update([&](vuvodo::MutableAppContext& store) {
      for (const auto& item : store.view(menu).items()) {
        const auto* fields = item.as_item();
        if (fields == nullptr || !fields->on_select_action) continue;
        if (const auto* close = std::get_if<wa::CloseTab>(&*fields->on_select_action)) {
          rows.push_back("close " + std::to_string(close->tab_index));
        }
      }
    });
    return rows;
  };
  EXPECT_EQ(close_rows(), std::vector<std::string>{"close 2"});
  act(wa::CloseTab{0});
  ASSERT_EQ(tab_ids()[1], third);
  EXPECT_TRUE(ws().tab_right_click_menu_position());
  // The row said 2 before and must say 1 after tab 0 has gone; a stale index would close the wrong
  // tab or none.
  EXPECT_EQ(close_rows(), std::vector<std::string>{"close 1"});
  act(wa::CloseTab{1});
  EXPECT_FALSE(ws().tab_right_click_menu_position());
  // The menu's rows are emptied along with its position, so no action for the gone tab remains to
  // be chosen.
  EXPECT_TRUE(close_rows().empty());
}

// One line of text as a toast draws it, for the glyphs to look for in the workspace's frame.
struct ToastLine {
  using Event = int;
  static std::string_view ui_name() { return "ToastLine"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return vuvodo::boxed(vuvodo::Text(text, family, 13));
  }
  std::string text;
  vuvodo::fonts::FamilyId family;
};

// Keeps the glyphs in the order the helper returns them, which the search for a whole line below
// relies on.
std::vector<vuvodo::fonts::GlyphId> glyph_ids(const vuvodo::Scene& scene) {
  std::vector<vuvodo::fonts::GlyphId> ids;
  for (const auto& glyph : vuvodo::ui_components::testing::all_glyphs(scene)) {
    ids.push_back(glyph.glyph_key.glyph_id);
  }
  return ids;
}

// A damaged file of the user's is told in a toast that names it: drawn with the window's first
// frame when it was reported before the window opened, at once when it is reported later, and
// each file once in a run.
TEST_F(WorkspaceTest, DamagedFilesAreToldInAToastOnceInARun) {
  settings::DamagedFiles& files = settings::DamagedFiles::of_process();
  // The record belongs to the process and not to a window, so reports from earlier tests would
  // otherwise show up as toasts here.
  files.take_untold();  // what earlier tests of this process reported
  const std::filesystem::path first = db_dir.path() / "first.yaml";
  const std::filesystem::path second = db_dir.path() / "second.yaml";
  // Draws the expected message in a window of its own, with the same font family and text size,
  // and returns its glyphs. This lets the test recognise text in a frame that holds glyphs and no
  // strings.
  auto glyphs_of = [&](const std::filesystem::path& file) {
    open_host<ToastLine, Pick>(
        [&](auto& cx) {
          // The `template` keyword is required because `cx` has a deduced type, so the compiler
          // cannot tell by itself that add_view takes template arguments.
          return cx.template add_view<ToastLine>([&](vuvodo::ViewContext<ToastLine>&) {
            return ToastLine{"Could not read " + file.string(),
                             settings.receiver.read()->ui_font_family};
          });
        },
        {1600, 100});
    return glyph_ids(last_frame());
  };
  // Both lines are drawn before the workspace opens. Each call opens another window, and
  // last_frame() must show the workspace from open() onwards.
  const auto first_glyphs = glyphs_of(first);
  const auto second_glyphs = glyphs_of(second);
  auto drawn = [&](const std::vector<vuvodo::fonts::GlyphId>& line) {
    const auto frame = glyph_ids(last_frame());
    // Looks for the line's glyphs as one unbroken run, so the same letters scattered over the
    // window do not count as the toast.
    return std::search(frame.begin(), frame.end(), line.begin(), line.end()) != frame.end();
  };
  spdlog::logger& log = *base::logger("vorn::settings");

  files.report(log, first, "Could not read " + first.string());
  open();
  EXPECT_TRUE(drawn(first_glyphs));
  // Moves the clock on by the time an error toast is displayed, so the first one expires without a
  // real wait.
  platform->advance_clock(toast_stack::display_time(toast_stack::ToastFlavor::Error));
  platform->run_until_idle();
  EXPECT_FALSE(drawn(first_glyphs));

  files.report(log, first, "Could not read " + first.string());
  files.report(log, second, "Could not read " + second.string());
  // Both files are reported, but just the second is new to this run. Its toast shows that the call
  // worked, which gives the first one's absence its meaning.
  update([](Workspace& workspace, Workspace::Cx& cx) { workspace.tell_damaged_files(cx); });
  EXPECT_TRUE(drawn(second_glyphs));
  EXPECT_FALSE(drawn(first_glyphs));
}

// Created in the active tab, the notebook is drawn in the window beside its panes.
TEST_F(WorkspaceTest, ACreatedNotebookIsDrawnInTheWindow) {
  const features::testing::ScopedFlag notebooks(features::FeatureFlag::Notebooks, true);
  open();
  const vuvodo::EntityId notebook = ws().notebook().id();
  // Asks the presenter for the views above the notebook. The workspace appears among them once the
  // notebook is part of the drawn tree; merely existing as a view is not enough.
  auto drawn = [&] {
    const std::vector<vuvodo::EntityId> chain =
        app.presenter(window_id)->borrow()->ancestors(notebook);
    return std::find(chain.begin(), chain.end(), workspace_view->id()) != chain.end();
  };
  // The notebook view exists from the start, as its id above shows, yet it is not drawn until the
  // active tab has been given one.
  EXPECT_FALSE(drawn());
  act(wa::CreateNotebook{});
  EXPECT_TRUE(drawn());
}

TEST_F(WorkspaceTest, PreviousAndNextWrapAround) {
  open_tabs(3, 0);
  // From index 0 of three, going back wraps to 2 and going forward wraps to 0 again.
  act(wa::ActivatePrevTab{});
  EXPECT_EQ(ws().active_tab_index(), 2U);
  act(wa::ActivateNextTab{});
  EXPECT_EQ(ws().active_tab_index(), 0U);
}

TEST_F(WorkspaceTest, MovingTheLastTabRightDoesNothingAndRecordsNothing) {
  open_tabs(3, 1);
  // Drops the events recorded while the tabs were opened, so the list compared below belongs to
  // the move alone.
  recorded_events();
  const auto before = tab_ids();
  // Index 2 is the last of three. The tab exists, so this differs from a stale index: the order
  // stays, no event is recorded, and the layout is still saved.
  act(wa::MoveTabRight{2});
  EXPECT_EQ(tab_ids(), before);
  EXPECT_EQ(recorded_events(), std::vector<std::string>{});
  EXPECT_EQ(*saves, 1) << "the move at the end of the row still saves";
}

TEST_F(WorkspaceTest, MovingATabOntoTheActiveOneSwapsThemAndTheActiveIndexFollows) {
  open_tabs(3, 1);
  recorded_events();
  const auto before = tab_ids();
  act(wa::MoveTabRight{0});
  // A, B, C with B active becomes B, A, C. The active index goes from 1 to 0 because it follows B
  // and not the position.
  EXPECT_EQ(tab_ids(), (std::vector{before[1], before[0], before[2]}));
  EXPECT_EQ(ws().active_tab_index(), 0U);
  EXPECT_EQ(tab_ids()[0], before[1]) << "the same tab stays active";
  EXPECT_EQ(recorded_events(), std::vector<std::string>{"Move Tab"});
}

TEST_F(WorkspaceTest, CloseOtherTabsKeepsOneTabActiveAtZero) {
  open_tabs(4, 3);
  const auto kept = tab_ids()[2];
  // The kept tab is index 2 while index 3 is active, so the active tab is itself among those
  // closed and the index has to be set anew.
  act(wa::CloseOtherTabs{2});
  EXPECT_EQ(tab_ids(), std::vector{kept});
  EXPECT_EQ(ws().active_tab_index(), 0U);
}

TEST_F(WorkspaceTest, ChoosingTheTabsOwnColourAgainRemovesIt) {
  open_tabs(2, 0);
  act(wa::ToggleTabColor{theme::AnsiColorIdentifier::Cyan, 1});
  EXPECT_EQ(ws().tabs()[1].color, theme::AnsiColorIdentifier::Cyan);
  // Another colour replaces the present one without an uncoloured step between. Choosing red a
  // second time removes it, and each of the three choices saves once.
  act(wa::ToggleTabColor{theme::AnsiColorIdentifier::Red, 1});
  EXPECT_EQ(ws().tabs()[1].color, theme::AnsiColorIdentifier::Red);
  act(wa::ToggleTabColor{theme::AnsiColorIdentifier::Red, 1});
  EXPECT_EQ(ws().tabs()[1].color, std::nullopt);
  EXPECT_EQ(*saves, 3);
}

TEST_F(WorkspaceTest, NumberedTabKeys) {
  open_tabs(5, 0);
  act(wa::ActivateLastTab{});
  EXPECT_EQ(ws().active_tab_index(), 4U);
  // Numbers count from 1 where indexes count from 0, so key 1 goes to index 0 and key 8 has no tab
  // among five.
  act(wa::ActivateTabByNumber{1});
  act(wa::ActivateTabByNumber{8});
  EXPECT_EQ(ws().active_tab_index(), 0U) << "an eighth tab does not exist";
  EXPECT_EQ(*saves, 3) << "every numbered key saves, even one that changes nothing";
  // Zero is below the first number and must leave the active tab alone; it matches no tab.
  act(wa::ActivateTabByNumber{0});
  EXPECT_EQ(ws().active_tab_index(), 0U);
}

TEST_F(WorkspaceTest, AStaleIndexFromAClosedTabsMenuIsIgnored) {
  open_tabs(2, 1);
  const auto before = tab_ids();
  // With two tabs, index 5 is out of range for each of these actions. They run one after another
  // on the same window, so a change made by one would also show in the checks after the next.
  for (const WorkspaceAction& stale :
       {WorkspaceAction(wa::CloseTab{5}), WorkspaceAction(wa::MoveTabLeft{5}),
        WorkspaceAction(wa::RenameTab{5}), WorkspaceAction(wa::ResetTabName{5}),
        WorkspaceAction(wa::CloseOtherTabs{5}), WorkspaceAction(wa::CloseTabsRight{5}),
        WorkspaceAction(wa::ToggleTabColor{theme::AnsiColorIdentifier::Red, 5}),
        WorkspaceAction(wa::ActivateTab{5})}) {
    SCOPED_TRACE(debug_text(stale));
    act(stale);
    EXPECT_EQ(tab_ids(), before);
    EXPECT_EQ(ws().active_tab_index(), 1U);
    EXPECT_FALSE(ws().panel_state().renaming_tab);
  }
}

TEST_F(WorkspaceTest, NothingIsSavedWithoutAWriter) {
  // Dropped before the window opens, so the resources carry no sender. The actions below change
  // the layout as usual, and the counter shows that no save is dispatched.
  sender.reset();
  open_tabs(2, 0);
  act(wa::AddTab{});
  act(wa::CloseTab{0});
  EXPECT_EQ(*saves, 0);
}

TEST_F(WorkspaceTest, TogglesAndMenusNeverSave) {
  open();
  *saves = 0;
  act(wa::ToggleTabBarOverflowMenu{});
  act(wa::ToggleTabRightClickMenu{0, {10, 10}});
  act(wa::ToggleWelcomeTips{});
  EXPECT_EQ(*saves, 0);
  // The counter does move for actions that change the layout, which shows the zero above is no
  // accident of the setup: one save for the new tab and one for its colour.
  act(wa::AddTab{});
  act(wa::ToggleTabColor{theme::AnsiColorIdentifier::Red, 0});
  EXPECT_EQ(*saves, 2);
}

// The checklist hangs under the pill: a list held to 390 px, then the 40 px skip button.
TEST_F(WorkspaceTest, ThePillOpensTheChecklistWhoseSkipButtonEndsTheTips) {
  open();
  ASSERT_TRUE(saved_position("welcome_tips_pill"));
  click_saved("welcome_tips_pill");
  platform->run_until_idle();
  EXPECT_EQ(ws().welcome_tips_state(), WelcomeTipsState::Open);
  const vuvodo::RectF pill = *saved_position("welcome_tips_pill");
  // From the pill's lower edge: 10 px of gap, 390 of list and 20 into the 40 px button, so a pill
  // ending at y 40 is clicked at y 460. The x lies 125 px left of the pill's right edge.
  click({pill.max.x - 125, pill.max.y + 10 + 390 + 20});
  platform->run_until_idle();
  // Skipping ends the tips for good in this window: the state goes to Unavailable, not back to
  // closed, and the shared model is marked completed.
  EXPECT_EQ(ws().welcome_tips_state(), WelcomeTipsState::Unavailable);
  const vuvodo::ModelHandle<tips::TipsCompleted> model = ws().tips_model();
  EXPECT_TRUE(
      app.update([&](vuvodo::MutableAppContext& store) { return store.model(model).completed(); }));
}

// Its key is bound in every build; a panel that is not drawn must not take the keys.
TEST_F(WorkspaceTest, TheResourceCenterOpensAndTakesTheFocusOnlyWhereItIsOffered) {
  for (const bool offered : {false, true}) {
    SCOPED_TRACE(offered ? "offered" : "not offered");
    // Set before open(), so the workspace sees the setting from the start. The expected values
    // below are the setting itself, as panel and focus must agree with it.
    settings.sender.update([&](settings::Settings& s) { s.onboarding_features_enabled = offered; });
    open();
    act(wa::ToggleResourceCenter{});
    EXPECT_EQ(ws().panel_state().resource_center_open, offered);
    const vuvodo::EntityId center = ws().resource_center().id();
    // Focus may rest on a child of the panel, so the check covers the panel and the views below
    // it.
    EXPECT_EQ(app.update([&](vuvodo::MutableAppContext& store) {
      return store.check_view_or_child_focused(window_id, center);
    }),
              offered);
    act(wa::ToggleResourceCenter{});
    EXPECT_FALSE(ws().panel_state().resource_center_open);
  }
}

TEST_F(WorkspaceTest, ARestoredWindowWhoseTabsAllFailedOpensOneNewTab) {
  // The snapshot holds no tabs, which is also what remains of a window none of whose tabs could be
  // restored. The workspace needs one active tab, so it makes one.
  open(src::Restored{app_state::WindowSnapshot{}, std::make_shared<const app_state::BlockLists>()});
  EXPECT_EQ(ws().tabs().size(), 1U);
  EXPECT_EQ(ws().active_tab_index(), 0U);
}

TEST_F(WorkspaceTest, ARestoredWindowKeepsItsActiveTabAndColours) {
  app_state::WindowSnapshot window;
  window.tabs = {sqlite::testing::tab(sqlite::testing::leaf("aaaaaaaaaaaaaaaa")),
                 sqlite::testing::tab(sqlite::testing::leaf("bbbbbbbbbbbbbbbb"))};
  // The colour is on the tab that is not active, so restoring the colour and restoring the active
  // index are checked apart.
  window.tabs[1].color = theme::AnsiColorIdentifier::Green;
  window.active_tab_index = 0;
  open(src::Restored{window, std::make_shared<const app_state::BlockLists>()});
  ASSERT_EQ(ws().tabs().size(), 2U);
  EXPECT_EQ(ws().active_tab_index(), 0U);
  EXPECT_EQ(ws().tabs()[1].color, theme::AnsiColorIdentifier::Green);
}

TEST_F(WorkspaceTest, ClosingAThreePaneTabDeletesEachPanesBlocks) {
  const std::string uuids[] = {"pane-one-uuid-00", "pane-two-uuid-00", "pane-three-uuid0",
                               "other-pane-uuid0"};
  // One block is stored for each of four panes, through the same sender the workspace uses, so
  // these saves are queued ahead of the deletions that closing the tab sends.
  for (const std::string& uuid : uuids) {
    ASSERT_TRUE(sender->send(sqlite::SaveBlock{
        {uuid}, std::make_shared<const terminal::SerializedBlock>(sqlite::testing::block("ls"))}));
  }
  app_state::WindowSnapshot window;
  // The first tab is split into three equal panes and the second has one. Closing the first must
  // remove three panes' blocks, not just those of the focused pane.
  window.tabs = {sqlite::testing::tab(sqlite::testing::branch(
                     app_state::Axis::Horizontal, {{1.0F, sqlite::testing::leaf(uuids[0])},
                                                   {1.0F, sqlite::testing::leaf(uuids[1])},
                                                   {1.0F, sqlite::testing::leaf(uuids[2])}})),
                 sqlite::testing::tab(sqlite::testing::leaf(uuids[3]))};
  open(src::Restored{window, std::make_shared<const app_state::BlockLists>()});
  ASSERT_EQ(ws().tabs().size(), 2U);

  act(wa::CloseTab{0});
  // Waits for the writer to end, so the queued deletions are in the file before it is read.
  finish_writer();
  // Read only: opening for writing drops the blocks of panes no saved layout holds.
  SQLite::Database db(db_path(), SQLite::OPEN_READONLY, sqlite::kBusyTimeoutMs);
  // One row is left, from the pane whose tab stayed open. Missing rows for it would mean too much
  // was deleted.
  EXPECT_EQ(sqlite::testing::column(db, "SELECT CAST(pane_leaf_uuid AS TEXT) FROM blocks"),
            std::vector<std::string>{uuids[3]});
}

TEST_F(WorkspaceTest, TheKeymapContextFollowsTheTabs) {
  struct Case {
    size_t tabs;
    size_t active;
    std::set<std::string> tab_keys;
  };
  // The edge keys need more than one tab: a single tab is both first and last but has neither.
  // With three tabs, the middle one has no edge key.
  const Case cases[] = {
      {1, 0, {"Workspace_SingleTab"}},
      {2, 0, {"Workspace_MultipleTabs", "Workspace_LeftmostTabActive"}},
      {2, 1, {"Workspace_MultipleTabs", "Workspace_RightmostTabActive"}},
      {3, 1, {"Workspace_MultipleTabs"}},
  };
  const std::set<std::string> tab_key_names = {"Workspace_SingleTab", "Workspace_MultipleTabs",
                                               "Workspace_LeftmostTabActive",
                                               "Workspace_RightmostTabActive"};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tabs << " tabs, active " << c.active);
    // Calls the context function on plain inputs, so no window is opened and the tab rule is seen
    // by itself.
    const vuvodo::Context context = workspace_keymap_context(
        WorkspaceContextInputs{.tab_count = c.tabs, .active_tab_index = c.active},
        default_settings());
    std::set<std::string> tab_keys;
    for (const auto& key : context.set) {
      // The context also holds keys that have nothing to do with tabs. Keeping just the four named
      // ones makes the comparison exact for them.
      if (tab_key_names.contains(key)) tab_keys.insert(key);
    }
    EXPECT_EQ(tab_keys, c.tab_keys);
    EXPECT_TRUE(context.set.contains("Workspace"));
  }
  EXPECT_TRUE(workspace_keymap_context({}, default_settings()).set.contains("Workspace"));
  // Inputs left at their defaults still name the workspace but claim no single tab.
  EXPECT_FALSE(
      workspace_keymap_context({}, default_settings()).set.contains("Workspace_SingleTab"));
}

TEST_F(WorkspaceTest, TheLiveContextReportsTheActiveTab) {
  open_tabs(2, 1);
  const auto keys = context();
  // Index 1 of two is the rightmost tab, here read from an open workspace and not from made-up
  // inputs.
  EXPECT_TRUE(keys.contains("Workspace_RightmostTabActive"));
  EXPECT_FALSE(keys.contains("AutoupdateState_UpdateReady"));
  EXPECT_TRUE(keys.contains("AccessibilityVerbosity_Verbose"));
}

TEST_F(WorkspaceTest, FontSizeStepsStayWithinFiveToTwentyFive) {
  // The step is held to the range: 25 + 1 stays 25 and 5 - 1 stays 5. A half size is not rounded,
  // so 12.5 + 1 gives 13.5.
  EXPECT_EQ(stepped_font_size(25.0f, 1.0f), 25.0f);
  EXPECT_EQ(stepped_font_size(5.0f, -1.0f), 5.0f);
  EXPECT_EQ(stepped_font_size(12.5f, 1.0f), 13.5f);
  open();
  settings.sender.update([](settings::Settings& next) { next.font_size = 25.0f; });
  act(wa::IncreaseFontSize{});
  EXPECT_EQ(settings.receiver.read()->font_size, 25.0f);
  act(wa::ResetFontSize{});
  EXPECT_EQ(settings.receiver.read()->font_size, 13.0f);
}

TEST_F(WorkspaceTest, TogglePaletteClosesTheSameModeAndSwitchesAnother) {
  {
    // The flag is on just while the workspace is built, which is when the navigation palette is
    // made. The palette exists afterwards, so the rest of the test can switch to it.
    const features::testing::ScopedFlag navigation(features::FeatureFlag::NavigationPalette, true);
    open();
  }
  const auto palette = ws().palette();
  auto child = [&] {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(palette).active_mode(); });
  };
  act(wa::TogglePalette{PaletteMode::Command});
  EXPECT_TRUE(ws().panel_state().palette_open);
  EXPECT_EQ(child(), PaletteMode::Command);
  // Asking for the other mode while the palette is open switches what it shows and leaves it open.
  // The same mode twice in a row closes it.
  act(wa::TogglePalette{PaletteMode::Navigation});
  EXPECT_TRUE(ws().panel_state().palette_open);
  EXPECT_EQ(child(), PaletteMode::Navigation);
  act(wa::TogglePalette{PaletteMode::Navigation});
  EXPECT_FALSE(ws().panel_state().palette_open);

  act(wa::ShowSettingsModal{});
  act(wa::TogglePalette{PaletteMode::Command});
  EXPECT_FALSE(ws().panel_state().palette_open) << "the settings modal keeps the palette shut";
}

TEST_F(WorkspaceTest, CancellingTheThemeChooserRevertsThePreviewAndThePanels) {
  open();
  act(wa::TogglePalette{PaletteMode::Command});
  // Opening the chooser closes the palette that was open, so the two are never shown together
  // here.
  act(wa::ShowThemeChooser{ThemeChooserMode::SystemAgnostic});
  EXPECT_TRUE(ws().panel_state().theme_chooser_open);
  EXPECT_FALSE(ws().panel_state().palette_open);
  const theme::ThemeKind before = settings.receiver.read()->theme_kind;
  // Sets the theme directly, as a preview would. The assertion after it makes sure there is a
  // change for the cancel to undo.
  settings::set_theme(settings.sender, theme::ThemeKind::Light);
  ASSERT_NE(settings.receiver.read()->theme_kind, before);

  update([&](Workspace& workspace, Workspace::Cx& cx) {
    workspace.handle_theme_chooser_event(ThemeChooser::Closed{}, cx);
  });
  EXPECT_EQ(settings.receiver.read()->theme_kind, before);
  // All panels are back at their defaults, and neither the saved panel state nor the remembered
  // theme is left over to be restored by a later close.
  EXPECT_EQ(ws().panel_state(), PanelState{});
  EXPECT_FALSE(ws().saved_panel_state());
  EXPECT_FALSE(ws().theme_before_chooser());
}

TEST_F(WorkspaceTest, ChildrenAreMadeInTheirFixedOrder) {
  for (const bool flags_on : {false, true}) {
    SCOPED_TRACE(flags_on ? "flags on" : "flags off");
    const features::testing::ScopedFlag navigation(features::FeatureFlag::NavigationPalette,
                                                   flags_on);
    const features::testing::ScopedFlag launch_configs(features::FeatureFlag::LaunchConfigs,
                                                       flags_on);
    const features::testing::ScopedFlag changelog(features::FeatureFlag::Changelog, flags_on);
    open();
    const Workspace& w = ws();
    // Lists the children in the order they should have been made. The optional ones are put in
    // their places when present, so one list serves both flag settings.
    std::vector<vuvodo::EntityId> order = {w.tab_bar_overflow_menu().id(),
                                           w.tab_right_click_menu().id(), w.command_palette().id()};
    EXPECT_EQ(w.navigation_palette().has_value(), flags_on);
    EXPECT_EQ(w.launch_config_palette().has_value(), flags_on);
    EXPECT_EQ(w.changelog_modal().has_value(), flags_on);
    if (w.navigation_palette()) order.push_back(w.navigation_palette()->id());
    if (w.launch_config_palette()) order.push_back(w.launch_config_palette()->id());
    order.push_back(w.palette().id());
    if (w.changelog_modal()) order.push_back(w.changelog_modal()->id());
    for (auto id : {w.referral_modal().toast_stack.id(), w.referral_modal().modal.id(),
                    w.reward_modal().id(), w.tips_view().id(), w.settings_modal().id(),
                    w.theme_chooser().id(), w.resource_center().id(),
                    w.launch_config_save_modal().id(), w.notebook().id(), w.command_search().id(),
                    w.tab_rename_editor().id(), w.tabs()[0].pane_group.id()}) {
      order.push_back(id);
    }
    // Ids grow as entities are made, so rising ids along the list prove the order. The loop starts
    // at 1 because it compares each id with the one before it.
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(order[i - 1], order[i]) << i;
  }
}

TEST_F(WorkspaceTest, ModalAndEditorSizesComeFromTheSettingsAtConstruction) {
  open();
  const Workspace& w = ws();
  app.update([&](vuvodo::MutableAppContext& store) {
    // Reads the values the views hold right after construction under the fixture's settings,
    // before any action could change them.
    const auto& referral = store.view(w.referral_modal().modal);
    EXPECT_EQ(referral.styles().header.font_size, 18.0f);
    EXPECT_EQ(referral.styles().modal.width, 440.0f);
    EXPECT_TRUE(referral.dismiss_on_outside_click);
    const auto& reward = store.view(w.reward_modal());
    EXPECT_EQ(reward.styles().body.height, 319.0f);
    const auto& editor = store.view(w.tab_rename_editor());
    EXPECT_EQ(editor.font_size_override(), 10.0f);
  });
}

TEST_F(WorkspaceTest, SettingTheVerbosityAnnouncesTheLevel) {
  open();
  app.update([&](vuvodo::MutableAppContext& store) {
    // Goes through the store's dispatch and not act(), since the announcement belongs to
    // dispatching an action and a direct handle_action() call would pass it by.
    store.dispatch_typed_action_for_view(
        window_id, workspace_view->id(),
        vuvodo::ActionHolder<WorkspaceAction>(
            wa::SetA11yVerbosityLevel{vuvodo::AccessibilityVerbosity::CONCISE}));
  });
  platform->run_until_idle();
  ASSERT_FALSE(platform->accessibility_contents().empty());
  EXPECT_EQ(platform->accessibility_contents().back().text,
            "CONCISE accessibility announcements set");
  EXPECT_EQ(settings.receiver.read()->a11y_verbosity, vuvodo::AccessibilityVerbosity::CONCISE);
}

// Other actions are described by their name; with concise announcements no help text is spoken,
// also where a view announces directly (the theme chooser's own words as it takes the focus).
TEST_F(WorkspaceTest, OtherActionsAnnounceTheirNameAndConciseDropsEveryHelpText) {
  open();
  const auto dispatch = [&](WorkspaceAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      store.dispatch_typed_action_for_view(window_id, workspace_view->id(),
                                           vuvodo::ActionHolder<WorkspaceAction>(action));
    });
    platform->run_until_idle();
  };
  dispatch(wa::SetA11yVerbosityLevel{vuvodo::AccessibilityVerbosity::CONCISE});
  // Remembers how much was announced so far, so the loop below looks at what showing the chooser
  // added.
  const size_t before = platform->accessibility_contents().size();
  dispatch(wa::ShowThemeChooserForActiveTheme{});
  const auto& contents = platform->accessibility_contents();
  // Two announcements are due at least: the action's own name, and the chooser's words as it takes
  // the focus.
  ASSERT_GE(contents.size(), before + 2);
  bool named = false;
  bool chooser = false;
  for (size_t i = before; i < contents.size(); ++i) {
    // Help text must be missing from both sources, so the check stands outside the test for the
    // action's name.
    EXPECT_EQ(contents[i].help, std::nullopt) << contents[i].text;
    if (contents[i].text == "ShowThemeChooserForActiveTheme.") {
      named = true;
      EXPECT_EQ(contents[i].role, "Action");
    }
    chooser = chooser || contents[i].text.starts_with("Theme chooser.");
  }
  EXPECT_TRUE(named);
  EXPECT_TRUE(chooser);
}

TEST_F(WorkspaceTest, ANotificationFailureForAClosedTabRecordsAndShowsNothing) {
  open_tabs(2, 0);
  // The group's handle and pane are taken while the tab is open, as the notification's data names
  // them and the tab is closed later.
  const auto group = ws().tabs()[1].pane_group;
  const pane_group::PaneId pane = app.update(
      [&](vuvodo::MutableAppContext& store) { return store.view(group).focused_pane(); });
  update([&](Workspace& workspace, Workspace::Cx& cx) {
    workspace.handle_split_pane_event(
        group, pane_group::pane_group_event::ShowNotification{"Done", "make finished", pane}, cx);
  });
  ASSERT_EQ(platform->sent_notifications().size(), 1U);
  // The payload names window, pane group and pane, which is how a notification is traced back to
  // its block. Doubled braces in the format string stand for single ones in the JSON.
  EXPECT_EQ(platform->sent_notifications()[0].data,
            fmt::format(R"({{"BlockOrigin":{{"window_id":{},"pane_group_id":{},"pane_id":{}}}}})",
                        window_id.value, group.id().value, pane.value));
  // The tab closes between sending and failing. Its events are dropped, so the list below holds
  // what the failure alone recorded.
  act(wa::CloseTab{1});
  recorded_events();

  platform->fail_sent_notifications(vuvodo::platform::Other{"no daemon"});
  platform->run_until_idle();
  // The failure is still counted once, but with its tab gone nothing else changes and the other
  // tab stays.
  EXPECT_EQ(recorded_events(), std::vector<std::string>{"Notification Failed to Send"});
  EXPECT_EQ(ws().tabs().size(), 1U);
}

TEST_F(WorkspaceTest, ACommittedRenameSavesAtOnce) {
  open();
  act(wa::RenameActiveTab{});
  EXPECT_TRUE(ws().panel_state().renaming_tab);
  *saves = 0;
  const auto rename_editor = ws().tab_rename_editor();
  app.update([&](vuvodo::MutableAppContext& store) {
    rename_editor.update(
        store, [](editor::EditorView& editor, auto& ecx) { editor.set_buffer_text("build", ecx); });
  });
  // Hands the workspace the editor's Enter event directly. That ends the rename and saves once,
  // without waiting for another change to the layout.
  update([&](Workspace& workspace, Workspace::Cx& cx) {
    workspace.handle_tab_rename_editor_event(editor::view_event::Enter{}, cx);
  });
  EXPECT_FALSE(ws().panel_state().renaming_tab);
  EXPECT_EQ(*saves, 1);
}

}  // namespace
}  // namespace vorn::workspace
