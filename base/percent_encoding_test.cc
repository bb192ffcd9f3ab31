/*
 * Runs one table in both directions: each text must encode as listed, and the listed form must
 * decode to the text.
 */
#include "base/percent_encoding.h"

#include <gtest/gtest.h>

#include "base/percent_decoding.h"

namespace base {
namespace {

TEST(PercentEncodingTest, EncodesAllButUnreservedAndKeptCharactersAndReadsBack) {
  struct Case {
    std::string_view text;
    std::string_view keep;
    std::string_view encoded;
  };
  // "Ü" is two bytes in UTF-8 and takes two escapes; "%" becomes "%25", or it would read back as
  // an escape.
  const Case cases[] = {
      {"a+b@c.d", "", "a%2Bb%40c.d"},
      {"/home/me/my dir/x%y#z?", "/", "/home/me/my%20dir/x%25y%23z%3F"},
      {"/Ünï", "/", "/%C3%9Cn%C3%AF"},
      {"-._~09AZaz", "", "-._~09AZaz"},
      {"\x01\xff", "", "%01%FF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(percent_encoded(c.text, c.keep), c.encoded) << c.text;
    EXPECT_EQ(percent_decoded(c.encoded), std::string(c.text)) << c.text;
  }
}

}  // namespace
}  // namespace base
