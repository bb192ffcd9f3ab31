// The terminal view over real shells on real PTYs: the session hands each shell its bootstrap
// script in answer to its InitShell, as the program's does; the view runs what is typed into its
// command input and hears the session end.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/editor/view/editor_bindings.h"
#include "app/terminal/input/input_bindings.h"
#include "app/terminal/view/terminal_bindings.h"
#include "app/terminal/view/terminal_view.h"
#include "app/terminal/view/terminal_view_test_support.h"
#include "app/widgets/menu/menu_bindings.h"
#include "app/widgets/testing/widget_fixture.h"
#include "base/test_temp_dir.h"
#include "tests/e2e/terminal_view_driver.h"

namespace vorn::e2e {
namespace {

namespace fs = std::filesystem;
using terminal::TerminalView;
using terminal::TerminalViewEvent;

// One row per shell under test. `name` is the test's suffix and also what start() passes to
// tty::from_name(), whose result is dereferenced unchecked, so it must be a name that function
// knows. `rc_file` is relative to the temporary home.
struct ShellCase {
  std::string name;
  std::string path;
  std::string rc_file;
  std::string rc_text;
};

// gtest uses this for the parameter, so `<< GetParam()` in a failed assertion prints "zsh" rather
// than the struct's bytes.
std::ostream& operator<<(std::ostream& out, const ShellCase& shell) { return out << shell.name; }

// Position matters: the fish-only suite at the end picks its shell as kShells[2].
const ShellCase kShells[] = {
    {"zsh", "/bin/zsh", ".zshrc", "PROMPT='vorn-prompt> '\n"},
    {"bash", "/bin/bash", ".bashrc", "PS1='vorn-prompt> '\n"},
    {"fish", "/usr/bin/fish", ".config/fish/config.fish",
     "function fish_prompt; printf 'vorn-prompt> '; end\n"},
};

class TerminalViewShellTest : public ::testing::TestWithParam<ShellCase>,
                              public terminal::testing::TerminalViewHost {
 protected:
  // Only the bindings that every test needs. Tests that drive the block selection or a menu by key
  // register those bindings themselves, before start().
  TerminalViewShellTest() {
    editor::register_bindings(app, {});
    terminal::input::register_bindings(app, {});
  }

  // The rc file has to be complete before the shell starts, since the shell reads it once at
  // startup. The unnamed ofstream is flushed and closed at the end of its own statement. Fish's rc
  // file lies two directories deep, hence create_directories.
  void start(const fs::path& bootstrap_directory) {
    const ShellCase& shell = GetParam();
    fs::create_directories((home.path() / shell.rc_file).parent_path());
    std::ofstream(home.path() / shell.rc_file) << shell.rc_text;
    auto started = start_shell_session(session, home.path(), shell.path, {24, 80, 640, 384},
                                       bootstrap_directory);
    ASSERT_TRUE(started.has_value()) << started.error().to_string();
    open_session_view(session, *terminal::tty::from_name(shell.name));
  }

  // Runs the main loop (real time) until `done` holds.
  template <typename Done>
  bool pump_until(Done done, std::chrono::seconds timeout = std::chrono::seconds(15)) {
    // The deadline is looked at only between rounds, so a slow `done` is never cut short. The
    // short sleep gives the shell time to produce output instead of spinning.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      platform->run_until_idle();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // Waits for both the last bootstrap stage and a known working directory. The model's lock is
  // taken anew for each check and released before the main loop runs again.
  bool bootstrapped() {
    return pump_until([&] {
      auto m = session.model->lock();
      return m->block_list().bootstrap_stage() == terminal::BootstrapStage::PostBootstrapPrecmd &&
             m->block_list().active_block().pwd.has_value();
    });
  }
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { view->update(store, std::forward<F>(f)); });
  }
  // Typed while the shell waits at its prompt: the characters go to the command input.
  void type(const std::string& text) {
    // This calls the view's action handler directly with the whole text at once, whereas press()
    // sends a key. It therefore doesn't depend on keyboard focus.
    update([&](TerminalView& terminal, TerminalView::Cx& cx) {
      terminal.handle_action(terminal::terminal_action::TypedCharacters{text}, cx);
    });
    platform->run_until_idle();
  }
  std::string input_text() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.view(store.view(*view).command_input()).editor_text(store);
    });
  }
  // The view saves its layout positions under names ending in this id, such as "prompt_area_"
  // followed by the number.
  std::string input_id() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return std::to_string(store.view(*view).command_input().id().value);
    });
  }
  // The output of the finished block of `command`, once the shell is back at its prompt.
  std::optional<std::string> finished_output(const std::string& command) {
    // Stays empty if the wait times out, which is how callers learn of failure; pump_until's own
    // result isn't needed. The first block whose command contains `command` wins, so commands
    // within one test must differ: "echo hi" would also match an earlier "echo history".
    std::optional<std::string> output;
    pump_until([&] {
      auto m = session.model->lock();
      // A block can be done before the next prompt is ready. Waiting for the active block's precmd
      // lets the caller type again straight away.
      if (!m->block_list().active_block().precmd_received()) return false;
      for (const auto& block : m->block_list().blocks()) {
        if (block->state() == terminal::BlockState::DoneWithExecution &&
            block->command_grid.contents_to_string(false, std::nullopt).find(command) !=
                std::string::npos) {
          output = block->output_grid.contents_to_string(false, std::nullopt);
          return true;
        }
      }
      return false;
    });
    return output;
  }
  // Compares only which alternative each event holds, not its contents. Exactly one Close counts,
  // so a second one makes this false.
  bool closed() const {
    return std::count(events->begin(), events->end(),
                      TerminalViewEvent(terminal::view_event::Close{}).index()) == 1;
  }

  // Declared before `session` so that it is destroyed after it: the home directory outlasts the
  // session that uses it.
  base::TempDir home;
  // These agree with the size start() gives the shell: 80 * 8 = 640 and 24 * 16 = 384. Change both
  // together.
  TestSession session{terminal::SizeInfo{8, 16, 24, 80, 640, 384}};
};

TEST_P(TerminalViewShellTest, RunsWhatIsTypedIntoTheInputAndClosesOnExit) {
  base::TempDir runtime;
  start(runtime.path());
  ASSERT_TRUE(bootstrapped()) << GetParam();
  // The fish script's file went with the bootstrap.
  EXPECT_TRUE(pump_until([&] { return fs::is_empty(runtime.path()); })) << [&] {
    // Runs only when the expectation fails, and names the files still left in the directory.
    std::string left;
    for (const auto& entry : fs::directory_iterator(runtime.path())) {
      left += entry.path().filename().string() + " ";
    }
    return left;
  }();

  type("echo hi");
  EXPECT_EQ(input_text(), "echo hi");
  press("enter");
  std::optional<std::string> output = finished_output("echo hi");
  ASSERT_TRUE(output) << GetParam();
  while (!output->empty() && (output->back() == '\n' || output->back() == ' ')) output->pop_back();
  // Trailing spaces and line breaks were stripped above, so "hi\n" passes; anything extra before
  // or after the word still fails.
  EXPECT_EQ(*output, "hi");
  // The view hears of the finished block after the model has it; then the input is empty.
  EXPECT_TRUE(pump_until([&] { return input_text().empty(); })) << input_text();

  type("exit");
  press("enter");
  // finished_output() would not do here, as it waits for another prompt and the shell has ended.
  EXPECT_TRUE(pump_until([&] { return closed(); }));
}

TEST_P(TerminalViewShellTest, DrawsTheInputsPromptUnderTheBlocks) {
  base::TempDir runtime;
  start(runtime.path());
  ASSERT_TRUE(bootstrapped()) << GetParam();
  // bootstrapped() looks at the model alone; this lets the view catch up before its saved
  // positions are read.
  platform->run_until_idle();
  const std::optional<vuvodo::RectF> prompt = saved_position("prompt_area_" + input_id());
  const std::optional<vuvodo::RectF> input = saved_position("input_box_" + input_id());
  ASSERT_TRUE(prompt && input);
  EXPECT_GT(prompt->max.y - prompt->min.y, 0.0f);
  // y grows downwards, so the prompt must start at or below the top of the input box.
  EXPECT_GE(prompt->min.y, input->min.y);
  EXPECT_LE(input->max.y, 420.0f);
  // The block list fills the space above the input.
  EXPECT_GT(input->min.y, 0.0f);
}

// With a block selected over the prompt, Up and Down move the selection between the blocks.
TEST_P(TerminalViewShellTest, UpAndDownMoveTheBlockSelection) {
  terminal::register_bindings(app, terminal::TerminalBindingOptions::current());
  base::TempDir runtime;
  start(runtime.path());
  ASSERT_TRUE(bootstrapped()) << GetParam();
  for (const char* command : {"echo first", "echo second"}) {
    type(command);
    press("enter");
    ASSERT_TRUE(finished_output(command)) << command;
  }
  // The command of the block that ends the last selected range, or "" when nothing is selected.
  // The range's end is an index into the model's block list.
  const auto selected_command = [&] {
    return app.update([&](vuvodo::MutableAppContext& store) -> std::string {
      const auto& ranges = store.view(*view).selected_blocks().ranges();
      if (ranges.empty()) return "";
      auto m = session.model->lock();
      return m->block_list().blocks()[ranges.back().end.value]->command_grid.contents_to_string(
          false, std::nullopt);
    });
  };
  // With nothing selected yet, this picks the newest block. The moves below count from there:
  // second, up to first, down to second again.
  update([](TerminalView& terminal, TerminalView::Cx& cx) {
    terminal.handle_action(terminal::terminal_action::SelectPriorBlock{}, cx);
  });
  platform->run_until_idle();
  ASSERT_EQ(selected_command(), "echo second");
  press("up");
  platform->run_until_idle();
  EXPECT_EQ(selected_command(), "echo first");
  press("down");
  platform->run_until_idle();
  EXPECT_EQ(selected_command(), "echo second");
}

TEST_P(TerminalViewShellTest, ARightClickOnABlockThenCopyCommandCopiesTheCommand) {
  menu::init(app);
  base::TempDir runtime;
  start(runtime.path());
  ASSERT_TRUE(bootstrapped()) << GetParam();
  type("echo picked");
  press("enter");
  ASSERT_TRUE(finished_output("echo picked")) << GetParam();
  // finished_output() sees the block in the model; the emptied input shows that the view has heard
  // of it too, so the clicks below meet an up-to-date pane.
  ASSERT_TRUE(pump_until([&] { return input_text().empty(); }));

  // Right clicks go down the pane until one lands on the block of the command.
  auto menu_is_for_the_command = [&] {
    // An open menu alone isn't enough, since a click may land on some other block. The selected
    // block's command must be exactly the one typed.
    return app.update([&](vuvodo::MutableAppContext& store) {
      const TerminalView& terminal = store.view(*view);
      const auto& ranges = terminal.selected_blocks().ranges();
      if (!terminal.context_menus().is_open() || ranges.empty()) return false;
      auto m = session.model->lock();
      return m->block_list().blocks()[ranges.back().end.value]->command_grid.contents_to_string(
                 false, std::nullopt) == "echo picked";
    });
  };
  bool opened = false;
  // Tries y = 2, 6, 10 and so on up to 418, at most 105 clicks, so the test needn't know where the
  // block is drawn.
  for (float y = 2; y < 420 && !opened; y += 4) {
    // Closing comes before each click rather than after it, so the menu of the click that succeeds
    // stays open for the steps below.
    update([](TerminalView& terminal, TerminalView::Cx& cx) {
      terminal.handle_action(terminal::terminal_action::CloseContextMenu{}, cx);
    });
    window->dispatch_event(vuvodo::event::RightMouseDown{{100, y}, false, false, 1});
    platform->run_until_idle();
    opened = menu_is_for_the_command();
  }
  ASSERT_TRUE(opened) << GetParam();
  // Adding " (disabled)" to the label lets one comparison check both that the item comes first and
  // that it can be chosen.
  ASSERT_EQ(app.update([&](vuvodo::MutableAppContext& store) {
    const auto& menus = store.view(*view).context_menus();
    const auto* first = store.view(*menus.menu).items().front().as_item();
    return *first->label_text() + (first->disabled ? " (disabled)" : "");
  }),
            "Copy Command");
  // The first Down highlights the menu's first item, and Enter chooses it.
  press("down");
  press("enter");
  platform->run_until_idle();
  const auto copied = platform->read_from_clipboard().value();
  ASSERT_TRUE(std::holds_alternative<vuvodo::platform::PlainText>(copied));
  EXPECT_EQ(std::get<vuvodo::platform::PlainText>(copied).text, "echo picked");
}

// A file dropped onto the input is one word of the pane's shell, whatever its name holds: the
// shell hands it to printf as it is.
TEST_P(TerminalViewShellTest, ADroppedFileReachesTheShellAsOneWord) {
  base::TempDir runtime;
  start(runtime.path());
  ASSERT_TRUE(bootstrapped()) << GetParam();
  // The drop arrives through the window, not through the view's action handler as type() does, so
  // the terminal is given focus first.
  update([](TerminalView& terminal, TerminalView::Cx& cx) { terminal.focus(cx); });
  // The literal is split because a hex escape takes every hex digit that follows: "\x01file" would
  // be read as the byte 0x1f and "ile".
  const std::string name =
      "/tmp/it's a \"dropped\"\x01"
      "file";
  // printf repeats its format for each argument, so a name broken at its spaces would show as
  // several <...> groups instead of one. The trailing space keeps the dropped name apart from the
  // format.
  type("printf '<%s>' ");
  window->dispatch_event(vuvodo::event::DragAndDropFiles{{name}});
  platform->run_until_idle();
  type(" > word.out");
  press("enter");
  // Looks for the redirect's target because the name's quoting may differ from shell to shell.
  ASSERT_TRUE(finished_output("word.out")) << GetParam() << ": " << input_text();
  // Reading the file compares the exact bytes, control character included, without going through
  // the terminal's grid. The relative redirect lands here because the shell is in its home
  // directory.
  std::ifstream in(home.path() / "word.out");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<" + name + ">") << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Shells, TerminalViewShellTest, ::testing::ValuesIn(kShells),
                         [](const auto& info) { return info.param.name; });

// Only fish reads its script from a file.
class FishBootstrapTest : public TerminalViewShellTest {};

TEST_P(FishBootstrapTest, WithoutAWritableDirectoryGetsTheScriptInline) {
  // start() asserts that the session starts, so an unusable directory must neither fail there nor
  // stop the bootstrap.
  start("/nonexistent/vorn-runtime");
  EXPECT_TRUE(bootstrapped());
}

// The script's path is one word of fish's `source`, whatever the directory's name holds.
TEST_P(FishBootstrapTest, SourcesTheScriptFromADirectoryWithAnAwkwardName) {
  base::TempDir runtime;
  // Here the space ends the hex escape, so the literal needs no split.
  const fs::path directory = runtime.path() / "it's a \x01 dir";
  fs::create_directory(directory);
  start(directory);
  EXPECT_TRUE(bootstrapped());
}

// A suite of its own, so these tests run for fish alone and the inherited fixture's tests aren't
// repeated.
INSTANTIATE_TEST_SUITE_P(Fish, FishBootstrapTest, ::testing::Values(kShells[2]),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vorn::e2e
