#pragma once

#include <string>
#include <vector>

namespace vorn::settings {

// A value of a settings or theme file not used as the file holds it: one that cannot be read gives its default,
// one out of range is brought into it.
struct IgnoredValue {
  std::string key;
  // What happened, after the key: "was ignored: …; using 13", "700 is out of range; using 72".
  std::string what;

  friend bool operator==(const IgnoredValue&, const IgnoredValue&) = default;
};
using IgnoredValues = std::vector<IgnoredValue>;

}  // namespace vorn::settings
