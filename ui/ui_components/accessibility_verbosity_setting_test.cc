/*
 * Checks which JSON texts are read as a verbosity, the exact error messages, and that written
 * values read back.
 */
#include "ui/ui_components/accessibility_verbosity_setting.h"

#include <gtest/gtest.h>

namespace vuvodo::ui_components {
namespace {

TEST(AccessibilityVerbositySettingTest, ReadsNamesAndTaggedObjectsOnly) {
  struct Case {
    std::string_view json;
    std::optional<AccessibilityVerbosity> read;
  };
  // An empty `read` marks a text that must be refused. Names are case-sensitive, and an object
  // must have exactly one key with a null value, so both a 1 in its place and a second key fail.
  const Case cases[] = {
      {R"("CONCISE")", AccessibilityVerbosity::CONCISE},
      {R"("VERBOSE")", AccessibilityVerbosity::VERBOSE},
      {R"({"VERBOSE": null})", AccessibilityVerbosity::VERBOSE},
      {R"({"CONCISE":null})", AccessibilityVerbosity::CONCISE},
      {R"("concise")", std::nullopt},
      {R"("verbose")", std::nullopt},
      {R"({"VERBOSE": 1})", std::nullopt},
      {R"({"VERBOSE": null, "CONCISE": null})", std::nullopt},
      {"1", std::nullopt},
      {"null", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto read = read_accessibility_verbosity(c.json);
    // The assertion stops the test before a failed result is dereferenced, and prints the error.
    if (c.read) {
      ASSERT_TRUE(read) << read.error().to_string();
      EXPECT_EQ(*read, *c.read);
    } else {
      EXPECT_FALSE(read);
    }
  }
  // The names are listed in the order of the name table, so reordering its rows changes this
  // message.
  EXPECT_EQ(read_accessibility_verbosity(R"("concise")").error().to_string(),
            "unknown variant `concise`, expected one of `VERBOSE`, `CONCISE`");
  EXPECT_EQ(read_accessibility_verbosity("3").error().to_string(),
            "invalid type: an integer, expected a variant name or {\"Name\":null}");
}

TEST(AccessibilityVerbositySettingTest, WritesWhatItReads) {
  for (auto verbosity : {AccessibilityVerbosity::VERBOSE, AccessibilityVerbosity::CONCISE}) {
    auto written = write_accessibility_verbosity(verbosity);
    EXPECT_EQ(read_accessibility_verbosity(written), verbosity) << written;
  }
  // The round trip alone would also pass if the tagged object form were written; this pins the
  // plain string.
  EXPECT_EQ(write_accessibility_verbosity(AccessibilityVerbosity::CONCISE), R"("CONCISE")");
}

}  // namespace
}  // namespace vuvodo::ui_components
