#pragma once

// Pane groups of real bash shells for the benchmarks: the launcher, commands run in every pane
// of a group, and the headless main loop turned until they are done.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/workspace/pane_group/pane_group.h"
#include "tests/e2e/terminal_view_driver.h"
#include "ui/platform/headless/headless_platform.h"

namespace bench {

// Bash with the benchmark's own home.
class BashLauncher final : public vorn::pane_group::ShellLauncher {
 public:
  explicit BashLauncher(std::filesystem::path home) : home_(std::move(home)) {}
  ::base::Result<vorn::terminal::tty::SessionShell> launch(
      const vorn::terminal::tty::SessionShellOptions& options) const override {
    return vorn::terminal::tty::start_session_shell(
        options, vorn::e2e::TestAccounts(home_.string(), "/bin/bash"));
  }

 private:
  std::filesystem::path home_;
};

// Every pane of `group` has finished `runs` blocks whose command holds `command` and waits at
// its prompt.
inline bool all_at_prompt(const vorn::pane_group::PaneGroup& group, std::string_view command,
                          size_t runs) {
  for (const auto& [pane, session] : group.sessions()) {
    auto m = session.model->lock();
    if (m->block_list().bootstrap_stage() != vorn::terminal::BootstrapStage::PostBootstrapPrecmd ||
        !m->block_list().active_block().precmd_received()) {
      return false;
    }
    size_t done = 0;
    for (const auto& block : m->block_list().blocks()) {
      if (block->state() == vorn::terminal::BlockState::DoneWithExecution &&
          block->command_grid.contents_to_string(false, std::nullopt).find(command) !=
              std::string::npos) {
        ++done;
      }
    }
    if (done < runs) return false;
  }
  return true;
}

// Starts `command` in every pane of `group`, as if typed and entered.
inline void execute_everywhere(vuvodo::MutableAppContext& store,
                               const vorn::pane_group::PaneGroup& group,
                               const std::string& command) {
  std::vector<vuvodo::ViewHandle<vorn::terminal::TerminalView>> views;
  for (const auto& [pane, session] : group.sessions()) views.push_back(*session.terminal_view);
  for (const auto& view : views) {
    const auto input = store.view(view).command_input();
    input.update(store, [&](vorn::terminal::input::Input& command_input,
                            vorn::terminal::input::Input::Cx& cx) {
      command_input.try_execute_command(command, cx);
    });
  }
}

// Turns the main loop until `done`, at most `limit`. After each turn `after_turn` runs (a
// benchmark that draws does it there); the time of each turn for which it answers true goes to
// `turns`.
template <typename Done, typename AfterTurn = bool (*)()>
void pump_until(vuvodo::headless::HeadlessPlatform& platform, Done done,
                std::vector<double>* turns = nullptr,
                std::chrono::seconds limit = std::chrono::seconds(120),
                AfterTurn after_turn = +[] { return true; }) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    const auto start = Clock::now();
    platform.run_until_idle();
    if (after_turn() && turns) {
      turns->push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (done()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    platform.advance_clock(std::chrono::milliseconds(1));
  }
}

}  // namespace bench
