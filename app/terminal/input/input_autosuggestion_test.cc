#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "app/terminal/input/input_test_support.h"
#include "base/test_wait.h"

namespace vorn::terminal::input {
namespace {

// An engine that answers from a table, and holds its answer until the test lets it go.
class ScriptedAssist final : public CommandAssist {
 public:
  std::optional<completion::SuggestionResults> suggestions(std::string_view text,
                                                           const completion::SessionContext&,
                                                           base::Matcher) const override {
    ++requests;
    base::wait_until([&] { return released.load(); });
    if (text != "do") return std::nullopt;
    return completion::SuggestionResults{
        {0, 2},
        {{completion::Suggestion::with_same_display_and_replacement(
              "docker", std::nullopt, completion::SuggestionType::Command, std::nullopt),
          base::MatchType{base::MatchType::Prefix{}}}},
        base::Matcher::ExactPrefix};
  }
  std::optional<completion::CommandDescription> describe(
      std::string_view, uint64_t, const completion::SessionContext&) const override {
    return std::nullopt;
  }
  mutable std::atomic<int> requests = 0;
  std::atomic<bool> released = false;
};

class InputAutosuggestionTest : public testing::InputFixture<widget_testing::WidgetTest> {
 protected:
  InputAutosuggestionTest() {
    command_assist = assist;
    open_input();
  }

  std::shared_ptr<ScriptedAssist> assist = std::make_shared<ScriptedAssist>();
};

TEST_F(InputAutosuggestionTest, NewestMatchingHistoryCommandIsProposed) {
  assist->released = true;
  bootstrap(tty::Shell::Zsh, "5.8", {}, {"git status", "git stash"});
  for (char c : std::string("git st")) type(std::string(1, c));
  EXPECT_EQ(ghost_text(), "ash");
}

TEST_F(InputAutosuggestionTest, HistoryMatchIsCaseSensitive) {
  assist->released = true;
  bootstrap(tty::Shell::Zsh, "5.8", {}, {"git status"});
  type("Git");
  EXPECT_EQ(ghost_text(), std::nullopt);
}

TEST_F(InputAutosuggestionTest, TypedTextEqualToTheNewestCommandGetsAnEmptySuggestion) {
  assist->released = true;
  bootstrap(tty::Shell::Zsh, "5.8", {}, {"make"});
  type("make");
  EXPECT_EQ(ghost_text(), "");
}

TEST_F(InputAutosuggestionTest, PreferenceOffProposesNothingAndAsksNobody) {
  assist->released = true;
  settings.sender.update([](settings::Settings& next) { next.autosuggestions = false; });
  platform->run_until_idle();
  bootstrap(tty::Shell::Zsh, "5.8", {}, {"make"});
  type("ma");
  type("x");
  EXPECT_EQ(ghost_text(), std::nullopt);
  EXPECT_EQ(assist->requests, 0);
}

TEST_F(InputAutosuggestionTest, EngineAnswerIsTakenWhenTheTextStillMatches) {
  assist->released = true;
  bootstrap(tty::Shell::Zsh, "5.8");
  type("do");
  EXPECT_TRUE(base::wait_until([&] {
    platform->run_until_idle();
    return ghost_text() == "cker";
  }));
}

TEST_F(InputAutosuggestionTest, StaleEngineAnswerIsDropped) {
  bootstrap(tty::Shell::Zsh, "5.8");
  type("do");
  ASSERT_TRUE(base::wait_until([&] { return assist->requests == 1; }));
  // One more character before the answer for "do" arrives.
  type("x");
  assist->released = true;
  ASSERT_TRUE(base::wait_until([&] {
    platform->run_until_idle();
    return assist->requests == 2;
  }));
  for (int i = 0; i < 20; ++i) platform->run_until_idle();
  EXPECT_EQ(ghost_text(), std::nullopt);
  EXPECT_EQ(text(), "dox");
}

TEST_F(InputAutosuggestionTest, TurningThePreferenceOffRemovesTheGhostText) {
  assist->released = true;
  bootstrap(tty::Shell::Zsh, "5.8", {}, {"make"});
  type("ma");
  ASSERT_EQ(ghost_text(), "ke");
  settings.sender.update([](settings::Settings& next) { next.autosuggestions = false; });
  platform->run_until_idle();
  EXPECT_EQ(ghost_text(), std::nullopt);
}

}  // namespace
}  // namespace vorn::terminal::input
