/*
 * Checks the PTY writers against a real message channel with no I/O thread behind it: each test
 * writes through the notifier and reads the queue itself.
 */
#include "app/terminal/view/pty_write.h"

#include <gtest/gtest.h>

#include <memory>

namespace vorn::terminal {
namespace {

struct PtyWriteTest : ::testing::Test {
  // Declared before the notifier, which is built from it; members are initialised in declaration
  // order.
  std::shared_ptr<MessageChannel> channel = std::make_shared<MessageChannel>();
  SharedNotifier notifier{Notifier(channel)};
};

TEST_F(PtyWriteTest, QueuesBytesAndDropsEmptyWrites) {
  EXPECT_EQ(write_to_pty(notifier, ""), PtyWriteOutcome::Empty);
  EXPECT_FALSE(channel->try_recv().has_value());
  EXPECT_EQ(write_to_pty(notifier, "ls\r"), PtyWriteOutcome::Sent);
  auto sent = channel->try_recv();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(std::get<message::Input>(*sent).bytes, "ls\r");
}

TEST_F(PtyWriteTest, ClosedChannelReportsDisconnected) {
  // Closing the channel stands for the I/O thread's end, which both writers must report.
  channel->close();
  EXPECT_EQ(write_to_pty(notifier, "x"), PtyWriteOutcome::Disconnected);
  EXPECT_EQ(resize_pty(notifier, SizeInfo{}), PtyWriteOutcome::Disconnected);
}

TEST_F(PtyWriteTest, ResizeCarriesTheSize) {
  // The fourth value, 100, is the column count checked below.
  SizeInfo size{8, 16, 30, 100, 840, 480};
  EXPECT_EQ(resize_pty(notifier, size), PtyWriteOutcome::Sent);
  auto sent = channel->try_recv();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(std::get<message::Resize>(*sent).size.columns, 100u);
}

}  // namespace
}  // namespace vorn::terminal
