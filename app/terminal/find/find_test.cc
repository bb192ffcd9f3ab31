/*
 * Checks the find bar's behaviour through its public effects: the events its host logs, the
 * focused index, the accessibility announcements and the telemetry. Actions are sent directly with
 * act, or as keystrokes after the bar has focus. No search runs here, so the tests set the match
 * count and focused index themselves.
 */
#include "app/terminal/find/find.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/editor/view/editor_bindings.h"
#include "app/terminal/find/find_bindings.h"
#include "app/terminal/find/find_test_support.h"
#include "base/test_wait.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::terminal::find {
namespace {

using Strings = std::vector<std::string>;

// Registers the editor's and the bar's key bindings before the bar is opened. Telemetry events are
// held outside the fixture, so they are drained before and after each test to keep one test's
// events out of the next.
class FindTest : public testing::FindFixture<widget_testing::WidgetTest> {
 protected:
  FindTest() {
    editor::register_bindings(app, {});
    init(app);
    vuvodo::telemetry::flush_events();
    open_bar();
  }
  ~FindTest() override { vuvodo::telemetry::flush_events(); }
};

TEST_F(FindTest, BlankQueryClearsTheResultAndAnnouncesNoResults) {
  // Starts from a non-empty result, so that the reset below can be seen.
  set_matches(4, 1);
  // Two spaces count as blank: the bar sends QueryCleared and not a QueryChanged holding spaces.
  EXPECT_EQ(logged([&] { type("  "); }), Strings{"event QueryCleared"});
  EXPECT_EQ(read([](const Find& find) { return find.match_count; }), 0u);
  EXPECT_EQ(focused_index(), std::nullopt);
  EXPECT_EQ(last_announcement().text, "No results.");
  EXPECT_EQ(last_announcement().help, std::nullopt);
  EXPECT_EQ(last_announcement().role, "Action");
}

TEST_F(FindTest, QueryIsSentWhole) {
  // The outer spaces are kept: blankness is tested on the query, but the text itself is not
  // trimmed.
  EXPECT_EQ(logged([&] { type(" a "); }), Strings{"event QueryChanged(\" a \")"});
}

TEST_F(FindTest, SteppingWrapsAndAnnouncesThePosition) {
  struct Case {
    std::size_t count;
    std::optional<std::size_t> from;
    FindAction action;
    std::optional<std::size_t> to;
    std::string announced;
  };
  // Up from index 0 of 3 wraps to 2, and Down from 2 wraps to 0. CmdG steps as Up does and
  // CmdShiftG as Down. With no focused match either direction lands on 0, and with no matches the
  // index stays empty.
  const Case cases[] = {
      {3, 0, FindAction::Up, 2, "Result 3 of 3."},
      {3, 0, FindAction::CmdG, 2, "Result 3 of 3."},
      {3, 2, FindAction::Down, 0, "Result 1 of 3."},
      {3, 2, FindAction::CmdShiftG, 0, "Result 1 of 3."},
      {3, 1, FindAction::Down, 2, "Result 3 of 3."},
      {5, std::nullopt, FindAction::Up, 0, "Result 1 of 5."},
      {5, std::nullopt, FindAction::Down, 0, "Result 1 of 5."},
      {0, std::nullopt, FindAction::Up, std::nullopt, "No results."},
  };
  for (const Case& c : cases) {
    // 99 only marks an empty start in the trace; no case uses it as an index.
    SCOPED_TRACE(fmt::format("{} from {} of {}", c.action, c.from.value_or(99), c.count));
    set_matches(c.count, c.from);
    const bool up = c.action == FindAction::Up || c.action == FindAction::CmdG;
    // Navigate is sent in every case, even with zero matches, where the index cannot move.
    EXPECT_EQ(logged([&] { act(c.action); }),
              Strings{up ? "event Navigate(Up)" : "event Navigate(Down)"});
    EXPECT_EQ(focused_index(), c.to);
    EXPECT_EQ(last_announcement().text, c.announced);
    // Help text comes with a position and is absent from "No results."
    EXPECT_EQ(last_announcement().help.has_value(), c.to.has_value());
  }
}

TEST_F(FindTest, KeysInTheQueryFieldStepThroughMatches) {
  // Keystrokes go to the focused view, so without this the keys would not reach the query field.
  focus_bar();
  set_matches(3, 0);
  struct Case {
    const char* key;
    std::size_t to;
    const char* event;
  };
  // The cases share one state and depend on their order: starting from index 0 of 3, the steps
  // lead to 2, 0, 2 and 0.
  const Case cases[] = {{"enter", 2, "event Navigate(Up)"},
                        {"shift-enter", 0, "event Navigate(Down)"},
                        {"cmd-g", 2, "event Navigate(Up)"},
                        {"cmd-shift-G", 0, "event Navigate(Down)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(logged([&] { send_key(c.key); }), Strings{c.event});
    EXPECT_EQ(focused_index(), c.to);
  }
}

TEST_F(FindTest, ConciseVerbosityDropsTheHelpText) {
  // Set before the action, because the announcement is made while the action is handled.
  app.update([](vuvodo::MutableAppContext& store) {
    store.accessibility_verbosity = vuvodo::AccessibilityVerbosity::CONCISE;
  });
  set_matches(2, 0);
  act(FindAction::Down);
  // Down from index 0 of 2 gives index 1, announced as position 2.
  EXPECT_EQ(last_announcement().text, "Result 2 of 2.");
  EXPECT_EQ(last_announcement().help, std::nullopt);
}

TEST_F(FindTest, FocusSelectsTheQueryAndExplainsTheField) {
  type("ls");
  focus_bar();
  EXPECT_EQ(last_announcement().text, "Type searched phrase.");
  EXPECT_EQ(last_announcement().help,
            "Press escape to quit, use enter and shift-enter to navigate between matches");
  EXPECT_EQ(last_announcement().role, "Textarea");
}

TEST_F(FindTest, EscapeFirstClearsTheSelectionThenCloses) {
  // Needs a query: focusing the bar selects its text, and that selection is what the first escape
  // uses up.
  type("ls");
  act(FindAction::ToggleCaseSensitivity);
  focus_bar();
  // The first escape only drops the selection, so no event is logged.
  EXPECT_EQ(logged([&] { send_key("escape"); }), Strings{});
  EXPECT_EQ(logged([&] { send_key("escape"); }), Strings{"event Close"});
  // Closing does not reset the options.
  EXPECT_TRUE(read([](const Find& find) { return find.case_sensitive; }));
}

TEST_F(FindTest, EscapeWithAnEmptyQueryClosesAtOnce) {
  // With no text there is nothing to select, so the first escape already closes.
  focus_bar();
  EXPECT_EQ(logged([&] { send_key("escape"); }), Strings{"event Close"});
}

TEST_F(FindTest, TogglesFlipTheirOptionAndCountTheChange) {
  struct Case {
    FindAction action;
    // A pointer to member lets one loop read a different flag in each case.
    bool Find::*option;
    const char* on;
    const char* off;
    const char* name;
  };
  const Case cases[] = {
      {FindAction::ToggleRegexSearch, &Find::regex, "event RegexChanged(true)",
       "event RegexChanged(false)", "Regex"},
      {FindAction::ToggleFindInBlock, &Find::find_in_block, "event FindInBlockChanged(true)",
       "event FindInBlockChanged(false)", "FindInBlock"},
      {FindAction::ToggleCaseSensitivity, &Find::case_sensitive,
       "event CaseSensitivityChanged(true)", "event CaseSensitivityChanged(false)",
       "CaseSensitive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(logged([&] { act(c.action); }), Strings{c.on});
    EXPECT_TRUE(read([&](const Find& find) { return find.*c.option; }));
    // The second action returns the flag to false, so each case sends exactly two telemetry
    // events, one per direction.
    EXPECT_EQ(logged([&] { act(c.action); }), Strings{c.off});
    EXPECT_FALSE(read([&](const Find& find) { return find.*c.option; }));

    std::vector<vuvodo::telemetry::Track> tracks;
    // Telemetry is recorded in the background, so the test polls. Each flush removes what it
    // returns, which is why `tracks` gathers the events across polls.
    base::wait_until([&] {
      for (auto& event : vuvodo::telemetry::flush_events()) {
        tracks.push_back(std::get<vuvodo::telemetry::Track>(event.inner));
      }
      return tracks.size() >= 2;
    });
    // Exactly two, so an extra event that arrived with them would fail the test.
    ASSERT_EQ(tracks.size(), 2u);
    // The pool may record the two in either order.
    std::vector<nlohmann::json> payloads;
    for (const auto& track : tracks) {
      EXPECT_EQ(track.name, "Find Option Toggled");
      EXPECT_EQ(track.user_id, server_api->user_id());
      payloads.push_back(track.payload.value_or(nullptr));
    }
    // Compared without regard to order, yet both payloads must be present: one enabled and one
    // disabled, under the option's name.
    EXPECT_THAT(payloads, ::testing::UnorderedElementsAre(
                              nlohmann::json{{"option", c.name}, {"enabled", true}},
                              nlohmann::json{{"option", c.name}, {"enabled", false}}));
  }
}

}  // namespace
}  // namespace vorn::terminal::find
