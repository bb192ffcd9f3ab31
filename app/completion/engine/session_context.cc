/*
 * Answers queries about one session's files and command names from the state held in the context.
 * The directory listing does the reading and matching; one of its two wrappers sorts the result
 * and drops the entries, the other keeps folders only and then sorts. The command query gathers
 * names from three sources, matches them, and describes each from the registry or the aliases. The
 * queries are const and leave the context as it was.
 */
#include "app/completion/engine/session_context.h"

#include "base/path.h"
#include "base/utf8.h"

namespace vorn::completion {
namespace {

// Built on the first call and kept for the life of the program. The listing copies it into its own
// vector, so moving entries out later leaves this one intact.
const completer::EngineDirEntry& CURR_DIRECTORY_ENTRY() {
  static const completer::EngineDirEntry entry{".", completer::EngineFileType::Directory};
  return entry;
}

const completer::EngineDirEntry& PARENT_DIRECTORY_ENTRY() {
  static const completer::EngineDirEntry entry{"..", completer::EngineFileType::Directory};
  return entry;
}

}  // namespace

// The view points into aliases and holds only while that vector is unchanged. If a name occurs
// twice, the first pair wins.
std::optional<std::string_view> SessionContext::alias_value(std::string_view name) const {
  for (const auto& [alias, value] : aliases) {
    if (alias == name) return std::string_view(value);
  }
  return std::nullopt;
}

std::vector<PathSuggestion> SessionContext::list_directory_contents(std::string_view path,
                                                                    base::Matcher matcher) const {
  // A remote session uses remote_home even when it is unset; the local home is not a fallback.
  const std::optional<std::string>& home = is_remote ? remote_home : base::HOME_DIR();
  const std::string typed = base::read_typed_word(path, shell).text;
  const base::PathSplit split = base::with_path_split_basename(working_directory, typed, home);

  std::vector<completer::EngineDirEntry> entries;
  if (session) {
    // Without a session, or when the listing fails, entries stays empty and only "." and ".." can
    // be offered.
    if (auto listed = session->list_files(split.directory.string())) entries = std::move(*listed);
  }
  entries.push_back(CURR_DIRECTORY_ENTRY());
  entries.push_back(PARENT_DIRECTORY_ENTRY());

  std::vector<PathSuggestion> suggestions;
  suggestions.reserve(entries.size());
  for (completer::EngineDirEntry& entry : entries) {
    // A name that is not UTF-8 is matched and shown as text, and keeps its bytes in the path.
    std::string name = base::utf8_lossy(entry.file_name);
    std::optional<base::MatchType> match = base::get_match_type(matcher, split.base_name, name);
    if (!match) continue;
    // Dot names appear only once the last part typed starts with a dot. With an empty base_name,
    // ".git", "." and ".." are all skipped; with "." they can stay.
    if (name.starts_with('.') && !split.base_name.starts_with('.')) continue;
    const bool directory = entry.file_type == completer::EngineFileType::Directory;
    const std::string_view slash = directory ? "/" : "";
    // Added after matching, so the typed text is compared with the bare name.
    name += slash;
    // The whole path as the shell reads it; it is written for the shell with every other
    // suggestion of the answer.
    std::string full = std::string(split.typed_directory) + entry.file_name + std::string(slash);
    // For the folder "src" under a typed_directory of "app/", the display is "src/" and the
    // replacement "app/src/".
    Suggestion suggestion = Suggestion::make(std::move(name), std::move(full),
                                             std::string(directory ? "Directory" : "File"),
                                             SuggestionType::Argument, std::nullopt);
    // make() leaves this false. It selects path quoting when the replacement is written and makes
    // the query filter compare the whole typed path.
    suggestion.is_path = true;
    // The entry is moved last, since its name and type are read above.
    suggestions.push_back({std::move(entry), {std::move(suggestion), std::move(*match)}});
  }
  return suggestions;
}

std::vector<MatchedSuggestion> SessionContext::sorted_directory_contents(
    std::string_view path, base::Matcher matcher) const {
  std::vector<PathSuggestion> listed = list_directory_contents(path, matcher);
  sort_in_display_order(listed);
  std::vector<MatchedSuggestion> found;
  found.reserve(listed.size());
  for (PathSuggestion& item : listed) found.push_back(std::move(item.suggestion));
  return found;
}

std::vector<PathSuggestion> SessionContext::sorted_directories_relative_to(
    std::string_view path, base::Matcher matcher) const {
  std::vector<PathSuggestion> directories;
  for (PathSuggestion& item : list_directory_contents(path, matcher)) {
    // "." and ".." have the Directory type as well, so they can be among the results when a dot
    // was typed.
    if (item.entry.file_type == completer::EngineFileType::Directory) {
      directories.push_back(std::move(item));
    }
  }
  sort_in_display_order(directories);
  return directories;
}

std::vector<MatchedSuggestion> SessionContext::sorted_top_level_commands(
    std::string_view query, base::Matcher matcher) const {
  // These views point into the context's own strings, which outlive the call. Nothing removes
  // duplicates: a name that is both a function and an alias is added twice.
  std::vector<std::string_view> names;
  if (external_commands)
    names.insert(names.end(), external_commands->begin(), external_commands->end());
  names.insert(names.end(), function_names.begin(), function_names.end());
  // Bound by reference, because a view into a loop copy would dangle after each turn.
  for (const auto& alias : aliases) names.push_back(alias.first);

  std::vector<MatchedSuggestion> suggestions;
  for (std::string_view name : names) {
    std::optional<base::MatchType> match = base::get_match_type(matcher, query, name);
    if (!match) continue;
    std::optional<SignatureLookup> lookup =
        command_registry ? command_registry->signature_from_line(name) : std::nullopt;
    Suggestion suggestion;
    // The signature is tried before the alias, so an alias named like a command with a depth 0
    // signature shows the signature's description. The query was matched against the gathered
    // name, while the text shown is signature.name.
    if (lookup && lookup->depth == 0) {
      const Signature& signature = *lookup->signature;
      suggestion = Suggestion::with_same_display_and_replacement(
          signature.name, signature.description, SuggestionType::Command, signature.priority);
    } else if (std::optional<std::string_view> value = alias_value(name)) {
      suggestion = Suggestion::with_same_display_and_replacement(
          std::string(name), "Alias for \"" + std::string(*value) + "\"", SuggestionType::Command,
          std::nullopt);
    } else {
      suggestion = Suggestion::with_same_display_and_replacement(
          std::string(name), std::nullopt, SuggestionType::Command, std::nullopt);
    }
    suggestions.push_back({std::move(suggestion), std::move(*match)});
  }
  sort_in_display_order(suggestions);
  return suggestions;
}

}  // namespace vorn::completion
