#pragma once

#include <string>
#include <string_view>

namespace base {

// Every character lower-cased by its Unicode mapping; bytes that are not UTF-8 stay as they are.
std::string lower_case(std::string_view text);

}  // namespace base
