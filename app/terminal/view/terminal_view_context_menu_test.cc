/*
 * Drives a terminal view through its actions and checks what the context menus are left with:
 * rows, placement, position, and the effects of choosing a row on the clipboard and settings. A
 * test first opens the fixture with a list of command runs, then dispatches an action and reads
 * the state back through the helpers. Rows are compared as text, so labels, key captions, order
 * and disabled state are all checked together. The first run given to the fixture is addressed as
 * block 1, the second as block 2.
 */
#include <gtest/gtest.h>

#include "app/settings/test_user_defaults.h"
#include "app/terminal/model/grid/test_points.h"
#include "app/terminal/view/block_list_composition.h"
#include "app/terminal/view/terminal_view_selection_test_support.h"

namespace vorn::terminal::testing {
namespace {

using testing::at;

namespace ta = terminal_action;
namespace cm = context_menu_action;
using Rows = std::vector<std::string>;

// The pane rows of a view that is not split. They close every right-click menu on the block list,
// while the overflow button's menu goes without them.
const Rows kSplitRows = {"Split pane right [Ctrl+Shift+D]", "Split pane left",
                         "Split pane down [Ctrl+Shift+E]", "Split pane up"};

// Hands back a copy, so a state read before an action does not change with it; read it again after
// each step.
ContextMenuState menus_of(BlockViewFixture& f) {
  return f.app.update(
      [&](vuvodo::MutableAppContext& store) { return store.view(*f.view).context_menus(); });
}

// Each row of the context menu as "label [caption] (disabled)", "---" for a separator.
Rows rows_of(BlockViewFixture& f) {
  return f.app.update([&](vuvodo::MutableAppContext& store) {
    Rows out;
    for (const TerminalMenuItem& item :
         store.view(*store.view(*f.view).context_menus().menu).items()) {
      const auto* fields = item.as_item();
      if (fields == nullptr) {
        out.push_back("---");
        continue;
      }
      // The label is dereferenced unchecked, so each item row must have one. The caption goes
      // before the disabled mark, as in "Create Permalink... [Ctrl+Alt+Shift+S] (disabled)".
      std::string row = *fields->label_text();
      if (fields->key_shortcut) row += " [" + *fields->key_shortcut + "]";
      if (fields->disabled) row += " (disabled)";
      out.push_back(row);
    }
    return out;
  });
}

class TerminalViewContextMenuTest : public ::testing::Test, public BlockViewFixture {
 protected:
  void right_click(MenuSource source, vuvodo::Vector2F at = {40, 30}) {
    act(ta::BlockListContextMenu{{at, source}});
  }
  void right_click_block(BlockIndex index) { right_click(menu_source::BlockRightClick{index}); }
  ContextMenuState menus() { return menus_of(*this); }
  Rows rows() { return rows_of(*this); }
  // Finds the first row whose bare label matches, without caption or disabled mark. A missing
  // label gives nullopt, and the tests dereference the result directly, so they must ask for a row
  // that is there.
  std::optional<TerminalAction> action_of(const std::string& label) {
    return app.update([&](vuvodo::MutableAppContext& store) -> std::optional<TerminalAction> {
      for (const TerminalMenuItem& item :
           store.view(*store.view(*view).context_menus().menu).items()) {
        const auto* fields = item.as_item();
        if (fields != nullptr && *fields->label_text() == label) return fields->on_select_action;
      }
      return std::nullopt;
    });
  }
  // Mirrors how the view joins the two groups: a separator stands between them only when there are
  // block rows above it.
  static Rows with_split_rows(Rows rows) {
    rows.push_back("---");
    rows.insert(rows.end(), kSplitRows.begin(), kSplitRows.end());
    return rows;
  }
};

TEST_F(TerminalViewContextMenuTest, OneSelectedBlockGetsItsCopyPromptAndPaneRows) {
  open_with_blocks({{"ls", "a\r\n"}, {"pwd", "/tmp\r\n"}});
  right_click_block(2);
  EXPECT_EQ(ranges(), (std::vector<SelectedBlockRange>{{2, 2}})) << "the click selects the block";
  EXPECT_EQ(menus().placement, ContextMenuPlacement::AtMouse);
  EXPECT_EQ(rows(), with_split_rows(
                        {"Copy Command [Ctrl+Alt+Shift+C]", "Copy Output [Ctrl+Alt+Shift+O]",
                         "Copy Both [Ctrl+Shift+C]", "Create Permalink... [Ctrl+Alt+Shift+S]",
                         "---", "Copy Prompt", "Copy Working Directory", "---",
                         "Find Within Block [Ctrl+Shift+F]", "Toggle Bookmark [Ctrl+Shift+B]"}));

  // A second right click on another block while the menu shows only closes it.
  right_click_block(1);
  // Block 1 lies outside the selected range 2 to 2, so the view closes the menu and returns before
  // it would select anything; the old range must survive.
  EXPECT_EQ(menus().placement, ContextMenuPlacement::Closed);
  EXPECT_EQ(ranges(), (std::vector<SelectedBlockRange>{{2, 2}}));
}

TEST_F(TerminalViewContextMenuTest, TheAddToTeamDialogOpensWithTheBlocksCommandAndCloses) {
  namespace atw = team_workflows::add_team_workflow;
  open_with_blocks({{"ls -la", "a\r\n"}, {"pwd", "/tmp\r\n"}});
  // The button's action selects the block and fills the dialog's editor in one step, so the
  // command can be read back without waiting.
  act(ta::AddTeamWorkflowButtonClicked{1});
  EXPECT_EQ(menus().add_team_workflow_block, BlockIndex{1});
  EXPECT_EQ(ranges(), (std::vector<SelectedBlockRange>{{1, 1}}));
  const auto dialog = *menus().add_team_workflow;
  const std::string command = app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(store.view(dialog).command_editor).buffer_text(store);
  });
  EXPECT_EQ(command, "ls -la");
  app.update([&](vuvodo::MutableAppContext& store) {
    dialog.update(store, [](atw::AddTeamWorkflowView& view, atw::AddTeamWorkflowView::Cx& cx) {
      view.handle_action(atw::AddTeamWorkflowAction::Cancel, cx);
    });
  });
  // The cancel is handled by the dialog's own view. Pending work has to run before the terminal
  // view's state can show that the dialog closed.
  platform->run_until_idle();
  EXPECT_EQ(menus().add_team_workflow_block, std::nullopt) << "the dialog's close hides it";
}

TEST_F(TerminalViewContextMenuTest, TwoSelectedBlocksGetTheRowsForMany) {
  open_with_blocks({{"ls", "a\r\n"}, {"pwd", "/tmp\r\n"}});
  // The selection is made before the click. Block 1 is already inside it, so the click keeps both
  // blocks instead of narrowing to one, and the menu takes its plural labels.
  set_selection({{1, 2}});
  right_click_block(1);
  EXPECT_EQ(rows(), with_split_rows(
                        {"Copy Commands [Ctrl+Alt+Shift+C]", "Copy Blocks [Ctrl+Shift+C]",
                         "Create Permalink... [Ctrl+Alt+Shift+S] (disabled)", "---",
                         "Find Within Blocks [Ctrl+Shift+F]", "Toggle Bookmark [Ctrl+Shift+B]"}));
}

TEST_F(TerminalViewContextMenuTest, BlankBlocksDisableTheRowsWithNothingToCopy) {
  // A run of a command and its output, with the first three rows expected for it. A blank command
  // without output disables all three; "true" without output disables only the output row, since
  // copying both still has the command to give.
  struct Case {
    CommandRun run;
    Rows copy_rows;
  };
  const Case cases[] = {
      {{" ", ""},
       {"Copy Command [Ctrl+Alt+Shift+C] (disabled)", "Copy Output [Ctrl+Alt+Shift+O] (disabled)",
        "Copy Both [Ctrl+Shift+C] (disabled)"}},
      {{"true", ""},
       {"Copy Command [Ctrl+Alt+Shift+C]", "Copy Output [Ctrl+Alt+Shift+O] (disabled)",
        "Copy Both [Ctrl+Shift+C]"}},
  };
  for (const Case& c : cases) {
    // Each case opens a view of its own, so no menu or selection carries over from the case
    // before.
    BlockViewFixture fixture;
    fixture.open_with_blocks({c.run});
    // The overflow button leads to the block rows even where a right click might find a link or
    // selected text.
    fixture.act(ta::BlockListContextMenu{{{40, 30}, menu_source::BlockOverflowButton{1}}});
    Rows rows = rows_of(fixture);
    rows.resize(3);
    EXPECT_EQ(rows, c.copy_rows) << c.run.command;
  }
}

TEST_F(TerminalViewContextMenuTest, ARightClickOnALinkOffersToCopyIt) {
  open_with_blocks({{"echo", "see https://example.com/a now\r\n"}});
  // The URL in the output's first row, columns 4 to 24.
  const WithinModel<PointRange> link{
      WithinBlock<PointRange>{PointRange{at(0, 4), at(0, 24)}, 1, GridType::Output}};
  // Both ends of the range count: columns 4 to 24 are 21 cells, the length of the URL. The link is
  // set directly because no mouse movement is simulated here.
  update([&](TerminalView& terminal, TerminalView::Cx&) { terminal.set_link_under_mouse(link); });
  right_click_block(1);
  // A link under the mouse takes the place of the block rows, although the click has still
  // selected the block.
  EXPECT_EQ(rows(), with_split_rows({"Copy Url"}));
  act(*action_of("Copy Url"));
  EXPECT_EQ(clipboard(), "https://example.com/a");
  EXPECT_EQ(menus().placement, ContextMenuPlacement::Closed);
}

TEST_F(TerminalViewContextMenuTest, OutsideAnyBlockOnlyThePaneRowsShow) {
  open_with_blocks({{"ls", "a\r\n"}});
  right_click(menu_source::OutsideBlockRightClick{});
  // With no block clicked there are no rows above the pane ones, hence no separator either.
  EXPECT_EQ(rows(), kSplitRows);

  act(ta::CloseContextMenu{});
  // Once the pane is part of a split it can also be maximized or closed, which adds two rows at
  // the end.
  update([](TerminalView& terminal, TerminalView::Cx& cx) {
    terminal.set_split_pane_state(SplitPaneState::Focused, cx);
  });
  right_click(menu_source::OutsideBlockRightClick{});
  Rows split = kSplitRows;
  split.push_back("Toggle maximize pane [Ctrl+Alt+Shift+Enter]");
  split.push_back("Close pane [Ctrl+Shift+W]");
  EXPECT_EQ(rows(), split);
}

TEST_F(TerminalViewContextMenuTest, AMenuNearTheRightEdgeStartsItsRoomAwayFromIt) {
  open_with_blocks({{"ls", "a\r\n"}});
  const float width = 320 - kScrollbarGutterWidth;
  right_click(menu_source::OutsideBlockRightClick{}, {300, 50});
  // From 300 a menu 192 wide would run past the right edge, so it is moved left until it ends
  // there. Only x is adjusted; y stays at 50.
  EXPECT_EQ(menus().position, (vuvodo::Vector2F{width - 192, 50}));
  act(ta::CloseContextMenu{});
  right_click(menu_source::OutsideBlockRightClick{}, {20, 50});
  EXPECT_EQ(menus().position, (vuvodo::Vector2F{20, 50}));
}

// The menu is 192 wide, so in a view of 600 the largest x is 600 - 192 = 408: 500 is brought back
// to it and 50 is kept. NaN also ends at 408. In a view of 120 the limit would be -72, and 0 wins.
TEST(ContextMenuX, StaysInsideTheViewAndNeverLeftOfIt) {
  EXPECT_EQ(context_menu_x(500, 600), 408);
  EXPECT_EQ(context_menu_x(50, 600), 50);
  EXPECT_EQ(context_menu_x(std::nanf(""), 600), 408);
  EXPECT_EQ(context_menu_x(50, 120), 0) << "a view narrower than the menu";
}

TEST_F(TerminalViewContextMenuTest, ChosenItemsCopyAndCloseTheMenu) {
  open_with_blocks({{"git status", "clean\r\n"}});
  right_click_block(1);
  act(*action_of("Copy Command"));
  EXPECT_EQ(clipboard(), "git status");
  EXPECT_EQ(menus().placement, ContextMenuPlacement::Closed);

  right_click_block(1);
  // The branch part is dispatched directly instead of through a row. The clipboard still holds
  // "git status" at this point, so the empty result shows that it was overwritten and not merely
  // left alone.
  act(ta::ContextMenu{cm::CopyPrompt{prompt_position::Block{1}, PromptPart::GitBranch}});
  EXPECT_EQ(clipboard(), "") << "a block without a branch copies an empty text";
}

TEST_F(TerminalViewContextMenuTest, ThePromptMenuOffersTheOtherPrompt) {
  // Works without any block. The last row names the choice not in use, so with honor_ps1 off it
  // offers the user's own prompt.
  open_with_blocks({});
  settings.sender.update([](settings::Settings& s) { s.honor_ps1 = false; });
  act(ta::InputPromptContextMenu{{10, 5}});
  EXPECT_EQ(menus().placement, ContextMenuPlacement::RelativeToPrompt);
  EXPECT_EQ(rows(), (Rows{"Copy Prompt", "Copy Working Directory", "Use my own prompt"}));
}

// A right click on the drawn prompt opens its menu, placed by the click's offset in the prompt.
TEST_F(TerminalViewContextMenuTest, ARightClickOnThePromptOpensItsMenu) {
  open_with_blocks({{"ls", "notes.txt\r\n"}});
  settings.sender.update([](settings::Settings& s) { s.honor_ps1 = false; });
  // The prompt's position is looked up among those saved while drawing, so the view must have
  // drawn before it is read.
  platform->run_until_idle();
  // The key has to match the one with_open_menus builds from the input's id to place the menu.
  const std::string key = "prompt_area_" + std::to_string(read([](const TerminalView& terminal) {
                            return terminal.command_input().id().value;
                          }));
  const std::optional<vuvodo::RectF> prompt = saved_position(key);
  ASSERT_TRUE(prompt) << key;
  // The click lands 6 across and 8 down from the prompt's top left corner, inside the drawn area.
  window->dispatch_event(vuvodo::event::RightMouseDown{prompt->min + vuvodo::Vector2F{6, 8}});
  platform->run_until_idle();
  EXPECT_EQ(menus().placement, ContextMenuPlacement::RelativeToPrompt);
  EXPECT_EQ(rows(), (Rows{"Copy Prompt", "Copy Working Directory", "Use my own prompt"}));
}

TEST_F(TerminalViewContextMenuTest, TogglesWriteThePreferenceAndStoreIt) {
  open_with_blocks({});
  auto store = std::make_shared<settings::TestUserDefaults>();
  // Without a writer the toggles change no setting at all, so the test has to supply one that
  // shares the fixture's settings sender.
  update([&](TerminalView& terminal, TerminalView::Cx&) {
    terminal.set_settings_writer({settings.sender, store});
  });
  settings.sender.update([](settings::Settings& s) { s.honor_ps1 = false; });
  act(ta::ContextMenu{cm::TogglePS1{}});
  EXPECT_TRUE(settings.receiver.read()->honor_ps1);
  // The change must reach both places: the live settings and, as text, the stored preference.
  EXPECT_EQ(store->read_from_user_defaults("HonorPS1"), "true");

  act(ta::ShowShortcutsOptionMenu{});
  EXPECT_TRUE(menus().shortcuts_menu_open);
  act(ta::ToggleShortcuts{});
  EXPECT_FALSE(settings.receiver.read()->shortcuts);
  EXPECT_FALSE(menus().shortcuts_menu_open);
}

}  // namespace
}  // namespace vorn::terminal::testing
