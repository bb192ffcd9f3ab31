#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/completion/engine/suggestion.h"
#include "app/completion/generator_runs/generator_outputs.h"
#include "app/completion/generator_runs/session_ext.h"
#include "app/completion/registry/command_registry.h"
#include "base/match_type.h"
#include "base/shell_quote.h"

namespace vorn::completion {

using ShellKind = base::ShellKind;

// What completion knows of one terminal session; each request owns a copy.
struct SessionContext {
  std::shared_ptr<const SessionExt> session;
  ShellKind shell = ShellKind::Bash;
  std::set<std::string> shell_options;
  bool is_remote = false;
  // The remote user's home, when the session knows it.
  std::optional<std::string> remote_home;
  std::set<std::string> environment_variable_names;
  // Name and value, in the session's order.
  std::vector<std::pair<std::string, std::string>> aliases;
  std::vector<std::string> function_names;
  // Null until the session has listed its commands.
  std::shared_ptr<const std::set<std::string>> external_commands;
  std::shared_ptr<const CommandRegistry> command_registry;
  std::string working_directory;
  // Generators that run the project's own code run only when the user asked (Tab): a cloned
  // repository must not run its scripts because a word was typed in it.
  bool runs_project_generators = false;
  // Where this request finds what its generators gave and notes the runs it lacks; it never
  // runs one itself. Null: generators give nothing.
  std::shared_ptr<GeneratorOutputs> generator_outputs;

  std::optional<std::string_view> alias_value(std::string_view name) const;

  // The entries of the directory a typed path names that match its last part, unsorted.
  std::vector<PathSuggestion> list_directory_contents(std::string_view path,
                                                      base::Matcher matcher) const;
  // The same, in display order, without their entries.
  std::vector<MatchedSuggestion> sorted_directory_contents(std::string_view path,
                                                           base::Matcher matcher) const;
  std::vector<PathSuggestion> sorted_directories_relative_to(std::string_view path,
                                                             base::Matcher matcher) const;
  // Commands, functions and aliases matching the query, in display order.
  std::vector<MatchedSuggestion> sorted_top_level_commands(std::string_view query,
                                                           base::Matcher matcher) const;
};

}  // namespace vorn::completion
