/*
 * Runs the shared block operations through a signed-in ServerApi against a test service. Some
 * tests leave the service to its own answers and look at what was sent or stored; others script an
 * operation's answer to bring out failures or odd entries. The service and the api belong to the
 * fixture, so each test starts with its own pair.
 */
#include "app/services/server/shared_block_operations.h"

#include <gtest/gtest.h>

#include "app/services/server/test_signed_in_service.h"

namespace vorn::server {
namespace {

using test_service::Answer;

// Dereferences without a check, so it is meant for well-formed literals.
OffsetDateTime time_at(const char* text) { return *parse_rfc3339(text); }

// The values are picked to show up in the request: a fraction of a second, escape characters, and
// two different offsets. The start, 12:00:00.5 at +02:00, is 10:00:00.5 in UTC, half a second
// before the completion.
block::Block sample_block() {
  return block::Block{.id = std::nullopt,
                      .command = "ls",
                      .output = "a\nb",
                      .stylized_command = "\x1b[1mls\x1b[0m",
                      .stylized_output = "a\nb",
                      .pwd = "/tmp",
                      .time_started_pty = std::nullopt,
                      .time_completed_pty = std::nullopt,
                      .time_started_term = time_at("2024-03-01T12:00:00.5+02:00"),
                      .time_completed_term = time_at("2024-03-01T10:00:01+00:00")};
}

// Takes the latest request, since a test may save more than once. At least one ShareBlock request
// must have been sent before.
nlohmann::json sent_variables(const test_service::TestService& service) {
  return nlohmann::json::parse(service.operation_requests("ShareBlock").back().body)["variables"];
}

class SharedBlockOperationsTest : public ::testing::Test {
 protected:
  testing::SignedInService fixture_;
};

TEST_F(SharedBlockOperationsTest, SaveBlockPostsTheBlockAndReturnsItsLink) {
  auto link = save_block(*fixture_.api, sample_block());
  ASSERT_TRUE(link) << link.error().to_string();
  // The service answers with a path, and the link is that path behind the root.
  EXPECT_EQ(*link, fixture_.service.url() + "/block/b1");
  const auto request = fixture_.service.operation_requests("ShareBlock").at(0);
  const std::string body = request.body;
  const std::string variables =
      R"({"variables":{"command":"ls","output":"a\nb","stylizedCommand":"\u001b[1mls\u001b[0m",)"
      R"("stylizedOutput":"a\nb","pwd":"/tmp","time_started_pty":null,"time_completed_pty":null,)"
      R"("timezone_offset_secs_pty":null,"time_started_term":"2024-03-01T12:00:00.500+02:00",)"
      R"("time_completed_term":"2024-03-01T10:00:01+00:00","timezone_offset_secs_term":7200},)";
  // Only the beginning is compared as text; the query that follows is checked by its length, and
  // the end of the body separately.
  EXPECT_EQ(body.substr(0, variables.size()), variables);
  const auto parsed = nlohmann::json::parse(body);
  // Counted after parsing, so each line break of the query is one character and not the two of its
  // escape.
  EXPECT_EQ(parsed["query"].get<std::string>().size(), 744u);
  EXPECT_EQ(body.substr(body.size() - 30), R"(,"operationName":"ShareBlock"})");
  EXPECT_EQ(request.header("Authorization"), "Bearer id-token-1");
}

TEST_F(SharedBlockOperationsTest, PseudoTerminalTimesAreSentOnlyWhenKnown) {
  block::Block block = sample_block();
  // A completion time alone must not supply the offset: -05:00 is known here, yet the offset is
  // sent as null until a start time is set below.
  block.time_completed_pty = time_at("2024-03-01T10:00:01-05:00");
  ASSERT_TRUE(save_block(*fixture_.api, block));
  auto variables = sent_variables(fixture_.service);
  EXPECT_TRUE(variables["time_started_pty"].is_null());
  EXPECT_EQ(variables["time_completed_pty"], "2024-03-01T10:00:01-05:00");
  EXPECT_TRUE(variables["timezone_offset_secs_pty"].is_null());
  block.time_started_pty = time_at("2024-03-01T10:00:00+01:00");
  ASSERT_TRUE(save_block(*fixture_.api, block));
  variables = sent_variables(fixture_.service);
  EXPECT_EQ(variables["timezone_offset_secs_pty"], 3600);
}

TEST_F(SharedBlockOperationsTest, AnswersThatFail) {
  struct SharedBlockFailureCase {
    const char* operation;
    int status;
    const char* body;
    const char* error;
  };
  // "x/y" is refused because it lacks the leading slash. The item with two ids fails the whole
  // listing, and since errors from converting an item are dropped, that error has to arise before
  // the conversion. For unsharing, false and null give the same message, while a string is a type
  // error.
  const SharedBlockFailureCase cases[] = {
      {"ShareBlock", 500, R"({"error":"T \"x\""})", R"(posting to server failed: T "x")"},
      {"ShareBlock", 200, R"({"data":{"shareBlock":null}})", "missing /hash_id"},
      {"ShareBlock", 200, R"({"data":{"shareBlock":"x/y"}})",
       "the service sent a link that is not a plain path"},
      {"ShareBlock", 200, R"({"data":null,"errors":[]})", "missing response data"},
      {"GetBlocksForUser", 200, R"({"data":{"user":null}})", "missing user"},
      {"GetBlocksForUser", 200, R"({"data":{"user":{"blocks":null}}})", "missing blocks"},
      {"GetBlocksForUser", 404, R"({"error":"gone"})", "posting to server failed: gone"},
      {"GetBlocksForUser", 200,
       R"({"data":{"user":{"blocks":[{"id":"a","id":"b","timeStartedTerm":null,"command":"x"}]}}})",
       "duplicate field `id`"},
      {"UnshareBlock", 200, R"({"data":{"unshareBlock":false}})", "Failed to unshare block"},
      {"UnshareBlock", 200, R"({"data":{"unshareBlock":null}})", "Failed to unshare block"},
      {"UnshareBlock", 200, R"({"data":{"unshareBlock":"yes"}})", "invalid type"},
  };
  for (const auto& c : cases) {
    fixture_.service.script_operation(c.operation, Answer{.status = c.status, .body = c.body});
    // Made a std::string so that the comparisons below look at the text and not at pointers.
    const std::string op = c.operation;
    std::string error;
    if (op == "ShareBlock") {
      error = save_block(*fixture_.api, sample_block()).error().to_string();
    } else if (op == "GetBlocksForUser") {
      error = blocks_owned_by_user(*fixture_.api).error().to_string();
    } else {
      error = unshare_block(*fixture_.api, "b1").error().to_string();
    }
    // Looks for the expected text anywhere in the error, so a row may give just a part, as
    // "invalid type" does.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.body << " -> " << error;
  }
}

TEST_F(SharedBlockOperationsTest, ListingKeepsReadableEntriesInOrder) {
  // Of the five entries two remain: the null is skipped, b3 has no command, and the start time of
  // b4 does not parse. The unknown member "extra" does no harm. b2 is listed before b1, so sorting
  // by id would be noticed.
  fixture_.service.script_operation("GetBlocksForUser",
                                    Answer{.body = R"({"data":{"user":{"blocks":[
        {"id":"b2","timeStartedTerm":"2024-01-01T00:00:00+02:00",
         "timeCompletedTerm":"2024-01-01T00:00:01+02:00","command":"two","extra":1},
        null,
        {"id":"b3","timeStartedTerm":"2024-01-01T00:00:00Z","timeCompletedTerm":"2024-01-01T00:00:01Z"},
        {"id":"b4","timeStartedTerm":"yesterday","timeCompletedTerm":"2024-01-01T00:00:01Z","command":"four"},
        {"id":"b1","timeStartedTerm":"2024-01-02T00:00:00Z","timeCompletedTerm":"2024-01-02T00:00:01Z","command":"one"}
      ]}}})"});
  auto blocks = blocks_owned_by_user(*fixture_.api);
  ASSERT_TRUE(blocks) << blocks.error().to_string();
  ASSERT_EQ(blocks->size(), 2u);
  EXPECT_EQ((*blocks)[0].id, "b2");
  EXPECT_EQ((*blocks)[0].command, "two");
  EXPECT_EQ((*blocks)[0].time_started_term.offset, std::chrono::hours(2));
  EXPECT_EQ((*blocks)[1].id, "b1");
  // The listing carries no output, so the field keeps its empty default.
  EXPECT_EQ((*blocks)[1].output, "");
}

// Nothing is scripted here, so the service works from what it has stored: the saved block appears
// in the list and is gone after it is unshared.
TEST_F(SharedBlockOperationsTest, ShareListAndUnshareAgainstTheService) {
  ASSERT_TRUE(save_block(*fixture_.api, sample_block()));
  auto blocks = blocks_owned_by_user(*fixture_.api);
  ASSERT_TRUE(blocks);
  ASSERT_EQ(blocks->size(), 1u);
  // The start time survives being written as text, stored and parsed again.
  EXPECT_EQ((*blocks)[0].time_started_term, sample_block().time_started_term);
  EXPECT_TRUE(unshare_block(*fixture_.api, *(*blocks)[0].id));
  // The same id a second time is refused, as the block no longer exists.
  EXPECT_FALSE(unshare_block(*fixture_.api, *(*blocks)[0].id));
  EXPECT_EQ(blocks_owned_by_user(*fixture_.api)->size(), 0u);
}

}  // namespace
}  // namespace vorn::server
