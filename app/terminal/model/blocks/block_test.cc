/*
 * Exercises single blocks with no list around them: the tests call precmd, start, preexec and
 * finish in the order a shell causes them, and feed bytes straight into the grid of one section.
 * They then check the state, the height, the events sent to the listener and the record made for
 * storage. Much of the behaviour depends on the bootstrap stage a block is made with, so several
 * tests run the same steps at different stages. Visibility and long running state depend on time,
 * which the tests move through the fixture's scheduler.
 */
#include "app/terminal/model/blocks/block.h"

#include <gtest/gtest.h>

#include "app/terminal/model/blocks/block_test_support.h"
#include "app/terminal/model/blocks/serialized_block.h"
#include "app/terminal/model/grid/test_points.h"
#include "app/terminal/model/vt/processor.h"
#include "app/terminal/model/vt/single_screen_handler.h"

namespace vorn::terminal {
namespace {

using testing::at;
using namespace std::chrono_literals;
using SectionKind = BlockSection::Kind;

// In order: above the prompt, between prompt and command, between command and output, and below
// the output. They add 2.0 to a block that shows all its sections, and each is exact in binary,
// which keeps the boundary checks free of rounding.
constexpr BlockPadding kPadding{0.5f, 0.25f, 0.5f, 0.75f};

struct BlockTest : ::testing::Test {
  // Makes a block for a screen of 24 lines by 80 columns. The 0.9 is the height given to the
  // builtin prompt when honor_ps1 is false, and scroll_limit bounds the rows of history a grid
  // keeps beyond the screen.
  std::unique_ptr<Block> make(BootstrapStage stage, bool honor_ps1 = true, bool show = false,
                              size_t scroll_limit = 10'000) {
    return std::make_unique<Block>(BlockSize{SizeInfo{10, 20, 24, 80}, scroll_limit, kPadding, 0.9f},
                                   f.listener, f.scheduler, stage, show, 0, honor_ps1);
  }
  // Writes to the given grid whatever state the block is in, so the caller has to pick the section
  // that fits the current step. The receiver lasts for one call while the processor is shared by
  // all feeds of a test.
  void feed(BlockGrid& grid, std::string_view bytes) {
    SingleScreenHandler receiver(grid.grid_handler_mut());
    processor.advance(receiver, writer, bytes);
  }
  // A command typed, run and finished after bootstrap, with one line of output.
  std::unique_ptr<Block> finished_command(std::string_view command, BootstrapStage stage) {
    // No precmd is sent, so the prompt section stays empty, and the clock does not move between
    // start and finish.
    auto block = make(stage);
    block->start();
    feed(block->command_grid, command);
    block->preexec();
    feed(block->output_grid, "out\r\n");
    block->finish(0);
    return block;
  }

  testing::ListenerFixture f;
  Processor processor;
  DiscardingWriter writer;
};

// What the shell reports for a command it starts replaces an echo that holds it among other
// text (keys the terminal echoed as they were typed ahead); an echo that is the command, or that
// shows it in a form of its own, stays as it was, styles and all.
TEST_F(BlockTest, TheReportedCommandReplacesAnEchoThatHoldsMore) {
  // Lines the shell read ahead were never handed over by the input: their blocks never start.
  const auto stored_command = [&](std::string_view echoed,
                                  std::optional<std::string_view> reported) {
    auto block = make(BootstrapStage::PostBootstrapPrecmd);
    feed(block->command_grid, echoed);
    block->preexec(reported ? std::optional<std::string>(*reported) : std::nullopt);
    block->finish(0);
    return SerializedBlock::from(*block).stylized_command;
  };
  // In the second case the report is found in the echo with typed-ahead keys before and after it,
  // so the report alone is stored. In the first the echo without its styles equals the report, so
  // the green survives. A newline in a report comes out as a carriage return and line feed.
  const struct {
    std::string echoed;
    std::string reported;
    std::optional<std::string> shown;  // none: the echo stays
  } cases[] = {
      {"\x1b[32mecho\x1b[0m hi\r\n", "echo hi", std::nullopt},
      {"o 491 echo 491 >>r\r\ne", "echo 491 >>r", "echo 491 >>r"},
      {"cecho 9995 >>r\r\n", "echo 9995 >>r", "echo 9995 >>r"},
      {"\r\necho 29 >>r\r\n", "echo 29 >>r", "echo 29 >>r"},
      {"x\r\necho one \\\r\ntwo\r\ny", "echo one \\\ntwo", "echo one \\\r\ntwo"},
      // bash reports a continued line joined: the echo shows it as typed.
      {"echo one \\\r\ntwo\r\n", "echo one two", std::nullopt},
      {"echo hi\r\n", " \n", std::nullopt},
      // A report the echo does not show is never drawn: it could hold escape sequences.
      {"zz echo ^[]0;x^Gred\r\n", "echo \x1b]0;x\x07red", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.echoed);
    // Where the echo should stay, the expected text is made by running the same echo without any
    // report. That way the styles it stores need not be spelled out here.
    EXPECT_EQ(stored_command(c.echoed, c.reported),
              c.shown ? *c.shown + "\r\n" : stored_command(c.echoed, std::nullopt));
  }
}

// The command Vorn wrote is the block's command once it runs, however the echo shows it: cut
// by the grid's bounded history, or with its line reported alone by a shell that runs each line
// of a multi-line command on its own. Its stored form plays back into the same drawn text, with
// control characters drawn as their pictures.
TEST_F(BlockTest, TheCommandVornWroteIsKeptWholeOnceItRuns) {
  // 2400 characters fill 30 rows of 80 columns, one more than the 24 screen lines and 5 history
  // rows the block below can hold.
  const std::string long_line(80 * 30, 'x');
  const struct {
    std::string sent;
    std::string echoed;
    std::optional<std::string> reported;
    std::string stored;
  } cases[] = {
      {"echo one\necho two", "echo one\r\necho two\r\n", "echo one",
       "echo one\r\necho two\r\n"},
      {"echo a\n  echo b\necho c", "echo a\r\n  echo b\r\necho c\r\n", std::nullopt,
       "echo a\r\n  echo b\r\necho c\r\n"},
      {long_line, long_line + "\r\n", std::nullopt, long_line + "\r\n"},
      {"printf 'a\ab\x1b'", "printf 'ab'\r\n", std::nullopt, "printf 'a\u2407b\u241b'\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent.substr(0, 40));
    // Room for five rows of history: the long line's echo loses its front.
    auto block = make(BootstrapStage::PostBootstrapPrecmd, true, false, 5);
    // Has to come before preexec, since from then on the block no longer accepts a sent command.
    block->set_sent_command(c.sent);
    block->start();
    feed(block->command_grid, c.echoed);
    block->preexec(c.reported);
    // bash's Preexec for the second line names no command, or names that line.
    block->preexec(std::nullopt);
    block->preexec(std::string("echo two"));
    feed(block->output_grid, "out\r\n");
    block->finish(0);
    // The text must equal what was sent, including the control characters and the part of the long
    // line that the grid has lost.
    EXPECT_EQ(block->command_text(), c.sent);
    EXPECT_EQ(block->command_text(false), c.sent);
    const std::string stored = SerializedBlock::from(*block).stylized_command;
    EXPECT_EQ(stored, c.stored);
    auto restored = make(BootstrapStage::RestoreBlocks);
    restored->start();
    feed(restored->command_grid, stored);
    restored->finish(0);
    // The long line is left out: the restored block has room for 10,000 rows of history and shows
    // it whole, while the original grid lost its front.
    if (c.sent.size() < long_line.size()) {
      // For the control characters this also shows that the running block's own grid was redrawn,
      // because the echo fed to it had no pictures in it.
      EXPECT_EQ(restored->command_grid.contents_to_string(false, std::nullopt),
                block->command_grid.contents_to_string(false, std::nullopt));
    }
  }
}

// Only a block that has not run yet takes a command Vorn writes: one written while a command
// runs goes to that command as keys.
TEST_F(BlockTest, ACommandWrittenWhileABlockRunsIsNotItsCommand) {
  auto block = make(BootstrapStage::PostBootstrapPrecmd);
  block->start();
  feed(block->command_grid, "cat\r\n");
  block->preexec(std::string("cat"));
  // The block is already executing, so the call must leave the command as "cat".
  block->set_sent_command("typed into cat");
  block->finish(0);
  EXPECT_EQ(block->command_text(), "cat");
}

TEST_F(BlockTest, Lifecycle) {
  auto block = make(BootstrapStage::PostBootstrapPrecmd);
  EXPECT_EQ(block->state(), BlockState::BeforeExecution);
  EXPECT_FALSE(block->precmd_received());
  block->start();
  EXPECT_TRUE(block->command_grid.started);
  EXPECT_TRUE(block->start_ts.has_value());
  // Starting opens the command grid and stamps the time but does not count as execution; the state
  // changes at preexec.
  EXPECT_EQ(block->state(), BlockState::BeforeExecution);
  // active_grid() follows the lifecycle: it is the command grid until preexec and the output grid
  // afterwards, as the address comparison below confirms.
  feed(block->active_grid(), "ls");
  block->preexec();
  EXPECT_EQ(block->state(), BlockState::Executing);
  EXPECT_TRUE(block->command_grid.finished);
  EXPECT_TRUE(block->output_grid.started);
  EXPECT_EQ(&block->active_grid(), &block->output_grid);
  block->finish(2);
  EXPECT_EQ(block->state(), BlockState::DoneWithExecution);
  EXPECT_EQ(block->exit_code(), 2u);
  EXPECT_TRUE(block->completed_ts.has_value());
  auto finished = f.drain_of<event::BlockFinished>();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].bootstrap_stage, BootstrapStage::PostBootstrapPrecmd);

  // Finishing without a preexec is allowed and ends in a state of its own, even with exit code 0,
  // so the exit code cannot tell whether anything ran.
  auto never_ran = make(BootstrapStage::PostBootstrapPrecmd);
  never_ran->finish(0);
  EXPECT_EQ(never_ran->state(), BlockState::DoneWithNoExecution);
}

TEST_F(BlockTest, HiddenUntilTheWakeupThenLongRunning) {
  auto block = make(BootstrapStage::PostBootstrapPrecmd);
  block->start();
  feed(block->command_grid, "sleep 1");
  block->preexec();
  feed(block->output_grid, "working\r\n");
  // Still short of the 50ms after which a running command is shown, so it has no height and nobody
  // has been woken.
  f.scheduler->advance(30ms);
  EXPECT_EQ(block->height(), 0.0f);
  EXPECT_EQ(f.wakeups(), 0u);

  f.scheduler->advance(20ms);
  // No time passed between start and preexec, so both wakeups fall due at the same 50ms mark.
  EXPECT_EQ(f.wakeups(), 2u);  // one from start, one from preexec
  EXPECT_TRUE(block->is_active_and_long_running());
  // While a command is long running, 0.2 stands in for the 0.75 of kPadding; finishing brings the
  // 0.75 back.
  EXPECT_FLOAT_EQ(block->padding_bottom(), 0.2f);
  // No prompt rendered; command 1 row; a running output counts the row its cursor is on.
  EXPECT_FLOAT_EQ(block->height(), 0.5f + 0 + 0.25f + 1 + 0.5f + 2 + 0.2f);

  block->finish(0);
  EXPECT_FALSE(block->is_active_and_long_running());
  EXPECT_FLOAT_EQ(block->padding_bottom(), 0.75f);
}

TEST_F(BlockTest, QuickCommandIsShownOnceFinished) {
  auto block = finished_command("true", BootstrapStage::PostBootstrapPrecmd);
  // Far less than the 50ms of the wakeup, so it is the finish that makes the block visible.
  f.scheduler->advance(1ms);
  EXPECT_GT(block->height(), 0.0f);
}

TEST_F(BlockTest, HeightByStage) {
  // Even a finished block with output stays at zero height in this stage, unless it was made with
  // the show flag, as the next one is.
  auto hidden_bootstrap = finished_command("source x", BootstrapStage::VornInput);
  EXPECT_EQ(hidden_bootstrap->height(), 0.0f);
  auto shown_bootstrap = make(BootstrapStage::VornInput, true, /*show=*/true);
  shown_bootstrap->start();
  feed(shown_bootstrap->command_grid, "source x");
  shown_bootstrap->finish(0);
  EXPECT_GT(shown_bootstrap->height(), 0.0f);

  auto script = make(BootstrapStage::ScriptExecution);
  // Being visible is not the same as having height: an empty script block counts as visible but
  // measures zero until its first character arrives.
  EXPECT_TRUE(script->is_visible());
  script->start();
  EXPECT_EQ(script->height(), 0.0f);
  feed(script->command_grid, "x");
  EXPECT_GT(script->height(), 0.0f);
}

TEST_F(BlockTest, BuiltinPromptHeightWhenPs1IsNotHonoured) {
  auto block = make(BootstrapStage::PostBootstrapPrecmd, /*honor_ps1=*/false);
  block->precmd(testing::precmd_with_ps1(testing::hex_of("a\r\nb\r\nc")));
  // The reported prompt is drawn into its grid, all three rows of it, even though it is not
  // honoured. Only the height ignores it and uses the 0.9 given to make().
  EXPECT_EQ(block->prompt_grid.len(), 3u);
  block->start();
  feed(block->command_grid, "ls");
  f.scheduler->advance(50ms);
  EXPECT_FLOAT_EQ(block->prompt_height(), 0.9f);
}

TEST_F(BlockTest, EmptyCommandTakesOneRowOnlyInSomeStages) {
  using S = BootstrapStage;
  const std::pair<S, size_t> cases[] = {
      {S::RestoreBlocks, 1},   {S::PostBootstrapPrecmd, 1}, {S::VornInput, 0},
      {S::ScriptExecution, 0}, {S::Bootstrapped, 0},
  };
  for (auto [stage, rows] : cases) {
    auto block = make(stage);
    // The block gets neither a start nor any input, so the row count comes from the stage alone.
    block->finish(0);
    EXPECT_EQ(block->command_grid.len(), rows) << to_string(stage);
  }
}

TEST_F(BlockTest, HexPromptRendersInColour) {
  auto block = make(BootstrapStage::PostBootstrapPrecmd);
  // The prompt arrives as hex text. It is decoded and then parsed like terminal output, so the
  // colour sequence in it styles the cells and does not appear as characters.
  PrecmdValue value = testing::precmd_with_ps1("1b5b33326d243e20");
  value.pwd = "/tmp";
  value.session_id = 7;
  block->precmd(value);
  EXPECT_TRUE(block->precmd_received());
  EXPECT_TRUE(block->prompt_grid.finished);
  const Row& row = block->prompt_grid.grid().absolute_row(AbsoluteRow(0));
  EXPECT_EQ(row[0].c, U'$');
  EXPECT_EQ(row[1].c, U'>');
  for (size_t c = 0; c < 3; ++c) EXPECT_EQ(row[c].fg, Color(NamedColor::Green)) << c;
  EXPECT_EQ(block->prompt_grid.len(), 1u);
  auto info = f.drain_of<event::PromptInfo>();
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].session_id, 7u);
  EXPECT_EQ(info[0].pwd, "/tmp");
  EXPECT_TRUE(info[0].is_after_bootstrap);

  // One has an odd number of digits, the other has characters that are not hex. The text is kept
  // in ps1 as it came, but the prompt grid is not started and stays at zero rows, so nothing half
  // decoded is drawn.
  for (const char* bad : {"1b5", "zz20"}) {
    auto other = make(BootstrapStage::PostBootstrapPrecmd);
    other->precmd(testing::precmd_with_ps1(bad));
    EXPECT_EQ(other->ps1, bad);
    EXPECT_FALSE(other->prompt_grid.started) << bad;
    EXPECT_EQ(other->prompt_grid.len(), 0u);
  }
}

TEST_F(BlockTest, FindAndOffsets) {
  auto block = make(BootstrapStage::PostBootstrapPrecmd);
  block->precmd(testing::precmd_with_ps1(testing::hex_of("$ ")));
  block->start();
  feed(block->command_grid, "ls");
  block->preexec();
  feed(block->output_grid, "a\r\nb\r\n");
  block->finish(0);
  // 0.5 top, 1 prompt row, 0.25, 1 command row, 0.5, 2 output rows, 0.75 bottom.
  ASSERT_FLOAT_EQ(block->height(), 6.0f);
  // A boundary belongs to the section below it, so 0.5 is already the prompt row. The sections
  // begin at 0, 0.5, 1.5, 1.75, 2.75, 3.25 and 5.25; 4.3 is 1.05 past the start of the output and
  // so falls in its row 1. The full height of 6.0 is no longer inside.
  const std::pair<float, BlockSection> cases[] = {
      {0.0f, {SectionKind::TopPadding, 0}},     {0.5f, {SectionKind::PromptRow, 0}},
      {1.6f, {SectionKind::CommandPadding, 0}}, {1.75f, {SectionKind::CommandRow, 0}},
      {2.9f, {SectionKind::MiddlePadding, 0}},  {3.25f, {SectionKind::OutputRow, 0}},
      {4.3f, {SectionKind::OutputRow, 1}},      {5.5f, {SectionKind::BottomPadding, 0}},
      {6.0f, {SectionKind::OutsideBlock, 0}},
  };
  for (auto [y, section] : cases) EXPECT_EQ(block->find(y), section) << y;
  // The reverse of find: it gives the top edge of a section, so output row 1 is at 3.25 + 1.
  // BlockBottom is accepted at 6.0, although find calls that same position outside.
  EXPECT_FLOAT_EQ(block->block_section_offset_from_top({SectionKind::CommandRow, 0}), 1.75f);
  EXPECT_FLOAT_EQ(block->block_section_offset_from_top({SectionKind::OutputRow, 1}), 4.25f);
  EXPECT_FLOAT_EQ(block->block_section_offset_from_top({SectionKind::BlockBottom, 0}), 6.0f);
}

TEST_F(BlockTest, OffsetOutsideTheBlockIsFatal) {
  auto block = make(BootstrapStage::PostBootstrapPrecmd);
  // find can return OutsideBlock, so a caller has to rule it out before asking for an offset. The
  // check dies in a child process, which lets the other tests carry on.
  EXPECT_DEATH(block->block_section_offset_from_top({SectionKind::OutsideBlock, 0}),
               "Attempt to calculate offset for section not within block.");
}

TEST_F(BlockTest, BaselineCommandsAfterBootstrapOnly) {
  struct Case {
    const char* command;
    BootstrapStage stage;
    std::optional<std::string> baseline;
  };
  // The whole command has to match, so an added option rules out a baseline, and so does a stage
  // before the end of the bootstrap.
  const Case cases[] = {
      {"pwd", BootstrapStage::PostBootstrapPrecmd, "pwd"},
      {"pwd -L", BootstrapStage::PostBootstrapPrecmd, std::nullopt},
      {"pwd", BootstrapStage::ScriptExecution, std::nullopt},
  };
  for (const Case& c : cases) {
    finished_command(c.command, c.stage);
    // Draining on each pass keeps the count at one; the block itself is already destroyed here,
    // and the event must still carry the command.
    auto finished = f.drain_of<event::BlockFinished>();
    ASSERT_EQ(finished.size(), 1u);
    std::optional<std::string> got;
    if (finished[0].baseline_command) got = finished[0].baseline_command->command;
    EXPECT_EQ(got, c.baseline) << c.command;
  }
}

TEST_F(BlockTest, BlockTypeByStage) {
  auto restored = finished_command("ls", BootstrapStage::RestoreBlocks);
  EXPECT_TRUE(
      std::holds_alternative<event::block_type::Restored>(restored->to_block_type(nullptr)));
  auto input = finished_command("ls", BootstrapStage::VornInput);
  EXPECT_TRUE(std::holds_alternative<event::block_type::Hidden>(input->to_block_type(nullptr)));
  // A script block that never executed is Hidden, while one that ran is Bootstrap. An input block
  // is Hidden even when it ran.
  auto script = make(BootstrapStage::ScriptExecution);
  script->finish(0);
  EXPECT_TRUE(std::holds_alternative<event::block_type::Hidden>(script->to_block_type(nullptr)));
  auto script_ran = finished_command("ls", BootstrapStage::ScriptExecution);
  EXPECT_TRUE(
      std::holds_alternative<event::block_type::Bootstrap>(script_ran->to_block_type(nullptr)));

  auto user = finished_command("echo hi", BootstrapStage::PostBootstrapPrecmd);
  const auto record = std::make_shared<const SerializedBlock>(SerializedBlock::from(*user));
  auto type = user->to_block_type(record);
  auto* completed = std::get_if<event::block_type::User>(&type);
  ASSERT_NE(completed, nullptr);
  // Compares pointers: the event must share the record it was given and not hold a copy.
  EXPECT_EQ(completed->serialized_block, record);
  EXPECT_EQ(completed->command, "echo hi");
  EXPECT_EQ(completed->output_tail, "out");
  EXPECT_EQ(completed->started_at, user->command_grid.started_at);
  EXPECT_TRUE(completed->serialized_block->did_execute);
}

TEST_F(BlockTest, FindUrlsAcrossGrids) {
  for (bool honor_ps1 : {true, false}) {
    auto block = make(BootstrapStage::PostBootstrapPrecmd, honor_ps1);
    block->precmd(testing::precmd_with_ps1(testing::hex_of("see https://a.example/p $ ")));
    block->start();
    feed(block->command_grid, "curl https://b.example");
    block->preexec();
    feed(block->output_grid, "got https://c.example/x\r\n");
    block->finish(0);

    // The 3 in the start point is the block index, which the links found carry back. A link in the
    // prompt counts only when PS1 is honoured, since otherwise that prompt is not what the user
    // sees: 3 links against 2.
    auto all = block->find_urls({AbsoluteRow(0), 3, GridType::Prompt},
                                {GridType::Output, AbsoluteRow(block->output_grid.len())});
    ASSERT_EQ(all.size(), honor_ps1 ? 3u : 2u) << honor_ps1;
    EXPECT_EQ(all.back().grid, GridType::Output);
    EXPECT_EQ(all.back().block_index, BlockIndex(3));
    // "got " takes columns 0 to 3, so the link begins at column 4.
    EXPECT_EQ(all.back().inner.start, at(0, 4));

    auto command_only = block->find_urls({AbsoluteRow(0), 3, GridType::Command},
                                         {GridType::Command, AbsoluteRow(1)});
    ASSERT_EQ(command_only.size(), 1u);
    EXPECT_EQ(command_only[0].grid, GridType::Command);
    // The start lies in a later section than the end, so the range is empty and must give no
    // links, even though both sections contain one.
    EXPECT_TRUE(
        block->find_urls({AbsoluteRow(0), 3, GridType::Output}, {GridType::Command, AbsoluteRow(1)})
            .empty());
  }
}

TEST_F(BlockTest, VirtualEnvShortName) {
  auto block = make(BootstrapStage::PostBootstrapPrecmd);
  EXPECT_EQ(block->virtual_env_short_name(), std::nullopt);
  block->virtual_env = "/home/u/venvs/proj";
  EXPECT_EQ(block->virtual_env_short_name(), "proj");
  // Without a slash the whole value is the name.
  block->virtual_env = "proj";
  EXPECT_EQ(block->virtual_env_short_name(), "proj");
}

TEST_F(BlockTest, SerializedOutputKeepsTheLast5001Rows) {
  // 6000 rows go over the limit and 5001 just reach it. Both fit in the 10,000 rows of history, so
  // any rows missing were cut by the serialization and not by the grid.
  for (int rows : {6000, 5001}) {
    auto block = make(BootstrapStage::PostBootstrapPrecmd);
    block->start();
    feed(block->command_grid, "seq");
    block->preexec();
    std::string output;
    for (int i = 0; i < rows; ++i) output += fmt::format("{}\r\n", i);
    feed(block->output_grid, output);
    block->finish(0);
    SerializedBlock stored = SerializedBlock::from(*block);
    // Rows are numbered from 0, so 6000 of them keep 999 to 5999, and 5001 keep 0 to 5000 with
    // nothing cut.
    const int first = rows - 5001;
    EXPECT_TRUE(stored.stylized_output.starts_with(fmt::format("{}\r\n", first))) << rows;
    EXPECT_TRUE(stored.stylized_output.ends_with(fmt::format("\r\n{}\r\n", rows - 1))) << rows;
    EXPECT_EQ(std::count(stored.stylized_output.begin(), stored.stylized_output.end(), '\n'), 5001);
  }
}

TEST_F(BlockTest, SerializedWithoutPrecmd) {
  auto block = make(BootstrapStage::PostBootstrapPrecmd);
  // Values that come with a precmd must be stored as absent, not as empty strings. The exit code
  // is still recorded, although did_execute is false.
  block->finish(3);
  SerializedBlock stored = SerializedBlock::from(*block);
  EXPECT_EQ(stored.pwd, std::nullopt);
  EXPECT_EQ(stored.ps1, std::nullopt);
  EXPECT_EQ(stored.git_branch, std::nullopt);
  EXPECT_EQ(stored.exit_code, 3u);
  EXPECT_FALSE(stored.did_execute);
}

}  // namespace
}  // namespace vorn::terminal
