/*
 * Checks the notification texts against exact strings. A table covers rounding, wording, line
 * breaks and both cuts, one test takes the longest run time the type can hold, and the last covers
 * picking the final output line. The expected lengths follow from the limits minus the fixed
 * suffix or prefix, so rewording those texts means working the numbers out again.
 */
#include "app/terminal/view/notification_content.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn::terminal {
namespace {

using namespace std::chrono_literals;

// A false flag stands for a command that failed, which changes the verb in the title.
NotificationsTrigger finished(bool success, std::chrono::nanoseconds run_time) {
  return {NotificationsTrigger::LongRunningCommand{success, run_time}};
}
const NotificationsTrigger kPassword{NotificationsTrigger::PasswordPrompt{}};

// The name is printed when a case fails, as all cases share one assertion.
struct ContentCase {
  std::string name;
  NotificationsTrigger trigger;
  std::string command;
  std::string output;
  NotificationContent expected;
};

TEST(NotificationContent, Table) {
  const std::string sixty(60, 'c');
  // These 152 characters exceed the 105 that fit beside the prefix. The cut keeps 102, exactly the
  // run of z, so keeping one character more would let an a show.
  const std::string long_output = std::string(50, 'a') + std::string(102, 'z');
  // The suffix for a one-second run has 18 characters, which is why the case that just fits uses
  // 38 - 18 = 20.
  const ContentCase cases[] = {
      {"half a second prints one decimal",
       finished(true, 500ms),
       "make",
       "done",
       {"'make' finished after 0.5s", "done"}},
      {"12.4 s rounds down",
       finished(true, 12400ms),
       "make",
       "",
       {"'make' finished after 12s", ""}},
      {"12.6 s rounds up", finished(true, 12600ms), "make", "", {"'make' finished after 13s", ""}},
      {"a failure says failed", finished(false, 2s), "false", "", {"'false' failed after 2s", ""}},
      {"a 60-character command waiting for a password keeps 9 characters",
       kPassword,
       sixty,
       "",
       {"'" + std::string(9, 'c') + "...' is waiting for a password", "Latest output: "}},
      {"a long body keeps its last 102 characters",
       kPassword,
       "sudo ls",
       long_output,
       {"'sudo ls' is waiting for a password", "Latest output: ..." + std::string(102, 'z')}},
      {"line breaks: escaped in the command, spaces in the output",
       finished(true, 1s),
       "  a\nb  ",
       "one\ntwo\n",
       {"'a\\nb' finished after 1s", "one two"}},
      {"a command that just fits stays whole",
       finished(true, 1s),
       std::string(38 - 18, 'x'),
       "",
       {"'" + std::string(20, 'x') + "' finished after 1s", ""}},
      {"characters, not bytes, are counted",
       kPassword,
       std::string(12, 'x') + "é",
       "",
       {"'" + std::string(9, 'x') + "...' is waiting for a password", "Latest output: "}},
  };
  for (const ContentCase& c : cases) {
    EXPECT_EQ(create_notification_content(c.trigger, c.command, c.output), c.expected) << c.name;
  }
}

// The longest suffix still leaves room for some of the command.
TEST(NotificationContent, TheLongestRunTime) {
  const auto content = create_notification_content(finished(true, std::chrono::nanoseconds::max()),
                                                   std::string(40, 'c'), "");
  // The run time is about 9223372036 seconds, and the nearest float is 9223371776. The suffix then
  // has 27 characters, leaving 35 - 27 = 8 of the command.
  EXPECT_EQ(content.title, "'" + std::string(8, 'c') + "...' finished after 9223371776s");
}

TEST(NotificationContent, LastOutputLine) {
  EXPECT_EQ(last_output_line(""), "");
  EXPECT_EQ(last_output_line("one\ntwo\n"), "two");
  EXPECT_EQ(last_output_line("one\r\ntwo\r\n"), "two");
  EXPECT_EQ(last_output_line("only"), "only");
  // Only the final break is dropped, so the empty line before it is the last line.
  EXPECT_EQ(last_output_line("one\n\n"), "");
}

}  // namespace
}  // namespace vorn::terminal
