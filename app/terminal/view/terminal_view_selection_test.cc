/*
 * Sends typed actions to a terminal view whose model holds finished blocks, then checks the block
 * ranges, text selection, clipboards, screen reader text and emitted events that result.
 * `set_selection` puts a known starting point in place without any clicks, and `act` drains the
 * platform before it returns, so a result can be read on the next line. Tables whose cases need
 * different blocks build a fixture per case; the others reuse one view and reset its selection.
 */
#include <gtest/gtest.h>

#include "app/config/scoped_flag.h"
#include "app/terminal/model/grid/test_points.h"
#include "app/terminal/view/terminal_view_selection_test_support.h"
#include "base/test_log_capture.h"

namespace vorn::terminal::testing {
namespace {

using testing::at;

namespace ta = terminal_action;
namespace bs = block_select;
using Ranges = std::vector<SelectedBlockRange>;

class TerminalViewSelectionTest : public ::testing::Test, public BlockViewFixture {};

TEST_F(TerminalViewSelectionTest, APressAndAReleaseOnDifferentBlocksChangeNothing) {
  open_with_blocks({{"ls", "a\r\n"}, {"pwd", "/tmp\r\n"}, {"id", "me\r\n"}});
  set_selection({{1, 1}});
  // A click takes two actions, and the release counts only when it lands on the block that was
  // pressed: here 2 is pressed and 3 is released.
  act(ta::BlockSelect{bs::MouseDown{2}});
  act(ta::BlockSelect{bs::MouseUp{3, false, false}});
  EXPECT_EQ(ranges(), (Ranges{{1, 1}}));
  // The pending press went with that release: a lone release selects nothing either.
  act(ta::BlockSelect{bs::MouseUp{2, false, false}});
  EXPECT_EQ(ranges(), (Ranges{{1, 1}}));
}

TEST_F(TerminalViewSelectionTest, ACmdClickOnALinkChangesNothing) {
  open_with_blocks({{"ls", "a\r\n"}, {"pwd", "/tmp\r\n"}});
  set_selection({{1, 1}});
  update([](TerminalView& view, TerminalView::Cx&) {
    view.set_link_under_mouse(WithinModel<PointRange>{});
  });
  act(ta::BlockSelect{bs::MouseDown{2}});
  act(ta::BlockSelect{bs::MouseUp{2, /*is_cmd_down=*/true, false}});
  EXPECT_EQ(ranges(), (Ranges{{1, 1}}));
}

TEST_F(TerminalViewSelectionTest, ClicksSelectToggleAndExtend) {
  const features::testing::ScopedFlag multiple(features::FeatureFlag::MultiBlockSelections, true);
  struct Case {
    const char* name;
    Ranges before;
    bool cmd;
    bool shift;
    Ranges after;
  };
  // A range is written anchor first, so {2, 1} began at block 2 and grew up to block 1. Shift on 3
  // keeps the anchor and moves the other end, giving {2, 3}, and block 1 drops out. Cmd on 3 adds
  // {3, 3}, which touches {1, 2} and merges into {1, 3}.
  const Case cases[] = {
      {"plain click", {{1, 2}}, false, false, {{3, 3}}},
      {"cmd joins the neighbouring range", {{1, 2}}, true, false, {{1, 3}}},
      {"shift extends from the anchor", {{2, 1}}, false, true, {{2, 3}}},
      {"shift with nothing selected", {}, false, true, {{3, 3}}},
      {"cmd on a selected block removes it", {{3, 3}}, true, false, {}},
  };
  open_with_blocks({{"ls", "a\r\n"}, {"pwd", "/tmp\r\n"}, {"id", "me\r\n"}});
  for (const Case& c : cases) {
    set_selection(c.before);
    act(ta::BlockSelect{bs::MouseDown{3}});
    act(ta::BlockSelect{bs::MouseUp{3, c.cmd, c.shift}});
    EXPECT_EQ(ranges(), c.after) << c.name;
  }
}

TEST_F(TerminalViewSelectionTest, TextSelectionIgnoresMovesOfHalfAPixel) {
  open_with_blocks({{"ls", "alpha beta\r\n"}});
  struct Case {
    vuvodo::Vector2F to;
    bool processed;
  };
  // The press is at (10, 10) and each axis is judged by itself: (10.5, 10.5) lies about 0.71 away
  // on the diagonal and is still ignored, while 0.6 along a single axis is enough.
  const Case cases[] = {{{10.5f, 10.5f}, false},
                        {{9.5f, 10.0f}, false},
                        {{10.6f, 10.0f}, true},
                        {{10.0f, 9.4f}, true}};
  for (const Case& c : cases) {
    set_selection({{1, 1}});
    act(ta::BlockTextSelect{
        SelectBegin<BlockListPoint>{{1.0f, 0}, Side::Left, SelectionType::Simple, {10, 10}}});
    act(ta::BlockTextSelect{SelectUpdate<BlockListPoint>{{1.0f, 4}, Side::Right, 0, c.to}});
    // Copying the selection lets the temporary lock go at the end of this statement, so the model
    // is free again for the calls below.
    const BlockListSelection selection = *model->lock()->block_list().selection();
    EXPECT_EQ(selection.end.point.column, c.processed ? 4u : 0u) << c.to.x << "," << c.to.y;
    // A processed move is a drag, which selects no block.
    EXPECT_EQ(ranges().empty(), c.processed) << c.to.x << "," << c.to.y;
    act(ta::BlockTextSelect{SelectEnd{}});
  }
}

TEST_F(TerminalViewSelectionTest, CopyingTakesTheChosenPartsOfTheSelectedBlocks) {
  struct Case {
    const char* name;
    std::vector<CommandRun> runs;
    TerminalAction action;
    std::string copied;
  };
  // Copying whole blocks keeps the newline after a command with no output, giving `cmd\n`.
  // Commands alone are joined by newlines with none at the end, and the final line break of an
  // output is dropped, so `a\r\n` becomes `a`.
  const Case cases[] = {
      {"both, with an empty output",
       {{"cmd", ""}},
       ta::ContextMenu{context_menu_action::CopyBlocks{}},
       "cmd\n"},
      {"blank blocks", {{" ", ""}, {"  ", "   \r\n"}}, ta::Copy{}, ""},
      {"commands", {{"ls", "a\r\n"}, {"pwd", "/tmp\r\n"}}, ta::CopyCommands{}, "ls\npwd"},
      {"outputs, blank ones left out", {{"ls", "a\r\n"}, {"true", ""}}, ta::CopyOutputs{}, "a"},
  };
  for (const Case& c : cases) {
    BlockViewFixture fixture;
    fixture.open_with_blocks(c.runs);
    fixture.set_selection({{1, BlockIndex(c.runs.size())}});
    // Counted because the blank case is expected to write an empty string: the rise by one shows
    // that the write still happens.
    const size_t writes = fixture.platform->clipboard_writes();
    fixture.act(c.action);
    EXPECT_EQ(fixture.platform->clipboard_writes(), writes + 1) << c.name;
    EXPECT_EQ(fixture.clipboard(), c.copied) << c.name;
  }
}

TEST_F(TerminalViewSelectionTest, ReinputWithSudoPutsEachCommandOnItsOwnLine) {
  open_with_blocks({{"apt update", "ok\r\n"}, {" ", ""}, {"apt upgrade", "ok\r\n"}});
  // The range runs upwards from block 3, yet the commands come out in block order, 1 before 3.
  // Block 2 holds a blank command and adds neither a line nor a bare `sudo`.
  set_selection({{3, 1}});
  act(ta::ReinputCommandsWithSudo{});
  EXPECT_EQ(input_text(), "sudo apt update\nsudo apt upgrade");
  EXPECT_TRUE(ranges().empty());
  EXPECT_EQ(event_count(TerminalViewEvent(view_event::PaneFocused{}).index()), 1u);
}

TEST_F(TerminalViewSelectionTest, KeysMoveTheSelectionBetweenVisibleBlocks) {
  open_with_blocks({{"ls", "a\r\n"}, {"pwd", "/tmp\r\n"}, {"id", "me\r\n"}});
  act(ta::SelectPriorBlock{});
  // Nothing was selected: the newest visible block is, and the screen reader hears of it.
  const BlockIndex newest = last_visible_block();
  EXPECT_EQ(ranges(), (Ranges{{newest, newest}}));
  ASSERT_FALSE(platform->accessibility_contents().empty());
  EXPECT_EQ(platform->accessibility_contents().front().text.rfind("Block ", 0), 0u);

  set_selection({{1, 1}});
  act(ta::SelectPriorBlock{});
  EXPECT_EQ(ranges(), (Ranges{{1, 1}})) << "the topmost visible block stays";
  act(ta::ExpandBlockSelectionBelow{});
  EXPECT_EQ(ranges(), (Ranges{{1, 2}}));
  act(ta::SelectAllBlocks{});
  EXPECT_EQ(ranges(), (Ranges{{1, newest}}));

  set_selection({{newest, newest}});
  act(ta::ExpandBlockSelectionBelow{});
  EXPECT_EQ(ranges(), (Ranges{{newest, newest}})) << "extending at the end keeps the selection";
  act(ta::SelectNextBlock{});
  EXPECT_TRUE(ranges().empty()) << "moving past the end goes back to the input";
}

TEST_F(TerminalViewSelectionTest, ClearBufferDropsTheBlocksTheirBannersAndTheSelection) {
  open_with_blocks({{"ls", "a\r\n"}, {"pwd", "/tmp\r\n"}});
  // Without a banner in place beforehand, the empty check on `banner_positions` could hold even if
  // clearing left banners alone.
  model->lock()->block_list_mut().add_inline_banner(7);
  set_selection({{1, 2}});
  act(ta::ClearBuffer{});
  auto m = model->lock();
  // Bootstrap, two runs and the waiting prompt make four blocks, and clearing leaves one. The list
  // may not become empty: `handle_settings_update` treats an empty one as fatal when `honor_ps1`
  // changes.
  EXPECT_EQ(m->block_list().blocks().size(), 1u);
  EXPECT_TRUE(m->block_list().banner_positions().empty());
  EXPECT_TRUE(
      read([](const TerminalView& view) { return view.selected_blocks().ranges(); }).empty());
  EXPECT_EQ(event_count(TerminalViewEvent(view_event::BlocksCleared{}).index()), 1u);
}

// The primary selection takes every selection; the clipboard only with copy on select.
TEST_F(TerminalViewSelectionTest, EndingASelectionSetsThePrimaryAndCopiesWhenCopyOnSelectIsOn) {
  open_with_blocks({});
  // The sequence ends at the first `h`; the second begins the text. `hello` fills columns 0 to 4,
  // the space column 5 and `world` columns 6 to 10, which are the points selected below.
  feed("\x1b[?1049hhello world");
  // The alternate screen is drawn and its pane size settles first: a resize drops its
  // selection.
  update([](TerminalView&, TerminalView::Cx& cx) { cx.notify(); });
  auto select = [&](Point from, Point to) {
    act(ta::AltSelect{SelectBegin<Point>{from, Side::Left, SelectionType::Simple, {}}});
    act(ta::AltSelect{SelectUpdate<Point>{to, Side::Right, 0, {}}});
    act(ta::AltSelect{SelectEnd{}});
  };
  select(at(0, 0), at(0, 4));
  EXPECT_EQ(clipboard(), "hello");
  EXPECT_EQ(primary_selection(), "hello");

  settings.sender.update([](settings::Settings& s) { s.copy_on_select = false; });
  select(at(0, 6), at(0, 10));
  EXPECT_EQ(clipboard(), "hello");
  EXPECT_EQ(primary_selection(), "world");

  // Both selections have ended, so one more end has nothing to finish. The capture starts here to
  // count that error alone.
  base::LogCapture log("vorn::terminal::view");
  act(ta::AltSelect{SelectEnd{}});
  EXPECT_EQ(log.count("error: end_selection dispatched with no pending selection"), 1u);
}

TEST_F(TerminalViewSelectionTest, TheScreenReaderHearsHowASelectedBlockEnded) {
  struct Case {
    uint64_t exit_code;
    const char* status;
  };
  // Shells report death by a signal as 128 plus its number: 130 is SIGINT (2) and 141 is SIGPIPE
  // (13). Both are announced as success, while 2 is read out as a failure with its code.
  const Case cases[] = {
      {0, "succeeded"}, {130, "succeeded"}, {141, "succeeded"}, {2, "failed, status code 2"}};
  for (const Case& c : cases) {
    BlockViewFixture fixture;
    fixture.open_with_blocks({{"make", "", c.exit_code}});
    fixture.act(ta::SelectPriorBlock{});
    ASSERT_FALSE(fixture.platform->accessibility_contents().empty());
    EXPECT_EQ(fixture.platform->accessibility_contents().back().text,
              fmt::format("Block 1: make, {}.\n", c.status));
  }
}

TEST_F(TerminalViewSelectionTest, CopyAnnouncesTheCopiedBlocks) {
  open_with_blocks({{"ls", "a\r\n"}, {"pwd", "/tmp\r\n"}});
  set_selection({{1, 2}});
  std::string heard;
  update([&](TerminalView& terminal, TerminalView::Cx& cx) {
    // Asks for the announcement without handling the action. If the variant holds another
    // alternative, `heard` stays empty and the check below fails.
    auto content = terminal.action_accessibility_contents(ta::Copy{}, cx);
    if (auto* ready = std::get_if<vuvodo::AccessibilityContent>(&content.value))
      heard = ready->text;
  });
  EXPECT_EQ(heard, "Copied 2 blocks.\nBlock 1: ls. Output: a\nBlock 2: pwd. Output: /tmp");
}

TEST_F(TerminalViewSelectionTest, HoverFollowsTheBlockUnderThePointer) {
  open_with_blocks({{"ls", "a\r\n"}});
  act(ta::BlockHover{ta::BlockHover::Begin{{1, 1}, 1}});
  EXPECT_EQ(read([](const TerminalView& view) { return view.block_selection().hovered_block; }),
            BlockIndex(1));
  // A hover action with no `Begin` in it clears the hovered block.
  act(ta::BlockHover{});
  EXPECT_FALSE(read([](const TerminalView& view) { return view.block_selection().hovered_block; }));
}

}  // namespace
}  // namespace vorn::terminal::testing
