#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/completion/generator_runs/session_ext.h"
#include "app/completion/signatures/generator.h"

namespace vorn::completion {

// One generator to run: its script already built from the typed words.
struct GeneratorRun {
  std::string name;
  std::string script;
  GeneratorResults (*post_process)(std::string_view output) = nullptr;
  std::shared_ptr<const SessionExt> session;
  std::string working_directory;

  // What tells it from the other runs of one command line: two generators may share a script.
  std::pair<std::string, std::string> key() const { return {name, script}; }
};

// What the runs of one command line gave, by run: a run that failed gave no suggestions.
using GeneratorResultsByRun = std::map<std::pair<std::string, std::string>, GeneratorResults>;

}  // namespace vorn::completion
