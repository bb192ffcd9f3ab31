/*
 * Converts a byte offset in a buffer to a character offset by seeking to the fragment that holds
 * it and counting characters only inside that fragment.
 */
#include "app/util/byte_offset.h"

#include "app/sum_tree/cursor.h"

namespace vorn::util {

base::Result<editor::CharOffset> to_char_offset(editor::ByteOffset offset,
                                                const editor::Buffer& buffer) {
  auto cursor = buffer.fragments().cursor<editor::ByteOffset, editor::CharOffset>();
  cursor.seek(offset, sum_tree::Bias::Left);
  const editor::Fragment* fragment = cursor.item();
  if (fragment == nullptr) {
    return base::make_error("byte index is out of range");
  }
  // If 10 bytes and 8 characters precede the fragment, offset 13 leaves 3 bytes to convert, and
  // their character count is added to 8.
  const std::uint64_t overshoot = offset.value - cursor.seek_position().value;
  return editor::CharOffset{cursor.sum_position().value +
                            fragment->text.char_offset_for_byte_offset(overshoot)};
}

}  // namespace vorn::util
