/*
 * Checks the announcement of each kind of action against a fake source with fixed answers. A
 * helper flattens the three possible results, finished content, a deferred builder and nothing,
 * into one string, so that the table can compare text and role together.
 */
#include "app/terminal/view/terminal_announcements.h"

#include <gtest/gtest.h>

namespace vorn::terminal {
namespace {

namespace ta = terminal_action;

// Two selected blocks, block 4 at the end of the last range.
class SelectedTwo final : public AnnouncementSource {
 public:
  // Cleared by a test to make the fake answer as a view with nothing selected: no description, no
  // text and a count of 0.
  bool has_selection = true;

  std::optional<vuvodo::AccessibilityContent> selected_block_description() const override {
    if (!has_selection) return std::nullopt;
    return vuvodo::AccessibilityContent{"Block 4: ls", std::nullopt, "Text", std::nullopt};
  }
  std::optional<std::string> text_selection() const override {
    if (!has_selection) return std::nullopt;
    return "selected words";
  }
  std::size_t num_non_hidden_selected_blocks() const override { return has_selection ? 2 : 0; }
  // The two line kinds return different texts, so a copy announcement that asks for the wrong kind
  // fails its row. This answer does not depend on has_selection.
  std::vector<std::string> non_hidden_selected_block_lines(BlockLines lines) const override {
    if (lines == BlockLines::Output) return {"out a", "out b"};
    return {"ls: out a", "pwd: out b"};
  }
};

// The announced text and role; "-" for nothing.
std::string announced(const TerminalAction& action, const AnnouncementSource& source) {
  // Finished content is marked with " +help" when it carries a help text, as the row for the
  // focused input expects.
  auto content = action_accessibility_contents(action, source);
  if (auto* ready = std::get_if<vuvodo::AccessibilityContent>(&content.value)) {
    return ready->text + " [" + ready->role + "]" + (ready->help ? " +help" : "");
  }
  if (auto* build = std::get_if<vuvodo::ActionAccessibilityContent<TerminalAction>::Builder>(
          &content.value)) {
    // Deferred content has no text until its builder is run with the action, so the helper runs it
    // here, with the same action that was announced.
    const vuvodo::AccessibilityContent built = (*build)(action);
    return built.text + " [" + built.role + "]";
  }
  return "-";
}

// Rows expecting "-" pin the actions that must stay silent. The UserInputSequence row carries "A"
// but expects only the action's name, so the sequence itself is not read out.
TEST(TerminalAnnouncementsTest, AnnouncementPerAction) {
  SelectedTwo source;
  const struct {
    TerminalAction action;
    std::string heard;
  } cases[] = {
      {ta::SelectPriorBlock{}, "Block 4: ls [Text]"},
      {ta::JumpToBookmark{4}, "Block 4: ls [Text]"},
      {ta::BlockTextSelect{}, "selected words [Text]"},
      {ta::Copy{}, "Copied 2 blocks.\nls: out a\npwd: out b [Text]"},
      {ta::CopyOutputs{}, "Copied 2 block outputs.\nout a\nout b [Text]"},
      {ta::FocusInputAndClearSelection{}, "Command Input. [Textarea] +help"},
      {ta::BookmarkBlock{1}, "Toggle Bookmark block [Text]"},
      {ta::BookmarkSelectedBlock{}, "Toggle Bookmark block [Text]"},
      {ta::KeyDown{"\x1b"}, "Command Input. [Textarea]"},
      {ta::KeyDown{"q"}, "q [Textarea]"},
      {ta::SelectAllBlocks{}, "Selected all 2 blocks. [Text]"},
      {ta::ExpandBlockSelectionAbove{}, "Selected 2 blocks.\nBlock 4: ls [Text]"},
      // Described by their debug text, whatever they carry.
      {ta::Paste{}, "Paste. [Action]"},
      {ta::UserInputSequence{"A"}, "UserInputSequence. [Action]"},
      {ta::ContextMenu{context_menu_action::OpenShareModal{3}},
       "ContextMenu(OpenShareModal { block_index: 3 }). [Action]"},
      {ta::Scroll{2}, "-"},
      {ta::MaybeDismissToolTip{true}, "-"},
      {ta::ToggleMaximizeActivePane{}, "-"},
      {ta::CloseAddTeamWorkflowModal{}, "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(announced(c.action, source), c.heard) << debug_text(c.action);
  }
}

// One action from each branch that depends on a selection: the block description, the selected
// text and the expanded range. All must be silent, with no empty text or "Selected 0 blocks."
// announced.
TEST(TerminalAnnouncementsTest, SelectionAnnouncementsNeedASelection) {
  SelectedTwo source;
  source.has_selection = false;
  // Each element is converted to TerminalAction explicitly because a braced list needs one common
  // type for the loop.
  for (const TerminalAction& action :
       {TerminalAction(ta::Up{}), TerminalAction(ta::BlockTextSelect{}),
        TerminalAction(ta::ExpandBlockSelectionBelow{})}) {
    EXPECT_EQ(announced(action, source), "-") << debug_text(action);
  }
}

}  // namespace
}  // namespace vorn::terminal
