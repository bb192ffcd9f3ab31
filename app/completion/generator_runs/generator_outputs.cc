/*
 * Looks up and notes runs by name and script alone, so two runs that differ only in session or
 * working directory count as the same one.
 */
#include "app/completion/generator_runs/generator_outputs.h"

#include <algorithm>

namespace vorn::completion {

const GeneratorResults* GeneratorOutputs::find(const GeneratorRun& run) const {
  const auto found = given_.find(run.key());
  return found == given_.end() ? nullptr : &found->second;
}

void GeneratorOutputs::lack(GeneratorRun run) {
  const bool noted = std::ranges::any_of(
      lacking_, [&](const GeneratorRun& other) { return other.key() == run.key(); });
  if (!noted) lacking_.push_back(std::move(run));
}

}  // namespace vorn::completion
