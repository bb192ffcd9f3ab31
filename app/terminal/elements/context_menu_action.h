/*
 * Defines the context menu's actions as a variant of small structs, where the type held says which
 * item was chosen and its fields carry what that item needs. Each struct has a defaulted equality,
 * which std::variant needs from its alternatives before two actions or positions can be compared
 * with ==. The functions at the end give the text forms.
 */
#pragma once

#include <string>
#include <variant>

#include "app/services/telemetry/event_values.h"
#include "app/terminal/model/blocks/block_index.h"

namespace vorn::terminal {

using telemetry::PromptPart;

// Whose prompt a prompt-copy item reads: the command input's or a block's.
namespace prompt_position {
// First alternative, so a default-constructed PromptPosition is the command input.
struct Input {
  friend bool operator==(const Input&, const Input&) = default;
};
struct Block {
  BlockIndex block_index;
  friend bool operator==(const Block&, const Block&) = default;
};
}  // namespace prompt_position
using PromptPosition = std::variant<prompt_position::Input, prompt_position::Block>;

// The items of the block and prompt context menus, in declaration order.
namespace context_menu_action {
// Also the value of a default-constructed ContextMenuAction, as the variant's first alternative.
struct InsertSelectedText {
  friend bool operator==(const InsertSelectedText&, const InsertSelectedText&) = default;
};
struct CopySelectedText {
  friend bool operator==(const CopySelectedText&, const CopySelectedText&) = default;
};
struct CopyUrl {
  std::string url;
  friend bool operator==(const CopyUrl&, const CopyUrl&) = default;
};
struct CopyBlocks {
  friend bool operator==(const CopyBlocks&, const CopyBlocks&) = default;
};
struct CopyBlockCommands {
  friend bool operator==(const CopyBlockCommands&, const CopyBlockCommands&) = default;
};
struct CopyBlockOutputs {
  friend bool operator==(const CopyBlockOutputs&, const CopyBlockOutputs&) = default;
};
// Carries its own block index, unlike the block copy actions, which name no block.
struct OpenShareModal {
  BlockIndex block_index;
  friend bool operator==(const OpenShareModal&, const OpenShareModal&) = default;
};
struct FindWithinBlock {
  friend bool operator==(const FindWithinBlock&, const FindWithinBlock&) = default;
};
struct BookmarkBlock {
  friend bool operator==(const BookmarkBlock&, const BookmarkBlock&) = default;
};
// Left at its defaults, this asks for the entire prompt of the command input.
struct CopyPrompt {
  PromptPosition position;
  PromptPart part = PromptPart::EntirePrompt;
  friend bool operator==(const CopyPrompt&, const CopyPrompt&) = default;
};
// Holds no on or off state, so two of these always compare equal.
struct TogglePS1 {
  friend bool operator==(const TogglePS1&, const TogglePS1&) = default;
};
}  // namespace context_menu_action

using ContextMenuAction =
    std::variant<context_menu_action::InsertSelectedText, context_menu_action::CopySelectedText,
                 context_menu_action::CopyUrl, context_menu_action::CopyBlocks,
                 context_menu_action::CopyBlockCommands, context_menu_action::CopyBlockOutputs,
                 context_menu_action::OpenShareModal, context_menu_action::FindWithinBlock,
                 context_menu_action::BookmarkBlock, context_menu_action::CopyPrompt,
                 context_menu_action::TogglePS1>;

// The returned view points at a string literal, so it stays valid for the whole program.
std::string_view to_string(PromptPart part);
std::string debug_text(const ContextMenuAction& action);

}  // namespace vorn::terminal
