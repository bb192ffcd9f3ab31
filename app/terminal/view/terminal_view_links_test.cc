/*
 * Drives a terminal view through printed output, hovers and clicks, and checks which link is
 * found, what the tooltip does and what reaches the desktop's opener. Text is printed through a
 * block that runs and finishes; a hover then waits out the debounce and the path search before the
 * view is read. Real files in a temporary directory stand behind the path links, while opened URLs
 * and paths are read back from the test platform. The order print, hover, click matters, since a
 * click acts on the link the last hover found.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/config/scoped_flag.h"
#include "app/terminal/model/grid/test_points.h"
#include "app/terminal/view/terminal_view_test_support.h"
#include "base/test_temp_dir.h"

namespace vorn::terminal {
namespace {

using testing::at;
using testing::TerminalViewFixture;
namespace ta = terminal_action;
namespace fs = std::filesystem;

// Rows and columns count from 0 within the block's output grid, so in the tests below a column is
// the character's offset in the printed text.
WithinModel<Point> output_point(size_t block, size_t row, size_t col) {
  return {WithinBlock<Point>{at(row, col), BlockIndex{block}, GridType::Output}};
}

// The shell's prompt in `dir`, in session 7.
PrecmdValue prompt_in(const base::TempDir& dir) {
  PrecmdValue value;
  value.pwd = dir.path().string();
  // ARemoteSessionFindsNoFileLinks registers this id as an SSH session. The other tests leave it
  // unregistered, which link_working_directory takes as local.
  value.session_id = 7;
  return value;
}

class LinksTest : public ::testing::Test, public TerminalViewFixture {
 protected:
  LinksTest() {
    dir.write("src/a.c", "int main;\n");
    // The owner's execute bit makes this the file that is found as a link but not opened.
    dir.write("x.sh", "#!/bin/sh\n", fs::perms::owner_all);
    fs::create_directories(dir.path() / "folder");
    open();
    // The shell at its prompt in `dir`; block 1 is the first command's.
    auto m = model->lock();
    // Finishes the start-up block before the prompt is reported, so that the first text printed
    // lands in block 1.
    m->block_list_mut().bootstrapped(BootstrappedValue{});
    m->block_list_mut().block_finished(BlockFinishedValue{0});
    m->block_list_mut().precmd(prompt_in(dir));
  }

  // Block 1 prints `text` and finishes; the frame after it reports the layout.
  void print(std::string_view text) {
    run_command();
    feed(text);
    {
      auto m = model->lock();
      m->block_list_mut().block_finished(BlockFinishedValue{0});
      m->block_list_mut().precmd(prompt_in(dir));
    }
    update([](TerminalView&, TerminalView::Cx& cx) { cx.notify(); });
  }

  // A hover, then the debounce's quiet time, then the path search's answer.
  void hover(std::optional<WithinModel<Point>> point) {
    // 50 ms on the test clock is past the 40 ms debounce, so the lookup runs when the queue is
    // drained; settle then gives the worker real time to answer.
    act(ta::MaybeLinkHover{point, FromEditor::No});
    platform->advance_clock(std::chrono::milliseconds(50));
    platform->run_until_idle();
    settle();
  }
  // Waits for a path search in flight to be answered.
  void settle() {
    // The condition never holds, so this spends the full 100 ms of real time. That also lets a
    // test show that nothing arrived.
    platform->run_until([] { return false; },
                        std::chrono::steady_clock::now() + std::chrono::milliseconds(100));
  }
  std::optional<HighlightedLink> under_mouse() {
    return read([](const TerminalView& v) { return v.link_under_mouse(); });
  }
  std::optional<FileLink> file_under_mouse() {
    auto link = under_mouse();
    if (!link) return std::nullopt;
    const auto* file = std::get_if<HighlightedFile>(&link->value);
    if (!file) return std::nullopt;
    return file->link;
  }

  base::TempDir dir;
  features::testing::ScopedFlag file_links{features::FeatureFlag::SupportFileLink, true};
};

TEST_F(LinksTest, AUrlOnScreenIsFoundWithoutSearchingAgainAndDropsOffIt) {
  print("go to https://example.com/a ok\r\n");
  // The layouts only note what is on screen; the first hover searches it.
  EXPECT_EQ(read([](const TerminalView& v) { return v.visible_links().cached_blocks(); }), 0u);
  // Column 10 lies in the URL: the words before it and their spaces take columns 0 to 5, and its
  // 21 characters take 6 to 26, the inclusive range checked below.
  hover(output_point(1, 0, 10));
  auto link = under_mouse();
  ASSERT_TRUE(link);
  ASSERT_TRUE(std::holds_alternative<HighlightedUrl>(link->value));
  const auto& range =
      std::get<WithinBlock<PointRange>>(std::get<HighlightedUrl>(link->value).range.location);
  EXPECT_EQ(range.inner.start, at(0, 6));
  EXPECT_EQ(range.inner.end, at(0, 26));
  // The finished block's links are kept for the next layouts.
  EXPECT_EQ(read([](const TerminalView& v) { return v.visible_links().cached_blocks(); }), 1u);

  hover(output_point(1, 0, 28));
  EXPECT_FALSE(under_mouse());
}

TEST_F(LinksTest, PathsNameFilesAndFoldersUnderTheBlocksDirectory) {
  struct Case {
    const char* text;
    size_t col;
    bool is_link;
    std::optional<uint64_t> line;
    std::optional<uint64_t> column;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"src/a.c:12:5", 2, true, 12, 5},
           {"src/a.c", 2, true, std::nullopt, std::nullopt},
           {"folder", 2, true, std::nullopt, std::nullopt},
           // A folder has no lines.
           {"folder:12", 2, false, std::nullopt, std::nullopt},
           {"missing.c:3", 2, false, std::nullopt, std::nullopt},
       }) {
    SCOPED_TRACE(c.text);
    print(std::string(c.text) + "\r\n");
    // The last block is the one waiting at the new prompt, and the one before it has just been
    // printed: 3 blocks after the first case give index 1.
    const size_t printed = model->lock()->block_list().blocks().size() - 2;
    hover(output_point(printed, 0, c.col));
    auto file = file_under_mouse();
    EXPECT_EQ(file.has_value(), c.is_link);
    if (!file) continue;
    EXPECT_EQ(file->working_directory, dir.path().string());
    EXPECT_EQ(file->line, c.line);
    EXPECT_EQ(file->column, c.column);
    hover(std::nullopt);
  }
}

TEST_F(LinksTest, MovingWithinTheHoveredWordAsksNothingNew) {
  print("src/a.c notes.txt\r\n");
  hover(output_point(1, 0, 2));
  ASSERT_TRUE(file_under_mouse());
  // Were the path checked again, the link would go with the file.
  fs::remove(dir.path() / "src/a.c");
  hover(output_point(1, 0, 4));
  EXPECT_TRUE(file_under_mouse());

  hover(output_point(1, 0, 10));
  EXPECT_FALSE(file_under_mouse());
  // notes.txt starts at column 8. The miss at column 10 remembered the word, so a file created now
  // goes unnoticed at column 12.
  dir.write("notes.txt", "later\n");
  hover(output_point(1, 0, 12));
  EXPECT_FALSE(file_under_mouse());
}

TEST_F(LinksTest, ARemoteSessionFindsNoFileLinks) {
  auto known = read([](const TerminalView& v) { return v.sessions(); });
  app.update([&](vuvodo::MutableAppContext& store) {
    known.update(store, [](Sessions& sessions, auto&) {
      // Id 7 is the one the prompts carry. With a remote host behind it, link_working_directory
      // gives no directory and the path search is not started.
      sessions.emplace(SessionId{7},
                       Session(tty::Shell::Bash, std::nullopt, {}, std::nullopt,
                               HostInfo{SSHSession{"/tmp/s.sock", "me", "box", std::nullopt}},
                               std::nullopt, {}, {}, {}));
    });
  });
  print("src/a.c https://example.com\r\n");
  hover(output_point(1, 0, 2));
  EXPECT_FALSE(under_mouse());
  // URLs are still links.
  hover(output_point(1, 0, 12));
  EXPECT_TRUE(under_mouse());
}

TEST_F(LinksTest, APlainClickShowsTheTooltipAndACmdClickOpens) {
  print("https://example.com/a\r\n");
  hover(output_point(1, 0, 3));
  // Showing the tooltip leaves link_under_mouse in place, which the Cmd click below depends on.
  act(ta::MaybeLinkClick{output_point(1, 0, 3), false});
  EXPECT_TRUE(read([](const TerminalView& v) { return v.hovered_link(); }));
  EXPECT_TRUE(under_mouse());
  EXPECT_TRUE(platform->opened_urls().empty());

  act(ta::MaybeLinkClick{output_point(1, 0, 3), true});
  EXPECT_FALSE(read([](const TerminalView& v) { return v.hovered_link(); }));
  EXPECT_FALSE(under_mouse());
  EXPECT_EQ(platform->opened_urls(), std::vector<std::string>{"https://example.com/a"});
}

// A middle click on a link opens it and pastes nothing; a link the desktop cannot open is
// reported to the workspace, which shows why.
TEST_F(LinksTest, AMiddleClickOpensTheLinkUnderThePointerAndAFailureIsReported) {
  platform->set_primary_selection(vuvodo::platform::PlainText{"not pasted"});
  const size_t failed = TerminalViewEvent(view_event::OpenLinkFailed{}).index();
  print("https://a.io/m ftp://a.io/f\r\n");
  hover(output_point(1, 0, 3));
  act(ta::MiddleClick{output_point(1, 0, 3)});
  EXPECT_EQ(platform->opened_urls(), std::vector<std::string>{"https://a.io/m"});
  EXPECT_EQ(event_count(failed), 0u);

  // The second link starts at column 15, after 14 characters and a space. It is found like the
  // first, but the test platform does not open it, which gives one failure event and leaves the
  // count of opened URLs at 1.
  hover(output_point(1, 0, 18));
  ASSERT_TRUE(under_mouse());
  act(ta::MiddleClick{output_point(1, 0, 18)});
  EXPECT_EQ(platform->opened_urls().size(), 1u);
  EXPECT_EQ(event_count(failed), 1u);
  // A paste would be read on the pool meanwhile.
  settle();
  EXPECT_EQ(input_text_becomes(""), "");
}

TEST_F(LinksTest, WithoutFileLinksAnyClickOpensAUrl) {
  file_links.set(false);
  print("https://example.com/b src/a.c\r\n");
  // Column 24 is inside src/a.c, which spans 22 to 28; with the flag off no path search is made.
  hover(output_point(1, 0, 24));
  EXPECT_FALSE(under_mouse());
  hover(output_point(1, 0, 3));
  // With the flag off, maybe_link_click skips both the tooltip and the early return for plain
  // clicks.
  act(ta::MaybeLinkClick{output_point(1, 0, 3), false});
  EXPECT_EQ(platform->opened_urls(), std::vector<std::string>{"https://example.com/b"});
}

TEST_F(LinksTest, TheTooltipOpensTheLinkAndGoes) {
  print("https://example.com/c\r\n");
  hover(output_point(1, 0, 3));
  act(ta::MaybeLinkClick{output_point(1, 0, 3), false});
  auto link = read([](const TerminalView& v) { return v.hovered_link(); });
  ASSERT_TRUE(link);
  act(ta::OpenLink{*link});
  EXPECT_FALSE(read([](const TerminalView& v) { return v.hovered_link(); }));
  EXPECT_EQ(platform->opened_urls(), std::vector<std::string>{"https://example.com/c"});
}

TEST_F(LinksTest, OnlyFilesThatAreReadNotRunAreOpened) {
  struct Case {
    const char* text;
    std::optional<fs::path> opened;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"src/a.c:12:5", dir.path() / "src/a.c"},
           {"folder", dir.path() / "folder"},
           {"./x.sh:3", std::nullopt},
       }) {
    SCOPED_TRACE(c.text);
    // Opened paths pile up over the cases, so a case is judged by how much the count grows.
    const size_t before = platform->opened_paths().size();
    print(std::string(c.text) + "\r\n");
    const size_t printed = model->lock()->block_list().blocks().size() - 2;
    hover(output_point(printed, 0, 3));
    ASSERT_TRUE(file_under_mouse());
    act(ta::MaybeLinkClick{output_point(printed, 0, 3), true});
    // The file is looked at off the main thread.
    platform->run_until([&] { return platform->opened_paths().size() > before; },
                        std::chrono::steady_clock::now() + std::chrono::milliseconds(500));
    if (c.opened) {
      ASSERT_EQ(platform->opened_paths().size(), before + 1);
      EXPECT_EQ(fs::path(platform->opened_paths().back()), *c.opened);
    } else {
      EXPECT_EQ(platform->opened_paths().size(), before);
    }
  }
}

TEST_F(LinksTest, StartingATextSelectionDropsTheLink) {
  print("https://example.com/d\r\n");
  hover(output_point(1, 0, 3));
  ASSERT_TRUE(under_mouse());
  {
    // The selection is put into the model directly. The scope ends the lock before the hover,
    // which takes it too.
    auto m = model->lock();
    const BlockListPoint start =
        m->block_list().from_within_block_point({at(0, 0), 1, GridType::Output});
    const BlockListPoint end =
        m->block_list().from_within_block_point({at(0, 5), 1, GridType::Output});
    m->block_list_mut().set_selection(
        BlockListSelection{{start, Side::Left}, {end, Side::Right}, SelectionType::Simple});
  }
  hover(output_point(1, 0, 4));
  EXPECT_FALSE(under_mouse());
  // Even a Cmd click stops at the selection check, before the link is looked at.
  act(ta::MaybeLinkClick{output_point(1, 0, 4), true});
  EXPECT_TRUE(platform->opened_urls().empty());
}

TEST_F(LinksTest, TheTooltipSitsAboveTheLinkAndItsLabelOpensIt) {
  print("https://example.com/e\r\n");
  hover(output_point(1, 0, 3));
  act(ta::MaybeLinkClick{output_point(1, 0, 3), false});
  // With the top of the link's first cell at y, the box spans y - 42 to y - 13 and the click lands
  // at y - 28, 14 below its top and so past the 8 of padding. The 30 across clears the label's 12
  // of left padding.
  const auto cell = saved_position("terminal_view:first_cell_in_link");
  ASSERT_TRUE(cell);
  // The label, inside the box whose bottom edge is 13 above the link.
  click({cell->min.x + 30, cell->min.y - 13 - 29 + 14});
  platform->run_until_idle();
  EXPECT_EQ(platform->opened_urls(), std::vector<std::string>{"https://example.com/e"});
  EXPECT_FALSE(read([](const TerminalView& v) { return v.hovered_link(); }));
}

}  // namespace
}  // namespace vorn::terminal
