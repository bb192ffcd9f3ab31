// The terminal view's watchers over a real bash on a real PTY: a password prompt seen in the
// line discipline, the notification that reaches a desktop notification server, the discovery
// banner while notifications were never configured, the output cursor's delay, and the
// correction offered after a failed command.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/config/scoped_flag.h"
#include "app/editor/view/editor_bindings.h"
#include "app/terminal/input/command_bytes.h"
#include "app/terminal/input/input_bindings.h"
#include "app/terminal/view/terminal_view.h"
#include "app/terminal/view/terminal_view_test_support.h"
#include "base/subprocess.h"
#include "base/test_temp_dir.h"
#include "tests/e2e/terminal_view_driver.h"
#include "ui/platform/linux/notifications/desktop_notifier.h"
#include "ui/platform/linux/testing/fake_notification_server.h"
#include "ui/platform/linux/testing/session_bus.h"

namespace vorn::e2e {
namespace {

using namespace std::chrono_literals;
using settings::NotificationsMode;
using terminal::TerminalView;

// Runs a terminal view over a real bash while the test turns the main loop by hand. start() puts
// the settings and rc file in place, starts the shell, opens the view, hands it the PTY and waits
// for the first prompt, so it comes before any command. The view's timers and events advance only
// inside pump_until, which moves the platform's clock and the session's scheduler by the real time
// passed. Tests that expect silence pump for a fixed time with a condition that never holds.
// Requests for desktop notifications gather in `notifications`, and state() shows what the view
// has decided.
class TerminalViewNotifyShellTest : public ::testing::Test,
                                    public terminal::testing::TerminalViewHost {
 protected:
  // Bindings are registered before start() opens the view.
  TerminalViewNotifyShellTest() {
    editor::register_bindings(app, {});
    terminal::input::register_bindings(app, {});
  }

  void start(NotificationsMode mode, bool focused = false) {
    settings.sender.update_without_waiting([&](settings::Settings& next) {
      next.notifications = {mode, true, 0s, true};
    });
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before bash starts and reads it.
    std::ofstream(home.path() / ".bashrc") << "PS1='vorn-prompt> '\n";
    auto started = start_shell_session(session, home.path(), "/bin/bash", {24, 80, 640, 384});
    ASSERT_TRUE(started.has_value()) << started.error().to_string();
    open_session_view(session, terminal::tty::Shell::Bash);
    update([&](TerminalView& view, TerminalView::Cx&) {
      terminal::NotifyServices services;
      // Through this descriptor the view can see the line discipline's echo and line-editing
      // flags.
      services.pty_fd = started->master_fd;
      view.set_notify_services(std::move(services));
    });
    // The window counts as focused once the lifecycle names it; otherwise the tests run as if the
    // user were elsewhere.
    if (focused) {
      lifecycle.sender.update_without_waiting(
          [&](settings::Lifecycle& next) { next = settings::Lifecycle{window_id, false}; });
    }
    // The same condition as wait_first_prompt, but pumped, so that the view handles the session's
    // events while the shell starts.
    ASSERT_TRUE(pump_until([&] {
      auto m = session.model->lock();
      return m->block_list().bootstrap_stage() == terminal::BootstrapStage::PostBootstrapPrecmd &&
             m->block_list().active_block().pwd.has_value();
    })) << static_cast<int>(session.model->lock()->block_list().bootstrap_stage());
  }

  // Runs the main loop with its clock following real time until `done` holds.
  template <typename Done>
  bool pump_until(Done done, std::chrono::milliseconds timeout = 15s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto last = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
      // Read once a turn, so both clocks advance by the same step and no time is lost between
      // turns.
      const auto now = std::chrono::steady_clock::now();
      platform->advance_clock(now - last);
      {
        // The I/O thread schedules the blocks' timers under the model's lock.
        auto model = session.model->lock();
        session.scheduler->advance(now - last);
      }
      last = now;
      // Comes after the clocks have moved, so timers that fell due run in this turn, before the
      // condition is looked at.
      platform->run_until_idle();
      // The model's lock is released by now; many conditions take it themselves.
      if (done()) return true;
      std::this_thread::sleep_for(2ms);
    }
    // Also the normal end of a plain wait, where the condition is constantly false.
    return false;
  }
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { view->update(store, std::forward<F>(f)); });
  }
  // Writes a command as the input does on Enter and tells the view it was executed.
  void send_command(const std::string& command) {
    // The bytes for a command depend on the shell's version. It stays empty while no session is
    // known.
    std::optional<std::string> version;
    app.update([&](vuvodo::MutableAppContext& store) {
      const terminal::Sessions& known = store.model(store.view(*view).sessions());
      if (!known.empty()) version = known.begin()->second.shell_version();
    });
    // The block has to be open before the bytes go out, because the I/O thread may bring back
    // their echo at once. The lock lasts for this statement only.
    session.model->lock()->block_list_mut().start_active_block();
    for (std::string& bytes :
         terminal::input::command_writes(command, terminal::tty::Shell::Bash, version)) {
      session.send(terminal::message::Input{std::move(bytes)});
    }
    update([](TerminalView& terminal, TerminalView::Cx& cx) {
      // The test wrote the bytes itself, so the input has to be made to emit the event that tells
      // the view a command was executed.
      cx.update_view(terminal.command_input(),
                     [](terminal::input::Input&, terminal::input::Input::Cx& input_cx) {
                       input_cx.emit(terminal::input::event::CommandExecuted{});
                     });
    });
  }
  // Runs a command and waits until it runs in the shell.
  void run(const std::string& command) {
    send_command(command);
    // Needs a command that keeps running: the model is polled about every 2 ms, and one that ended
    // between two looks would be missed.
    ASSERT_TRUE(pump_until([&] {
      return session.model->lock()->block_list().active_block().is_active_and_long_running();
    }));
  }
  // Runs a command, however quick, and waits for the prompt after it.
  void run_to_prompt(const std::string& command) {
    // Counted before sending. The block active now has already had its Precmd, so without the
    // count the wait would be over before the command ran.
    const size_t before = session.model->lock()->block_list().blocks().size();
    send_command(command);
    ASSERT_TRUE(pump_until([&] {
      auto m = session.model->lock();
      return m->block_list().blocks().size() > before &&
             m->block_list().active_block().precmd_received();
    }));
  }
  // Ends a `read` waiting in the shell and waits for the prompt.
  void answer_read() {
    // One character and Enter complete the line that `read` waits for.
    session.send(terminal::message::Input{"x\r"});
    ASSERT_TRUE(pump_until([&] {
      auto m = session.model->lock();
      return m->block_list().active_block().precmd_received() &&
             !m->block_list().active_block().is_active_and_long_running();
    }));
    // The model is at the prompt, but the view may still have to act on the finished block;
    // callers look at its banners right after.
    pump_until([] { return false; }, 100ms);
  }
  terminal::NotifyState state() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(*view).notify_state(); });
  }

  // Declared before the session, so the directory is removed after the session has gone.
  base::TempDir home;
  TestSession session{terminal::SizeInfo{8, 16, 24, 80, 640, 384}};
  // On for the whole of each test in this fixture.
  features::testing::ScopedFlag user_notifications{features::FeatureFlag::UserNotifications, true};
};

TEST_F(TerminalViewNotifyShellTest, APasswordPromptReachesTheNotificationServerEscaped) {
  VORN_REQUIRE_SESSION_BUS();
  vuvodo::linux_platform::testing::FakeNotificationServer server;
  ASSERT_TRUE(server.ok());
  start(NotificationsMode::Enabled);
  const auto asked = std::chrono::steady_clock::now();
  // Echo off with line editing still on, while a command waits, is what counts as a password
  // prompt. The echoed markup gives the notification a last line of output to escape.
  run("echo '<b>a&b</b>'; stty -echo; read x");
  ASSERT_TRUE(pump_until([&] { return !notifications->empty(); }, 5s));
  // The time includes starting the command, so the prompt has to be noticed within 2.5 seconds of
  // Enter.
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 2500ms);

  // What the pane group does with the view's request.
  vuvodo::linux_platform::DesktopNotifier notifier("Vorn", [](auto) {});
  const auto& sent = notifications->front();
  notifier.send({sent.title, sent.body, std::nullopt}, [](auto) {});
  const auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  // The title carries the first nine characters of the command and dots, with its markup as typed;
  // only the body is escaped, & becoming &amp; and < becoming &lt;.
  EXPECT_EQ(received[0].summary, "'echo '<b>...' is waiting for a password");
  EXPECT_EQ(received[0].body, "Latest output: &lt;b&gt;a&amp;b&lt;/b&gt;");
  // Polling ended with the prompt it found.
  pump_until([] { return false; }, 1500ms);
  EXPECT_EQ(notifications->size(), 1u);
}

TEST_F(TerminalViewNotifyShellTest, NothingIsSentToAFocusedWindow) {
  start(NotificationsMode::Enabled, /*focused=*/true);
  run("stty -echo; read x");
  // The same prompt is reported within 2.5 seconds in an unfocused window, so silence for that
  // long means that none is coming.
  pump_until([] { return false; }, 2500ms);
  EXPECT_TRUE(notifications->empty());
}

TEST_F(TerminalViewNotifyShellTest, EchoOffWithoutLineEditingIsNoPasswordPrompt) {
  start(NotificationsMode::Enabled);
  // Differs from a password prompt in -icanon alone: programs that read key by key turn off echo
  // as well.
  run("stty -echo -icanon; read x");
  pump_until([] { return false; }, 2500ms);
  EXPECT_TRUE(notifications->empty());
}

TEST_F(TerminalViewNotifyShellTest, AFullScreenEditorIsNoPasswordPrompt) {
  if (!std::filesystem::exists("/usr/bin/vim")) GTEST_SKIP() << "vim is not installed";
  start(NotificationsMode::Enabled);
  // -u NONE skips the user's vimrc, so the editor behaves the same on any machine.
  run("vim -u NONE -N");
  pump_until([] { return false; }, 2500ms);
  EXPECT_TRUE(notifications->empty());
  // Escape, then quit without saving, so that vim does not outlive the test's interest in it.
  session.send(terminal::message::Input{"\x1b:q!\r"});
}

TEST_F(TerminalViewNotifyShellTest, UnsetShowsTheDiscoveryBannerOnce) {
  start(NotificationsMode::Unset);
  run("stty -echo; read x");
  ASSERT_TRUE(pump_until(
      [&] { return std::holds_alternative<terminal::DiscoveryBannerPending>(state().discovery); },
      5s));
  EXPECT_TRUE(session.model->lock()->block_list().banner_positions().empty());
  answer_read();
  ASSERT_TRUE(std::holds_alternative<terminal::DiscoveryBannerShown>(state().discovery));
  EXPECT_EQ(session.model->lock()->block_list().banner_positions().size(), 1u);

  // A second password prompt in the same session must leave the count at one.
  run("stty -echo; read x");
  pump_until([] { return false; }, 2000ms);
  answer_read();
  EXPECT_EQ(session.model->lock()->block_list().banner_positions().size(), 1u);
  EXPECT_TRUE(notifications->empty());
}

TEST_F(TerminalViewNotifyShellTest, AQuickCommandNeverShowsItsOutputCursor) {
  start(NotificationsMode::Disabled);
  bool shown = false;
  run("sleep 0.1");
  // The condition returns false on purpose, so the whole 600 ms are sampled and `shown` keeps even
  // a brief appearance. The wait also outlasts the sleep, so the next command is written at a
  // prompt.
  pump_until(
      [&] {
        shown = shown || state().show_output_cursor;
        return false;
      },
      600ms);
  EXPECT_FALSE(shown);

  run("sleep 1");
  // The counterpart: a command that runs for a second does get its cursor, so the check above is
  // not passing for want of one.
  EXPECT_TRUE(pump_until([&] { return state().show_output_cursor; }, 2s));
}

TEST_F(TerminalViewNotifyShellTest, AMistypedGitCommandOffersItsCorrectionWhichRuns) {
  {
    // The flag covers the failing command and the offer; it is out of scope again when the
    // correction is chosen.
    const features::testing::ScopedFlag corrections(features::FeatureFlag::CommandCorrections,
                                                    true);
    // Makes the home a repository before bash starts there, so that the corrected command has
    // something to report.
    ASSERT_TRUE(base::run_process({"git", "init", "-q", home.path().string()}));
    start(NotificationsMode::Disabled);
    run_to_prompt("git stauts");
    ASSERT_TRUE(pump_until([&] { return !state().correction_banners.empty(); }, 10s));
  }
  EXPECT_EQ(state().correction_banners.begin()->second.command, "git status");

  // What choosing the banner's correction dispatches.
  update([](TerminalView& terminal, TerminalView::Cx& cx) {
    // Choosing the correction only puts its text in the input's editor; the command runs when
    // run_to_prompt sends it below.
    terminal.handle_action(terminal::terminal_action::InsertCommandCorrection{"git status"}, cx);
  });
  const std::string typed = app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(store.view(*view).command_input()).editor_text(store);
  });
  ASSERT_EQ(typed, "git status");
  run_to_prompt(typed);
  auto m = session.model->lock();
  const auto& blocks = m->block_list().blocks();
  const std::string output =
      blocks[blocks.size() - 2]->output_grid.contents_to_string(false, std::nullopt);
  EXPECT_NE(output.find("No commits yet"), std::string::npos) << output;
}

}  // namespace
}  // namespace vorn::e2e
