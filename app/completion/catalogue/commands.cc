#include "app/completion/catalogue/commands.h"

#include <iterator>

#include "app/completion/catalogue/signatures/basic_commands.h"

namespace vorn::completion {

std::vector<Signature> commands() {
  // One builder per program, in catalogue order; later records replace earlier ones of the
  // same name in the registry.
  using Builder = Signature (*)();
  static constexpr Builder kBuilders[] = {
      signatures::cd, signatures::kill, signatures::php, signatures::create_video, signatures::mask,
  };
  std::vector<Signature> list;
  list.reserve(std::size(kBuilders));
  for (const Builder build : kBuilders) list.push_back(build());
  return list;
}

}  // namespace vorn::completion
