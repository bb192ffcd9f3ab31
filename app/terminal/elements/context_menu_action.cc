/*
 * Turns menu actions and prompt parts into text, with one fixed spelling per alternative;
 * debug_text adds the fields of some actions and uses to_string for the prompt part.
 */
#include "app/terminal/elements/context_menu_action.h"

#include <fmt/format.h>

#include <type_traits>

namespace vorn::terminal {

// The switch has no default, so a compiler that warns on unhandled enumerators can point out a new
// part.
std::string_view to_string(PromptPart part) {
  switch (part) {
    case PromptPart::EntirePrompt:
      return "EntirePrompt";
    case PromptPart::CondaContext:
      return "CondaContext";
    case PromptPart::Pwd:
      return "Pwd";
    case PromptPart::GitBranch:
      return "GitBranch";
    case PromptPart::VirtualEnv:
      return "VirtualEnv";
  }
  // Reached only by a value outside the listed cases, which then reads as the entire prompt.
  return "EntirePrompt";
}

// CopyUrl prints only its name, leaving out the url it holds. The final else takes whatever type
// is left, now TogglePS1, so a new action needs its own branch or it prints as TogglePS1.
std::string debug_text(const ContextMenuAction& action) {
  namespace cm = context_menu_action;
  return std::visit(
      []<typename T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, cm::InsertSelectedText>)
          return "InsertSelectedText";
        else if constexpr (std::is_same_v<T, cm::CopySelectedText>)
          return "CopySelectedText";
        else if constexpr (std::is_same_v<T, cm::CopyUrl>)
          return "CopyUrl";
        else if constexpr (std::is_same_v<T, cm::CopyBlocks>)
          return "CopyBlocks";
        else if constexpr (std::is_same_v<T, cm::CopyBlockCommands>)
          return "CopyBlockCommands";
        else if constexpr (std::is_same_v<T, cm::CopyBlockOutputs>)
          return "CopyBlockOutputs";
        else if constexpr (std::is_same_v<T, cm::OpenShareModal>) {
          return fmt::format("OpenShareModal {{ block_index: {} }}", value.block_index);
        } else if constexpr (std::is_same_v<T, cm::FindWithinBlock>)
          return "FindWithinBlock";
        else if constexpr (std::is_same_v<T, cm::BookmarkBlock>)
          return "BookmarkBlock";
        else if constexpr (std::is_same_v<T, cm::CopyPrompt>) {
          // get_if gives null when the position is the command input, which prints as Input.
          const auto* block = std::get_if<prompt_position::Block>(&value.position);
          return fmt::format("CopyPrompt {{ position: {}, part: {} }}",
                             block ? fmt::format("Block({})", block->block_index) : "Input",
                             to_string(value.part));
        } else
          return "TogglePS1";
      },
      action);
}

}  // namespace vorn::terminal
