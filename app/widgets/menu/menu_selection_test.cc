/*
 * Checks next_selection as a pure function, with no app or view: each StepCase gives the row
 * shapes, a starting selection and a step, and one parameterized test compares the result.
 */
#include "app/widgets/menu/menu_selection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vorn::menu {
namespace {

constexpr RowShape kEntry{true, 0};
constexpr RowShape kDisabled{false, 0};
// Same shape as a disabled entry: stepping sees only that neither can be selected, not which kind
// of row it is.
constexpr RowShape kSeparator{false, 0};

struct StepCase {
  // Becomes part of the test's name, so it must be unique in the table and made of characters
  // GoogleTest accepts there, without spaces or dashes.
  const char* name;
  std::vector<RowShape> rows;
  std::optional<Selection> from;
  SelectAction step;
  // None where the step would end on a row that does not exist.
  std::optional<Selection> expected;
};

class NextSelectionTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(NextSelectionTest, MovesAsTheKeysDo) {
  const StepCase& c = GetParam();
  EXPECT_EQ(next_selection(c.rows, c.from, c.step), c.expected);
}

// A context menu: [A, separator, B (disabled), C].
const std::vector<RowShape> kContext = {kEntry, kSeparator, kDisabled, kEntry};
// [P, items row [x, y, z], Q].
const std::vector<RowShape> kWithCells = {kEntry, {true, 3}, kEntry};

// Down from {0, 0} in kContext tries rows 1 and 2, finds neither selectable and stops at 3; from
// there (3 + 1) % 4 wraps to 0. In kWithCells, {1, 2} is the last of three cells, since 2 + 1 < 3
// fails, so Down goes on to row 2. With no selectable row both directions stay on the row but
// differ in the cell: Down falls back to cell 0, Up to the last, 3 - 1 = 2. The stale row 9 is
// dropped before the step, so Down starts afresh at row 0.
INSTANTIATE_TEST_SUITE_P(
    Steps, NextSelectionTest,
    ::testing::Values(
        StepCase{"DownFromNothingTakesTheFirstRow", kContext, std::nullopt, SelectNext{},
                 Selection{0, 0}},
        StepCase{"DownSkipsTheSeparatorAndTheDisabledRow", kContext, Selection{0, 0}, SelectNext{},
                 Selection{3, 0}},
        StepCase{"DownWrapsToTheTop", kContext, Selection{3, 0}, SelectNext{}, Selection{0, 0}},
        StepCase{"UpWrapsToTheBottom", kContext, Selection{0, 0}, SelectPrevious{},
                 Selection{3, 0}},
        StepCase{"UpSkipsBackToTheFirstRow", kContext, Selection{3, 0}, SelectPrevious{},
                 Selection{0, 0}},
        StepCase{"UpFromNothingTakesRowZeroWhateverItIs",
                 {kSeparator, kEntry},
                 std::nullopt,
                 SelectPrevious{},
                 Selection{0, 0}},
        StepCase{"TheOnlySelectableRowStays",
                 {kEntry, kSeparator},
                 Selection{0, 0},
                 SelectNext{},
                 Selection{0, 0}},
        StepCase{"WithoutSelectableRowsDownResetsTheCell",
                 {kSeparator, {false, 3}},
                 Selection{1, 2},
                 SelectNext{},
                 Selection{1, 0}},
        StepCase{"WithoutSelectableRowsUpLandsOnTheLastCell",
                 {kSeparator, {false, 3}},
                 Selection{1, 0},
                 SelectPrevious{},
                 Selection{1, 2}},
        StepCase{"DownEntersCellsFromTheLeft", kWithCells, Selection{0, 0}, SelectNext{},
                 Selection{1, 0}},
        StepCase{"DownWalksTheCells", kWithCells, Selection{1, 1}, SelectNext{}, Selection{1, 2}},
        StepCase{"DownLeavesAfterTheLastCell", kWithCells, Selection{1, 2}, SelectNext{},
                 Selection{2, 0}},
        StepCase{"UpEntersCellsFromTheRight", kWithCells, Selection{2, 0}, SelectPrevious{},
                 Selection{1, 2}},
        StepCase{"UpWalksTheCellsBack", kWithCells, Selection{1, 1}, SelectPrevious{},
                 Selection{1, 0}},
        StepCase{"UpLeavesBeforeTheFirstCell", kWithCells, Selection{1, 0}, SelectPrevious{},
                 Selection{0, 0}},
        StepCase{"AnIndexIsTakenAsGiven", kContext, std::nullopt, SelectIndex{2, 0},
                 Selection{2, 0}},
        // Nothing may come to name a row that is not there.
        StepCase{"DownOnAnEmptyMenuSelectsNothing", {}, std::nullopt, SelectNext{}, std::nullopt},
        StepCase{"UpOnAnEmptyMenuSelectsNothing", {}, std::nullopt, SelectPrevious{}, std::nullopt},
        StepCase{"AnIndexPastTheRowsSelectsNothing", kContext, Selection{0, 0}, SelectIndex{4, 0},
                 std::nullopt},
        StepCase{"AStaleSelectionCountsAsNone", kContext, Selection{9, 0}, SelectNext{},
                 Selection{0, 0}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vorn::menu
