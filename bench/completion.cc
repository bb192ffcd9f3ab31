// Completion as a user meets it, with the catalogue the program ships: Tab on "git checkout "
// in a real repository with 200 branches (the whole answer, the branch generators' runs
// included), "ls " in a folder of 10,000 entries with Debian's default alias for ls, and a
// keystroke's ghost text over 10,000 history entries plus the completer, through the input's
// own code. The branch generator is also timed on its own, and the completer's proposal for a
// keystroke replays its captured output so that only the engine is measured.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/engine/completer.h"
#include "app/completion/engine/local_test_session.h"
#include "app/completion/generator_runs/generator_runner.h"
#include "app/completion/registry/command_registry.h"
#include "app/terminal/input/input_test_support.h"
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

const Generator& branch_generator() {
  static const CommandGenerators* tables = new CommandGenerators(program_generators::git());
  return tables->generators.at(GeneratorName{"local_branches"});
}

// The program's own local session: it runs helpers and lists folders as the pane's does.
std::shared_ptr<vorn::terminal::Session> local_session() {
  return std::make_shared<vorn::terminal::Session>(
      vorn::terminal::tty::Shell::Bash, std::nullopt, std::set<std::string>{}, std::nullopt,
      vorn::terminal::HostInfo{}, std::nullopt, std::set<std::string>{},
      std::map<std::string, std::string>{}, std::vector<std::string>{});
}

// The session of a repository whose helper commands answer with output captured beforehand:
// the one captured command with what it printed, every other one with nothing, as in the
// repository, which has no remotes, tags or files.
class ReplayingSession final : public SessionExt {
 public:
  ReplayingSession(std::string command, base::ProcessOutput output)
      : command_(std::move(command)), output_(std::move(output)) {}
  base::Result<base::ProcessOutput> execute_command(std::string_view command, const std::string&,
                                                    const CommandLimits&) const override {
    return command == command_ ? output_ : base::ProcessOutput{0, "", ""};
  }
  std::optional<std::vector<vorn::completer::EngineDirEntry>> list_files(
      std::string_view) const override {
    return std::vector<vorn::completer::EngineDirEntry>{};
  }

 private:
  std::string command_;
  base::ProcessOutput output_;
};

// The repository's session with the branch generator's output captured once.
std::shared_ptr<ReplayingSession> replaying_branch_generator() {
  LocalTestSession local;
  const std::string script = branch_generator().script.text_for({});
  auto output =
      local.execute_command(script, repository().path().string(), {std::chrono::seconds(10)});
  return std::make_shared<ReplayingSession>(script, output ? *output : base::ProcessOutput{});
}

void BM_GitBranchGenerator(benchmark::State& state) {
  const Generator& generator = branch_generator();
  const auto session = local_session();
  const std::string directory = repository().path().string();
  for (auto _ : state) {
    auto results = run_generator({"local_branches", generator.script.text_for({}),
                                  generator.post_process, session, directory});
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(BM_GitBranchGenerator)->Unit(benchmark::kMillisecond);

// A Tab as the input asks for it: the line, its length as the offset, the session's context.
void time_tab(benchmark::State& state, const SessionContext& context, const std::string& line) {
  size_t count = 0;
  for (auto _ : state) {
    auto results = suggestions_with_generators(line, context, base::Matcher::CaseInsensitivePrefix);
    count = results ? results->results.size() : 0;
    benchmark::DoNotOptimize(results);
  }
  state.counters["suggestions"] = static_cast<double>(count);
}

void BM_TabOnGitCheckout(benchmark::State& state) {
  SessionContext context = local_test_context(repository().path(), GLOBAL_REGISTRY());
  context.session = local_session();
  time_tab(state, context, "git checkout ");
}
BENCHMARK(BM_TabOnGitCheckout)->Unit(benchmark::kMillisecond);

// The same Tab once the branch generators' output is at hand (the input keeps what its typing
// fetched): the engine's own part of the answer.
void BM_TabOnGitCheckoutWithBranchesAtHand(benchmark::State& state) {
  SessionContext context = local_test_context(repository().path(), GLOBAL_REGISTRY());
  context.session = replaying_branch_generator();
  time_tab(state, context, "git checkout ");
}
BENCHMARK(BM_TabOnGitCheckoutWithBranchesAtHand)->Unit(benchmark::kMillisecond);

void BM_LsInALargeFolder(benchmark::State& state) {
  static const base::TempDir* folder = [] {
    auto* made = new base::TempDir();
    for (int i = 0; i < 10'000; ++i) made->write("file-" + std::to_string(i), "");
    return made;
  }();
  SessionContext context = local_test_context(folder->path(), GLOBAL_REGISTRY());
  context.session = local_session();
  context.aliases = {{"ls", "ls --color=auto"}};
  time_tab(state, context, "ls ");
}
BENCHMARK(BM_LsInALargeFolder)->Unit(benchmark::kMillisecond);

// The harness of the input's fixture, outside a test.
struct AutosuggestionHarness : vorn::widget_testing::WidgetHarness {
  virtual ~AutosuggestionHarness() = default;
};

// The command input of a bash session in the repository, whose history holds 10,000 commands
// none of which continues "git checkout fe", so its ghost text comes from the completer.
class AutosuggestionBench
    : public vorn::terminal::input::testing::InputFixture<AutosuggestionHarness> {
 public:
  AutosuggestionBench() {
    using vorn::terminal::Session;
    std::vector<std::string> history;
    for (int i = 0; i < 10'000; ++i) history.push_back("make target-" + std::to_string(i));
    open_input({800, 200});
    bootstrap(vorn::terminal::tty::Shell::Bash, "5.2", {}, std::move(history));
    // What a real shell reports: its variables, aliases and functions.
    std::set<std::string> variables;
    std::map<std::string, std::string> aliases;
    std::vector<std::string> functions;
    for (int i = 0; i < 80; ++i) variables.insert("VARIABLE_" + std::to_string(i));
    for (int i = 0; i < 30; ++i) aliases["a" + std::to_string(i)] = "ls -la " + std::to_string(i);
    for (int i = 0; i < 200; ++i) functions.push_back("_function_" + std::to_string(i));
    const Session session(vorn::terminal::tty::Shell::Bash, "5.2", {}, std::nullopt,
                          vorn::terminal::HostInfo{}, std::nullopt, std::move(variables),
                          std::move(aliases), std::move(functions));
    app.update([&](vuvodo::MutableAppContext& store) {
      store.update_model(*sessions, [&](vorn::terminal::Sessions& all, auto&) {
        all.insert_or_assign(kSessionId, session);
      });
      input->update(store, [&](vorn::terminal::input::Input& view, auto&) {
        view.active_session =
            vorn::terminal::input::ActiveSession{kSessionId, repository().path().string()};
      });
    });
    type("git checkout fe");
    // The typing's own answer lands before the timed ones start.
    await_ghost_text();
  }
  // The main thread's part: the history scan, the completer's context and the task started.
  void generate() {
    app.update([&](vuvodo::MutableAppContext& store) {
      input->update(store,
                    [](vorn::terminal::input::Input& view, vorn::terminal::input::Input::Cx& cx) {
                      view.maybe_generate_autosuggestion(cx);
                    });
    });
  }
  void clear_ghost_text() {
    edit([](vorn::editor::EditorView& view, vorn::editor::EditorView::Cx& cx) {
      view.clear_autosuggestion(cx);
    });
  }
  // Turns the loop until the completer's answer has painted the ghost text; false without one.
  bool await_ghost_text() {
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         std::chrono::steady_clock::now() < deadline;) {
      platform->run_until_idle();
      if (has_ghost_text()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
  }

 private:
  bool has_ghost_text() {
    return read([](const vorn::terminal::input::Input& view, const vuvodo::AppContext& cx) {
      const auto& state = cx.view(view.editor).autosuggestion_state();
      return state && state->ghost_text.has_value();
    });
  }
};

// A keystroke's ghost text through the input's own code: the main thread's time (the target),
// and apart from it the time until the completer's answer is painted, which includes the branch
// generator's run.
void BM_KeystrokeAutosuggestionMainThread(benchmark::State& state) {
  AutosuggestionBench bench;
  double to_ghost_text_ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench.clear_ghost_text();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    bench.generate();
    state.PauseTiming();
    if (!bench.await_ghost_text()) {
      state.SkipWithError("no ghost text");
      break;
    }
    to_ghost_text_ms +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.ResumeTiming();
  }
  state.counters["to_ghost_text_ms"] = to_ghost_text_ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_KeystrokeAutosuggestionMainThread)->Unit(benchmark::kMicrosecond);

// The completer's ghost text for the same keystroke, computed off the main thread, with the
// branch generator's output captured beforehand.
void BM_KeystrokeCompleterProposal(benchmark::State& state) {
  SessionContext context = local_test_context(repository().path(), GLOBAL_REGISTRY());
  context.session = replaying_branch_generator();
  const std::string line = "git checkout fe";
  for (auto _ : state) {
    auto results = suggestions_with_generators(line, context, base::Matcher::ExactPrefix);
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(BM_KeystrokeCompleterProposal)->Unit(benchmark::kMillisecond);

}  // namespace
