/*
 * Checks the text and JSON forms of `DisplayIdx` and `WindowId` in both directions, including
 * input that the readers must reject.
 */
#include "ui/core/display_idx.h"

#include <gtest/gtest.h>

#include "ui/common/entity_id.h"

namespace vuvodo {
namespace {

TEST(DisplayIdxTest, TextAndSerialisedForms) {
  struct Case {
    DisplayIdx display;
    const char* text;
    const char* debug;
    const char* json;
  };
  const Case cases[] = {
      {{DisplayIdx::Primary{}}, "Main Screen", "Primary", R"("Primary")"},
      {{DisplayIdx::External{0}}, "Screen 2", "External(0)", R"({"External":0})"},
      {{DisplayIdx::External{3}}, "Screen 5", "External(3)", R"({"External":3})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fmt::format("{}", c.display), c.text);
    EXPECT_EQ(debug_string(c.display), c.debug);
    EXPECT_EQ(nlohmann::json(c.display).dump(), c.json);
    // Reading back what was just compared with the written form closes the round trip.
    EXPECT_EQ(base::strict_json::read_text(c.json, read_display_idx), c.display);
  }
  EXPECT_EQ(base::strict_json::read_text(R"({"Primary":null})", read_display_idx),
            DisplayIdx{DisplayIdx::Primary{}});
}

TEST(DisplayIdxTest, OtherFormsAreReaderErrors) {
  // In turn: an unknown name, an index that is not a number, an unknown key, and a value that is
  // neither string nor object.
  for (const char* json : {R"("Secondary")", R"({"External":"two"})", R"({"Other":1})", "7"}) {
    SCOPED_TRACE(json);
    EXPECT_FALSE(base::strict_json::read_text(json, read_display_idx));
  }
}

TEST(WindowIdTest, TextAndSerialisedForms) {
  EXPECT_EQ(fmt::format("{}", WindowId{7}), "7");
  // The format spec reaches the number inside, so width and zero padding work as for a plain
  // integer.
  EXPECT_EQ(fmt::format("{:03}", WindowId{7}), "007");
  EXPECT_EQ(nlohmann::json(WindowId{7}).dump(), "7");
  EXPECT_EQ(nlohmann::json::parse("7").get<WindowId>(), WindowId{7});
  // A negative id must throw rather than wrap to a large unsigned one.
  EXPECT_THROW(nlohmann::json::parse("-1").get<WindowId>(), nlohmann::json::exception);
}

}  // namespace
}  // namespace vuvodo
