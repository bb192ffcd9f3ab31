/*
 * Offers the deployment names found in bosh's JSON output. Three readers nest, each passing the
 * next one down as its list's element reader: tables, then rows, then the name in a row. The last
 * function runs them and turns the first table's names into suggestions.
 */
#include "app/completion/catalogue/generators/json_reading.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "base/logging.h"

namespace vorn::completion::program_generators {
namespace {

using namespace json_reading;

// The name is required, so a single row without one fails the whole read and nothing is offered.
base::Result<std::string> deployment_name(const json::Value& value) {
  json::RecordReader record(value);
  std::string name;
  record.required("name", name, json::read_string);
  return record.finish(std::move(name));
}

base::Result<std::optional<std::vector<std::string>>> table_rows(const json::Value& value) {
  json::RecordReader record(value);
  std::optional<std::vector<std::string>> rows;
  record.optional("rows", rows, [](const json::Value& v) { return read_list(v, deployment_name); });
  return record.finish(std::move(rows));
}

// A table without rows stays in the list as nullopt, so positions are kept:
// {"tables":[{"rows":[{"name":"a"}]},{}]} reads as [["a"], nullopt].
base::Result<std::optional<std::vector<std::optional<std::vector<std::string>>>>> tables(
    const json::Value& value) {
  json::RecordReader record(value);
  std::optional<std::vector<std::optional<std::vector<std::string>>>> tables;
  record.optional("tables", tables, [](const json::Value& v) { return read_list(v, table_rows); });
  return record.finish(std::move(tables));
}

GeneratorResults deployments(std::string_view output) {
  // Such an error text is not JSON; returning before the parse keeps it out of the log.
  if (output.starts_with("fatal:")) return GeneratorResults::nothing();
  auto read = json::read_text(output, tables);
  if (!read) {
    static const auto log = base::logger("vorn_command_signatures::generators::bosh");
    log->info("Failed to serialize output for bosh {}", read_error_form(read.error()));
    return GeneratorResults::nothing();
  }
  // Only the first table lists deployments.
  if (!*read || (*read)->empty() || !(*read)->front() || (*read)->front()->empty()) {
    return GeneratorResults::nothing();
  }
  GeneratorResults results;
  for (const std::string& name : *(*read)->front()) {
    results.suggestions.push_back(CatalogueSuggestion::with_description(name, "deployment"));
  }
  return results;
}

}  // namespace

CommandGenerators bosh() {
  return CommandGenerators::make("bosh").add_generator(
      "deployments", {GeneratorScript::fixed("bosh --json deployments"), deployments});
}

}  // namespace vorn::completion::program_generators
