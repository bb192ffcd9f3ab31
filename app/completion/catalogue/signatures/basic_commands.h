#pragma once

#include "app/completion/signatures/signature.h"

// Records of small programs and shell built-ins, one builder each.
namespace vorn::completion::signatures {

Signature cd();
Signature kill();
Signature php();
Signature create_video();
Signature mask();

}  // namespace vorn::completion::signatures
