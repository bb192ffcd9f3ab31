#pragma once

#include <string>
#include <string_view>

namespace vorn::terminal::tty {

// Every shell gets a fresh random nonce in this variable; the bootstrap scripts move it into a
// shell variable (so commands do not inherit it) and add it to each hook message they send as
// the top-level member `kHookNonceMember`. A hook without the session's nonce was not sent by
// our scripts (it may be text a program printed) and is ignored.
inline constexpr std::string_view kHookNonceVariable = "VORN_HOOK_NONCE";
inline constexpr std::string_view kHookNonceMember = "nonce";

// 128 bits from the kernel's random source as 32 lower-case hex digits.
std::string generate_hook_nonce();

}  // namespace vorn::terminal::tty
