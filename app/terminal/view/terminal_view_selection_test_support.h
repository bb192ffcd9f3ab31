#pragma once

// A terminal view over a model that holds finished blocks, for the selection, copying and
// context-menu tests.

#include <string>
#include <vector>

#include "app/terminal/view/terminal_view_test_support.h"

namespace vorn::terminal::testing {

// A command as the shell echoed it and what it printed.
struct CommandRun {
  std::string command;
  std::string output;
  uint64_t exit_code = 0;
};

struct BlockViewFixture : TerminalViewFixture {
  // Opens the view at a bootstrapped prompt after the runs; the hidden bootstrap block is
  // block 0, so the runs are blocks 1 to N and the prompt waits in block N + 1.
  void open_with_blocks(const std::vector<CommandRun>& runs,
                        vuvodo::Vector2F window_size = {320, 200}) {
    open(tty::Shell::Zsh, window_size);
    bootstrap();
    for (const CommandRun& run : runs) run_block(run);
    platform->run_until_idle();
  }
  void run_block(const CommandRun& run) {
    auto m = model->lock();
    m->block_list_mut().start_active_block();
    processor.advance(*m, replies, run.command);
    m->block_list_mut().preexec();
    processor.advance(*m, replies, run.output);
    m->block_list_mut().block_finished(BlockFinishedValue{run.exit_code});
    PrecmdValue prompt;
    prompt.exit_code = run.exit_code;
    m->block_list_mut().precmd(prompt);
  }

  void set_selection(std::vector<SelectedBlockRange> ranges) {
    update([&](TerminalView& view, TerminalView::Cx&) {
      view.set_selected_blocks(SelectedBlocks(std::move(ranges)));
    });
  }
  std::vector<SelectedBlockRange> ranges() {
    return read([](const TerminalView& view) { return view.selected_blocks().ranges(); });
  }
  BlockIndex last_visible_block() {
    auto m = model->lock();
    return *m->block_list().prev_non_hidden_block_from_index(m->block_list().blocks().size());
  }

  std::string clipboard() { return text_of(platform->read_from_clipboard().value()); }
  std::string primary_selection() {
    return text_of(platform->read_from_primary_selection().value());
  }
  static std::string text_of(const vuvodo::platform::ClipboardContent& content) {
    const auto* text = std::get_if<vuvodo::platform::PlainText>(&content);
    return text != nullptr ? text->text : "(not text)";
  }
  std::string input_text() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.view(store.view(*view).command_input()).editor_text(store);
    });
  }
};

}  // namespace vorn::terminal::testing
