#include <algorithm>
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

// The names of the packages a lock file lists.
std::vector<std::string_view> locked_package_names(std::string_view lock_file) {
  constexpr std::string_view kName = "name = \"";
  std::vector<std::string_view> names;
  bool in_package = false;
  for (std::string_view line : base::lines(lock_file)) {
    if (line.starts_with('[')) {
      in_package = line == "[[package]]";
    } else if (in_package && line.starts_with(kName)) {
      const std::string_view rest = line.substr(kName.size());
      const size_t end = rest.find('"');
      if (end != std::string_view::npos && end > 0) names.push_back(rest.substr(0, end));
    }
  }
  return names;
}

// The workspace's own packages with their descriptions, then every other package its lock file
// names: the dependency graph read as the last build left it, since resolving it would run the
// project's rustc wrapper.
// Between the workspace's metadata and its lock file in the dependencies script's output.
constexpr std::string_view kLockFileHeading = "\n--- Cargo.lock\n";

GeneratorResults dependencies(std::string_view output) {
  const size_t metadata_end = std::min(output.find(kLockFileHeading), output.size());
  auto packages = read_metadata(output.substr(0, metadata_end));
  if (!packages) return GeneratorResults::nothing();
  // Two versions of one package are one suggestion.
  std::set<std::pair<std::string, std::optional<std::string>>> unique;
  std::set<std::string_view> named;
  for (const Package& package : *packages) {
    unique.emplace(package.name, package.description);
    named.insert(package.name);
  }
  for (std::string_view name : locked_package_names(output.substr(metadata_end))) {
    if (named.insert(name).second) unique.emplace(std::string(name), std::nullopt);
  }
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

// cargo and rustc are rustup's proxies on most machines: they run the user's default toolchain,
// read from rustup's settings, never the one a `rust-toolchain.toml` names (a path into the
// folder, or a channel to download); without a default they run none.
#define VORN_ON_DEFAULT_TOOLCHAIN                                           \
  "RUSTUP_TOOLCHAIN=$(sed -n 's/^default_toolchain = \"\\(.*\\)\"$/\\1/p' " \
  "\"${RUSTUP_HOME:-$HOME/.rustup}/settings.toml\" 2>/dev/null); "          \
  "export RUSTUP_TOOLCHAIN=\"${RUSTUP_TOOLCHAIN:-none}\" RUSTUP_AUTO_INSTALL=0; "

// Offline and without resolving the dependencies: a keystroke must neither reach the network,
// nor rewrite the lock file, nor run the rustc wrapper the project's config names.
constexpr std::string_view kWorkspaceMetadata =
    VORN_ON_DEFAULT_TOOLCHAIN "cargo metadata --offline --no-deps --format-version 1";
// The workspace's metadata, the lock file's heading, then the lock file when there is one.
constexpr std::string_view kWorkspaceAndLockFile = VORN_ON_DEFAULT_TOOLCHAIN
    "cargo metadata --offline --no-deps --format-version 1 && echo '--- Cargo.lock' && { cat "
    "\"$(dirname \"$(cargo locate-project --workspace --message-format plain)\")/Cargo.lock\" "
    "2>/dev/null || true; }";

}  // namespace

CommandGenerators cargo() {
  return CommandGenerators::make("cargo")
      .add_generator("features_generators", {GeneratorScript::fixed(kWorkspaceMetadata), features})
      .add_generator("target_list",
                     {GeneratorScript::fixed(VORN_ON_DEFAULT_TOOLCHAIN "rustc --print target-list"),
                      rust_targets})
      .add_generator("dependencies", {GeneratorScript::fixed(kWorkspaceAndLockFile), dependencies})
      .add_generator("bin_list", {GeneratorScript::fixed(kWorkspaceMetadata), binaries})
      .add_generator("spec", {GeneratorScript::fixed(VORN_ON_DEFAULT_TOOLCHAIN
                                                     "cargo install --list | \\grep -E "
                                                     "\"^[a-zA-Z\\\\-]+\\\\sv\" | cut -d ' ' -f 1"),
                              installed});
}

#undef VORN_ON_DEFAULT_TOOLCHAIN

}  // namespace vorn::completion::program_generators
