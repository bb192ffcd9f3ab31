/*
 * Completes nx arguments from three sources: the projects in workspace.json, the entries of two
 * tools directories, and the plugin list that nx prints. The three project generators run the same
 * command and share one reader, differing only in the predicate that picks projects by name and
 * type. The other outputs are plain text, cut into lines and shortened to their first word.
 */
#include "app/completion/catalogue/generators/json_reading.h"
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"
#include "base/logging.h"

namespace vorn::completion::program_generators {
namespace {

using namespace json_reading;

// A project without a string projectType fails the read of the whole file, even for apps_and_libs,
// which ignores the type.
base::Result<std::string> nx_project_type(const json::Value& value) {
  json::RecordReader record(value);
  std::string type;
  record.required("projectType", type, json::read_string);
  return record.finish(std::move(type));
}

// The projects of workspace.json, name and type, that `keep` holds for.
GeneratorResults process_workspace_json(std::string_view output,
                                        bool (*keep)(std::string_view name,
                                                     std::string_view type)) {
  auto projects = json::read_text(output, [](const json::Value& value) {
    json::RecordReader record(value);
    std::vector<std::pair<std::string, std::string>> projects;
    record.required("projects", projects,
                    [](const json::Value& map) { return read_map(map, nx_project_type); });
    return record.finish(std::move(projects));
  });
  if (!projects) {
    static const auto log = base::logger("vorn_command_signatures::generators::nx");
    // A failed read is logged at info level and offers nothing, so a broken workspace.json does
    // not surface as an error here.
    log->info("Unable to deserialize nx output: {}", read_error_form(projects.error()));
    return GeneratorResults::nothing();
  }
  GeneratorResults results;
  for (const auto& [name, type] : *projects) {
    // `keep` is a plain function pointer, so the lambdas passed in cannot capture anything; they
    // decide from name and type alone.
    if (keep(name, type)) results.suggestions.push_back(CatalogueSuggestion::make(name));
  }
  return results;
}

// Together with e2e_apps this splits the applications by suffix: "shop" comes here and "shop-e2e"
// goes there, while a project of another type is in neither.
GeneratorResults apps(std::string_view output) {
  return process_workspace_json(output, [](std::string_view name, std::string_view type) {
    return type == "application" && !name.ends_with("-e2e");
  });
}

GeneratorResults e2e_apps(std::string_view output) {
  return process_workspace_json(output, [](std::string_view name, std::string_view type) {
    return type == "application" && name.ends_with("-e2e");
  });
}

// Accepts every project whatever its type, so the "-e2e" applications are included.
GeneratorResults apps_and_libs(std::string_view output) {
  return process_workspace_json(output, [](std::string_view, std::string_view) { return true; });
}

GeneratorResults process_generators(std::string_view output) {
  GeneratorResults results;
  for (std::string_view piece : split_at_newlines(output)) {
    // The empty piece after the last line feed is skipped. Without a space, find gives npos and
    // the whole line is kept.
    if (!piece.empty())
      results.suggestions.push_back(CatalogueSuggestion::make(piece.substr(0, piece.find(' '))));
  }
  return results;
}

// The plugin names listed after "Installed plugins:", up to the next heading's ">".
GeneratorResults installed_plugins(std::string_view output) {
  if (output.find("Installed plugins") == std::string_view::npos)
    return GeneratorResults::nothing();
  // With ">" opening each heading, parts[0] is what precedes the first heading and parts[1] runs
  // from "Installed plugins:" to the next one.
  const std::vector<std::string_view> parts = split_at(output, ">");
  if (parts.size() < 2) return GeneratorResults::nothing();
  const std::vector<std::string_view> pieces = split_at_newlines(parts[1]);
  GeneratorResults results;
  // Starts at 1 because the first piece is the rest of the heading line, not a plugin.
  for (size_t i = 1; i < pieces.size(); ++i) {
    // Trimmed before the cut at the first space, since an indented line would otherwise give an
    // empty name.
    const std::string_view plugin = trim_white_space(pieces[i]);
    if (!plugin.empty())
      results.suggestions.push_back(CatalogueSuggestion::make(plugin.substr(0, plugin.find(' '))));
  }
  return results;
}

}  // namespace

// Only `nx list` runs nx itself and is marked RunsProjectCode::Yes; the others just print files or
// directory entries.
CommandGenerators nx() {
  return CommandGenerators::make("nx")
      .add_generator("apps", {GeneratorScript::fixed("cat workspace.json"), apps})
      .add_generator("e2e_apps", {GeneratorScript::fixed("cat workspace.json"), e2e_apps})
      .add_generator("apps_and_libs", {GeneratorScript::fixed("cat workspace.json"), apps_and_libs})
      .add_generator("local_schematics",
                     {GeneratorScript::fixed("ls tools/schematics"), process_generators})
      .add_generator("local_generators",
                     {GeneratorScript::fixed("ls tools/generators"), process_generators})
      .add_generator("installed_plugins",
                     {GeneratorScript::fixed("nx list"), installed_plugins, RunsProjectCode::Yes});
}

}  // namespace vorn::completion::program_generators
