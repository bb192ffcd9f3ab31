/*
 * Runs the Teams page in a test window against a loopback service and checks its state, requests,
 * clipboard and log. A test first sets up accounts, teams and scripted answers, then calls
 * select() to start loading and settles() to wait until the page has left the Loading state. Most
 * steps send actions straight to the view with act(), while one test clicks a drawn button. Since
 * answers arrive asynchronously, the checks made right after an action see the Loading state and
 * those after a wait see the outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/services/server/test_signed_in_service.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "app/workspace/settings_modal/teams/teams_page_view.h"
#include "base/test_log_capture.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::settings_modal {
namespace {

namespace ts = teams_state;
using test_service::Answer;
using widget_testing::Pick;
using namespace std::chrono_literals;

// The Teams page in a window, over the loopback service signed in as Ada (member 1); Bob
// (member 2) is a second account.
class TeamsPageTest : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  // Accounts and handles come first, because the callback given to open_host creates the page from
  // them at once. Both api handles are replaced so that the page talks to the loopback service.
  TeamsPageTest() {
    add_account(2, "bob");
    handles_.emplace(vorn::testing::global_resource_handles(app, settings));
    handles_->server_api = service_.api;
    handles_->teams_api = std::make_shared<teams::TeamsApi>(service_.api);
    open_host<TeamsPageView, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<TeamsPageView, Pick>>& cx) {
          page_ = cx.template add_typed_action_view<TeamsPageView>(
              [&](TeamsPageView::Cx& pcx) { return TeamsPageView::create(*handles_, pcx); });
          return *page_;
        },
        {700, 600});
    // Lets the work started by opening the window finish, so that it cannot mix with what a test
    // does.
    platform->run_until_idle();
  }

  // Another account of the service, `name`@example.com.
  void add_account(std::int64_t member_id, const std::string& name) {
    // Every identifier is derived from the member id to keep accounts apart: member 2 gets
    // "local-2", "id-token-2" and "refresh-token-2".
    test_service::Account account;
    account.member_id = member_id;
    const std::string number = std::to_string(member_id);
    account.local_id = "local-" + number;
    account.email = name + "@example.com";
    account.id_token = "id-token-" + number;
    account.refresh_token = "refresh-token-" + number;
    service_.service.add_account(account);
  }

  // Adds a team with one workflow and a fixed name and invite code, and returns the id under which
  // the service can be asked for it later. The member order is kept as given, which the sorting
  // test relies on.
  std::int64_t add_team(std::int64_t creator, std::vector<std::int64_t> members) {
    test_service::TeamRecord team;
    team.name = "Core";
    team.creator_id = creator;
    team.invite_code = "join-core";
    team.member_ids = std::move(members);
    team.workflows = {{0, R"({"name":"deploy","command":"make deploy"})"}};
    return service_.service.add_team(team);
  }

  template <typename F>
  auto read(F&& f) {
    // The result is returned by value, so no reference into the view outlives the update. The same
    // goes for state(), which gives a copy that later changes do not touch.
    return app.update([&](vuvodo::MutableAppContext& store) { return f(store.view(*page_)); });
  }
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) {
      page_->update(store, [&](TeamsPageView& view, TeamsPageView::Cx& cx) { f(view, cx); });
    });
  }
  // Bypasses the buttons, so a test can send an action that the page offers no button for at that
  // moment.
  void act(TeamsPageAction action) {
    update([&](TeamsPageView& view, TeamsPageView::Cx& cx) { view.handle_action(action, cx); });
  }
  void select() {
    update([](TeamsPageView& view, TeamsPageView::Cx& cx) { view.on_page_selected(cx); });
  }
  TeamsState state() {
    return read([](const TeamsPageView& view) { return view.state(); });
  }
  // Waits for the answers of the requests in flight.
  bool settles() {
    // Looks at the state alone and returns at once if it is not Loading. The workflow request
    // never changes the state, so a test that needs its answer has to wait for team_workflows()
    // itself. After 30 seconds the wait gives up.
    return platform->run_until([&] { return !std::holds_alternative<ts::Loading>(state()); },
                               std::chrono::steady_clock::now() + 30s);
  }
  void type_name(const std::string& text) {
    // The editor handle is fetched in an update of its own, which has ended before the next one
    // begins.
    const auto editor = read([](const TeamsPageView& view) { return view.team_name_editor(); });
    app.update([&](vuvodo::MutableAppContext& store) {
      editor.update(store, [&](editor::EditorView& view, editor::EditorView::Cx& ecx) {
        view.set_buffer_text(text, ecx);
      });
    });
  }
  std::string name_field() {
    const auto editor = read([](const TeamsPageView& view) { return view.team_name_editor(); });
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(editor).buffer_text(store); });
  }
  // Counts all requests for the operation since the service started, so a test interested in one
  // step compares the count before and after it.
  size_t requests(const char* operation) const {
    return service_.service.operation_requests(operation).size();
  }

  // Members are destroyed in reverse order: the page handle goes first, then the handles, and the
  // service they talk to last.
  server::testing::SignedInService service_;
  std::optional<GlobalResourceHandles> handles_;
  std::optional<vuvodo::ViewHandle<TeamsPageView>> page_;
};

TEST_F(TeamsPageTest, ACreatorSeesTheTeamSwitchesTabsAndARemovalReloadsOnTheWorkflowsTab) {
  const std::int64_t team = add_team(1, {1, 2});
  // Gives the field some text, so that the check after select() can prove it was cleared.
  type_name("left over");
  select();
  // Loading at once, with the field emptied.
  EXPECT_TRUE(std::holds_alternative<ts::Loading>(state()));
  EXPECT_EQ(name_field(), "");
  ASSERT_TRUE(settles());
  auto loaded = std::get<ts::Loaded>(state());
  EXPECT_EQ(loaded.view_option, TeamsViewOption::Workflows);
  ASSERT_EQ(loaded.teams.size(), 1u);
  EXPECT_EQ(loaded.teams[0].team.name, "Core");
  // One mouse state for each of the two members.
  EXPECT_EQ(loaded.teams[0].member_mouse_states.size(), 2u);
  // The teams may arrive before the workflows, so this answer needs a wait of its own.
  ASSERT_TRUE(platform->run_until(
      [&] {
        return read([](const TeamsPageView& view) { return view.team_workflows().has_value(); });
      },
      std::chrono::steady_clock::now() + 30s));

  act({TeamsPageAction::ChangeViewOption{TeamsViewOption::Members}});
  EXPECT_EQ(std::get<ts::Loaded>(state()).view_option, TeamsViewOption::Members);
  // The Members tab is chosen before the removal on purpose: the reload builds a new Loaded, whose
  // view option is back at its default, Workflows.
  act({TeamsPageAction::RemoveUserFromTeam{2, team}});
  EXPECT_TRUE(std::holds_alternative<ts::Loading>(state()));
  ASSERT_TRUE(settles());
  loaded = std::get<ts::Loaded>(state());
  EXPECT_EQ(loaded.view_option, TeamsViewOption::Workflows);
  EXPECT_EQ(loaded.teams[0].team.members, (std::vector<teams::TeamMember>{{1, "ada@example.com"}}));
  EXPECT_EQ(service_.service.team(team)->member_ids, (std::vector<std::int64_t>{1}));
}

TEST_F(TeamsPageTest, MembersAreListedByEmailWhateverTheTeamsOrder) {
  add_account(3, "carla");
  // The team's own order is the reverse of the e-mails'; Ada (the viewer) created it.
  const std::int64_t team = add_team(1, {3, 2, 1});
  select();
  ASSERT_TRUE(settles());
  act({TeamsPageAction::ChangeViewOption{TeamsViewOption::Members}});
  // Lets a frame with the members tab be drawn before its icons are read.
  platform->run_until_idle();
  // Ada's row has no remove button, so by e-mail the topmost button is Bob's, on the second row.
  // The remove buttons are the only icons of the members tab.
  std::vector<vuvodo::RectF> buttons;
  for (const auto& icon : vuvodo::ui_components::testing::all_icons(last_frame())) {
    buttons.push_back(icon.bounds);
  }
  ASSERT_EQ(buttons.size(), 2u);
  // Sorted by the top edge, so the test does not depend on the order in which the icons are
  // reported.
  std::sort(buttons.begin(), buttons.end(),
            [](const vuvodo::RectF& a, const vuvodo::RectF& b) { return a.min.y < b.min.y; });
  // Half the sum of two opposite corners is the centre: corners (10, 20) and (30, 40) give (20,
  // 30).
  click((buttons[0].min + buttons[0].max) * 0.5f);
  ASSERT_TRUE(settles());
  // Member 2 is gone and the other two keep the service's order. Had the row's button been tied to
  // the unsorted list, another member would have been removed.
  EXPECT_EQ(service_.service.team(team)->member_ids, (std::vector<std::int64_t>{3, 1}));
}

TEST_F(TeamsPageTest, WithoutATeamOneIsCreatedItsLinkCopiedAndLeavingEndsWithoutATeam) {
  select();
  ASSERT_TRUE(settles());
  EXPECT_TRUE(std::holds_alternative<ts::NoTeam>(state()));
  type_name("Rockets");
  // Taken before the team is created, so that the later comparison shows creating adds no read.
  const size_t reads = requests("GetTeamsForUser");
  act({TeamsPageAction::CreateTeam{}});
  EXPECT_TRUE(std::holds_alternative<ts::Loading>(state()));
  ASSERT_TRUE(settles());
  // Shown from the create answer itself, without reading the teams again.
  const auto created = std::get<ts::Loaded>(state());
  EXPECT_EQ(created.teams.at(0).team.name, "Rockets");
  EXPECT_EQ(requests("GetTeamsForUser"), reads);

  act({TeamsPageAction::CopyLink{"https://app.vorn.dev/team/invite"}});
  // value() throws if the clipboard is empty, which fails the test as well.
  EXPECT_EQ(std::get<vuvodo::platform::PlainText>(platform->read_from_clipboard().value()).text,
            "https://app.vorn.dev/team/invite");

  act({TeamsPageAction::LeaveTeam{}});
  EXPECT_TRUE(std::holds_alternative<ts::Loading>(state()));
  // A second click while the first is on its way sends nothing.
  act({TeamsPageAction::LeaveTeam{}});
  // Waits through two requests, leaving and the reload after it, because the page stays Loading in
  // between.
  ASSERT_TRUE(settles());
  EXPECT_TRUE(std::holds_alternative<ts::NoTeam>(state()));
  EXPECT_EQ(requests("LeaveTeam"), 1u);
  EXPECT_TRUE(service_.service.team(created.teams[0].team.id)->member_ids.empty());
}

TEST_F(TeamsPageTest, FailuresEndInTheFailedStateAndAreLoggedOnce) {
  // One row of the table: the scripted answer for one operation, the action that provokes it and
  // the message the page must end up with.
  struct TeamsFailureCase {
    const char* name;
    const char* operation;
    Answer answer;
    TeamsPageAction action;  // sent once the page shows a team
    const char* message;
  };
  // The cases run in order on one page and one service. An error from the service is appended to
  // the message when leaving, but not when creating, since create_team drops it.
  const TeamsFailureCase cases[] = {
      {"leaving answered false",
       "LeaveTeam",
       Answer{.body = R"({"data":{"leaveTeam":false}})"},
       {TeamsPageAction::LeaveTeam{}},
       "Failed to leave the team"},
      {"leaving failed",
       "LeaveTeam",
       Answer{.status = 403, .body = R"({"error":"no"})"},
       {TeamsPageAction::LeaveTeam{}},
       R"(Failed to leave the team, error: posting to server failed for LeaveTeam, error: "no")"},
      {"creating failed",
       "CreateTeam",
       Answer{.status = 400, .body = R"({"error":"bad"})"},
       {TeamsPageAction::CreateTeam{}},
       "Failed to create a team"},
      {"deleting a workflow answered false",
       "DeleteWorkflow",
       Answer{.body = R"({"data":{"deleteWorkflow":false}})"},
       {TeamsPageAction::DeleteWorkflow{99}},
       "Failed to delete workflow"},
      // Last: from here on no read of the teams succeeds.
      {"the teams read",
       "GetTeamsForUser",
       Answer{.status = 500, .body = R"({"error":"down"})"},
       {TeamsPageAction::ChangeViewOption{}},
       R"(posting to server failed for GetTeamsForUser, error: "down")"},
  };
  add_team(1, {1});
  for (const TeamsFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Scripted before the page is selected, because in the last case it is the loading itself that
    // fails. The action sent there merely redraws.
    service_.service.script_operation(c.operation, c.answer);
    base::LogCapture captured("vorn::settings_modal::teams_page");
    // Past the ten seconds the team list is reused for.
    handles_->teams_api->clear(std::nullopt);
    // Also brings the page back from the Failed state of the case before.
    select();
    ASSERT_TRUE(settles());
    act(c.action);
    // settles() would not do here: deleting a workflow leaves the page in Loaded while the request
    // runs, so it would return before the answer.
    ASSERT_TRUE(platform->run_until([&] { return std::holds_alternative<ts::Failed>(state()); },
                                    std::chrono::steady_clock::now() + 30s));
    EXPECT_EQ(std::get<ts::Failed>(state()).message, c.message);
    // Once per change of state, however often the page is drawn.
    for (int i = 0; i < 3; ++i) {
      // Forces redraws without a change of state; a log line written while drawing would show up
      // in the count below.
      update([](TeamsPageView&, TeamsPageView::Cx& cx) { cx.notify(); });
      platform->run_until_idle();
    }
    EXPECT_EQ(captured.count(fmt::format("info: Teams page error: {}", c.message)), 1u)
        << captured.text();
    // Selecting the page logs one line, and leaving or creating a second one. The other two
    // actions add none.
    EXPECT_LE(captured.count("info: Teams page loading teams!"), 2u) << captured.text();
  }
}

TEST_F(TeamsPageTest, LeavingOrRemovingOutsideALoadedTeamSendsNothing) {
  select();
  ASSERT_TRUE(settles());
  ASSERT_TRUE(std::holds_alternative<ts::NoTeam>(state()));
  // leave_team and remove_user_from_team return early unless a team is loaded, so the ids in the
  // next action do not matter.
  act({TeamsPageAction::LeaveTeam{}});
  act({TeamsPageAction::RemoveUserFromTeam{2, 1}});
  act({TeamsPageAction::ChangeViewOption{TeamsViewOption::Members}});
  // Gives a request sent by mistake time to reach the service before the count is taken.
  platform->run_until_idle();
  EXPECT_TRUE(std::holds_alternative<ts::NoTeam>(state()));
  EXPECT_EQ(requests("LeaveTeam") + requests("RemoveUserFromTeam"), 0u);
}

}  // namespace
}  // namespace vorn::settings_modal
