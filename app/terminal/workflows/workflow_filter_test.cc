/*
 * Checks the path from raw workflows to visible rows: grouping by tag, gathering by sidebar type,
 * filtering by query and moving through the sidebar. The cases build small in-memory groups with
 * group_workflows and compare names, match kinds and offsets. Several expected lists depend on the
 * exact sample data, above all on the category order that compute_category_names gives, so a
 * change to sample_groups shifts the category indexes used further down.
 */
#include "app/terminal/workflows/workflow_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorn::workflows::view {
namespace {

// The defaults give an untagged workflow with a harmless command, so a test spells out only the
// parts it is about.
Workflow workflow_named(std::string name, std::string command = "true",
                        std::vector<std::string> tags = {}) {
  Workflow workflow;
  workflow.name = std::move(name);
  workflow.command = std::move(command);
  workflow.tags = std::move(tags);
  return workflow;
}

// Keeps order and repeats, so one comparison checks sorting and removal of duplicates together.
std::vector<std::string> names_of(const std::vector<ActiveWorkflow>& active) {
  std::vector<std::string> names;
  for (const ActiveWorkflow& entry : active) names.push_back(entry.workflow->name);
  return names;
}

// Two sources with a shared tag, an untagged workflow and one in two categories.
WorkflowGroups sample_groups() {
  WorkflowGroups groups;
  groups[WorkflowSource::BuiltIn] = group_workflows({
      workflow_named("gamma", "g", {"git"}),
      workflow_named("Beta", "b", {"docker", "git"}),
      workflow_named("alpha", "a"),
  });
  // "Docker" here and "docker" above differ in case only and must remain two categories. The empty
  // Project entry covers a source that is present but holds nothing.
  groups[WorkflowSource::Local] = group_workflows({workflow_named("delta", "d", {"Docker"})});
  groups[WorkflowSource::Project] = {};
  return groups;
}

TEST(WorkflowGroupsTest, EachTagHoldsTheWorkflowAndTheCategoriesAreSortedAndDistinct) {
  // The first workflow has three tag entries but two distinct tags; with the untagged group for
  // "b" that makes three keys.
  TagGroups groups = group_workflows({workflow_named("a", "x", {"t", "t", "u"}),
                                      workflow_named("b"), workflow_named("c", "y", {"u"})});
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[std::string("t")].size(), 2u) << "a tag written twice lists it twice";
  // Compares shared pointers, so it would fail if grouping made a separate copy for each tag.
  EXPECT_EQ(groups[std::string("u")][0], groups[std::string("t")][0]) << "one shared record";
  EXPECT_EQ(groups[std::nullopt][0]->name, "b");
  EXPECT_EQ(compute_category_names(sample_groups()),
            (std::vector<std::string>{"Docker", "docker", "git"}))
      << "bytes order: upper case first";
}

TEST(WorkflowGroupsTest, SameGroupsComparesRecordsNotPointers) {
  // The two calls create separate records, so a comparison by pointer would fail here.
  EXPECT_TRUE(same_groups(group_workflows({workflow_named("a", "x", {"t"})}),
                          group_workflows({workflow_named("a", "x", {"t"})})));
  EXPECT_FALSE(same_groups(group_workflows({workflow_named("a", "x", {"t"})}),
                           group_workflows({workflow_named("a", "y", {"t"})})));
  // Both sides have the keys "t" and "u" with one workflow under each. They differ because the
  // records list their tags in another order.
  EXPECT_FALSE(same_groups(group_workflows({workflow_named("a", "x", {"t", "u"})}),
                           group_workflows({workflow_named("a", "x", {"u", "t"})})));
}

TEST(WorkflowActiveListTest, EachTypeGathersItsEntriesInNameOrder) {
  const WorkflowGroups groups = sample_groups();
  // The indexes in the cases below refer to this order: 0 is "Docker", 1 is "docker" and 2 is
  // "git".
  const std::vector<std::string> categories = compute_category_names(groups);
  struct ActiveListCase {
    WorkflowType type;
    std::vector<std::string> names;
  };
  // For all(), the gathered names are alpha, Beta, gamma, Beta, delta; sorting puts the two Betas
  // side by side and one is dropped. Index 7 lies past the three categories and must give an empty
  // list.
  const std::vector<ActiveListCase> cases = {
      // Beta stands under two tags of one source: kept once.
      {WorkflowType::all(), {"alpha", "Beta", "delta", "gamma"}},
      {WorkflowType::local(), {"delta"}},
      {WorkflowType::project(), {}},
      {WorkflowType::team(), {}},
      {WorkflowType::category(0), {"delta"}},
      {WorkflowType::category(1), {"Beta"}},
      {WorkflowType::category(2), {"Beta", "gamma"}},
      {WorkflowType::category(7), {}},
  };
  for (const ActiveListCase& c : cases) {
    EXPECT_EQ(names_of(compute_active_workflows(groups, c.type, categories)), c.names)
        << static_cast<int>(c.type.kind) << " " << c.type.category_index;
  }
}

TEST(WorkflowActiveListTest, TheSameWorkflowFromTwoSourcesStaysTwice) {
  WorkflowGroups groups;
  // The two tags make this source contribute two entries, so three are gathered in total. The two
  // from BuiltIn merge and the one from Local stays.
  groups[WorkflowSource::BuiltIn] = group_workflows({workflow_named("same", "x", {"a", "b"})});
  groups[WorkflowSource::Local] = group_workflows({workflow_named("same", "x")});
  const auto active = compute_active_workflows(groups, WorkflowType::all(), {});
  ASSERT_EQ(active.size(), 2u);
  // Equal names keep the gathering order, and BuiltIn (0) comes before Local (1) as a map key.
  EXPECT_EQ(active[0].source, WorkflowSource::BuiltIn);
  EXPECT_EQ(active[1].source, WorkflowSource::Local);
}

TEST(WorkflowFilterTest, MatchesByNameCommandOrTagBestFirst) {
  WorkflowGroups groups;
  // For "txt", the first entry could match by name through "text", but its command holds the
  // letters in a row and is expected to score higher. "Spf lookup" has the letters in neither name
  // nor command and is found through its tag.
  groups[WorkflowSource::BuiltIn] = group_workflows({
      workflow_named("Get the text records for a domain", "dig +short {{domain}} txt", {"dig"}),
      workflow_named("Spf lookup", "host example.org", {"DNS-TXT"}),
      workflow_named("List files", "ls -la"),
      workflow_named("xt", "xt"),
  });
  const auto active = compute_active_workflows(groups, WorkflowType::all(), {});
  // A match carries an index into the active list, not a name, so it has to be looked up in the
  // list that was filtered.
  const auto name_of = [&](const WorkflowMatch& match) {
    return active[match.index].workflow->name;
  };
  struct FilterCase {
    std::string query;
    std::vector<std::string> names;
    std::vector<WorkflowMatchKind> kinds;
  };
  // "txt" and "TXT" expect the same result, which covers the folding of the query for fuzzy
  // matches and for tags.
  const std::vector<FilterCase> cases = {
      {"",
       {"Get the text records for a domain", "List files", "Spf lookup", "xt"},
       std::vector<WorkflowMatchKind>(4, WorkflowMatchKind::Unfiltered)},
      // The tag match scores 0 and comes after every fuzzy match.
      {"txt",
       {"Get the text records for a domain", "Spf lookup"},
       {WorkflowMatchKind::Command, WorkflowMatchKind::Tag}},
      {"TXT",
       {"Get the text records for a domain", "Spf lookup"},
       {WorkflowMatchKind::Command, WorkflowMatchKind::Tag}},
      {"zzz", {}, {}},
  };
  for (const FilterCase& c : cases) {
    const auto found = filter_workflows(active, c.query);
    std::vector<std::string> names;
    std::vector<WorkflowMatchKind> kinds;
    for (const WorkflowMatch& match : found) {
      names.push_back(name_of(match));
      kinds.push_back(match.kind);
    }
    EXPECT_EQ(names, c.names) << c.query;
    EXPECT_EQ(kinds, c.kinds) << c.query;
  }
  // Name and command match equally: a name match.
  const auto equal = filter_workflows(active, "xt");
  ASSERT_FALSE(equal.empty());
  EXPECT_EQ(name_of(equal[0]), "xt");
  EXPECT_EQ(equal[0].kind, WorkflowMatchKind::Name);
}

TEST(WorkflowFilterTest, OffsetsPointIntoTheOriginalText) {
  WorkflowGroups groups;
  // The literal is split because a hex escape takes every hex digit that follows, and the D of
  // "Dig" would become part of it.
  groups[WorkflowSource::BuiltIn] =
      group_workflows({workflow_named("\xC3\xA9"
                                      "Dig",
                                      "true")});
  const auto active = compute_active_workflows(groups, WorkflowType::all(), {});
  const auto found = filter_workflows(active, "dig");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].kind, WorkflowMatchKind::Name);
  // The accented letter takes two bytes, so "Dig" starts at byte 2. Counting characters would give
  // 1, 2, 3.
  EXPECT_EQ(found[0].matched_bytes, (std::vector<std::size_t>{2, 3, 4}));
}

TEST(WorkflowSidebarTest, UpAndDownWalkTheSidebarWithoutWrapping) {
  using T = WorkflowType;
  // `categories` is the number of categories, and `up` and `down` are the entries expected after
  // one step from `from`.
  struct SidebarCase {
    T from;
    bool team_on;
    std::size_t categories;
    T up;
    T down;
  };
  // The ends stay put: up from All gives All, and down from the last of two categories gives that
  // category again. With no categories, Repository is the last entry.
  const std::vector<SidebarCase> cases = {
      {T::all(), false, 2, T::all(), T::local()},
      {T::local(), false, 2, T::all(), T::project()},
      {T::local(), true, 2, T::all(), T::team()},
      {T::team(), true, 2, T::local(), T::project()},
      {T::project(), false, 2, T::local(), T::category(0)},
      {T::project(), true, 0, T::team(), T::project()},
      {T::category(0), false, 2, T::project(), T::category(1)},
      {T::category(1), false, 2, T::category(0), T::category(1)},
  };
  for (const SidebarCase& c : cases) {
    EXPECT_EQ(sidebar_up(c.from, c.team_on), c.up) << sidebar_label(c.from, {"a", "b"});
    EXPECT_EQ(sidebar_down(c.from, c.team_on, c.categories), c.down)
        << sidebar_label(c.from, {"a", "b"});
  }
  // The fixed list has to agree with the steps tested above, since both define the same order.
  EXPECT_EQ(fixed_sidebar_entries(false), (std::vector<T>{T::all(), T::local(), T::project()}));
  EXPECT_EQ(fixed_sidebar_entries(true),
            (std::vector<T>{T::all(), T::local(), T::team(), T::project()}));
  EXPECT_EQ(showing_announcement(T::category(1), {"a", "dns"}),
            "Showing workflows with category dns");
}

}  // namespace
}  // namespace vorn::workflows::view
