#pragma once

#include <string>

namespace vorn::terminal {

// A POSIX shell script that prints one JSON directory entry per line for every name in the
// current directory ("." and ".." excepted). Names are printed as data, never as a printf
// format, and escaped for JSON, so every name comes back as it is.
const std::string& REMOTE_LISTING_SCRIPT();

}  // namespace vorn::terminal
