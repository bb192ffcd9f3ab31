// Notifications, banners, corrections and typeahead of a terminal view over a session model
// without a shell.

#include <gtest/gtest.h>

#include "app/config/scoped_flag.h"
#include "app/settings/test_user_defaults.h"
#include "app/terminal/view/terminal_view_test_support.h"

namespace vorn::terminal::testing {
namespace {

using namespace std::chrono_literals;
using settings::NotificationsMode;
using DiscoveryAction = NotificationsDiscoveryBannerAction;

// Answers every failed command with two corrections.
class TwoCorrections final : public CommandCorrections {
 public:
  std::vector<std::string> command_corrections(std::string_view, std::string_view,
                                               base::ShellKind) const override {
    return {"git status", "git stash"};
  }
};

// Drives the view through the channels it listens to: settings and lifecycle are updated at their
// senders, blocks finish in the model, and run_until_idle then delivers what was queued.
// Assertions on the result come after that call, since the view may not have reacted before it.
class TerminalViewNotifyTest : public ::testing::Test, public TerminalViewFixture {
 protected:
  // Settings are in place before the view opens, and services and writer before the bootstrap. The
  // writer shares settings.sender and defaults with the fixture, so a test can see what the view
  // stores in both.
  void open_with(NotificationsMode mode, std::chrono::nanoseconds threshold = 0s) {
    settings.sender.update_without_waiting([&](settings::Settings& next) {
      next.notifications = {mode, true, threshold, true};
    });
    open();
    update([&](TerminalView& view, TerminalView::Cx&) {
      NotifyServices services;
      services.corrections = std::make_shared<TwoCorrections>();
      view.set_notify_services(std::move(services));
      view.set_settings_writer(SettingsWriter{settings.sender, defaults});
    });
    bootstrap();
    platform->run_until_idle();
  }
  void focus_window(bool focused) {
    lifecycle.sender.update_without_waiting([&](settings::Lifecycle& next) {
      next = settings::Lifecycle{window_id, !focused};
    });
    platform->run_until_idle();
  }
  // A command that runs for `run_time` and exits with `exit_code`.
  void complete_command(std::chrono::nanoseconds run_time, uint64_t exit_code = 0) {
    run_command();
    // The advance has to fall between start and finish, because the block's run time is the time
    // that passes there.
    scheduler->advance(run_time);
    {
      // The inner scope releases the model before the loop runs, because view code such as
      // forget_cleared_banners locks it again.
      auto m = model->lock();
      m->block_list_mut().block_finished(BlockFinishedValue{exit_code});
      m->block_list_mut().precmd(PrecmdValue{});
    }
    platform->run_until_idle();
  }
  // Returns a copy, so each call gives a fresh picture, and a reference into the result needs a
  // named variable to live on.
  NotifyState state() {
    return read([](const TerminalView& view) { return view.notify_state(); });
  }
  size_t banners() { return model->lock()->block_list().banner_positions().size(); }
  size_t sent_count() {
    return event_count(TerminalViewEvent(view_event::SendNotification{}).index());
  }
  std::string input_text() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      const auto& editor = store.view(store.view(*view).command_input()).editor;
      return store.view(editor).buffer_text(store);
    });
  }

  std::shared_ptr<settings::TestUserDefaults> defaults =
      std::make_shared<settings::TestUserDefaults>();
};

// The window counts as not active until focus_window(true). The threshold is inclusive: 5 s sends
// one, 4 s adds none, and 60 s in the focused window adds none either, so there it is focus that
// holds the notification back.
TEST_F(TerminalViewNotifyTest, EnabledNotifiesOnlyAnUnfocusedWindow) {
  open_with(NotificationsMode::Enabled, 5s);
  complete_command(5s);  // exactly the threshold
  EXPECT_EQ(sent_count(), 1u);
  complete_command(4s);
  EXPECT_EQ(sent_count(), 1u);
  focus_window(true);
  complete_command(60s);
  EXPECT_EQ(sent_count(), 1u);
  EXPECT_EQ(banners(), 0u);
}

TEST_F(TerminalViewNotifyTest, HiddenTextStaysOutOfTheNotification) {
  open_with(NotificationsMode::Enabled);
  run_command();
  // The escape codes switch concealed text on and off. The seven hidden characters become seven
  // blanks, which with the space on either side makes nine between the colon and the next word.
  feed("token: \x1b[8mhunter2\x1b[0m shown\r\n");
  scheduler->advance(2s);
  {
    auto m = model->lock();
    m->block_list_mut().block_finished(BlockFinishedValue{0});
    m->block_list_mut().precmd(PrecmdValue{});
  }
  platform->run_until_idle();
  ASSERT_EQ(notifications->size(), 1u);
  EXPECT_EQ(notifications->front().body, "token:         shown");
}

// The offer has its own limit, separate from the threshold of 0s set here: 29 s is too short, 31 s
// is enough.
TEST_F(TerminalViewNotifyTest, UnsetShowsTheDiscoveryBannerAndTurnsNotificationsOn) {
  open_with(NotificationsMode::Unset);
  complete_command(29s);
  EXPECT_EQ(banners(), 0u);
  complete_command(31s);
  EXPECT_EQ(sent_count(), 0u);
  ASSERT_TRUE(std::holds_alternative<DiscoveryBannerShown>(state().discovery));
  EXPECT_EQ(banners(), 1u);
  EXPECT_EQ(platform->accessibility_contents().back().text,
            "Vorn can notify you when long-running commands finish.");

  // The action carries its own trigger, which need not be the one that brought up the banner.
  act(terminal_action::NotificationsDiscoveryBanner{
      {DiscoveryAction::TurnOn{{NotificationsTrigger::PasswordPrompt{}}}}});
  EXPECT_EQ(settings.receiver.read()->notifications.mode, NotificationsMode::Enabled);
  EXPECT_NE(defaults->read_from_user_defaults("Notifications")->find("Enabled"), std::string::npos);
  platform->answer_permission_requests(vuvodo::platform::Accepted{});
  platform->run_until_idle();
  // Named, because the reference below leads into it; one into the temporary from state() would
  // dangle.
  const NotifyState answered = state();
  const auto& shown = std::get<DiscoveryBannerShown>(answered.discovery);
  ASSERT_TRUE(shown.permission_outcome.has_value());
  EXPECT_TRUE(std::holds_alternative<vuvodo::platform::Accepted>(*shown.permission_outcome));

  act(terminal_action::NotificationsDiscoveryBanner{{DiscoveryAction::Close{}}});
  EXPECT_TRUE(std::holds_alternative<std::monostate>(state().discovery));
  EXPECT_EQ(banners(), 0u);
}

// The first error makes the banner pending, the second only replaces the recorded cause. The final
// text therefore follows the second; after the first alone it would speak of missing permissions.
TEST_F(TerminalViewNotifyTest, ANotificationErrorDuringACommandWaitsForItsEnd) {
  open_with(NotificationsMode::Enabled);
  run_command();
  update([](TerminalView& view, TerminalView::Cx& cx) {
    view.show_notification_error(vuvodo::platform::PermissionsDenied{}, cx);
    view.show_notification_error(vuvodo::platform::Other{"bus gone"}, cx);
  });
  EXPECT_TRUE(std::holds_alternative<ErrorBannerPending>(state().error));
  {
    auto m = model->lock();
    m->block_list_mut().block_finished(BlockFinishedValue{0});
    m->block_list_mut().precmd(PrecmdValue{});
  }
  platform->run_until_idle();
  EXPECT_TRUE(std::holds_alternative<ErrorBannerShown>(state().error));
  EXPECT_EQ(platform->accessibility_contents().back().text,
            "Vorn tried to send you a notification for the last block, but something went wrong.");
  act(terminal_action::NotificationsErrorBanner{NotificationsErrorBannerAction::Close});
  EXPECT_TRUE(std::holds_alternative<std::monostate>(state().error));
  EXPECT_EQ(banners(), 0u);
}

TEST_F(TerminalViewNotifyTest, TwoCorrectionsOfferOnlyTheFirst) {
  {
    // The flag is on while the view opens and the command fails, and is restored before the
    // checks.
    const features::testing::ScopedFlag corrections(features::FeatureFlag::CommandCorrections,
                                                    true);
    open_with(NotificationsMode::Disabled);
    complete_command(1s, 1);
  }
  ASSERT_EQ(state().correction_banners.size(), 1u);
  EXPECT_EQ(state().correction_banners.begin()->second.command, "git status");
  const auto ghost = app.update([&](vuvodo::MutableAppContext& store) {
    const auto& editor = store.view(store.view(*view).command_input()).editor;
    return store.view(editor).autosuggestion_state();
  });
  ASSERT_TRUE(ghost.has_value());
  EXPECT_EQ(ghost->suggestion, "git status");

  // Inserted twice to show that the second time does not append: the text stands there once. The
  // banner stays, and nothing is written to the shell.
  act(terminal_action::InsertCommandCorrection{"git status"});
  act(terminal_action::InsertCommandCorrection{"git status"});
  EXPECT_EQ(input_text(), "git status");
  EXPECT_EQ(state().correction_banners.size(), 1u);
  EXPECT_TRUE(written().empty());
}

TEST_F(TerminalViewNotifyTest, TheSSHBannerComesOnlyWithItsFlag) {
  open_with(NotificationsMode::Disabled);
  // One view serves both rounds and its banners stay, so the round without the flag has to come
  // first; after the other it would still find one.
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    const features::testing::ScopedFlag banner(features::FeatureFlag::InlineSSHBanner, on);
    listener.listener->send_event(event::PreInteractiveSSHSession{});
    platform->run_until_idle();
    EXPECT_EQ(state().ssh_banners.size(), on ? 1u : 0u);
    EXPECT_EQ(banners(), on ? 1u : 0u);
  }
}

TEST_F(TerminalViewNotifyTest, ClearingTheBlocksTakesTheBannersStates) {
  open_with(NotificationsMode::Disabled);
  const features::testing::ScopedFlag banner(features::FeatureFlag::InlineSSHBanner, true);
  listener.listener->send_event(event::PreInteractiveSSHSession{});
  platform->run_until_idle();
  EXPECT_EQ(state().ssh_banners.size(), 1u);
  // This clears the list, not the view's states. Inserting the next banner sweeps them, so the old
  // entry goes and one remains; without the sweep there would be two.
  model->lock()->block_list_mut().reset_and_clear();
  listener.listener->send_event(event::PreInteractiveSSHSession{});
  platform->run_until_idle();
  EXPECT_EQ(state().ssh_banners.size(), 1u);
  EXPECT_EQ(banners(), 1u);
}

TEST_F(TerminalViewNotifyTest, TypeaheadGoesToTheInputWithoutRunning) {
  open_with(NotificationsMode::Disabled);
  // Typed while a command ran, the keys went to the shell, which echoes them at its prompt.
  update([](TerminalView& view, TerminalView::Cx& cx) {
    // Tells the view that a command was started, so the typed characters go to the shell instead
    // of the input.
    cx.update_view(view.command_input(), [](input::Input&, input::Input::Cx& input_cx) {
      input_cx.emit(input::event::CommandExecuted{});
    });
  });
  act(terminal_action::TypedCharacters{"ls -la"});
  EXPECT_EQ(written(), std::vector<std::string>{"ls -la"});
  {
    auto m = model->lock();
    m->block_list_mut().block_finished(BlockFinishedValue{0});
    m->block_list_mut().precmd(PrecmdValue{});
  }
  // Stands for the shell's echo of the keys typed ahead, which the view then moves into the input
  // without writing to the shell again.
  feed("ls -la");
  platform->advance_clock(20ms);
  platform->run_until_idle();
  EXPECT_EQ(input_text(), "ls -la");
  EXPECT_TRUE(written().empty());
}

TEST_F(TerminalViewNotifyTest, AControlMasterErrorInALocalSessionStartsNoCheck) {
  open_with(NotificationsMode::Disabled);
  feed("channel 3: open failed: administratively prohibited");
  platform->advance_clock(20ms);
  platform->run_until_idle();
  // Nothing was typed ahead here, so output at the prompt is not mistaken for input.
  EXPECT_EQ(input_text(), "");
  EXPECT_FALSE(state().control_master_check_in_flight);
}

TEST_F(TerminalViewNotifyTest, OutputCursorShowsAfterAQuarterSecondOfRunning) {
  open_with(NotificationsMode::Disabled);
  run_command();
  update([](TerminalView& view, TerminalView::Cx& cx) {
    cx.update_view(view.command_input(), [](input::Input&, input::Input::Cx& input_cx) {
      input_cx.emit(input::event::CommandExecuted{});
    });
  });
  // The cursor's delay follows the platform's clock, not the scheduler that complete_command
  // advances. After 200 ms it is too early; 50 ms more complete the quarter second.
  platform->advance_clock(200ms);
  platform->run_until_idle();
  EXPECT_FALSE(state().show_output_cursor);
  platform->advance_clock(50ms);
  platform->run_until_idle();
  EXPECT_TRUE(state().show_output_cursor);
}

}  // namespace
}  // namespace vorn::terminal::testing
