// Undo states that hold the buffer's fragments and read their text only when asked.

#include "app/editor/view/undo_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorn::editor {
namespace {

std::vector<StyledRun> plain(std::string text) { return {StyledRun{std::move(text), {}}}; }

void replace(Buffer& buffer, std::size_t start, std::size_t end, std::string text) {
  const CharRange range[] = {{start, end}};
  ASSERT_TRUE(buffer.edit(range, std::move(text), false));
}

TEST(UndoItemTest, KeepsTheTextOfItsMomentThroughLaterEdits) {
  Buffer buffer(0, "hello");
  const UndoItem before({{5, 5}}, buffer.fragments());
  replace(buffer, 0, 5, "bye");
  const UndoItem after({{3, 3}}, buffer.fragments());
  EXPECT_EQ(before.styled_text(), plain("hello"));
  EXPECT_EQ(after.styled_text(), plain("bye"));
  const ModelSnapshot snapshot = before;
  EXPECT_EQ(snapshot, (ModelSnapshot{{{5, 5}}, plain("hello")}));
}

TEST(UndoItemTest, SameStateComparesTheTextNotTheTree) {
  Buffer buffer(0, "ab");
  const UndoItem start({{0, 0}}, buffer.fragments());
  replace(buffer, 0, 1, "a");  // a new tree, the same text
  const UndoItem retyped({{0, 0}}, buffer.fragments());
  replace(buffer, 0, 2, "cd");  // the same measures, another text
  const UndoItem other({{0, 0}}, buffer.fragments());

  EXPECT_TRUE(start.same_state(start));
  EXPECT_TRUE(start.same_state(retyped));
  EXPECT_FALSE(start.same_state(other));
  EXPECT_FALSE(start.same_state(UndoItem({{1, 1}}, buffer.fragments())));
  // A state already read into runs compares with one still held as fragments.
  EXPECT_TRUE(UndoItem(ModelSnapshot{{{0, 0}}, plain("cd")}).same_state(other));
  EXPECT_FALSE(UndoItem(ModelSnapshot{{{0, 0}}, plain("ab")}).same_state(other));
}

}  // namespace
}  // namespace vorn::editor
