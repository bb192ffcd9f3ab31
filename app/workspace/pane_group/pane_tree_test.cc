/*
 * Checks the split tree by building small trees, changing them and comparing the text `describe`
 * makes of the result, so one string covers axis, order, flexes and the number of dividers. Splits
 * and removals are tested on branches and nodes, then through `PaneData`, which also counts panes;
 * neighbour searches follow. The resize tests feed made-up rectangles through `Layout`, since new
 * flexes are worked out from laid-out pixel sizes.
 */
#include "app/workspace/pane_group/pane_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/workspace/pane_group/pane_tree_test_support.h"

namespace vorn::pane_group {
namespace {

using testing::PaneNames;
using vuvodo::RectF;

// Horizontal [A, B] with A's flex 1.5, so a test sees which flexes a change kept.
struct TwoPanes {
  // Members are set up in declaration order before this body runs, so `names` has to precede the
  // ids and `root` has to follow them.
  TwoPanes() { root.branch()->children[0].flex = 1.5F; }
  PaneNames names;
  PaneId a = names.add("A");
  PaneId b = names.add("B");
  PaneId added = names.add("new");
  PaneNode root{PaneBranch(a, b, Direction::Right)};
};

// The direction settles both axis and order: Right and Down put the new pane second, Left and Up
// first. Both start at flex 1.
TEST(PaneBranchTest, NewBranchPutsTheNewPaneOnTheSideOfTheDirection) {
  PaneNames names;
  const PaneId old = names.add("old");
  const PaneId added = names.add("new");
  const std::pair<Direction, const char*> cases[] = {
      {Direction::Right, "H[1 old, 1 new]"},
      {Direction::Left, "H[1 new, 1 old]"},
      {Direction::Down, "V[1 old, 1 new]"},
      {Direction::Up, "V[1 new, 1 old]"},
  };
  for (const auto& [direction, expected] : cases) {
    EXPECT_EQ(names.describe(PaneNode{PaneBranch(old, added, direction)}), expected);
  }
}

// A split along the branch's axis inserts a sibling of flex 1 and leaves the others alone. A split
// across it wraps the target in a new branch that takes over its flex: A at 1.5 split down gives
// 1.5 V[1 A, 1 new], so the outer proportions stay.
TEST(PaneBranchTest, SplitPlacesTheNewPaneBesideTheTarget) {
  struct Case {
    const char* name;
    bool split_b;
    Direction direction;
    const char* expected;
  };
  const Case cases[] = {
      {"A right", false, Direction::Right, "H[1.5 A, 1 new, 1 B]"},
      {"A left", false, Direction::Left, "H[1 new, 1.5 A, 1 B]"},
      {"B left", true, Direction::Left, "H[1.5 A, 1 new, 1 B]"},
      {"B right", true, Direction::Right, "H[1.5 A, 1 B, 1 new]"},
      {"A down keeps A's flex", false, Direction::Down, "H[1.5 V[1 A, 1 new], 1 B]"},
      {"B up", true, Direction::Up, "H[1.5 A, 1 V[1 new, 1 B]]"},
  };
  for (const Case& c : cases) {
    TwoPanes tree;
    EXPECT_TRUE(tree.root.branch()->split(c.split_b ? tree.b : tree.a, tree.added, c.direction))
        << c.name;
    EXPECT_EQ(tree.names.describe(tree.root), c.expected) << c.name;
  }
}

// After the first split C sits one level down, so the second has to search the nested branch. That
// branch is already vertical, so the new pane goes in before C without another level.
TEST(PaneBranchTest, SplitReachesIntoNestedBranchesAndRefusesAnUnknownPane) {
  TwoPanes tree;
  const PaneId c = tree.names.add("C");
  ASSERT_TRUE(tree.root.branch()->split(tree.b, c, Direction::Down));
  EXPECT_TRUE(tree.root.branch()->split(c, tree.added, Direction::Up));
  EXPECT_EQ(tree.names.describe(tree.root), "H[1.5 A, 1 V[1 B, 1 new, 1 C]]");

  const PaneId stranger = vuvodo::EntityId::next();
  EXPECT_FALSE(tree.root.branch()->split(stranger, vuvodo::EntityId::next(), Direction::Left));
  EXPECT_EQ(tree.names.describe(tree.root), "H[1.5 A, 1 V[1 B, 1 new, 1 C]]");
}

// Removing A leaves the vertical branch one child, which moves up and takes over the flex 0.7; the
// two horizontal branches are then nested, not merged. Removing X collapses the root in the same
// way, and the 0.7 disappears because a root has no flex.
TEST(PaneNodeTest, RemoveCollapsesABranchOfOneChildIntoItsPlace) {
  PaneNames names;
  const PaneId x = names.add("X");
  const PaneId a = names.add("A");
  const PaneId b = names.add("B");
  const PaneId c = names.add("C");
  // Horizontal [X, 0.7 Vertical [A, Horizontal [B, C]]]
  PaneNode root{PaneBranch(x, a, Direction::Right)};
  root.branch()->children[1].flex = 0.7F;
  ASSERT_TRUE(root.branch()->split(a, b, Direction::Down));
  ASSERT_TRUE(root.branch()->split(b, c, Direction::Right));
  ASSERT_EQ(names.describe(root), "H[1 X, 0.7 V[1 A, 1 H[1 B, 1 C]]]");

  EXPECT_TRUE(root.remove(a));
  EXPECT_EQ(names.describe(root), "H[1 X, 0.7 H[1 B, 1 C]]");
  EXPECT_TRUE(root.remove(x));
  EXPECT_EQ(names.describe(root), "H[1 B, 1 C]");
  EXPECT_TRUE(root.remove(c));
  EXPECT_EQ(names.describe(root), "B");
  EXPECT_FALSE(root.remove(b)) << "the last pane is the pane group's to close";
  // Neither pane here is C, so this false means "not found", not "last pane".
  EXPECT_FALSE(PaneNode{PaneBranch(x, a, Direction::Up)}.remove(c));
}

// Divider 0 lies between A and B, divider 1 between B and C. Removing A or B drops the divider
// with the child's own index; C has none after it, so divider 1 goes and 0 stays.
TEST(PaneNodeTest, RemovingAChildDropsTheDividerAfterItOrBeforeTheLast) {
  struct Case {
    std::size_t removed;
    std::size_t kept_divider;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
    PaneNames names;
    const std::vector<PaneId> panes = {names.add("A"), names.add("B"), names.add("C")};
    PaneNode root{PaneBranch(panes[0], panes[1], Direction::Right)};
    ASSERT_TRUE(root.branch()->split(panes[1], panes[2], Direction::Right));
    // The id is taken before the removal because an index cannot tell which divider survived:
    // divider 1 moves to index 0 when A or its divider goes.
    const vuvodo::EntityId kept = root.branch()->dividers[c.kept_divider].id;

    ASSERT_TRUE(root.remove(panes[c.removed]));
    ASSERT_EQ(root.branch()->dividers.size(), 1U);
    EXPECT_EQ(root.branch()->dividers[0].id, kept) << "removed child " << c.removed;
  }
}

// A leaf root has no branch to split, so the root itself has to become one. Undoing both splits
// brings back the leaf, and the refused last removal leaves the count at 1.
TEST(PaneDataTest, SplitTurnsALoneLeafIntoABranchAndCountsTheNewPane) {
  PaneNames names;
  const PaneId only = names.add("only");
  PaneData data{PaneNode::leaf(only), 1};
  const PaneId second = names.add("second");
  const PaneId third = names.add("third");

  EXPECT_EQ(data.split(only, Direction::Right, [&] { return second; }), second);
  EXPECT_EQ(names.describe(data.root), "H[1 only, 1 second]");
  EXPECT_EQ(data.split(second, Direction::Down, [&] { return third; }), third);
  EXPECT_EQ(names.describe(data.root), "H[1 only, 1 V[1 second, 1 third]]");
  EXPECT_EQ(data.pane_count, 3U);

  EXPECT_TRUE(data.remove(second));
  EXPECT_TRUE(data.remove(third));
  EXPECT_EQ(names.describe(data.root), "only");
  EXPECT_FALSE(data.remove(only));
  EXPECT_EQ(data.pane_count, 1U);
}

// The callback makes the new pane, so it must not run unless the target is found, or a pane would
// exist outside the tree. Both a leaf and a branch are tried as the root.
TEST(PaneDataTest, SplitOfAPaneTheTreeDoesNotHoldCreatesNothing) {
  PaneNames names;
  const PaneId a = names.add("A");
  const PaneId b = names.add("B");
  for (bool lone_leaf : {true, false}) {
    PaneData data = lone_leaf ? PaneData{PaneNode::leaf(a), 1}
                              : PaneData{PaneNode{PaneBranch(a, b, Direction::Right)}, 2};
    const std::size_t count = data.pane_count;
    int created = 0;
    EXPECT_EQ(data.split(vuvodo::EntityId::next(), Direction::Left,
                         [&] {
                           ++created;
                           return vuvodo::EntityId::next();
                         }),
              std::nullopt);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(data.pane_count, count);
    EXPECT_FALSE(data.remove(vuvodo::EntityId::next()));
    EXPECT_EQ(data.pane_count, count);
  }
}

// Horizontal [Vertical [A, B], C]
struct Nested {
  // Splitting A downwards crosses the root's axis, so A and B get a column of their own beside C.
  Nested() { EXPECT_TRUE(root.branch()->split(a, b, Direction::Down)); }
  PaneNames names;
  PaneId a = names.add("A");
  PaneId b = names.add("B");
  PaneId c = names.add("C");
  PaneNode root{PaneBranch(a, c, Direction::Right)};
};

// The order is depth first. A leaf is its own first pane, and a branch without children has no
// last one.
TEST(PaneBranchTest, ListsPanesInTreeOrder) {
  Nested tree;
  EXPECT_EQ(tree.root.branch()->get_children(), (std::vector<PaneId>{tree.a, tree.b, tree.c}));
  EXPECT_EQ(tree.root.first_pane(), tree.a);
  EXPECT_EQ(tree.root.last_pane(), tree.c);
  EXPECT_EQ(PaneNode::leaf(tree.b).first_pane(), tree.b);
  EXPECT_EQ(PaneNode{PaneBranch(Axis::Vertical, {})}.last_pane(), std::nullopt);
}

// A neighbour may lie in an outer branch: from B, Right finds nothing in the column and goes on to
// C. `NoNeighbourHere` means the pane is held but sits at that edge, `PaneAbsent` that the tree
// does not hold it.
TEST(PaneBranchTest, NeighbourByDirectionFollowsTreeOrder) {
  Nested tree;
  struct Case {
    PaneId from;
    Direction direction;
    PaneSearch expected;
  };
  const PaneId stranger = vuvodo::EntityId::next();
  const Case cases[] = {
      {tree.c, Direction::Left, FoundPane{tree.b}},  // the last pane of the left sibling
      {tree.a, Direction::Right, FoundPane{tree.c}}, {tree.b, Direction::Right, FoundPane{tree.c}},
      {tree.a, Direction::Down, FoundPane{tree.b}},  {tree.b, Direction::Up, FoundPane{tree.a}},
      {tree.b, Direction::Down, NoNeighbourHere{}},  {tree.a, Direction::Left, NoNeighbourHere{}},
      {tree.c, Direction::Right, NoNeighbourHere{}}, {tree.c, Direction::Up, NoNeighbourHere{}},
      {stranger, Direction::Left, PaneAbsent{}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tree.root.branch()->pane_by_direction(c.from, c.direction), c.expected)
        << tree.names.describe(PaneNode::leaf(c.from)) << " direction "
        << static_cast<int>(c.direction);
  }
}

// Laid-out rectangles by position name, as the last frame saved them.
struct Layout {
  void place(PaneId pane, float x, float width, float y = 0, float height = 100) {
    rects[pane_position_id(pane)] = RectF{{x, y}, {x + width, y + height}};
  }
  // An id that was not placed gives none, which stands for a pane without a layout.
  std::optional<RectF> operator()(const std::string& id) const {
    auto found = rects.find(id);
    return found != rects.end() ? std::optional<RectF>(found->second) : std::nullopt;
  }
  std::map<std::string, RectF> rects;
};

// New flexes come from pixel widths, with the pair's sum of 2 kept: 300 + 30 of 600 gives A 330 /
// 600 * 2 = 1.1 and B 0.9. A move that would leave either pane under 50 is refused whole, not
// clamped: 251 would leave B 49, so both stay at 1. So is 40 + 5, although it would bring A nearer
// the limit.
TEST(PaneBranchTest, DividerMovesKeepBothNeighboursAtFiftyPixelsOrMore) {
  struct Case {
    const char* name;
    float a_width;
    float b_width;
    float delta;
    float a_flex;  // expected
    float b_flex;
  };
  const Case cases[] = {
      {"thirty of six hundred", 300, 300, 30, 1.1F, 0.9F},
      {"back again", 300, 300, -30, 0.9F, 1.1F},
      {"the right pane left at exactly fifty", 300, 300, 250, 550.0F / 600 * 2,
       2 - 550.0F / 600 * 2},
      {"the right pane at forty-nine is refused", 300, 300, 251, 1, 1},
      {"the left pane left at exactly fifty", 300, 300, -250, 50.0F / 600 * 2, 2 - 50.0F / 600 * 2},
      {"the left pane at forty-nine is refused", 300, 300, -251, 1, 1},
      {"a narrow pane cannot grow short of fifty", 40, 560, 5, 1, 1},
      {"a narrow pane grows to fifty", 40, 560, 10, 50.0F / 600 * 2, 2 - 50.0F / 600 * 2},
      {"below the float epsilon nothing moves", 300, 300, 1.1920928e-7F, 1, 1},
  };
  for (const Case& c : cases) {
    PaneNames names;
    const PaneId a = names.add("A");
    const PaneId b = names.add("B");
    PaneBranch branch(a, b, Direction::Right);
    Layout layout;
    layout.place(a, 0, c.a_width);
    layout.place(b, c.a_width + 4, c.b_width);
    // True says that the divider was found, even when the move is refused, so the flexes need
    // their own checks.
    EXPECT_TRUE(branch.adjust_pane_size(branch.dividers[0].id, layout, c.delta)) << c.name;
    EXPECT_FLOAT_EQ(branch.children[0].flex, c.a_flex) << c.name;
    EXPECT_FLOAT_EQ(branch.children[1].flex, c.b_flex) << c.name;
  }
}

// Only the divider's two neighbours share a move: B goes from 200 to 100 and the column from 200
// to 300, so their flex sum of 2 divides into 100 / 400 * 2 = 0.5 and 1.5, while A keeps 1.
TEST(PaneBranchTest, DividerMoveChangesOnlyItsNeighboursAndFindsNestedDividers) {
  PaneNames names;
  const PaneId a = names.add("A");
  const PaneId b = names.add("B");
  const PaneId c = names.add("C");
  const PaneId d = names.add("D");
  // Horizontal [A, B, Vertical [C, D]], 200 wide each, C and D 100 high each.
  PaneBranch branch(a, b, Direction::Right);
  ASSERT_TRUE(branch.split(b, c, Direction::Right));
  ASSERT_TRUE(branch.split(c, d, Direction::Down));
  Layout layout;
  layout.place(a, 0, 200, 0, 204);
  layout.place(b, 204, 200, 0, 204);
  layout.place(c, 408, 200, 0, 100);
  layout.place(d, 408, 200, 104, 100);

  // The width adds up the three 200s without the gaps between them.
  EXPECT_EQ(branch.size(layout), (vuvodo::Vector2F{600, 204}));
  EXPECT_TRUE(branch.adjust_pane_size(branch.dividers[1].id, layout, -100));
  EXPECT_EQ(names.describe(PaneNode{std::move(branch)}), "H[1 A, 0.5 B, 1.5 V[1 C, 1 D]]");

  PaneBranch nested(a, b, Direction::Right);
  ASSERT_TRUE(nested.split(b, c, Direction::Down));
  // These replace the rectangles of the first part, since B and C are now stacked, 100 high each.
  // Moving their divider by 50 gives B 150 / 200 * 2 = 1.5.
  layout.place(b, 204, 200, 0, 100);
  layout.place(c, 204, 200, 104, 100);
  const vuvodo::EntityId inner_divider = nested.children[1].node.branch()->dividers[0].id;
  EXPECT_TRUE(nested.adjust_pane_size(inner_divider, layout, 50));
  EXPECT_EQ(names.describe(PaneNode{std::move(nested)}), "H[1 A, 1 V[1.5 B, 0.5 C]]");
}

// A known divider without rectangles gives true and leaves the flexes alone; false is for a
// divider the branch does not hold.
TEST(PaneBranchTest, DividerMoveWithoutALayoutOrOfAForeignDividerChangesNothing) {
  PaneNames names;
  const PaneId a = names.add("A");
  const PaneId b = names.add("B");
  PaneBranch branch(a, b, Direction::Down);
  Layout nothing_laid_out;
  EXPECT_EQ(branch.size(nothing_laid_out), std::nullopt);
  EXPECT_TRUE(branch.adjust_pane_size(branch.dividers[0].id, nothing_laid_out, 30));
  EXPECT_FALSE(branch.adjust_pane_size(vuvodo::EntityId::next(), nothing_laid_out, 30));
  EXPECT_EQ(names.describe(PaneNode{std::move(branch)}), "V[1 A, 1 B]");
}

// The expected flexes come from a step of 10 pixels: 310 / 600 * 2 = 1.03333 and 290 / 600 * 2 =
// 0.966667. C's own column has no horizontal divider, so the root's is moved; the column is the
// last child there, so it is the divider before it, and a positive step grows A.
TEST(PaneBranchTest, KeyboardStepMovesTheInnermostDividerOnTheStepsAxis) {
  struct Case {
    const char* name;
    char pane;
    Axis axis;
    float delta;
    const char* expected;
  };
  // Horizontal [A, Vertical [B, C]]: A and the column 300 wide, B and C 300 high.
  const Case cases[] = {
      {"A right grows A", 'A', Axis::Horizontal, kResizeStep, "H[1.03333 A, 0.966667 V[1 B, 1 C]]"},
      {"C right from the last child grows its left sibling", 'C', Axis::Horizontal, kResizeStep,
       "H[1.03333 A, 0.966667 V[1 B, 1 C]]"},
      {"B down grows B", 'B', Axis::Vertical, kResizeStep, "H[1 A, 1 V[1.03333 B, 0.966667 C]]"},
      {"C up grows C", 'C', Axis::Vertical, -kResizeStep, "H[1 A, 1 V[0.966667 B, 1.03333 C]]"},
      {"A has no vertical divider", 'A', Axis::Vertical, kResizeStep, "H[1 A, 1 V[1 B, 1 C]]"},
  };
  for (const Case& c : cases) {
    PaneNames names;
    const PaneId a = names.add("A");
    const PaneId b = names.add("B");
    const PaneId cc = names.add("C");
    PaneBranch branch(a, b, Direction::Right);
    ASSERT_TRUE(branch.split(b, cc, Direction::Down));
    Layout layout;
    layout.place(a, 0, 300, 0, 604);
    layout.place(b, 304, 300, 0, 300);
    layout.place(cc, 304, 300, 304, 300);
    // Ids are made anew for each case, so the table can name panes only by letter.
    const PaneId pane = c.pane == 'A' ? a : c.pane == 'B' ? b : cc;
    branch.adjust_pane_size_by_id(pane, c.axis, layout, c.delta);
    EXPECT_EQ(names.describe(PaneNode{std::move(branch)}), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace vorn::pane_group
