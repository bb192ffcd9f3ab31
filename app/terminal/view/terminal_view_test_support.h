#pragma once

// A terminal view in a headless window over a session model without a shell: bytes for the
// shell land on a recording channel, the model is fed through the parser and its clock moves
// only when a test says so.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/terminal/event_loop/test_session.h"
#include "app/terminal/model/blocks/block_test_support.h"
#include "app/terminal/model/vt/processor.h"
#include "app/terminal/view/terminal_view.h"
#include "app/widgets/testing/widget_fixture.h"

namespace vorn::terminal::testing {

using widget_testing::Pick;
using Host = widget_testing::Host<TerminalView, Pick>;

// The states of the session that decide where input goes.
enum class SessionState { Prompt, Running, RunningAppCursor, AltScreen, BootstrappingRunning };

// A headless window whose root is a terminal view; the index of every event the view emits is
// kept in `events`, and the notifications it asks for in `notifications`.
struct TerminalViewHost : widget_testing::WidgetHarness {
  void open_view(TerminalViewArgs args, vuvodo::Vector2F window_size) {
    open_host<TerminalView, Pick>(
        [&](vuvodo::ViewContext<Host>& cx) {
          auto terminal = cx.add_typed_action_view<TerminalView>([&](TerminalView::Cx& view_cx) {
            return TerminalView::create(std::move(args), view_cx);
          });
          cx.subscribe_to_view(
              terminal, [events = events, notifications = notifications](
                            Host&, const auto&, const TerminalViewEvent& event, auto&) {
                events->push_back(event.index());
                if (const auto* sent = std::get_if<view_event::SendNotification>(&event)) {
                  notifications->push_back(*sent);
                }
              });
          view.emplace(terminal);
          return terminal;
        },
        window_size);
  }

  // The history of a session without a history file.
  vuvodo::ModelHandle<History> history() {
    return app.update([](vuvodo::MutableAppContext& store) {
      return store.add_model<History>(
          [](vuvodo::ModelContext<History>&) { return History(std::nullopt); });
    });
  }

  // A view over a session with a real shell, 24 × 80 cells of 8 × 16 pixels.
  void open_session_view(TestSession& session, tty::Shell shell) {
    open_view(TerminalViewArgs{.model = session.model,
                               .notifier = session.manager->notifier(),
                               .receivers = std::move(*session.receivers),
                               .settings = settings.receiver,
                               .lifecycle = lifecycle.receiver,
                               .server_api = std::make_shared<server::ServerApi>(),
                               .history = history(),
                               .shell = shell,
                               .size_info = PaneSizeInfo{{8, 16, 24, 80, 640, 384}, 20, 1}},
              {640, 420});
  }

  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  std::shared_ptr<std::vector<size_t>> events = std::make_shared<std::vector<size_t>>();
  std::shared_ptr<std::vector<view_event::SendNotification>> notifications =
      std::make_shared<std::vector<view_event::SendNotification>>();
  std::optional<vuvodo::ViewHandle<TerminalView>> view;
};

struct TerminalViewFixture : TerminalViewHost {
  static constexpr SizeInfo kSize{8, 16, 10, 40, 320, 160};

  TerminalViewFixture()
      : model(std::make_shared<base::FairMutex<TerminalModel>>(
            std::in_place, std::nullopt, BlockSize{kSize, 10'000, BlockPadding{}, 0.9f},
            plain_colors(), listener.listener, scheduler, /*show_bootstrap_block=*/false,
            /*honor_ps1=*/true, std::nullopt, TerminalModelOptions{})) {}

  void open(tty::Shell shell = tty::Shell::Zsh, vuvodo::Vector2F window_size = {320, 200}) {
    TerminalViewArgs args{.model = model,
                          .notifier = notifier,
                          .receivers = std::move(*listener.receivers),
                          .settings = settings.receiver,
                          .lifecycle = lifecycle.receiver,
                          .server_api = server_api,
                          .history = history(),
                          .shell = shell,
                          .size_info = PaneSizeInfo{kSize, 20, 1}};
    open_view(std::move(args), window_size);
    platform->run_until_idle();
  }

  // The shell at its prompt after the bootstrap.
  void bootstrap() {
    auto m = model->lock();
    m->block_list_mut().bootstrapped(BootstrappedValue{});
    m->block_list_mut().block_finished(BlockFinishedValue{0});
    m->block_list_mut().precmd(PrecmdValue{});
  }
  // A command submitted and running for longer than the long-running threshold.
  void run_command() {
    {
      auto m = model->lock();
      m->block_list_mut().start_active_block();
      m->block_list_mut().preexec();
    }
    scheduler->advance(std::chrono::milliseconds(100));
  }
  void enter(SessionState state) {
    if (state != SessionState::BootstrappingRunning) bootstrap();
    if (state != SessionState::Prompt) run_command();
    if (state == SessionState::RunningAppCursor) feed("\x1b[?1h");
    if (state == SessionState::AltScreen) feed("\x1b[?1049h");
  }
  void feed(std::string_view bytes) {
    auto m = model->lock();
    processor.advance(*m, replies, bytes);
  }

  // `f(TerminalView&, TerminalView::Cx&)` as one update of the view.
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { view->update(store, std::forward<F>(f)); });
    platform->run_until_idle();
  }
  void act(TerminalAction action) {
    update(
        [&](TerminalView& terminal, TerminalView::Cx& cx) { terminal.handle_action(action, cx); });
  }
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update(
        [&](vuvodo::MutableAppContext& store) -> decltype(auto) { return f(store.view(*view)); });
  }

  // Every input message the I/O thread would have received since the last call.
  std::vector<std::string> written() {
    std::vector<std::string> out;
    while (auto message = channel->try_recv()) {
      if (auto* input = std::get_if<message::Input>(&*message)) out.push_back(input->bytes);
    }
    return out;
  }
  // What is written once anything is, waiting for the background pool (a paste reads the
  // clipboard there); empty when nothing comes within seconds.
  std::vector<std::string> first_written() {
    std::vector<std::string> out;
    platform->run_until([&] { return !(out = written()).empty(); },
                        std::chrono::steady_clock::now() + std::chrono::seconds(10));
    return out;
  }
  // The command line's text once it is `expected`, or as it is after seconds of waiting.
  std::string input_text_becomes(const std::string& expected) {
    const auto text = [&] {
      return app.update([&](vuvodo::MutableAppContext& store) {
        return store.view(store.view(*view).command_input()).editor_text(store);
      });
    };
    platform->run_until([&] { return text() == expected; },
                        std::chrono::steady_clock::now() + std::chrono::seconds(10));
    return text();
  }
  std::string written_bytes() {
    std::string out;
    for (const std::string& bytes : written()) out += bytes;
    return out;
  }
  size_t event_count(size_t index) const {
    return static_cast<size_t>(std::count(events->begin(), events->end(), index));
  }

  ListenerFixture listener;
  std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
  std::shared_ptr<MessageChannel> channel = std::make_shared<MessageChannel>();
  std::shared_ptr<SharedNotifier> notifier = std::make_shared<SharedNotifier>(Notifier(channel));
  SharedModel model;
  Processor processor;
  DiscardingWriter replies;
  std::shared_ptr<const server::ServerApi> server_api = std::make_shared<server::ServerApi>();
};

}  // namespace vorn::terminal::testing
