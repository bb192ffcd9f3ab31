#include "app/editor/reference_count.h"

#include <gtest/gtest.h>

namespace vorn::editor {
namespace {

// An insertion copied into a new form while fragments still point to the old one: the copy
// must count only its own references, or one of the two is freed early or never.
TEST(ReferenceCountTest, ACopyOrAnAssignmentCountsOnlyItsOwnReferences) {
  ReferenceCount original;
  original.add();
  original.add();
  ReferenceCount copy(original);
  copy.add();
  EXPECT_TRUE(copy.release());

  ReferenceCount assigned;
  assigned.add();
  assigned = original;
  EXPECT_TRUE(assigned.release());

  EXPECT_FALSE(original.release());
  EXPECT_TRUE(original.release());
}

}  // namespace
}  // namespace vorn::editor
