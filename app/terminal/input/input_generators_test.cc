// The input asks for completions with generators that take their time: a real engine over a
// small catalogue whose program offers two fixed values and the values of a generator, a real
// bash script held until the test lets it go.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/completion/engine/completer.h"
#include "app/config/scoped_flag.h"
#include "app/terminal/input/input_test_support.h"
#include "base/lines.h"
#include "base/test_processes.h"
#include "base/test_temp_dir.h"

namespace vorn::terminal::input {
namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

completion::GeneratorResults described_lines(std::string_view output) {
  completion::GeneratorResults results;
  for (std::string_view line : base::lines(output)) {
    results.suggestions.push_back(completion::CatalogueSuggestion::with_description(line, "Made"));
  }
  return results;
}

// `tool` takes alpha, beta and what the generator prints: gamma, once `release` exists. Each run
// notes its pid in `pids`.
std::shared_ptr<const completion::CommandRegistry> tool_catalogue(const fs::path& folder) {
  using namespace completion;
  Signature tool{
      .name = "tool",
      .arguments = std::vector<Argument>{
          {.value_sources = {CatalogueSuggestion::make("alpha"), CatalogueSuggestion::make("beta"),
                             GeneratorSource{{"held"}}},
           .optionality = Optional{}}}};
  const std::string dir = folder.string();
  GeneratorRegistry generators;
  generators["tool"] = {
      GeneratorMap{{GeneratorName{"held"},
                    {GeneratorScript::fixed("echo $$ >> '" + dir + "/pids'; while [ ! -e '" + dir +
                                            "/release' ]; do sleep 0.02; done; echo gamma"),
                     described_lines}}},
      {}};
  return std::make_shared<const CommandRegistry>(std::vector<Signature>{tool},
                                                 std::move(generators));
}

// The completion engine itself, over the test's catalogue.
class ToolEngine final : public CommandAssist {
 public:
  explicit ToolEngine(std::shared_ptr<const completion::CommandRegistry> registry)
      : registry_(std::move(registry)) {}
  std::optional<completion::SuggestionResults> suggestions(
      std::string_view text, const completion::SessionContext& context,
      base::Matcher matcher) const override {
    completion::SessionContext own = context;
    own.command_registry = registry_;
    return completion::suggestions(text, text.size(), own, matcher);
  }
  std::optional<completion::CommandDescription> describe(
      std::string_view line, uint64_t offset,
      const completion::SessionContext& context) const override {
    completion::SessionContext own = context;
    own.command_registry = registry_;
    return completion::describe(line, offset, own, base::Matcher::ExactPrefix);
  }

 private:
  std::shared_ptr<const completion::CommandRegistry> registry_;
};

class InputGeneratorsTest : public testing::InputFixture<widget_testing::WidgetTest> {
 protected:
  InputGeneratorsTest() {
    folder.write("src/main.rs", "");
    folder.write("sbin/x", "");
    command_assist = std::make_shared<ToolEngine>(tool_catalogue(folder.path()));
    open_input();
    bootstrap(tty::Shell::Bash, "5.2");
    update([&](Input& view, Input::Cx&) {
      view.active_session = ActiveSession{kSessionId, folder.path().string()};
    });
  }
  ~InputGeneratorsTest() override { release(); }

  void release() { folder.write("release", ""); }
  // The pids of the generator's runs so far, in the order they started.
  std::vector<pid_t> runs() {
    std::vector<pid_t> pids;
    std::ifstream in(folder.path() / "pids");
    for (pid_t pid; in >> pid;) pids.push_back(pid);
    return pids;
  }
  std::vector<pid_t> alive_runs() {
    std::vector<pid_t> alive;
    for (pid_t pid : runs()) {
      if (!base::process_gone(pid)) alive.push_back(pid);
    }
    return alive;
  }
  bool in_menu() {
    return read([](const Input& view, const vuvodo::AppContext&) {
      return std::holds_alternative<suggestions_mode::TabCompletion>(view.suggestions_mode);
    });
  }
  bool eventually(const std::function<bool()>& done) {
    return base::wait_until([&] {
      platform->run_until_idle();
      return done();
    });
  }
  void no_ghost_text() {
    settings.sender.update([](settings::Settings& next) { next.autosuggestions = false; });
    platform->run_until_idle();
  }

  base::TempDir folder;
};

// The fixed values show while the generator runs; its value joins the open menu when it ends.
TEST_F(InputGeneratorsTest, TabShowsWhatIsReadyAndTheGeneratorsValuesJoinTheMenu) {
  no_ghost_text();
  type("tool ");
  press("tab");
  ASSERT_TRUE(eventually([&] {
    // The main loop's clock moves only when the test moves it.
    platform->advance_clock(kTabWaitsForGenerators);
    return in_menu() && items() == Strings{"alpha", "beta"};
  })) << ::testing::PrintToString(items());
  ASSERT_TRUE(eventually([&] { return runs().size() == 1; }));
  EXPECT_EQ(alive_runs().size(), 1u);
  release();
  ASSERT_TRUE(eventually([&] {
    return items() == Strings{"alpha", "beta", "gamma"};
  })) << ::testing::PrintToString(items());
  EXPECT_EQ(text(), "tool ");
}

// A slow generator that adds no second match: once it ends, the one match goes in and the menu
// that showed what was ready closes, so what Tab types does not depend on the generator's speed.
TEST_F(InputGeneratorsTest, ASlowGeneratorThatAddsNoMatchLeavesTheOneMatchInserted) {
  no_ghost_text();
  type("tool a");
  press("tab");
  ASSERT_TRUE(eventually([&] {
    platform->advance_clock(kTabWaitsForGenerators);
    return in_menu() && items() == Strings{"alpha"};
  })) << ::testing::PrintToString(items());
  release();
  ASSERT_TRUE(eventually([&] { return text() == "tool alpha "; })) << text();
  EXPECT_FALSE(in_menu());
}

// A generator that ends at once makes the answer whole before anything shows: its one match is
// inserted as Tab inserts any single match.
TEST_F(InputGeneratorsTest, AQuickGeneratorsOnlyMatchIsInserted) {
  no_ghost_text();
  release();
  type("tool g");
  press("tab");
  ASSERT_TRUE(eventually([&] { return text() == "tool gamma "; })) << text();
  EXPECT_FALSE(in_menu());
}

// Each keystroke stops the run the one before started: one run is alive at any time, and the
// last one's value becomes the ghost text once it ends.
TEST_F(InputGeneratorsTest, GhostTextRunsOneGeneratorAndEachKeystrokeStopsTheOlderRun) {
  type("tool ");
  for (const char* key : {"g", "a", "m"}) {
    const size_t before = runs().size();
    type(key);
    ASSERT_TRUE(eventually([&] { return runs().size() == before + 1; })) << key;
    const std::vector<pid_t> started = runs();
    for (size_t i = 0; i + 1 < started.size(); ++i) {
      EXPECT_TRUE(base::process_goes(started[i])) << key << ": run " << i << " still runs";
    }
  }
  EXPECT_EQ(alive_runs().size(), 1u);
  EXPECT_EQ(ghost_text(), std::nullopt);
  const size_t started = runs().size();
  release();
  ASSERT_TRUE(eventually([&] { return ghost_text() == "ma"; }));
  EXPECT_EQ(runs().size(), started);
}

// While the generator hangs after many keystrokes, each having asked for ghost text, Tab on a
// path is answered: no thread of the shared pool waits for a generator.
TEST_F(InputGeneratorsTest, APathTabIsAnsweredWhileGeneratorsHang) {
  type("tool ");
  for (char c : std::string("abcdefghijklmnopqrstuvwxyz0123")) type(std::string(1, c));
  ASSERT_TRUE(eventually([&] { return !runs().empty(); }));
  edit([](editor::EditorView& view, editor::EditorView::Cx& cx) { view.set_buffer_text("", cx); });
  type("cat " + folder.path().string() + "/sr");
  press("tab");
  ASSERT_TRUE(eventually([&] { return text().ends_with("/src/"); })) << text();
  EXPECT_FALSE(fs::exists(folder.path() / "release"));
  // The line no longer needs the generator: no run of it is left.
  EXPECT_TRUE(eventually([&] { return alive_runs().empty(); }));
}

// The inspector describes a value only the generator gives, once the run has ended.
TEST_F(InputGeneratorsTest, TheInspectorDescribesAGeneratedValue) {
  const features::testing::ScopedFlag x_ray(features::FeatureFlag::CommandXRay, true);
  no_ghost_text();
  type("tool gamma");
  update([](Input& view, Input::Cx& cx) { view.show_x_ray_at_offset(7, false, cx); });
  ASSERT_TRUE(eventually([&] { return runs().size() == 1; }));
  release();
  ASSERT_TRUE(eventually([&] {
    return read(
        [](const Input& view, const vuvodo::AppContext&) { return view.command_x_ray != nullptr; });
  }));
  read([](const Input& view, const vuvodo::AppContext&) {
    EXPECT_EQ(view.command_x_ray->token, "gamma");
    EXPECT_EQ(view.command_x_ray->description, "Made");
    return 0;
  });
}

}  // namespace
}  // namespace vorn::terminal::input
