#include "app/terminal/model/reply_writer.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vorn::terminal
