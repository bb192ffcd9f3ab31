/*
 * Replays recorded sessions of ls, vim and htop from testdata and checks the resulting text,
 * colours, cursor and modes. The expected values belong to those exact recordings and to a screen
 * of 24 lines by 80 columns, so a new recording or another size needs new values.
 */
#include "tools/vtreplay/replay_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/terminal/model/grid/test_points.h"
#include "base/test_source_dir.h"

namespace vorn::terminal::replay {
namespace {

using testing::at;
using testing::on_screen;

// A file that cannot be opened gives an empty string and no error; replay() is where that is
// noticed.
std::string read_capture(const std::string& name) {
  std::ifstream file(base::test_source_dir() / "tools/vtreplay/testdata" / name, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

ReplayScreen replay(const std::string& name) {
  // The numbers are cell width, cell height, lines and columns, followed by the history limit.
  ReplayScreen screen(SizeInfo{8, 16, 24, 80}, 10000);
  std::string bytes = read_capture(name);
  EXPECT_FALSE(bytes.empty()) << name;
  screen.feed(bytes);
  return screen;
}

TEST(CapturedSessions, LsWithColours) {
  auto screen = replay("ls_color.bytes");
  auto lines = screen_text(screen.active().grid());
  EXPECT_EQ(lines[0], "README.md  docs  link  notes.txt  run.sh  src");
  EXPECT_EQ(lines[2], "docs/");
  EXPECT_EQ(lines[6], "src/");
  const Grid& grid = screen.active().grid();
  // "README.md" takes columns 0 to 8 and two blanks follow, so "docs" starts at column 11.
  EXPECT_EQ(grid.visible_row(VisibleLine(0))[11].fg, Color(NamedColor::Blue));  // "docs", bold blue
  EXPECT_TRUE(grid.visible_row(VisibleLine(0))[11].has(cell_flags::kBold));
  EXPECT_EQ(grid.visible_row(VisibleLine(0))[0].fg, Color(NamedColor::Foreground));
  EXPECT_EQ(grid.visible_row(VisibleLine(2))[4].fg,
            Color(NamedColor::Foreground));  // the "/" after reset
  EXPECT_EQ(grid.cursor.point, on_screen(7, 0));
}

TEST(CapturedSessions, VimShowingAFile) {
  auto screen = replay("vim_file.bytes");
  ASSERT_TRUE(screen.alt_active());
  auto lines = screen_text(screen.active().grid());
  EXPECT_EQ(lines[0], "first line");
  EXPECT_EQ(lines[1], "        indented with a tab");
  // The three wide characters take two columns each but stand here without gaps, and the accent
  // stays a code point of its own after the "e".
  EXPECT_EQ(lines[2], "wide: 日本語 and e\u0301 combined");
  // The file has three lines, and the last two rows hold the status line and the message, which
  // leaves rows 3 to 21 for vim's filler.
  for (size_t i = 3; i < 22; ++i) EXPECT_EQ(lines[i], "~") << i;
  EXPECT_TRUE(lines[22].starts_with("file.txt ")) << lines[22];
  EXPECT_TRUE(lines[22].ends_with("1,1            All")) << lines[22];
  EXPECT_EQ(lines[23], "\"file.txt\" 3L, 65B");
  const Grid& grid = screen.active().grid();
  EXPECT_TRUE(grid.visible_row(VisibleLine(22))[0].has(cell_flags::kReverse));
  EXPECT_EQ(grid.visible_row(VisibleLine(5))[0].fg, Color(NamedColor::BrightBlue));
  EXPECT_EQ(grid.cursor.point, on_screen(0, 0));
  EXPECT_TRUE(screen.active().has_mode(term_mode::kShowCursor));
  EXPECT_TRUE(screen.active().has_mode(term_mode::kBracketedPaste));
  // vim asked where the cursor was and which terminal this is.
  EXPECT_NE(screen.replies().find("\x1b[>0;95;0c"), std::string::npos);
  // The primary screen was kept as it was.
  EXPECT_EQ(screen_text(screen.primary().grid())[0], "");
}

TEST(CapturedSessions, HtopFrame) {
  auto screen = replay("htop.bytes");
  ASSERT_TRUE(screen.alt_active());
  auto lines = screen_text(screen.active().grid());
  EXPECT_NE(lines[1].find("0["), std::string::npos) << lines[1];
  EXPECT_NE(lines[5].find("Mem["), std::string::npos) << lines[5];
  EXPECT_NE(lines[6].find("Load average:"), std::string::npos) << lines[6];
  EXPECT_TRUE(lines[10].starts_with("  PID USER       PRI  NI  VIRT   RES   SHR S  CPU%"))
      << lines[10];
  EXPECT_EQ(lines[23],
            "F1Help  F2Setup F3SearchF4FilterF5Tree  F6SortByF7Nice -F8Nice +F9Kill  F10Quit");
  const Grid& grid = screen.active().grid();
  // The column header is drawn in reverse video on a coloured background; the key names too.
  EXPECT_NE(grid.visible_row(VisibleLine(10))[2].bg, Color(NamedColor::Background));
  // In "F1Help", column 0 belongs to the key name and column 2 to its label.
  EXPECT_NE(grid.visible_row(VisibleLine(23))[0].fg, grid.visible_row(VisibleLine(23))[2].fg);
  EXPECT_FALSE(screen.active().has_mode(term_mode::kShowCursor));
}

TEST(CapturedSessions, ResizingReflowsThePrimaryScreenOnly) {
  auto ls = replay("ls_color.bytes");
  ls.resize(SizeInfo{8, 16, 24, 30});
  // The line is 45 characters long, so at 30 columns it fills one row and 15 cells of the next.
  // Reading from the first row to the last column of the last row must give it back without a line
  // break, which shows that the wrap is remembered.
  std::string all =
      ls.active().bounds_to_string(at(0, 0), at(ls.active().grid().total_lines() - 1, 29), false);
  EXPECT_EQ(all.substr(0, all.find('\n')), "README.md  docs  link  notes.txt  run.sh  src");

  auto vim = replay("vim_file.bytes");
  vim.resize(SizeInfo{8, 16, 10, 20});
  auto lines = screen_text(vim.active().grid());
  // Exactly 20 columns: 6 for "wide: ", 6 for the three wide characters, 5 for " and ", 1 for the
  // accented "e", 1 for the blank and 1 for "c".
  EXPECT_EQ(lines[2], "wide: 日本語 and e\u0301 c");  // cut, not re-wrapped
  EXPECT_EQ(lines[3], "~");
  // Going from 24 lines to 10 drops rows, and none of them may turn into history on the alternate
  // screen.
  EXPECT_EQ(vim.active().grid().history_size(), 0u);
}

}  // namespace
}  // namespace vorn::terminal::replay
