/*
 * Drives the workflows view through the fixture's editor events and panel actions, then checks the
 * visible rows, the selection, the accessibility announcements and the logged events. The built-in
 * catalogue supplies three workflows, tagged dig, git and ls. Repository and team workflows load
 * in the background, so those tests wait for rows to appear before they assert. View members are
 * reached through `read` and `update`.
 */
#include "app/terminal/workflows/workflows_view.h"

#include <git2.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/config/scoped_flag.h"
#include "app/services/server/test_signed_in_service.h"
#include "app/terminal/workflows/team_workflows_source.h"
#include "app/terminal/workflows/workflows_test_support.h"
#include "base/test_temp_dir.h"

namespace vorn::workflows::view {
namespace {

namespace view_event = editor::view_event;

class WorkflowsViewTest : public testing::WorkflowsFixture<widget_testing::WidgetTest> {
 protected:
  // Empty when nothing has been announced yet, so callers need no check of their own.
  std::string last_announcement() {
    const auto& announced = platform->accessibility_contents();
    return announced.empty() ? "" : announced.back().text;
  }
  bool shows(const std::string& name) {
    const auto names = rows();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

// "dig" occurs in the first workflow's command but not in its name, so the filter step also shows
// that commands are searched. The selection stands at 2 beforehand, a row that no longer exists
// once a single match is left.
TEST_F(WorkflowsViewTest, TypingFiltersAndMovesTheSelectionBackToTheTop) {
  open();
  EXPECT_EQ(rows(), (std::vector<std::string>{"Get the text records for a domain",
                                              "List files by size", "Undo the last commit"}));
  editor_event(view_event::Navigate{editor::NavigationKey::Down});
  editor_event(view_event::Navigate{editor::NavigationKey::Down});
  EXPECT_EQ(selected(), 2u);
  EXPECT_EQ(last_announcement(), "Selected Undo the last commit git reset --soft HEAD~1");
  // Down on the last row and Up on the first change nothing and announce nothing.
  const auto announced_before = platform->accessibility_contents().size();
  editor_event(view_event::Navigate{editor::NavigationKey::Down});
  EXPECT_EQ(selected(), 2u);
  // Comparing the count catches a repeated announcement, which comparing the last text would miss.
  EXPECT_EQ(platform->accessibility_contents().size(), announced_before);

  type("dig");
  EXPECT_EQ(rows(), (std::vector<std::string>{"Get the text records for a domain"}));
  EXPECT_EQ(selected(), 0u);
  EXPECT_EQ(last_announcement(),
            "Selected Get the text records for a domain dig +short {{domain}} txt");
  editor_event(view_event::Navigate{editor::NavigationKey::Up});
  EXPECT_EQ(selected(), 0u);
}

// The order of the events matters: the choice has to arrive before Close.
TEST_F(WorkflowsViewTest, EnterChoosesACopyThenResetsAndCloses) {
  open();
  // Starting from a category makes the later check meaningful, because the shown type has to
  // change back to all.
  act(WorkflowsViewAction{action::SetFocusedWorkflowType{WorkflowType::category(0)}});
  EXPECT_EQ(rows(), (std::vector<std::string>{"Get the text records for a domain"}));
  const auto events = logged([&] { editor_event(view_event::Enter{}); });
  EXPECT_EQ(events, (std::vector<std::string>{"event WorkflowSelected(Built-in)", "event Close"}));
  ASSERT_EQ(chosen->size(), 1u);
  EXPECT_EQ((*chosen)[0].workflow, testing::test_catalogue()[0]);
  EXPECT_EQ((*chosen)[0].source, WorkflowSource::BuiltIn);
  EXPECT_EQ(shown(), WorkflowType::all()) << "a pick shows all workflows again";

  // Nothing to choose: Enter does nothing, Escape still closes.
  type("zzzz");
  EXPECT_EQ(logged([&] { editor_event(view_event::Enter{}); }), std::vector<std::string>{});
  EXPECT_EQ(logged([&] { editor_event(view_event::Escape{}); }),
            (std::vector<std::string>{"event Close"}));
  // Index 9 lies beyond the catalogue's three rows even without a filter, so the click must be
  // ignored.
  EXPECT_EQ(logged([&] { act(WorkflowsViewAction{action::WorkflowItemClick{9}}); }),
            std::vector<std::string>{});
}

// These are the panel's Up and Down actions, which walk the sidebar; the editor's navigation keys
// in the first test move between rows.
TEST_F(WorkflowsViewTest, TheSidebarKeysWalkTheTypesAndAnnounceThem) {
  open();
  act(WorkflowsViewAction{action::Down{}});
  EXPECT_EQ(shown(), WorkflowType::local());
  EXPECT_EQ(last_announcement(), "Showing my workflows");
  // The fixture starts without any local workflows, so this type is valid but empty.
  EXPECT_TRUE(rows().empty());
  // Two steps, as one more fixed entry lies between the local workflows and the first category.
  act(WorkflowsViewAction{action::Down{}});
  act(WorkflowsViewAction{action::Down{}});
  EXPECT_EQ(shown(), WorkflowType::category(0));
  EXPECT_EQ(last_announcement(), "Showing workflows with category dig");
  // From category 0 the three steps go to 1, then 2, and the last one has nowhere to go.
  act(WorkflowsViewAction{action::Down{}});
  act(WorkflowsViewAction{action::Down{}});
  act(WorkflowsViewAction{action::Down{}});
  EXPECT_EQ(shown(), WorkflowType::category(2)) << "stays on the last category";
  EXPECT_EQ(rows(), (std::vector<std::string>{"List files by size"}));
  EXPECT_EQ(logged([&] { act(WorkflowsViewAction{action::Close{}}); }),
            (std::vector<std::string>{"event Close"}));
  EXPECT_EQ(shown(), WorkflowType::all());
}

// Categories are addressed by index. Before the update index 1 is "git"; once "aaa" sorts in
// front, the same index would mean "dig". Going back to all workflows avoids showing a category
// the user did not pick.
TEST_F(WorkflowsViewTest, ANewTagInTheUsersWorkflowsResetsTheShownType) {
  open();
  act(WorkflowsViewAction{action::SetFocusedWorkflowType{WorkflowType::category(1)}});
  // `previous` refers into this snapshot, so it has to stay in scope until the handler has run.
  const auto snapshot = settings.receiver.read();
  const settings::Settings& previous = *snapshot;
  settings::Settings next = previous;
  next.vorn_config.local_workflows = {testing::test_workflow("Mine", "echo mine", {"aaa"})};
  // Hands the old and new settings straight to the handler, so the test does not depend on how
  // changes are delivered.
  update([&](WorkflowsView& view, WorkflowsView::Cx& cx) {
    view.handle_settings_update(next, previous, cx);
  });
  EXPECT_EQ(shown(), WorkflowType::all());
  EXPECT_EQ(read([](const WorkflowsView& view) { return view.category_names; }),
            (std::vector<std::string>{"aaa", "dig", "git", "ls"}));
  EXPECT_TRUE(shows("Mine"));
}

// The session's directory lies two levels below the repository root, so the workflows are found
// only if the search goes up to the root.
TEST_F(WorkflowsViewTest, RepositoryWorkflowsFollowTheSessionsDirectory) {
  base::TempDir dir;
  const std::filesystem::path repo = dir.path() / "repo";
  git_libgit2_init();
  git_repository* repository = nullptr;
  // Only the repository on disk is needed, so the handle is freed straight away.
  ASSERT_EQ(git_repository_init(&repository, repo.c_str(), 0), 0);
  git_repository_free(repository);
  // The doubled backslash leaves the escape for the YAML parser, which turns it into a real BEL
  // character inside the command.
  dir.write("repo/.vorn/workflows/hello.yaml",
            "name: Say hello\ncommand: \"echo hello\\u0007 {{who}}\"\ntags: [greetings]\n"
            "arguments:\n  - name: who\n");
  dir.write("repo/src/deep/keep.txt", "");
  dir.write("outside/keep.txt", "");
  open();

  load_in(repo / "src" / "deep");
  ASSERT_TRUE(wait_for([&] { return shows("Say hello"); }));
  // With only the project type shown, the built-in workflows drop out, so active_workflows[0]
  // below has to be the repository's.
  act(WorkflowsViewAction{action::SetFocusedWorkflowType{WorkflowType::project()}});
  EXPECT_EQ(rows(), (std::vector<std::string>{"Say hello"}));
  EXPECT_EQ(
      read([](const WorkflowsView& view) { return view.active_workflows[0].workflow->command; }),
      "echo hello {{who}}")
      << "control characters of an outside file are removed";
  EXPECT_EQ(read([](const WorkflowsView& view) { return view.active_workflows[0].source; }),
            WorkflowSource::Project);

  // Outside the repository the project type has nothing to show, but the old rows stay until the
  // new load has finished.
  load_in(dir.path() / "outside");
  ASSERT_TRUE(wait_for([&] { return rows().empty(); }));
}

TEST_F(WorkflowsViewTest, TeamWorkflowsComeFromTheUsersTeamAndOutliveAFailedRequest) {
  // Set before the view is opened and held for the whole test, as the team entries depend on it.
  const features::testing::ScopedFlag teams(features::FeatureFlag::TeamWorkflows, true);
  server::testing::SignedInService service;
  test_service::TeamRecord team;
  team.name = "Core";
  team.creator_id = 1;
  team.member_ids = {1};
  team.workflows = {{0, R"({"name":"Deploy the site","command":"make deploy","tags":["ops"]})"}};
  service.service.add_team(team);
  // The source has to be in place before open() so that the view is created with it.
  team_source = team_workflows_source(std::make_shared<teams::TeamsApi>(service.api), std::nullopt);
  open();

  // No directory is given, so the rows that arrive can only come from the team.
  update([](View& view, View::Cx& cx) { view.on_load(std::nullopt, cx); });
  ASSERT_TRUE(wait_for([&] { return shows("Deploy the site"); }));
  act(WorkflowsViewAction{action::SetFocusedWorkflowType{WorkflowType::team()}});
  EXPECT_EQ(rows(), (std::vector<std::string>{"Deploy the site"}));
  EXPECT_EQ(read([](const WorkflowsView& view) { return view.active_workflows[0].source; }),
            WorkflowSource::Team);

  // A request that failed, and an answer to an earlier opening, change nothing.
  update([](View& view, View::Cx& cx) {
    // nullopt stands for a failed request, unlike an empty vector, which is a valid answer with no
    // workflows.
    view.on_team_workflows_loaded(view.team_generation, std::nullopt, cx);
    // The outdated answer carries an empty list on purpose: if it were applied, the row checked
    // next would vanish.
    view.on_team_workflows_loaded(view.team_generation - 1, std::vector<Workflow>{}, cx);
  });
  EXPECT_EQ(rows(), (std::vector<std::string>{"Deploy the site"}));
  // An answer without a team empties the list.
  update([](View& view, View::Cx& cx) {
    view.on_team_workflows_loaded(view.team_generation, std::vector<Workflow>{}, cx);
  });
  EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace vorn::workflows::view
