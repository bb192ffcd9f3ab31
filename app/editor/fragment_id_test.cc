#include "app/editor/fragment_id.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorn::editor {
namespace {

FragmentId id(std::vector<std::uint16_t> digits) { return FragmentId(std::move(digits)); }

TEST(FragmentIdTest, Between) {
  struct Case {
    FragmentId left;
    FragmentId right;
    FragmentId between;
  };
  const Case cases[] = {
      {id({0}), id({65535}), id({8})},
      {id({8}), id({65535}), id({16})},
      {id({0}), id({8}), id({4})},
      {id({7}), id({8}), id({7, 8})},
      {id({7, 8}), id({8}), id({7, 16})},
      {id({0}), id({0, 5}), id({0, 2})},
      {id({65534}), id({65535}), id({65534, 8})},
  };
  for (const Case& c : cases) {
    const FragmentId made = FragmentId::between(c.left, c.right);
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

TEST(FragmentIdTest, APrefixComesFirst) {
  EXPECT_LT(id({7}), id({7, 0}));
  EXPECT_LT(id({7, 65535}), id({8}));
  EXPECT_EQ(FragmentId(), FragmentId::min_value());
}

}  // namespace
}  // namespace vorn::editor
