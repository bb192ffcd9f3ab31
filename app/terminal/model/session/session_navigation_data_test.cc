/*
 * Checks the command context, first its spoken wording for each of the three cases, then its
 * derivation from a real block list. The fixture drives a terminal model through the shell's life
 * cycle by hand, without a shell.
 */
#include "app/terminal/model/session/session_navigation_data.h"

#include <gtest/gtest.h>

#include <chrono>

#include "app/terminal/event_loop/test_session.h"
#include "app/terminal/model/vt/processor.h"

namespace vorn::terminal {
namespace {

using namespace std::chrono_literals;

TEST(CommandContextTest, A11yDescriptions) {
  EXPECT_EQ(CommandContext{command_context::Running{"top"}}.a11y_description(),
            "Currently running top");
  EXPECT_EQ((CommandContext{command_context::LastRun{"ls", 3}}.a11y_description()),
            "Last run command ls");
  EXPECT_EQ(CommandContext{command_context::Empty{}}.a11y_description(), std::nullopt);
}

struct BlocksFixture : testing::ListenerFixture {
  BlocksFixture()
      : model(std::nullopt,
              BlockSize{SizeInfo{8, 16, 4, 40, 320, 64}, 10'000, BlockPadding{}, 0.9f},
              testing::plain_colors(), listener, scheduler, false, false, std::nullopt) {
    model.block_list_mut().bootstrapped(BootstrappedValue{});
    model.block_list_mut().precmd(PrecmdValue{});
  }
  // Plays one command that exits with 0. Afterwards a new active block stands behind the finished
  // one.
  void run(std::string_view command) {
    BlockList& blocks = model.block_list_mut();
    blocks.start_active_block();
    processor.advance(model, replies, command);
    blocks.preexec();
    blocks.block_finished(BlockFinishedValue{0});
    blocks.precmd(PrecmdValue{});
  }

  // Declared before `model`, whose constructor takes it, as members are initialised in order of
  // declaration.
  std::shared_ptr<testing::ManualScheduler> scheduler =
      std::make_shared<testing::ManualScheduler>();
  TerminalModel model;
  Processor processor;
  DiscardingWriter replies;
};

TEST(CommandContextTest, LastRunIsTheLastVisibleFinishedBlock) {
  BlocksFixture f;
  EXPECT_EQ(CommandContext::of(f.model.block_list(), {}), CommandContext{command_context::Empty{}});
  f.run("echo hi");
  // The last entry is the active block, so the finished one is second to last.
  const Block& finished = *f.model.block_list().blocks()[f.model.block_list().blocks().size() - 2];
  ASSERT_TRUE(finished.completed_ts);
  // 150 seconds are two and a half minutes, reported as 2.
  const LocalDateTime now = *finished.completed_ts + 150s;
  EXPECT_EQ(CommandContext::of(f.model.block_list(), now),
            (CommandContext{command_context::LastRun{"echo hi", 2}}));
}

}  // namespace
}  // namespace vorn::terminal
