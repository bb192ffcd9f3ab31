/*
 * Runs decide_completed_command_notice over a table of facts and compares the notice it returns.
 * The rows vary the mode, the pending banners, the window's activity and the run time, and several
 * sit right on a limit to show on which side equality falls.
 */
#include "app/terminal/view/notification_decision.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn::terminal {
namespace {

using namespace std::chrono_literals;
using settings::NotificationsMode;
using Notice = CompletedCommandNotice;

// The defaults, long-running notifications on and a 10 s threshold, let a row name only the
// settings it changes.
settings::NotificationsSettings with_mode(NotificationsMode mode, bool long_running = true,
                                          std::chrono::nanoseconds threshold = 10s) {
  return {mode, long_running, threshold, true};
}

// The facts are filled by position: settings, discovery pending, error pending, window active, run
// time. The three adjacent flags are easy to swap without a compile error.
struct DecisionCase {
  std::string name;
  CompletedCommandFacts facts;
  Notice expected;
};

// Pending banners win over an active window and a run time of 0 s, but Dismissed and Disabled
// silence even those. Both time limits are inclusive: 10 s meets a 10 s threshold, and in Unset
// mode 30 s brings the banner while 29 s does not, even with the threshold at 0 s.
TEST(CompletedCommandNotice, Table) {
  const DecisionCase cases[] = {
      {"enabled, unfocused, over the threshold",
       {with_mode(NotificationsMode::Enabled), false, false, false, 11s},
       Notice::SendNotification},
      {"enabled, exactly the threshold notifies",
       {with_mode(NotificationsMode::Enabled), false, false, false, 10s},
       Notice::SendNotification},
      {"enabled, under the threshold",
       {with_mode(NotificationsMode::Enabled), false, false, false, 9s},
       Notice::Nothing},
      {"enabled, the window is active",
       {with_mode(NotificationsMode::Enabled), false, false, true, 60s},
       Notice::Nothing},
      {"enabled, long-running notifications off",
       {with_mode(NotificationsMode::Enabled, false), false, false, false, 60s},
       Notice::Nothing},
      {"enabled, a failed notification waits",
       {with_mode(NotificationsMode::Enabled), false, true, true, 0s},
       Notice::ErrorBanner},
      {"unset, over 30 s unfocused",
       {with_mode(NotificationsMode::Unset), false, false, false, 30s},
       Notice::DiscoveryBanner},
      {"unset, under 30 s whatever the threshold",
       {with_mode(NotificationsMode::Unset, true, 0s), false, false, false, 29s},
       Notice::Nothing},
      {"unset, the window is active",
       {with_mode(NotificationsMode::Unset), false, false, true, 60s},
       Notice::Nothing},
      {"unset, a password prompt was seen",
       {with_mode(NotificationsMode::Unset), true, false, true, 0s},
       Notice::PendingDiscoveryBanner},
      {"dismissed",
       {with_mode(NotificationsMode::Dismissed), true, true, false, 60s},
       Notice::Nothing},
      {"disabled",
       {with_mode(NotificationsMode::Disabled), true, true, false, 60s},
       Notice::Nothing},
  };
  for (const DecisionCase& c : cases) {
    EXPECT_EQ(decide_completed_command_notice(c.facts), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace vorn::terminal
