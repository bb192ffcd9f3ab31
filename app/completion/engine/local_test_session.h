#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/completion/engine/completer.h"
#include "app/completion/engine/session_context.h"
#include "app/completion/generator_runs/generator_runner.h"
#include "app/completion/generator_runs/session_ext.h"
#include "base/subprocess.h"

namespace vorn::completion {

// For tests: a session on this machine that runs helpers with bash and lists directories as
// they are, with no terminal behind it.
class LocalTestSession final : public SessionExt {
 public:
  base::Result<base::ProcessOutput> execute_command(std::string_view command,
                                                    const std::string& working_directory,
                                                    const CommandLimits& limits) const override {
    base::ProcessOptions options = limits.process_options();
    options.working_directory = working_directory;
    return base::run_process({"bash", "-c", std::string(command)}, options);
  }

  std::optional<std::vector<completer::EngineDirEntry>> list_files(
      std::string_view directory) const override {
    std::error_code error;
    std::filesystem::directory_iterator it(std::filesystem::path(directory), error);
    if (error) return std::nullopt;
    std::vector<completer::EngineDirEntry> entries;
    for (const auto& entry : it) entries.push_back(completer::EngineDirEntry::from(entry.path()));
    return entries;
  }
};

// A context over a local test session in `directory`, with the given registry.
inline SessionContext local_test_context(const std::filesystem::path& directory,
                                         std::shared_ptr<const CommandRegistry> registry) {
  SessionContext context;
  context.session = std::make_shared<LocalTestSession>();
  context.command_registry = std::move(registry);
  context.working_directory = directory.string();
  return context;
}

// The answer the input ends with for `line`: asked once, the generators the request lacked run
// here, and it is asked again with what they gave, until it lacks none.
inline std::optional<SuggestionResults> suggestions_with_generators(std::string_view line,
                                                                    SessionContext context,
                                                                    base::Matcher matcher) {
  GeneratorResultsByRun given;
  while (true) {
    context.generator_outputs = std::make_shared<GeneratorOutputs>(given);
    std::optional<SuggestionResults> results = suggestions(line, line.size(), context, matcher);
    const std::vector<GeneratorRun> lacking = context.generator_outputs->take_lacking();
    if (lacking.empty()) return results;
    for (const GeneratorRun& run : lacking) {
      given[run.key()] = run_generator(run).value_or(GeneratorResults{});
    }
  }
}

}  // namespace vorn::completion
