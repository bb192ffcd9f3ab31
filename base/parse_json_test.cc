/*
 * Covers the depth bound and callback forwarding of `parse_json`, and how `json_text` writes
 * strings that are not valid UTF-8.
 */
#include "base/parse_json.h"

#include <gtest/gtest.h>

#include <string>

#include "base/json_text.h"

namespace base {
namespace {

TEST(ParseJsonTest, RefusesNestingDeeperThanTheBound) {
  // A depth of 3 gives "[[[]]]".
  const auto nested = [](std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
  };
  EXPECT_TRUE(parse_json(nested(kMaxJsonDepth)));
  // One level too deep, far too deep, and a text whose arrays are never closed: each must come
  // back as an error instead of exhausting the stack.
  for (const std::string& text : {nested(kMaxJsonDepth + 1), nested(100'000),
                                  std::string(100'000, '[') + "{\"a\":" + std::string("1}")}) {
    auto value = parse_json(text);
    ASSERT_FALSE(value) << text.substr(0, 20);
  }
  EXPECT_EQ(parse_json(nested(kMaxJsonDepth + 1)).error().message(), "nesting deeper than 128");
  EXPECT_FALSE(parse_json("{\"a\": ")) << "a syntax error is an error";
}

TEST(ParseJsonTest, PassesEveryEventOnToTheCallersCallback) {
  int keys = 0;
  auto value = parse_json(R"({"a": {"b": 1}})",
                          [&](int, nlohmann::json::parse_event_t event, nlohmann::json&) {
                            // The keys "a" and "b" add one each. Returning true keeps the parsed
                            // parts in the result, which the last check reads.
                            keys += event == nlohmann::json::parse_event_t::key;
                            return true;
                          });
  ASSERT_TRUE(value);
  EXPECT_EQ(keys, 2);
  EXPECT_EQ((*value)["a"]["b"], 1);
}

TEST(JsonTextTest, ReplacesInvalidUtf8InsteadOfThrowing) {
  // The byte 0xff never occurs in UTF-8 and becomes U+FFFD, three bytes long; the cut-off sequence
  // after "k" below does too.
  EXPECT_EQ(json_text(nlohmann::json("/home/\xff/data")), "\"/home/\xef\xbf\xbd/data\"");
  EXPECT_EQ(json_text(nlohmann::ordered_json{{"k\xc3", 1}}), "{\"k\xef\xbf\xbd\":1}");
  EXPECT_EQ(json_text(nlohmann::json{{"a", 1}}, 2), "{\n  \"a\": 1\n}");
}

}  // namespace
}  // namespace base
