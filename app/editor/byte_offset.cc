/*
 * Seeks the fragment tree by visible bytes, takes the characters summed up before the fragment
 * found, and adds those inside it up to the offset.
 */
#include "app/editor/byte_offset.h"

#include "base/sum_tree/cursor.h"

namespace vorn::editor {

base::Result<CharOffset> to_char_offset(ByteOffset offset, const Buffer& buffer) {
  auto cursor = buffer.fragments().cursor<ByteOffset, CharOffset>();
  cursor.seek(offset, base::sum_tree::Bias::Left);
  const Fragment* fragment = cursor.item();
  if (fragment == nullptr) {
    return base::make_error("byte index is out of range");
  }
  // In "héllo" byte 3 gives character 2.
  const std::uint64_t overshoot = offset.value - cursor.seek_position().value;
  return CharOffset{cursor.sum_position().value +
                    fragment->text.char_offset_for_byte_offset(overshoot)};
}

}  // namespace vorn::editor
