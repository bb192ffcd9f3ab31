#include "base/strict_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/strict_json_list.h"

namespace base::strict_json {
namespace {

enum class Edge { kTop, kBottom };
constexpr std::array<EnumName<Edge>, 2> kEdgeNames = {
    {{Edge::kTop, "Top"}, {Edge::kBottom, "Bottom"}}};

struct Sample {
  std::uint8_t width = 0;
  Edge edge = Edge::kTop;
  std::optional<std::string> label;
};

// A record as the settings readers write them: two required members, one optional.
Result<Sample> read_sample_value(const Value& value) {
  RecordReader record(value);
  Sample sample;
  record.required("width", sample.width, read_unsigned<std::uint8_t>);
  record.required("edge", sample.edge, [](const Value& v) { return read_enum(v, kEdgeNames); });
  record.optional("label", sample.label, read_string);
  return record.finish(std::move(sample));
}

Result<Sample> read_sample(std::string_view text) { return read_text(text, read_sample_value); }

struct Case {
  const char* name;
  const char* text;
  const char* error;  // empty: reads
};

TEST(StrictJsonTest, RecordReadingRules) {
  const Case cases[] = {
      {"any key order", R"({"edge":"Bottom","width":7})", ""},
      {"unknown keys skipped whatever they hold",
       R"({"x":{"a":1,"a":[{"b":2,"b":3}]},"width":7,"edge":"Top"})", ""},
      {"optional null reads as absent", R"({"width":7,"edge":"Top","label":null})", ""},
      {"enum as one-key object", R"({"width":7,"edge":{"Top":null}})", ""},
      {"repeated member", R"({"width":7,"width":8,"edge":"Top"})", "duplicate field `width`"},
      {"repeated unknown key", R"({"x":1,"x":1,"width":7,"edge":"Top"})", "duplicate field `x`"},
      {"missing member", R"({"edge":"Top"})", "missing field `width`"},
      {"out of range", R"({"width":256,"edge":"Top"})", "invalid value: 256, expected at most 255"},
      {"negative", R"({"width":-1,"edge":"Top"})",
       "invalid value: -1, expected an unsigned integer"},
      {"fraction", R"({"width":1.5,"edge":"Top"})",
       "invalid type: a number, expected an unsigned integer"},
      {"names are case-sensitive", R"({"width":1,"edge":"top"})",
       "unknown variant `top`, expected one of `Top`, `Bottom`"},
      {"enum object with a value", R"({"width":1,"edge":{"Top":1}})",
       "invalid type: an object, expected a variant name or {\"Name\":null}"},
      {"wrong type", R"({"width":1,"edge":"Top","label":3})",
       "invalid type: an integer, expected a string"},
      {"not an object", R"([1,2])", "invalid type: an array, expected an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = read_sample(c.text);
    if (std::string(c.error).empty()) {
      EXPECT_TRUE(result) << result.error().to_string();
    } else {
      ASSERT_FALSE(result);
      EXPECT_EQ(result.error().to_string(), c.error);
    }
  }
}

// Preferences may hold a record as an array of its members' values, in the order they are read;
// other records keep refusing it (the rules above).
TEST(StrictJsonTest, RecordsThatAllowItReadAnArrayOfTheirMembers) {
  const auto read = [](std::string_view text) {
    return read_text(text, [](const Value& value) {
      RecordReader record(value, RecordReader::Form::kObjectOrArray);
      Sample sample;
      record.required("width", sample.width, read_unsigned<std::uint8_t>);
      record.required("edge", sample.edge, [](const Value& v) { return read_enum(v, kEdgeNames); });
      record.optional("label", sample.label, read_string);
      return record.finish(std::move(sample));
    });
  };
  const Case cases[] = {
      {"every member", R"([7,"Bottom","x"])", ""},
      {"the optional one left out", R"([7,"Bottom"])", ""},
      {"the optional one null", R"([7,"Bottom",null])", ""},
      {"an object still reads", R"({"edge":"Bottom","width":7})", ""},
      {"a required one left out", R"([7])", "missing field `edge`"},
      {"out of order", R"(["Bottom",7])", "invalid type: a string, expected an unsigned integer"},
      {"more values than members", R"([7,"Bottom","x",1])", "invalid length 4, expected 3 members"},
      {"neither", R"("7")", "invalid type: a string, expected an object or an array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = read(c.text);
    if (std::string(c.error).empty()) {
      ASSERT_TRUE(result) << result.error().to_string();
      EXPECT_EQ(result->width, 7);
      EXPECT_EQ(result->edge, Edge::kBottom);
    } else {
      ASSERT_FALSE(result);
      EXPECT_EQ(result.error().to_string(), c.error);
    }
  }
  EXPECT_EQ(read(R"([7,"Bottom","x"])")->label, "x");
}

TEST(StrictJsonTest, ReadsTheValues) {
  auto sample = read_sample(R"({"label":"é \"x\"","edge":{"Bottom":null},"width":255})");
  ASSERT_TRUE(sample);
  EXPECT_EQ(sample->width, 255);
  EXPECT_EQ(sample->edge, Edge::kBottom);
  EXPECT_EQ(sample->label, "é \"x\"");
}

TEST(StrictJsonTest, ListsReadEveryElementOrFailAtTheFirstBadOne) {
  auto strings = [](std::string_view text) {
    return read_text(text, [](const Value& value) { return read_list(value, read_string); });
  };
  auto read = strings(R"(["b","a","b"])");
  ASSERT_TRUE(read) << read.error().to_string();
  EXPECT_EQ(*read, (std::vector<std::string>{"b", "a", "b"}));
  EXPECT_EQ(strings("[]").value_or(std::vector<std::string>{"x"}).size(), 0u);
  EXPECT_EQ(strings(R"({"a":"b"})").error().to_string(),
            "invalid type: an object, expected a sequence");
  EXPECT_EQ(strings(R"(["a",1,null])").error().to_string(),
            "invalid type: an integer, expected a string");
}

TEST(StrictJsonTest, MalformedTextIsAnErrorNotACrash) {
  for (std::string text : {"", "{", R"({"a":1} x)", "\"\xff\"", "{\"a\" 1}"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parse(text));
  }
  std::string deep = std::string(100000, '[') + std::string(100000, ']');
  auto result = parse(deep);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message(), "nesting too deep");
}

}  // namespace
}  // namespace base::strict_json
