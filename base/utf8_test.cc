/*
 * Checks encoding at each of the four sequence lengths and the rejection of malformed bytes.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Utf8, EncodesAndValidates) {
  std::string s;
  for (char32_t c : {U'a', U'\u00e9', U'\u2500', U'\U0001F600'}) append_utf8(s, c);
  EXPECT_EQ(s, "a\xc3\xa9\xe2\x94\x80\xf0\x9f\x98\x80");
  EXPECT_TRUE(is_valid_utf8(s));
  // In order: a lone continuation byte, an overlong slash, a surrogate, a value past U+10FFFF, a
  // truncated sequence.
  for (std::string_view bad : {"\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x94"}) {
    EXPECT_FALSE(is_valid_utf8(bad)) << bad.size();
  }
}

}  // namespace
}  // namespace base
