#include <gtest/gtest.h>

#include "app/terminal/history_search/history_search_test_support.h"
#include "app/widgets/testing/golden_fixture.h"

namespace vorn::terminal::history_search {
namespace {

class HistorySearchGoldenTest
    : public testing::HistorySearchFixture<widget_testing::WidgetGoldenTest> {};

// Three matches of "gst", the best one selected at the bottom; the escape byte of one command
// is shown as its picture.
TEST_P(HistorySearchGoldenTest, MatchesWithHighlightsAndTheBestSelected) {
  use_theme();
  open({"git stash", "echo \x1b[31mgst", "make test", "git status"}, {420, 120});
  type("gst");
  expect_frame("terminal/history_search", "history_search");
}

TEST_P(HistorySearchGoldenTest, NoMatchingCommands) {
  use_theme();
  open({"ls"}, {420, 60});
  type("zzz");
  expect_frame("terminal/history_search", "no_matches");
}

INSTANTIATE_TEST_SUITE_P(Themes, HistorySearchGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::terminal::history_search
