// Lexing, parsing and classifying the command line being typed, as every completion request
// does: a 200-character line with 20 words and 2 command substitutions.

#include <benchmark/benchmark.h>

#include <string>

#include "app/completion/classify/classify_command.h"
#include "app/completion/parser/parse_entry_points.h"
#include "app/completion/parser/parser.h"

namespace {

using namespace vorn::completion;

// Both command substitutions sit inside double quotes, so each is nested in a single word; git,
// commit, the flags and their values make eight words, and twelve pathspecs follow.
const std::string kLine =
    "git commit -a -m \"$(date +%Y-%m-%d) note\" --author \"$(git config user.name)\" "
    "--no-verify src/main.cc src/util.cc docs/readme.md tests/a_test.cc tests/b_test.cc "
    "lib/x.cc lib/y.cc lib/z.cc lib/w.c x y z";

CommandRegistry make_registry() {
  Argument files{.name = "pathspec", .optionality = Optional{}, .is_variadic = true};
  // Required, so -m and --author each have a value to claim from the line; the one variadic
  // pathspec is there for the twelve trailing words.
  Argument message{.name = "message", .optionality = Required{}};
  Signature commit{.name = "commit", .arguments = std::vector<Argument>{files}};
  commit.options = std::vector<Opt>{
      {.names = {"-a", "--all"}},
      {.names = {"-m", "--message"}, .arguments = std::vector<Argument>{message}},
      {.names = {"--author"}, .arguments = std::vector<Argument>{message}},
      {.names = {"--no-verify", "-n"}},
  };
  // The braces copy commit, so its options have to be filled in before this line; later changes to
  // commit would not reach git.
  Signature git{.name = "git", .subcommands = std::vector<Signature>{commit}};
  return CommandRegistry({git}, {});
}

void BM_LexParseClassify(benchmark::State& state) {
  // Built once before the loop, which keeps its cost out of the timing.
  const CommandRegistry registry = make_registry();
  for (auto _ : state) {
    const auto command = parse_for_completions(kLine);
    auto classified = classify_command(*command, registry);
    benchmark::DoNotOptimize(classified);
  }
  state.SetLabel(std::to_string(kLine.size()) + " bytes");
}
BENCHMARK(BM_LexParseClassify);

void BM_ParseOnly(benchmark::State& state) {
  for (auto _ : state) {
    // A new Parser each time, so every iteration starts from the beginning of the line and its
    // construction is timed too.
    auto commands = Parser(kLine).parse_command_list();
    benchmark::DoNotOptimize(commands);
  }
}
BENCHMARK(BM_ParseOnly);

}  // namespace
