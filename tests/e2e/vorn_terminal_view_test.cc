// The terminal view of the real program, driven with the mouse and keys under Xvfb: a drag
// across two blocks copies its text on select; the block menu's "Copy Command"; Ctrl+click on
// links printed by the shell (a URL, a refused executable, a file opened in the editor at its
// line and column); the find bar stepping through its matches; the block menu's share modal;
// the X11 conventions (the primary selection and its middle-click paste, the bell's urgency
// hint), the scroll bar of a long list and the toast of a link or a Help page that does not
// open; the shell's own prompt, wrapped in a narrowed pane, above the command typed under it; a
// click on that prompt clearing the block selection.
//
// Places on screen are found by colour: the shell prints the text with a background of its own,
// and the find's match highlights have theirs.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/vorn_under_window_manager.h"
#include "tests/e2e/window_screenshot.h"
#include "tests/e2e/x_errors.h"
#include "ui/platform/linux/testing/xclip_owner.h"

namespace vorn::e2e {
namespace {

// The find's highlights: every match, and the focused one.
constexpr Rgb kMatch{0xFF, 0xFE, 0x3D};
constexpr Rgb kFocusedMatch{0xEE, 0x92, 0x3B};

// The lines of the find's highlights, top to bottom, and which of them is the focused match.
struct MatchLines {
  std::vector<std::pair<int, int>> rows;  // first and last pixel row of each line
  std::optional<size_t> focused;
};

MatchLines match_lines(const Screenshot& shot) {
  MatchLines lines;
  bool inside = false;
  for (int y = 0; y < shot.height(); ++y) {
    const bool focused = shot.row_has(y, kFocusedMatch);
    const bool any = focused || shot.row_has(y, kMatch);
    if (any && !inside) lines.rows.push_back({y, y});
    if (any) lines.rows.back().second = y;
    if (focused) lines.focused = lines.rows.size() - 1;
    inside = any;
  }
  return lines;
}

enum class Printer { Printf, Echo };

// A shell command that prints `text` on a background of `colour`, then "printed" as the plain
// text that the stored output can be searched for (the coloured cells are stored styled). No
// bracket is typed, so the input's pairing of symbols cannot change it.
std::string print_on(Rgb colour, const std::string& text, Printer printer = Printer::Printf) {
  const std::string color = fmt::format("48;2;{};{};{}m", colour.r, colour.g, colour.b);
  if (printer == Printer::Echo) {
    return fmt::format("echo -e '\\x1b\\x5b{}{}\\x1b\\x5b0m'; echo printed", color, text);
  }
  return fmt::format("printf '\\033\\133{}%s\\033\\1330m\\n' '{}'; echo printed", color, text);
}

class VornTerminalViewTest : public VornProcessTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    write_user_defaults(defaults);
  }

  // Starts the program and waits for its shell to answer.
  void launch() {
    vorn = start();
    xid = window();
    ASSERT_FALSE(xid.empty()) << "no window";
    ASSERT_TRUE(run_command(xid, "echo view-ready", "view-ready"));
  }

  void TearDown() override {
    if (!vorn.valid()) return;
    auto ended = quit(vorn, xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    EXPECT_TRUE(ended_cleanly(*ended));
    if (HasFailure()) ADD_FAILURE() << output_of(*ended);
  }

  std::optional<Screenshot> shot() const { return Screenshot::of(xvfb.name(), xid); }

  // The text of X selection `name` ("primary", "clipboard") as another client reads it.
  std::string selection(const std::string& name) const {
    base::ProcessOptions run = options();
    run.timeout = 5s;
    auto read = base::run_process({"xclip", "-o", "-selection", name}, run);
    return read && read->succeeded() ? read->stdout_bytes : std::string();
  }

  // Where `colour` shows, once it stays put: the window may still show the frame before the
  // command finished, with the input hidden and the output lower down.
  std::optional<Box> wait_for_colour(Rgb colour) const {
    std::optional<Box> seen;
    const bool settled = eventually([&] {
      std::optional<Box> now;
      if (auto s = shot()) now = s->find(colour);
      const bool same = now && seen == now;
      seen = now;
      if (!same) std::this_thread::sleep_for(200ms);
      return same;
    });
    return settled ? seen : std::nullopt;
  }

  void move_to(int x, int y) const {
    (void)xdotool({"mousemove", "--window", xid, std::to_string(x), std::to_string(y)});
  }

  // Rests the pointer on the middle of the text drawn on `colour` until the link there is drawn
  // highlighted; moves it away and back when it is not (the link may not have been looked for
  // yet). The text is looked for again on each try, in case it moved since.
  bool hover(Rgb colour) const {
    for (int attempt = 0; attempt < 3; ++attempt) {
      const std::optional<Box> box = wait_for_colour(colour);
      if (!box) return false;
      move_to(box->left + 2, std::max(0, box->top - 40));
      std::this_thread::sleep_for(500ms);
      const std::optional<Screenshot> before = shot();
      if (!before) return false;
      move_to(box->center_x() - 3, box->center_y());
      std::this_thread::sleep_for(100ms);
      move_to(box->center_x(), box->center_y());
      if (eventually(
              [&] {
                const std::optional<Screenshot> now = shot();
                return now && now->crop(*box) != before->crop(*box);
              },
              3s)) {
        return true;
      }
    }
    if (const std::optional<Screenshot> now = shot()) now->save_for_failure("no-link");
    return false;
  }

  // Middle-clicks the highlighted link and waits for the error toast, the amber of which is blended
  // over the window's lower half.
  bool toast_follows_click() const {
    return toast_follows([&] { (void)xdotool({"click", "2"}); });
  }

  // A click with `modifier` held, as xdotool names it.
  void click_with(const std::string& modifier) const {
    (void)xdotool({"keydown", modifier});
    (void)xdotool({"click", "1"});
    (void)xdotool({"keyup", modifier});
  }

  // Whether an error toast comes within a few seconds of `action`.
  template <typename Action>
  bool toast_follows(Action action) const {
    const std::optional<Screenshot> before = shot();
    if (!before) return false;
    action();
    std::optional<Screenshot> after;
    const bool shown = eventually(
        [&] {
          after = shot();
          return after && after->error_toast_pixels() > before->error_toast_pixels() + 2000;
        },
        10s);
    if (!shown && after) after->save_for_failure("no-toast");
    return shown;
  }

  std::vector<std::pair<std::string, std::string>> defaults = {{"CopyOnSelect", "true"},
                                                               {"AutocompleteSymbols", "false"}};
};

// The cases a window manager changes: focus, activation and the window's size come from it.
using VornTerminalViewUnderWindowManagerTest = UnderWindowManager<VornTerminalViewTest>;

constexpr Rgb kFirst{200, 30, 40};
constexpr Rgb kSecond{30, 160, 60};

TEST_F(VornTerminalViewTest, ADragAcrossTwoBlocksSelectsTheirTextAndCopiesItOnSelect) {
  ASSERT_NO_FATAL_FAILURE(launch());
  const std::string first = print_on(kFirst, "first-block-line");
  const std::string second = print_on(kSecond, "second-block-line");
  ASSERT_TRUE(run_command(xid, first, "printed"));
  ASSERT_TRUE(run_command(xid, second, "printed"));
  const std::optional<Box> from = wait_for_colour(kFirst);
  const std::optional<Box> to = wait_for_colour(kSecond);
  ASSERT_TRUE(from && to) << "the printed lines are not on screen";

  // From the left half of the first cell to the right half of the last one.
  move_to(from->left + 1, from->center_y());
  (void)xdotool({"mousedown", "1"});
  for (int step = 1; step <= 4; ++step) {
    move_to(from->left + (to->right - from->left) * step / 5,
            from->center_y() + (to->center_y() - from->center_y()) * step / 5);
  }
  move_to(to->right - 1, to->center_y());
  (void)xdotool({"mouseup", "1"});

  std::string copied;
  EXPECT_TRUE(eventually([&] {
    copied = trimmed(clipboard());
    return copied.find("second-block-line") != std::string::npos;
  })) << "clipboard: "
      << copied;
  EXPECT_EQ(copied.rfind("first-block-line", 0), 0u) << copied;
  EXPECT_TRUE(copied.ends_with("second-block-line")) << copied;
  EXPECT_NE(copied.find(second), std::string::npos) << "the second block's command: " << copied;
}

TEST_F(VornTerminalViewTest, TheBlockMenusCopyCommandCopiesTheCommand) {
  ASSERT_NO_FATAL_FAILURE(launch());
  const std::string command = print_on(kFirst, "menu-block");
  ASSERT_TRUE(run_command(xid, command, "printed"));
  const std::optional<Box> block = wait_for_colour(kFirst);
  ASSERT_TRUE(block) << "the printed line is not on screen";

  move_to(block->center_x(), block->center_y());
  (void)xdotool({"click", "3"});
  std::this_thread::sleep_for(500ms);
  // The first row is "Copy Command".
  (void)xdotool({"key", "Down"});
  (void)xdotool({"key", "Return"});

  std::string copied;
  EXPECT_TRUE(eventually([&] {
    copied = clipboard();
    return trimmed(copied) == command;
  })) << "clipboard: "
      << copied;
}

// The rows of the menu whose corner stands at `corner_x`, `corner_y`, where the text reaches the
// end of the row without the room that parts a label from its shortcut: a shortcut cut off or
// run into its label. Each as its top pixel row; none when every shortcut shows whole.
std::vector<int> shortcuts_run_together(const Screenshot& shot, int corner_x, int corner_y) {
  // Inside the menu's top padding and left inset, where only its background is.
  const int probe_x = corner_x + 6, probe_y = corner_y + 4;
  const Rgb menu = shot.at(probe_x, probe_y);
  // A menu without room below its corner opens upwards from it.
  int right = probe_x, top = probe_y, bottom = probe_y;
  while (right + 1 < shot.width() && shot.at(right + 1, probe_y) == menu) ++right;
  while (top > 0 && shot.at(probe_x, top - 1) == menu) --top;
  while (bottom + 1 < shot.height() && shot.at(probe_x, bottom + 1) == menu) ++bottom;
  const auto inked = [&](int x, int y) {
    const Rgb p = shot.at(x, y);
    return std::abs(p.r - menu.r) + std::abs(p.g - menu.g) + std::abs(p.b - menu.b) > 60;
  };
  // Right-aligned shortcuts end at the rows' inner edge, two insets of 14 px in.
  constexpr int kInnerEdge = 28;
  std::vector<int> run_together;
  for (int y = top; y <= bottom;) {
    std::vector<bool> columns(shot.width(), false);
    const int first = y;
    for (; y <= bottom; ++y) {
      bool any = false;
      for (int x = probe_x + 10; x < right - 6; ++x) {
        if (inked(x, y)) columns[x] = any = true;
      }
      if (!any) break;
    }
    const int height = y - first;
    ++y;
    // Separators are a pixel high.
    if (height <= 2) continue;
    int last = -1, widest_gap = 0;
    for (int x = 0; x < shot.width(); ++x) {
      if (!columns[x]) continue;
      if (last >= 0) widest_gap = std::max(widest_gap, x - last - 1);
      last = x;
    }
    if (last >= right - kInnerEdge - 6 && widest_gap < 10) run_together.push_back(first);
  }
  return run_together;
}

// The tab menu and the block menu are as wide as their longest label and shortcut: no shortcut
// is cut off or runs into its label.
TEST_F(VornTerminalViewTest, TheTabAndBlockMenusShowTheirShortcutsWhole) {
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, print_on(kFirst, "menu-block"), "printed"));
  const std::optional<Box> block = wait_for_colour(kFirst);
  ASSERT_TRUE(block) << "the printed line is not on screen";
  // A tab's middle below the 24 px menu strip, and the block's line.
  const struct {
    const char* menu;
    int x, y;
  } menus[] = {{"tab", 125, 24 + 34 / 2}, {"block", block->left + 40, block->center_y()}};
  for (const auto& m : menus) {
    move_to(m.x, m.y);
    (void)xdotool({"click", "3"});
    // Away from the menu, so that no row is drawn hovered.
    move_to(std::max(0, m.x - 30), m.y);
    std::optional<Screenshot> open;
    EXPECT_TRUE(eventually([&] {
      open = Screenshot::settled(xvfb.name(), xid);
      // The menu's background is one colour below its corner.
      return open && open->at(m.x + 6, m.y + 4) == open->at(m.x + 6, m.y + 40) &&
             open->at(m.x + 6, m.y + 4) != open->at(m.x - 20, m.y + 4);
    })) << "the "
        << m.menu << " menu did not open";
    if (!open) continue;
    const std::vector<int> rows = shortcuts_run_together(*open, m.x, m.y);
    EXPECT_TRUE(rows.empty()) << "the " << m.menu << " menu's rows at "
                              << fmt::format("{}", fmt::join(rows, ", "))
                              << " cut off their shortcuts";
    if (!rows.empty()) open->save_for_failure(std::string(m.menu) + "-menu");
    (void)xdotool({"key", "Escape"});
    std::this_thread::sleep_for(500ms);
  }
}

TEST_F(VornTerminalViewTest, TheBlockMenusCreatePermalinkOpensTheShareModalOverTheBlock) {
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, print_on(kSecond, "share-block"), "printed"));
  const std::optional<Box> block = wait_for_colour(kSecond);
  ASSERT_TRUE(block) << "the printed line is not on screen";

  move_to(block->center_x(), block->center_y());
  (void)xdotool({"click", "3"});
  std::this_thread::sleep_for(500ms);
  // "Create Permalink..." is the fourth row of a single block's menu.
  for (int row = 0; row < 4; ++row) (void)xdotool({"key", "Down"});
  (void)xdotool({"key", "Return"});

  // The modal dims the block behind it and shows it again in its preview.
  std::optional<Box> preview;
  EXPECT_TRUE(eventually([&] {
    preview = wait_for_colour(kSecond);
    return preview && *preview != *block;
  })) << "the share modal's preview did not show the block";

  (void)xdotool({"key", "Escape"});
  EXPECT_TRUE(eventually([&] {
    const std::optional<Box> now = wait_for_colour(kSecond);
    return now && *now == *block;
  })) << "escape did not close the share modal";
}

// Ctrl+click opens links as in other Linux terminals; an executable file is refused with a toast
// that says so.
TEST_F(VornTerminalViewUnderWindowManagerTest, CtrlClickOpensUrlsAndReadableFilesButNoExecutable) {
  const fs::path opened = fake_program("xdg-open");
  const fs::path edited = fake_program("fake-editor");
  // The editor chosen for file links, as the desktop knows it.
  root.write("data/applications/sublime_text.desktop",
             "[Desktop Entry]\nType=Application\nName=Sublime Text\nExec=" +
                 (root.path() / "fake-bin" / "fake-editor").string() + " %F\n");
  defaults.emplace_back("OpenFileEditor", "\"Sublime4\"");
  write_user_defaults(defaults);
  const fs::path work = root.path() / "work";
  root.write("work/src/a.c", "int main(void) { return 0; }\n");
  root.write("work/x.sh", "#!/bin/sh\necho ran\n", fs::perms::owner_all);
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, "cd " + work.string() + " && echo in-work", "in-work"));

  const std::string url = "http://127.0.0.1:9/vorn-link";
  ASSERT_TRUE(run_command(xid, print_on(kFirst, url, Printer::Echo), "printed"));
  ASSERT_TRUE(hover(kFirst)) << "no link highlighted";
  click_with("ctrl");
  EXPECT_TRUE(eventually([&] { return file_text(opened) == url + "\n"; }))
      << "xdg-open was run with: " << file_text(opened);

  constexpr Rgb kThird{40, 60, 190};
  ASSERT_TRUE(run_command(xid, print_on(kThird, "src/a.c:12:5", Printer::Echo), "printed"));
  ASSERT_TRUE(hover(kThird)) << "no link highlighted";
  click_with("ctrl");
  const std::string expected = (work / "src" / "a.c").string() + ":12:5\n";
  EXPECT_TRUE(eventually([&] { return file_text(edited) == expected; }))
      << "the editor was run with: " << file_text(edited);

  ASSERT_TRUE(run_command(xid, print_on(kSecond, "./x.sh:3", Printer::Echo), "printed"));
  ASSERT_TRUE(hover(kSecond)) << "no link highlighted";
  EXPECT_TRUE(toast_follows([&] { click_with("ctrl"); })) << "no toast for the executable";
  // Nothing more is opened, by the desktop or the editor.
  EXPECT_EQ(file_text(opened), url + "\n");
  EXPECT_EQ(file_text(edited), expected);
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_NE(ended->stdout_bytes.find("Not opening an executable file"), std::string::npos)
      << "the executable was not refused as a link";
  if (HasFailure()) {
    ADD_FAILURE() << output_of(*ended);
  }
}

TEST_F(VornTerminalViewTest, FindStepsThroughTheMatchesWithItsCounter) {
  ASSERT_NO_FATAL_FAILURE(launch());
  // Lines between the top and the matches, clear of the find bar.
  ASSERT_TRUE(run_command(xid, "seq 101 104", "104"));
  // The command holds no "zqfind": only the five output lines match.
  ASSERT_TRUE(run_command(xid, "for i in 1 2 3 4 5; do echo zq\"\"find-$i; done", "zqfind-5"));

  (void)xdotool({"key", "ctrl+shift+f"});
  std::this_thread::sleep_for(500ms);
  (void)xdotool({"type", "--delay", "30", "zqfind"});

  // The lines that match: five, unless the command had to be typed again.
  size_t count = 0;
  // Waits until the focused highlight is on match line `index`; gives that screen.
  auto focused_becomes = [&](size_t index) -> std::optional<Screenshot> {
    std::optional<Screenshot> seen;
    MatchLines lines;
    const bool reached = eventually([&] {
      seen = shot();
      if (!seen) return false;
      lines = match_lines(*seen);
      return lines.rows.size() == count && lines.focused == index;
    });
    EXPECT_TRUE(reached) << "expected the focus on match " << index + 1 << ", saw "
                         << lines.rows.size() << " lines with the focus on "
                         << (lines.focused ? std::to_string(*lines.focused + 1) : "none");
    return reached ? seen : std::nullopt;
  };

  // The newest match, at the bottom, is focused first: "5/5" (n/n).
  std::optional<Screenshot> five;
  eventually([&] {
    five = shot();
    if (!five) return false;
    const MatchLines lines = match_lines(*five);
    count = lines.rows.size();
    return count >= 5 && count % 5 == 0 && lines.focused == count - 1;
  });
  ASSERT_TRUE(five && count >= 5) << count << " lines match";
  const size_t last = count - 1;
  (void)xdotool({"key", "Return"});
  const std::optional<Screenshot> four = focused_becomes(last - 1);
  ASSERT_TRUE(four);

  // The counter is where the two screens differ away from the match lines, right of the query's
  // blinking cursor.
  std::optional<Box> counter;
  const MatchLines lines = match_lines(*five);
  for (int y = 0; y < five->height(); ++y) {
    const bool on_match_line = std::any_of(lines.rows.begin(), lines.rows.end(), [&](auto rows) {
      return y >= rows.first - 2 && y <= rows.second + 2;
    });
    if (on_match_line) continue;
    for (int x = 0; x < five->width(); ++x) {
      if (five->at(x, y) == four->at(x, y)) continue;
      if (counter && x < counter->left - 30) continue;
      if (!counter || x > counter->right + 30) counter = Box{x, y, x, y};
      counter->left = std::min(counter->left, x);
      counter->right = std::max(counter->right, x);
      counter->top = std::min(counter->top, y);
      counter->bottom = std::max(counter->bottom, y);
    }
  }
  ASSERT_TRUE(counter) << "the counter did not change";
  const std::vector<Rgb> five_of_five = five->crop(*counter);
  const std::vector<Rgb> four_of_five = four->crop(*counter);

  // Enter steps up, shift-Enter down; both wrap around.
  struct Step {
    const char* key;
    size_t focused;
    const std::vector<Rgb>* counter;  // none: neither n/n nor (n-1)/n
  };
  const Step steps[] = {
      {"Return", last - 2, nullptr},         {"shift+Return", last - 1, &four_of_five},
      {"shift+Return", last, &five_of_five}, {"shift+Return", 0, nullptr},
      {"Return", last, &five_of_five},       {"Return", last - 1, &four_of_five},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(fmt::format("{} to match {}", step.key, step.focused + 1));
    (void)xdotool({"key", step.key});
    const std::optional<Screenshot> seen = focused_becomes(step.focused);
    ASSERT_TRUE(seen);
    const std::vector<Rgb> shown = seen->crop(*counter);
    if (step.counter) {
      EXPECT_TRUE(shown == *step.counter);
    } else {
      EXPECT_FALSE(shown == five_of_five || shown == four_of_five);
    }
  }
}

TEST_F(VornTerminalViewTest, NewOutputKeepsTheFocusedMatchOfTheOpenFindBar) {
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, "for i in 1 2 3 4; do echo zq\"\"find-$i; done", "zqfind-4"));
  // A command that prints one more match once the test lets it.
  const fs::path go = root.path() / "go";
  type_line(xid, "while [ ! -e " + go.string() + " ]; do sleep 0.1; done; echo zq\"\"find-5");
  std::this_thread::sleep_for(1s);

  (void)xdotool({"key", "ctrl+shift+f"});
  std::this_thread::sleep_for(500ms);
  (void)xdotool({"type", "--delay", "30", "zqfind"});
  auto lines_become = [&](size_t count, size_t focused) {
    MatchLines lines;
    const bool reached = eventually([&] {
      const std::optional<Screenshot> seen = shot();
      if (!seen) return false;
      lines = match_lines(*seen);
      return lines.rows.size() == count && lines.focused == focused;
    });
    EXPECT_TRUE(reached) << "expected " << count << " lines with the focus on " << focused + 1
                         << ", saw " << lines.rows.size() << " with the focus on "
                         << (lines.focused ? std::to_string(*lines.focused + 1) : "none");
    return reached;
  };
  ASSERT_TRUE(lines_become(4, 3));
  (void)xdotool({"key", "Return"});
  ASSERT_TRUE(lines_become(4, 2));

  root.write("go", "");
  EXPECT_TRUE(lines_become(5, 2)) << "the new match moved the focus";
}

// "éñ" printed precomposed and as base letters with combining marks look the same.
TEST_F(VornTerminalViewTest, CombiningAccentsAreDrawnWithTheirBase) {
  ASSERT_NO_FATAL_FAILURE(launch());
  // Octal escapes: neither the bytes nor a bracket are typed.
  const auto printed_on = [](Rgb colour, const std::string& octal_text) {
    return fmt::format("printf '\\033\\13348;2;{};{};{}m{}\\033\\1330m\\n'; echo printed", colour.r,
                       colour.g, colour.b, octal_text);
  };
  ASSERT_TRUE(run_command(xid, printed_on(kFirst, "\\303\\251\\303\\261"), "printed"));
  ASSERT_TRUE(run_command(xid, printed_on(kSecond, "e\\314\\201n\\314\\203"), "printed"));
  const std::optional<Box> composed = wait_for_colour(kFirst);
  const std::optional<Box> combined = wait_for_colour(kSecond);
  ASSERT_TRUE(composed && combined) << "the printed lines are not on screen";
  ASSERT_EQ(composed->right - composed->left, combined->right - combined->left);
  ASSERT_EQ(composed->bottom - composed->top, combined->bottom - combined->top);

  const std::optional<Screenshot> now = shot();
  ASSERT_TRUE(now);
  int differing = 0;
  int inked = 0;
  for (int y = 0; y <= composed->bottom - composed->top; ++y) {
    for (int x = 0; x <= composed->right - composed->left; ++x) {
      const bool a = now->at(composed->left + x, composed->top + y) != kFirst;
      const bool b = now->at(combined->left + x, combined->top + y) != kSecond;
      inked += a;
      differing += a != b;
    }
  }
  EXPECT_GT(inked, 20);
  EXPECT_EQ(differing, 0) << "the marks are not drawn as the precomposed letters are";
  if (HasFailure()) now->save_for_failure("marks");
}

// Each underline style under a run of carets, after a cell of a colour of its own that marks
// the line. The carets stand high in their cells, so that the only light pixels in the cells'
// lower half are the underline's: the curly one is a wave whose top moves from column to
// column, the others are straight bars along the cells' bottom.
TEST_F(VornTerminalViewTest, TheCurlyUnderlineIsAWaveAndTheOthersAreStraight) {
  struct Case {
    const char* style;
    Rgb marker;
    bool wave;
  };
  const Case cases[] = {{"4:1", {20, 40, 150}, false},
                        {"4:2", {20, 110, 40}, false},
                        {"4:3", {130, 20, 40}, true},
                        {"4:4", {60, 20, 110}, false}};
  constexpr int kCarets = 12;
  std::string script;
  for (const Case& c : cases) {
    script += fmt::format(
        "printf '\\033[48;2;{};{};{}m \\033[0m\\033[38;2;255;255;255;{}m%s\\033[0m\\n\\n' "
        "'{}'\n",
        c.marker.r, c.marker.g, c.marker.b, c.style, std::string(kCarets, '^'));
  }
  script += "echo underlined\n";
  const fs::path file = root.write("underlines.sh", script);
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, "bash " + file.string(), "underlined"));
  for (const Case& c : cases) {
    const std::optional<Box> marker = wait_for_colour(c.marker);
    ASSERT_TRUE(marker) << c.style << " is not on screen";
    const std::optional<Screenshot> now = shot();
    ASSERT_TRUE(now);
    const int cell = marker->right - marker->left + 1;
    const auto lit = [&](int x, int y) {
      const Rgb p = now->at(x, y);
      return p.r + p.g + p.b > 150;
    };
    int highest_top = -1, lowest_top = now->height(), lowest_lit = -1;
    for (int x = marker->right + 2; x < marker->right + kCarets * cell - 1; ++x) {
      int top = -1;
      for (int y = marker->center_y() + 2; y <= std::min(marker->bottom + 4, now->height() - 1);
           ++y) {
        if (!lit(x, y)) continue;
        if (top < 0) top = y;
        lowest_lit = std::max(lowest_lit, y);
      }
      if (top < 0) {
        ADD_FAILURE() << c.style << ": no underline in column " << x;
        now->save_for_failure("underlines");
        return;
      }
      highest_top = std::max(highest_top, top);
      lowest_top = std::min(lowest_top, top);
    }
    if (c.wave) {
      EXPECT_GE(highest_top - lowest_top, 2) << c.style << " is drawn straight";
      EXPECT_GE(lowest_lit - lowest_top + 1, 3) << c.style;
    } else {
      EXPECT_LE(highest_top - lowest_top, 0) << c.style << " is not straight";
    }
    if (HasFailure()) now->save_for_failure("underlines");
  }
}

// Each underline style under a run of carets on a background of its own, between two cells of
// that background without the underline, so that the background's box keeps the cells' full
// height. The carets stand high in their cells: the light pixels in the cells' lower half are the
// underline's, which a background drawn over it would hide.
TEST_F(VornTerminalViewTest, UnderlinesAreDrawnOverTheCellsBackground) {
  struct Case {
    const char* style;
    Rgb background;
  };
  const Case cases[] = {{"4", {200, 20, 30}},   {"4:1", {185, 20, 30}}, {"4:2", {170, 20, 30}},
                        {"4:3", {155, 20, 30}}, {"4:4", {140, 20, 30}}, {"4:5", {125, 20, 30}}};
  constexpr int kCarets = 12;
  std::string script;
  for (const Case& c : cases) {
    script += fmt::format(
        "printf '\\033[48;2;{};{};{}m \\033[38;2;255;255;255;{}m%s\\033[24m \\033[0m\\n\\n' "
        "'{}'\n",
        c.background.r, c.background.g, c.background.b, c.style, std::string(kCarets, '^'));
  }
  script += "echo underlined\n";
  const fs::path file = root.write("underlines_on_colour.sh", script);
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, "bash " + file.string(), "underlined"));
  for (const Case& c : cases) {
    const std::optional<Box> cells = wait_for_colour(c.background);
    ASSERT_TRUE(cells) << c.style << " is not on screen";
    const std::optional<Screenshot> now = shot();
    ASSERT_TRUE(now);
    const int cell = (cells->right - cells->left + 1) / (kCarets + 2);
    int bare = 0;
    for (int x = cells->left + cell + 1; x < cells->right - cell - 1; ++x) {
      bool lit = false;
      for (int y = cells->center_y() + 2; y <= cells->bottom && !lit; ++y) {
        // A thin line at a fractional height is blended over two rows.
        const Rgb p = now->at(x, y);
        lit = p.r + p.g + p.b > c.background.r + c.background.g + c.background.b + 150;
      }
      bare += !lit;
    }
    EXPECT_EQ(bare, 0) << c.style << ": columns without the underline on the background";
    if (HasFailure()) now->save_for_failure("underlines-on-colour");
  }
}

TEST_F(VornTerminalViewTest, ASelectionBecomesThePrimarySelectionWhichAMiddleClickPastes) {
  extra_environment = {{"E2E_DIR", root.path().string()}};
  defaults = {{"CopyOnSelect", "false"}, {"AutocompleteSymbols", "false"}};
  write_user_defaults(defaults);
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, print_on(kFirst, "primary-words"), "printed"));
  const std::optional<Box> line = wait_for_colour(kFirst);
  ASSERT_TRUE(line) << "the printed line is not on screen";
  move_to(line->left + 1, line->center_y());
  (void)xdotool({"mousedown", "1"});
  move_to(line->center_x(), line->center_y());
  move_to(line->right - 1, line->center_y());
  (void)xdotool({"mouseup", "1"});
  EXPECT_TRUE(eventually([&] { return selection("primary") == "primary-words"; }))
      << "primary: " << selection("primary");
  // Copy on select is off: the clipboard is left alone.
  EXPECT_EQ(selection("clipboard"), "");

  // What another client selected reaches the running program.
  const fs::path source = root.write("selected.txt", "from-another-client\n");
  vuvodo::linux_platform::testing::XclipOwner owner(xvfb.name(), "UTF8_STRING", source.string(),
                                                    "primary");
  ASSERT_TRUE(eventually([&] { return selection("primary") == "from-another-client\n"; }));
  // A line to click on: the selected one is drawn in the selection's colour.
  ASSERT_TRUE(run_command(xid, print_on(kSecond, "click-here"), "printed"));
  const fs::path pasted = root.path() / "pasted.txt";
  type_line(xid, "stty -echo; touch $E2E_DIR/ready; cat > $E2E_DIR/pasted.txt; stty echo");
  ASSERT_TRUE(eventually([&] { return fs::exists(root.path() / "ready"); }, 15s));
  // A key pressed before the command counts as running goes to the input.
  std::this_thread::sleep_for(1s);
  const std::optional<Box> now = wait_for_colour(kSecond);
  ASSERT_TRUE(now) << "the printed line is not on screen";
  move_to(now->center_x(), now->center_y());
  (void)xdotool({"click", "2"});
  const bool arrived =
      eventually([&] { return file_text(pasted) == "from-another-client\n"; }, 15s);
  press(xid, "ctrl+d");
  EXPECT_TRUE(arrived) << "cat read: " << file_text(pasted);
}

// The input is an X11 text field too: a word double-clicked there becomes the primary
// selection, and a middle click over the input pastes the primary selection at its cursor.
TEST_F(VornTerminalViewTest, AWordSelectedInTheInputIsThePrimarySelectionAndAMiddleClickPastes) {
  defaults = {{"CopyOnSelect", "false"}, {"AutocompleteSymbols", "false"}};
  write_user_defaults(defaults);
  ASSERT_NO_FATAL_FAILURE(launch());
  const std::optional<Screenshot> empty = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(empty);
  (void)xdotool({"windowfocus", "--sync", xid});
  (void)xdotool({"type", "--delay", "40", "echo inputword"});
  // Where the typed line shows: what changed since the input was empty.
  std::optional<Box> typed;
  ASSERT_TRUE(eventually([&] {
    const std::optional<Screenshot> now = Screenshot::settled(xvfb.name(), xid);
    typed = now ? changed_area(*empty, *now) : std::nullopt;
    return typed && typed->right - typed->left > 60;
  })) << "the typed line is not on screen";
  // "inputword" is the right part of the line.
  move_to(typed->left + (typed->right - typed->left) * 3 / 4, typed->center_y());
  (void)xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
  EXPECT_TRUE(eventually([&] { return selection("primary") == "inputword"; }))
      << "primary: " << selection("primary");
  EXPECT_EQ(selection("clipboard"), "");

  const fs::path source = root.write("selected.txt", "-pasted");
  vuvodo::linux_platform::testing::XclipOwner owner(xvfb.name(), "UTF8_STRING", source.string(),
                                                    "primary");
  ASSERT_TRUE(eventually([&] { return selection("primary") == "-pasted"; }));
  press(xid, "End");
  (void)xdotool({"click", "2"});
  std::this_thread::sleep_for(1s);
  press(xid, "Return");
  EXPECT_TRUE(eventually([&] { return !outputs_of("echo inputword-pasted").empty(); }))
      << "the pasted command did not run";
}

// With nothing to open ftp links the desktop refuses them, and the user sees why.
TEST_F(VornTerminalViewTest, ALinkThatCannotBeOpenedShowsAToast) {
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, print_on(kFirst, "ftp://127.0.0.1/file", Printer::Echo), "printed"));
  ASSERT_TRUE(hover(kFirst)) << "no link highlighted";
  EXPECT_TRUE(toast_follows_click()) << "no toast";
}

// The desktop's opener starts but finds nothing to open the link with (xdg-open's exit status
// 4): the user is told as when it cannot start at all.
TEST_F(VornTerminalViewTest, ALinkWhoseOpenerFailsOnceStartedShowsAToast) {
  const fs::path opened = fake_program("xdg-open", 4);
  ASSERT_NO_FATAL_FAILURE(launch());
  const std::string url = "http://127.0.0.1:9/no-handler";
  ASSERT_TRUE(run_command(xid, print_on(kFirst, url, Printer::Echo), "printed"));
  ASSERT_TRUE(hover(kFirst)) << "no link highlighted";
  EXPECT_TRUE(toast_follows_click()) << "no toast";
  EXPECT_EQ(file_text(opened), url + "\n") << "the opener was not run with the link";
}

// The desktop's own opener (xdg-open) with a stand-in editor as the default for text files:
// xdg-open waits for the editor, and one closed with a non-zero status makes it fail, but the
// file did open, so the user is told nothing.
TEST_F(VornTerminalViewTest, AFileLinkWhoseEditorOpenedAndClosedShowsNoToast) {
  const fs::path closed = root.path() / "editor-closed";
  // Open for longer than an opener's own failure ever takes.
  const fs::path edited = fake_program("standin-editor", 1, "sleep 8; touch '" + closed.string() + "'");
  root.write("data/applications/standin-editor.desktop",
             "[Desktop Entry]\nType=Application\nName=Stand-in Editor\nExec=" +
                 (root.path() / "fake-bin" / "standin-editor").string() +
                 " %f\nMimeType=text/plain;\n");
  root.write("config/mimeapps.list", "[Default Applications]\ntext/plain=standin-editor.desktop\n");
  const fs::path work = root.path() / "work";
  root.write("work/notes.txt", "notes\n");
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, "cd " + work.string() + " && echo in-work", "in-work"));
  ASSERT_TRUE(run_command(xid, print_on(kFirst, "notes.txt", Printer::Echo), "printed"));
  ASSERT_TRUE(hover(kFirst)) << "no link highlighted";
  const std::optional<Screenshot> before = shot();
  ASSERT_TRUE(before);
  click_with("ctrl");
  ASSERT_TRUE(eventually([&] { return file_text(edited) == (work / "notes.txt").string() + "\n"; }))
      << "the editor was run with: " << file_text(edited);
  ASSERT_TRUE(eventually([&] { return fs::exists(closed); }, 60s)) << "the editor never closed";
  // The opener ends with the editor; what it reports reaches the window within moments.
  std::optional<Screenshot> after;
  EXPECT_FALSE(eventually(
      [&] {
        after = shot();
        return after && after->error_toast_pixels() > before->error_toast_pixels() + 2000;
      },
      6s))
      << "a toast told of a failure after the editor had opened the file";
  if (HasFailure() && after) after->save_for_failure("toast-after-editor");
}

// No browser to show Help's documentation (xdg-open finds nothing, exit status 4): the user
// gets the toast of a link that does not open.
TEST_F(VornTerminalViewTest, AHelpPageThatNoBrowserOpensShowsAToast) {
  const fs::path opened = fake_program("xdg-open", 4);
  ASSERT_NO_FATAL_FAILURE(launch());
  // "Help" at the menu strip's right end, its second row "Vorn Documentation...".
  click_at(xid, 349, 8);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(toast_follows([&] { click_at(xid, 380, 62); })) << "no toast";
  EXPECT_NE(file_text(opened), "") << "the opener was not run";
}

// A run of rows of one colour in a column of the window.
struct ColumnRun {
  int first = 0, last = 0;
  Rgb colour;
  int length() const { return last - first + 1; }
  bool operator==(const ColumnRun&) const = default;
};
std::vector<ColumnRun> column_runs(const Screenshot& shot, int x) {
  std::vector<ColumnRun> runs;
  for (int y = 0; y < shot.height(); ++y) {
    if (runs.empty() || shot.at(x, y) != runs.back().colour) {
      runs.push_back({y, y, shot.at(x, y)});
    } else {
      runs.back().last = y;
    }
  }
  return runs;
}

// The thumb is the run that moved between the two shots, its colour and length kept; the rest
// of the column (tabs, input, track) stays where it is.
std::optional<std::pair<ColumnRun, ColumnRun>> moved_thumb(const Screenshot& before,
                                                           const Screenshot& after, int x) {
  const std::vector<ColumnRun> was = column_runs(before, x);
  const std::vector<ColumnRun> is = column_runs(after, x);
  const auto in = [](const std::vector<ColumnRun>& runs, const ColumnRun& run) {
    return std::find(runs.begin(), runs.end(), run) != runs.end();
  };
  for (const ColumnRun& old_run : was) {
    if (old_run.length() < 10 || in(is, old_run)) continue;
    for (const ColumnRun& new_run : is) {
      if (new_run.colour == old_run.colour && new_run.length() == old_run.length() &&
          !in(was, new_run)) {
        return std::pair{old_run, new_run};
      }
    }
  }
  return std::nullopt;
}

TEST_F(VornTerminalViewTest, AScrollBarShowsWhereTheViewIsInALongList) {
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, "seq 1 400", "400"));
  // The last frame of the command's end.
  std::this_thread::sleep_for(1s);
  const std::optional<Screenshot> bottom = shot();
  ASSERT_TRUE(bottom);
  // The thumb's middle, inside the 15-pixel gutter on the right.
  const int x = bottom->width() - 8;

  // Ten notches up: the thumb follows, from the bottom of the list towards its top.
  move_to(bottom->width() / 2, bottom->height() / 2);
  for (int notch = 0; notch < 10; ++notch) (void)xdotool({"click", "4"});
  std::optional<Screenshot> scrolled;
  std::optional<std::pair<ColumnRun, ColumnRun>> thumb;
  EXPECT_TRUE(eventually(
      [&] {
        scrolled = shot();
        return scrolled && (thumb = moved_thumb(*bottom, *scrolled, x)).has_value();
      },
      10s))
      << "no thumb moved";
  if (thumb) {
    const auto& [was, is] = *thumb;
    EXPECT_LT(is.first, was.first);
    EXPECT_GT(was.first, bottom->height() / 2) << "the thumb was not at the bottom";
    EXPECT_LT(was.length(), bottom->height() / 4);
  }
  if (HasFailure()) {
    bottom->save_for_failure("at-the-bottom");
    if (scrolled) scrolled->save_for_failure("scrolled");
  }
}

constexpr Rgb kShellPrompt{90, 20, 140};

// The rows from the top of the lowest stretch of rows showing `colour` to its bottom, across the
// few pixels that may part one row of cells from the next; none when it is not shown.
std::optional<std::pair<int, int>> lowest_rows_of(const Screenshot& shot, Rgb colour) {
  constexpr int kLargestGap = 4;
  int bottom = shot.height() - 1;
  while (bottom >= 0 && !shot.row_has(bottom, colour)) --bottom;
  if (bottom < 0) return std::nullopt;
  int top = bottom;
  for (int y = bottom - 1; y >= 0 && top - y <= kLargestGap; --y) {
    if (shot.row_has(y, colour)) top = y;
  }
  return std::pair{top, bottom};
}

// The shell's own prompt, wrapped over several rows, re-wraps when the pane narrows and stays
// above the command typed under it: the command's row lies below the prompt's last row and
// holds none of the prompt's colour.
TEST_F(VornTerminalViewTest, AWrappedShellPromptStaysAboveTheCommandInANarrowedPane) {
  // Set from the environment, so that no bracket is typed; the shell sends it at each prompt.
  const std::string text =
      "a-shell-prompt-long-enough-to-wrap-over-several-rows-of-a-narrowed-pane/"
      "with-a-second-part-that-makes-sure-of-it/and-a-third-part-that-ends-here";
  extra_environment = {
      {"E2E_PROMPT", fmt::format("\\[\\e[48;2;{};{};{}m\\]{}\\[\\e[0m\\]\\$ ", kShellPrompt.r,
                                 kShellPrompt.g, kShellPrompt.b, text)}};
  defaults.emplace_back("HonorPS1", "true");
  write_user_defaults(defaults);
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, "PS1=$E2E_PROMPT; echo prompt-set", "prompt-set"));
  // The prompt's rows once they stay put.
  const auto prompt_rows = [&] {
    std::optional<std::pair<int, int>> rows;
    if (const std::optional<Screenshot> settled = Screenshot::settled(xvfb.name(), xid)) {
      rows = lowest_rows_of(*settled, kShellPrompt);
    }
    return rows;
  };
  std::optional<std::pair<int, int>> wide;
  ASSERT_TRUE(eventually([&] { return (wide = prompt_rows()).has_value(); }))
      << "the prompt is not on screen";

  (void)xdotool({"windowfocus", "--sync", xid});
  (void)xdotool({"type", "--delay", "30", "echo typed"});
  const auto [width, height] = window_size(xid);
  ASSERT_GT(width, 0);
  (void)xdotool({"windowsize", xid, std::to_string(width / 2), std::to_string(height)});
  ASSERT_TRUE(eventually([&] {
    const std::optional<std::pair<int, int>> narrow = prompt_rows();
    return narrow && narrow->second - narrow->first > wide->second - wide->first;
  })) << "the prompt did not re-wrap";

  // The command's row: where typing more changes the window.
  const std::optional<Screenshot> before = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(before);
  // Letters that reach above and below the line, so the change spans the row.
  (void)xdotool({"type", "--delay", "30", " lifted-by"});
  std::optional<Screenshot> after;
  std::optional<Box> command;
  ASSERT_TRUE(eventually([&] {
    after = Screenshot::settled(xvfb.name(), xid);
    return after && (command = changed_area(*before, *after)).has_value();
  })) << "typing changed nothing";
  const std::optional<std::pair<int, int>> prompt = lowest_rows_of(*after, kShellPrompt);
  ASSERT_TRUE(prompt) << "the prompt is gone";
  const int line = command->bottom - command->top + 1;
  EXPECT_GE(prompt->second - prompt->first + 1, 2 * line) << "the prompt is not wrapped";
  EXPECT_GT(command->top, prompt->second) << "the command is not below the prompt";
  int overdrawn = 0;
  for (int y = command->top; y <= command->bottom; ++y) {
    overdrawn += after->row_has(y, kShellPrompt);
  }
  EXPECT_EQ(overdrawn, 0) << "the prompt is drawn in the command's rows";
  if (HasFailure()) {
    before->save_for_failure("before-typing");
    after->save_for_failure("after-typing");
  }
}

// A full-screen program's first column stands where the blocks' first column does: the
// background printed at column 0 of the alternate screen starts where a block's starts.
TEST_F(VornTerminalViewTest, AFullScreenProgramHasTheBlockListsLeftPadding) {
  const fs::path script =
      root.write("full-screen.sh",
                 fmt::format("printf '\\033[?1049h\\033[H\\033[48;2;{};{};{}m%s\\033[0m' "
                             "'full-screen-text'\nread -r _\nprintf '\\033[?1049l'\necho left-it\n",
                             kSecond.r, kSecond.g, kSecond.b));
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, print_on(kFirst, "block-text"), "printed"));
  const std::optional<Box> block = wait_for_colour(kFirst);
  ASSERT_TRUE(block) << "the block's line is not on screen";
  type_line(xid, "bash " + script.string());
  const std::optional<Box> full_screen = wait_for_colour(kSecond);
  ASSERT_TRUE(full_screen) << "the full-screen text is not on screen";
  EXPECT_EQ(full_screen->left, block->left);
  if (HasFailure()) {
    if (const std::optional<Screenshot> now = shot()) now->save_for_failure("full-screen");
  }
  press(xid, "Return");
  EXPECT_TRUE(eventually([&] { return !outputs_of("full-screen.sh").empty(); }))
      << "the program did not end";
}

// Tab's menu of completions leaves the prompt that the command is typed under in sight: the
// prompt's pixels are the same with the menu open.
TEST_F(VornTerminalViewTest, TheCompletionMenuLeavesThePromptInSight) {
  extra_environment = {
      {"E2E_PROMPT", fmt::format("\\[\\e[48;2;{};{};{}m\\]prompt-to-keep-in-sight\\[\\e[0m\\]\\$ ",
                                 kShellPrompt.r, kShellPrompt.g, kShellPrompt.b)}};
  defaults.emplace_back("HonorPS1", "true");
  write_user_defaults(defaults);
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, "PS1=$E2E_PROMPT; echo prompt-set", "prompt-set"));
  // Many of git's subcommands begin with c.
  (void)xdotool({"windowfocus", "--sync", xid});
  (void)xdotool({"type", "--delay", "30", "git c"});
  const std::optional<Box> prompt = wait_for_colour(kShellPrompt);
  ASSERT_TRUE(prompt) << "the prompt is not on screen";
  const std::optional<Screenshot> before = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(before);
  press(xid, "Tab");
  std::optional<Screenshot> after;
  ASSERT_TRUE(eventually([&] {
    after = Screenshot::settled(xvfb.name(), xid);
    const std::optional<Box> changed = after ? changed_area(*before, *after) : std::nullopt;
    return changed && changed->bottom - changed->top > 60;
  })) << "Tab opened no menu";
  EXPECT_TRUE(after->crop(*prompt) == before->crop(*prompt)) << "the menu covers the prompt";
  if (HasFailure()) {
    before->save_for_failure("before-tab");
    after->save_for_failure("after-tab");
  }
}

// A bell marks the window for the window manager only while the user is elsewhere, and going
// back to it clears the mark.
// The dark theme's accent, in which a selected block is framed.
constexpr Rgb kAccent{0x00, 0xC2, 0xFF};

int accent_pixels(const Screenshot& shot) {
  int count = 0;
  for (const Rgb& pixel : shot.crop(shot.whole())) count += pixel == kAccent;
  return count;
}

// A click on the shell's prompt in the input clears the block selection, as a click anywhere
// in the input does: the selected block's frame is gone from the drawn frame.
TEST_F(VornTerminalViewTest, AClickOnThePromptClearsTheBlockSelection) {
  extra_environment = {
      {"E2E_PROMPT", fmt::format("\\[\\e[48;2;{};{};{}m\\]prompt-to-click\\[\\e[0m\\]\\$ ",
                                 kShellPrompt.r, kShellPrompt.g, kShellPrompt.b)}};
  defaults.emplace_back("HonorPS1", "true");
  write_user_defaults(defaults);
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(run_command(xid, "PS1=$E2E_PROMPT; echo prompt-set", "prompt-set"));
  ASSERT_TRUE(run_command(xid, print_on(kFirst, "block-to-select"), "printed"));
  const std::optional<Box> block = wait_for_colour(kFirst);
  ASSERT_TRUE(block) << "the printed line is not on screen";
  const std::optional<Screenshot> unselected = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(unselected);
  const int before = accent_pixels(*unselected);

  click_at(xid, block->center_x(), block->center_y());
  std::optional<Screenshot> now;
  ASSERT_TRUE(eventually([&] {
    now = shot();
    return now && accent_pixels(*now) > before + 200;
  })) << "the click drew no selected block";

  const std::optional<Box> prompt = wait_for_colour(kShellPrompt);
  ASSERT_TRUE(prompt) << "the prompt is not on screen";
  click_at(xid, prompt->center_x(), prompt->center_y());
  const bool cleared = eventually([&] {
    now = shot();
    return now && accent_pixels(*now) <= before + 20;
  });
  EXPECT_TRUE(cleared) << "the block stays selected after a click on the prompt";
  if (!cleared && now) now->save_for_failure("still-selected");
}

TEST_F(VornTerminalViewTest, TheBellMarksTheWindowUrgentWhileTheKeyboardIsElsewhere) {
  ASSERT_NO_FATAL_FAILURE(launch());
  Display* display = XOpenDisplay(xvfb.name().c_str());
  ASSERT_NE(display, nullptr);
  const Window window = std::stoul(xid);
  const auto urgent = [&] {
    XWMHints* hints = nullptr;
    // The window may have gone with the program.
    without_x_errors(display, [&] { hints = XGetWMHints(display, window); });
    const bool marked = hints != nullptr && (hints->flags & XUrgencyHint) != 0;
    if (hints != nullptr) XFree(hints);
    return marked;
  };
  // Another client's window, for the keyboard to go to.
  const Window other =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 50, 50, 0, 0, 0);
  XMapWindow(display, other);
  XSync(display, False);

  ASSERT_TRUE(run_command(xid, "printf '\\a'; echo rang-here", "rang-here"));
  EXPECT_FALSE(urgent()) << "the focused window was marked";

  type_line(xid, "sleep 2; printf '\\a'; echo rang-away");
  XSetInputFocus(display, other, RevertToParent, CurrentTime);
  XSync(display, False);
  EXPECT_TRUE(eventually(urgent, 15s)) << "the bell did not mark the window";
  ASSERT_TRUE(eventually([&] { return !outputs_of("rang-away").empty(); }));

  (void)xdotool({"windowfocus", "--sync", xid});
  EXPECT_TRUE(eventually([&] { return !urgent(); }, 10s)) << "the mark stayed";
  XDestroyWindow(display, other);
  XCloseDisplay(display);
}

}  // namespace
}  // namespace vorn::e2e
