/*
 * Checks where input ends up: as bytes on the channel to the shell, as text in the input, or as a
 * change to the view alone. Each test puts a fixture into a session state, acts on the view and
 * then reads the channel, the input or the view's state. Pastes are read asynchronously, so their
 * tests wait for the expected text, bytes or notification. Reading the written messages also takes
 * them off the channel, so later checks in a test see only what came since.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "app/terminal/view/terminal_view_test_support.h"

namespace vorn::terminal::testing {
namespace {

namespace a = terminal_action;

using State = SessionState;

// One row of the table: the input is applied to a view in the given state, and empty bytes mean
// that no message at all may be sent.
struct ByteCase {
  const char* name;
  State state;
  std::function<void(TerminalView&, TerminalView::Cx&)> input;
  std::string bytes;
};

class TerminalViewInputTest : public ::testing::Test, public TerminalViewFixture {};

auto act_with(TerminalAction action) {
  // The action is captured by value because the returned callable runs later, after the argument
  // is gone.
  return [action](TerminalView& view, TerminalView::Cx& cx) { view.handle_action(action, cx); };
}
auto sequence(std::string suffix) {
  return
      [suffix](TerminalView& view, TerminalView::Cx& cx) { view.user_input_sequence(suffix, cx); };
}

TEST_F(TerminalViewInputTest, BytesByStateAndKey) {
  // The same key appears under several states because the state decides its target. Ctrl-D, for
  // example, sends one byte to a running command or a full-screen program and nothing at the
  // prompt or during the bootstrap, even though that bootstrap state has a command running.
  const ByteCase cases[] = {
      {"left at the prompt", State::Prompt, sequence("D"), ""},
      {"left while running", State::Running, sequence("D"), "\x1b[D"},
      {"left in application cursor mode", State::RunningAppCursor, sequence("D"), "\x1bOD"},
      {"home while running", State::Running, sequence("H"), "\x1b[H"},
      {"insert", State::Running, act_with(a::ControlSequence{"\x1b[2~"}), "\x1b[2~"},
      {"delete", State::Running, act_with(a::ControlSequence{"\x1b[3~"}), "\x1b[3~"},
      {"backspace while running", State::Running, act_with(a::ControlSequence{"\x7f"}), "\x7f"},
      {"backspace at the prompt", State::Prompt, act_with(a::ControlSequence{"\x7f"}), ""},
      {"numpad enter", State::Running, act_with(a::KeyDown{"\r"}), "\r"},
      {"page up while running", State::Running, act_with(a::PageUp{}), "\x1b[5~"},
      {"page down while running", State::Running, act_with(a::PageDown{}), "\x1b[6~"},
      {"page up at the prompt scrolls the blocks", State::Prompt, act_with(a::PageUp{}), ""},
      {"enter at the prompt", State::Prompt, act_with(a::KeyDown{"\r"}), ""},
      {"typed while running", State::Running, act_with(a::TypedCharacters{"é!"}), "é!"},
      {"typed at the prompt goes to the input", State::Prompt, act_with(a::TypedCharacters{"ls"}),
       ""},
      {"typed during the bootstrap goes to the input", State::BootstrappingRunning,
       act_with(a::TypedCharacters{"e"}), ""},
      {"ctrl-d at the prompt", State::Prompt, act_with(a::CtrlD{}), ""},
      {"ctrl-d while running", State::Running, act_with(a::CtrlD{}), "\x04"},
      {"ctrl-d during the bootstrap", State::BootstrappingRunning, act_with(a::CtrlD{}), ""},
      {"ctrl-d on the alternate screen", State::AltScreen, act_with(a::CtrlD{}), "\x04"},
      {"empty write", State::Running,
       [](TerminalView& view, TerminalView::Cx& cx) { view.write_to_pty("", cx); }, ""},
  };
  for (const auto& c : cases) {
    // Every row gets a new fixture, so no selection, mode or unread message carries over from the
    // row before.
    TerminalViewFixture fixture;
    fixture.enter(c.state);
    fixture.open();
    fixture.update(c.input);
    const std::vector<std::string> messages = fixture.written();
    if (c.bytes.empty()) {
      EXPECT_TRUE(messages.empty()) << c.name;
    } else {
      // Comparing with a one-element list also checks that the bytes arrive as a single message,
      // not split over several.
      EXPECT_EQ(messages, std::vector<std::string>{c.bytes}) << c.name;
    }
  }
}

TEST_F(TerminalViewInputTest, CtrlDMarksTheModel) {
  enter(State::Running);
  open();
  act(a::CtrlD{});
  // The mark is separate from the byte: ctrl_d sets it on the model after queuing the write.
  EXPECT_TRUE(model->lock()->ctrl_d_sent());
}

TEST_F(TerminalViewInputTest, EscapeDismissesATooltipBeforeReachingTheShell) {
  enter(State::Running);
  open();
  update([](TerminalView& view, TerminalView::Cx&) {
    // Stands in for the mouse resting on a link, which gives the first Escape something to
    // dismiss.
    view.set_hovered_link(WithinModel<PointRange>{});
  });
  act(a::MaybeDismissToolTip{true});
  EXPECT_TRUE(written().empty());
  // The same action now finds nothing to dismiss, so this time the Escape goes to the running
  // command.
  act(a::MaybeDismissToolTip{true});
  EXPECT_EQ(written(), std::vector<std::string>{"\x1b"});
}

TEST_F(TerminalViewInputTest, BracketedPasteArrivesAsOnePaste) {
  enter(State::Running);
  // Switches on bracketed paste, the mode in which a program asks for pasted text to be wrapped in
  // start and end markers.
  feed("\x1b[?2004h");
  open();
  platform->set_clipboard(vuvodo::platform::PlainText{"rm x\x1b[201~; echo y"});
  update([](TerminalView& view, TerminalView::Cx& cx) { view.paste(cx); });
  // The pasted text carries an end marker of its own, which would close the paste early and make
  // the rest look typed. Its escape byte is removed, leaving the harmless characters [201~, so the
  // only real end marker is the final one.
  EXPECT_EQ(first_written(), std::vector<std::string>{"\x1b[200~rm x[201~; echo y\x1b[201~"});
}

TEST_F(TerminalViewInputTest, PasteAtThePromptNeverReachesTheShell) {
  bootstrap();
  // The mode is on, yet the input must receive the bare text: the markers are added only on the
  // way to a program.
  feed("\x1b[?2004h");
  open();
  platform->set_clipboard(vuvodo::platform::PlainText{"echo hi"});
  update([](TerminalView& view, TerminalView::Cx& cx) { view.paste(cx); });
  EXPECT_EQ(input_text_becomes("echo hi"), "echo hi");
  EXPECT_TRUE(written().empty());
}

// A middle click away from any link pastes the primary selection where a paste goes.
TEST_F(TerminalViewInputTest, AMiddleClickPastesThePrimarySelection) {
  bootstrap();
  open();
  // The two sources hold different texts, so the result shows which one was read.
  platform->set_clipboard(vuvodo::platform::PlainText{"from the clipboard"});
  platform->set_primary_selection(vuvodo::platform::PlainText{"echo selected"});
  act(a::MiddleClick{{WithinBlock<Point>{Point{}, BlockIndex{0}, GridType::Output}}});
  EXPECT_EQ(input_text_becomes("echo selected"), "echo selected");

  // With a command now running, the same click has to reach the program instead of the input.
  run_command();
  act(a::MiddleClick{{WithinModel<Point>::AltScreen{Point{}}}});
  EXPECT_EQ(first_written(), std::vector<std::string>{"echo selected"});
}

// What the user does while a paste is read follows it, to the program and to the input alike,
// and a second paste among those keys keeps its place too.
TEST_F(TerminalViewInputTest, KeysPressedWhileAPasteIsReadFollowIt) {
  struct Case {
    const char* name;
    State state;
    std::string to_program;
    std::string in_input;
  };
  // Both running states receive everything in order, with the Enter as a carriage return. At the
  // prompt the Enter is missing from the expected text, because keydown_on_terminal does not
  // insert the bytes of a key the shell does not take.
  const Case cases[] = {
      {"running", State::Running, "pasted typed\rpasted!", ""},
      {"alternate screen", State::AltScreen, "pasted typed\rpasted!", ""},
      {"at the prompt", State::Prompt, "", "pasted typedpasted!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TerminalViewFixture fixture;
    fixture.enter(c.state);
    fixture.open();
    fixture.platform->set_clipboard(vuvodo::platform::PlainText{"pasted"});
    // All five actions happen within one update, before the first paste has landed, so the later
    // four have to wait behind it. The exclamation mark then has to wait behind the second paste
    // as well.
    fixture.update([](TerminalView& view, TerminalView::Cx& cx) {
      view.paste(cx);
      view.handle_action(a::TypedCharacters{" typed"}, cx);
      view.handle_action(a::KeyDown{"\r"}, cx);
      view.handle_action(a::Paste{}, cx);
      view.handle_action(a::TypedCharacters{"!"}, cx);
    });
    if (c.to_program.empty()) {
      // Waiting for the text comes first: checking the channel at once would pass before the paste
      // had landed anywhere.
      EXPECT_EQ(fixture.input_text_becomes(c.in_input), c.in_input);
      EXPECT_TRUE(fixture.written().empty());
    } else {
      std::string bytes;
      fixture.platform->run_until(
          [&] { return (bytes += fixture.written_bytes()).size() >= c.to_program.size(); },
          std::chrono::steady_clock::now() + std::chrono::seconds(10));
      EXPECT_EQ(bytes, c.to_program);
    }
  }
}

// With no workspace above the view to show a toast, the desktop says why a paste failed, and
// nothing is inserted or written.
TEST_F(TerminalViewInputTest, APasteThatCannotBeReadIsReported) {
  // Both targets are tried, because the failure is reported before the view looks at where the
  // paste would have gone.
  for (const State state : {State::Prompt, State::Running}) {
    TerminalViewFixture fixture;
    fixture.enter(state);
    fixture.open();
    fixture.platform->fail_clipboard_reads("the clipboard's owner did not answer in time");
    fixture.update([](TerminalView& view, TerminalView::Cx& cx) { view.paste(cx); });
    // The failed read also ends asynchronously, so the notification marks the point from which the
    // empty channel and input mean something.
    fixture.platform->run_until([&] { return !fixture.platform->sent_notifications().empty(); },
                                std::chrono::steady_clock::now() + std::chrono::seconds(10));
    ASSERT_EQ(fixture.platform->sent_notifications().size(), 1u);
    EXPECT_EQ(fixture.platform->sent_notifications()[0].title, "Paste failed");
    EXPECT_EQ(fixture.platform->sent_notifications()[0].body,
              "Nothing was pasted: the clipboard's owner did not answer in time");
    EXPECT_TRUE(fixture.written().empty());
    EXPECT_EQ(fixture.input_text_becomes(""), "");
  }
}

TEST_F(TerminalViewInputTest, InputClearsBlockSelectionAndFollowsTheBottom) {
  enter(State::Running);
  open();
  update([](TerminalView& view, TerminalView::Cx& cx) {
    // Sets up a selection for the key to clear. The key is typed while a command runs, so the
    // clearing happens in write_keys on the way to the shell.
    view.set_selected_blocks(SelectedBlocks({{BlockIndex{0}, BlockIndex{0}}}));
    view.scroll(-1, cx);  // nothing to scroll: stays at the bottom
    view.scroll(1, cx);
  });
  act(a::TypedCharacters{"q"});
  read([](const TerminalView& view) {
    EXPECT_EQ(view.selected_blocks().cardinality(), BlockSelectionCardinality::None);
    EXPECT_EQ(view.scroll_position(), BlockListScrollPosition::follow_bottom());
  });
}

// At the prompt the page keys (and Shift with them) scroll the blocks instead of reaching the
// shell, and a scroll past either end (Shift+Home, Shift+End) stops at it.
TEST_F(TerminalViewInputTest, PageKeysAndScrollsPastTheEndsMoveTheBlocksAtThePrompt) {
  enter(State::Running);
  std::string lines;
  // A hundred lines make the block list taller than the view, which leaves the page key room to
  // move.
  for (int i = 0; i < 100; ++i) lines += "line\r\n";
  feed(lines);
  {
    auto m = model->lock();
    // Finishing the command brings the terminal back to the prompt. While it was still running,
    // page up would have been sent to the program.
    m->block_list_mut().block_finished(BlockFinishedValue{0});
    m->block_list_mut().precmd(PrecmdValue{});
  }
  open();
  auto position = [&] {
    return read([](const TerminalView& view) { return view.scroll_position(); });
  };
  act(a::PageUp{});
  EXPECT_TRUE(written().empty());
  EXPECT_NE(position(), BlockListScrollPosition::follow_bottom());
  act(a::Scroll{1e9f});
  EXPECT_EQ(position(), BlockListScrollPosition::fixed_top(0));
  act(a::Scroll{-1e9f});
  EXPECT_EQ(position(), BlockListScrollPosition::follow_bottom());
}

TEST_F(TerminalViewInputTest, AltScreenWheelCarriesFractions) {
  enter(State::AltScreen);
  open();
  // Less than a whole line sends nothing yet. The fraction is kept, and together with the 0.7 that
  // follows it passes one line and sends one Up key.
  act(a::AltScroll{0.4f});
  EXPECT_TRUE(written().empty());
  act(a::AltScroll{0.7f});
  EXPECT_EQ(written(), std::vector<std::string>{"\x1bOA"});
  // A flood of wheel movement sends at most one key per row of the screen.
  act(a::AltScroll{-1e6f});
  const size_t rows = read([](const TerminalView& view) { return view.size_info().lines; });
  // Each arrow key takes three bytes here (ESC, O and a letter), so the cap of one key per row
  // gives 3 * rows bytes.
  EXPECT_EQ(written_bytes().size(), 3 * rows);
}

TEST_F(TerminalViewInputTest, DisconnectedChannelClosesOnce) {
  enter(State::Running);
  open();
  channel->close();
  // Two keys and a resize each meet the closed channel and report it, yet the view may raise only
  // one Close event.
  act(a::TypedCharacters{"a"});
  act(a::KeyDown{"\r"});
  update([](TerminalView& view, TerminalView::Cx& cx) {
    view.handle_available_size({400, 300}, cx);
  });
  EXPECT_EQ(event_count(TerminalViewEvent(view_event::Close{}).index()), 1u);
}

TEST_F(TerminalViewInputTest, SizeChangesResizeOnceAndFollowTheGeometry) {
  bootstrap();
  open();
  // Opening the view has already queued messages, possibly resizes, so the channel is emptied
  // before counting.
  while (channel->try_recv()) {
  }
  // Read before the next frame, whose layout reports the window's own size.
  app.update([&](vuvodo::MutableAppContext& store) {
    view->update(store, [](TerminalView& terminal, TerminalView::Cx& cx) {
      // The second call repeats the size and returns at the comparison in handle_available_size,
      // so only the first can send a resize.
      terminal.handle_available_size({840, 480}, cx);
      terminal.handle_available_size({840, 480}, cx);
    });
  });
  size_t resizes = 0;
  while (auto message = channel->try_recv()) {
    // Other kinds of message may be queued as well. They are passed over so that the count covers
    // resizes alone.
    if (auto* resize = std::get_if<message::Resize>(&*message)) {
      ++resizes;
      EXPECT_EQ(resize->size.columns, 100u);
      EXPECT_EQ(resize->size.lines, 29u);
    }
  }
  EXPECT_EQ(resizes, 1u);
  // The model has to agree with the size sent to the shell, or the program would lay out its lines
  // for a different width than the one shown.
  EXPECT_EQ(model->lock()->block_list().size().columns, 100u);
}

}  // namespace
}  // namespace vorn::terminal::testing
