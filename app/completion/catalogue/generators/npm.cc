/*
 * Completes npm and yarn arguments from package.json and from yarn's own output. Most post-process
 * functions follow the same path: turn away blank output, read the JSON into pairs or names, then
 * build suggestions in the order read. A failed read ends in GeneratorResults::nothing(), and only
 * the yarn package listing logs it. Both programs share the script that climbs to the nearest
 * package.json, as well as the scripts generator.
 */
#include "app/completion/catalogue/generators/json_reading.h"
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"
#include "base/logging.h"

namespace vorn::completion::program_generators {
namespace {

using namespace json_reading;

using StringMap = std::vector<std::pair<std::string, std::string>>;

// Each section is a list of pairs rather than a map, which keeps the order of the file. A section
// the file lacks is left empty.
struct PackageJsonInfo {
  StringMap dependencies;
  StringMap dev_dependencies;
  StringMap optional_dependencies;
  StringMap scripts;
};

base::Result<StringMap> read_string_map(const json::Value& value) {
  return read_map(value, json::read_string);
}

base::Result<PackageJsonInfo> read_package_json(std::string_view output) {
  // An absent section is fine, but a present one of the wrong shape fails the whole read:
  // {"scripts":{"a":1}} also loses the dependencies, because 1 is not a string.
  return json::read_text(output, [](const json::Value& value) {
    json::RecordReader record(value);
    std::optional<StringMap> dependencies, dev, optional, scripts;
    record.if_present("dependencies", dependencies, read_string_map);
    record.if_present("devDependencies", dev, read_string_map);
    record.if_present("optionalDependencies", optional, read_string_map);
    record.if_present("scripts", scripts, read_string_map);
    return record.finish(PackageJsonInfo{dependencies.value_or(StringMap{}),
                                         dev.value_or(StringMap{}), optional.value_or(StringMap{}),
                                         scripts.value_or(StringMap{})});
  });
}

// The climb stops at "/" under any POSIX shell, so `[ ]` rather than `[[ ]]`.
constexpr std::string_view kNearestPackageJson =
    "until [ -f package.json ] || [ \"$PWD\" = '/' ]; do cd ..; done; cat package.json";

bool is_blank(std::string_view output) { return trim_white_space(output).empty(); }

GeneratorResults scripts(std::string_view output) {
  // Blank output is turned away before the JSON reader sees it, so no output is treated as nothing
  // to offer rather than as text to parse.
  if (is_blank(output)) return GeneratorResults::nothing();
  auto package = read_package_json(output);
  if (!package) return GeneratorResults::nothing();
  GeneratorResults results;
  for (const auto& [name, command] : package->scripts) {
    results.suggestions.push_back(CatalogueSuggestion::with_description(name, command));
  }
  return results;
}

GeneratorResults workspaces(std::string_view output) {
  if (is_blank(output)) return GeneratorResults::nothing();
  auto read = json::read_text(output, [](const json::Value& value) {
    json::RecordReader record(value);
    std::optional<std::vector<std::string>> workspaces;
    // Only the list form is accepted. An object such as {"packages":["a"]} fails the read and
    // gives nothing, while a missing key gives an empty list.
    record.if_present("workspaces", workspaces,
                      [](const json::Value& v) { return read_list(v, json::read_string); });
    return record.finish(workspaces.value_or(std::vector<std::string>{}));
  });
  if (!read) return GeneratorResults::nothing();
  GeneratorResults results;
  for (const std::string& workspace : *read) {
    results.suggestions.push_back(CatalogueSuggestion::with_description(workspace, "Workspaces"));
  }
  return results;
}

GeneratorResults global_packages(std::string_view output) {
  if (is_blank(output)) return GeneratorResults::nothing();
  auto package = read_package_json(output);
  if (!package) return GeneratorResults::nothing();
  GeneratorResults results;
  // Optional dependencies are not offered here. A package named in both groups is suggested twice,
  // as nothing removes duplicates.
  for (const StringMap* group : {&package->dependencies, &package->dev_dependencies}) {
    for (const auto& [name, version] : *group) {
      results.suggestions.push_back(CatalogueSuggestion::make(name));
    }
  }
  return results;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text. This matters when `to` contains `from`, as with
  // the quoted lastUpdateCheck below: resuming at the same place would find the name again and
  // never end.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// `yarn config list` prints object literals with single quotes and two bare keys; the first
// object, mended into JSON, holds yarn's own settings.
GeneratorResults config_keys(std::string_view output) {
  if (is_blank(output)) return GeneratorResults::nothing();
  const size_t open = output.find('{');
  const size_t close = output.find('}');
  // Both positions are the first of their kind, so a "}" ahead of the first "{" gives close <
  // open; the subtraction below relies on that being ruled out.
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return GeneratorResults::nothing();
  }
  // The slice includes both braces and ends at the first "}", so it holds one object without
  // nested ones and leaves out the npm settings printed after it.
  std::string object(output.substr(open, close - open + 1));
  // After this and the two replacements, {'a': 'b', registry: 'c'} reads {"a": "b", "registry":
  // "c"}.
  std::replace(object.begin(), object.end(), '\'', '"');
  object = replace_all(std::move(object), "lastUpdateCheck", "\"lastUpdateCheck\"");
  // The colon belongs to the search text, so a key that is already quoted, where a quote stands
  // before the colon, is left alone.
  object = replace_all(std::move(object), "registry:", "\"registry\":");
  // Values may be strings, numbers or other JSON, and only the keys are used, hence read_any.
  auto keys =
      json::read_text(object, [](const json::Value& value) { return read_map(value, read_any); });
  if (!keys) return GeneratorResults::nothing();
  GeneratorResults results;
  for (const auto& [key, unused] : *keys) {
    results.suggestions.push_back(CatalogueSuggestion::make(key));
  }
  return results;
}

GeneratorResults dependencies(std::string_view output) {
  if (is_blank(output)) return GeneratorResults::nothing();
  auto package = read_package_json(output);
  if (!package) return GeneratorResults::nothing();
  GeneratorResults results;
  // The pointers refer into `package`, which must outlive the loop. The groups' order is the order
  // of the suggestions, and a package in two groups appears once for each, told apart by its
  // description.
  const std::pair<const StringMap*, std::string_view> groups[] = {
      {&package->dependencies, "dependency"},
      {&package->dev_dependencies, "devDependency"},
      {&package->optional_dependencies, "optionalDependency"}};
  for (const auto& [group, description] : groups) {
    for (const auto& [name, version] : *group) {
      results.suggestions.push_back(CatalogueSuggestion::with_description(name, description));
    }
  }
  return results;
}

base::Result<std::string> tree_name(const json::Value& value) {
  json::RecordReader record(value);
  std::string name;
  record.required("name", name, json::read_string);
  return record.finish(std::move(name));
}

// Expects {"data":{"trees":[{"name":"a@1"}]}}. Both "data" and "trees" are required, so
// {"data":{}} is a failed read and not an empty list.
base::Result<std::vector<std::string>> yarn_trees(const json::Value& value) {
  json::RecordReader record(value);
  std::vector<std::string> trees;
  record.required("data", trees, [](const json::Value& data) {
    json::RecordReader inner(data);
    std::vector<std::string> names;
    inner.required("trees", names, [](const json::Value& v) { return read_list(v, tree_name); });
    return inner.finish(std::move(names));
  });
  return record.finish(std::move(trees));
}

// "name@version" per top-level package, in yarn's order.
GeneratorResults all_dependencies(std::string_view output) {
  if (is_blank(output)) return GeneratorResults::nothing();
  auto trees = json::read_text(output, yarn_trees);
  if (!trees) {
    static const auto log = base::logger("vorn_command_signatures::generators::npm");
    log->warn("Failed to deserialize all_dependencies_generator yarn output {}",
              read_error_form(trees.error()));
    return GeneratorResults::nothing();
  }
  // The true sets preserve_order, which keeps yarn's order.
  GeneratorResults results{{}, true};
  for (const std::string& name : *trees) {
    // The last "@" is the one before the version, since scoped names start with another: "@a/b@1"
    // gives "@a/b". A name with no "@" is skipped.
    const size_t at = name.rfind('@');
    if (at != std::string::npos)
      results.suggestions.push_back(CatalogueSuggestion::make(name.substr(0, at)));
  }
  return results;
}

Generator get_scripts_generator() { return {GeneratorScript::fixed(kNearestPackageJson), scripts}; }

}  // namespace

CommandGenerators npm() {
  return CommandGenerators::make("npm")
      .add_generator("get_scripts_generator", get_scripts_generator())
      .add_generator("workspace_generator",
                     {GeneratorScript::fixed(kNearestPackageJson), workspaces});
}

// The generators whose script invokes yarn carry RunsProjectCode::Yes; those that only print the
// nearest package.json do not.
CommandGenerators yarn() {
  return CommandGenerators::make("yarn")
      .add_generator("get_global_packages_generator",
                     {GeneratorScript::fixed("cat \"$(yarn global dir)/package.json\""),
                      global_packages, RunsProjectCode::Yes})
      .add_generator("config_list", {GeneratorScript::fixed("yarn config list"), config_keys,
                                     RunsProjectCode::Yes})
      .add_generator("dependencies_generator",
                     {GeneratorScript::fixed(kNearestPackageJson), dependencies})
      .add_generator("get_scripts_generator", get_scripts_generator())
      .add_generator("all_dependencies_generator",
                     {GeneratorScript::fixed("yarn list --depth=0 --json"), all_dependencies,
                      RunsProjectCode::Yes});
}

}  // namespace vorn::completion::program_generators
