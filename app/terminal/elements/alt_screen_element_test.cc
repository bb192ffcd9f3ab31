/*
 * Drives an AltScreenElement through a frame harness and checks the actions that come back for
 * keys, clicks, drags, the wheel and dropped files. The fixture puts the model on the alternate
 * screen; a test then feeds mode sequences or changes the context, calls frame() and sends events.
 * The order matters, because the element takes its state from the context when it is built. The
 * actions are only inspected, not carried out, so a reported click leaves no trace in the model.
 */
#include "app/terminal/elements/alt_screen_element.h"

#include <gtest/gtest.h>

#include "app/terminal/elements/view_test_support.h"
#include "app/terminal/model/grid/test_points.h"
#include "ui/elements/element_test_support.h"

namespace vorn::terminal {
namespace {

using testing::actions_of;
using testing::at;
using testing::InstalledFonts;
using testing::terminal_actions;
using vuvodo::Vector2F;
namespace ev = vuvodo::event;
namespace ta = terminal_action;

constexpr Vector2F kAltWindow{320, 160};  // 40 x 10 cells of 8 x 16

class AltScreenElementTest : public ::testing::Test {
 protected:
  // DECSET 1049 switches the model to its alternate screen before a test body runs.
  AltScreenElementTest() : context(testing::forty_by_ten_context(/*focused=*/true)) {
    fixture.feed("\x1b[?1049h");
  }

  // Builds a new element from the current context, so a field changed by a test has no effect on
  // events until the next call.
  void frame() {
    harness.frame(
        vuvodo::boxed(AltScreenElement(fixture.model, context, settings, layouts.sender())),
        kAltWindow);
  }
  vuvodo::EventDispatchResult send(vuvodo::DispatchedEvent event) {
    return harness.send(std::move(event));
  }
  // Reads the bits afresh under the model's lock, so they include modes fed after the last frame.
  uint32_t mode() { return fixture.model->lock()->alt_screen().grid_handler().mode(); }

  testing::ModelFixture fixture;
  TerminalViewRenderContext context;
  settings::Settings settings = testing::test_settings();
  ScreenLayoutChannel layouts;
  vuvodo::testing::FrameHarness harness{nullptr, InstalledFonts::get().cache};
};

ev::KeyDown key(std::string name, std::string chars = "", bool meta = false) {
  vuvodo::Keystroke keystroke;
  keystroke.key = std::move(name);
  keystroke.meta = meta;
  return ev::KeyDown{keystroke, std::move(chars), {}, false};
}

// Meta+b carries the typed text "b" and still has to come out as ESC b, which shows that the
// encoders are asked before the text is used.
TEST_F(AltScreenElementTest, KeysGoThroughTheEncodersThenAsTypedCharacters) {
  frame();
  struct Case {
    ev::KeyDown key;
    std::string bytes;
  };
  // The last byte string is split in two because a \x escape takes in all the hex digits that
  // follow: written together, \x1bb would be one character.
  const Case cases[] = {
      {key("f5"), "\x1b[15~"},
      {key("up"), "\x1b[A"},
      {key("b", "b", true),
       "\x1b"
       "b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(actions_of<ta::ControlSequence>(send(c.key)),
              (std::vector<ta::ControlSequence>{{c.bytes}}))
        << c.key.keystroke.key;
  }
  EXPECT_EQ(actions_of<ta::KeyDown>(send(key("x", "x"))), (std::vector<ta::KeyDown>{{"x"}}));
  // Without focus the same key must yield no terminal action at all.
  context.is_focused = false;
  frame();
  EXPECT_TRUE(terminal_actions(send(key("x", "x"))).empty());
}

// Laying out the frame is what sends the report, so take() has something to return after frame()
// alone.
TEST_F(AltScreenElementTest, TheLayoutReportIsTheHeightAlone) {
  frame();
  auto layout = layouts.take();
  ASSERT_TRUE(layout);
  EXPECT_EQ(std::get<AltScreenLayout>(layout->screen).height, kAltWindow.y);
}

struct MouseCase {
  const char* name;
  const char* modes;
  // The press and release as the program reads them; empty when nothing is reported.
  std::string press;
  std::string release;
};
// GoogleTest prints a failing parameter with this operator, so the case's name appears.
std::ostream& operator<<(std::ostream& out, const MouseCase& c) { return out << c.name; }

class AltScreenMouseTest : public AltScreenElementTest,
                           public ::testing::WithParamInterface<MouseCase> {};

// The position {28, 40} over 8 by 16 cells gives 28 / 8 = 3.5 and 40 / 16 = 2.5, hence column 3
// and row 2.
TEST_P(AltScreenMouseTest, ReportsFollowTheModeAndEncodingTheProgramAskedFor) {
  fixture.feed(GetParam().modes);
  // Press and release go to the same element, so the flag has to be set before the frame for the
  // release to end a selection.
  context.is_selecting = true;
  frame();
  // Column 3, row 2 (1-based 4 and 3).
  auto down = terminal_actions(send(ev::LeftMouseDown{{28, 40}, false, false, 1}));
  auto up = terminal_actions(send(ev::LeftMouseUp{{28, 40}}));
  // Returns an empty string when there is no mouse action and "?" when there is one that has no
  // encoding, so the two cannot be confused.
  auto report_of = [&](const std::vector<TerminalAction>& actions) -> std::string {
    for (const auto& action : actions) {
      if (const auto* mouse = std::get_if<ta::AltMouseAction>(&action)) {
        return mouse->state.to_escape_sequence(mode(), 0).value_or("?");
      }
    }
    return "";
  };
  EXPECT_EQ(report_of(down), GetParam().press);
  EXPECT_EQ(report_of(up), GetParam().release);
  // A click is either reported or used for selection, so an empty expected press means that the
  // selection actions must appear.
  const bool selects = GetParam().press.empty();
  bool began = false;
  for (const auto& action : down) {
    if (const auto* select = std::get_if<ta::AltSelect>(&action)) {
      began = std::holds_alternative<SelectBegin<Point>>(select->action);
      EXPECT_EQ(std::get<SelectBegin<Point>>(select->action).point, at(2, 3));
    }
  }
  EXPECT_EQ(began, selects);
  bool ended = false;
  for (const auto& action : up) {
    if (const auto* select = std::get_if<ta::AltSelect>(&action)) {
      ended = std::holds_alternative<SelectEnd>(select->action);
    }
  }
  EXPECT_EQ(ended, selects);

  // Two equal wheel events are sent: the first is checked for a report, the second for AltScroll,
  // and just one of the two kinds may occur in a given mode.
  auto wheel = terminal_actions(send(ev::ScrollWheel{{28, 40}, {0, 2}, false}));
  EXPECT_EQ(actions_of<ta::AltScroll>(send(ev::ScrollWheel{{28, 40}, {0, 2}, false})).size(),
            selects ? 1u : 0u);
  EXPECT_EQ(report_of(wheel).empty(), selects);
}

// The older encoding adds 32 to each value: button 0 is a space, column 4 is '$' (36), row 3 is
// '#' (35), and a release is sent as button 3, also '#'. SGR writes decimals and marks the release
// with a final 'm'. Mode 1006 chooses only the encoding, so alone it turns no reports on.
INSTANTIATE_TEST_SUITE_P(
    Modes, AltScreenMouseTest,
    ::testing::Values(MouseCase{"none", "", "", ""},
                      MouseCase{"normal", "\x1b[?1000h", "\x1b[M $#", "\x1b[M#$#"},
                      MouseCase{"sgr", "\x1b[?1000h\x1b[?1006h", "\x1b[<0;4;3M", "\x1b[<0;4;3m"},
                      MouseCase{"sgr_encoding_alone", "\x1b[?1006h", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Mode 1000 covers presses and releases, while 1002 adds motion with a button held. Under 1000 the
// drag must yield nothing, not even a selection update, although is_selecting is set.
TEST_F(AltScreenElementTest, DragsAreReportedOnlyInTheMotionModes) {
  context.is_selecting = true;
  fixture.feed("\x1b[?1000h");
  frame();
  auto drag = terminal_actions(send(ev::LeftMouseDragged{{28, 40}}));
  EXPECT_TRUE(drag.empty());
  fixture.feed("\x1b[?1002h");
  frame();
  drag = terminal_actions(send(ev::LeftMouseDragged{{28, 40}}));
  ASSERT_EQ(drag.size(), 1u);
  EXPECT_EQ(std::get<ta::AltMouseAction>(drag[0]).state.button, MouseButton::LeftDrag);
}

TEST_F(AltScreenElementTest, PositionsOutsideTheGridAreClampedToItsLastCell) {
  fixture.feed("\x1b[?1000h\x1b[?1006h");
  frame();
  // Past the right edge and below the last line, still inside the element's bounds when the
  // pane is taller than the grid.
  auto actions = actions_of<ta::AltMouseAction>(send(ev::LeftMouseDown{{319, 159}}));
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].state.point, at(9, 39));
}

// Bash reads \x0d as a control character only inside $'...', whereas fish reads it unquoted, so
// the same name is written in two ways.
TEST_F(AltScreenElementTest, DroppedFilesAreQuotedForThePanesShell) {
  frame();
  EXPECT_EQ(actions_of<ta::TypedCharacters>(send(ev::DragAndDropFiles{{"a b;c\r"}})),
            (std::vector<ta::TypedCharacters>{{"a\\ b\\;c$'\\x0d'"}}));
  context.line_shell = base::ShellKind::Fish;
  frame();
  EXPECT_EQ(actions_of<ta::TypedCharacters>(send(ev::DragAndDropFiles{{"a b;c\r"}})),
            (std::vector<ta::TypedCharacters>{{"a\\ b\\;c\\x0d"}}));
}

}  // namespace
}  // namespace vorn::terminal
