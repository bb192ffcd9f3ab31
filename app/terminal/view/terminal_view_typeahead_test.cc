// Where each key goes while commands end: through the window's real event handling, over a
// session model that the test plays the shell's part for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor/view/editor_bindings.h"
#include "app/terminal/input/input_bindings.h"
#include "app/terminal/view/terminal_bindings.h"
#include "app/terminal/view/terminal_view_test_support.h"

namespace vorn::terminal::testing {
namespace {

using namespace std::chrono_literals;

// Both the Bootstrapped event and every later precmd carry this id, so each prompt names the
// session that was reported.
constexpr uint64_t kTypeaheadSession = 7;

// One thing that happens: the user types or presses a key, or the shell echoes, runs or ends.
struct Step {
  // The kind decides how `text` is read: the characters for Type, the keystroke's name for Key and
  // the shell's output for Echo. The other kinds leave it empty, and only Key uses `chars`.
  enum class Kind { Type, Key, Echo, Runs, Ends, Wait, Bootstrapped } kind;
  std::string text;
  std::string chars = {};
};

Step typed(std::string text) { return {Step::Kind::Type, std::move(text)}; }
// `name` must be one that Keystroke::parse accepts, since play() dereferences the result
// unchecked. Backspace and left pass no `chars`, yet the cases expect \x7f and \x1b[D from them.
Step key(std::string name, std::string chars = {}) {
  return {Step::Kind::Key, std::move(name), std::move(chars)};
}
Step enter() { return key("enter", "\r"); }
Step echoes(std::string text) { return {Step::Kind::Echo, std::move(text)}; }
// The shell starts the line it has read.
Step runs() { return {Step::Kind::Runs, {}}; }
// The command ends and the shell shows its next prompt.
Step ends() { return {Step::Kind::Ends, {}}; }
// Stands for a prompt that stays quiet: play() moves the clock by kUnreadTypeaheadAfter and
// nothing is echoed.
Step waits() { return {Step::Kind::Wait, {}}; }
Step bootstrapped() { return {Step::Kind::Bootstrapped, {}}; }

// What the input writes for a command to bash 5.2.
std::string handed(const std::string& command) {
  // The command travels between bracketed-paste markers and ends in \n, while a line typed ahead
  // goes out key by key and ends in \r. The expected bytes therefore show which of the two ways a
  // line took.
  return "\x10\x1b[200~" + command + "\x1b[201~\n";
}

// One scenario and its two results. A key that went to both places, or to neither, would make
// `shell` or `input` differ.
struct TypeaheadCase {
  const char* name;
  // False starts the steps while the shell is still bootstrapping, so keys have no prompt to go to
  // yet.
  bool bootstrapped;
  std::vector<Step> steps;
  // All bytes the steps cause to be written to the shell, in order.
  std::string shell;
  // What the command input holds after the last step.
  std::string input;
};

// Registers the editor, input and terminal bindings, so that a key dispatched to the window meets
// the same bindings as in the app.
class TypeaheadFixture : public TerminalViewFixture {
 public:
  TypeaheadFixture() {
    editor::register_bindings(app, {});
    input::register_bindings(app, {});
    terminal::register_bindings(app, {});
  }

  // The shell reports itself before the view takes the focus, so the first step finds a prompt.
  void open_at_prompt() {
    open(tty::Shell::Bash);
    bootstrap_shell();
    focus_view();
  }

  // `enter` is the inherited member here, not the free function that makes a step: class scope is
  // searched first. The state is set before the view opens, so the view starts with a shell that
  // is still bootstrapping.
  void open_bootstrapping() {
    enter(SessionState::BootstrappingRunning);
    open(tty::Shell::Bash);
    focus_view();
  }

  // Where the pane group puts the keyboard when the view is shown.
  void focus_view() {
    update([](TerminalView& terminal, TerminalView::Cx& cx) { terminal.focus(cx); });
    settle();
  }

  // The shell reports its session and shows its first prompt.
  void bootstrap_shell() {
    auto session = std::make_shared<Session>(
        tty::Shell::Bash, "5.2.15", std::set<std::string>{}, std::nullopt, HostInfo{},
        std::nullopt, std::set<std::string>{}, std::map<std::string, std::string>{},
        std::vector<std::string>{});
    // The listener hears of the session before the first prompt names its id.
    listener.listener->send_event(event::Bootstrapped{SessionId{kTypeaheadSession}, session, {}});
    {
      // The braces release the lock before prompt() takes it again.
      auto m = model->lock();
      m->block_list_mut().bootstrapped(BootstrappedValue{});
    }
    prompt();
  }

  void prompt() {
    {
      auto m = model->lock();
      // The block that was running has to finish before precmd describes the next prompt.
      m->block_list_mut().block_finished(BlockFinishedValue{0});
      PrecmdValue value;
      value.session_id = kTypeaheadSession;
      value.pwd = "/tmp";
      m->block_list_mut().precmd(value);
    }
    settle();
  }

  void settle() {
    // Two rounds, because work done in the first may start timers or tasks that only the second
    // can serve. Each step thus moves the clock by 40 ms.
    platform->advance_clock(20ms);
    platform->run_until_idle();
    platform->advance_clock(20ms);
    platform->run_until_idle();
  }

  void play(const Step& step) {
    switch (step.kind) {
      case Step::Kind::Type:
        window->dispatch_event(vuvodo::event::TypedCharacters{step.text});
        break;
      case Step::Kind::Key:
        window->dispatch_event(
            vuvodo::event::KeyDown{*vuvodo::Keystroke::parse(step.text), step.chars, {}});
        break;
      case Step::Kind::Echo:
        feed(step.text);
        break;
      case Step::Kind::Runs:
        // The lock is a temporary that ends with this statement, so settle() runs with the model
        // unlocked.
        model->lock()->block_list_mut().preexec();
        break;
      case Step::Kind::Ends:
        prompt();
        break;
      case Step::Kind::Wait:
        // Only moves the clock; the settle() after the switch runs what has become due.
        platform->advance_clock(TerminalView::kUnreadTypeaheadAfter);
        break;
      case Step::Kind::Bootstrapped:
        bootstrap_shell();
        break;
    }
    settle();
  }

  std::string input_text() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.view(store.view(*view).command_input()).editor_text(store);
    });
  }
};

// Each case compares both ends, the bytes written to the shell and the text left in the input,
// after all its steps.
TEST(TerminalViewTypeaheadTest, EveryKeyReachesOnePlaceInOrder) {
  // The second case, traced: "ls" is handed over, so "pwd" goes to the shell. After the prompt the
  // shell still holds "pwd" and no echo has shown it, so "x" follows it there. The echo "pwdx"
  // then ends with the whole held line, which moves to the input, and "y" is typed after it:
  // "pwdxy". In the third case the echo "pw" does not end with "pwd", so "z" still goes to the
  // shell.
  const TypeaheadCase cases[] = {
      {"keys typed before a command ends go to the shell behind it",
       true,
       {typed("ls"), enter(), typed("pw"), typed("d")},
       handed("ls") + "pwd",
       "ls"},
      {"the line the shell holds moves to the input once its echo shows it, and later keys "
       "follow it there",
       true,
       {typed("ls"), enter(), typed("pwd"), ends(), typed("x"), echoes("pwdx"), typed("y")},
       handed("ls") + "pwdx",
       "pwdxy"},
      {"a partial echo leaves the keys with the shell",
       true,
       {typed("ls"), enter(), typed("pwd"), ends(), echoes("pw"), typed("z")},
       handed("ls") + "pwdz",
       ""},
      {"lines typed ahead run in the shell; only the keys after the last one reach the input",
       true,
       {typed("a"), enter(), typed("b"), enter(), typed("c"), ends(), typed("d"), echoes("b"),
        runs(), ends(), echoes("cd"), typed("e")},
       handed("a") + "b\rcd",
       "cde"},
      {"a command typed ahead ending does not clear what the input holds",
       true,
       {typed("a"), enter(), typed("b"), enter(), ends(), echoes("b"), runs(), ends(),
        typed("keep"), ends()},
       handed("a") + "b\r",
       "keep"},
      {"backspace typed ahead is followed like the shell's editor",
       true,
       {typed("a"), enter(), typed("l\u00e9"), key("backspace"), typed("s"), ends(),
        echoes("ls")},
       handed("a") + "l\u00e9\x7fs",
       "ls"},
      {"an interrupt drops what the terminal had queued",
       true,
       {typed("sleep"), enter(), typed("zz"), key("ctrl-c", "\x03"), ends(), typed("ls")},
       handed("sleep") + "zz\x03",
       "ls"},
      {"a line a program read is forgotten once the prompt stays quiet",
       true,
       {typed("read"), enter(), typed("yes"), enter(), ends(), typed("q"), key("backspace"),
        waits(), typed("ls")},
       handed("read") + "yes\rq\x7f",
       "ls"},
      {"a line the shell edits by its own keys stays there until it runs",
       true,
       {typed("a"), enter(), typed("l"), key("left"), ends(), echoes("l"), typed("s"), enter(),
        echoes("s"), runs(), ends(), typed("x")},
       handed("a") + "l\x1b[Ds\r",
       "x"},
      {"without a command handed over the shell's echo never replaces the input",
       true,
       {typed("mine"), echoes("other")},
       "",
       "mine"},
      {"keys typed during the bootstrap wait in the input, edits too",
       false,
       {typed("ecx"), ends(), key("backspace"), typed("ho"), bootstrapped()},
       "",
       "echo"},
      // It runs once the shell's history is loaded, which the end-to-end tests of the shells
      // cover.
      {"return during the bootstrap takes the command out of the input; keys typed after it "
       "stay there",
       false,
       {typed("ls"), enter(), typed(" -l"), bootstrapped()},
       "",
       " -l"},
  };
  for (const TypeaheadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case, so no held keys, blocks or written bytes carry over to the
    // next.
    TypeaheadFixture f;
    if (c.bootstrapped) {
      f.open_at_prompt();
    } else {
      f.open_bootstrapping();
    }
    (void)f.written();
    // What opening the shell wrote has been taken out just before, so the comparison below covers
    // the steps alone.
    for (const Step& step : c.steps) f.play(step);
    EXPECT_EQ(f.written_bytes(), c.shell);
    EXPECT_EQ(f.input_text(), c.input);
  }
}

}  // namespace
}  // namespace vorn::terminal::testing
