/*
 * Checks how block_from_listing turns one JSON listing item into a block, or into an error that
 * says what was wrong. One test reads a well-formed item field by field; the other runs a table of
 * broken items and looks for a fragment of each error.
 */
#include "app/services/server/shared_block.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn::server::block {
namespace {

constexpr const char* kMissingBlockFields = "missing id, time_completed_term fields, or command";

TEST(SharedBlockTest, ListingItemsThatConvert) {
  auto block = block_from_listing(nlohmann::json::parse(R"({
      "id": "abc", "timeStartedTerm": "2024-03-05T13:07:00.25-08:00",
      "timeCompletedTerm": "2024-03-05T13:07:02-08:00", "command": "ls -la",
      "unlisted": {"nested": [1, 2]}})"));
  ASSERT_TRUE(block) << block.error().to_string();
  EXPECT_EQ(block->id, "abc");
  EXPECT_EQ(block->command, "ls -la");
  // The offset written in the text is kept, not converted to UTC: -08:00 is -8 * 3600 = -28800
  // seconds.
  EXPECT_EQ(block->time_started_term.offset, std::chrono::seconds(-28800));
  EXPECT_EQ(block->time_completed_term.offset, std::chrono::seconds(-28800));
  EXPECT_EQ(to_rfc3339(block->time_started_term), "2024-03-05T13:07:00.250-08:00");
  // Members the item lacks come out as empty strings or nullopt, not as an error.
  EXPECT_EQ(block->output, "");
  EXPECT_EQ(block->stylized_command, "");
  EXPECT_EQ(block->pwd, std::nullopt);
  EXPECT_EQ(block->time_started_pty, std::nullopt);
  EXPECT_EQ(block->time_completed_pty, std::nullopt);
}

TEST(SharedBlockTest, ListingItemsThatFail) {
  struct SharedBlockReaderCase {
    const char* item;
    const char* error;
  };
  // A null command counts as missing, like an absent id or start time. A bad time, such as one in
  // month 13, must be quoted in its error.
  const SharedBlockReaderCase cases[] = {
      {R"({"id":"a","timeStartedTerm":"2024-01-01T00:00:00Z",
           "timeCompletedTerm":"2024-01-01T00:00:00Z","command":null})",
       kMissingBlockFields},
      {R"({"id":"a","timeCompletedTerm":"2024-01-01T00:00:00Z","command":"ls"})",
       kMissingBlockFields},
      {R"({"timeStartedTerm":"2024-01-01T00:00:00Z",
           "timeCompletedTerm":"2024-01-01T00:00:00Z","command":"ls"})",
       kMissingBlockFields},
      {R"({"id":"a","timeStartedTerm":"yesterday",
           "timeCompletedTerm":"2024-01-01T00:00:00Z","command":"ls"})",
       "yesterday"},
      {R"({"id":"a","timeStartedTerm":"2024-01-01T00:00:00Z",
           "timeCompletedTerm":"2024-13-01T00:00:00Z","command":"ls"})",
       "2024-13-01"},
      {R"({"id":7,"timeStartedTerm":"2024-01-01T00:00:00Z",
           "timeCompletedTerm":"2024-01-01T00:00:00Z","command":"ls"})",
       "invalid type"},
  };
  for (const auto& c : cases) {
    auto block = block_from_listing(nlohmann::json::parse(c.item));
    // This has to stop the test, since error() may only be called on a failed result.
    ASSERT_FALSE(block) << c.item;
    EXPECT_NE(block.error().to_string().find(c.error), std::string::npos)
        << c.item << " -> " << block.error().to_string();
  }
}

}  // namespace
}  // namespace vorn::server::block
