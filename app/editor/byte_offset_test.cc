#include "app/editor/byte_offset.h"

#include <gtest/gtest.h>

#include "app/editor/buffer_test_support.h"
#include "base/utf8.h"

namespace vorn::editor {
namespace {

// Every character boundary of the visible text converts to the characters before it.
void expect_conversions_match(const Buffer& buffer) {
  const std::string text = testing::text_of(buffer);
  size_t chars = 0;
  for (size_t at = 0;; ++chars) {
    auto converted = to_char_offset(ByteOffset{at}, buffer);
    ASSERT_TRUE(converted) << "byte " << at << " of " << text;
    EXPECT_EQ(converted->value, chars) << "byte " << at << " of " << text;
    if (at == text.size()) {
      break;
    }
    at += base::utf8_sequence_length(text, at);
  }
  auto past_end = to_char_offset(ByteOffset{text.size() + 1}, buffer);
  ASSERT_FALSE(past_end);
  EXPECT_EQ(past_end.error().message(), "byte index is out of range");
}

TEST(ByteOffsetToCharOffset, AcrossFragmentsAndDeletedText) {
  Buffer empty(0, "");
  expect_conversions_match(empty);

  Buffer buffer(0, "héllo wörld");
  expect_conversions_match(buffer);
  // Split the text into several fragments, some of them deleted (and still in the tree).
  const CharRange deleted[] = {{1, 3}};
  ASSERT_TRUE(buffer.edit(deleted, "", false));
  const CharRange inserted[] = {{4, 4}};
  ASSERT_TRUE(buffer.edit(inserted, "日本", false));
  const CharRange replaced[] = {{0, 1}, {7, 8}};
  ASSERT_TRUE(buffer.edit(replaced, "€", false));
  ASSERT_EQ(testing::text_of(buffer), "€lo 日本w€rld");
  expect_conversions_match(buffer);
}

}  // namespace
}  // namespace vorn::editor
