// The strict YAML reader under every configuration file, with a dictionary of anchors and
// aliases. A document it accepts is read the way every reader reads one, each alias copied in
// full; what that costs must stay within the bound the reader promises.
#include <yaml-cpp/yaml.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/strict_yaml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto document =
      base::yaml::parse_document(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!document) return 0;
  const std::uint64_t bound = base::yaml::max_expansion_of(size);
  std::uint64_t read = 0;
  std::vector<YAML::Node> waiting = {*document};
  while (!waiting.empty()) {
    const YAML::Node node = waiting.back();
    waiting.pop_back();
    read += 1 + (node.IsScalar() ? node.Scalar().size() : 0);
    if (read > bound) std::abort();
    if (node.IsSequence()) {
      for (const YAML::Node& item : node) waiting.push_back(item);
    } else if (node.IsMap()) {
      for (const auto& member : node) {
        waiting.push_back(member.first);
        waiting.push_back(member.second);
      }
    }
  }
  return 0;
}
