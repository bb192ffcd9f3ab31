#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vuvodo::linux_platform {

// UTF-8 text as characters (Unicode scalar values), with the byte where each one starts.
// Malformed bytes become U+FFFD, one per byte.
struct DecodedText {
  explicit DecodedText(std::string_view text);

  std::u32string chars;
  // One more entry than `chars`: the text's length.
  std::vector<std::size_t> byte_offsets;
};

}  // namespace vuvodo::linux_platform
