/*
 * Checks RefCell's borrow rules on a bare cell, then through nested app calls.
 */
#include "ui/core/ref_cell.h"

#include <gtest/gtest.h>

#include "ui/core/test_fixture.h"

namespace vuvodo {
namespace {

TEST(RefCellTest, SharedBorrowsCoexistAndEndWithTheirScope) {
  RefCell<int> cell(1);
  {
    // The borrow count goes 1, 2, then back to 0 at the closing brace, as borrow_mut below
    // requires.
    auto a = cell.borrow();
    auto b = cell.borrow();
    EXPECT_EQ(*a + *b, 2);
  }
  *cell.borrow_mut() = 5;
  EXPECT_EQ(*cell.borrow(), 5);
}

TEST(RefCellDeathTest, ConflictingBorrowsStop) {
  RefCell<int> cell(1);
  EXPECT_DEATH(
      {
        auto shared = cell.borrow();
        auto exclusive = cell.borrow_mut();
      },
      "already borrowed");
  // The statement above died in a child process, so this cell is still unborrowed.
  EXPECT_DEATH(
      {
        auto exclusive = cell.borrow_mut();
        auto shared = cell.borrow();
      },
      "already mutably borrowed");
}

class AppBorrowDeathTest : public testing::StoreTest {};

TEST_F(AppBorrowDeathTest, ReenteringTheAppFromInsideTheStoreStops) {
  EXPECT_DEATH(app.update([&](MutableAppContext&) { app.update([](MutableAppContext&) {}); }),
               "already borrowed");
  // window_ids borrows shared, so the message differs from that of a nested update.
  EXPECT_DEATH(app.update([&](MutableAppContext&) { app.window_ids(); }),
               "already mutably borrowed");
}

}  // namespace
}  // namespace vuvodo
