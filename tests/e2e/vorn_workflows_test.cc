// The panel over the input in the real program under Xvfb, opened from the keyboard as a user
// does: the workflows key (written ctrl-shift-R, pressed Ctrl+Alt+R on Linux) lists the built-in
// workflows and those of the pane's git repository and inserts the chosen one with its arguments
// to fill in turn;
// ctrl-r searches the session's history with what the input holds. What ran is read back from the
// session database. A repository's workflow file that would exhaust memory is refused and told
// of while the window stays.

#include <git2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/test_hostile_yaml.h"
#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// The dark theme's accent, which fills the selected entry of the panel.
constexpr Rgb kWorkflowsAccent{0x00, 0xC2, 0xFF};

class VornWorkflowsTest : public VornProcessTest {
 protected:
  void keys(const std::string& keys_pressed) const {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"key", "--delay", "60", keys_pressed});
  }
  void type(const std::string& text) const {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"type", "--delay", "40", text});
  }

  // A git repository at `relative` under the test's folder.
  fs::path make_repository(const std::string& relative) const {
    const fs::path repo = root.path() / relative;
    git_libgit2_init();
    git_repository* repository = nullptr;
    EXPECT_EQ(git_repository_init(&repository, repo.c_str(), 0), 0);
    git_repository_free(repository);
    return repo;
  }

  // Whether the panel lists one workflow alone, selected: a band of rows filled with the accent
  // and nothing below it in the list. A query that matches only a repository's workflow shows
  // that once the panel has read the repository's folder; before, it shows no row.
  bool shows_one_selected_row() const {
    const std::optional<Screenshot> now = Screenshot::of(xvfb.name(), xid);
    if (!now) return false;
    constexpr int kFilledRow = 300;  // accent pixels in a row of the selected entry
    int band_top = -1;
    for (int y = 0; y < now->height(); ++y) {
      int accent = 0;
      int left = now->width();
      int right = -1;
      for (int x = 0; x < now->width(); ++x) {
        if (now->at(x, y) != kWorkflowsAccent) continue;
        ++accent;
        left = std::min(left, x);
        right = std::max(right, x);
      }
      if (accent >= kFilledRow) {
        if (band_top < 0) band_top = y;
        continue;
      }
      if (band_top < 0 || y - band_top < 20) {
        band_top = -1;
        continue;
      }
      // The band ended at y: the next rows of the list, under it, hold no other entry.
      const int below = std::min(now->height() - 1, y + 120);
      const Rgb background = now->at((left + right) / 2, std::min(now->height() - 1, y + 4));
      for (int row = y + 4; row <= below; ++row) {
        for (int x = left; x <= right; ++x) {
          if (now->at(x, row) != background) return false;
        }
      }
      return true;
    }
    return false;
  }
  // Opens the panel and types `query`, waiting for the one entry it matches to be shown.
  ::testing::AssertionResult search_workflows(const std::string& query) const {
    keys("ctrl+alt+r");
    type(query);
    if (eventually([&] { return shows_one_selected_row(); })) return ::testing::AssertionSuccess();
    if (const std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid)) {
      shot->save_for_failure("workflows-" + query);
    }
    return ::testing::AssertionFailure() << "the panel shows no single entry for " << query;
  }

  // The blocks that ran a command holding `command` and printed `output`.
  std::size_t runs_printing(const std::string& command, const std::string& output) const {
    std::size_t count = 0;
    for (const std::string& printed : outputs_of(command)) {
      if (printed.find(output) != std::string::npos) ++count;
    }
    return count;
  }
};

TEST_F(VornWorkflowsTest, RepositoryWorkflowsAreInsertedWithTheirArgumentsToFillInTurn) {
  const fs::path repo = make_repository("repo");
  root.write("repo/.vorn/workflows/hello.yaml",
             "name: Greet from the qzxv repository\n"
             "command: echo {{greeting}}-{{who}}\n"
             "tags: [greetings]\n"
             "arguments:\n"
             "  - name: greeting\n"
             "    default_value: hello\n"
             "  - name: who\n");
  fs::create_directories(root.path() / "outside");
  ASSERT_NO_FATAL_FAILURE(open_ready("workflows-ready"));
  ASSERT_TRUE(run_command(xid, "cd " + repo.string() + " && echo in-repo", "in-repo"));

  // The first argument is selected on insertion: typing replaces it.
  ASSERT_TRUE(search_workflows("qzxv"));
  keys("Return");
  type("hi");
  keys("Return");
  EXPECT_TRUE(eventually([&] { return runs_printing("echo hi-who", "hi-who") == 1; }))
      << "the workflow was not inserted with its first argument selected";

  // Shift-Tab moves on to the second argument; the first keeps its default.
  ASSERT_TRUE(search_workflows("qzxv"));
  keys("Return");
  keys("shift+Tab");
  type("bob");
  keys("Return");
  EXPECT_TRUE(eventually([&] { return runs_printing("echo hello-bob", "hello-bob") == 1; }))
      << "shift-Tab did not select the second argument";

  // Outside the repository its workflows are gone: nothing matches and nothing is inserted.
  // The query is one no built-in workflow matches, even fuzzily: a built-in one that matched
  // would be inserted by Return, and what is typed next would fill its argument.
  ASSERT_TRUE(run_command(xid, "cd " + (root.path() / "outside").string() + " && echo out", "out"));
  keys("ctrl+alt+r");
  type("qzxv");
  keys("Return");
  keys("Escape");
  ASSERT_TRUE(run_command(xid, "echo outside-done", "outside-done"));
  for (const std::string& printed : outputs_of("echo outside-done")) {
    EXPECT_EQ(printed.find("hello"), std::string::npos) << printed;
  }
  EXPECT_EQ(runs_printing("echo hello-", "hello-"), 1u);
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// A cloned repository's 250 KB workflow file whose aliases stand for 4 GB: opening the panel
// there reads it, and the program refuses it, names it in a toast and in its log, and goes on.
TEST_F(VornWorkflowsTest, ARepositoryWorkflowAliasBombIsRefusedAndTheWindowStays) {
  const fs::path repo = make_repository("repo");
  const std::string bomb =
      base::yaml::alias_bomb("name", "tags", 100'000, 38'000) + "command: echo bomb\n";
  ASSERT_LE(bomb.size(), 256u * 1024);
  const fs::path bomb_file = root.write("repo/.vorn/workflows/x.yaml", bomb);
  // The input fills in only the placeholders of the arguments a workflow lists.
  root.write("repo/.vorn/workflows/hello.yaml",
             "name: Greet from the qzxv repository\ncommand: echo {{who}}-greeted\n"
             "arguments:\n  - name: who\n");
  ASSERT_NO_FATAL_FAILURE(open_ready("workflows-ready"));
  ASSERT_TRUE(run_command(xid, "cd " + repo.string() + " && echo in-repo", "in-repo"));
  const std::optional<Screenshot> before = Screenshot::of(xvfb.name(), xid);
  ASSERT_TRUE(before);

  keys("ctrl+alt+r");
  std::optional<Screenshot> after;
  EXPECT_TRUE(eventually([&] {
    after = Screenshot::of(xvfb.name(), xid);
    return after && after->error_toast_pixels() > before->error_toast_pixels() + 2000;
  })) << "no toast";
  if (HasFailure() && after) after->save_for_failure("no-toast");

  // The file beside it is offered, and what it inserts runs.
  type("qzxv");
  keys("Return");
  type("ann");
  keys("Return");
  EXPECT_TRUE(eventually([&] { return runs_printing("echo ann-greeted", "ann-greeted") == 1; }))
      << "the window did not go on";
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended) << ended.error().to_string();
  EXPECT_NE(ended->stdout_bytes.find("Failed to parse config file at \"" + bomb_file.string() +
                                     "\" with error: aliases expand the document past"),
            std::string::npos)
      << output_of(*ended);
}

TEST_F(VornWorkflowsTest, TypingDigFindsTheBuiltInTxtLookupAndItsDomainIsFilledIn) {
  const fs::path argv = fake_program("dig");
  ASSERT_NO_FATAL_FAILURE(open_ready("dig-ready"));
  auto recorded = [&] {
    std::ifstream in(argv);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };

  // The one argument is selected on insertion: typing replaces it.
  keys("ctrl+alt+r");
  type("dig");
  keys("Return");
  type("example.test");
  keys("Return");
  EXPECT_TRUE(eventually([&] { return recorded() == "+short\nexample.test\ntxt\n"; }))
      << "ran with: " << recorded();

  // Shift-Tab wraps around the one argument and selects it again.
  keys("ctrl+alt+r");
  type("dig");
  keys("Return");
  keys("shift+Tab");
  type("second.test");
  keys("Return");
  EXPECT_TRUE(eventually([&] {
    return recorded() == "+short\nexample.test\ntxt\n+short\nsecond.test\ntxt\n";
  })) << "ran with: "
      << recorded();
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The height of the selected row, drawn on the accent fill that only it has: the tallest band
// of screen rows showing a wide run of the accent colour.
std::optional<int> selected_row_height(const Screenshot& shot) {
  int best = 0;
  int run = 0;
  for (int y = 0; y < shot.height(); ++y) {
    int accent = 0;
    for (int x = 0; x < shot.width(); ++x) accent += shot.at(x, y) == Rgb{0, 194, 255};
    run = accent > 300 ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best > 0 ? std::optional(best) : std::nullopt;
}

// Under a one-line first row a three-line command gets the room of three lines, and the rows
// after it go back to one line.
TEST_F(VornWorkflowsTest, EachRowIsAsTallAsItsOwnCommand) {
  const fs::path repo = make_repository("rows");
  root.write("rows/.vorn/workflows/a.yaml", "name: Qzxw one line\ncommand: echo one\n");
  root.write("rows/.vorn/workflows/b.yaml",
             "name: Qzxw three lines\ncommand: |\n  echo two\n  echo three\n  echo four\n");
  root.write("rows/.vorn/workflows/c.yaml", "name: Qzxw another line\ncommand: echo five\n");
  ASSERT_NO_FATAL_FAILURE(open_ready("rows-ready"));
  ASSERT_TRUE(run_command(xid, "cd " + repo.string() + " && echo in-rows", "in-rows"));
  keys("ctrl+alt+r");
  type("qzxw");

  // Each of the three rows selected in turn, its height as drawn.
  std::vector<int> heights;
  for (int row = 0; row < 3; ++row) {
    if (row > 0) keys("Down");
    std::optional<int> height;
    EXPECT_TRUE(eventually([&] {
      std::optional<Screenshot> shot = Screenshot::settled(xvfb.name(), xid);
      height = shot ? selected_row_height(*shot) : std::nullopt;
      return height.has_value();
    })) << "no selected row drawn";
    heights.push_back(height.value_or(0));
  }
  std::vector<int> sorted = heights;
  std::sort(sorted.begin(), sorted.end());
  // Two one-line rows alike, and the three-line row taller by at least two lines of its 14 px
  // text.
  EXPECT_EQ(sorted[0], sorted[1]) << heights[0] << " " << heights[1] << " " << heights[2];
  EXPECT_GE(sorted[2] - sorted[1], 28) << heights[0] << " " << heights[1] << " " << heights[2];
  keys("Escape");
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The placeholder's link under a query that matches nothing opens the documentation through
// the desktop's opener.
TEST_F(VornWorkflowsTest, ThePlaceholdersLinkOpensTheWorkflowsDocumentation) {
  const fs::path opened = fake_program("xdg-open");
  ASSERT_NO_FATAL_FAILURE(open_ready("link-ready"));
  keys("ctrl+alt+r");
  type("zzqqxx");
  // The link is the one text in the accent colour of the dark theme.
  std::optional<Box> link;
  ASSERT_TRUE(eventually([&] {
    std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid);
    if (shot) link = shot->find(Rgb{0, 194, 255});
    return link.has_value() && link->right - link->left > 60;
  })) << "no link drawn";
  click_at(xid, link->center_x(), link->center_y());
  EXPECT_TRUE(eventually([&] { return fs::exists(opened); }));
  EXPECT_EQ(file_text(opened), "https://docs.vorn.dev/features/workflows\n");
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornWorkflowsTest, CtrlRSearchesTheHistoryWithTheTypedTextAndPutsTheChoiceInTheInput) {
  ASSERT_NO_FATAL_FAILURE(open_ready("workflows-ready"));
  ASSERT_TRUE(run_command(xid, "echo first-history-entry", "first-history-entry"));
  ASSERT_TRUE(run_command(xid, "echo second-history-entry", "second-history-entry"));
  // The typed text becomes the query: only the first entry matches it.
  type("first");
  keys("ctrl+r");
  keys("Return");
  keys("Return");
  EXPECT_TRUE(eventually([&] {
    return runs_printing("echo first-history-entry", "first-history-entry") == 2;
  })) << "the chosen command did not reach the input";
  EXPECT_EQ(runs_printing("echo second-history-entry", "second-history-entry"), 1u);
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
