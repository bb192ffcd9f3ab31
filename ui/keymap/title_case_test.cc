/*
 * Runs a table of descriptions through `title_case` and checks each result against the headline
 * expected for it.
 */
#include "ui/keymap/title_case.h"

#include <gtest/gtest.h>

namespace vuvodo {
namespace {

TEST(TitleCaseTest, HeadlineStyle) {
  // The rows pair plain phrases with the exceptions: small words at either end, a small word typed
  // with a capital, outer spaces, inner capitals, a path, a bracket and accented letters.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"toggle the pane", "Toggle the Pane"},
      {"split pane right", "Split Pane Right"},
      {"go to the end", "Go to the End"},
      {"COPY", "Copy"},
      {"  select all  ", "Select All"},
      {"the end of a line", "The End of a Line"},
      {"move to", "Move To"},
      {"open The file", "Open the File"},
      {"clear SSH cache", "Clear SSH Cache"},
      {"share via iPhone", "Share via iPhone"},
      {"open ~/.vorn/themes", "Open ~/.vorn/themes"},
      {"show (or hide) tabs", "Show (or Hide) Tabs"},
      {"ÉCRAN ÉTENDU", "Écran Étendu"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(title_case(text), expected) << text;
  }
}

}  // namespace
}  // namespace vuvodo
