#pragma once

#include <string>
#include <string_view>

namespace base {

// Masks what a log record or crash report must never carry: the query and fragment of every URL
// (sign-in results, tokens), the user part of a URL's authority, and e-mail addresses.
//   "open https://u:pw@host/p?code=1 for a@b.io" -> "open https://<masked>@host/p?<masked> for <email>"
std::string scrub_log_text(std::string_view text);

}  // namespace base
