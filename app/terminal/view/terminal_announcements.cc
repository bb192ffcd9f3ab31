/*
 * Chooses what the screen reader hears for each terminal action. A visit over the action's type
 * picks a branch, which either builds finished content from the AnnouncementSource, defers to the
 * action's debug text, or stays silent. The small helpers above the visit wrap text, role and help
 * into the content type the view returns.
 */
#include "app/terminal/view/terminal_announcements.h"

#include <fmt/format.h>

#include <type_traits>

#include "app/terminal/input/input.h"
#include "ui/ui_components/described_action.h"

namespace vorn::terminal {

namespace {

namespace ta = terminal_action;
using Content = vuvodo::ActionAccessibilityContent<TerminalAction>;
using Lines = AnnouncementSource::BlockLines;

constexpr std::string_view kText = "Text";
constexpr std::string_view kTextarea = "Textarea";

// A default-constructed content means silence.
Content nothing() { return {}; }

Content ready(std::string text, std::string_view role,
              std::optional<std::string> help = std::nullopt) {
  return {vuvodo::AccessibilityContent{std::move(text), std::move(help), std::string(role),
                                       std::nullopt}};
}

// Passes an absent description on as silence, so callers need not test for a selection themselves.
Content ready(std::optional<vuvodo::AccessibilityContent> content) {
  if (!content) return nothing();
  return {std::move(*content)};
}

// The action's debug text and a full stop.
Content described() { return vuvodo::ui_components::described_action<TerminalAction>(); }

// The count and the lines come from separate questions to the source, and both must leave out
// hidden blocks or the number will not match what is read. Two selected blocks give "Copied 2
// blocks." followed by one line for each.
Content copied(const AnnouncementSource& source, Lines lines, std::string_view what) {
  const std::vector<std::string> texts = source.non_hidden_selected_block_lines(lines);
  return ready(fmt::format("Copied {} {}.\n{}", source.num_non_hidden_selected_blocks(), what,
                           fmt::join(texts, "\n")),
               kText);
}

// Puts the count in front of the description of the block at the end of the last range, and leaves
// that description's role and help as they were. Without such a block nothing is said, not even a
// count.
Content expanded(const AnnouncementSource& source) {
  std::optional<vuvodo::AccessibilityContent> content = source.selected_block_description();
  if (!content) return nothing();
  content->text = fmt::format("Selected {} blocks.\n{}", source.num_non_hidden_selected_blocks(),
                              content->text);
  return {std::move(*content)};
}

// True when T is exactly one of Ts; with an empty list the fold over || yields false.
template <typename T, typename... Ts>
constexpr bool is_one_of = (std::is_same_v<T, Ts> || ...);

}  // namespace

Content action_accessibility_contents(const TerminalAction& action,
                                      const AnnouncementSource& source) {
  // The branches are resolved at compile time for each action type, and the first match wins, so a
  // type belongs in one list only.
  return std::visit(
      [&source]<typename T>(const T& value) -> Content {
        if constexpr (is_one_of<T, ta::JumpToPreviousCommand, ta::BlockSelect, ta::SelectPriorBlock,
                                ta::SelectBookmarkDown, ta::SelectBookmarkUp, ta::SelectNextBlock,
                                ta::Up, ta::Down, ta::JumpToBookmark>) {
          return ready(source.selected_block_description());
        } else if constexpr (std::is_same_v<T, ta::BlockTextSelect>) {
          // Read from the source when the announcement is built, so the selection must already be
          // updated by the handling of the action.
          const std::optional<std::string> selection = source.text_selection();
          return selection ? ready(*selection, kText) : nothing();
        } else if constexpr (std::is_same_v<T, ta::Copy>) {
          return copied(source, Lines::CommandAndOutput, "blocks");
        } else if constexpr (std::is_same_v<T, ta::CopyOutputs>) {
          return copied(source, Lines::Output, "block outputs");
        } else if constexpr (std::is_same_v<T, ta::FocusInputAndClearSelection>) {
          return ready("Command Input.", kTextarea, input::command_input_help());
        } else if constexpr (is_one_of<T, ta::BookmarkSelectedBlock, ta::BookmarkBlock>) {
          return ready("Toggle Bookmark block", kText);
        } else if constexpr (std::is_same_v<T, ta::KeyDown>) {
          // A lone ESC has no readable text, so it is announced as the command input; other keys
          // are read as their own characters.
          return ready(value.chars == "\x1b" ? std::string("Command Input.") : value.chars,
                       kTextarea);
        } else if constexpr (std::is_same_v<T, ta::SelectAllBlocks>) {
          return ready(
              fmt::format("Selected all {} blocks.", source.num_non_hidden_selected_blocks()),
              kText);
        } else if constexpr (is_one_of<T, ta::ExpandBlockSelectionAbove,
                                       ta::ExpandBlockSelectionBelow>) {
          // CopyCommands is in the list below, not with Copy and CopyOutputs: it is announced by
          // its debug text, without the copied lines.
          return expanded(source);
        } else if constexpr (is_one_of<T, ta::InsertCommandCorrection, ta::BlockListContextMenu,
                                       ta::CloseContextMenu, ta::Paste, ta::CopyCommands,
                                       ta::OpenShareModal, ta::ReinputCommands,
                                       ta::ReinputCommandsWithSudo, ta::ClearBuffer, ta::Focus,
                                       ta::ShowFindBar, ta::PageUp, ta::PageDown,
                                       ta::UserInputSequence, ta::ControlSequence,
                                       ta::TypedCharacters, ta::ContextMenu, ta::CtrlD,
                                       ta::ClearSelections, ta::Close, ta::SplitRight,
                                       ta::SplitLeft, ta::SplitDown, ta::SplitUp, ta::OpenLink>) {
          return described();
        } else {
          // An action type in none of the lists ends here silently. A newly added type compiles
          // without a warning from this chain, so it must be listed above if it should be heard.
          return nothing();
        }
      },
      action);
}

}  // namespace vorn::terminal
