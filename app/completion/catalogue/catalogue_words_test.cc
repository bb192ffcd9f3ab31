#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/completion/catalogue/commands.h"
#include "app/completion/catalogue/generators/git_config_keys.h"

namespace vorn::completion {
namespace {

// Characters the shell reads as a redirection, a glob, a command separator, a subshell, a job,
// an escape or an expansion (a lone "?" is left out: "-?" is many programs' real help option); in a
// value they stand for a placeholder to fill in, never for text to insert.
constexpr std::string_view kShellCharacters = "<>*;|&()$`\\\n\t";

struct Found {
  std::string where;
  std::string word;
};

void collect_arguments(const std::vector<Argument>& arguments, const std::string& where,
                       std::vector<Found>& found) {
  for (const Argument& argument : arguments) {
    for (const ArgumentType& source : argument.value_sources) {
      if (const auto* literal = std::get_if<CatalogueSuggestion>(&source)) {
        found.push_back({where, literal->value});
      }
    }
  }
}

// Every word of a signature that a completion inserts: its values, its options' names and
// values, and those of its subcommands.
void collect(const Signature& signature, const std::string& path, std::vector<Found>& found) {
  const std::string where = path.empty() ? signature.name : path + " " + signature.name;
  found.push_back({where, signature.name});
  if (signature.arguments) collect_arguments(*signature.arguments, where, found);
  if (signature.options) {
    for (const Opt& option : *signature.options) {
      for (const std::string& name : option.names) found.push_back({where, name});
      if (option.arguments)
        collect_arguments(*option.arguments, where + " " + option.names[0], found);
    }
  }
  if (signature.subcommands) {
    for (const Signature& subcommand : *signature.subcommands) collect(subcommand, where, found);
  }
}

// Options go into the line as they are, values are quoted; neither may stand for a word the
// user has to write themselves.
TEST(CatalogueWordsTest, NoWordACompletionInsertsHoldsShellCharacters) {
  std::vector<Found> found;
  for (const Signature& signature : commands()) collect(signature, "", found);
  ASSERT_GT(found.size(), 10000u);
  for (const Found& f : found) {
    EXPECT_EQ(f.word.find_first_of(kShellCharacters), std::string::npos)
        << f.where << " offers " << f.word;
  }
}

TEST(CatalogueWordsTest, GitConfigKeysWithAPlaceholderCompleteToTheirFixedPartOnce) {
  const std::vector<std::string_view> values = config_key_values();
  for (std::string_view fixed : {"branch.", "alias.", "remote.", "color.branch."}) {
    EXPECT_EQ(std::ranges::count(values, fixed), 1) << fixed;
  }
  EXPECT_EQ(std::ranges::count(values, "branch.autoSetupMerge"), 1);
  EXPECT_EQ(std::ranges::count(values, "color.branch"), 1);
}

}  // namespace
}  // namespace vorn::completion
