#pragma once

#include <string_view>

namespace base {

// Whether `address` is a valid e-mail address as a web form's e-mail field takes it: a local part
// and a domain split at the last "@". An internationalised domain is checked in its ASCII
// (IDNA) form, and an IPv4 or IPv6 address literal in square brackets is accepted as well.
bool is_valid_email_address(std::string_view address);

}  // namespace base
