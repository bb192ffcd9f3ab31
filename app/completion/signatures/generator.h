#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "app/completion/signatures/catalogue_suggestion.h"

namespace vorn::completion {

// A name text with its type's debug form, `TypeName("text")`.
template <typename Tag>
struct NamedText {
  std::string text;
  friend bool operator==(const NamedText&, const NamedText&) = default;
};
struct GeneratorNameTag {};
struct FilterTemplateSuggestionTag {};
using GeneratorName = NamedText<GeneratorNameTag>;
using FilterTemplateSuggestion = NamedText<FilterTemplateSuggestionTag>;

std::string debug_form(const GeneratorName& name);
std::string debug_form(const FilterTemplateSuggestion& name);

struct NamedTextHash {
  template <typename Tag>
  size_t operator()(const NamedText<Tag>& name) const {
    return std::hash<std::string>()(name.text);
  }
};

// What a generator's post-process makes of the script's output.
struct GeneratorResults {
  std::vector<CatalogueSuggestion> suggestions;
  // Set: keep this order. Clear: the engine sorts.
  bool preserve_order = false;

  // The answer to output the post-process cannot use.
  static GeneratorResults nothing() { return {{}, true}; }
};

// Builds the script from the command's words, in command-line order.
using DynamicScript = std::string (*)(const std::vector<std::string_view>& words);

struct GeneratorScript {
  std::variant<DynamicScript, std::string> value;

  static GeneratorScript fixed(std::string_view text) { return {std::string(text)}; }
  static GeneratorScript dynamic(DynamicScript build) { return {build}; }

  std::string text_for(const std::vector<std::string_view>& words) const;
};

// Whether a generator's script runs code that the project in the working directory provides: a
// build tool, a test runner, a package manager that hands over to the project's own copy, a
// wrapper the project's config names. A cloned repository must not run its code because a word
// was typed in it: such a generator runs only when the user asks, with Tab.
enum class RunsProjectCode : bool { No, Yes };

// A source of argument values found on the user's machine: a shell command and what turns its
// output into suggestions.
struct Generator {
  GeneratorScript script;
  GeneratorResults (*post_process)(std::string_view output) = nullptr;
  RunsProjectCode runs_project_code = RunsProjectCode::No;
};

// Adjusts or drops one file-system suggestion; the flag tells a folder.
using TemplateFilter = std::optional<CatalogueSuggestion> (*)(CatalogueSuggestion suggestion,
                                                              bool is_folder);

using GeneratorMap = std::unordered_map<GeneratorName, Generator, NamedTextHash>;
using TemplateFilterMap =
    std::unordered_map<FilterTemplateSuggestion, TemplateFilter, NamedTextHash>;

}  // namespace vorn::completion
