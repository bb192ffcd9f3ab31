#include "app/terminal/view/password_prompt.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

namespace vorn::terminal {
namespace {

// The line discipline as a program leaves it, read back through the master.
TEST(PasswordPrompt, ReadFromThePtyMaster) {
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const struct {
    const char* name;
    tcflag_t set;
    tcflag_t clear;
    bool password;
  } cases[] = {
      {"stty -echo: a password prompt", ICANON, ECHO, true},
      {"a shell's cooked mode", ICANON | ECHO, 0, false},
      {"stty -echo -icanon: a full-screen program", 0, ICANON | ECHO, false},
      // Another system's ICANON value is TOSTOP here and tells nothing.
      {"TOSTOP without line editing", TOSTOP, ICANON | ECHO, false},
  };
  for (const auto& c : cases) {
    termios attributes{};
    ASSERT_EQ(tcgetattr(slave, &attributes), 0);
    attributes.c_lflag = (attributes.c_lflag | c.set) & ~c.clear;
    ASSERT_EQ(tcsetattr(slave, TCSANOW, &attributes), 0);
    EXPECT_EQ(pty_reads_password(master), c.password) << c.name;
  }
  close(slave);
  close(master);
  EXPECT_FALSE(pty_reads_password(master));
  EXPECT_FALSE(pty_reads_password(-1));
}

}  // namespace
}  // namespace vorn::terminal
