/*
 * Feeds model events to a terminal view in a headless window and checks its title, clipboard,
 * input text, log lines, drawn scenes and emitted view events. An event enters through the
 * fixture's listener and is handled when the test platform runs its queued work, so tests that
 * need several events pending together send them straight to the listener and run the platform
 * once. State the model must hold beforehand is set before open(). Timers move with advance_clock,
 * while the remote history test waits in real time for a real thread. The teardown tests keep
 * their fixture in an inner scope, so the view is gone before they read the log.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <set>
#include <tuple>

#include "app/onboarding/tips/tips_completed.h"
#include "app/terminal/model/session/session_test_support.h"
#include "app/terminal/view/terminal_view_test_support.h"
#include "base/test_log_capture.h"

namespace vorn::terminal::testing {
namespace {

class TerminalViewEventsTest : public ::testing::Test, public TerminalViewFixture {
 protected:
  // Delivers one event and drains the platform's work, so an assertion right after it sees the
  // result. Two calls in a row never leave both events pending; tests about merging or ordering
  // call the listener themselves.
  void send(Event event) {
    listener.listener->send_event(std::move(event));
    platform->run_until_idle();
  }
  // A running total, so a test takes it once as a baseline and compares later values with that.
  size_t scenes() { return headless(*window).scene_count(); }
  // Events are counted by their place in the variant, so the payload doesn't matter: SaveBlock{}
  // with a null block gives 6, the same as one holding a block.
  static size_t index_of(TerminalViewEvent event) { return event.index(); }
};

TEST_F(TerminalViewEventsTest, TitleIsTheShellsNameUntilSetAndAfterAReset) {
  open(tty::Shell::Fish);
  EXPECT_EQ(read([](const TerminalView& view) { return view.title(); }), "fish");
  send(event::Title{"vim notes.txt"});
  EXPECT_EQ(read([](const TerminalView& view) { return view.title(); }), "vim notes.txt");
  EXPECT_EQ(event_count(index_of(view_event::TitleChanged{})), 1u);
  // A reset falls back to the name of the shell the view was opened with and emits TitleChanged
  // again, which brings the count to 2.
  send(event::ResetTitle{});
  EXPECT_EQ(read([](const TerminalView& view) { return view.title(); }), "fish");
  EXPECT_EQ(event_count(index_of(view_event::TitleChanged{})), 2u);
}

TEST_F(TerminalViewEventsTest, ATitleFloodIsShownOnceAsItsLastTitle) {
  open();
  for (int i = 0; i < 10'000; ++i) {
    // Sent without running the platform, so the titles pile up and only t9999 is left to handle.
    // With send() each title would be handled on its own and the count would be 10,000.
    listener.listener->send_event(event::Title{"t" + std::to_string(i)});
  }
  platform->run_until_idle();
  EXPECT_EQ(read([](const TerminalView& view) { return view.title(); }), "t9999");
  EXPECT_EQ(event_count(index_of(view_event::TitleChanged{})), 1u);
}

TEST_F(TerminalViewEventsTest, ChildExitedClosesOnce) {
  open();
  send(event::ChildExited{});
  // The closed channel and the key typed after it are further chances to emit Close; the count
  // must stay at 1.
  channel->close();
  act(terminal_action::TypedCharacters{"x"});
  EXPECT_EQ(event_count(index_of(view_event::Close{})), 1u);
}

TEST_F(TerminalViewEventsTest, SlowBootstrapShowsTheBannerUntilBootstrapped) {
  base::LogCapture log("vorn::terminal::view");
  open();
  // The two steps bracket the delay: nothing at 6 seconds, the banner by 7.
  platform->advance_clock(std::chrono::seconds(6));
  platform->run_until_idle();
  EXPECT_FALSE(read([](const TerminalView& view) { return view.bootstrap_slow_banner_pending(); }));
  platform->advance_clock(std::chrono::seconds(1));
  platform->run_until_idle();
  EXPECT_TRUE(read([](const TerminalView& view) { return view.bootstrap_slow_banner_pending(); }));
  EXPECT_EQ(log.count("warning: Showing bootstrap slow toast"), 1u);
  // A null session skips the session list, the telemetry and the history, but still marks the view
  // bootstrapped and clears the pending banner.
  send(event::Bootstrapped{SessionId{1}, nullptr, {}});
  EXPECT_FALSE(read([](const TerminalView& view) { return view.bootstrap_slow_banner_pending(); }));
}

// The names of this process's threads.
std::multiset<std::string> thread_names() {
  // A multiset keeps equal names apart, so a count of 1 proves there is exactly one such thread.
  std::multiset<std::string> names;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    // Linux keeps at most 15 characters of a thread's name here; "History Reader" has 14 and so
    // comes back whole.
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    // A thread that ends between the listing and the read leaves the name empty, which adds a
    // harmless empty entry.
    names.insert(name);
  }
  return names;
}

// A remote host's history comes through ssh, which may wait long: that wait holds a thread of
// its own, never one of the shared pool's, and what it reads reaches the session's history.
TEST_F(TerminalViewEventsTest, ARemoteHistoryIsReadThroughSshOnAThreadOfItsOwn) {
  FakeSsh ssh;
  // The remote history file is a pipe: ssh waits until the test writes it.
  const std::filesystem::path remote_history = ssh.remote_home() / ".bash_history";
  // Opening a pipe to read blocks until a writer opens it, which keeps the reader thread alive
  // long enough to be counted. The writer below is a temporary in its own block: closing it gives
  // the reader its end of file, without which the read would not finish.
  ASSERT_EQ(::mkfifo(remote_history.c_str(), 0600), 0);
  open(tty::Shell::Bash);
  // The SSHSession in the host info is what makes init_history choose a thread of its own over the
  // pool.
  auto session = std::make_shared<Session>(
      tty::Shell::Bash, std::nullopt, std::set<std::string>{}, "~/.bash_history",
      HostInfo{SSHSession{"/tmp/vorn-test-control-socket", "u", "remote", "/home/u"}},
      std::nullopt, std::set<std::string>{}, std::map<std::string, std::string>{},
      std::vector<std::string>{});
  send(event::Bootstrapped{SessionId{7}, session, {}});
  // Waits in real time, since ssh is started from another thread and moving the test clock would
  // not hurry it.
  ASSERT_TRUE(platform->run_until([&] { return !ssh.calls().empty(); },
                                  std::chrono::steady_clock::now() + std::chrono::seconds(20)))
      << "ssh never ran";
  EXPECT_EQ(thread_names().count("History Reader"), 1u);

  { std::ofstream(remote_history) << "echo remote-one\n"; }
  // Gives an empty list both when the session is unknown and when it has no commands yet, so it
  // can be polled while the history loads.
  const auto commands = [&] {
    return app.update([&](vuvodo::MutableAppContext& store) {
      const auto& history = store.view(store.view(*view).command_input()).history;
      const auto listed = store.model(history).commands(SessionId{7});
      return listed ? std::vector<std::string>(listed->begin(), listed->end())
                    : std::vector<std::string>{};
    });
  };
  // The result is not checked here: on a timeout the comparison below fails and shows what the
  // history held.
  platform->run_until([&] { return !commands().empty(); },
                      std::chrono::steady_clock::now() + std::chrono::seconds(20));
  EXPECT_EQ(commands(), std::vector<std::string>{"echo remote-one"});
}

TEST_F(TerminalViewEventsTest, BootstrappedInTimeShowsNoBanner) {
  // The model is bootstrapped before the view opens and no Bootstrapped event is sent, so the
  // quiet has to come from the model's own stage. Eight seconds is past the point where the slow
  // case shows its banner.
  bootstrap();
  open();
  platform->advance_clock(std::chrono::seconds(8));
  platform->run_until_idle();
  EXPECT_FALSE(read([](const TerminalView& view) { return view.bootstrap_slow_banner_pending(); }));
}

TEST_F(TerminalViewEventsTest, WakeupsAreThrottledToOnePerFrameKeepingTheLast) {
  bootstrap();
  open();
  // Taken after open(), so scenes drawn by opening the window are not counted.
  const size_t before = scenes();
  listener.listener->send_event(event::Wakeup{});
  platform->run_until_idle();
  EXPECT_EQ(scenes(), before + 1);  // the first passes at once
  for (int i = 0; i < 5; ++i) listener.listener->send_event(event::Wakeup{});
  platform->run_until_idle();
  EXPECT_EQ(scenes(), before + 1);  // held during the period
  // One frame at 60 per second, about 16.67 ms: the five held wakeups come out as a single redraw.
  platform->advance_clock(std::chrono::nanoseconds(16'666'000));
  platform->run_until_idle();
  EXPECT_EQ(scenes(), before + 2);  // the trailing one, once
  // About three more periods, enough for a second held wakeup to show itself if one were left.
  platform->advance_clock(std::chrono::milliseconds(50));
  platform->run_until_idle();
  EXPECT_EQ(scenes(), before + 2);
}

TEST_F(TerminalViewEventsTest, ClipboardStoreIsCapped) {
  open();
  send(event::ClipboardStore{ClipboardKind::Clipboard, "copied"});
  EXPECT_EQ(platform->read_from_clipboard().value(),
            vuvodo::platform::ClipboardContent(vuvodo::platform::PlainText{"copied"}));
  // One byte over the limit, which itself is still accepted. An oversized store is dropped whole,
  // not cut short, so the earlier copy remains.
  send(event::ClipboardStore{ClipboardKind::Clipboard,
                             std::string(TerminalView::kMaxClipboardStore + 1, 'x')});
  EXPECT_EQ(platform->read_from_clipboard().value(),
            vuvodo::platform::ClipboardContent(vuvodo::platform::PlainText{"copied"}));
}

TEST_F(TerminalViewEventsTest, ClipboardLoadRepliesWithEscapedPathsThroughTheFormatter) {
  open();
  platform->set_clipboard(vuvodo::platform::Paths{{"/tmp/a b", "/tmp/c"}});
  // The angle brackets show that the reply passed through the formatter. Within it, the escaped
  // space belongs to the first path and the plain one separates the two.
  auto formatter = std::make_shared<const std::function<std::string(std::string_view)>>(
      [](std::string_view text) { return "<" + std::string(text) + ">"; });
  send(event::ClipboardLoad{ClipboardKind::Clipboard, formatter});
  EXPECT_EQ(first_written(), std::vector<std::string>{"</tmp/a\\ b /tmp/c>"});
}

TEST_F(TerminalViewEventsTest, ClipboardLoadSeesTheStoreMadeBeforeIt) {
  open();
  auto formatter = std::make_shared<const std::function<std::string(std::string_view)>>(
      [](std::string_view text) { return std::string(text); });
  // Both events must be pending together. The store waits on a channel of its own, and
  // on_clipboard_load takes it from there before reading; using send() would finish the store
  // first and leave that step untested.
  listener.listener->send_event(event::ClipboardStore{ClipboardKind::Clipboard, "stored"});
  listener.listener->send_event(event::ClipboardLoad{ClipboardKind::Clipboard, formatter});
  EXPECT_EQ(first_written(), std::vector<std::string>{"stored"});
}

// A program's "p" or "s" store and load the primary selection and leave the clipboard alone.
TEST_F(TerminalViewEventsTest, TheSelectionKindStoresAndLoadsThePrimarySelection) {
  open();
  // The two places hold different texts, so a store or load that used the wrong one would show.
  platform->set_clipboard(vuvodo::platform::PlainText{"the user's copy"});
  send(event::ClipboardStore{ClipboardKind::Selection, "selected"});
  EXPECT_EQ(platform->read_from_primary_selection().value(),
            vuvodo::platform::ClipboardContent(vuvodo::platform::PlainText{"selected"}));
  EXPECT_EQ(platform->read_from_clipboard().value(),
            vuvodo::platform::ClipboardContent(vuvodo::platform::PlainText{"the user's copy"}));
  auto formatter = std::make_shared<const std::function<std::string(std::string_view)>>(
      [](std::string_view text) { return std::string(text); });
  send(event::ClipboardLoad{ClipboardKind::Selection, formatter});
  EXPECT_EQ(first_written(), std::vector<std::string>{"selected"});
}

TEST_F(TerminalViewEventsTest, WorkingDirectoryChangesOnlyForPromptsAfterBootstrap) {
  open();
  const size_t changed = index_of(view_event::WorkingDirectoryChanged{});
  send(event::PromptInfo{1, "/home", BlockIndex{0}, false});
  EXPECT_EQ(event_count(changed), 0u);  // the bootstrap's own prompt
  send(event::PromptInfo{1, "/home", BlockIndex{1}, true});
  EXPECT_EQ(event_count(changed), 1u);  // the first after bootstrap, though the same directory
  send(event::PromptInfo{1, "/home", BlockIndex{2}, true});
  EXPECT_EQ(event_count(changed), 1u);  // same directory
  send(event::PromptInfo{1, "/tmp", BlockIndex{3}, false});
  EXPECT_EQ(event_count(changed), 1u);  // a bootstrap block
  // Compared with /tmp: the bootstrap prompt before it announced nothing but was still remembered
  // as the previous prompt.
  send(event::PromptInfo{1, "/", BlockIndex{4}, true});
  EXPECT_EQ(event_count(changed), 2u);
}

TEST_F(TerminalViewEventsTest, TheInputFollowsThePromptTheSplitAndFinishedUserBlocks) {
  enter(SessionState::Prompt);
  open();
  act(terminal_action::TypedCharacters{"ls"});
  send(event::PromptInfo{7, "/tmp", BlockIndex(1), true});
  update([](TerminalView& view, TerminalView::Cx& cx) {
    view.set_split_pane_state(SplitPaneState::Unfocused, cx);
  });
  // Reads the text, session, directory and split state in one update, so they describe the same
  // moment.
  auto input_state = [&] {
    return app.update([&](vuvodo::MutableAppContext& store) {
      const input::Input& input = store.view(store.view(*view).command_input());
      return std::tuple(input.editor_text(store), input.active_session->session_id,
                        input.active_session->working_directory, input.split_pane_state);
    });
  };
  EXPECT_EQ(input_state(),
            std::tuple(std::string("ls"), std::optional(SessionId{7}),
                       std::optional<std::string>("/tmp"), input::SplitPaneState::Unfocused));
  // Only the end of the command the input handed over clears what is typed.
  send(event::BlockFinished{std::nullopt, BootstrapStage::Bootstrapped, ""});
  EXPECT_EQ(std::get<0>(input_state()), "ls");
  // A user's command by its stage, but not one the input handed over, so the typed text stays.
  send(event::BlockFinished{std::nullopt, BootstrapStage::PostBootstrapPrecmd, "pwd"});
  EXPECT_EQ(std::get<0>(input_state()), "ls");
  // Emitting CommandExecuted by hand stands for the input handing its command over; only after
  // that does the end of "ls" clear the text.
  update([](TerminalView& terminal, TerminalView::Cx& cx) {
    cx.update_view(terminal.command_input(), [](input::Input&, input::Input::Cx& input_cx) {
      input_cx.emit(input::event::CommandExecuted{});
    });
  });
  send(event::BlockFinished{std::nullopt, BootstrapStage::PostBootstrapPrecmd, "ls"});
  EXPECT_EQ(std::get<0>(input_state()), "");
}

// The application's tips model behind the marking action, as start-up wires it, with the
// resource center offered.
TEST_F(TerminalViewEventsTest, OnlyABlockOfACommandTheUserRanIsTheFirstBlockCreated) {
  settings.sender.update([](settings::Settings& s) { s.onboarding_features_enabled = true; });
  const auto tips_model = app.update([](vuvodo::MutableAppContext& store) {
    auto model =
        store.add_model<tips::TipsCompleted>([](vuvodo::ModelContext<tips::TipsCompleted>&) {
          return tips::TipsCompleted::from_stored(std::nullopt, false, false, nullptr);
        });
    tips::register_mark_feature_used(store, model);
    return model;
  });
  const auto created = [&] {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.model(tips_model).uses(tips::Tip::hint(tips::TipHint::CreateBlock));
    });
  };
  open();
  // The same tips model serves every stage, so a tip marked too early would stay marked and fail
  // at the stage that caused it.
  for (const BootstrapStage stage :
       {BootstrapStage::RestoreBlocks, BootstrapStage::VornInput, BootstrapStage::ScriptExecution,
        BootstrapStage::Bootstrapped}) {
    send(event::BlockFinished{std::nullopt, stage, ""});
    EXPECT_FALSE(created()) << to_string(stage);
  }
  send(event::BlockFinished{std::nullopt, BootstrapStage::PostBootstrapPrecmd, "ls"});
  EXPECT_TRUE(created());
}

TEST_F(TerminalViewEventsTest, CompletedBlocksAreSavedByKind) {
  open();
  const size_t saved = index_of(view_event::SaveBlock{});
  // Restored and hidden blocks match no branch in on_block_completed, so nothing is emitted for
  // them.
  send(event::BlockCompleted{event::block_type::Restored{}, std::nullopt});
  send(event::BlockCompleted{event::block_type::Hidden{}, std::nullopt});
  EXPECT_EQ(event_count(saved), 0u);
  // The null block is enough, as only the event is counted.
  send(event::BlockCompleted{event::block_type::Bootstrap{nullptr}, std::nullopt});
  EXPECT_EQ(event_count(saved), 1u);
}

TEST(TerminalViewTeardownTest, AbandonedBootstrapIsReportedOnce) {
  base::LogCapture log("vorn::terminal::view");
  {
    TerminalViewFixture fixture;
    // Leaves the bootstrap begun but not finished, the state in which closing the view counts as
    // abandoning it.
    fixture.model->lock()->block_list_mut().set_bootstrap_stage(BootstrapStage::ScriptExecution);
    fixture.open();
  }
  EXPECT_EQ(log.count("error: Session abandoned before bootstrap for shell None on ssh false"), 1u);
}

TEST(TerminalViewTeardownTest, BootstrappedSessionReportsNothing) {
  base::LogCapture log("vorn::terminal::view");
  {
    TerminalViewFixture fixture;
    fixture.bootstrap();
    fixture.open();
  }
  // Searches for the one word rather than the full message, so a report naming another shell or
  // ssh state would fail too.
  EXPECT_EQ(log.text().find("abandoned"), std::string::npos);
}

}  // namespace
}  // namespace vorn::terminal::testing
