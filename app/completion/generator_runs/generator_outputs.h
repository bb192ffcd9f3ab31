#pragma once

#include <vector>

#include "app/completion/generator_runs/generator_run.h"

namespace vorn::completion {

// The generators of one completion request. The request reads what earlier runs gave and notes
// the runs it lacks, but never runs one itself, so that no thread of the shared pool waits on a
// process: its caller starts the runs it lacked and asks again with what they gave.
class GeneratorOutputs {
 public:
  GeneratorOutputs() = default;
  explicit GeneratorOutputs(GeneratorResultsByRun given) : given_(std::move(given)) {}

  // What the run gave; null when it has not run.
  const GeneratorResults* find(const GeneratorRun& run) const;
  // Notes a run the request needs, once however often it is asked for.
  void lack(GeneratorRun run);
  std::vector<GeneratorRun> take_lacking() { return std::move(lacking_); }

 private:
  GeneratorResultsByRun given_;
  std::vector<GeneratorRun> lacking_;
};

}  // namespace vorn::completion
