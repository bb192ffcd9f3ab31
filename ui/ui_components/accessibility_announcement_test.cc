/*
 * Checks the spoken form of single symbols, the spelling out of blank text, and the fields of the
 * contents built from them.
 */
#include "ui/ui_components/accessibility_announcement.h"

#include <gtest/gtest.h>

namespace vuvodo::ui_components {
namespace {

TEST(AccessibilityAnnouncementTest, SingleSymbolsAreSpokenByName) {
  struct Case {
    std::string_view text;
    std::string_view spoken;
  };
  // Covers letters of both cases, named marks, marks and digits without a name, and texts that are
  // not exactly one byte long.
  const Case cases[] = {
      {"a", "a"},
      {"A", "capital A"},
      {"Z", "capital Z"},
      {".", "period"},
      {"|", "vertical line"},
      {"\\", "backslash"},
      {"`", "accent"},
      {"\"", "double quotation mark"},
      {"#", "#"},
      {"@", "@"},
      {"7", "7"},
      {"A.", "A."},              // only single bytes are named
      {"\xc3\x89", "\xc3\x89"},  // É is two bytes
      {"", ""},
  };
  for (const Case& c : cases) {
    // Names the failing row's text in the failure message.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(string_announcement(c.text), c.spoken);
  }
}

TEST(AccessibilityAnnouncementTest, BlankTextIsSpelledOutAndOtherTextAnnounced) {
  struct Case {
    std::string_view text;
    std::string_view prepared;
  };
  // The "\r" and no-break space rows show white space that has no spoken word: it counts as blank
  // and is trimmed at the ends, so only the plain space is heard. In " \r" the text becomes "
  // space\r" and then "space".
  const Case cases[] = {
      {"   ", "space space space"},
      {"  \t", "space space tab"},
      {"\n", "newline"},
      {" \r", "space"},
      {"\r \r", "space"},
      {"\xc2\xa0 ", "space"},  // no-break space is white space too
      {"", ""},
      {"A", "capital A"},
      {" A ", " A "},  // not blank, and longer than one byte
      {"ls -la", "ls -la"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(accessibility_content(c.text, "", AccessibilityRole::Text).text, c.prepared);
  }
}

// The frame stays unset in every form; help is missing only when none was given, and the action
// form never gives any.
TEST(AccessibilityAnnouncementTest, ContentsCarryHelpRoleAndNoFrame) {
  auto found = accessibility_content("?", "Press enter to open", AccessibilityRole::MenuItem);
  EXPECT_EQ(found.text, "question mark");
  EXPECT_EQ(found.help, "Press enter to open");
  EXPECT_EQ(found.role, "MenuItem");
  EXPECT_EQ(found.frame, std::nullopt);

  auto internal = internal_accessibility_content("x", std::nullopt, AccessibilityRole::Textfield);
  EXPECT_EQ(internal.help, std::nullopt);
  EXPECT_EQ(internal.role, "Textfield");

  auto action = default_action_accessibility_content("CopySelection");
  EXPECT_EQ(action.text, "CopySelection.");
  EXPECT_EQ(action.help, std::nullopt);
  EXPECT_EQ(action.role, "Action");
  EXPECT_EQ(default_action_accessibility_content("").text, "period")
      << "the period alone is one symbol";
}

}  // namespace
}  // namespace vuvodo::ui_components
