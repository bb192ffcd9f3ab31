#include "app/terminal/model/vt/reply_writer.h"

#include <gtest/gtest.h>

#include "base/test_log_capture.h"

namespace vorn::terminal {
namespace {

TEST(ReplyQueue, QueuesInOrderAndDropsBeyondItsBound) {
  ReplyQueue queue(8);
  queue.write("\x1b[0n");
  queue.write("\x1b[?6c");  // would pass the bound: dropped, never blocks
  queue.write("ab");
  EXPECT_EQ(queue.take(), "\x1b[0nab");
  EXPECT_TRUE(queue.empty());
  queue.write("\x1b[?6c");
  EXPECT_EQ(queue.take(), "\x1b[?6c");
}

TEST(ReplyQueue, DroppingIsLoggedOncePerBurstWithoutThePayload) {
  base::LogCapture log("vorn::terminal::model::ansi");
  ReplyQueue queue(8);
  for (int burst = 0; burst < 2; ++burst) {
    for (int i = 0; i < 100; ++i) queue.write("\x1b[12;34R");
    queue.take();
  }
  const std::string line =
      "warning: The program is not reading its input; dropping replies to its queries";
  EXPECT_EQ(log.lines(), (std::vector<std::string>{line, line}));
}

}  // namespace
}  // namespace vorn::terminal
