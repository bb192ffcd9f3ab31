/*
 * Drives the add-workflow dialog against a signed-in test service and checks what reaches the
 * service, what the dialog shows and when it asks to close. The fixture opens the dialog in a
 * host, and its helpers change the view through `update` and look at it through `read`. Adding is
 * asynchronous, so a test that expects a result calls `act`, then `wait_until_done`, and only then
 * looks at the counts. The service's request log and the `closes` counter build up over a whole
 * test.
 */
#include "app/terminal/team_workflows/add_team_workflow_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/services/server/test_signed_in_service.h"
#include "app/widgets/testing/widget_fixture.h"

namespace vorn::team_workflows::add_team_workflow {
namespace {

using test_service::Answer;

class AddTeamWorkflowViewTest : public widget_testing::WidgetTest {
 protected:
  using View = AddTeamWorkflowView;
  using TestHost = widget_testing::Host<View, widget_testing::Pick>;

  // The team is recorded before the dialog exists, so no lookup can miss it. Without a team,
  // `team_id` stays 0.
  void open(bool with_team = true) {
    if (with_team) {
      test_service::TeamRecord team;
      team.name = "Core";
      team.creator_id = 1;
      team.member_ids = {1};
      team_id = fixture.service.add_team(team);
    }
    open_host<View, widget_testing::Pick>(
        [&](vuvodo::ViewContext<TestHost>& cx) {
          auto lifecycle = watch::channel(settings::Lifecycle{});
          auto view = cx.add_typed_action_view<View>([&](View::Cx& view_cx) {
            return View::create(teams, std::nullopt, settings.receiver, lifecycle.receiver,
                                view_cx);
          });
          // Counts each event of the view, whatever it says, and leaves the view in place. A test
          // can therefore go on using the dialog after it has asked to close.
          cx.subscribe_to_view(
              view, [closes = closes](TestHost&, const auto&, const AddTeamWorkflowEvent&,
                                      vuvodo::ViewContext<TestHost>&) { ++*closes; });
          dialog.emplace(view);
          return view;
        },
        {500, 320});
  }
  // Runs the work queued by the change before returning, so its events are already counted. A
  // delayed answer of the service may still be outstanding; `wait_until_done` is for that.
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { dialog->update(store, f); });
    platform->run_until_idle();
  }
  void set_command(const std::string& command) {
    update([&](View& view, View::Cx& cx) { view.set_command(command, cx); });
  }
  void type_name(const std::string& name) {
    update([&](View& view, View::Cx& cx) {
      cx.update_view(view.name_editor,
                     [&](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
                       editor.set_buffer_text(name, ecx);
                     });
    });
  }
  void act(AddTeamWorkflowAction action) {
    update([&](View& view, View::Cx& cx) { view.handle_action(action, cx); });
  }
  // Passes on exactly what the callback returns. The callbacks here return by value, so a test
  // keeps a copy that later updates do not alter.
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return f(store.view(*dialog), store);
    });
  }
  std::string editor_text(bool name) {
    return read([&](const View& view, vuvodo::MutableAppContext& store) {
      return store.view(name ? view.name_editor : view.command_editor).buffer_text(store);
    });
  }
  bool adding() {
    return read([](const View& view, vuvodo::MutableAppContext&) { return view.adding; });
  }
  // Ends at once when no add is running, which also covers an Add that was turned down, and gives
  // up after five seconds.
  bool wait_until_done() {
    return platform->run_until([&] { return !adding(); },
                               std::chrono::steady_clock::now() + std::chrono::seconds(5));
  }
  // Counts requests received, not workflows made: one answered with status 500 counts too.
  std::size_t create_requests() {
    return fixture.service.operation_requests("CreateTeamWorkflow").size();
  }

  // Members are built in this order, and `teams` needs the API of `fixture`, so `fixture` must
  // stay first.
  server::testing::SignedInService fixture;
  std::shared_ptr<teams::TeamsApi> teams = std::make_shared<teams::TeamsApi>(fixture.api);
  std::int64_t team_id = 0;
  std::shared_ptr<int> closes = std::make_shared<int>(0);
  std::optional<vuvodo::ViewHandle<View>> dialog;
};

TEST_F(AddTeamWorkflowViewTest, AddPostsTheBlocksCommandToTheTeamAndCloses) {
  open();
  // Typed before the command is set, to show that setting a command clears an earlier name.
  type_name("left over");
  set_command("git log \\\n  --oneline");
  EXPECT_EQ(editor_text(true), "") << "a new block empties the name";
  EXPECT_EQ(editor_text(false), "git log \\\n  --oneline");
  // Blanks count as a name: only an empty one stops the Add, and nothing trims it on the way.
  type_name("  ");
  act(AddTeamWorkflowAction::Add);
  ASSERT_TRUE(wait_until_done());
  EXPECT_EQ(*closes, 1);
  ASSERT_EQ(create_requests(), 1u);
  const auto team = fixture.service.team(team_id);
  ASSERT_TRUE(team);
  ASSERT_EQ(team->workflows.size(), 1u);
  const auto sent = nlohmann::json::parse(team->workflows[0].second);
  EXPECT_EQ(sent["name"], "  ") << "the name goes as typed";
  EXPECT_EQ(sent["command"], "git log \\\n  --oneline");
  // Asks the same TeamsApi object the dialog was given, which must now list the new workflow as
  // well.
  const auto cached = teams->get_team_workflows(std::nullopt);
  ASSERT_TRUE(cached);
  ASSERT_EQ(cached->size(), 1u);
  EXPECT_EQ(cached->at(0).name, "  ");
}

TEST_F(AddTeamWorkflowViewTest, AddDoesNothingWithoutANameACommandOrATeam) {
  struct AddNothingCase {
    const char* name;
    const char* command;
    bool looks_up_team;
  };
  const AddNothingCase cases[] = {
      {"", "ls", false},
      {"list", "", false},
      // The user is in no team.
      {"list", "ls", true},
  };
  open(/*with_team=*/false);
  for (const auto& c : cases) {
    // The command has to come first, since setting it empties the name. The other way round every
    // row would be nameless, and the last would never reach its team lookup.
    set_command(c.command);
    type_name(c.name);
    // The log spans all rows, so each row compares against its own starting count. An empty name
    // or command stops before any lookup (0 more); the last row asks once, finds no team and stops
    // there.
    const std::size_t lookups = fixture.service.operation_requests("GetTeamsForUser").size();
    act(AddTeamWorkflowAction::Add);
    ASSERT_TRUE(wait_until_done());
    EXPECT_EQ(*closes, 0) << c.name << "/" << c.command;
    EXPECT_EQ(create_requests(), 0u);
    EXPECT_EQ(fixture.service.operation_requests("GetTeamsForUser").size() - lookups,
              c.looks_up_team ? 1u : 0u);
    EXPECT_FALSE(read([](const View& view, auto&) { return view.failure; }));
    EXPECT_EQ(editor_text(false), c.command);
  }
}

TEST_F(AddTeamWorkflowViewTest, AFailedRequestKeepsTheDialogAndSaysWhy) {
  open();
  set_command("make deploy");
  type_name("deploy");
  // The delay keeps the first request open long enough for the checks on `adding` and the second
  // Add to run while it is pending.
  fixture.service.script_operation(
      "CreateTeamWorkflow",
      Answer{.status = 500, .body = "boom", .delay = std::chrono::milliseconds(300)});
  act(AddTeamWorkflowAction::Add);
  EXPECT_TRUE(adding());
  // A second Add while the first runs sends nothing.
  act(AddTeamWorkflowAction::Add);
  ASSERT_TRUE(wait_until_done());
  EXPECT_EQ(create_requests(), 1u);
  EXPECT_EQ(*closes, 0);
  const auto failure = read([](const View& view, auto&) { return view.failure; });
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("The workflow was not added: "), std::string::npos) << *failure;
  EXPECT_EQ(editor_text(true), "deploy");
  EXPECT_EQ(editor_text(false), "make deploy");

  // Once the service answers, the same text goes through.
  fixture.service.script_operation("CreateTeamWorkflow",
                                   Answer{.body = R"({"data":{"createWorkflow":true}})"});
  act(AddTeamWorkflowAction::Add);
  ASSERT_TRUE(wait_until_done());
  EXPECT_EQ(*closes, 1);
  // The message of the failed attempt must not outlive the successful one.
  EXPECT_FALSE(read([](const View& view, auto&) { return view.failure; }));
}

TEST_F(AddTeamWorkflowViewTest, CancelAndEscapeClose) {
  open();
  set_command("ls");
  act(AddTeamWorkflowAction::Cancel);
  EXPECT_EQ(*closes, 1);
  // Escape goes to the command editor, not to the dialog, so this checks that the view turns the
  // editor's escape into a close. The count reaches 2 because the Cancel above left the view in
  // place.
  update([](View& view, View::Cx& cx) {
    cx.update_view(view.command_editor, [](editor::EditorView& editor,
                                           editor::EditorView::Cx& ecx) { editor.escape(ecx); });
  });
  EXPECT_EQ(*closes, 2);
  EXPECT_EQ(create_requests(), 0u);
}

}  // namespace
}  // namespace vorn::team_workflows::add_team_workflow
