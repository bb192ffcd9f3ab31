/*
 * Checks which words of a command line a generator's script is built from, using the real parser,
 * since whether the line ends in whitespace decides if the last word stays.
 */
#include "app/completion/generator_runs/generator_runner.h"

#include <gtest/gtest.h>

#include "app/completion/parser/parse_entry_points.h"

namespace vorn::completion {
namespace {

TEST(GeneratorWordsTest, LeavesOutTheWordBeingTyped) {
  const auto words = [](std::string_view line) {
    const LiteCommand command = parse_for_completions(line).value_or(LiteCommand{});
    // Copied into strings, so the result doesn't depend on `command`, which ends with the lambda.
    std::vector<std::string> out;
    for (std::string_view word : generator_words(command)) {
      out.emplace_back(word);
    }
    return out;
  };
  EXPECT_EQ(words("kubectl get po"), (std::vector<std::string>{"kubectl", "get"}));
  EXPECT_EQ(words("kubectl get "), (std::vector<std::string>{"kubectl", "get"}));
  EXPECT_EQ(words("man 3 "), (std::vector<std::string>{"man", "3"}));
  EXPECT_EQ(words(""), (std::vector<std::string>{}));
}

}  // namespace
}  // namespace vorn::completion
