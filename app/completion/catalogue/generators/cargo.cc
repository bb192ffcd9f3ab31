#include <set>

#include "app/completion/catalogue/generators/json_reading.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"
#include "base/lines.h"
#include "base/logging.h"

namespace vorn::completion::program_generators {
namespace {

using namespace json_reading;

struct Target {
  std::string name;
  std::vector<std::string> kind;
};

struct Package {
  std::string name;
  std::optional<std::string> description;
  std::optional<std::vector<Target>> targets;
  std::vector<std::string> features;
};

base::Result<std::vector<std::string>> string_list(const json::Value& value) {
  return read_list(value, json::read_string);
}

base::Result<Target> read_target(const json::Value& value) {
  json::RecordReader record(value);
  Target target;
  std::optional<std::vector<std::string>> kind;
  record.required("name", target.name, json::read_string);
  record.if_present("kind", kind, string_list);
  target.kind = kind.value_or(std::vector<std::string>{});
  return record.finish(std::move(target));
}

base::Result<Package> read_package(const json::Value& value) {
  json::RecordReader record(value);
  Package package;
  std::optional<std::vector<std::pair<std::string, std::vector<std::string>>>> features;
  record.required("name", package.name, json::read_string);
  record.optional("description", package.description, json::read_string);
  record.optional("targets", package.targets,
                  [](const json::Value& v) { return read_list(v, read_target); });
  record.if_present("features", features,
                    [](const json::Value& v) { return read_map(v, string_list); });
  if (features) {
    for (auto& [name, enables] : *features) package.features.push_back(std::move(name));
  }
  return record.finish(std::move(package));
}

// The packages of `cargo metadata`; logs when the output does not fit.
std::optional<std::vector<Package>> read_metadata(std::string_view output) {
  auto packages = json::read_text(output, [](const json::Value& value) {
    json::RecordReader record(value);
    std::optional<std::vector<Package>> packages;
    record.if_present("packages", packages,
                      [](const json::Value& v) { return read_list(v, read_package); });
    return record.finish(packages.value_or(std::vector<Package>{}));
  });
  if (!packages) {
    static const auto log = base::logger("vorn_command_signatures::generators::cargo");
    log->error("Couldn't parse cargo metadata with error {}", packages.error().to_string());
    return std::nullopt;
  }
  return std::move(*packages);
}

GeneratorResults features(std::string_view output) {
  auto packages = read_metadata(output);
  if (!packages) return GeneratorResults::nothing();
  GeneratorResults results;
  for (const Package& package : *packages) {
    for (const std::string& feature : package.features) {
      results.suggestions.push_back(CatalogueSuggestion::with_description(feature, "Feature"));
    }
  }
  return results;
}

GeneratorResults rust_targets(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : base::lines(output)) {
    const std::string_view target = trim_white_space(line);
    if (!target.empty())
      results.suggestions.push_back(CatalogueSuggestion::with_description(target, "target"));
  }
  return results;
}

GeneratorResults dependencies(std::string_view output) {
  auto packages = read_metadata(output);
  if (!packages) return GeneratorResults::nothing();
  // Two versions of one package are one suggestion.
  std::set<std::pair<std::string, std::optional<std::string>>> unique;
  for (const Package& package : *packages) unique.emplace(package.name, package.description);
  GeneratorResults results;
  for (const auto& [name, description] : unique) {
    CatalogueSuggestion suggestion = CatalogueSuggestion::make(name);
    suggestion.description = description;
    results.suggestions.push_back(std::move(suggestion));
  }
  return results;
}

GeneratorResults binaries(std::string_view output) {
  auto packages = read_metadata(output);
  if (!packages) return GeneratorResults::nothing();
  GeneratorResults results;
  for (const Package& package : *packages) {
    for (const Target& target : package.targets.value_or(std::vector<Target>{})) {
      if (std::find(target.kind.begin(), target.kind.end(), "bin") != target.kind.end()) {
        results.suggestions.push_back(CatalogueSuggestion::make(target.name));
      }
    }
  }
  return results;
}

GeneratorResults installed(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : base::lines(output)) {
    results.suggestions.push_back(CatalogueSuggestion::make(line));
  }
  return results;
}

// Offline: a keystroke must neither reach the network nor rewrite the lock file.
constexpr std::string_view kWorkspaceMetadata =
    "cargo metadata --offline --no-deps --format-version 1";

}  // namespace

CommandGenerators cargo() {
  return CommandGenerators::make("cargo")
      .add_generator("features_generators", {GeneratorScript::fixed(kWorkspaceMetadata), features})
      .add_generator("target_list",
                     {GeneratorScript::fixed("rustc --print target-list"), rust_targets})
      .add_generator(
          "dependencies",
          {GeneratorScript::fixed("cargo metadata --offline --format-version 1"), dependencies})
      .add_generator("bin_list", {GeneratorScript::fixed(kWorkspaceMetadata), binaries})
      .add_generator("spec", {GeneratorScript::fixed("cargo install --list | \\grep -E "
                                                     "\"^[a-zA-Z\\\\-]+\\\\sv\" | cut -d ' ' -f 1"),
                              installed});
}

}  // namespace vorn::completion::program_generators
