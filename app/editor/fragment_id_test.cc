#include "app/editor/fragment_id.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorn::editor {
namespace {

FragmentId id(std::vector<std::uint16_t> digits) { return FragmentId(std::move(digits)); }

TEST(FragmentIdTest, Between) {
  using Near = FragmentId::Near;
  struct Case {
    FragmentId left;
    FragmentId right;
    FragmentId between;
    Near near = Near::Left;
  };
  const Case cases[] = {
      {id({0}), id({65535}), id({8})},
      {id({8}), id({65535}), id({16})},
      {id({0}), id({8}), id({4})},
      {id({7}), id({8}), id({7, 8})},
      {id({7, 8}), id({8}), id({7, 16})},
      {id({0}), id({0, 5}), id({0, 2})},
      {id({65534}), id({65535}), id({65534, 8})},
      // Past a place where the left digit is one below the right one, the right id bounds
      // nothing: a left digit of 65535 there leaves no room, not a wrapped one.
      {id({7, 65535}), id({8, 5}), id({7, 65535, 8})},
      {id({7, 65530}), id({8, 3}), id({7, 65533})},
      // Close to the right: the room is left on the left.
      {id({0}), id({65535}), id({65527}), Near::Right},
      {id({0}), id({8}), id({4}), Near::Right},
      {id({7}), id({8}), id({7, 65528}), Near::Right},
      {id({0}), id({0, 5}), id({0, 3}), Near::Right},
      {id({7, 65535}), id({8, 5}), id({7, 65535, 65528}), Near::Right},
  };
  for (const Case& c : cases) {
    const FragmentId made = FragmentId::between(c.left, c.right, c.near);
    EXPECT_EQ(made.digits(), c.between.digits());
    EXPECT_LT(c.left, made);
    EXPECT_LT(made, c.right);
  }
}

TEST(FragmentIdTest, IdsAppendedAtTheEndRunUpToTheMaximum) {
  std::vector<std::vector<std::uint16_t>> made;
  FragmentId last = FragmentId::min_value();
  for (int i = 0; i < 8196; ++i) {
    last = FragmentId::between(last, FragmentId::max_value());
    made.push_back(last.digits());
  }
  EXPECT_EQ(made[0], (std::vector<std::uint16_t>{8}));
  EXPECT_EQ(made[1], (std::vector<std::uint16_t>{16}));
  // Steps of 8 while the gap allows, then halving: 65520 leaves a gap of 15, so 65527.
  EXPECT_EQ(made[8189], (std::vector<std::uint16_t>{65520}));
  EXPECT_EQ(made[8190], (std::vector<std::uint16_t>{65527}));
  EXPECT_EQ(made[8191], (std::vector<std::uint16_t>{65531}));
  EXPECT_EQ(made[8192], (std::vector<std::uint16_t>{65533}));
  EXPECT_EQ(made[8193], (std::vector<std::uint16_t>{65534}));
  EXPECT_EQ(made[8194], (std::vector<std::uint16_t>{65534, 8}));
}

// Ids past seven digits keep their digits elsewhere; they must copy, move and order like short
// ones, also when mixed with short ones.
TEST(FragmentIdTest, LongIdsCopyMoveAndOrderLikeShortOnes) {
  const std::vector<std::uint16_t> long_digits = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const FragmentId long_id = id(long_digits);
  FragmentId copy = long_id;
  FragmentId assigned = id({4});
  assigned = long_id;
  // Through a reference: the self-assignment is the case under test, not a slip.
  const FragmentId& self = assigned;
  assigned = self;
  FragmentId moved = std::move(copy);
  FragmentId overwritten = id(long_digits);
  overwritten = id({3});
  for (const FragmentId* same : {&assigned, &moved}) {
    EXPECT_EQ(same->digits(), long_digits);
    EXPECT_EQ(*same, long_id);
  }
  EXPECT_EQ(overwritten.digits(), std::vector<std::uint16_t>{3});

  struct Case {
    std::vector<std::uint16_t> smaller;
    std::vector<std::uint16_t> larger;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 0, 1}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 10}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 8}},
      {{0, 0, 0, 0, 0, 0, 0, 0}, {1}},
  };
  for (const Case& c : cases) {
    EXPECT_LT(id(c.smaller), id(c.larger));
    EXPECT_NE(id(c.smaller), id(c.larger));
    const FragmentId made = FragmentId::between(id(c.smaller), id(c.larger));
    EXPECT_LT(id(c.smaller), made);
    EXPECT_LT(made, id(c.larger));
  }
}

// Each new id placed right after the same id, before the one made last, halves the gap: the
// ids grow past the inline digits and stay strictly ordered.
TEST(FragmentIdTest, IdsMadeAfterOneLeftBoundGrowAndStayOrdered) {
  const FragmentId left = FragmentId::min_value();
  FragmentId right = id({1});
  for (int i = 0; i < 200; ++i) {
    FragmentId next = FragmentId::between(left, right);
    ASSERT_LT(left, next);
    ASSERT_LT(next, right);
    right = std::move(next);
  }
  EXPECT_GT(right.digits().size(), 40u);
}

// Ids made close to the right bound, each before the one made last, keep the room on the left:
// thousands of them stay short.
TEST(FragmentIdTest, IdsMadeCloseToTheRightBeforeOneAnotherStayShort) {
  const FragmentId left = id({4});
  FragmentId right = id({6});
  for (int i = 0; i < 20'000; ++i) {
    FragmentId next = FragmentId::between(left, right, FragmentId::Near::Right);
    ASSERT_LT(left, next);
    ASSERT_LT(next, right);
    right = std::move(next);
  }
  EXPECT_LE(right.digits().size(), 4u);
}

// No pattern of edits should make ids this long, but one that did must not stop the program:
// ids past 65,535 digits are made, copied, compared and built on like others.
TEST(FragmentIdTest, IdsOfAnyLengthWork) {
  std::vector<std::uint16_t> digits(70'000, 65535);
  digits.front() = 5;
  const FragmentId left = id(digits);
  const FragmentId made = FragmentId::between(left, id({6}));
  ASSERT_EQ(made.digits().size(), 70'001u);
  EXPECT_LT(left, made);
  EXPECT_LT(made, id({6}));
  FragmentId copy = made;
  EXPECT_EQ(copy, made);
  EXPECT_NE(copy, left);
  FragmentId moved = std::move(copy);
  EXPECT_EQ(moved.digits(), made.digits());
  digits.push_back(8);
  EXPECT_EQ(made.digits(), digits);
}

TEST(FragmentIdTest, APrefixComesFirst) {
  EXPECT_LT(id({7}), id({7, 0}));
  EXPECT_LT(id({7, 65535}), id({8}));
  EXPECT_EQ(FragmentId(), FragmentId::min_value());
}

}  // namespace
}  // namespace vorn::editor
