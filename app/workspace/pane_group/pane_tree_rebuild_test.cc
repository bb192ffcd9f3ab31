/*
 * Checks that pane trees survive being saved, stored in a database and rebuilt, and that launch
 * templates turn into the expected trees. RecordingSessions plays both sides of the session
 * interface: it hands out pane ids and keeps each request while a tree is built, and answers with
 * uuid and directory while a tree is saved. Trees are compared as short text such as "V[1 a, 1
 * b]", where the letter gives the axis and each number is the flex of the child after it.
 */
#include "app/workspace/pane_group/pane_tree_rebuild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/workspace/pane_group/pane_tree_snapshot.h"
#include "app/workspace/pane_group/pane_tree_test_support.h"
#include "app/workspace/pane_group/pane_uuid.h"
#include "app/workspace/persistence/read_state.h"
#include "app/workspace/persistence/test_support.h"
#include "app/workspace/persistence/writer_transactions.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::pane_group {
namespace {

using app_state::PaneUuid;
using launch_config::CommandTemplate;
using launch_config::PaneBranchTemplate;
using launch_config::PaneTemplate;
using launch_config::PaneTemplateType;
using launch_config::SplitDirection;
using sqlite::testing::branch;
using sqlite::testing::leaf;

// Stands in for the pane group: records every session asked for, names each pane after its
// uuid, and answers for saving with the uuid and the start directory as the local one.
class RecordingSessions final : public PaneSessions {
 public:
  // The names and the saved entry are filled before the session is moved into created; after that
  // move its uuid and directory could no longer be read.
  PaneId create_session(NewSession session) override {
    const PaneId pane = vuvodo::EntityId::next();
    // Generated uuids are 16 bytes long and differ on every run, so such panes are all called
    // "new". Uuids written by hand in the tests are shorter and serve as readable names; one of
    // exactly 16 characters would lose its name here.
    names.name(pane, session.uuid.bytes.size() == 16 ? "new" : session.uuid.bytes);
    saved[pane] = SavedSession{session.uuid, session.start_directory
                                                 ? std::optional(session.start_directory->string())
                                                 : std::nullopt};
    created.emplace_back(pane, std::move(session));
    return pane;
  }
  // A pane that never went through create_session gives nullopt, which is how a test stands for a
  // pane without a session.
  std::optional<SavedSession> saved_session(PaneId pane) const override {
    auto found = saved.find(pane);
    return found != saved.end() ? std::optional(found->second) : std::nullopt;
  }

  // The reference points into the created vector, so it is good only until the next create_session
  // call. An unknown pane throws, which fails the test at once.
  const NewSession& session_of(PaneId pane) const {
    for (const auto& [id, session] : created) {
      if (id == pane) return session;
    }
    throw std::out_of_range("no session for the pane");
  }

  testing::PaneNames names;
  // Kept in the order of creation, which for a rebuilt tree is the order of its leaves; tests rely
  // on this when they index it.
  std::vector<std::pair<PaneId, NewSession>> created;
  std::map<PaneId, SavedSession> saved;
};

// The defaults describe a pane with no commands and no folder of its own.
PaneTemplateType pane(std::vector<std::string> commands = {}, std::string cwd = "") {
  PaneTemplate result{std::move(cwd), {}};
  for (auto& command : commands) result.commands.push_back(CommandTemplate{std::move(command)});
  return {std::move(result)};
}

PaneTemplateType panes(SplitDirection direction, std::vector<PaneTemplateType> children) {
  return {PaneBranchTemplate{direction, std::move(children)}};
}

TEST(PaneTreeSnapshotTest, SavedTabComesBackFromTheDatabaseWithFlexesUuidsAndFocus) {
  base::TempDir dir;
  // Two side-by-side panes, the second focused, 1.1 and 0.9 after a divider drag.
  RecordingSessions before;
  // Only the left pane has a start directory, so the test covers a cwd that is present and one
  // that is absent.
  const PaneId left =
      before.create_session({.uuid = new_pane_uuid(), .start_directory = dir.path()});
  const PaneId right = before.create_session({.uuid = new_pane_uuid()});
  PaneNode root{PaneBranch(left, right, Direction::Right)};
  root.branch()->children[0].flex = 1.1F;
  root.branch()->children[1].flex = 0.9F;
  app_state::AppState state;
  // The right pane is passed as the focused one, which is what marks its leaf active in the
  // snapshot.
  state.windows.push_back(app_state::WindowSnapshot{
      .bounds = {}, .tabs = {sqlite::testing::tab(snapshot_for_node(root, before, right))}});
  state.active_window_index = 0;

  {
    // This handle goes out of scope before the file is opened again below, so the state read back
    // comes from the database file and not from an open connection.
    auto db = sqlite::testing::open(dir.path() / "vorn.sqlite");
    ASSERT_TRUE(sqlite::save_app_state(*db, state).has_value());
    // Only the left pane gets a block, so the right one tests the case of a saved pane with
    // nothing stored.
    ASSERT_TRUE(sqlite::save_block(*db, before.saved.at(left).uuid, sqlite::testing::block("ls"))
                    .has_value());
  }
  auto db = sqlite::testing::open(dir.path() / "vorn.sqlite");
  auto read = sqlite::read_sqlite_data(*db);
  ASSERT_TRUE(read.has_value()) << read.error().to_string();
  const app_state::AppState& restored_state = read->app_state;
  ASSERT_EQ(restored_state.windows.size(), 1U);
  ASSERT_EQ(restored_state.windows[0].tabs.size(), 1U);

  // A second recorder stands for the next run of the program. Its panes get fresh ids, so old and
  // new panes are matched by uuid and never by PaneId.
  RecordingSessions after;
  BuiltPaneTree built =
      restore_pane_tree(restored_state.windows[0].tabs[0].root, *restored_state.block_lists, after);

  ASSERT_EQ(built.pane_count, 2U);
  const PaneBranch* restored = built.root.branch();
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->axis, Axis::Horizontal);
  ASSERT_EQ(restored->children.size(), 2U);
  EXPECT_EQ(restored->dividers.size(), 1U);
  EXPECT_FLOAT_EQ(restored->children[0].flex, 1.1F);
  EXPECT_FLOAT_EQ(restored->children[1].flex, 0.9F);
  const PaneId new_left = *restored->children[0].node.pane();
  const PaneId new_right = *restored->children[1].node.pane();
  EXPECT_EQ(after.saved.at(new_left).uuid, before.saved.at(left).uuid);
  EXPECT_EQ(after.saved.at(new_right).uuid, before.saved.at(right).uuid);
  EXPECT_EQ(built.active_pane, new_right);
  EXPECT_FALSE(after.session_of(new_left).active);
  EXPECT_TRUE(after.session_of(new_right).active);

  const NewSession& left_session = after.session_of(new_left);
  EXPECT_EQ(left_session.start_directory, dir.path());
  ASSERT_TRUE(left_session.restored_blocks.has_value());
  ASSERT_EQ(left_session.restored_blocks->size(), 1U);
  EXPECT_EQ(left_session.restored_blocks->front().stylized_command, "ls");
  EXPECT_EQ(after.session_of(new_right).restored_blocks, std::nullopt)
      << "a pane without stored blocks starts empty";
  EXPECT_EQ(after.session_of(new_right).start_directory, std::nullopt);
}

TEST(PaneTreeSnapshotTest, PaneWithoutSessionIsSavedUnderANewUuid) {
  RecordingSessions sessions;
  const PaneId known = sessions.create_session({.uuid = {"known"}});
  // This id is taken without creating a session, so saved_session has no answer for it.
  const PaneId orphan = vuvodo::EntityId::next();
  PaneNode root{PaneBranch(known, orphan, Direction::Down)};
  base::LogCapture log("vorn::pane_group");

  const app_state::PaneNodeSnapshot saved = snapshot_for_node(root, sessions, orphan);

  const auto& children = std::get<app_state::PaneBranchSnapshot>(saved.node).children;
  ASSERT_EQ(children.size(), 2U);
  EXPECT_EQ(children[0].node, leaf("known"));
  const auto& orphan_leaf = std::get<app_state::PaneLeafSnapshot>(children[1].node.node);
  EXPECT_EQ(orphan_leaf.uuid.bytes.size(), 16U);
  EXPECT_EQ(orphan_leaf.cwd, std::nullopt);
  // The focus mark follows the pane passed to snapshot_for_node, so it is kept even though the
  // pane's uuid had to be replaced.
  EXPECT_TRUE(orphan_leaf.is_active);
  EXPECT_EQ(log.count("error: Failed to get session data for pane, so used a new uuid"), 1U);
}

TEST(PaneTreeSnapshotTest, RestoredDirectoryIsUsedOnlyWhileItIsAnExistingDirectory) {
  base::TempDir dir;
  const std::filesystem::path file = dir.path() / "file";
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // cases run. It shows that a path which exists but is no directory is refused as well.
  std::ofstream(file) << "x";
  const std::pair<std::optional<std::string>, std::optional<std::filesystem::path>> cases[] = {
      {dir.path().string(), dir.path()},
      {(dir.path() / "gone").string(), std::nullopt},
      {file.string(), std::nullopt},
      {std::nullopt, std::nullopt},  // a remote (SSH) pane was saved without one
  };
  for (const auto& [cwd, expected] : cases) {
    // A new recorder for each case keeps the sessions of earlier cases out of the lookup.
    RecordingSessions sessions;
    BuiltPaneTree built = restore_pane_tree(leaf("pane", cwd), {}, sessions);
    EXPECT_EQ(sessions.session_of(*built.root.pane()).start_directory, expected)
        << cwd.value_or("none");
  }
}

TEST(PaneTreeSnapshotTest, FirstActiveLeafWinsAndAnEmptyLayoutGetsOneNewPane) {
  RecordingSessions sessions;
  base::LogCapture log("vorn::pane_group");
  // The middle child is a branch without children, so it comes back as nullopt and is left out of
  // the tree. Both leaves are marked active: a comes first and wins, and b causes the single
  // logged error.
  BuiltPaneTree built = restore_pane_tree(
      branch(app_state::Axis::Vertical, {{1, leaf("a", {}, true)},
                                         {1, branch(app_state::Axis::Horizontal, {})},
                                         {1, leaf("b", {}, true)}}),
      {}, sessions);
  EXPECT_EQ(sessions.names.describe(built.root), "V[1 a, 1 b]")
      << "a child branch without panes is left out";
  EXPECT_EQ(built.pane_count, 2U);
  EXPECT_EQ(built.active_pane, built.root.first_pane());
  EXPECT_EQ(log.count("error: Restored pane has more than one focused pane."), 1U);

  RecordingSessions empty;
  // Here the root itself yields no pane, so the tree is replaced by one leaf with a generated
  // uuid, and that pane is active.
  BuiltPaneTree replaced = restore_pane_tree(branch(app_state::Axis::Horizontal, {}), {}, empty);
  ASSERT_EQ(empty.created.size(), 1U);
  EXPECT_EQ(replaced.pane_count, 1U);
  EXPECT_EQ(replaced.root.pane(), empty.created[0].first);
  EXPECT_EQ(replaced.active_pane, empty.created[0].first);
  EXPECT_EQ(empty.created[0].second.uuid.bytes.size(), 16U);
}

TEST(PaneTreeSnapshotTest, FlexesThatCannotBeLaidOutComeBackAsOne) {
  RecordingSessions sessions;
  // NaN and infinity fail the finite check, -2 and 0 fail the positive one, and all four become 1.
  // The valid 0.25 must come through unchanged, even though it is then much smaller than its
  // neighbours.
  BuiltPaneTree built =
      restore_pane_tree(branch(app_state::Axis::Horizontal, {{NAN, leaf("a")},
                                                             {-2, leaf("b")},
                                                             {0, leaf("c")},
                                                             {INFINITY, leaf("d")},
                                                             {0.25F, leaf("e")}}),
                        {}, sessions);
  EXPECT_EQ(sessions.names.describe(built.root), "H[1 a, 1 b, 1 c, 1 d, 0.25 e]");
}

TEST(PaneTreeTemplateTest, BranchesShareTheirSpaceEquallyAndOnlyTheFirstPaneIsActive) {
  RecordingSessions sessions;
  BuiltPaneTree three = pane_tree_from_template(
      panes(SplitDirection::Horizontal, {pane(), pane(), pane()}), sessions, true);
  // Each of the three children gets 1/3, which the description prints with six digits.
  EXPECT_EQ(sessions.names.describe(three.root), "H[0.333333 new, 0.333333 new, 0.333333 new]");
  EXPECT_EQ(three.root.branch()->dividers.size(), 2U);
  EXPECT_EQ(three.pane_count, 3U);

  RecordingSessions nested;
  BuiltPaneTree built =
      pane_tree_from_template(panes(SplitDirection::Vertical,
                                    {pane(), panes(SplitDirection::Horizontal, {pane(), pane()})}),
                              nested, true);
  // Shares are worked out per branch: the inner branch holds 0.5 of the outer one, and its two
  // panes hold 0.5 of that, so each covers a quarter of the space.
  EXPECT_EQ(nested.names.describe(built.root), "V[0.5 new, 0.5 H[0.5 new, 0.5 new]]");
  EXPECT_EQ(built.pane_count, 3U);
  ASSERT_EQ(nested.created.size(), 3U);
  EXPECT_EQ(built.active_pane, nested.created[0].first);
  EXPECT_EQ(built.root.first_pane(), nested.created[0].first);
  // The permission to be active goes to the outer first child. The inner branch is the second
  // child, so neither of its panes may have it, not even its own first one.
  EXPECT_TRUE(nested.created[0].second.active);
  EXPECT_FALSE(nested.created[1].second.active);
  EXPECT_FALSE(nested.created[2].second.active);

  RecordingSessions unmarked;
  // With may_hold_active false, a layout that does have a pane reports no active one.
  EXPECT_EQ(pane_tree_from_template(pane(), unmarked, false).active_pane, std::nullopt);
}

TEST(PaneTreeTemplateTest, CommandsAreJoinedIntoOnePendingCommand) {
  // A single command comes through without a separator, and an empty list must give nullopt rather
  // than an empty command.
  const std::pair<std::vector<std::string>, std::optional<std::string>> cases[] = {
      {{"a", "b"}, "a && b"},
      {{"cd src"}, "cd src"},
      {{}, std::nullopt},
  };
  for (const auto& [commands, expected] : cases) {
    RecordingSessions sessions;
    pane_tree_from_template(pane(commands), sessions, true);
    ASSERT_EQ(sessions.created.size(), 1U);
    EXPECT_EQ(sessions.created[0].second.pending_command, expected);
    EXPECT_EQ(sessions.created[0].second.restored_blocks, std::nullopt);
  }
}

TEST(PaneTreeTemplateTest, APaneWhoseFolderIsMissingRunsNoneOfItsCommands) {
  base::TempDir dir;
  RecordingSessions sessions;
  // The two panes differ in whether their folder exists, which shows that one missing folder holds
  // back the commands of its own pane and leaves its neighbour's alone.
  pane_tree_from_template(
      panes(SplitDirection::Horizontal, {pane({"make"}, dir.path().string()),
                                         pane({"rm -rf build"}, (dir.path() / "gone").string())}),
      sessions, true);
  ASSERT_EQ(sessions.created.size(), 2U);
  EXPECT_EQ(sessions.created[0].second.pending_command, "make");
  EXPECT_EQ(sessions.created[1].second.pending_command, std::nullopt);
  EXPECT_EQ(sessions.created[1].second.missing_directory, dir.path() / "gone");
}

TEST(PaneTreeTemplateTest, MissingDirectoriesAndEmptyBranchesFallBackToDefaults) {
  base::TempDir dir;
  RecordingSessions sessions;
  // The third child is a branch without panes and creates no session, so two sessions, two panes
  // and a single divider remain.
  BuiltPaneTree built = pane_tree_from_template(
      panes(SplitDirection::Horizontal,
            {pane({}, dir.path().string()), pane({}, (dir.path() / "gone").string()),
             panes(SplitDirection::Vertical, {})}),
      sessions, true);
  ASSERT_EQ(sessions.created.size(), 2U);
  EXPECT_EQ(sessions.created[0].second.start_directory, dir.path());
  // A folder that exists is not reported as missing; for the second pane it is the other way
  // round, with the path reported and no start directory set.
  EXPECT_EQ(sessions.created[0].second.missing_directory, std::nullopt);
  EXPECT_EQ(sessions.created[1].second.start_directory, std::nullopt);
  EXPECT_EQ(sessions.created[1].second.missing_directory, dir.path() / "gone");
  EXPECT_EQ(built.pane_count, 2U);
  EXPECT_EQ(built.root.branch()->dividers.size(), 1U);

  RecordingSessions empty;
  // An empty template ends in the same fallback as an empty snapshot: one new session whose pane
  // is both the root and the active pane.
  BuiltPaneTree replaced =
      pane_tree_from_template(panes(SplitDirection::Vertical, {}), empty, true);
  ASSERT_EQ(empty.created.size(), 1U);
  EXPECT_EQ(replaced.root.pane(), empty.created[0].first);
  EXPECT_EQ(replaced.active_pane, empty.created[0].first);
}

}  // namespace
}  // namespace vorn::pane_group
