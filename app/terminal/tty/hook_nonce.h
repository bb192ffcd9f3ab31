#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "base/owned_private_file.h"

namespace vorn::terminal::tty {

// Every shell gets a fresh random nonce in a private file that this variable names; the
// bootstrap scripts read it into a shell variable, remove the file and unset the variable, and
// add the nonce to each hook message they send as the top-level member `kHookNonceMember`. The
// nonce is never in an environment, which any program of the user can read in /proc. A hook
// without the session's nonce was not sent by our scripts (it may be text a program printed,
// or a forgery) and is ignored.
inline constexpr std::string_view kHookNonceFileVariable = "VORN_HOOK_NONCE_FILE";
inline constexpr std::string_view kHookNonceMember = "nonce";

// 128 bits from the kernel's random source as 32 lower-case hex digits.
std::string generate_hook_nonce();

// The file a shell's nonce waits in until its bootstrap takes it; removed when this goes if
// the shell never did.
using HookNonceFile = base::OwnedPrivateFile;
// In the user's runtime directory, else the temporary one.
base::Result<HookNonceFile> create_hook_nonce_file(std::string_view nonce);

}  // namespace vorn::terminal::tty
