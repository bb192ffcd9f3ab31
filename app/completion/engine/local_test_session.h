#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/completion/engine/session_context.h"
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
    base::ProcessOptions options;
    options.working_directory = working_directory;
    options.timeout = limits.timeout;
    options.max_output_bytes = limits.max_output_bytes;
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

}  // namespace vorn::completion
