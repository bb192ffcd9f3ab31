/*
 * Turns YAML or JSON text into workflows, and a workflow into the short JSON form. Each public
 * reader parses its text and hands the root value to the reader of its form, which fills a record
 * key by key and gets either the whole workflow or an error from the record's finish. Shell names
 * and their error text are shared, so both forms accept the same spellings. Only the YAML side can
 * leave out an unreadable value and go on, and only when the caller passes a list to note it in.
 */
#include "app/settings/workflows/workflow_format.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/json_text.h"
#include "base/strict_json.h"
#include "base/strict_json_list.h"
#include "base/strict_yaml.h"

namespace vorn::workflows {
namespace {

namespace json = base::strict_json;

// Both forms accept the canonical names and their lower-case aliases.
std::optional<Shell> shell_named(std::string_view name) {
  // Matches the name as listed or wholly in lower case, and nothing between: "Zsh" and "zsh" are
  // found, "ZSH" and "zSh" are not.
  for (const auto& row : kShellNames) {
    std::string lower(row.name);
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    if (name == row.name || name == lower) return row.value;
  }
  return std::nullopt;
}

// The names are spelled out here, so a shell added to kShellNames has to be added to this text as
// well.
std::string unknown_shell(std::string_view name) {
  return fmt::format("unknown variant `{}`, expected one of `Fish`, `Bash`, `Zsh`", name);
}

// The YAML form: every scalar where text is expected is the text as written.
namespace yaml_form {

base::Result<Shell> read_shell(const YAML::Node& node) {
  auto name = base::yaml::read_text(node);
  if (!name) return tl::unexpected(std::move(name.error()));
  if (auto shell = shell_named(*name)) return *shell;
  // The node gives the error its place in the document; the JSON reader below has no such place to
  // add.
  return tl::unexpected(base::yaml::error_at(node, unknown_shell(*name)));
}

// Any fault fails the argument, and with it the list it stands in. When values may be ignored, one
// argument without a name therefore costs the workflow all of its arguments.
base::Result<Argument> read_argument(const YAML::Node& node) {
  base::yaml::RecordReader record(node, "Argument");
  Argument argument;
  record.required("name", argument.name, base::yaml::read_text);
  record.optional("description", argument.description, base::yaml::read_text);
  record.optional("default_value", argument.default_value, base::yaml::read_text);
  return record.finish(std::move(argument));
}

// With `ignored`, a value the workflow can do without that cannot be read costs that value only:
// it is noted under its key and the workflow keeps its default there.
template <typename T, typename Read>
auto costs_itself(settings::IgnoredValues* ignored, std::string_view key, T fallback, Read read) {
  // Everything is captured by value because the reader outlives this call. The key stays a view,
  // so it must point to text that lives on, as the literals passed below do.
  return [=](const YAML::Node& node) -> base::Result<T> {
    auto value = read(node);
    // Without a list to note it in, the error is passed on and rejects the workflow.
    if (value || ignored == nullptr) return value;
    ignored->push_back({std::string(key), fmt::format("was ignored: {}", value.error().message())});
    // Returned as a successful read, so the record sees no error and the remaining keys are still
    // read.
    return fallback;
  };
}

// A text that may be left out: null reads as absent.
base::Result<std::optional<std::string>> read_optional_text(const YAML::Node& node) {
  if (node.IsNull()) return std::nullopt;
  auto text = base::yaml::read_text(node);
  if (!text) return tl::unexpected(std::move(text.error()));
  return std::optional<std::string>(std::move(*text));
}

// Name and command are not wrapped in costs_itself, so a fault in either rejects the workflow even
// when `ignored` is given. The other values fall back as a whole: with `shells: [zsh, ZSH]` the
// list ends up empty, not holding Zsh alone.
base::Result<Workflow> read_workflow(const YAML::Node& node, settings::IgnoredValues* ignored) {
  base::yaml::RecordReader record(node, "Workflow");
  Workflow workflow;
  auto texts = [](const YAML::Node& n) {
    return base::yaml::read_sequence(n, base::yaml::read_text);
  };
  auto arguments = [](const YAML::Node& n) { return base::yaml::read_sequence(n, read_argument); };
  auto shells = [](const YAML::Node& n) { return base::yaml::read_sequence(n, read_shell); };
  // Gives the fallback its full type. A bare std::nullopt would make costs_itself deduce
  // std::nullopt_t, which is not what read_optional_text yields.
  const std::optional<std::string> none;
  record.required("name", workflow.name, base::yaml::read_text);
  record.required("command", workflow.command, base::yaml::read_text);
  record.defaulted("tags", workflow.tags,
                   costs_itself(ignored, "tags", std::vector<std::string>{}, texts));
  record.defaulted("description", workflow.description,
                   costs_itself(ignored, "description", none, read_optional_text));
  record.defaulted("arguments", workflow.arguments,
                   costs_itself(ignored, "arguments", std::vector<Argument>{}, arguments));
  record.defaulted("source_url", workflow.source_url,
                   costs_itself(ignored, "source_url", none, read_optional_text));
  record.defaulted("author", workflow.author,
                   costs_itself(ignored, "author", none, read_optional_text));
  record.defaulted("author_url", workflow.author_url,
                   costs_itself(ignored, "author_url", none, read_optional_text));
  record.defaulted("shells", workflow.shells,
                   costs_itself(ignored, "shells", std::vector<Shell>{}, shells));
  // The calls above are not checked one by one; a missing, repeated or unreadable key comes out
  // here as the error.
  return record.finish(std::move(workflow));
}

}  // namespace yaml_form

namespace json_form {

base::Result<Shell> read_shell(const json::Value& value) {
  auto name = json::read_string(value);
  if (!name) return tl::unexpected(std::move(name.error()));
  if (auto shell = shell_named(*name)) return *shell;
  return base::make_error(unknown_shell(*name));
}

base::Result<Argument> read_argument(const json::Value& value) {
  json::RecordReader record(value);
  Argument argument;
  record.required("name", argument.name, json::read_string);
  record.optional("description", argument.description, json::read_string);
  record.optional("default_value", argument.default_value, json::read_string);
  return record.finish(std::move(argument));
}

// A missing member keeps the default; a present one must read.
template <typename T, typename Read>
void defaulted(json::RecordReader& record, std::string_view key, T& out, Read read) {
  // Read into a local first, so that a missing key leaves `out` untouched. A null counts as
  // present, so `"tags": null` is an error rather than an empty list.
  std::optional<T> value;
  record.if_present(key, value, read);
  if (value) out = std::move(*value);
}

// Takes no list for ignored values: an unreadable tag or shell rejects the whole workflow here.
base::Result<Workflow> read_workflow(const json::Value& value) {
  json::RecordReader record(value);
  Workflow workflow;
  record.required("name", workflow.name, json::read_string);
  record.required("command", workflow.command, json::read_string);
  defaulted(record, "tags", workflow.tags,
            [](const json::Value& v) { return json::read_list(v, json::read_string); });
  record.optional("description", workflow.description, json::read_string);
  defaulted(record, "arguments", workflow.arguments,
            [](const json::Value& v) { return json::read_list(v, read_argument); });
  record.optional("source_url", workflow.source_url, json::read_string);
  record.optional("author", workflow.author, json::read_string);
  record.optional("author_url", workflow.author_url, json::read_string);
  defaulted(record, "shells", workflow.shells,
            [](const json::Value& v) { return json::read_list(v, read_shell); });
  return record.finish(std::move(workflow));
}

}  // namespace json_form

}  // namespace

base::Result<Workflow> read_workflow_yaml(std::string_view text, std::size_t max_depth,
                                          base::yaml::ExpansionAllowance* shared,
                                          settings::IgnoredValues* ignored) {
  // A text that does not parse, or goes past a bound, is an error whatever `ignored` holds, since
  // there is no workflow yet to leave a value out of.
  auto document = base::yaml::parse_document(text, max_depth, shared);
  if (!document) return tl::unexpected(std::move(document.error()));
  return yaml_form::read_workflow(*document, ignored);
}

base::Result<std::vector<Workflow>> read_workflows_yaml(std::string_view text) {
  auto document = base::yaml::parse_document(text);
  if (!document) return tl::unexpected(std::move(document.error()));
  // The null list makes each entry strict, so a bad tag in one workflow fails the whole sequence.
  return base::yaml::read_sequence(
      *document, [](const YAML::Node& node) { return yaml_form::read_workflow(node, nullptr); });
}

base::Result<Workflow> read_workflow_json(std::string_view text) {
  return json::read_text(text, json_form::read_workflow);
}

// Taken by value so that its texts can be moved out; a caller that still needs the workflow passes
// a copy.
std::string serialize_workflow(Workflow workflow) {
  // The ordered object writes keys as they are inserted, name before command, where the plain one
  // would sort them.
  nlohmann::ordered_json object;
  object["name"] = std::move(workflow.name);
  object["command"] = std::move(workflow.command);
  // Invalid UTF-8 is replaced rather than thrown on.
  return base::json_text(object);
}

}  // namespace vorn::workflows
