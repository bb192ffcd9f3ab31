/*
 * Exercises the ghost text on its own and then together with an editor. Tables of cases cover
 * following typed text, counting lines and accepting all or one word. The last test runs the full
 * loop: accept a word, insert it, let the state follow the new buffer text.
 */
#include "app/editor/view/autosuggestion_state.h"

#include <gtest/gtest.h>

#include "app/editor/view/editor_model.h"
#include "app/editor/view/editor_test_support.h"

namespace vorn::editor::testing {
namespace {

TEST(AutosuggestionStateTest, GhostTextFollowsTheTypedText) {
  // One state runs through all steps, so a step that hides the ghost text also tests that the next
  // can bring it back.
  AutosuggestionState state = AutosuggestionState::set("git", " status");
  struct Step {
    std::string text;
    std::optional<std::string> ghost;
  };
  const Step steps[] = {
      {"git ", "status"},
      {"git s", "tatus"},
      {"git x", std::nullopt},  // disagrees: hidden
      {"git s", "tatus"},       // agrees again: back
      {"git status", ""},       // all typed: nothing left to show
      {"gi", std::nullopt},     // the text it was set on is gone
      {"git status now", std::nullopt},
  };
  for (const Step& step : steps) {
    state.follow(step.text);
    EXPECT_EQ(state.ghost_text, step.ghost) << step.text;
  }
}

TEST(AutosuggestionStateTest, CountsGhostLines) {
  struct Case {
    std::optional<std::string> ghost;
    std::size_t lines;
  };
  // "\n\n" takes two lines, one per line feed, while an empty ghost text takes none, just like an
  // absent one.
  const Case cases[] = {
      {"a\nb", 2}, {"a\n", 1}, {"abc", 1}, {"", 0}, {std::nullopt, 0}, {"\n\n", 2},
  };
  for (const Case& c : cases) {
    AutosuggestionState state{"", "", c.ghost};
    EXPECT_EQ(state.num_lines(), c.lines) << c.ghost.value_or("(none)");
  }
}

TEST(AutosuggestionStateTest, AcceptsTheWholeTextOrItsFirstWord) {
  struct Case {
    std::optional<std::string> ghost;
    bool whole;
    std::optional<std::string> inserted;
    std::optional<std::string> remaining;
  };
  // An empty ghost text is still accepted, with nothing to insert; an absent one gives no result.
  // A word that uses up the ghost text leaves no state, rather than one with an empty ghost text.
  const Case cases[] = {
      {"foo bar baz", true, "foo bar baz", std::nullopt},
      {"foo bar baz", false, "foo ", "bar baz"},
      {" foo", false, " ", "foo"},
      {"word", false, "word", std::nullopt},
      {"", true, "", std::nullopt},
      {std::nullopt, true, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<AcceptedAutosuggestion> accepted =
        accept_autosuggestion(AutosuggestionState{"ls", "x", c.ghost}, c.whole);
    ASSERT_EQ(accepted.has_value(), c.inserted.has_value());
    // Absence was the expected outcome here, as the assertion above has compared the two.
    if (!accepted) continue;
    EXPECT_EQ(accepted->text, *c.inserted);
    EXPECT_EQ(accepted->remaining.has_value(), c.remaining.has_value());
    if (accepted->remaining) {
      EXPECT_EQ(accepted->remaining->ghost_text, c.remaining);
    }
  }
}

TEST(AutosuggestionStateTest, AWordAcceptedIntoTheEditorLeavesTheRestShown) {
  EditorFixture editor("cd");
  // The inserted words must land after "cd": follow hides the ghost text once the buffer no longer
  // starts with the text it was set on.
  editor.change([](EditorModel& m, EditorModel::Cx& cx) { m.move_to_buffer_end(cx); });
  std::optional<AutosuggestionState> state =
      AutosuggestionState::set(editor.text(), " src/app main");
  // The first round accepts the leading space alone, giving "cd ". The second accepts "src/", as
  // the slash is a separator that goes with its word, and leaves "app main".
  for (int i = 0; i < 2; ++i) {
    std::optional<AcceptedAutosuggestion> accepted = accept_autosuggestion(*state, false);
    ASSERT_TRUE(accepted);
    editor.update([&](EditorModel& m, EditorModel::Cx& cx) {
      m.insert_internal(cx, accepted->text, std::nullopt, false, true);
    });
    state = std::move(accepted->remaining);
    ASSERT_TRUE(state);
    // Accepting has already cut the ghost text; following the edited buffer must arrive at the
    // same remainder.
    state->follow(editor.text());
  }
  EXPECT_EQ(editor.text(), "cd src/");
  EXPECT_EQ(state->ghost_text, "app main");
}

}  // namespace
}  // namespace vorn::editor::testing
