#include "app/terminal/model/vt/reply_writer.h"

#include <gtest/gtest.h>

#include "base/test_log_capture.h"

namespace vorn::terminal {
namespace {

// Everything queued, as the PTY would take it.
std::string drain(ReplyQueue& queue) {
  std::string out;
  for (std::string_view front; !(front = queue.front()).empty();) {
    out.append(front);
    queue.consume(front.size());
  }
  return out;
}

TEST(ReplyQueue, QueuesInOrderAndDropsBeyondItsBound) {
  ReplyQueue queue(8);
  queue.write("\x1b[0n");
  queue.write("\x1b[?6c");  // would pass the bound: dropped, never blocks
  queue.write("ab");
  EXPECT_EQ(drain(queue), "\x1b[0nab");
  EXPECT_TRUE(queue.empty());
  queue.write("\x1b[?6c");
  EXPECT_EQ(drain(queue), "\x1b[?6c");
}

TEST(ReplyQueue, DroppingIsLoggedOncePerBurstWithoutThePayload) {
  base::LogCapture log("vorn::terminal::model::ansi");
  ReplyQueue queue(8);
  for (int burst = 0; burst < 2; ++burst) {
    for (int i = 0; i < 100; ++i) queue.write("\x1b[12;34R");
    drain(queue);
  }
  const std::string line =
      "warning: The program is not reading its input; dropping replies to its queries";
  EXPECT_EQ(log.lines(), (std::vector<std::string>{line, line}));
}

// Replies the finished program never read are dropped; one the PTY has taken a part of is
// finished, so that no broken sequence is left behind.
TEST(ReplyQueue, DiscardingKeepsOnlyTheRestOfAReplyBegun) {
  ReplyQueue queue;
  queue.write("\x1b[1;1R");
  queue.write("\x1b[2;1R");
  queue.discard_pending();
  EXPECT_TRUE(queue.empty());
  queue.write("\x1b[3;1R");
  queue.write("\x1b[4;1R");
  queue.consume(3);
  queue.discard_pending();
  EXPECT_EQ(drain(queue), ";1R");
  queue.write("\x1b[0n");
  EXPECT_EQ(drain(queue), "\x1b[0n");
}

}  // namespace
}  // namespace vorn::terminal
