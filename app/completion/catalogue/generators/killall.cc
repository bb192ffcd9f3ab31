#include <set>

#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"
#include "base/lines.h"

namespace vorn::completion::program_generators {
namespace {

GeneratorResults user_names(std::string_view output) {
  return {suggestions_of_trimmed_lines(output), false};
}

struct ListedProcess {
  std::string_view parent;
  std::string_view pid;
  // The name the kernel keeps for the process, which killall matches; it may hold spaces.
  std::string_view name;
};

// "ppid pid name" lines.
std::vector<ListedProcess> listed_processes(std::string_view output) {
  std::vector<ListedProcess> processes;
  for (std::string_view line : base::lines(output)) {
    const std::vector<std::string_view> words = split_white_space(line);
    if (words.size() < 3) continue;
    const size_t name_at = static_cast<size_t>(words[2].data() - line.data());
    processes.push_back({words[0], words[1], trim_white_space(line.substr(name_at))});
  }
  return processes;
}

// Each name once. Kernel threads, kthreadd (a child of no process) and its children, take no
// signals from killall and are left out.
GeneratorResults process_names(std::string_view output) {
  const std::vector<ListedProcess> processes = listed_processes(output);
  std::string_view kernel_threads;
  for (const ListedProcess& process : processes) {
    if (process.parent == "0" && process.name == "kthreadd") kernel_threads = process.pid;
  }
  std::set<std::string_view> names;
  for (const ListedProcess& process : processes) {
    if (!kernel_threads.empty() &&
        (process.pid == kernel_threads || process.parent == kernel_threads)) {
      continue;
    }
    names.insert(process.name);
  }
  GeneratorResults results;
  for (std::string_view name : names) {
    results.suggestions.push_back(CatalogueSuggestion::make(name));
  }
  return results;
}

}  // namespace

CommandGenerators killall() {
  return CommandGenerators::make("killall")
      .add_generator("user_name",
                     {GeneratorScript::fixed("getent passwd | cut -d : -f 1"), user_names})
      .add_generator("process_name",
                     {GeneratorScript::fixed("ps -e -o ppid=,pid=,comm="), process_names});
}

}  // namespace vorn::completion::program_generators
