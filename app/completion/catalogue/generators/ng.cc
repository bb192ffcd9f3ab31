/*
 * Completes Angular project names by reading the JSON map that the ng command prints, with each
 * project's type as its description.
 */
#include "app/completion/catalogue/generators/json_reading.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "base/logging.h"

namespace vorn::completion::program_generators {
namespace {

using namespace json_reading;

// A project without a string projectType fails this read, and with it the read of the whole map,
// so one bad entry leaves no suggestions.
base::Result<std::string> ng_project_type(const json::Value& value) {
  json::RecordReader record(value);
  std::string type;
  record.required("projectType", type, json::read_string);
  return record.finish(std::move(type));
}

// `ng config projects`: project name to its settings.
GeneratorResults projects(std::string_view output) {
  auto projects = json::read_text(
      output, [](const json::Value& value) { return read_map(value, ng_project_type); });
  if (!projects) {
    static const auto log = base::logger("vorn_command_signatures::generators::ng");
    // Output that does not read is logged at info level and gives no suggestions; the logger is
    // created on the first such failure.
    log->info("Unable to deserialize angular output {}", read_error_form(projects.error()));
    return GeneratorResults::nothing();
  }
  GeneratorResults results;
  for (const auto& [name, type] : *projects) {
    results.suggestions.push_back(CatalogueSuggestion::with_description(name, type));
  }
  return results;
}

}  // namespace

CommandGenerators ng() {
  return CommandGenerators::make("ng").add_generator(
      "list_projects",
      {GeneratorScript::fixed("ng config projects"), projects, RunsProjectCode::Yes});
}

}  // namespace vorn::completion::program_generators
