#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/editor/anchor.h"
#include "app/editor/buffer.h"
#include "app/editor/text.h"
#include "base/sum_tree/bias.h"

namespace vorn::editor {

// Conversions the editor relies on: its anchors and offsets always resolve while its invariants
// hold, so a failure stops the program with `message`.
std::size_t resolved_offset(const Buffer& buffer, const Anchor& anchor,
                            std::string_view message = "anchor should resolve");
std::size_t resolved_byte_offset(const Buffer& buffer, const Anchor& anchor,
                                 std::string_view message = "anchor should resolve");
Point resolved_point(const Buffer& buffer, const Anchor& anchor);
std::strong_ordering resolved_cmp(const Buffer& buffer, const Anchor& a, const Anchor& b);
Anchor resolved_anchor(const Buffer& buffer, std::size_t offset, base::sum_tree::Bias bias,
                       std::string_view message = "anchor should exist at offset");
Anchor resolved_anchor(const Buffer& buffer, Point point, base::sum_tree::Bias bias);

// Characters of buffer row `row`, without its line break.
std::uint32_t buffer_row_len(const Buffer& buffer, std::uint32_t row);
// The character offset of a byte offset; none past the text or inside a character.
std::optional<std::size_t> char_offset_for_byte_offset(const Buffer& buffer, std::size_t bytes);
// The text of characters `start`..`end`.
std::string text_in_range(const Buffer& buffer, std::size_t start, std::size_t end);
// Characters (Unicode scalar values) of valid UTF-8.
std::size_t char_count(std::string_view text);
// The end of the text.
Point buffer_max_point(const Buffer& buffer);

}  // namespace vorn::editor
