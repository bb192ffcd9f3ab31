#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/terminal/input/input_test_support.h"
#include "base/test_log_capture.h"

namespace vorn::terminal::input {
namespace {

using Strings = std::vector<std::string>;
using ::testing::IsEmpty;

class InputEventsTest : public testing::InputFixture<widget_testing::WidgetTest> {
 protected:
  InputEventsTest() {
    open_input();
    bootstrap(tty::Shell::Bash, "3.2.57");
  }
};

// The Features switch reaches a pane that is already open, both ways.
TEST_F(InputEventsTest, AutocompleteQuotesFollowsTheSettingInAnOpenPane) {
  const features::testing::ScopedFlag quotes(features::FeatureFlag::AutocompleteQuotes, true);
  for (const bool on : {false, true, false}) {
    SCOPED_TRACE(on);
    settings.sender.update([&](settings::Settings& next) { next.autocomplete_symbols = on; });
    platform->run_until_idle();
    edit(
        [](editor::EditorView& view, editor::EditorView::Cx& cx) { view.set_buffer_text("", cx); });
    type("\"");
    EXPECT_EQ(text(), on ? "\"\"" : "\"");
  }
}

// A cursor after an odd number of backslashes continues the line: a line break goes in at every
// cursor and nothing runs. Without cursors the case has one cursor at the end.
TEST_F(InputEventsTest, TrailingBackslashContinuesTheLine) {
  using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;
  struct Case {
    std::string typed;
    Ranges cursors;
    std::string text_after_enter;
    bool runs;
  };
  const Case cases[] = {
      {"echo one \\", {}, "echo one \\\n", false},
      {"echo one \\\\", {}, "echo one \\\\", true},
      {"echo one \\\\\\", {}, "echo one \\\\\\\n", false},
      {"echo one", {}, "echo one", true},
      // Two cursors: after "a" (none continuing) and after the backslash.
      {"a\\b", {{1, 1}, {2, 2}}, "a\n\\\nb", false},
      // The first continues, the second follows two backslashes.
      {"x\\ y\\\\", {{2, 2}, {6, 6}}, "x\\\n y\\\\\n", false},
      // Neither continues: the whole text runs.
      {"x\\\\ y", {{3, 3}, {5, 5}}, "x\\\\ y", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // An empty editor with one cursor, whatever the case before left.
    edit([](editor::EditorView& view, editor::EditorView::Cx& cx) {
      view.set_buffer_text("", cx);
      const std::pair<std::size_t, std::size_t> start[] = {{0, 0}};
      view.select_byte_ranges(start, cx);
    });
    type(c.typed);
    if (!c.cursors.empty()) {
      edit([&](editor::EditorView& view, editor::EditorView::Cx& cx) {
        view.select_byte_ranges(c.cursors, cx);
      });
    }
    sent();
    press("enter");
    EXPECT_EQ(text(), c.text_after_enter);
    const Strings written = sent();
    EXPECT_EQ(written, c.runs ? (Strings{"\x10", c.typed, "\n"}) : Strings{});
    run_prompt_cycle();
  }
}

TEST_F(InputEventsTest, ContinuedCommandRunsWhole) {
  type("echo one \\");
  press("enter");
  type("two");
  press("enter");
  EXPECT_EQ(sent(), (Strings{"\x10", "echo one \\\ntwo", "\n"}));
}

TEST_F(InputEventsTest, EditorEventsReachTheTerminalView) {
  EXPECT_EQ(logged([&] { press("cmd-up"); }), Strings{"event SelectLastBlock"});
}

// The X-Ray asked for by its key (no point) and by a hover over a word is counted with how it
// came; its closing is logged at info.
TEST_F(InputEventsTest, TheCommandXRayIsCountedByItsTriggerAndItsClosingIsLogged) {
  type("ls -l");
  struct Case {
    std::optional<editor::DisplayPoint> point;
    std::string trigger;
  };
  const Case cases[] = {{std::nullopt, "Keystroke"}, {editor::display_point(0, 4), "Hover"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    vuvodo::telemetry::flush_events();
    edit([&](editor::EditorView&, editor::EditorView::Cx& cx) {
      cx.emit(editor::view_event::TryToShowXRay{c.point});
    });
    platform->run_until_idle();
    std::vector<std::string> triggers;
    base::wait_until([&] {
      for (auto& event : vuvodo::telemetry::flush_events()) {
        const auto* track = std::get_if<vuvodo::telemetry::Track>(&event.inner);
        if (track != nullptr && track->name == "Triggered Command XRay" && track->payload) {
          triggers.push_back(track->payload->value("trigger", ""));
        }
      }
      return !triggers.empty();
    });
    EXPECT_EQ(triggers, Strings{c.trigger});

    const base::LogCapture log("vorn::terminal::input");
    edit([](editor::EditorView&, editor::EditorView::Cx& cx) {
      cx.emit(editor::view_event::HideXRay{});
    });
    platform->run_until_idle();
    EXPECT_EQ(log.count("info: EditorEvent::HideXRay"), 1u);
  }
}

class InputBeforePromptTest : public testing::InputFixture<widget_testing::WidgetTest> {
 protected:
  InputBeforePromptTest() {
    open_input();
    bootstrap(tty::Shell::Bash, "3.2.57", {}, {}, /*first_prompt=*/false);
  }
};

TEST_F(InputBeforePromptTest, FirstTypingBeforeThePrecmdIsRecordedOnce) {
  update([](Input& view, Input::Cx& cx) { view.system_insert("x", cx); });
  EXPECT_FALSE(read([](const Input& view, const vuvodo::AppContext&) { return view.has_typed; }));
  type("l");
  EXPECT_TRUE(read([](const Input& view, const vuvodo::AppContext&) { return view.has_typed; }));
  EXPECT_TRUE(usage_event_recorded("Edited Input Before Precmd"));
  type("s");
  EXPECT_FALSE(usage_event_recorded("Edited Input Before Precmd"));
}

}  // namespace
}  // namespace vorn::terminal::input
