#include "base/base64.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Base64, RoundTripsAndRejectsMalformedInput) {
  for (std::string_view s : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
    EXPECT_EQ(base64_decode(base64_encode(s)).value(), s);
  }
  EXPECT_EQ(base64_encode("foobar"), "Zm9vYmFy");
  EXPECT_EQ(base64_encode("fo"), "Zm8=");
  EXPECT_FALSE(base64_decode("Zm8"));      // unpadded
  EXPECT_FALSE(base64_decode("Zm=v"));     // padding inside
  EXPECT_FALSE(base64_decode("Zm9v!A=="));  // not in the alphabet
}

}  // namespace
}  // namespace base
