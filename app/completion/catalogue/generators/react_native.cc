/*
 * Builds the react-native table, pairing fixed shell commands with parsers for their output. Text
 * listings are split at line feeds and filtered with regular expressions; JSON listings go through
 * record readers that turn a malformed document into a logged error and a "nothing" result. Two
 * pairs of generators share one command each and take different parts of its output. The parsers
 * keep no state beyond the compiled patterns and the logger, which are created on first use.
 */
#include <re2/re2.h>

#include <charconv>

#include "app/completion/catalogue/generators/json_reading.h"
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/regex_match.h"
#include "app/completion/text/unicode_text.h"
#include "base/logging.h"

namespace vorn::completion::program_generators {
namespace {

using namespace json_reading;

auto& react_native_log() {
  static const auto logger = base::logger("vorn_command_signatures::generators::react_native");
  return logger;
}

// Matches lines that are not devices: the heading that starts with `List`, and any line with an
// asterisk, such as adb's `* daemon started` notices.
const re2::RE2& LIST_RE() {
  static const re2::RE2 pattern(R"(^(List)|\*)");
  return pattern;
}
// The state must end the line, so devices listed as `offline` or `unauthorized` do not match.
const re2::RE2& DEVICE_RE() {
  static const re2::RE2 pattern(R"(device$)");
  return pattern;
}
// Matches a parenthesised identifier at the end of a line. A dot is outside the class, so a
// version such as `(17.0)` is not mistaken for one.
const re2::RE2& IOS_GET_DEVICES_RE() {
  static const re2::RE2 pattern(R"(\([\w\d\-]+\)$)");
  return pattern;
}
const re2::RE2& GRADLE_TASKS_RE() {
  static const re2::RE2 pattern(R"(^\w+ \- |\*/)");
  return pattern;
}

// Upper limit on the suggestions made from one reported core count.
constexpr uint64_t kMaxWorkerCount = 1024;

// One value per processor core, counting from 0.
GeneratorResults workers(std::string_view output) {
  // `std::from_chars` skips no white space and takes no plus sign, so both are removed before it
  // runs.
  std::string_view text = trim_white_space(output);
  if (text.starts_with('+')) text.remove_prefix(1);
  uint64_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The whole text must be one number that fits 64 bits: `8 cores` stops early, an overflow sets
  // the error, and both give nothing. `8` gives 0 to 7, whereas `0` is a valid count with an empty
  // list.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return GeneratorResults::nothing();
  }
  GeneratorResults results;
  // A count read from program output is held to what a menu can show.
  for (uint64_t i = 0; i < count && i < kMaxWorkerCount; ++i) {
    results.suggestions.push_back(CatalogueSuggestion::make(std::to_string(i)));
  }
  return results;
}

// The two name lists read from one `xcodebuild -list -json` document; each Xcode generator offers
// one of them.
struct XcodeProject {
  std::vector<std::string> schemes;
  std::vector<std::string> configurations;
};

base::Result<std::vector<std::string>> string_list(const json::Value& value) {
  return read_list(value, json::read_string);
}

base::Result<XcodeProject> read_xcode_project(const json::Value& value) {
  json::RecordReader record(value);
  XcodeProject project;
  record.required("project", project, [](const json::Value& inner) {
    json::RecordReader fields(inner);
    // Kept optional because a project may leave out either list. A missing one becomes an empty
    // list, not an error, while a missing `project` record makes the whole read fail.
    std::optional<std::vector<std::string>> schemes, configurations;
    fields.if_present("schemes", schemes, string_list);
    fields.if_present("configurations", configurations, string_list);
    return fields.finish(XcodeProject{schemes.value_or(std::vector<std::string>{}),
                                      configurations.value_or(std::vector<std::string>{})});
  });
  return record.finish(std::move(project));
}

// The member pointer selects which list to offer, so schemes and configurations share one reader
// and one way of failing.
template <std::vector<std::string> XcodeProject::*list>
GeneratorResults xcode_names(std::string_view output) {
  auto project = json::read_text(output, read_xcode_project);
  if (!project) {
    // Logs the form of the error and not the output itself.
    react_native_log()->info("Unable to deserialize xcode build output: {}",
                             read_error_form(project.error()));
    return GeneratorResults::nothing();
  }
  GeneratorResults results;
  for (const std::string& name : (*project).*list) {
    results.suggestions.push_back(CatalogueSuggestion::make(name));
  }
  return results;
}

// Turns `emulator-5554`, a tab and `device` into `emulator-5554`; the heading, notices and devices
// in other states are skipped.
GeneratorResults android_devices(std::string_view output) {
  GeneratorResults results;
  for (std::string_view piece : split_at_newlines(output)) {
    if (piece.empty() || matches_anywhere(LIST_RE(), piece) ||
        !matches_anywhere(DEVICE_RE(), piece)) {
      continue;
    }
    // `find` succeeds here because the pattern has already matched `device` at the end of the
    // line.
    results.suggestions.push_back(
        CatalogueSuggestion::make(trim_white_space(piece.substr(0, piece.find("device")))));
  }
  return results;
}

base::Result<std::string> device_name(const json::Value& value) {
  json::RecordReader record(value);
  std::string name;
  record.required("name", name, json::read_string);
  return record.finish(std::move(name));
}

// Reads the `devices` map, whose keys are runtimes and whose values are lists of devices, and
// offers the device names.
GeneratorResults ios_simulators(std::string_view output) {
  auto runtimes = json::read_text(output, [](const json::Value& value) {
    json::RecordReader record(value);
    std::vector<std::pair<std::string, std::vector<std::string>>> devices;
    record.required("devices", devices, [](const json::Value& map) {
      return read_map(map, [](const json::Value& list) { return read_list(list, device_name); });
    });
    return record.finish(std::move(devices));
  });
  if (!runtimes) {
    react_native_log()->info("Unable to deserialize xcrun output: {}",
                             read_error_form(runtimes.error()));
    return GeneratorResults::nothing();
  }
  GeneratorResults results;
  // The runtime key is not used, so a device name listed under two runtimes is added twice.
  for (const auto& [runtime, names] : *runtimes) {
    for (const std::string& name : names) {
      results.suggestions.push_back(CatalogueSuggestion::make(name));
    }
  }
  return results;
}

// Rejects blank lines and section headings such as `== Devices ==`. Both xctrace parsers use it,
// so they consider the same lines.
bool is_device_line(std::string_view piece) { return !piece.empty() && piece.front() != '='; }

// "Name (version) (identifier)": the line without its identifier.
GeneratorResults ios_devices(std::string_view output) {
  GeneratorResults results;
  for (std::string_view piece : split_at_newlines(output)) {
    if (!is_device_line(piece)) continue;
    std::string_view name = piece;
    if (const auto found = first_match(IOS_GET_DEVICES_RE(), piece)) {
      // The match is a view into `piece`, so the distance between the two data pointers is the
      // length of the text before the identifier. `Phone (17.0) (00AB-1)` becomes `Phone (17.0)`
      // after trimming.
      name = piece.substr(0, static_cast<size_t>(found->front()->data() - piece.data()));
    }
    results.suggestions.push_back(CatalogueSuggestion::make(trim_white_space(name)));
  }
  return results;
}

// Companion of `ios_devices` on the same listing: takes the last space-separated word and removes
// its parentheses, so `Phone (17.0) (00AB-1)` gives `00AB-1`.
GeneratorResults ios_device_udids(std::string_view output) {
  GeneratorResults results;
  for (std::string_view piece : split_at_newlines(output)) {
    if (!is_device_line(piece)) continue;
    const std::string_view last = split_at(piece, " ").back();
    std::string udid(trim_white_space(last));
    std::erase(udid, '(');
    std::erase(udid, ')');
    results.suggestions.push_back(CatalogueSuggestion::make(udid));
  }
  return results;
}

// "task - what it does" lines of `gradlew tasks`.
GeneratorResults gradle_tasks(std::string_view output) {
  GeneratorResults results;
  for (std::string_view piece : split_at_newlines(output)) {
    if (!matches_anywhere(GRADLE_TASKS_RE(), piece)) continue;
    const std::vector<std::string_view> parts = split_at(piece, " - ");
    if (parts.size() < 2) continue;
    results.suggestions.push_back(CatalogueSuggestion::with_description(parts[0], parts[1]));
  }
  return results;
}

// Folders pass whatever their name, so files inside them can still be reached. `index.js` passes
// unchanged, and `index.jsx` is dropped.
std::optional<CatalogueSuggestion> js_files(CatalogueSuggestion suggestion, bool is_folder) {
  if (is_folder || (suggestion.value.size() >= 3 && suggestion.value.ends_with(".js"))) {
    return suggestion;
  }
  return std::nullopt;
}

// Listing resolves the project's Swift packages, which builds and runs their manifests.
constexpr std::string_view kXcodeList = "xcodebuild -project ios/*.xcodeproj  -list -json";
// Shared by the device name and identifier generators, which read the same listing differently.
constexpr std::string_view kXctraceDevices = "xcrun xctrace list devices";

}  // namespace

// Scripts that run code from the project carry `RunsProjectCode::Yes`. The catalogue test compares
// these marks with its own list, so a change to one needs the same change in the other.
CommandGenerators react_native() {
  return CommandGenerators::make("react-native")
      .add_generator("worker_generator", {GeneratorScript::fixed("nproc"), workers})
      .add_generator("xcode_config_generator",
                     {GeneratorScript::fixed(kXcodeList),
                      xcode_names<&XcodeProject::configurations>, RunsProjectCode::Yes})
      .add_generator("xcode_scheme_generator",
                     {GeneratorScript::fixed(kXcodeList), xcode_names<&XcodeProject::schemes>,
                      RunsProjectCode::Yes})
      .add_generator("android_get_devices_generator",
                     {GeneratorScript::fixed("adb devices"), android_devices})
      .add_generator(
          "ios_get_devices_simulator_generator",
          {GeneratorScript::fixed("xcrun simctl list --json devices available"), ios_simulators})
      .add_generator("ios_get_devices_generator",
                     {GeneratorScript::fixed(kXctraceDevices), ios_devices})
      .add_generator("ios_get_devices_udid_generator",
                     {GeneratorScript::fixed(kXctraceDevices), ios_device_udids})
      .add_generator("gradle_tasks_generator",
                     {GeneratorScript::fixed("cd android/ && ./gradlew tasks"), gradle_tasks,
                      RunsProjectCode::Yes})
      .add_filter_template("filter-js-files", js_files);
}

}  // namespace vorn::completion::program_generators
