#pragma once

// A session's model for the prompt's tests: hooks are called as a bootstrapped shell sends
// them, with the new block created at BlockFinished so that it can wait for its Precmd.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/terminal/event_loop/test_session.h"
#include "app/terminal/input/input_prompt.h"
#include "app/terminal/model/session/sessions.h"

namespace vorn::terminal::testing {

// The Precmd fields the prompt reads, each defaulted, for designated initialisers.
struct PromptValues {
  std::optional<std::string> pwd{};
  std::optional<std::string> ps1{};
  std::optional<std::string> git_branch{};
  std::optional<std::string> virtual_env{};
  std::optional<std::string> conda_env{};
  std::optional<uint64_t> session_id{};

  PrecmdValue precmd() const {
    PrecmdValue value;
    value.pwd = pwd;
    value.ps1 = ps1;
    value.git_branch = git_branch;
    value.virtual_env = virtual_env;
    value.conda_env = conda_env;
    value.session_id = session_id;
    return value;
  }
};

struct PromptFixture : ListenerFixture {
  explicit PromptFixture(bool honor_ps1 = false)
      : model(std::in_place, std::nullopt,
              BlockSize{SizeInfo{8, 16, 4, 60, 480, 64}, 10'000, BlockPadding{}, 0.9f},
              plain_colors(), listener, std::make_shared<ManualScheduler>(),
              /*show_bootstrap_block=*/false, honor_ps1, std::nullopt,
              TerminalModelOptions{.block_list = {.faster_blocks = true}}) {}

  void bootstrap() { model.lock()->block_list_mut().bootstrapped(BootstrappedValue{}); }
  // A finished command whose next prompt has not come yet.
  void finish_command() { model.lock()->block_list_mut().block_finished(BlockFinishedValue{0}); }
  void prompt(const PromptValues& values) {
    finish_command();
    model.lock()->block_list_mut().precmd(values.precmd());
  }
  // A bootstrapped shell showing a prompt for `values`.
  void bootstrapped_prompt(const PromptValues& values) {
    bootstrap();
    prompt(values);
  }

  // A remote session over ssh, known under `id`.
  void add_remote_session(uint64_t id, std::optional<std::string> home_dir) {
    sessions.emplace(
        SessionId{id},
        Session(tty::Shell::Bash, std::nullopt, {}, std::nullopt,
                HostInfo{SSHSession{"/tmp/control.sock", "ana", "build-box", std::move(home_dir)}},
                std::nullopt, {}, {}, {}));
  }

  PromptSources sources() const { return {sessions, tty::Shell::Zsh}; }

  base::FairMutex<TerminalModel> model;
  Sessions sessions;
};

}  // namespace vorn::terminal::testing
