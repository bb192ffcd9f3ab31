#include <algorithm>
#include <string>
#include <vector>

#include "app/completion/catalogue/signatures/gcloud_commands.h"
#include "app/completion/catalogue/signatures/listed_parameters.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Argument verbosity() {
  return one_of("verbosity", {"debug", "info", "warning", "error", "critical", "none"});
}

// The global flags people type after a command, so they complete there too.
std::vector<Opt> command_global_flags() {
  return {option({"--project"}, "Work in this project", arg("project_id")),
          option({"--account"}, "Act as this account", arg("account")),
          option({"--configuration"}, "Use this named configuration", arg("configuration")),
          option({"--format"}, "Print in this format",
                 arg("format", {literal("json"), literal("yaml"), literal("text"), literal("table"),
                                literal("csv"), literal("value"), literal("list"),
                                literal("default"), literal("none")})),
          option({"--impersonate-service-account"}, "Make requests as this service account",
                 arg("service_account_emails")),
          flag({"--quiet", "-q"}, "Ask nothing and take the defaults"),
          option({"--verbosity"}, "Log at this level", verbosity())};
}

std::vector<Opt> global_flags() {
  return joined(
      {command_global_flags(),
       {option({"--access-token-file"}, "Read the access token from this file",
               arg("file", {files()})),
        option({"--billing-project"}, "Charge quota to this project", arg("project")),
        option({"--flags-file"}, "Read flags from this YAML or JSON file",
               arg("yaml_file", {files()})),
        option({"--flatten"}, "Print one record per item of these slices", arg("key")),
        flag({"--help", "-h"}, "Show help"), flag({"--log-http"}, "Log every HTTP request"),
        option({"--trace-token"}, "Route traces of requests with this token", arg("token")),
        flag({"--user-output-enabled"}, "Print output meant for people"),
        flag({"--version"}, "Print the version")}});
}

// The records of the rows one word below `parent`, from `at` on; rows come parent first, so each
// record's own subtree follows it.
std::vector<Signature> below(std::span<const GcloudCommand> rows, size_t& at,
                             const std::string& parent) {
  std::vector<Signature> records;
  const std::string prefix = parent + " ";
  while (at < rows.size() && rows[at].path.starts_with(prefix)) {
    const GcloudCommand& row = rows[at++];
    const std::string_view name = row.path.substr(prefix.size());
    std::vector<Signature> children = below(rows, at, std::string(row.path));
    if (!children.empty()) {
      records.push_back(record(name, row.description, {}, {}, std::move(children)));
      continue;
    }
    auto [options, arguments] = listed_parameters(row.parameters);
    for (Opt& global : command_global_flags()) {
      if (std::ranges::none_of(options, [&](const Opt& own) { return own.names == global.names; }))
        options.push_back(std::move(global));
    }
    records.push_back(record(name, row.description, std::move(options), std::move(arguments)));
  }
  return records;
}

}  // namespace

Signature gcloud() {
  const std::span<const GcloudCommand> rows = gcloud_commands();
  size_t at = 0;
  std::vector<Signature> groups;
  for (const GcloudGroup& group : gcloud_groups()) {
    std::vector<Signature> commands = below(rows, at, std::string(group.name));
    groups.push_back(record(group.name, group.description, {}, {}, std::move(commands)));
  }
  return record("gcloud", "Manage Google Cloud resources", global_flags(), {}, std::move(groups));
}

}  // namespace vorn::completion::signatures
