/*
 * Checks the JSON form of a notification context from both sides: text to value to text, value to
 * text to value, and a list of texts that must be refused.
 */
#include "app/startup/lifecycle/notification_context.h"

#include <gtest/gtest.h>

namespace vorn::notification {
namespace {

TEST(NotificationContextTest, RoundTripsInItsExactShape) {
  const std::string text = R"({"BlockOrigin":{"window_id":2,"pane_group_id":57,"pane_id":61}})";
  auto parsed = parse_notification_context(text);
  ASSERT_TRUE(parsed) << parsed.error().to_string();
  EXPECT_EQ(std::get<BlockOrigin>(*parsed), (BlockOrigin{2, 57, 61}));
  EXPECT_EQ(to_json_text(*parsed), text);

  // The largest 64-bit unsigned value, 2^64 - 1, which a double can't hold exactly; it would come
  // back changed if the reader passed numbers through one.
  const BlockOrigin large{18446744073709551615u, 0, 1};
  auto back = parse_notification_context(to_json_text(large));
  ASSERT_TRUE(back);
  EXPECT_EQ(std::get<BlockOrigin>(*back), large);
}

// The writer's order is fixed but the reader matches by name, so 3, 1, 2 in the text land as {1,
// 2, 3}.
TEST(NotificationContextTest, FieldsInAnotherOrderStillRead) {
  auto parsed = parse_notification_context(
      R"({"BlockOrigin":{"pane_id":3,"window_id":1,"pane_group_id":2}})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(std::get<BlockOrigin>(*parsed), (BlockOrigin{1, 2, 3}));
}

TEST(NotificationContextTest, AnyOtherShapeIsRefused) {
  // The text with window_id twice still has three members, so a check of the count alone would let
  // it through.
  const std::string_view cases[] = {
      "",
      "not json",
      "null",
      R"("BlockOrigin")",
      R"({})",
      R"({"Other":{"window_id":1,"pane_group_id":2,"pane_id":3}})",
      R"({"BlockOrigin":{"window_id":1,"pane_group_id":2,"pane_id":3},"x":1})",
      R"({"BlockOrigin":{"window_id":1,"pane_group_id":2}})",
      R"({"BlockOrigin":{"window_id":1,"pane_group_id":2,"pane_id":3,"extra":4}})",
      R"({"BlockOrigin":{"window_id":1,"window_id":1,"pane_id":3}})",
      R"({"BlockOrigin":{"window_id":-1,"pane_group_id":2,"pane_id":3}})",
      R"({"BlockOrigin":{"window_id":1.5,"pane_group_id":2,"pane_id":3}})",
      R"({"BlockOrigin":{"window_id":"1","pane_group_id":2,"pane_id":3}})",
      R"({"BlockOrigin":[1,2,3]})",
  };
  for (std::string_view text : cases) {
    EXPECT_FALSE(parse_notification_context(text)) << text;
  }
}

}  // namespace
}  // namespace vorn::notification
