/*
 * Drives a TerminalModel with the bytes a shell and its programs would write, and checks the
 * events, replies, blocks and grids that come of it. ModelFixture joins the model to a parser, a
 * listener, a hand-driven scheduler and a collector for replies. Its bootstrap() plays the hooks
 * of a shell's start, which many tests need before they run a command. Draining removes the queued
 * events, so a test drains before the step whose events it counts.
 */
#include "app/terminal/model/session/terminal_model.h"

#include <gtest/gtest.h>

#include "app/terminal/model/blocks/block_test_support.h"
#include "app/terminal/model/grid/test_terminal.h"
#include "app/terminal/model/session/session.h"
#include "app/terminal/model/vt/processor.h"
#include "base/hex.h"
#include "base/test_log_capture.h"

namespace vorn::terminal {
namespace {

using testing::at;

// Both the fixture and hook() use this nonce; a message that carries a different one is rejected.
constexpr std::string_view kNonce = "n0nce";

// Packs a message the way the shell sends it: JSON, hex-encoded, inside a device control string
// that ends with the one-byte terminator 0x9c. The value is pasted in unquoted, so it must be
// valid JSON itself. Without the nonce the whole member is left out, which is different from
// sending a wrong one.
std::string hook(std::string_view name, std::string_view value, bool with_nonce = true) {
  std::string json = fmt::format(R"({{"hook":"{}","value":{}{}}})", name, value,
                                 with_nonce ? fmt::format(R"(,"nonce":"{}")", kNonce) : "");
  return "\x1bP$d" + base::hex_encode(json) + "\x9c";
}

// The three background channels differ, so a reply that mixed them up would not match.
Colors test_colors() {
  Colors colors;
  colors.foreground = {0xee, 0xee, 0xee, 255};
  colors.background = {0x1f, 0x2a, 0xff, 255};
  return colors;
}

// A Bootstrapped value with every required member; `members` come first and win.
std::string bootstrapped_value(std::string_view members) {
  // The tripled brace is a literal brace followed by the placeholder. A comma follows the members,
  // so they must not be empty or end in one.
  return fmt::format(R"({{{},"histfile":"","home_dir":"","path":"","shell_version":""}})", members);
}

// The nonce is set in the constructor, so hooks are accepted from the first feed. Time passes for
// the model's scheduler only when a test advances it.
struct ModelFixture : testing::ListenerFixture {
  explicit ModelFixture(bool faster_blocks = false)
      : model(std::nullopt, BlockSize{SizeInfo{10, 20, 24, 80}, 1000, BlockPadding{}, 0.9f},
              test_colors(), listener, scheduler, false, true, std::nullopt,
              TerminalModelOptions{.block_list = {.faster_blocks = faster_blocks}}) {
    model.set_hook_nonce(std::string(kNonce));
  }

  // What the model answers while parsing piles up in replies, so a test with several queries
  // clears the bytes between them.
  void feed(std::string_view bytes) { processor.advance(model, replies, bytes); }

  // InitShell goes without a nonce, as from the real start line, and uses up the one such
  // announcement a session takes. The events of all four hooks stay queued until the test drains
  // them.
  void bootstrap() {
    feed(hook("InitShell", R"({"shell":"bash"})", false));
    feed(hook("Bootstrapped", bootstrapped_value(R"("shell":"bash","session_id":7)")));
    feed(hook("BlockFinished", R"({"exit_code":0})"));
    feed(hook("Precmd", R"({"exit_code":0})"));
  }

  // Reads a row as ASCII and cuts the trailing blanks. On a blank row find_last_not_of returns
  // npos, and npos + 1 wraps to 0, which gives an empty string.
  std::string alt_line(size_t line) const {
    const auto& row = model.alt_screen().grid_handler().grid().visible_row(VisibleLine(line));
    std::string text;
    for (const Cell& cell : row.cells()) text += static_cast<char>(cell.c);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  std::string active_output() const {
    return model.block_list().active_block().output_grid.contents_to_string(false, std::nullopt);
  }

  // Before the model, which is made with it.
  std::shared_ptr<testing::ManualScheduler> scheduler =
      std::make_shared<testing::ManualScheduler>();
  TerminalModel model;
  Processor processor;
  testing::CollectingWriter replies;
};

TEST(TerminalModelRouting, OperationsGoToTheShownScreen) {
  struct Case {
    std::string name;
    std::string before;  // fed first
    std::string bytes;
    bool alt_after;
    std::string alt_line0;
  };
  // The last row splits its escape literal because c is a hex digit: written together, "\x1bc"
  // would be read as a single escape.
  const Case cases[] = {
      {"text on alt", "\x1b[?1049h", "hi", true, "hi"},
      {"enter twice stays", "\x1b[?1049h", "\x1b[?1049hX", true, "X"},
      {"leave when active", "\x1b[?1049h", "\x1b[?1049l", false, ""},
      {"leave when inactive", "", "\x1b[?1049l", false, ""},
      {"47 and 1047 do not switch", "", "\x1b[?47h\x1b[?1047h", false, ""},
      {"SUB changes nothing", "\x1b[?1049h", "a\x1a", true, "a"},
      {"full reset keeps alt", "\x1b[?1049hzz",
       "\x1b"
       "c",
       true, ""},
  };
  for (const auto& c : cases) {
    // A fresh model for each case, so no screen or text carries over from the one before.
    ModelFixture f;
    f.feed(c.before);
    f.feed(c.bytes);
    EXPECT_EQ(f.model.alt_screen_active(), c.alt_after) << c.name;
    // With the block list shown, the alternate screen's text is not part of the expectation.
    if (c.alt_after) {
      EXPECT_EQ(f.alt_line(0), c.alt_line0) << c.name;
    }
  }
}

TEST(TerminalModelRouting, PenAndModesReachBothScreens) {
  ModelFixture f;
  // Bold and bracketed paste are switched on while the alternate screen is shown, and the block's
  // grid is looked at only after leaving it. Routing them to the shown screen alone would fail the
  // first two checks.
  f.feed("\x1b[?1049h\x1b[1m\x1b[?2004h\x1b[?1049l");
  const auto& block_grid = f.model.block_list().active_block().active_grid().grid_handler();
  EXPECT_TRUE(block_grid.grid().cursor.template_cell.has(cell_flags::kBold));
  EXPECT_TRUE(block_grid.has_mode(term_mode::kBracketedPaste));
  EXPECT_TRUE(f.model.alt_screen().grid_handler().has_mode(term_mode::kBracketedPaste));
}

TEST(TerminalModelRouting, ReentryClearsTheAlternateScreen) {
  ModelFixture f;
  // The h ends the escape sequence, so the text written on the first visit is "old"; the second
  // entry must find it gone.
  f.feed("\x1b[?1049hold\x1b[?1049l\x1b[?1049h");
  EXPECT_EQ(f.alt_line(0), "");
}

TEST(TerminalModelColors, QueryReportsOverrideThenPalette) {
  ModelFixture f;
  // The background 1f2aff has no override yet, so the palette's colour comes back, each channel
  // doubled.
  f.feed("\x1b]11;?\x07");
  EXPECT_EQ(f.replies.bytes, "\x1b]11;rgb:1f1f/2a2a/ffff\x07");
  f.replies.bytes.clear();
  // Setting the foreground to 12/34/56 sends no reply, the query after it does. This query ends in
  // ESC backslash instead of BEL, and the reply must end the same way.
  f.feed("\x1b]10;rgb:12/34/56\x07\x1b]10;?\x1b\\");
  EXPECT_EQ(f.replies.bytes, "\x1b]10;rgb:1212/3434/5656\x1b\\");
  f.replies.bytes.clear();
  // OSC 110 removes the foreground override, so the palette's eeeeee shows again.
  f.feed("\x1b]110\x07\x1b]10;?\x07");
  EXPECT_EQ(f.replies.bytes, "\x1b]10;rgb:eeee/eeee/eeee\x07");
}

TEST(TerminalModelTitles, StackIsBoundedAndCustomTitleWins) {
  ModelFixture f;
  // One push more than the stack holds, 4097 for 4096, so the last one has to drop the oldest.
  for (size_t i = 0; i < TerminalModel::kMaxTitleStack + 1; ++i) f.model.push_title();
  EXPECT_EQ(f.model.title_stack().size(), TerminalModel::kMaxTitleStack);

  ModelFixture g;
  // Popping an empty stack neither changes the title nor sends an event.
  g.model.pop_title();
  EXPECT_TRUE(g.drain().empty());
  g.model.set_custom_title("mine");
  // The program's title is stored but hidden by the custom one, so the two changes together send a
  // single event.
  g.feed("\x1b]2;program\x07");
  EXPECT_EQ(g.model.title(), "program");
  auto titles = g.drain_of<event::Title>();
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0].title, "mine");
  // Clearing the custom title uncovers the program's, which was not announced before.
  g.model.set_custom_title(std::nullopt);
  titles = g.drain_of<event::Title>();
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0].title, "program");
}

TEST(TerminalModelTitles, OnlyAChangedTitleIsSent) {
  ModelFixture f;
  std::vector<std::string> sent;
  auto step = [&](auto change) {
    change();
    // Drained after every step, so the list keeps the order in which the titles were sent.
    for (event::Title& title : f.drain_of<event::Title>()) sent.push_back(title.title);
  };
  // A hundred repeats of one title make one event. The later custom title equals the program's
  // "u", so it changes nothing visible and adds none.
  for (int i = 0; i < 100; ++i) step([&] { f.feed("\x1b]0;t\x07"); });
  step([&] { f.feed("\x1b]2;u\x07"); });
  step([&] { f.feed("\x1b]2;u\x07"); });
  step([&] { f.model.set_custom_title("u"); });  // what is shown already
  EXPECT_EQ(sent, (std::vector<std::string>{"t", "u"}));
}

TEST(TerminalModelHooks, BootstrappedBuildsTheSession) {
  ModelFixture f;
  f.feed(hook("InitShell", R"({"shell":"zsh"})", false));
  ASSERT_EQ(f.drain_of<event::InitShell>().size(), 1u);
  EXPECT_EQ(f.model.pending_shell(), tty::Shell::Zsh);
  // The message names no shell, so the Zsh of the earlier InitShell is used, and with it the space
  // as separator of the variable names. The double space between PATH and HOME yields the empty
  // name expected below. The function names come in lines with mixed endings, and the final
  // newline adds no empty entry.
  f.feed(hook("Bootstrapped",
              R"({"shell":"","session_id":9,"aliases":"ll='ls -l'","env_var_names":"PATH  HOME",)"
              R"("function_names":"a\r\nb\n","shell_version":"5.9","histfile":"","home_dir":"",)"
              R"("path":""})"));
  auto boot = f.drain_of<event::Bootstrapped>();
  ASSERT_EQ(boot.size(), 1u);
  EXPECT_EQ(boot[0].session_id, SessionId{9});
  const Session& session = *boot[0].session;
  EXPECT_EQ(session.shell(), tty::Shell::Zsh);
  EXPECT_EQ(session.shell_version(), "5.9");
  EXPECT_EQ(session.aliases(), (std::map<std::string, std::string>{{"ll", "ls -l"}}));
  EXPECT_EQ(session.environment_variable_names(), (std::set<std::string>{"PATH", "HOME", ""}));
  EXPECT_EQ(session.function_names(), (std::vector<std::string>{"a", "b"}));
  // The bootstrap has consumed the pending shell.
  EXPECT_EQ(f.model.pending_shell(), std::nullopt);
}

TEST(TerminalModelHooks, BootstrappedWithoutAShellSendsNothing) {
  ModelFixture f;
  // No InitShell came first, so there is no pending shell to fall back on when "tcsh" is not
  // recognised. The block list still moves on, because it is told before the shell is determined.
  f.feed(hook("Bootstrapped", bootstrapped_value(R"("shell":"tcsh","session_id":1)")));
  EXPECT_TRUE(f.drain_of<event::Bootstrapped>().empty());
  EXPECT_EQ(f.model.block_list().bootstrap_stage(), BootstrapStage::Bootstrapped);
}

TEST(TerminalModelHooks, SshThenBootstrappedIsRemote) {
  ModelFixture f;
  // This announcement is kept until the next Bootstrapped, which makes that session remote.
  f.feed(hook("SSH", R"({"socket_path":"/tmp/s","user":"u","machine":"m","remote_shell":"bash"})"));
  EXPECT_EQ(f.drain_of<event::SSH>().size(), 1u);
  f.feed(hook("Bootstrapped",
              R"({"shell":"bash","session_id":1,"home_dir":"/home/u","histfile":"",)"
              R"("path":"","shell_version":""})"));
  auto boot = f.drain_of<event::Bootstrapped>();
  ASSERT_EQ(boot.size(), 1u);
  const SSHSession* remote = boot[0].session->host_info().remote();
  ASSERT_NE(remote, nullptr);
  EXPECT_EQ(remote->home_dir, "/home/u");
  // The first bootstrap used up the SSH data, so the same kind of message now gives a local
  // session and remote() is null.
  f.feed(hook("Bootstrapped", bootstrapped_value(R"("shell":"bash","session_id":1)")));
  boot = f.drain_of<event::Bootstrapped>();
  ASSERT_EQ(boot.size(), 1u);
  EXPECT_EQ(boot[0].session->host_info().remote(), nullptr);
}

TEST(TerminalModelHooks, InitShellIsReadWithoutANonceButNeverWithAWrongOne) {
  // A missing nonce is accepted for InitShell but recorded in has_nonce, so that the model can
  // decide whether the message still counts.
  auto without = parse_hook_json(R"({"hook":"InitShell","value":{"shell":"zsh"}})", kNonce);
  ASSERT_TRUE(without);
  EXPECT_FALSE(std::get<InitShellValue>(*without).has_nonce);
  auto with =
      parse_hook_json(R"({"hook":"InitShell","value":{"shell":"zsh"},"nonce":"n0nce"})", kNonce);
  ASSERT_TRUE(with);
  EXPECT_TRUE(std::get<InitShellValue>(*with).has_nonce);
  auto wrong =
      parse_hook_json(R"({"hook":"InitShell","value":{"shell":"zsh"},"nonce":"x"})", kNonce);
  // A wrong nonce is refused even for InitShell, which would have been read with none at all.
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.error().rejection, HookRejection::WrongNonce);
  // Other hooks have no such exception: a Preexec without the nonce is refused.
  EXPECT_FALSE(parse_hook_json(R"({"hook":"Preexec","value":{}})", kNonce));
}

TEST(TerminalModelHooks, InitShellWithoutNonceOnlyOnceAndBeforeBootstrap) {
  ModelFixture f;
  f.feed(hook("InitShell", R"({"shell":"bash"})", false));
  // The second announcement names another shell, so the pending shell shows which of the two was
  // taken.
  f.feed(hook("InitShell", R"({"shell":"zsh"})", false));
  EXPECT_EQ(f.drain_of<event::InitShell>().size(), 1u);
  EXPECT_EQ(f.model.pending_shell(), tty::Shell::Bash);

  ModelFixture g;
  g.bootstrap();
  g.drain();
  // Counted after the bootstrap: the ignored hook must leave the number as it is, and the one with
  // the nonce adds one block.
  const size_t blocks = g.model.block_list().blocks().size();
  g.feed(hook("InitShell", R"({"shell":"bash"})", false));
  EXPECT_TRUE(g.drain_of<event::InitShell>().empty());
  EXPECT_EQ(g.model.block_list().blocks().size(), blocks);
  // Our scripts' own announcement (with the nonce) starts a new bootstrap.
  g.feed(hook("InitShell", R"({"shell":"fish"})"));
  EXPECT_EQ(g.drain_of<event::InitShell>().size(), 1u);
  EXPECT_EQ(g.model.block_list().bootstrap_stage(), BootstrapStage::VornInput);
  EXPECT_EQ(g.model.block_list().blocks().size(), blocks + 1);
}

TEST(TerminalModelHooks, ForgedHooksChangeNothing) {
  ModelFixture f;
  f.bootstrap();
  const size_t blocks = f.model.block_list().blocks().size();
  f.drain();
  // Each message has the right form and lacks only the nonce, so it must be the reader that stops
  // it.
  f.feed(hook("Preexec", "{}", false));
  f.feed(hook("BlockFinished", R"({"exit_code":3})", false));
  f.feed(hook("Precmd", R"({"exit_code":3,"pwd":"/forged"})", false));
  f.feed(hook("Bootstrapped", bootstrapped_value(R"("shell":"bash","session_id":1)"), false));
  // Sent last and without a BlockFinished, to show that a Precmd still finishes the block by
  // itself after the rejected ones.
  f.feed(hook("Precmd", R"({"exit_code":3})"));  // the genuine one
  EXPECT_TRUE(f.drain_of<event::Bootstrapped>().empty());
  // Only the last, genuine Precmd finished a block.
  EXPECT_EQ(f.model.block_list().blocks().size(), blocks + 1);
}

TEST(TerminalModelHooks, IgnoredInitShellFloodLogsOnce) {
  base::LogCapture log("vorn::terminal::model::terminal_model");
  ModelFixture f;
  f.bootstrap();
  // The session is bootstrapped, so each of the 500 hooks is ignored, and the rate limit lets one
  // line into the log.
  for (int i = 0; i < 500; ++i) f.feed(hook("InitShell", R"({"shell":"zsh"})", false));
  EXPECT_EQ(log.count("info: Ignored an InitShell hook without the session's nonce"), 1u);
  EXPECT_EQ(f.drain_of<event::InitShell>().size(), 1u);  // the start line's own
}

TEST(TerminalModelHooks, PrecmdOnTheAlternateScreenLeavesItAndFinishesTheBlock) {
  // Both settings of the block list must pass: the handling of the alternate screen does not
  // depend on faster_blocks.
  for (bool faster : {false, true}) {
    ModelFixture f(faster);
    f.bootstrap();
    const size_t blocks = f.model.block_list().blocks().size();
    f.model.block_list_mut().start_active_block();
    f.feed("vim");
    f.feed(hook("Preexec", "{}"));
    f.feed("\x1b[?1049hfull screen");
    // Drops the events of the bootstrap, so that the completed block counted below can only be
    // this command's.
    f.drain();
    // The alternate screen is still up, so this is held back; the Precmd leaves the screen and
    // then applies it.
    f.feed(hook("BlockFinished", R"({"exit_code":9})"));
    f.feed(hook("Precmd", R"({"exit_code":9})"));
    EXPECT_FALSE(f.model.alt_screen_active()) << faster;
    ASSERT_EQ(f.model.block_list().blocks().size(), blocks + 1) << faster;
    // Before the command the active block was the last one, at blocks - 1. Finishing it appended a
    // new active block and left it at that index.
    const Block& finished = *f.model.block_list().blocks()[blocks - 1];
    EXPECT_EQ(finished.exit_code(), 9u) << faster;
    auto completed = f.drain_of<event::BlockCompleted>();
    ASSERT_EQ(completed.size(), 1u) << faster;
    const auto& user = std::get<event::UserBlockCompleted>(completed[0].block_type);
    EXPECT_EQ(user.command, "vim") << faster;
    // The next command's output goes to a block of its own.
    f.model.block_list_mut().start_active_block();
    f.feed(hook("Preexec", "{}"));
    f.feed("after");
    EXPECT_EQ(f.active_output(), "after") << faster;
  }
}

TEST(TerminalModelHooks, CtrlDDropsSshAndInitShellUntilPrecmd) {
  ModelFixture f;
  // The flag stands for a ctrl-D the view has written; until the next Precmd both announcements
  // are dropped and send no event.
  f.model.set_ctrl_d_sent();
  f.feed(hook("SSH", R"({"socket_path":"/s","user":"u","machine":"m","remote_shell":"zsh"})"));
  f.feed(hook("InitShell", R"({"shell":"zsh"})", false));
  EXPECT_TRUE(f.drain_of<event::SSH>().empty());
  EXPECT_TRUE(f.drain_of<event::InitShell>().empty());
  // The prompt is back, so the flag is cleared and later announcements count again.
  f.feed(hook("Precmd", R"({"exit_code":0})"));
  EXPECT_FALSE(f.model.ctrl_d_sent());
}

TEST(TerminalModelText, LinksAndFragmentsAreReadFromTheNamedGrid) {
  ModelFixture f;
  f.bootstrap();
  f.model.block_list_mut().start_active_block();
  f.feed("ls docs");
  f.feed(hook("Preexec", "{}"));
  f.feed("see https://example.com/a here");
  // The active block is the last in the list, and the command running now writes to it.
  const BlockIndex block(f.model.block_list().blocks().size() - 1);
  // The end column is included: "see " fills columns 0 to 3, and the 21 characters of the link
  // fill 4 to 24.
  WithinModel<PointRange> link{
      WithinBlock<PointRange>{PointRange{at(0, 4), at(0, 24)}, block, GridType::Output}};
  EXPECT_EQ(f.model.url_to_string(link), "https://example.com/a");
  // The same block, but its command grid: in "ls docs" the word fills columns 3 to 6. Reading the
  // output grid by mistake would give a piece of the other line.
  WithinModel<PointRange> command{
      WithinBlock<PointRange>{PointRange{at(0, 3), at(0, 6)}, block, GridType::Command}};
  EXPECT_EQ(f.model.url_to_string(command), "docs");

  // Column 1 lies inside "see", so the span must start at column 0 and agree with what the free
  // function finds on the same grid.
  auto fragment = f.model.fragment_boundary_at_point(
      WithinModel<Point>{WithinBlock<Point>{at(0, 1), block, GridType::Output}});
  const auto* within = std::get_if<WithinBlock<CellSpan>>(&fragment.location);
  ASSERT_NE(within, nullptr);
  EXPECT_EQ(within->block_index, block);
  const auto& output = f.model.block_list().active_block().output_grid.grid_handler();
  EXPECT_EQ(within->inner, fragment_boundary_at_point(output, at(0, 1)));
  EXPECT_EQ(within->inner.start.col.value, 0u);

  // The text on the alternate screen is "full screen". The answer must name that screen too, not a
  // block.
  f.feed("\x1b[?1049hfull screen");
  auto on_alt = f.model.fragment_boundary_at_point(
      WithinModel<Point>{WithinModel<Point>::AltScreen{at(0, 6)}});
  EXPECT_TRUE(std::holds_alternative<WithinModel<CellSpan>::AltScreen>(on_alt.location));
}

TEST(TerminalModelFind, QueriesFlagsAndBlockRanges) {
  ModelFixture f;
  f.bootstrap();
  // Plays one whole command from typing to the next prompt, so each call leaves a finished block
  // behind the active one.
  auto run = [&](std::string_view command, std::string_view output) {
    f.model.block_list_mut().start_active_block();
    f.feed(command);
    f.feed(hook("Preexec", "{}"));
    f.feed(output);
    f.feed(hook("BlockFinished", R"({"exit_code":0})"));
    f.feed(hook("Precmd", R"({"exit_code":0})"));
  };
  run("echo Apple", "\r\nApple apple\r\n");
  run("echo pear", "\r\npear\r\n");

  EXPECT_EQ(f.model.update_find(find_option::Refresh{}, true), 0u);  // no query yet
  // Case is ignored at first: one match in the command "echo Apple" and two in the output "Apple
  // apple".
  EXPECT_EQ(f.model.update_find(find_option::Query{"apple"}, false), 3u);
  EXPECT_TRUE(f.model.find_state().focused_match());
  // With case respected only the lower-case word in the output is left. As a regular expression
  // the same query finds the same word.
  EXPECT_EQ(f.model.update_find(find_option::CaseSensitive{true}, false), 1u);
  EXPECT_EQ(f.model.update_find(find_option::Regex{true}, false), 1u);
  // The open parenthesis makes the pattern invalid, which counts as no matches and not as an
  // error.
  EXPECT_EQ(f.model.update_find(find_option::Query{"(unclosed"}, false), 0u);
  // Matches "pear" in the second command and in its output; "apple" has no r after its p.
  EXPECT_EQ(f.model.update_find(find_option::Query{"p[a-z]+r"}, false), 2u);

  // Only the blocks named, existing ones, however the range is written.
  const size_t pear_block = f.model.block_list().blocks().size() - 2;
  // The range is written backwards and ends past the last block. It is read from the lower end,
  // and the indexes that do not exist are skipped.
  f.model.find_state_mut().set_block_filter(
      std::vector<std::pair<size_t, size_t>>{{pear_block + 5, pear_block}});
  EXPECT_EQ(f.model.update_find(find_option::Refresh{}, true), 2u);
  // This range stops just before the block with "pear", so the query is still set but finds
  // nothing.
  f.model.find_state_mut().set_block_filter(
      std::vector<std::pair<size_t, size_t>>{{0, pear_block - 1}});
  EXPECT_EQ(f.model.update_find(find_option::Refresh{}, true), 0u);

  // A reset-and-clear drops the matches, also from the alternate screen.
  f.model.find_state_mut().set_block_filter(std::nullopt);
  EXPECT_EQ(f.model.update_find(find_option::Refresh{}, true), 2u);
  // The matches lie in the block list while the alternate screen is shown, and clearing must drop
  // them all the same.
  f.feed("\x1b[?1049h");
  f.model.reset_and_clear();
  EXPECT_EQ(f.model.find_state().num_matches(), 0u);
}

// Output arriving while the find bar is open: the count follows it, the focus stays on its
// match, whether the new match comes in the same grid or a new block.
TEST(TerminalModelFind, ARefreshKeepsTheFocusedMatchAndItsPosition) {
  ModelFixture f;
  f.bootstrap();
  f.model.block_list_mut().start_active_block();
  f.feed("run");
  f.feed(hook("Preexec", "{}"));
  f.feed("\r\nhit 1\r\nhit 2\r\nhit 3\r\n");
  // A running command shows once it has run for a while.
  f.scheduler->advance(std::chrono::milliseconds(60));
  // The command "run" does not contain the query, so the three matches are the output lines.
  ASSERT_EQ(f.model.update_find(find_option::Query{"hit"}, false), 3u);
  // Positions count from 0 at the top, and a new search focuses the lowest match, here "hit 3".
  EXPECT_EQ(f.model.find_state().focused_position(), 2u);
  f.model.find_state_mut().focus_up();
  const std::optional<FocusedMatch> focused = f.model.find_state().focused_match();
  ASSERT_EQ(f.model.find_state().focused_position(), 1u);  // "hit 2"

  f.feed("hit 4\r\n");
  // A refresh that preserves the focus; a new query would move it to the lowest match.
  EXPECT_EQ(f.model.update_find(find_option::Refresh{}, true), 4u);
  ASSERT_TRUE(f.model.find_state().focused_match());
  EXPECT_EQ(f.model.find_state().focused_position(), 1u);
  EXPECT_EQ(f.model.find_state().focused_match()->block_index, focused->block_index);
  // Position 1 stays, but the index within the grid grows by one: it counts from the bottom, where
  // "hit 4" was added.
  EXPECT_EQ(f.model.find_state().focused_match()->match_index, focused->match_index + 1);

  f.feed(hook("BlockFinished", R"({"exit_code":0})"));
  f.feed(hook("Precmd", R"({"exit_code":0})"));
  // The next match goes to a second block, so the focus must also survive a change in the number
  // of blocks searched.
  f.model.block_list_mut().start_active_block();
  f.feed("again");
  f.feed(hook("Preexec", "{}"));
  f.feed("\r\nhit 5\r\n");
  // The second command needs its running time too, or its block might not be visible yet and the
  // search would pass over it.
  f.scheduler->advance(std::chrono::milliseconds(60));
  EXPECT_EQ(f.model.update_find(find_option::Refresh{}, true), 5u);
  EXPECT_EQ(f.model.find_state().focused_position(), 1u);

  // A new search starts from the bottom again.
  EXPECT_EQ(f.model.update_find(find_option::Query{"hit"}, false), 5u);
  // Five matches, so the lowest one, "hit 5", is at position 4.
  EXPECT_EQ(f.model.find_state().focused_position(), 4u);
}

}  // namespace
}  // namespace vorn::terminal
