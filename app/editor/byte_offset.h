#pragma once

#include "app/editor/buffer.h"
#include "app/editor/text.h"
#include "base/error.h"

namespace vorn::editor {

// The character offset of a byte offset into the buffer's visible text. An offset on the
// boundary of two fragments resolves into the earlier one; past the end it fails.
base::Result<CharOffset> to_char_offset(ByteOffset offset, const Buffer& buffer);

}  // namespace vorn::editor
