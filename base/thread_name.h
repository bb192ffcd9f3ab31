#pragma once

#include <string>

namespace base {

// Names the calling thread. The kernel keeps only the first 15 bytes, so the full name is also
// kept for `thread_name`.
void set_thread_name(std::string name);

// The name given by `set_thread_name`; empty for a thread never named.
const std::string& thread_name();

}  // namespace base
