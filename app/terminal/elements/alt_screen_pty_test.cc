// A program on a real PTY asks for mouse reports and prints every byte it reads; the element's
// actions are carried out as the view does (reports encoded and written to the program).

#include <gtest/gtest.h>

#include <string>

#include "app/terminal/elements/alt_screen_element.h"
#include "app/terminal/elements/view_test_support.h"
#include "app/terminal/model/grid/test_points.h"
#include "ui/elements/element_test_support.h"

namespace vorn::terminal {
namespace {

using testing::at;
using testing::InstalledFonts;
using testing::terminal_actions;
using vuvodo::Vector2F;
namespace ev = vuvodo::event;
namespace ta = terminal_action;

// The PTY and the session's SizeInfo are given the same pixel size, so program, model and element
// agree on where a cell lies.
constexpr Vector2F kPtyWindow{640, 384};  // 80 x 24 cells of 8 x 16

// The modes are pasted into a single-quoted printf format, so they must be spelled with backslash
// escapes for printf to expand and must hold no apostrophe.
tty::Pty spawn_echoing_program(const std::string& modes) {
  // Raw mode without echo hands over bytes without waiting for a newline and keeps the reports
  // themselves off the screen. LC_ALL=C makes read take one byte at a time, the empty IFS keeps
  // the space that stands for button 0, and -d '' lets a newline through as data. The leading
  // apostrophe in the last printf argument makes %d print the character's code.
  const std::string script = "printf '\\033[?1049h" + modes +
                             "READY'; stty raw -echo; export LC_ALL=C;"
                             "while IFS= read -r -s -n1 -d '' c; do printf '[%d]' \"'$c\"; done";
  // The two flags keep bash from running startup files, whose output could land on the screen
  // under test.
  tty::ChildCommand command{"/bin/bash",
                            {"--noprofile", "--norc", "-c", script},
                            {"PATH=/usr/bin:/bin", "TERM=xterm-256color"},
                            std::nullopt};
  auto pty = tty::Pty::spawn(command, {24, 80, 640, 384});
  EXPECT_TRUE(pty.has_value());
  return std::move(*pty);
}

// Reads from the first line after the history to the last cell. Newlines are dropped so that
// output wrapped at column 80 can be searched as one string: in the sgr case READY and two reports
// of 36 characters take 77 columns, and the wheel's report runs onto the next line.
std::string screen_text(const TerminalModel& model) {
  const GridHandler& screen = model.alt_screen().grid_handler();
  const Grid& grid = screen.grid();
  std::string text = screen.bounds_to_string(at(grid.history_size(), 0),
                                             at(grid.total_lines() - 1, grid.columns() - 1), false);
  std::erase(text, '\n');
  return text;
}

// The bytes of a report as the program prints them.
std::string as_printed(std::string_view bytes) {
  std::string out;
  // The cast keeps a byte above 127 from printing as a negative number where char is signed.
  for (char c : bytes) out += "[" + std::to_string(static_cast<unsigned char>(c)) + "]";
  return out;
}

// The modes are text for the shell's printf, while click and wheel hold the raw bytes that the
// program should read.
struct ProgramCase {
  const char* name;
  const char* modes;
  std::string click;  // press and release
  std::string wheel;
};
std::ostream& operator<<(std::ostream& out, const ProgramCase& c) { return out << c.name; }

// The session feeds the program's output into the model, and act() closes the loop by sending
// encoded reports back to the program.
class AltScreenPtyTest : public ::testing::TestWithParam<ProgramCase> {
 protected:
  void SetUp() override {
    context.size_info.cell_width = 8;
    context.size_info.cell_height = 16;
    context.size_info.width = kPtyWindow.x;
    context.size_info.height = kPtyWindow.y;
    context.is_focused = true;
    session.start(spawn_echoing_program(GetParam().modes), {});
    // The modes are printed ahead of READY, so once that word is on the screen the model has
    // already taken them in. A click handled earlier could be treated as a selection.
    ASSERT_TRUE(session.wait_model([](const TerminalModel& model) {
      return model.alt_screen_active() && screen_text(model).find("READY") != std::string::npos;
    }));
  }

  // Sends the event and carries out its actions as the view does; returns them.
  std::vector<TerminalAction> act(vuvodo::DispatchedEvent event) {
    // A new element for each event picks up the current context.
    harness.frame(
        vuvodo::boxed(AltScreenElement(session.model, context, settings, layouts.sender())),
        kPtyWindow);
    auto actions = terminal_actions(harness.send(std::move(event)));
    for (const auto& action : actions) {
      if (const auto* mouse = std::get_if<ta::AltMouseAction>(&action)) {
        // The guard is a temporary that ends with this statement, so the model is unlocked again
        // before anything is sent to the session.
        const uint32_t mode = session.model->lock()->alt_screen().grid_handler().mode();
        if (auto bytes = mouse->state.to_escape_sequence(mode, 0)) {
          session.send(message::Input{*bytes});
        }
      }
    }
    return actions;
  }

  testing::TestSession session{SizeInfo{8, 16, 24, 80, 640, 384}};
  TerminalViewRenderContext context;
  settings::Settings settings = testing::test_settings();
  ScreenLayoutChannel layouts;
  vuvodo::testing::FrameHarness harness{nullptr, InstalledFonts::get().cache};
};

// The click and the wheel are compared as one joined string, which also checks their order and
// that no other byte arrives between them.
TEST_P(AltScreenPtyTest, TheProgramReadsTheReportsItAskedFor) {
  const ProgramCase& program = GetParam();
  // Column 3, row 2: 1-based 4 and 3.
  act(ev::LeftMouseDown{{28, 40}, false, false, 1});
  act(ev::LeftMouseUp{{28, 40}});
  act(ev::ScrollWheel{{28, 40}, {0, 0.5f}, false});
  const std::string expected = as_printed(program.click) + as_printed(program.wheel);
  // The program answers through the PTY in its own time, so the test waits for the text instead of
  // reading the screen once.
  EXPECT_TRUE(session.wait_model([&](const TerminalModel& model) {
    return screen_text(model).find(expected) != std::string::npos;
  })) << screen_text(*session.model->lock());
}

// The older encoding adds 32 to each value, so wheel-up, button 64, becomes 96, a backquote,
// followed by '$' for column 4 and '#' for row 3. SGR sends 64;4;3 in decimals.
INSTANTIATE_TEST_SUITE_P(
    Modes, AltScreenPtyTest,
    ::testing::Values(ProgramCase{"normal", "\\033[?1000h", "\x1b[M $#\x1b[M#$#", "\x1b[M`$#"},
                      ProgramCase{"sgr", "\\033[?1000h\\033[?1006h", "\x1b[<0;4;3M\x1b[<0;4;3m",
                                  "\x1b[<64;4;3M"}),
    [](const auto& info) { return std::string(info.param.name); });

// Kept as a suite of its own because an empty expected string would be found on any screen, so the
// report test would prove nothing here.
class AltScreenWithoutMouseModeTest : public AltScreenPtyTest {};

TEST_P(AltScreenWithoutMouseModeTest, ADragMakesASelectionAndNothingIsReported) {
  // The test carries out only mouse reports, so the selecting state that a drag depends on is set
  // by hand.
  context.is_selecting = true;
  auto down = act(ev::LeftMouseDown{{28, 40}, false, false, 1});
  auto drag = act(ev::LeftMouseDragged{{60, 72}});
  // The pointer returned points into the vector passed in, which must outlive it.
  auto select_of = [](const std::vector<TerminalAction>& actions) -> const ta::AltSelect* {
    for (const auto& action : actions) {
      if (const auto* select = std::get_if<ta::AltSelect>(&action)) return select;
    }
    return nullptr;
  };
  ASSERT_TRUE(select_of(down));
  EXPECT_EQ(std::get<SelectBegin<Point>>(select_of(down)->action).point, at(2, 3));
  ASSERT_TRUE(select_of(drag));
  // 60 / 8 = 7.5 and 72 / 16 = 4.5 give column 7 and row 4.
  EXPECT_EQ(std::get<SelectUpdate<Point>>(select_of(drag)->action).point, at(4, 7));
  for (const auto& actions : {down, drag}) {
    for (const auto& action : actions)
      EXPECT_FALSE(std::holds_alternative<ta::AltMouseAction>(action));
  }
}

INSTANTIATE_TEST_SUITE_P(NoMode, AltScreenWithoutMouseModeTest,
                         ::testing::Values(ProgramCase{"none", "", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorn::terminal
