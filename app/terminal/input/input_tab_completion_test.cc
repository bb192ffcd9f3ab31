/*
 * Drives Tab completion, ghost text and the command inspector through a real input in a headless
 * window, with keys and typed text going in and the editor's text, the menu's rows and the
 * session's channel read back. The fixture fills a temporary folder and makes it the session's
 * working directory, so the words complete against known files. Answers from the engine arrive
 * later than the key press, so tests poll for them, while menu keys are checked straight after the
 * press. The last two tests open no window and check how one suggestion becomes a menu row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/terminal/input/input_test_support.h"
#include "base/test_temp_dir.h"

namespace vorn::terminal::input {
namespace {

using Strings = std::vector<std::string>;

// The real engine over a real folder: the catalogue knows none of the programs used here, so
// their words complete as paths.
class InputTabCompletionTest : public testing::InputFixture<widget_testing::WidgetTest> {
 protected:
  InputTabCompletionTest() {
    folder.write("my file", "");
    folder.write("src/main.rs", "");
    folder.write("check_a", "");
    folder.write("check_b", "");
    folder.write("quoted dir/one.txt", "");
    folder.write("quoted dir/two a.txt", "");
    folder.write("quoted dir/two b.txt", "");
    open_input();
    bootstrap(tty::Shell::Bash, "5.2");
    // This has to follow bootstrap(), which sets the active session's directory to "/tmp"; done
    // earlier, the folder would be overwritten and none of its files would be found.
    update([&](Input& view, Input::Cx&) {
      view.active_session = ActiveSession{kSessionId, folder.path().string()};
    });
  }

  std::string mode() {
    return read([](const Input& view, const vuvodo::AppContext&) -> std::string {
      if (std::holds_alternative<suggestions_mode::TabCompletion>(view.suggestions_mode)) {
        return "completion";
      }
      if (std::holds_alternative<suggestions_mode::History>(view.suggestions_mode)) {
        return "history";
      }
      // Any other alternative of suggestions_mode also reads as "closed", so a test that expects
      // "closed" rules out just the completion and history menus.
      return "closed";
    });
  }
  // Empty when no row is selected, which compares unequal to any index a test expects.
  std::optional<std::size_t> selected() {
    return read([](const Input& view, const vuvodo::AppContext& cx) {
      return cx.view(view.input_suggestions).selected_index();
    });
  }
  // Presses Tab and waits for the engine's answer to change the text or open the menu.
  void tab_until(const std::function<bool()>& done) {
    // The condition passed in must still be false at this point, or the wait would prove nothing
    // about Tab. The assertion returns from this helper alone: after a timeout the test goes on
    // and its later checks fail too.
    press("tab");
    ASSERT_TRUE(base::wait_until([&] {
      platform->run_until_idle();
      return done();
    }));
  }

  base::TempDir folder;
};

TEST_F(InputTabCompletionTest, ASingleMatchIsInsertedWithASpaceUnlessItIsAFolder) {
  // A folder ends in its slash with no space, so the path can be typed on; a file ends the word
  // with a space. The space inside "my file" is escaped because the word is unquoted, and in
  // "src/m" the folder part is kept while the last part is completed.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ls s", "ls src/"},
      {"ls m", "ls my\\ file "},
      {"ls src/m", "ls src/main.rs "},
  };
  for (const auto& test_case : cases) {
    const std::string& typed = test_case.first;
    const std::string& expected = test_case.second;
    // type() inserts into what is there, so the previous case's text has to go first.
    edit(
        [](editor::EditorView& view, editor::EditorView::Cx& cx) { view.set_buffer_text("", cx); });
    type(typed);
    // The wait is itself the check of the text: a wrong completion shows up as a timeout here.
    tab_until([&] { return text() == expected; });
    EXPECT_EQ(mode(), "closed") << typed;
  }
}

TEST_F(InputTabCompletionTest, SeveralMatchesExtendTheCommonPrefixAndOpenTheMenu) {
  // Both check_a and check_b match, and they share "check_", so Tab can add "eck_" before it has
  // to offer a choice.
  type("cat ch");
  tab_until([&] { return mode() == "completion"; });
  EXPECT_EQ(text(), "cat check_");
  EXPECT_EQ(items(), (Strings{"check_a", "check_b"}));
  EXPECT_EQ(selected(), 0u);

  // Nothing more in common: Tab walks the rows and wraps; shift-Tab goes back.
  press("tab");
  EXPECT_EQ(selected(), 1u);
  press("tab");
  EXPECT_EQ(selected(), 0u);
  press("shift-tab");
  EXPECT_EQ(selected(), 1u);

  // With a row selected Enter accepts it, adding the space a file gets, and goes no further. The
  // channel is read for the first time below, so its emptiness covers everything since the input
  // was opened.
  press("enter");
  EXPECT_EQ(text(), "cat check_b ");
  EXPECT_EQ(mode(), "closed");
  EXPECT_TRUE(sent().empty());
}

TEST_F(InputTabCompletionTest, TypingRefiltersTheOpenMenuAndDeletingPastItsStartClosesIt) {
  type("cat ch");
  tab_until([&] { return mode() == "completion"; });
  // The text is now "cat check_b". No wait is needed, since the open menu is filtered again by the
  // time type() returns.
  type("b");
  EXPECT_EQ(items(), (Strings{"check_b"}));
  EXPECT_EQ(mode(), "completion");
  // Back to where the menu opened it stays; one more closes it.
  for (int i = 0; i < 5; ++i) press("backspace");
  // Five deletions take "check_b" back to "ch". The menu's start is thus the six bytes typed
  // before Tab, not the ten of "cat check_" that Tab left behind.
  EXPECT_EQ(text(), "cat ch");
  EXPECT_EQ(mode(), "completion");
  press("backspace");
  EXPECT_EQ(text(), "cat c");
  EXPECT_EQ(mode(), "closed");
}

TEST_F(InputTabCompletionTest, EscapeClosesTheMenuAndKeepsTheText) {
  type("cat ch");
  tab_until([&] { return mode() == "completion"; });
  // The "eck_" that Tab added stays; Escape does not go back to "cat ch".
  press("escape");
  EXPECT_EQ(mode(), "closed");
  EXPECT_EQ(text(), "cat check_");
}

// A word the user began with a quote is completed inside it: a file closes the quote once, the
// editor's paired closing quote included; of several matches every one is listed.
TEST_F(InputTabCompletionTest, AWordInAQuoteIsCompletedInsideItAndClosedOnce) {
  // As the setting has it by default.
  edit([](editor::EditorView& view, editor::EditorView::Cx&) { view.autoclose_symbols = true; });
  type("cat ");
  // The quote is inserted on its own so that the editor pairs it; the cursor stays between the two
  // quotes and the path typed next lands inside them.
  type("\"");
  type("quoted dir/o");
  ASSERT_EQ(text(), "cat \"quoted dir/o\"") << "the editor pairs the quote";
  tab_until([&] { return text() != "cat \"quoted dir/o\""; });
  EXPECT_EQ(text(), "cat \"quoted dir/one.txt\" ");
  EXPECT_EQ(mode(), "closed");

  // The first word ended with a space after its closing quote, so this quote starts a second word.
  type("\"");
  type("quoted dir/t");
  const std::string typed = text();
  ASSERT_EQ(typed, "cat \"quoted dir/one.txt\" \"quoted dir/t\"");
  tab_until([&] { return text() != typed; });
  // The common prefix of "two a.txt" and "two b.txt" includes the space, left unescaped inside the
  // quotes. The word is not finished, so the closing quote stays behind the cursor and no space
  // follows it.
  EXPECT_EQ(text(), "cat \"quoted dir/one.txt\" \"quoted dir/two \"");
  EXPECT_EQ(mode(), "completion");
  // Rows show the last part of the path, without "quoted dir/".
  EXPECT_EQ(items(), (Strings{"two a.txt", "two b.txt"}));
  type("b");
  EXPECT_EQ(items(), (Strings{"two b.txt"}));
  press("enter");
  EXPECT_EQ(text(), "cat \"quoted dir/one.txt\" \"quoted dir/two b.txt\" ");
  EXPECT_TRUE(sent().empty());
}

// make's targets come from a Makefile; without one Tab types none of make's option dashes,
// and the menu that opens has no row. Return then runs the line as it stands.
TEST_F(InputTabCompletionTest, TabWhereNoValueIsFoundChangesNothingAndTheMenuIsEmpty) {
  type("make ");
  tab_until([&] { return mode() == "completion"; });
  EXPECT_EQ(text(), "make ");
  EXPECT_EQ(items(), Strings{});
  press("enter");
  EXPECT_EQ(mode(), "closed");
  // The command may be spread over several messages, so they are joined before the search.
  std::string written;
  for (const std::string& bytes : sent()) written += bytes;
  EXPECT_NE(written.find("make"), std::string::npos) << written;
}

TEST_F(InputTabCompletionTest, TabOnABlankLineIndentsAndAsksNothing) {
  type("  ");
  // A plain press is enough here: the indent is there when it returns. The check below asks for a
  // changed text and leaves the indent's width open.
  press("tab");
  EXPECT_EQ(mode(), "closed");
  EXPECT_NE(text(), "  ");
}

TEST_F(InputTabCompletionTest, TheCompleterProposesGhostTextWhenTheHistoryHasNone) {
  // No key is pressed: typing alone brings the proposal. The session was bootstrapped with an
  // empty history, so the folder "src/" supplies it, and the ghost text is the part after the
  // typed "s".
  type("ls s");
  ASSERT_TRUE(base::wait_until([&] {
    platform->run_until_idle();
    return read([](const Input& view, const vuvodo::AppContext& cx) {
      const auto& state = cx.view(view.editor).autosuggestion_state();
      return state && state->ghost_text == "rc/";
    });
  }));
}

TEST_F(InputTabCompletionTest, TheInspectorDescribesTheWordOffTheMainThread) {
  const features::testing::ScopedFlag x_ray(features::FeatureFlag::CommandXRay, true);
  type("kill -l");
  // Offset 6 is the "l" of "-l". The option covers bytes 5 up to but not including 7, the range
  // expected of the editor below.
  update([](Input& view, Input::Cx& cx) { view.show_x_ray_at_offset(6, false, cx); });
  ASSERT_TRUE(base::wait_until([&] {
    platform->run_until_idle();
    return read(
        [](const Input& view, const vuvodo::AppContext&) { return view.command_x_ray != nullptr; });
  }));
  read([](const Input& view, const vuvodo::AppContext& cx) {
    EXPECT_EQ(view.command_x_ray->token, "-l");
    EXPECT_EQ(view.command_x_ray->suggestion_type, completion::SuggestionType::Option);
    EXPECT_EQ(cx.view(view.editor).command_x_ray()->byte_range,
              (std::pair<std::size_t, std::size_t>{5, 7}));
    return 0;
  });
}

// The menu's rows ------------------------------------------------------------------------

completion::MatchedSuggestion prefix_match(std::string display, std::string replacement,
                                           completion::SuggestionType type) {
  // A prefix match carries no positions, so completion_item has to work them out from the query; a
  // fuzzy match brings its own.
  return {completion::Suggestion::make(std::move(display), std::move(replacement), std::nullopt,
                                       type, std::nullopt),
          base::MatchType{base::MatchType::Prefix{}}};
}

TEST(CompletionItemTest, HighlightsWhatThePrefixMatchedOfTheShownText) {
  using T = completion::SuggestionType;
  struct Case {
    completion::MatchedSuggestion matched;
    std::string query;
    std::vector<std::size_t> highlighted;
  };
  // In the third case "src/main.rs" is four bytes longer than the shown "main.rs", so of the
  // six-byte query "src/ma" the last two bytes reach the row and mark 0 and 1. The fuzzy case
  // passes its positions through: 0, 4 and 9 are the g, c and o of "git-checkout".
  const std::vector<Case> cases = {
      {prefix_match("checkout", "checkout", T::Subcommand), "che", {0, 1, 2}},
      // The replacement is three bytes longer than the display: a two-byte query reaches no
      // shown character, a five-byte one the first two.
      {prefix_match("lib.rs", "src/lib.rs", T::Argument), "sr", {}},
      {prefix_match("main.rs", "src/main.rs", T::Argument), "src/ma", {0, 1}},
      {{completion::Suggestion::with_same_display_and_replacement("git-checkout", std::nullopt,
                                                                  T::Command, std::nullopt),
        base::MatchType{base::MatchType::Fuzzy{40, {0, 4, 9}}}},
       "gco",
       {0, 4, 9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(completion_item(c.matched, c.query).highlight_indices, c.highlighted) << c.query;
  }
}

TEST(CompletionItemTest, IconsComeFromTheKindElseTheType) {
  using T = completion::SuggestionType;
  EXPECT_EQ(completion_item(prefix_match("-l", "-l", T::Option), "").icon_kind, ItemIconKind::Flag);
  EXPECT_EQ(completion_item(prefix_match("commit", "commit", T::Subcommand), "").icon_kind,
            ItemIconKind::Subcommand);
  EXPECT_EQ(completion_item(prefix_match("$HOME", "$HOME", T::Variable), "").icon_kind,
            ItemIconKind::Argument);
  // The type alone would give the argument icon, so the branch icon shows that the kind is looked
  // at first.
  completion::MatchedSuggestion branch = prefix_match("main", "main", T::Argument);
  branch.suggestion.kind = completion::SuggestionKind::GitBranch;
  EXPECT_EQ(completion_item(branch, "").icon_kind, ItemIconKind::GitBranch);
}

}  // namespace
}  // namespace vorn::terminal::input
