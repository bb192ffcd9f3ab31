// The block list painted over real shells on real PTYs: what the scene holds for coloured,
// styled, wide and combining output, failed and interrupted commands, and dropped files.

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "app/terminal/elements/block_list_element.h"
#include "app/terminal/elements/view_test_support.h"
#include "app/terminal/tty/shell_test_support.h"
#include "base/test_temp_dir.h"
#include "tests/e2e/terminal_view_driver.h"
#include "ui/elements/element_test_support.h"
#include "ui/scene/scene_dump.h"

namespace vorn::e2e {
namespace {

using terminal::BlockIndex;
using terminal::TerminalModel;
using vuvodo::Vector2F;

// Runs commands in zsh and bash, paints the resulting block list into a scene, and looks for
// colours and rectangles in the scene's text dump. SetUp brings the shell to its first prompt and
// fills the render context; paint() then builds a new element over the live model in the same
// harness. The PTY, the session's SizeInfo, the context and this window have to agree on the grid,
// or the pixel positions worked out in the tests would be off. The dropped file goes the other
// way, from an event on the painted element to a command in the shell.
constexpr Vector2F kWindow{640, 384};  // 80 x 24 cells of 8 x 16

struct PaintShell {
  std::string name;
  std::string path;
  std::string rc_file;
  std::string rc_text;
};

const PaintShell kShells[] = {
    {"zsh", "/bin/zsh", ".zshrc", "PROMPT='vorn-prompt> '\n"},
    {"bash", "/bin/bash", ".bashrc", "PS1='vorn-prompt> '\n"},
};

// Lets gtest name the shell in a failure instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const PaintShell& shell) { return out << shell.name; }

class TerminalPaintingTest : public ::testing::TestWithParam<PaintShell> {
 protected:
  void SetUp() override {
    home_.write(GetParam().rc_file, GetParam().rc_text);
    auto started = start_shell_session(session_, home_.path(), GetParam().path, {24, 80, 640, 384});
    ASSERT_TRUE(started.has_value()) << started.error().to_string();
    driver_.watch_pty(started->master_fd);
    ASSERT_TRUE(driver_.wait_init_shell());
    ASSERT_TRUE(driver_.wait_bootstrapped());
    ASSERT_TRUE(wait_first_prompt(session_));
    // The context is separate from the session's SizeInfo and has to repeat it: 640 / 8 = 80
    // columns and 384 / 16 = 24 lines.
    context_.size_info.cell_width = 8;
    context_.size_info.cell_height = 16;
    context_.size_info.columns = 80;
    context_.size_info.lines = 24;
    context_.size_info.width = kWindow.x;
    context_.size_info.height = kWindow.y;
    context_.is_focused = true;
  }

  vuvodo::SharedScene paint() {
    return harness_.frame(
        vuvodo::boxed(terminal::BlockListElement(session_.model, context_, {}, settings_, nullptr,
                                                 nullptr, layouts_.sender())),
        kWindow);
  }
  size_t block_count() { return session_.model->lock()->block_list().blocks().size(); }
  // The index of the last finished block.
  BlockIndex last_finished() { return BlockIndex{block_count() - 2}; }
  // Lines from the list's top to a block, in pixels from the element's top.
  float block_top_px(BlockIndex index) {
    auto model = session_.model->lock();
    const auto& blocks = model->block_list();
    const float total = blocks.block_heights().summary().height;
    const float empty = std::max(0.0f, 24 - total);
    const float top = std::max(0.0f, total - 24);
    return (blocks.block_top(index) - top + empty) * 16;
  }
  // Returns whole dump lines, so the size counts the drawn items and the text can be searched
  // further.
  static std::vector<std::string> lines_with(const std::string& dump, std::string_view part) {
    std::vector<std::string> out;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) {
      if (line.find(part) != std::string::npos) out.push_back(line);
    }
    return out;
  }
  // Comes from the theme at full alpha, unlike the output text's red, which is drawn at alpha cc.
  base::ColorU red_of_theme() const {
    const auto& red = settings_.theme.terminal_colors.normal.red;
    return {red.r, red.g, red.b, 255};
  }
  static std::string hex(base::ColorU c) {
    // Two hex digits a channel, alpha last: {255, 0, 0, 204} gives "#ff0000cc".
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a);
  }

  base::TempDir home_;
  terminal::testing::TestSession session_{terminal::SizeInfo{8, 16, 24, 80, 640, 384}};
  TerminalViewDriver driver_{session_};
  terminal::TerminalViewRenderContext context_;
  settings::Settings settings_ = terminal::testing::test_settings();
  terminal::ScreenLayoutChannel layouts_;
  vuvodo::testing::FrameHarness harness_{nullptr, terminal::testing::InstalledFonts::get().cache};
};

TEST_P(TerminalPaintingTest, StyledWideAndCombiningOutput) {
  // The doubled backslashes reach the shell as text, and its printf makes the escapes and UTF-8
  // bytes. So the colours are in the output and not in the typed command.
  ASSERT_TRUE(
      driver_.run("printf '\\e[31mred\\e[0m \\e[1;4mbu\\e[0m \\xe6\\xbc\\xa2 e\\xcc\\x81\\n'"));
  const std::string dump = vuvodo::dump_scene(*paint());
  const BlockIndex block = last_finished();
  // Output text is drawn at alpha 204 (cc): red for "red", then the bold underlined pair with
  // its two underline bars, the wide character and the e (its combining mark is not painted).
  const auto palette = session_.model->lock()->colors();
  base::ColorU red = palette[terminal::NamedColor::Red];
  red.a = 0xcc;
  // One dump line for each glyph: r, e and d.
  EXPECT_EQ(lines_with(dump, "color " + hex(red)).size(), 3u) << dump;
  base::ColorU fg = palette[terminal::NamedColor::Foreground];
  fg.a = 0xcc;
  const auto bars = lines_with(dump, "background " + hex(fg));
  EXPECT_EQ(bars.size(), 2u) << dump;
  auto model = session_.model->lock();
  const auto& output = model->block_list().blocks()[block.value]->output_grid.grid();
  const auto& row = output.absolute_row(terminal::AbsoluteRow(0));
  // Columns: "red" is 0 to 2, "bu" 4 and 5, the wide character takes 7 and 8, and the e follows a
  // space at 10.
  EXPECT_TRUE(row[7].has(terminal::cell_flags::kWide));
  EXPECT_EQ(row[10].c, U'e');
  // The combining mark has no column of its own; the row keeps it beside cell 10.
  EXPECT_FALSE(row.zero_width(10).empty());
}

TEST_P(TerminalPaintingTest, FailedAndInterruptedCommands) {
  ASSERT_TRUE(driver_.run("false"));
  ASSERT_TRUE(driver_.write_command("sleep 30"));
  // Sent any earlier, ctrl-C would reach the line editor and drop the line instead of interrupting
  // a command.
  ASSERT_TRUE(session_.wait_model([](const TerminalModel& model) {
    return model.block_list().active_block().state() == terminal::BlockState::Executing;
  }));
  // The shell reports a command just before running it, so `sleep` may not have the terminal yet.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  driver_.write("\x03");
  // Passes over completed blocks that are not the user's. A timeout ends the loop too, and the
  // wait below then decides.
  while (auto completed = session_.wait_for<terminal::event::BlockCompleted>()) {
    if (std::holds_alternative<terminal::event::UserBlockCompleted>(completed->block_type)) break;
  }
  ASSERT_TRUE(session_.wait_model([](const TerminalModel& model) {
    const auto& blocks = model.block_list().blocks();
    // 130 is 128 plus SIGINT's number, 2. The size test guards the subtraction.
    return blocks.size() >= 2 && blocks[blocks.size() - 2]->exit_code() == 130;
  }));
  const std::string dump = vuvodo::dump_scene(*paint());
  // One bar, on `false`'s block.
  const auto bars = lines_with(dump, "background " + hex(red_of_theme()));
  ASSERT_EQ(bars.size(), 1u) << dump;
  // From the end: the active block, then `sleep`, then `false`.
  const float false_top = block_top_px(BlockIndex{block_count() - 3});
  // The bar starts at the left edge and is 5 pixels wide. The g format writes 272.0 as "272", as
  // the dump does.
  EXPECT_NE(bars[0].find(fmt::format("rect (0, {:g})-(5, ", false_top)), std::string::npos)
      << bars[0] << "\n"
      << dump;

  // A short list sits on the bottom edge: the active block ends there.
  auto model = session_.model->lock();
  const float total = model->block_list().block_heights().summary().height;
  ASSERT_LT(total, 24);
}

TEST_P(TerminalPaintingTest, ADroppedFileArrivesQuoted) {
  // Unquoted, the space would split the name into two arguments and the semicolon would start a
  // second command, `c`.
  home_.write("a b;c", "dropped\n");
  // The drop needs a painted element to land on.
  paint();
  auto typed = terminal::testing::actions_of<terminal::terminal_action::TypedCharacters>(
      harness_.send(vuvodo::event::DragAndDropFiles{{(home_.path() / "a b;c").string()}}));
  ASSERT_EQ(typed.size(), 1u);
  auto completed = driver_.run("cat " + typed[0].chars);
  ASSERT_TRUE(completed);
  EXPECT_NE(completed->output_tail.find("dropped"), std::string::npos) << completed->output_tail;
  // The sign of the shell having tried to run `c` as a command.
  EXPECT_EQ(completed->output_tail.find("not found"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Shells, TerminalPaintingTest, ::testing::ValuesIn(kShells),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vorn::e2e
