// Completion as the input asks for it: Tab on "git checkout " in a real repository with 200
// branches, "ls " in a folder of 10,000 entries, and a keystroke's ghost text over 10,000
// history entries plus the completer. The branch generator is timed on its own; the Tab case
// replays its captured output so that only the engine is measured.

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/engine/completer.h"
#include "app/completion/engine/local_test_session.h"
#include "app/completion/generator_runs/generator_runner.h"
#include "app/terminal/model/session/session.h"
#include "base/subprocess.h"
#include "base/test_temp_dir.h"

namespace {

using namespace vorn::completion;

// A real repository with 200 branches, made once.
const base::TempDir& repository() {
  static const base::TempDir* dir = [] {
    auto* made = new base::TempDir();
    const std::string path = made->path().string();
    std::string script =
        "git init -q -b main . && git -c user.name=b -c user.email=b@b commit -q --allow-empty "
        "-m init";
    for (int i = 0; i < 199; ++i) script += " && git branch feature-" + std::to_string(i);
    base::ProcessOptions options;
    options.working_directory = path;
    options.timeout = std::chrono::seconds(60);
    (void)base::run_process({"bash", "-c", script}, options);
    return made;
  }();
  return *dir;
}

const CommandGenerators& git_generators() {
  static const CommandGenerators* tables = new CommandGenerators(program_generators::git());
  return *tables;
}

std::shared_ptr<const CommandRegistry> git_registry() {
  Signature checkout{
      .name = "checkout",
      .arguments = std::vector<Argument>{{.name = "branch",
                                          .value_sources = {GeneratorSource{{"local_branches"}}},
                                          .optionality = Optional{}}},
      .options = std::vector<Opt>{{.names = {"-b"}}, {.names = {"--track", "-t"}}}};
  Signature git{.name = "git", .subcommands = std::vector<Signature>{checkout}};
  GeneratorRegistry generators;
  generators["git"] = {git_generators().generators, git_generators().filter_templates};
  return std::make_shared<const CommandRegistry>(std::vector<Signature>{git},
                                                 std::move(generators));
}

// The session of a repository whose helper commands answer with output captured beforehand.
class ReplayingSession final : public SessionExt {
 public:
  explicit ReplayingSession(base::ProcessOutput output) : output_(std::move(output)) {}
  base::Result<base::ProcessOutput> execute_command(std::string_view, const std::string&,
                                                    const CommandLimits&) const override {
    return output_;
  }
  std::optional<std::vector<vorn::completer::EngineDirEntry>> list_files(
      std::string_view) const override {
    return std::vector<vorn::completer::EngineDirEntry>{};
  }

 private:
  base::ProcessOutput output_;
};

void BM_GitBranchGenerator(benchmark::State& state) {
  const Generator& generator = git_generators().generators.at(GeneratorName{"local_branches"});
  const auto session = std::make_shared<LocalTestSession>();
  const std::string directory = repository().path().string();
  for (auto _ : state) {
    auto results = run_generator({"local_branches", generator.script.text_for({}),
                                  generator.post_process, session, directory});
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(BM_GitBranchGenerator)->Unit(benchmark::kMillisecond);

SessionContext replaying_git_context() {
  const Generator& generator = git_generators().generators.at(GeneratorName{"local_branches"});
  LocalTestSession local;
  auto output = local.execute_command(generator.script.text_for({}), repository().path().string(),
                                      {std::chrono::seconds(10)});
  SessionContext context = local_test_context(repository().path(), git_registry());
  context.session = std::make_shared<ReplayingSession>(output ? *output : base::ProcessOutput{});
  return context;
}

void BM_TabOnGitCheckout(benchmark::State& state) {
  const SessionContext context = replaying_git_context();
  const std::string line = "git checkout ";
  size_t count = 0;
  for (auto _ : state) {
    auto results = suggestions(line, line.size(), context, base::Matcher::CaseInsensitivePrefix);
    count = results ? results->results.size() : 0;
    benchmark::DoNotOptimize(results);
  }
  state.counters["suggestions"] = static_cast<double>(count);
}
BENCHMARK(BM_TabOnGitCheckout)->Unit(benchmark::kMillisecond);

void BM_LsInALargeFolder(benchmark::State& state) {
  static const base::TempDir* folder = [] {
    auto* made = new base::TempDir();
    for (int i = 0; i < 10'000; ++i) made->write("file-" + std::to_string(i), "");
    return made;
  }();
  SessionContext context = local_test_context(
      folder->path(),
      std::make_shared<CommandRegistry>(std::vector<Signature>{}, GeneratorRegistry{}));
  // The program's own local session lists the folder.
  context.session = std::make_shared<vorn::terminal::Session>(
      vorn::terminal::tty::Shell::Bash, std::nullopt, std::set<std::string>{}, std::nullopt,
      vorn::terminal::HostInfo{}, std::nullopt, std::set<std::string>{},
      std::map<std::string, std::string>{}, std::vector<std::string>{});
  const std::string line = "ls ";
  size_t count = 0;
  for (auto _ : state) {
    auto results = suggestions(line, line.size(), context, base::Matcher::CaseInsensitivePrefix);
    count = results ? results->results.size() : 0;
    benchmark::DoNotOptimize(results);
  }
  state.counters["suggestions"] = static_cast<double>(count);
}
BENCHMARK(BM_LsInALargeFolder)->Unit(benchmark::kMillisecond);

// The main thread's part of a keystroke: the newest history command that continues the text,
// over 10,000 entries none of which does.
void BM_KeystrokeHistoryScan(benchmark::State& state) {
  std::vector<std::string> history;
  for (int i = 0; i < 10'000; ++i) history.push_back("make target-" + std::to_string(i));
  std::vector<std::string_view> commands(history.begin(), history.end());
  const std::string text = "git checkout fe";
  for (auto _ : state) {
    std::optional<std::string_view> found;
    for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
      if (command->starts_with(text)) {
        found = *command;
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_KeystrokeHistoryScan)->Unit(benchmark::kMicrosecond);

// The completer's ghost text for the same keystroke, computed off the main thread.
void BM_KeystrokeCompleterProposal(benchmark::State& state) {
  const SessionContext context = replaying_git_context();
  const std::string line = "git checkout fe";
  for (auto _ : state) {
    auto results = suggestions(line, line.size(), context, base::Matcher::ExactPrefix);
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(BM_KeystrokeCompleterProposal)->Unit(benchmark::kMillisecond);

}  // namespace
