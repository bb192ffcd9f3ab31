/*
 * Runs one table of accepted and refused addresses through is_valid_email_address.
 */
#include "base/email_address.h"

#include <gtest/gtest.h>

#include <string>

namespace base {
namespace {

struct EmailAddressCase {
  std::string address;
  bool valid;
};

// The refused rows mostly break one rule each: an empty half, a space, a hyphen at a label's end,
// an empty label, an impossible literal. The last row's label has 64 characters, one over the
// limit. A non-ASCII letter is accepted in the domain but refused in the local part.
TEST(EmailAddress, FollowsTheWebFormsDefinition) {
  const EmailAddressCase cases[] = {
      {"user@example.com", true},
      {"first.last+tag@sub.example.co", true},
      {"!#$%&'*/=?^_`{|}~-@example", true},
      {"user@localhost", true},
      {"a@b-c.d", true},
      {"user@[192.0.2.1]", true},
      {"user@[IPv6:2001:db8::1]", true},
      {"user@[2001:db8::1]", true},
      // Internationalised domains are checked in their ASCII form.
      {"user@b\xC3\xBC"
       "cher.example",
       true},
      {"x", false},
      {"", false},
      {"@example.com", false},
      {"user@", false},
      {"user@@example.com", false},
      {"us er@example.com", false},
      {"user@exa mple.com", false},
      {"user@-example.com", false},
      {"user@example-.com", false},
      {"user@example..com", false},
      {"user@.example.com", false},
      {"user@example.com.", false},
      {"\"quoted\"@example.com", false},
      {"user@[999.0.0.1]", false},
      {"user@[not-an-address]", false},
      {"us\xC3\xA9r@example.com", false},
      {"user@" + std::string(64, 'a') + ".com", false},
  };
  for (const EmailAddressCase& c : cases) {
    // Printing the address tells which row failed.
    EXPECT_EQ(is_valid_email_address(c.address), c.valid) << c.address;
  }
}

}  // namespace
}  // namespace base
