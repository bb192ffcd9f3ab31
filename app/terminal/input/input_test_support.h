#pragma once

// An input in a headless window with real fonts, over a terminal model with no shell behind it:
// the test plays the shell's hooks and reads what the input writes from the session's channel.

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/editor/view/editor_bindings.h"
#include "app/settings/lifecycle.h"
#include "app/terminal/event_loop/test_session.h"
#include "app/terminal/input/input.h"
#include "app/terminal/input/input_bindings.h"
#include "app/terminal/model/vt/processor.h"
#include "app/terminal/model/vt/reply_writer.h"
#include "app/widgets/testing/widget_fixture.h"
#include "base/test_wait.h"
#include "ui/core/action_registry.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::terminal::input::testing {

using widget_testing::Pick;

// Everything the terminal view hands an input, and the input itself in a window.
template <typename Base>
class InputFixture : public Base {
 protected:
  InputFixture() {
    editor::register_bindings(this->app, {});
    register_bindings(this->app, {});
    vuvodo::telemetry::flush_events();
    this->app.update([&](vuvodo::MutableAppContext& store) {
      history = store.add_model<History>(
          [](vuvodo::ModelContext<History>&) { return History(std::nullopt); });
      sessions =
          store.add_model<Sessions>([](vuvodo::ModelContext<Sessions>&) { return Sessions(); });
    });
  }
  ~InputFixture() override { vuvodo::telemetry::flush_events(); }

  // The input at the window's top-left corner, moved down by `top` to leave room for menus.
  void open_input(vuvodo::Vector2F size = {600, 200}, float top = 0) {
    this->template open_host<Input, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<Input, Pick>>& cx) {
          auto view = cx.template add_typed_action_view<Input>(
              [&](Input::Cx& input_cx) { return Input::create(parts(), input_cx); });
          input.emplace(view);
          return view;
        },
        size, vuvodo::Insets{.top = top, .left = 0, .bottom = 0, .right = 0});
    this->focus(*input);
    this->platform->run_until_idle();
  }

  InputParts parts() {
    return InputParts{
        .model = model,
        .pty_sender = std::make_shared<SharedNotifier>(Notifier(channel)),
        .settings = this->settings.receiver,
        .lifecycle = lifecycle.receiver,
        .shell = tty::Shell::Zsh,
        .server_api = server_api,
        .history = *history,
        .sessions = *sessions,
        .size_info = size_info,
        .command_assist = command_assist,
    };
  }

  // The shell reports its session and, with `first_prompt`, shows its first prompt; the terminal
  // view passes the session on to the input. `history_file` is what the shell's history file
  // holds.
  void bootstrap(tty::Shell shell, std::optional<std::string> version,
                 std::set<std::string> options = {}, std::vector<std::string> history_file = {},
                 bool first_prompt = true) {
    auto session = std::make_shared<Session>(
        shell, std::move(version), std::move(options), std::nullopt, HostInfo{}, std::nullopt,
        std::set<std::string>{}, std::map<std::string, std::string>{}, std::vector<std::string>{});
    this->app.update([&](vuvodo::MutableAppContext& store) {
      store.update_model(*sessions, [&](Sessions& all, vuvodo::ModelContext<Sessions>&) {
        all.insert_or_assign(kSessionId, *session);
      });
      store.update_model(*history, [&](History& all, vuvodo::ModelContext<History>&) {
        if (auto read = all.init_session(kSessionId, *session)) {
          all.shell_history_loaded(read->shell_host, std::move(history_file));
        }
      });
      input->update(store, [&](Input& view, Input::Cx&) {
        view.active_session = ActiveSession{kSessionId, "/tmp"};
      });
    });
    {
      auto locked = model->lock();
      locked->block_list_mut().bootstrapped(BootstrappedValue{});
      if (first_prompt) {
        locked->block_list_mut().block_finished(BlockFinishedValue{0});
        locked->block_list_mut().precmd(PrecmdValue{});
      }
    }
    this->platform->run_until_idle();
  }

  // The bytes of every message the input sent since the last call; other messages as "<name>".
  std::vector<std::string> sent() {
    std::vector<std::string> out;
    while (auto message = channel->try_recv()) {
      if (auto* bytes = std::get_if<message::Input>(&*message)) {
        out.push_back(bytes->bytes);
      } else if (std::holds_alternative<message::ClearVisibleScreen>(*message)) {
        out.push_back("<clear>");
      } else {
        out.push_back("<other>");
      }
    }
    return out;
  }

  // `f(Input&, Input::Cx&)` as one update of the input, then every effect it queued.
  template <typename F>
  void update(F&& f) {
    this->app.update(
        [&](vuvodo::MutableAppContext& store) { input->update(store, std::forward<F>(f)); });
    this->platform->run_until_idle();
  }
  template <typename F>
  decltype(auto) read(F&& f) {
    return this->app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return f(store.view(*input), store);
    });
  }
  template <typename F>
  void edit(F&& f) {
    update([&](Input& view, Input::Cx& cx) {
      cx.update_view(view.editor,
                     [&](editor::EditorView& editor_view, editor::EditorView::Cx& editor_cx) {
                       f(editor_view, editor_cx);
                     });
    });
  }
  void type(std::string_view text) {
    edit([&](editor::EditorView& view, editor::EditorView::Cx& cx) { view.user_insert(text, cx); });
  }
  void press(std::string_view keystroke) {
    Base::press(keystroke);
    this->platform->run_until_idle();
  }
  std::string text() {
    return read(
        [](const Input& view, const vuvodo::AppContext& cx) { return view.editor_text(cx); });
  }
  // The rows the suggestions menu shows.
  std::vector<std::string> items() {
    return read([](const Input& view, const vuvodo::AppContext& cx) {
      std::vector<std::string> out;
      for (const SuggestionItem& item : cx.view(view.input_suggestions).items()) {
        out.emplace_back(item.shown_text());
      }
      return out;
    });
  }
  // The editor's ghost text; none while it shows none.
  std::optional<std::string> ghost_text() {
    return read([](const Input& view, const vuvodo::AppContext& cx) -> std::optional<std::string> {
      const auto& state = cx.view(view.editor).autosuggestion_state();
      if (!state) return std::nullopt;
      return state->ghost_text;
    });
  }
  std::vector<std::string> history_commands() {
    return read([](const Input& view, const vuvodo::AppContext& cx) {
      std::vector<std::string> out;
      for (std::string_view command : view.session_commands(cx)) out.emplace_back(command);
      return out;
    });
  }
  // Program output, parsed into the model as the I/O thread does.
  void output(std::string_view bytes) {
    auto locked = model->lock();
    Processor processor;
    DiscardingWriter replies;
    processor.advance(*locked, replies, bytes);
  }
  bool block_started() { return model->lock()->block_list().active_block().command_grid.started; }
  void run_prompt_cycle() {
    auto locked = model->lock();
    locked->block_list_mut().preexec();
    locked->block_list_mut().block_finished(BlockFinishedValue{0});
    locked->block_list_mut().precmd(PrecmdValue{});
  }

  // The payload of the usage event `name` (null without one) once it was recorded (from the
  // background pool) before a deadline; nothing when it was not. Each recorded event is found
  // once; the others flushed meanwhile wait for their own look-up.
  std::optional<nlohmann::json> recorded_usage_event(std::string_view name) {
    std::optional<nlohmann::json> found;
    base::wait_until([&] {
      for (auto& event : vuvodo::telemetry::flush_events()) {
        if (auto* track = std::get_if<vuvodo::telemetry::Track>(&event.inner)) {
          recorded_tracks_.push_back(std::move(*track));
        }
      }
      auto track = std::find_if(recorded_tracks_.begin(), recorded_tracks_.end(),
                                [&](const auto& each) { return each.name == name; });
      if (track == recorded_tracks_.end()) return false;
      found = track->payload.value_or(nlohmann::json());
      recorded_tracks_.erase(track);
      return true;
    });
    return found;
  }
  bool usage_event_recorded(std::string_view name) {
    return recorded_usage_event(name).has_value();
  }

  static constexpr SessionId kSessionId{7};
  std::vector<vuvodo::telemetry::Track> recorded_tracks_;

  PaneSizeInfo size_info{{.cell_width = 10,
                          .cell_height = 20,
                          .lines = 24,
                          .columns = 80,
                          .width = 800,
                          .height = 480}};

  terminal::testing::ListenerFixture listener;
  SharedTerminalModel model = std::make_shared<base::FairMutex<TerminalModel>>(
      std::in_place, std::nullopt,
      BlockSize{SizeInfo{10, 20, 24, 80}, 10'000, BlockPadding{}, 0.9f},
      terminal::testing::plain_colors(), listener.listener, listener.scheduler,
      /*show_bootstrap_block=*/false,
      /*honor_ps1=*/false, std::nullopt);
  std::shared_ptr<MessageChannel> channel = std::make_shared<MessageChannel>();
  std::shared_ptr<const server::ServerApi> server_api = std::make_shared<server::ServerApi>();
  std::shared_ptr<const CommandAssist> command_assist = std::make_shared<CompletionEngine>();
  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  std::optional<vuvodo::ModelHandle<History>> history;
  std::optional<vuvodo::ModelHandle<Sessions>> sessions;
  std::optional<vuvodo::ViewHandle<Input>> input;
};

}  // namespace vorn::terminal::input::testing
